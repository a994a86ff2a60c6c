/*
 * Lays out the stored results as two grids and three read-only text boxes; the test values
 * themselves are computed elsewhere. Load builds a TableDescription for each grid, fills the grid
 * from it, and keeps it so that Table can hand it out later. Placement runs from top to bottom, as
 * each block starts where the measured one above it ends. The variant grid's rules sit in one
 * function, shared by the window and by DrawVariantTable.
 */
#include "duomean/frmValues.h"
#include "ClipboardPictures.h"
#include "Controls.h"
#include "DrawOneHeaderTable.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "TextMeasure.h"
#include "duomean/Duomean.h"
#include "duomean/Results.h"
#include "frmBackground.h"
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

namespace qv::duomean {

namespace {
constexpr Color kBack = 0xFFFFC0;
constexpr Color kGrey = 0x808080;
// Rounds to the nearest whole twip, halves away from zero: 2.5 becomes 3.
int Whole(double v) { return static_cast<int>(std::lround(v)); }

// Shows text that can neither be edited nor take the focus, so the keyboard skips it.
QLineEdit* TextBox(QWidget* parent, const QString& name, Color back) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet("background-color: " + ColorCss(back) + ";");
    return box;
}
} // namespace

// Expects the eight-column layout with three header rows. Each column rule names a column and its
// first and last row.
void RuleAsVariantTable(TableDescription& t) {
    const int last = t.Rows - 1;
    t.Merged = {{0, 4, 5}};
    t.ThinRowRulesFrom = 3;
    t.ThinColumnRules.clear();
    // Column 4 is left out because a rule after it would cut through the cell merged over columns
    // 4 and 5 in row 0; from row 1 down it gets its rule like the others. With 8 columns the
    // second loop covers 0 to 6, so the last column has none.
    for (int c : {0, 1, 2, 3, 5, 6}) t.ThinColumnRules.push_back({c, 0, 0});
    for (int c = 0; c <= t.Cols - 2; ++c) t.ThinColumnRules.push_back({c, 1, last});
    t.ThickRowRules = {2};
    t.ThickColumnRules.clear();
}

// Describes the grid as it stands now and then puts the variant rules in place, so a picture is
// ruled like the window.
TableDescription VariantTableOf(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    RuleAsVariantTable(t);
    return t;
}

bool DrawVariantTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    return DrawTablePicture(state, grid, VariantTableOf(grid), picture);
}

frmValues::frmValues(DuomeanProgram& module) : Form(module.program(), "frmValues"), module_(module) {
    SetBackColor(kBack);
    SetCaption("Table of Values");
    setFont(ToQFont({"Arial", 9, false, false}));
    lblTitle = MakeLabel(this, "lblTitle", "t-Test: Results");
    StyleLabel(lblTitle, kBack, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, kBack, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);

    grdData = new FlexGrid(this);
    grdData->setObjectName("grdData");
    grdData->SetRows(8);
    grdData->SetCols(3);
    grdData->SetFixedRows(1);
    grdData->SetFixedCols(1);
    grdData->SetScrollBars(0);
    // Stays hidden until Load has filled, sized and centred it.
    grdData->hide();

    fraFTest = MakeFrame(this, "fraFTest", "F-test", ColorWhite);
    txtFTest1 = TextBox(fraFTest, "txtFTest1", ColorWhite);
    txtFTest2 = TextBox(fraFTest, "txtFTest2", 0x00FFFF);
    fraDuomean = MakeFrame(this, "fraDuomean", "t-test", ColorWhite);
    grdValues = new FlexGrid(fraDuomean);
    grdValues->setObjectName("grdValues");
    grdValues->SetRows(4);
    grdValues->SetCols(8);
    grdValues->SetFixedRows(3);
    grdValues->SetFixedCols(0);
    grdValues->SetScrollBars(0);
    txtDuomean = TextBox(fraDuomean, "txtDuomean", 0x00FFFF);
}

QString frmValues::FTestText1() const { return txtFTest1->text(); }
QString frmValues::FTestText2() const { return txtFTest2->text(); }
QString frmValues::Interpretation() const { return txtDuomean->text(); }

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "t-Test: Results");
    PlaceSubtitleLabel(*this, lblFile, module_.FileLabelText(), 0);

    FontSpec bold = s.MainFont;
    bold.Bold = true;
    for (FlexGrid* g : {grdData, grdValues}) {
        FontSpec f = g->GridFont();
        CopyFont(s.MainFont, f);
        g->SetGridFont(f);
    }
    txtFTest1->setFont(ToQFont(s.MainFont));
    txtFTest2->setFont(ToQFont(bold));
    txtDuomean->setFont(ToQFont(bold));
    // Picture1 serves as the measuring surface further down. It gets the bold font because the two
    // interpretation boxes, whose widths are measured, are bold.
    Picture1().SetFont(bold);

    // The data sets.
    const std::vector<QStringList> rows = DataSetRows(module_.st);
    data_ = TableDescription(static_cast<int>(rows.size()), 3, 1, 1);
    // value(c) gives an empty string beyond the end of a list, so a row with fewer than three
    // texts leaves blank cells.
    for (int r = 0; r < data_.Rows; ++r)
        for (int c = 0; c < 3; ++c) data_.SetText(r, c, rows[static_cast<size_t>(r)].value(c));
    data_.AlignAll(CellAlign::CenterCenter);
    // Has to follow AlignAll, which would otherwise centre the first column again.
    data_.Align[0] = data_.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsOneHeaderTable(data_);
    FillGrid(*grdData, data_);
    grdData->SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 100);
    FitGridColumnsAll(*this, *grdData, 0, 2);
    FitGridSize(*grdData);
    // Centring needs the final width, so it waits until columns and grid have been fitted.
    grdData->SetLeft((WidthTwips() - grdData->Width() - 100) / 2);
    grdData->show();

    // The F-test.
    const DuomeanResults& r = module_.st.Results;
    txtFTest1->setText(FTestValuesText(r.FTest));
    txtFTest2->setText(FTestInterpretation(r.FTest));

    // The variants.
    const std::vector<QStringList> header = VariantHeaderRows();
    const std::vector<VariantLine> lines = VariantLines(r);
    // Three header rows come first, so variant line i is table row 3 + i in all the loops below.
    variants_ = TableDescription(3 + static_cast<int>(lines.size()), 8, 3, 0);
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 8; ++c) variants_.SetText(row, c, header[static_cast<size_t>(row)].value(c));
    for (size_t i = 0; i < lines.size(); ++i)
        for (int c = 0; c < 8; ++c) variants_.SetText(3 + static_cast<int>(i), c, lines[i].Cells.value(c));
    variants_.AlignAll(CellAlign::CenterCenter);
    RuleAsVariantTable(variants_);
    FillGrid(*grdValues, variants_);
    // The grey is set on the grid after it has been filled; variants_ does not carry it.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Grey)
            for (int c = 0; c < 8; ++c) grdValues->SetCellForeColor(3 + static_cast<int>(i), c, kGrey);
    txtDuomean->setText(TTestInterpretation(module_.st));

    FlexGrid& g = *grdValues;
    FitGridColumnsAll(*this, g, 0, 3);
    // Columns 4 and 5 are fitted separately because their text in row 0 spans both;
    // FitMergedHeader then deals with that text. The grid size comes last, since it depends on the
    // column widths.
    FitGridColumns(*this, g, 4, 5);
    FitGridColumnsAll(*this, g, 6, 7);
    FitMergedHeader(*this, g, 0, 4, 5);
    FitGridSize(g);

    // Widths and places.
    const int duomeanWidth = Whole(Picture1().TextWidth(txtDuomean->text())) + 100;
    // The wider of sentence and grid decides, and both frames share the result. A text of 5000
    // gives a box of 5100; beside a grid of 6000 the frame becomes 6200.
    const int frameWidth = std::max(duomeanWidth, g.Width()) + 200;
    const int fWidth = Whole(Picture1().TextWidth(txtFTest2->text())) + 100;
    const int frameLeft = (WidthTwips() - frameWidth - 100) / 2;
    const int boxHeight = Whole(Picture1().TextHeight("F")) + 60;
    const int fTop = grdData->Top() + grdData->Height() + 50;
    PlaceTwips(txtFTest1, (frameWidth - fWidth) / 2, 300, fWidth, boxHeight);
    PlaceTwips(txtFTest2, (frameWidth - fWidth) / 2, 300 + boxHeight + 60, fWidth, boxHeight);
    // With a box height of 300 the boxes lie at 300 to 600 and 660 to 960, and the frame is 1060
    // high, leaving 100 below them.
    PlaceTwips(fraFTest, frameLeft, fTop, frameWidth, 300 + 2 * boxHeight + 160);
    const int dTop = fTop + HeightTwipsOf(fraFTest) + 50;
    // The grid is a child of fraDuomean, so its position counts from the frame's corner and not
    // from the window's.
    g.SetTop(300);
    g.SetLeft((frameWidth - g.Width()) / 2);
    g.show();
    PlaceTwips(txtDuomean, (frameWidth - duomeanWidth) / 2, g.Top() + g.Height() + 50, duomeanWidth, boxHeight);
    // The frame is closed around the interpretation box, so that box must be placed first.
    PlaceTwips(fraDuomean, frameLeft, dTop, frameWidth, TopTwipsOf(txtDuomean) + boxHeight + 50);
}

// The pointers lead to members: they are valid only while the window exists, and the next Load
// replaces the contents. Other names give null.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdData") return &data_;
    if (grid == "grdValues") return &variants_;
    return nullptr;
}

} // namespace qv::duomean
