/*
 * Draws the two graphs of the study and lets the mouse pick a temperature on the left one. Load
 * places and draws the pictures and, while an interpolation is on, fits the grid in below the left
 * graph. A move with the button held runs the interpolation and passes its outcome to the program
 * object; ShowInterpolation redraws the graphs and fills the grid from the shared state.
 * InterpolationReady is the gate of the mouse path: a move counts only while it is -1.
 */
#include "thermorate/frmGraph.h"
#include "FlexGrid.h"
#include "InterpolationWindowToFront.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "thermorate/StabilityGraphs.h"
#include "thermorate/Thermorate.h"
#include <QMouseEvent>

namespace qv::thermorate {

namespace {

// The order is fixed, since ShowInterpolation writes the values of rows 1 to 5 by number. Row 0 is
// a heading whose value cell stays empty.
const char* const kInterpolRows[] = {
    "Interpolation Y=f(x)", "Selected temperature", "Shelf life 95%", "Shelf life 90%", "Slope", "Intercept"};

} // namespace

frmGraph::frmGraph(ThermorateProgram& thermorate) : Form(thermorate.program(), "frmGraph"), thermorate_(thermorate) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph");
    picGraph2 = MakeGraphPicture(this, "picGraph2");
    grdInterpol = new FlexGrid(this);
    grdInterpol->setObjectName("grdInterpol");
    grdInterpol->SetRows(6);
    grdInterpol->SetCols(2);
    grdInterpol->SetFixedRows(0);
    grdInterpol->SetFixedCols(1);
    grdInterpol->SetScrollBars(0);
    grdInterpol->hide();
    InterpolationWindowToFront(program(), *this, FrontFlags());

    connect(picGraph2, &PictureBox::MouseMove, this,
            [this](int button, double x, double) { LeftGraphMouseMove(button, x); });
    connect(picGraph, &PictureBox::MouseDown, this, [this](int, double, double) { InterpolationClick(); });
    connect(grdInterpol, &FlexGrid::Click, this, [this] { InterpolationClick(); });
    lblTitle->installEventFilter(this);
    lblFile->installEventFilter(this);
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    SetTitleLabel(*this, lblTitle, "Thermorate Activation Energy", 0);
    SetFileLabel(*this, lblFile, 0);

    const int top = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 100;
    const int height = std::max(1000, HeightTwips() - top - 450);
    // The right picture is a square as high as the space under the labels, and the left one takes
    // the remaining width. A window 12000 wide with a height of 6000 here puts the square at 5870
    // and makes the left picture 5770 wide.
    const int left = WidthTwips() - height - 130;
    picGraph->Move(left, top, height, height);
    picGraph2->Move(50, top, std::max(1000, left - 100), height);
    DrawGraphs();

    if (thermorate_.st.InterpolationMode >= 1) {
        FontSpec font = grdInterpol->GridFont();
        CopyFont(s.MainFont, font);
        grdInterpol->SetGridFont(font);
        Picture1().SetFont(s.MainFont);
        grdInterpol->show();
        for (int c = 0; c < 2; ++c) {
            grdInterpol->SetColAlignment(c, CellAlign::CenterCenter);
            grdInterpol->SetFixedAlignment(c, CellAlign::CenterCenter);
        }
        for (int r = 0; r < 6; ++r) {
            grdInterpol->SetTextMatrix(r, 0, kInterpolRows[r]);
            grdInterpol->SetTextMatrix(r, 1, "");
        }
        // The row of eights reserves the width of the value column: columns, rows and grid are
        // fitted to it while no result is there yet, and the cell is emptied afterwards.
        grdInterpol->SetTextMatrix(1, 1, "888888888888888");
        FitGridColumnsAll(*this, *grdInterpol, 0, 1);
        FitResultsRowHeights(*this, *grdInterpol);
        FitGridSize(*grdInterpol);
        grdInterpol->SetTextMatrix(1, 1, "");
        grdInterpol->SetTop(HeightTwips() - grdInterpol->Height() - 400);
        grdInterpol->SetLeft(std::max(50, 50 + (picGraph2->Width() - grdInterpol->Width()) / 2));
        // The left graph ends above the grid, which would hide its axis otherwise.
        const int above = grdInterpol->Top() - 100 - top;
        // The picture is only ever shortened here, and not to 1000 twips or less. With top at 700
        // and the grid at 5200, above is 4400. The new height calls for a new drawing of this
        // graph; the right one keeps its size.
        if (above > 1000 && above < picGraph2->Height()) {
            picGraph2->SetHeight(above);
            DrawRateGraph();
        }
    } else {
        grdInterpol->hide();
    }
}

void frmGraph::AfterShow() {
    if (thermorate_.st.InterpolationMode >= 1) program().Show("frmInterpolation2");
}

void frmGraph::DrawGraphs() {
    SharedState& s = program().state();
    const ThermorateState& st = thermorate_.st;
    picGraph->Cls();
    SetStabilityPictureScale(picGraph->canvas(), st.AssayTimeScale);
    DrawAssayTimeData(picGraph->canvas(), GraphTarget::Screen, s.Page, s.Table, st);
    // The copy has to be taken between the two drawings: earlier it would lack the points, later
    // it would carry the old interpolation under each new one.
    assayData_ = picGraph->Image();
    DrawAssayTimeInterpolation(picGraph->canvas(), GraphTarget::Screen, s.Page, st);
    picGraph->update();
    DrawRateGraph();
}

void frmGraph::DrawRateGraph() {
    SharedState& s = program().state();
    picGraph2->Cls();
    SetStabilityPictureScale(picGraph2->canvas(), thermorate_.st.RateTemperatureScale);
    DrawRateTemperatureGraph(picGraph2->canvas(), GraphTarget::Screen, s.Page, thermorate_.st);
    picGraph2->update();
}

void frmGraph::ShowInterpolation() {
    SharedState& s = program().state();
    // The kept image serves only if there is one and the picture still has its size; otherwise
    // both graphs are drawn in full, which renews the image as well.
    if (!assayData_.isNull() && assayData_.size() == picGraph->Image().size()) {
        // Only the interpolation changed: it is drawn over the points kept from the last drawing.
        picGraph->SetImage(assayData_);
        SetStabilityPictureScale(picGraph->canvas(), thermorate_.st.AssayTimeScale);
        DrawAssayTimeInterpolation(picGraph->canvas(), GraphTarget::Screen, s.Page, thermorate_.st);
        picGraph->update();
        DrawRateGraph();
    } else {
        DrawGraphs();
    }
    const ThermorateState& st = thermorate_.st;
    grdInterpol->SetTextMatrix(1, 1, PlainNumberText(st.SelectedTemperature) + " °C");
    grdInterpol->SetTextMatrix(2, 1, FormatStorageLife(st.StorageLife95, st.Unit));
    grdInterpol->SetTextMatrix(3, 1, FormatStorageLife(st.StorageLife90, st.Unit));
    grdInterpol->SetTextMatrix(4, 1, FormatSignificant(st.Line.b, 4, 9));
    grdInterpol->SetTextMatrix(5, 1, FormatSignificant(st.MeanIntercept, 4, 9));
}

void frmGraph::LeftGraphMouseMove(int button, double x) {
    ThermorateState& st = thermorate_.st;
    // Setting the flag to 0 before the calculation shuts out further moves while this one is
    // handled. NoSpread puts back -1, so the next move tries again; for the other outcomes the
    // flag is left to what InterpolationDone does.
    if (button != 1 || st.InterpolationReady != -1) return;
    st.InterpolationReady = 0;
    const InterpolationOutcome outcome = InterpolateAtAbscissa(program().state(), st, x);
    if (outcome == InterpolationOutcome::NoSpread) {
        st.InterpolationReady = -1;
        return;
    }
    thermorate_.InterpolationDone(outcome);
}

void frmGraph::InterpolationClick() {
    // Asks for the mode alone, whereas a press on the window itself also weighs whether the
    // interpolation is ready.
    if (thermorate_.st.InterpolationMode > 0) program().Show("frmInterpolation");
}

// Functions rather than values, so whoever holds them reads the state at the moment of asking.
// They capture this form and must not be called after it is gone.
InterpolationFrontFlags frmGraph::FrontFlags() const {
    return {[this] { return thermorate_.st.InterpolationMode; },
            [this] { return thermorate_.st.InterpolationReady == -1; }};
}

void frmGraph::WindowMouseDown() {
    if (InterpolationWindowComesToFront(FrontFlags())) program().Show("frmInterpolation");
}

// The press is not consumed: after the click is handled the event still goes to Form.
bool frmGraph::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == lblTitle || watched == lblFile) && e->type() == QEvent::MouseButtonPress) InterpolationClick();
    return Form::eventFilter(watched, e);
}

} // namespace qv::thermorate
