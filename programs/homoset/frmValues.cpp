/*
 * Shows the group results and, beneath them, either the means table or one part of the range test.
 * Load rebuilds the range test for its parts, fills both grids, aligns their row heights and then
 * places the comment and the Continue button. Positions depend on the grids' final sizes, so
 * filling and fitting come first. The stored descriptions are what Table hands out by grid name.
 */
#include "homoset/frmValues.h"
#include "Controls.h"
#include "DrawCentredHeaderTable.h"
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "homoset/Groups.h"
#include "homoset/Homoset.h"
#include "homoset/RangeTest.h"
#include "homoset/frmGraph.h"
#include <QPushButton>
#include <algorithm>

namespace qv::homoset {

TableDescription ValuesDescription(const ValueTable& values, const QString& view) {
    TableDescription t = ValuesTableOfCells(values.Cells, values.FixedRows);
    const int rows = t.Rows;
    const int cols = t.Cols;
    if (view == ViewMeansTable) {
        RuleAsDataTable(t);
    } else if (view == ViewRangePart3) {
        RuleAsCentredHeaderTable(t, 0);
    } else {
        t.ThinRowRulesFrom = 4;
        // Each column but the last gets a rule over the full height: with 4 columns c runs from 0
        // to 2, and a single column gets none.
        for (int c = 0; c <= cols - 2; ++c) t.ThinColumnRules.push_back({c, 0, rows - 1});
        t.ThickRowRules = {0, 2, 3};
        t.ThickColumnRules = {0};
    }
    return t;
}

frmValues::frmValues(HomosetProgram& module) : Form(module.program(), "frmValues"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Multiple Reze Sets");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    lblComment = MakeLabel(this, "lblComment");
    StyleLabel(lblComment, ColorLightCyan, ColorBlack, {"Arial", 10.5, false, false}, Qt::AlignLeft | Qt::AlignTop,
               false, true);
    lblComment->hide();

    grdResults = MakeResultsGrid(this, 3);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(1);

    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->SetRows(7);
    grdValues->SetCols(4);
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });

    cmdContinue = MakeButton(this, "cmdContinue", "Continue", ColorDialogGrey);
    // As the default button, Continue also answers the Enter key.
    cmdContinue->setDefault(true);
    cmdContinue->hide();
    connect(cmdContinue, &QPushButton::clicked, this, [this] { module_.Continue(); });
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    HomosetState& st = module_.st;
    const QString view = s.ViewMode;
    // Any mode that is not one of the three parts counts as means, and the title and table below
    // follow this flag rather than the mode itself.
    const bool means = view != ViewRangePart1 && view != ViewRangePart2 && view != ViewRangePart3;
    // Each part shows the order and groups of the current statistics.
    if (!means) BuildRangeTest(st);

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, ValuesTitle(means ? ViewMeansTable : view), 0);
    SetFileLabel(*this, lblFile, 0);

    results_ = FillGroupResultsGrid(*this, *grdResults, module_);
    ShowResultsGrid(*this, *grdResults, WidthTwips() - 100);

    FlexGrid& g = *grdValues;
    PlaceValuesGrid(*this, g, *grdResults);
    // The results rows as high as the table's, which keep room under their text: printed, the
    // block's last row then stands clear of its thick bottom line as every table row does.
    const int rowHeight = std::max(grdResults->RowHeight(1), g.RowHeight(0));
    for (int r = 0; r < grdResults->Rows(); ++r) grdResults->SetRowHeight(r, rowHeight);
    // The height follows the new row height: three rows of 270 twips give 820 with the 10 extra.
    grdResults->SetHeight(grdResults->Rows() * rowHeight + 10);
    // The results grid has just changed its height, so the table's top is set again, 100 twips
    // below the new bottom.
    g.SetTop(grdResults->Top() + grdResults->Height() + 100);
    // RangeTestTable reads the order and groups that BuildRangeTest left in the state, so that
    // call has to come before this one.
    values_ = ValuesDescription(means ? MeansTable(s.Table, st) : RangeTestTable(s.Table, st, view),
                                means ? ViewMeansTable : view);
    FillGrid(g, values_);
    if (view == ViewRangePart3) {
        // Column 0 is fitted alone; the columns after it are fitted as a block and then against
        // the header merged over them in row 0.
        FitGridColumnsAll(*this, g, 0, 0);
        // With column 0 alone there is no block and no merged header to fit.
        if (g.Cols() > 1) {
            FitGridColumns(*this, g, 1, g.Cols() - 1);
            FitMergedHeader(*this, g, 0, 1, g.Cols() - 1);
        }
    } else {
        FitGridColumnsAll(*this, g, 0, g.Cols() - 1);
    }
    ShowValuesGrid(*this, g);

    if (means) {
        // A window loaded again after a part of the range test would otherwise keep that part's
        // comment and button.
        lblComment->hide();
        cmdContinue->hide();
        return;
    }
    lblComment->setText(RangeTestComment(view));
    FontSpec commentFont = LabelFont(lblComment);
    // The text is measured in the label's own font, so the font must be set before the width and
    // height are taken.
    Picture1().SetFont(commentFont);
    const int w = static_cast<int>(Picture1().TextWidth(lblComment->text())) + 60;
    const int h = static_cast<int>(Picture1().TextHeight(lblComment->text())) + 30;
    // Centred under the table, which needs the table's final height from ShowValuesGrid.
    PlaceTwips(lblComment, (WidthTwips() - w) / 2, g.Top() + g.Height() + 200, w, h);
    lblComment->show();
    PlaceTwips(cmdContinue, grdResults->Left() + grdResults->Width() + 100, grdResults->Top(), 1200, 450);
    cmdContinue->show();
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::homoset
