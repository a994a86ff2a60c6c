/*
 * Lays out the graph window and draws the cube and the angle dial from the program's cube state.
 * Loading places the widgets, draws both pictures and then makes the dial ready. After that, mouse
 * moves over the dial are queued, and a move that turns it redraws both pictures and updates the
 * angle in the results.
 */
#include "cubeview/frmGraph.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "cubeview/CubeDrawing.h"
#include "cubeview/CubeTables.h"
#include "cubeview/Cubeview.h"
#include <QTimer>

namespace qv::cubeview {

namespace {
void SetScale(Canvas& c, const ScaleCorners& w) { c.Scale(w.Left, w.Top, w.Right, w.Bottom); }
} // namespace

frmGraph::frmGraph(CubeviewProgram& cv) : Form(cv.program(), "frmGraph"), cv_(cv) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph");
    grdResults = MakeResultsGrid(this, 6);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(1);
    picAngle = MakeGraphPicture(this, "picAngle");
    picAngle->hide();
    connect(picAngle, &PictureBox::MouseMove, this,
            [this](int button, double x, double y) { QueueDialMove(button, x, y); });
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = HeightTwips() - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    picGraph->show();
    SetTitleLabel(*this, lblTitle, "Display 3-Dimensional Reze", 1);
    SetFileLabel(*this, lblFile, 1);
    FitFileLabelBesideGraph(*this, lblFile);
    DrawGraph();

    results_ = CubeResultsTable(cv_.cube);
    FillCubeResultsGrid(*this, *lblFile, *grdResults, results_);
    const int leftPart = WidthTwips() - side - 130;
    grdResults->SetLeft((leftPart - grdResults->Width()) / 2);
    grdResults->show();

    // The dial square below the results, as wide as the part left of the graph allows.
    const int dialTop = grdResults->Top() + grdResults->Height() + 200;
    // The smallest of the three limits wins, but never less than 600. With a left part of 3000 and
    // 1500 free below dialTop, the limits are 3600, 2600 and 1200, so the side is 1200.
    const int dialSide = std::max(600, std::min({3600, leftPart - 400, HeightTwips() - dialTop - 300}));
    picAngle->Move((leftPart - dialSide) / 2, dialTop, dialSide, dialSide);
    picAngle->show();
    DrawDial();
    cv_.cube.Rotation.DialReady = -1;
}

void frmGraph::DrawGraph() {
    SharedState& s = program().state();
    picGraph->Cls();
    // The projection fills s.Scale, from which the window below is derived, so it must run before
    // the scale is set.
    CubeProjection(cv_.cube, s.Scale);
    Canvas& c = picGraph->canvas();
    SetScale(c, CubeGraphWindow(s.Scale));
    DrawCubePoints(c, cv_.cube, s.Scale, ScreenCubeLineWidth);
    picGraph->update();
}

void frmGraph::DrawDial() {
    picAngle->Cls();
    Canvas& c = picAngle->canvas();
    SetScale(c, DialWindow());
    DrawAngleDial(c, cv_.cube.Rotation);
    picAngle->update();
}

void frmGraph::QueueDialMove(int button, double x, double y) {
    // Three moves before the timer fires overwrite one another and lead to a single DialMove with
    // the third position.
    pending_ = {button, x, y};
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before drawing, so a move arriving meanwhile can queue the next redraw.
        queued_ = false;
        DialMove(pending_.Button, pending_.X, pending_.Y);
    });
}

bool frmGraph::DialMove(int button, double x, double y) {
    CubeRotation& rotation = cv_.cube.Rotation;
    if (!TurnDial(rotation, button, x, y)) return false;
    rotation.DialReady = 0;
    DrawGraph();
    DrawDial();
    const QString angle = RotationAngleText(rotation.Angle);
    // The grid and the description are changed together, because Table hands out results_ and both
    // must show the same angle.
    grdResults->SetTextMatrix(5, 1, angle);
    results_.SetText(5, 1, angle);
    rotation.DialReady = -1;
    return true;
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::cubeview
