/*
 * Shows the results and the table of confidence limits for the current view, one grid under the
 * other. Load works from top to bottom: the results grid gets its final size and place before the
 * values grid is set under it. The values are first put into a description, which fills the grid
 * and is kept for callers of Table.
 */
#include "spreadstat/frmValues.h"
#include "DrawMergedTitleTable.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "spreadstat/Spreadstat.h"
#include "spreadstat/Tables.h"
#include "spreadstat/frmGraph.h"

namespace qv::spreadstat {

TableDescription MeanSdValuesDescription(const ValuesTable& values, bool meanView) {
    const int rows = static_cast<int>(values.Rows.size());
    TableDescription t(rows, 1 + SixLevelCount, 2, 1);
    // A row with fewer texts than the table has columns gives empty cells, because value(c)
    // returns an empty text past the end.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < t.Cols; ++c) t.SetText(r, c, values.Rows[static_cast<size_t>(r)].value(c));
    t.AlignAll(CellAlign::CenterCenter);
    // Column 0 holds the row labels; this has to follow AlignAll, which would centre them again.
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsMergedTitleTable(t);
    // Appended, so that the rules set by RuleAsMergedTitleTable stay. The other view has no empty
    // row to frame.
    if (meanView) t.ThickRowRules.insert(t.ThickRowRules.end(), {5, 6});
    return t;
}

frmValues::frmValues(SpreadstatProgram& module) : Form(module.program(), "frmValues"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this, "Mean and Standard Deviation");
    lblFile = MakeValuesFileLabel(this);

    grdResults = MakeResultsGrid(this, 6);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(1);

    grdValues = MakeValuesGrid(*this, 11, 7, 2);
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, lblTitle->text(), 0);
    SetFileLabel(*this, lblFile, 0);

    results_ = FillMeanSdResults(*this, *grdResults, module_);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    // Needs the width set by FitGridSize: a window of 12000 and a grid of 4000 twips give a left
    // edge of 3950.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    PlaceValuesGrid(*this, *grdValues, *grdResults);

    const bool mean = s.ViewMode == ViewMean;
    values_ = MeanSdValuesDescription(MeanSdValuesTable(module_.st.Stats, s.ViewMode), mean);
    FlexGrid& g = *grdValues;
    FillGrid(g, values_);
    FitGridColumns(*this, g, 0, g.Cols() - 1);
    // Comes after the columns are fitted to their own texts, so that the title merged over columns
    // 1 to the last is measured against their final widths.
    FitMergedHeader(*this, g, 0, 1, g.Cols() - 1);
    ShowValuesGrid(*this, g);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::spreadstat
