/*
 * Shows a simulation as a graph with a results grid and two buttons. The constructor builds the
 * controls once and Load fills and places them from the shared scale and the noise state, so each
 * Load shows the current values. The buttons only call the program object, which holds the
 * commands.
 */
#include "noisemaker/frmGraph.h"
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
#include "noisemaker/NoiseGraph.h"
#include "noisemaker/Noisemaker.h"
#include <QPushButton>

namespace qv::noisemaker {

TableDescription NoiseResultsTable(const NoisemakerState& nm) { return ResultsTableOfRows(NoiseResultRows(nm)); }

frmGraph::frmGraph(NoisemakerProgram& nm) : Form(nm.program(), "frmGraph"), nm_(nm) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph");
    grdResults = MakeResultsGrid(this, 5);
    cmdNew = MakeButton(this, "cmdNew", "New Simulation", ColorYellow, {"Arial", 9, true, false});
    PlaceTwips(cmdNew, 0, 0, 2600, 450);
    // Hidden until Load has placed it, since its position depends on the size of the filled grid.
    cmdNew->hide();
    connect(cmdNew, &QPushButton::clicked, this, [this] { nm_.NewSimulation(); });
    cmdAdd = MakeButton(this, "cmdAdd", "Attach data set to file", ColorYellow, {"Arial", 9, true, false});
    PlaceTwips(cmdAdd, 0, 0, 2600, 450);
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { nm_.Attach(); });
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = PlaceGraphPicture(*this, *picGraph);
    SetTitleLabel(*this, lblTitle, "Simulate Noisy Reze", 1);
    SetFileLabel(*this, lblFile, 1);

    // The scale has to be on the canvas before drawing, because it maps the data to the picture.
    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    picGraph->Cls();
    DrawNoiseGraph(picGraph->canvas(), false, s, nm_.st);
    picGraph->update();

    // Kept as a member because Table hands out a pointer to it; the next Load replaces its
    // contents.
    results_ = NoiseResultsTable(nm_.st);
    PlaceResultsGridBelowFile(*this, *grdResults);
    FillGrid(*grdResults, results_);
    // Centred in the part of the window left of the graph, as the labels are.
    ShowResultsGrid(*this, *grdResults, WidthTwips() - side - 130);

    // Only a simulation not yet attached can be repeated or attached, as attaching changes
    // RoadState to "Added".
    const bool fresh = s.RoadState == "Calc";
    // Centres the buttons under the grid: a grid 3600 wide at 200 puts them at 700.
    const int left = grdResults->Left() + (grdResults->Width() - 2600) / 2;
    const int top = grdResults->Top() + grdResults->Height() + 100;
    PlaceTwips(cmdNew, left, top, 2600, 450);
    PlaceTwips(cmdAdd, left, top + 450 + 100, 2600, 450);
    cmdNew->setVisible(fresh);
    cmdAdd->setVisible(fresh);
}

// An unknown grid name gives null, so callers must test the result.
const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::noisemaker
