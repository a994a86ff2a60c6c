/*
 * Shows one table of the pair matrix, chosen by the view mode, under the same results grid as the
 * overview window. Load settles the view first, then fills and fits the results, the values grid
 * and the view's comment from top to bottom, each placed by the one above. It does not compute the
 * matrix itself, so the module must already hold the one for the current range.
 */
#include "tandem/frmValues.h"
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "TextMeasure.h"
#include "Twips.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "tandem/Tables.h"
#include "tandem/Tandem.h"
#include "tandem/frmOverview.h"
#include <algorithm>

namespace qv::tandem {

// The two kinds of table differ in heading depth: rows 0 to 2 for the means, 0 and 1 for the
// pairs. Thin rules begin in the row after the last thick one, so ThinRowRulesFrom and
// ThickRowRules must change together.
TableDescription PairTableDescription(const ValueTable& values, const QString& view) {
    TableDescription t = ValuesTableOfCells(values.Cells, values.FixedRows);
    const int rows = t.Rows;
    const int cols = t.Cols;
    const bool means = view == ViewMeanStdv;
    t.ThinRowRulesFrom = means ? 3 : 2;
    // Column 0 has the thick rule and the last column ends at the frame, so both are left out: six
    // columns get thin rules after 1 to 4, two columns get none.
    for (int c = 1; c <= cols - 2; ++c) t.ThinColumnRules.push_back({c, 0, rows - 1});
    t.ThickRowRules = means ? std::vector<int>{0, 2} : std::vector<int>{1};
    t.ThickColumnRules = {0};
    return t;
}

frmValues::frmValues(TandemProgram& module) : Form(module.program(), "frmValues"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    lblComment = MakeLabel(this, "lblComment");
    StyleLabel(lblComment, ColorLightCyan, ColorBlack, {"Arial", 10.5, false, false}, Qt::AlignLeft | Qt::AlignTop,
               false, true);
    lblComment->hide();

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetScrollBars(0);
    grdResults->hide();

    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    // The shared mode may belong to another window, such as the overview or the graph; then the
    // means are shown. Only this local choice changes, not the shared mode, so everything below
    // has to use view.
    const QString view = WindowOfView(s.ViewMode) == "frmValues" ? s.ViewMode : ViewMeanStdv;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, ValuesTitle(view), 0);
    SetFileLabel(*this, lblFile, 0);

    results_ = FillPairResultsGrid(*this, *grdResults, module_);
    PlaceResultsGrid(*this, *grdResults);

    FlexGrid& g = *grdValues;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    Picture1().SetFont(s.MainFont);
    g.SetTop(grdResults->Top() + grdResults->Height() + 100);
    // The same view picks both the cells and the rules; different ones would draw the rules at the
    // wrong heading rows.
    values_ = PairTableDescription(ValuesTable(s.Table, module_.st.Matrix, view), view);
    FillGrid(g, values_);
    FitGridColumnsAll(*this, g, 0, g.Cols() - 1);
    // Comes before the comment is placed, which relies on the grid's final top and height.
    ShowValuesGrid(*this, g);

    const QString comment = ValuesComment(view);
    // The label is hidden explicitly because an earlier load with another view may have left its
    // comment showing.
    if (comment.isEmpty()) {
        lblComment->hide();
        return;
    }
    lblComment->setText(comment);
    Picture1().SetFont(LabelFont(lblComment));
    const int w = static_cast<int>(Picture1().TextWidth(comment));
    // The label spaces its lines as the screen font does, which may be more than the measure.
    const int h = std::max(static_cast<int>(Picture1().TextHeight(comment)),
                           static_cast<int>(PixelsToTwipsY(lblComment->sizeHint().height()))) +
                  40;
    PlaceTwips(lblComment, (WidthTwips() - w) / 2, g.Top() + g.Height() + 300, w, h);
    lblComment->show();
}

// Gives the description filled by the last Load, owned by the form, or null for a name that is
// neither grid.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::tandem
