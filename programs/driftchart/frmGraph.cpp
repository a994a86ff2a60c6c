/*
 * Shows the chart and its results grid, both built in Load from the module's state and the shared
 * scale. Load first places the picture, then draws on it, then fills the grid in the space left
 * beside it. The filled table is kept so that Table can hand it out by the grid's name.
 */
#include "driftchart/frmGraph.h"
#include "Controls.h"
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "PlaceGraphPicture.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "driftchart/DriftGraph.h"
#include "driftchart/Driftchart.h"

namespace qv::driftchart {

// Also called by the values window, so both show the same rows.
TableDescription DriftResultsTable(const SharedState& state, const DriftchartState& d) {
    const auto rows = DriftResultRows(state, d);
    return ResultsTableOfRows(rows);
}

frmGraph::frmGraph(DriftchartProgram& driftchart) : Form(driftchart.program(), "frmGraph"), driftchart_(driftchart) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph");
    grdResults = MakeResultsGrid(this, 6);
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = PlaceGraphPicture(*this, *picGraph);
    SetTitleLabel(*this, lblTitle, "Tallyline Chart", 1);
    SetFileLabel(*this, lblFile, 1);

    // The canvas needs its scale before any drawing, because DrawDriftChart passes data
    // coordinates, not pixels.
    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    picGraph->Cls();
    DrawDriftChart(picGraph->canvas(), false, s, driftchart_.st);
    picGraph->update();

    // Kept as a member because Table returns its address, which stays valid as long as the window.
    results_ = DriftResultsTable(s, driftchart_.st);
    PlaceResultsGridBelowFile(*this, *grdResults);
    FillGrid(*grdResults, results_);
    // Centred in the part of the window left of the graph, as the labels are.
    ShowResultsGrid(*this, *grdResults, WidthTwips() - side - 130);
}

// An unknown grid name gives a null pointer, which the caller has to expect.
const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::driftchart
