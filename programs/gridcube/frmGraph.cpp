/*
 * Lays out the graph window and answers its clicks, with a square drawing at the right and the
 * options and tables at the left. Load places everything and draws once, while GraphLoading holds
 * back the redraws that setting the check boxes would cause. Later a toggle stores its flag in the
 * shared GridcubeState and redraws through CheckClicked. A click on the picture reaches ClickAt,
 * which finds the cell from the same scale the drawing used and fills or hides the second grid.
 * The tables behind both grids are kept as members for Table to hand out.
 */
#include "gridcube/frmGraph.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "Program.h"
#include "Twips.h"
#include "cubeview/CubeTables.h"
#include "gridcube/CellDrawing.h"
#include "gridcube/CellTables.h"
#include "gridcube/Gridcube.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <cmath>

namespace qv::gridcube {

frmGraph::frmGraph(GridcubeProgram& gc) : Form(gc.program(), "frmGraph"), gc_(gc) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    QGroupBox* frame = MakeFrame(this, "fraDisplay", "Display Options for cells", ColorLightCyan);
    chkNumber = new QCheckBox("Number of values in cells", frame);
    chkNumber->setObjectName("chkNumber");
    chkMean = new QCheckBox("Mean bars", frame);
    chkMean->setObjectName("chkMean");
    chkStdv = new QCheckBox("std. dev. bars", frame);
    chkStdv->setObjectName("chkStdv");
    PlaceTwips(chkNumber, 150, 300, 3000, 300);
    PlaceTwips(chkMean, 150, 650, 3000, 300);
    PlaceTwips(chkStdv, 150, 1000, 3000, 300);
    PlaceTwips(frame, 300, 1100, 3400, 1450);
    // Each box its own flag: while the load ticks them one by one the others keep theirs.
    connect(chkNumber, &QCheckBox::toggled, this,
            [this](bool on) { gc_.grid.Display.ShowCounts = on, CheckClicked(); });
    connect(chkMean, &QCheckBox::toggled, this,
            [this](bool on) { gc_.grid.Display.ShowMeanBars = on, CheckClicked(); });
    connect(chkStdv, &QCheckBox::toggled, this, [this](bool on) { gc_.grid.Display.ShowSDBars = on, CheckClicked(); });
    lblCell = MakeLabel(this, "lblCell", "  Click on a cell to display values");
    picGraph = new PictureBox(this);
    picGraph->setObjectName("picGraph");
    picGraph->SetBackColor(ColorWhite);
    connect(picGraph, &PictureBox::MouseDown, this, [this](int, double x, double y) { ClickAt(x, y); });
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetScrollBars(0);
    grdResults->hide();
    grdCell = new FlexGrid(this);
    grdCell->setObjectName("grdCell");
    grdCell->hide();
}

QCheckBox* frmGraph::Check(const QString& name) const { return findChild<QCheckBox*>(name); }
// Asks for the grid's own hidden flag, not isVisible, which would also be false while the window
// itself is not shown.
bool frmGraph::CellShown() const { return !grdCell->isHidden(); }

void frmGraph::Load() {
    SharedState& s = program().state();
    GridcubeState& g = gc_.grid;
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    // The picture is a square as high as the window allows, with 30 twips above and 450 below; the
    // width left over goes to the controls.
    const int side = HeightTwips() - 30 - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    picGraph->show();
    SetTitleLabel(*this, lblTitle, "Display 3-Dim. Reze in Cells", 1);
    gc_.SetCellFileLabel(*this, lblFile, 1);
    FitFileLabelBesideGraph(*this, lblFile);
    // setChecked fires toggled when a tick changes, and CheckClicked would then draw before the
    // loading is done.
    g.Display.GraphLoading = true;
    chkNumber->setChecked(g.Display.ShowCounts);
    chkMean->setChecked(g.Display.ShowMeanBars);
    // Without a cell of two points there is no SD to draw: the box stays off and unticked,
    // and the setting is kept for the next statistics that have one.
    {
        // With its signal blocked, the forced untick cannot write false into ShowSDBars.
        const QSignalBlocker keep(chkStdv);
        chkStdv->setChecked(g.Display.ShowSDBars && g.Extremes.HasSDs);
    }
    chkStdv->setEnabled(g.Extremes.HasSDs);
    // Called directly, because CheckClicked still does nothing at this point.
    DrawGraph();

    const int leftPart = WidthTwips() - side - 130;
    auto* frame = findChild<QGroupBox*>("fraDisplay");
    // From here down the top of a control comes from the one above it, so the file label must
    // already have its final height. The cell label's 1550 is the frame's height of 1450 plus a
    // gap of 100.
    PlaceTwips(frame, (leftPart - 3400) / 2, TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 150, 3400, 1450);
    PlaceTwips(lblCell, (leftPart - 3400) / 2, TopTwipsOf(frame) + 1550, 3400, 300);
    results_ = CellResultsTable(g, true);
    cubeview::FillCubeResultsGrid(*this, *lblFile, *grdResults, results_);
    grdResults->SetTop(TopTwipsOf(lblCell) + HeightTwipsOf(lblCell) + 50);
    // Centred after filling, when the grid has its final width.
    grdResults->SetLeft((leftPart - grdResults->Width()) / 2);
    grdResults->show();
    grdCell->hide();
    // Zero stands for no chosen cell, as ClickAt counts cells from 1.
    g.SelectedX = g.SelectedY = 0;
    g.Display.GraphLoading = false;
}

// A toggle that arrives after this still stores its flag but draws nothing until a Load has
// finished.
void frmGraph::Unloading() { gc_.grid.Display.GraphLoading = true; }

void frmGraph::DrawGraph() {
    SharedState& s = program().state();
    picGraph->Cls();
    Canvas& c = picGraph->canvas();
    // The scale goes onto the canvas before the cells are drawn, so that they can be placed in
    // graph units.
    SetCellGraphScale(c, s.Scale);
    const double width = picGraph->InnerWidth();
    gc_.BarWidth = ScreenBarWidth(s.Scale, gc_.grid.CellsPerAxis, width, TwipsPerPixelX());
    DrawCellGrid(c, s, gc_.grid, gc_.BarWidth, width, 1);
    picGraph->update();
}

void frmGraph::CheckClicked() {
    if (!gc_.grid.Display.GraphLoading) DrawGraph();
}

bool frmGraph::ClickAt(double x, double y) {
    SharedState& s = program().state();
    GridcubeState& g = gc_.grid;
    const GraphScale& sc = s.Scale;
    const int n = g.CellsPerAxis;
    // Example: with XStart 0, XRange 10 and two cells, x = 7 gives floor(1.4) + 1 = 2. x = 10
    // gives 3, so the far edge belongs to no cell.
    const double fx = std::floor((x - sc.XStart) / sc.XRange * n) + 1;
    const double fy = std::floor((y - sc.YStart) / sc.YRange * n) + 1;
    // Tested as doubles before the casts, because converting a value outside the range of int is
    // undefined. The negated form also turns away NaN, for which every comparison is false.
    if (!(fx >= 1 && fx <= n && fy >= 1 && fy <= n)) return false;
    g.SelectedX = static_cast<int>(fx);
    g.SelectedY = static_cast<int>(fy);
    cell_ = SelectedCellTable(s, g, g.SelectedX, g.SelectedY);
    // Up to five rows means a cell without values to list. The click still counts as a hit and the
    // selection stands, but the grid and the print item go.
    if (cell_.Rows <= 5) {
        grdCell->hide();
        gc_.SetCellPrintable(false);
        return true;
    }
    FontSpec font = grdCell->GridFont();
    CopyFont(s.MainFont, font);
    grdCell->SetGridFont(font);
    FillGrid(*grdCell, cell_);
    // The widths are taken from the results grid and the left edge below is the same, so the
    // columns of both grids stand in line.
    grdCell->SetColWidth(0, grdResults->ColWidth(0));
    grdCell->SetColWidth(1, grdResults->ColWidth(1));
    FitGridSize(*grdCell);
    FitGridRowHeights(*this, *grdCell);
    // The rows as painted, in whole pixels, with the frame: else the last row is cut without a
    // scroll bar.
    FitGridWidthToPixels(*grdCell);
    FitGridHeightToPixels(*grdCell);
    grdCell->SetTop(grdResults->Top() + grdResults->Height() + 50);
    grdCell->SetLeft(grdResults->Left());
    FitGridToForm(*this, *grdCell);
    grdCell->show();
    gc_.SetCellPrintable(true);
    return true;
}

// The pointers lead to members that a later Load or click overwrites. cell_ keeps its rows while
// grdCell is hidden, so ask CellShown whether they are on screen.
const TableDescription* frmGraph::Table(const QString& grid) const {
    if (grid == "grdResults") return &results_;
    if (grid == "grdCell") return &cell_;
    return nullptr;
}

} // namespace qv::gridcube
