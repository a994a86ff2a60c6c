/*
 * Builds the overview window from the pair matrix: a small results grid, the symbol legend, a
 * triangular grid with a picture per pair, and a comment. The constructor creates the widgets once
 * and fills the legend, while Load computes the matrix, fills the grids and stacks the parts
 * downwards, each top taken from the fitted bottom of the part above. Fonts, texts, widths, sizes
 * and positions therefore have to be settled in that order. FillPairResultsGrid and
 * PlaceResultsGrid take any form, so the values window shares them.
 */
#include "tandem/frmOverview.h"
#include "Controls.h"
#include "DrawOneHeaderTable.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmBackground.h"
#include "tandem/Symbols.h"
#include "tandem/Tandem.h"
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

namespace qv::tandem {

namespace {
// Twips inside the legend frame, for three columns of two rows. In each column the filled symbol
// starts 1344 right of the label's left edge and the empty one 288 further: 96, 1440, 1728 for the
// first.
constexpr int kLegendWidth = 7020, kLegendHeight = 1068;
constexpr int kLabelLeft[] = {96, 2400, 4896};
constexpr int kFilledLeft[] = {1440, 3744, 6240};
constexpr int kEmptyLeft[] = {1728, 4032, 6528};
constexpr int kLegendRowTop[] = {288, 672};
} // namespace

// Reads the matrix as it stands, so it must have been computed for the chosen range before the
// call. Picture1 gets MainFont too, because text is measured in the font last set on it.
TableDescription FillPairResultsGrid(Form& window, FlexGrid& grid, const TandemProgram& module) {
    SharedState& s = module.program().state();
    FontSpec font = grid.GridFont();
    CopyFont(s.MainFont, font);
    grid.SetGridFont(font);
    window.Picture1().SetFont(s.MainFont);
    // The label is found by its object name and must already be placed; a window without one keeps
    // the grid's present top.
    if (auto* file = window.findChild<QLabel*>("lblFile")) grid.SetTop(TopTwipsOf(file) + HeightTwipsOf(file) + 200);
    const QList<QStringList> rows = PairResultsRows(module.st.Matrix);
    TableDescription table(static_cast<int>(rows.size()), 2, 0, 1);
    // value(c) yields an empty text where a row has fewer than two entries, instead of reading
    // past its end.
    for (int r = 0; r < table.Rows; ++r)
        for (int c = 0; c < 2; ++c) table.SetText(r, c, rows[r].value(c));
    table.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(table);
    FillGrid(grid, table);
    return table;
}

// Call after FillPairResultsGrid, as the fit depends on the texts. Centring comes last because it
// uses the fitted width: a window of 12000 and a grid of 4000 give a left of 3950.
void PlaceResultsGrid(Form& window, FlexGrid& grid) {
    FitGridColumnsAll(window, grid, 0, 1);
    FitGridSize(grid);
    FitResultsRowHeights(window, grid);
    grid.SetLeft((window.WidthTwips() - grid.Width() - 100) / 2);
    grid.show();
}

TableDescription OverviewDescription(const DataTable& table, const PairMatrix& m) {
    // A range of k columns needs k - 1 rows and k - 1 columns of pairs plus one header each way.
    // Range 3..6 gives a 4 by 4 grid with columns 4, 5, 6 across and 3, 4, 5 down.
    const int k = m.LastColumn - m.FirstColumn + 1;
    TableDescription t(k, k, 1, 1);
    // Table columns count from 1 but Headers from 0. For range 3..6, grid column 1 is table column
    // 4, at index 3, and grid row 1 is table column 3, at index 2.
    for (int c = 1; c < k; ++c) t.SetText(0, c, table.Headers.value(m.FirstColumn + c - 1));
    for (int r = 1; r < k; ++r) t.SetText(r, 0, table.Headers.value(m.FirstColumn + r - 2));
    t.AlignAll(CellAlign::CenterCenter);
    // Set after AlignAll, which would otherwise centre the row names again.
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsOneHeaderTable(t);
    return t;
}

// Row r stands for column FirstColumn + r - 1 and grid column c for FirstColumn + c, so the
// diagonal holds neighbouring columns, not a column with itself. In range 1..5 cell (2, 3) is the
// pair 2 and 4. T is 0 for a constant column or fewer than three complete rows, and such a pair
// stays blank. The upper limits of row and col are the caller's duty.
int OverviewSymbol(const PairMatrix& m, int row, int col) {
    if (row < 1 || col < row) return 0;
    const PairStatistics& pair = m.Pair(m.FirstColumn + row - 1, m.FirstColumn + col);
    return pair.T != 0 ? SymbolNumber(pair) : 0;
}

QString OverviewComment() {
    return QString(" Comment:") + "\n" +
           "     A filled symbol indicates a positive, an empty symbol a negative correlation (slope).";
}

frmOverview::frmOverview(TandemProgram& module) : Form(module.program(), "frmOverview"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Overview");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    lblComment = MakeLabel(this, "lblComment");
    StyleLabel(lblComment, ColorLightCyan, ColorBlack, {"Arial", 10.5, false, false}, Qt::AlignLeft | Qt::AlignTop,
               false, true);

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetScrollBars(0);
    grdResults->hide();

    fraLegend = MakeFrame(this, "fraLegend", LegendCaption(), ColorLightCyan);
    fraLegend->setFont(QFont("Arial", 9));
    SetWidthTwips(fraLegend, kLegendWidth);
    SetHeightTwips(fraLegend, kLegendHeight);
    for (int c = 1; c <= 6; ++c) {
        const int column = (c - 1) / 2, line = (c - 1) % 2;
        QLabel* label = MakeLabel(fraLegend, QString("lblLegend(%1)").arg(c), ClassLabel(c));
        StyleLabel(label, ColorLightCyan, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignVCenter);
        PlaceTwips(label, kLabelLeft[column], kLegendRowTop[line], 1356, 300);
        for (int filled = 0; filled < 2; ++filled) {
            // Symbols 1 to 6 are the filled ones and 7 to 12 the empty ones of the same classes,
            // so class 4 shows 4 and 10. The picture array counts from 0, hence symbol - 1.
            const int symbol = c + (filled ? 0 : 6);
            QLabel* picture = MakeLabel(fraLegend, QString("picLegend(%1)").arg(symbol));
            picture->setPixmap(QPixmap::fromImage(SymbolPictures()[static_cast<size_t>(symbol - 1)]));
            PlaceTwips(picture, filled ? kFilledLeft[column] : kEmptyLeft[column], kLegendRowTop[line], SymbolSize,
                       SymbolSize);
        }
    }

    grdOverview = new FlexGrid(this);
    grdOverview->setObjectName("grdOverview");
    grdOverview->hide();
    connect(grdOverview, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdOverview); });
}

void frmOverview::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    // Has to precede both grids: the results rows and the symbols are read from this matrix.
    module_.ComputeMatrix();
    const PairMatrix& m = module_.st.Matrix;
    // Sized first: the background text covers the window as it is shown.
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Correlations: Overview", 0);
    SetFileLabel(*this, lblFile, 0);

    results_ = FillPairResultsGrid(*this, *grdResults, module_);
    PlaceResultsGrid(*this, *grdResults);

    SetTopTwips(fraLegend, grdResults->Top() + grdResults->Height() + 200);
    SetLeftTwips(fraLegend, (WidthTwips() - kLegendWidth) / 2);
    fraLegend->show();

    FlexGrid& g = *grdOverview;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    Picture1().SetFont(s.MainFont);
    g.SetTop(TopTwipsOf(fraLegend) + kLegendHeight + 100);
    overview_ = OverviewDescription(s.Table, m);
    FillGrid(g, overview_);
    g.SetRowHeight(-1, SymbolSize);
    // The loop below only sets pictures and removes none, so a symbol from an earlier load could
    // otherwise remain in a cell that now has none.
    g.ClearCellPictures();
    // Starting at c = r visits the diagonal and the cells right of it, where each pair occurs
    // once.
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = r; c < g.Cols(); ++c)
            if (const int symbol = OverviewSymbol(m, r, c))
                g.SetCellPicture(r, c, SymbolPictures()[static_cast<size_t>(symbol - 1)]);
    FitGridColumnsAll(*this, g, 0, g.Cols() - 1);
    // A column of a short header still holds its symbol.
    for (int c = 1; c < g.Cols(); ++c) g.SetColWidth(c, std::max(g.ColWidth(c), SymbolSize + 100));
    // Follows the widening above, so that the size includes it; the left edge is computed only
    // after the grid has been fitted to the form.
    FitGridSize(g);
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    g.show();

    lblComment->setText(OverviewComment());
    // Picture1 still holds MainFont from the grid, which would give the wrong size for this label.
    Picture1().SetFont(LabelFont(lblComment));
    const int w = static_cast<int>(Picture1().TextWidth(lblComment->text()));
    const int h = static_cast<int>(Picture1().TextHeight(lblComment->text())) + 40;
    PlaceTwips(lblComment, (WidthTwips() - w) / 2, g.Top() + g.Height() + 300, w, h);
    lblComment->show();
    // The window grows when the comment and a margin of 600 do not fit, and is never shrunk here.
    // A comment at 9000 of height 500 needs 10100, so a window of 9500 is raised to that.
    const int bottom = TopTwipsOf(lblComment) + h + 600;
    if (bottom > HeightTwips()) SetGeometryTwips(0, 0, WidthTwips(), bottom);
}

// The pointers are to members: they last as long as the form, and the next Load replaces what they
// show. An unknown grid name gives null.
const TableDescription* frmOverview::Table(const QString& grid) const {
    if (grid == "grdOverview") return &overview_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::tandem
