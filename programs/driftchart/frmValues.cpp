/*
 * Shows the results grid with the table of points and cumulative sums below it, both filled in
 * Load from the module's state. The results grid comes first because the values grid takes its
 * font and its top edge from it. The two tables are kept as members, and Table hands out their
 * addresses by grid name.
 */
#include "driftchart/frmValues.h"
#include "Controls.h"
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "driftchart/Driftchart.h"
#include "driftchart/frmGraph.h"
#include "frmBackground.h"

namespace qv::driftchart {

TableDescription DriftValuesTable(const SharedState& state, const DriftchartState& d) {
    const auto rows = DriftValuesTexts(state, d);
    // Four columns under three header rows: five points give 8 rows, the first point in row 3.
    TableDescription t = ValuesTableOfRows(rows, 4, 3);
    // Has to run before the thick rules are assigned, so that the shorter list below is the one
    // that stays.
    RuleAsValuesTable(t);
    // No summary rows under the points: the header's rules only.
    t.ThickRowRules = {0, 2};
    return t;
}

frmValues::frmValues(DriftchartProgram& driftchart) : Form(driftchart.program(), "frmValues"), driftchart_(driftchart) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);

    grdResults = MakeResultsGrid(this, 6);

    grdValues = MakeValuesGrid(*this, 4, 4, 3);
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Tallyline Chart");
    SetFileLabel(*this, lblFile);

    results_ = DriftResultsTable(s, driftchart_.st);
    FillResultsBelowFile(*this, *grdResults, results_);
    // The grid's width is known only once it has been filled, so centring follows the fill.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    grdValues->SetGridFont(grdResults->GridFont());
    // Starts 100 twips below the filled results grid, whose height must be final by now.
    grdValues->SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = DriftValuesTable(s, driftchart_.st);
    FillGrid(*grdValues, values_);
    // Columns 0 to 3 are fitted after the fill, when their texts are in place.
    FitGridColumnsAll(*this, *grdValues, 0, 3);
    ShowValuesGrid(*this, *grdValues);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::driftchart
