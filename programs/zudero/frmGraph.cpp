/*
 * Shows the series and its trace as a picture, with the results and the running interpolation
 * beside it. Load lays the window out from top to bottom, the position of each part following from
 * the measured size of the one above: results grid, attach button, interpolation grid. While the
 * user interpolates, ShowInterpolation repaints the picture and refills the interpolation grid
 * without a new layout. Apart from the results table the window keeps no data of its own and reads
 * the module and the shared state each time.
 */
#include "zudero/frmGraph.h"
#include "ComputedColumn.h"
#include "Controls.h"
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "PlaceGraphPicture.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "frmInterpolation.h"
#include "zudero/SmoothGraph.h"
#include "zudero/SmoothTrace.h"
#include "zudero/Zudero.h"
#include <QPushButton>
#include <algorithm>

namespace qv::zudero {

TableDescription SmoothResultsTable(const ZuderoProgram& zu) {
    const auto rows = SmoothResultRows(zu.program().state(), zu.z, zu.extras.ResidualFactor);
    return ResultsTableOfRows(rows);
}

frmGraph::frmGraph(ZuderoProgram& zu) : Form(zu.program(), "frmGraph"), zu_(zu) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph");
    grdResults = MakeResultsGrid(this, 3);
    grdInterpol = MakeResultsGrid(this, 3);
    grdInterpol->setObjectName("grdInterpol");
    connect(grdInterpol, &FlexGrid::Scroll, this, [this] {
        FitInterpolationGrid();
        program().Show("frmInterpolation");
    });
    cmdAdd = MakeButton(this, "cmdAdd", "Attach data set to file", ColorYellow, {"Arial", 9, true, false});
    PlaceTwips(cmdAdd, 0, 0, 2600, 450);
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { zu_.Attach(); });
    ConnectInterpolationEvents(program(), *this, *picGraph, {lblTitle, lblFile, grdResults, grdInterpol});
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    // The returned width is taken off the window's below to centre the results: a window 15000
    // wide with 9000 for the graph leaves 15000 - 9000 - 130 = 5870.
    const int side = PlaceGraphPicture(*this, *picGraph);
    SetTitleLabel(*this, lblTitle, "Zudero Time Series", 1);
    SetFileLabel(*this, lblFile, 1);
    Redraw();

    results_ = SmoothResultsTable(zu_);
    PlaceResultsGridBelowFile(*this, *grdResults);
    FillGrid(*grdResults, results_);
    // Centred in the part of the window left of the graph, as the labels are.
    ShowResultsGrid(*this, *grdResults, WidthTwips() - side - 130);
    grdInterpol->SetGridFont(grdResults->GridFont());

    // Needs the final height of the results grid, so it has to follow filling and showing it.
    const int buttonTop = grdResults->Top() + grdResults->Height() + 100;
    PlaceTwips(cmdAdd, grdResults->Left() + (grdResults->Width() - 2600) / 2, buttonTop, 2600, 450);
    const bool interpolating = s.Interpolation.On();
    // The button is hidden during an interpolation, but its place stays reserved: with buttonTop
    // at 4000 the interpolation grid starts at 4550.
    cmdAdd->setVisible(AttachOffered(s.RoadState) && !interpolating);

    grdInterpol->setVisible(interpolating);
    if (interpolating) {
        grdInterpol->SetTop(buttonTop + 450 + 100);
        grdInterpol->SetColWidth(0, grdResults->ColWidth(0));
        grdInterpol->SetColWidth(1, grdResults->ColWidth(1));
        grdInterpol->SetColAlignment(0, CellAlign::CenterCenter);
        grdInterpol->SetColAlignment(1, CellAlign::CenterCenter);
        grdInterpol->SetWidth(grdResults->ColWidth(0) + grdResults->ColWidth(1) + 240);
        grdInterpol->SetLeft(grdResults->Left() + (grdResults->Width() - grdInterpol->Width()) / 2);
        FillInterpolation();
    }
}

// The scale is set from the state before each drawing, so a change made in the scale window takes
// effect with the next repaint.
void frmGraph::Redraw() {
    SharedState& s = program().state();
    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    picGraph->Cls();
    DrawSmoothGraph(picGraph->canvas(), false, s, zu_.z, zu_.extras);
    picGraph->update();
}

void frmGraph::ShowInterpolation() {
    Redraw();
    // isHidden() tells whether the grid itself was hidden; isVisible() would also be false while
    // the window around it is not yet on the screen.
    if (!grdInterpol->isHidden()) FillInterpolation();
}

void frmGraph::FillInterpolation() {
    const InterpolationState& ip = program().state().Interpolation;
    // NaN stands for "no value" and leaves the cell blank.
    const auto text = [](double v) { return std::isnan(v) ? QString() : FormatSignificant(v, 4, 9); };
    FlexGrid& g = *grdInterpol;
    if (ip.ModeYofX) {
        g.SetRows(3);
        g.SetTextMatrix(0, 0, "Interpolation Y=f(x)");
        g.SetTextMatrix(1, 0, "selected x");
        g.SetTextMatrix(2, 0, "calculated Y(x)");
        g.SetTextMatrix(1, 1, text(ip.X));
        g.SetTextMatrix(2, 1, text(ip.Y));
    } else {
        const auto& found = zu_.extras.Crossings;
        // Two rows come before the values, and one value row is kept even without a result: four
        // crossings give six rows, none gives three.
        g.SetRows(std::max(3, static_cast<int>(found.size()) + 2));
        g.SetTextMatrix(0, 0, "Interpolation X=f(y*)");
        g.SetTextMatrix(1, 0, "selected y");
        g.SetTextMatrix(2, 0, "calculated X(y*)");
        g.SetTextMatrix(1, 1, text(ip.Y));
        // Cleared first, because with no crossings the loop below writes nothing and the previous
        // abscissa would remain.
        g.SetTextMatrix(2, 1, QString());
        for (size_t k = 0; k < found.size(); ++k) g.SetTextMatrix(static_cast<int>(k) + 2, 1, text(found[k]));
    }
    // The row heights must be final before the grid's own height is summed from them.
    FitResultsRowHeights(*this, g);
    FitInterpolationGrid();
    g.show();
}

void frmGraph::FitInterpolationGrid() {
    FlexGrid& g = *grdInterpol;
    int height = 20;
    for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
    // If the rows need 920 and the window leaves 420, the grid becomes 420 high and scrolls. A top
    // too near the window's lower edge makes the room negative, which the limit of 0 below
    // catches.
    const int room = HeightTwips() - g.Top() - 380;
    // More rows than there is room for: the grid scrolls.
    g.SetScrollBars(height > room ? 2 : 0);
    g.SetHeight(std::max(0, std::min(height, room)));
}

// The pointer leads to a member that Load overwrites, so its contents change when the window is
// loaded again. Other grids, the interpolation grid among them, have no description here.
const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::zudero
