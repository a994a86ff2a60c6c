/*
 * Shows the graph beside the results grid and offers the buttons for a further simulation and for
 * attaching. The constructor creates the controls once; Load sizes them and fills them from the
 * shared state and the program's z, so it must run again after either changes. Button clicks go
 * straight to VuvuvorProgram, and the form itself computes no values.
 */
#include "vuvuvor/frmGraph.h"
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
#include "vuvuvor/Vuvuvor.h"
#include "vuvuvor/ZadavarGraph.h"
#include <QPushButton>

namespace qv::vuvuvor {

TableDescription ZadavarResultsTable(const VuvuvorProgram& vu) {
    const auto rows = ZadavarResultRows(vu.program().state(), vu.z);
    return ResultsTableOfRows(rows);
}

// Both buttons start hidden because Load decides whether a vector is waiting.
frmGraph::frmGraph(VuvuvorProgram& vu) : Form(vu.program(), "frmGraph"), vu_(vu) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph");
    grdResults = MakeResultsGrid(this, 8);
    cmdNew = MakeButton(this, "cmdNew", "New Simulation", ColorYellow, {"Arial", 9, true, false});
    cmdNew->hide();
    connect(cmdNew, &QPushButton::clicked, this, [this] { vu_.NewSimulation(); });
    cmdAdd = MakeButton(this, "cmdAdd", "Attach data set to file", ColorYellow, {"Arial", 9, true, false});
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { vu_.Attach(); });
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = PlaceGraphPicture(*this, *picGraph);
    SetTitleLabel(*this, lblTitle, "Create Vuvuvor Reze", 1);
    SetFileLabel(*this, lblFile, 1);

    // The scale is set once the picture has its size and before the drawing, whose coordinates are
    // in data units. Cls then removes what an earlier Load drew.
    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    picGraph->Cls();
    DrawZadavarGraph(picGraph->canvas(), false, s, vu_.z);
    picGraph->update();

    results_ = ZadavarResultsTable(vu_);
    PlaceResultsGridBelowFile(*this, *grdResults);
    FillGrid(*grdResults, results_);
    // Centred in the part of the window left of the graph, as the labels are.
    ShowResultsGrid(*this, *grdResults, WidthTwips() - side - 130);

    // The same RoadState test that lets the graph draw the new vector, so the buttons appear for a
    // vector not yet attached.
    const bool waiting = s.RoadState == "Calc";
    // Centres the 2600 wide buttons under the grid: left 200 and width 4000 give 200 + 700 = 900.
    // The grid must already have its final place and size.
    const int left = grdResults->Left() + (grdResults->Width() - 2600) / 2;
    const int top = grdResults->Top() + grdResults->Height() + 100;
    PlaceTwips(cmdNew, left, top, 2600, 450);
    PlaceTwips(cmdAdd, left, top + 450 + 100, 2600, 450);
    cmdNew->setVisible(waiting);
    cmdAdd->setVisible(waiting);
}

// Hands out a pointer to the member, not a copy, so it lives as long as the form and its content
// changes with the next Load. Other grid names give nullptr.
const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::vuvuvor
