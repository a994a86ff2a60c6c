/*
 * Lays out the graph window and draws the series into it. The constructor creates the controls
 * once; Load does the sizing, placing and drawing and can run again whenever the series or p has
 * changed. It places from the top down, since the button's position is taken from the subtitle and
 * the legend's from the button. The panels are drawn by the same functions that serve the printer,
 * each picture having been given its user scale first.
 */
#include "zozoderi/frmGraph.h"
#include "Controls.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "zozoderi/Views.h"
#include "zozoderi/Zozoderi.h"
#include <QPushButton>

namespace qv::zozoderi {

namespace {

// The panel's picture scale leaves room for the labels left of and below the frame and for the
// y-axis title above it.
void SetPanelScale(Canvas& c, const GraphScale& g) {
    // The y window runs from top to bottom, so the larger value comes first. A -3 to 3 panel spans
    // 4 to -3.5, which is 7.5 units, and the 0 to 6 panel spans 7 to -2, which is 9. Load uses the
    // same 7.5 and 9 for the picture heights, so one y unit is equally tall in each panel; change
    // them together.
    c.Scale(g.XStart - 0.1 * g.XRange, g.YEnd + 1, g.XStart + 1.05 * g.XRange,
            g.YStart == 0 ? g.YStart - 2 : g.YStart - 0.5);
}

} // namespace

frmGraph::frmGraph(ZozoderiProgram& module) : Form(module.program(), "frmGraph"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    setFont(QFont("Arial", 9));
    lblTitle = MakeTitleLabel(this, "Simulation of Measurements");
    lblFile = MakeFileLabel(this);
    picGraph3 = MakeGraphPicture(this, "picGraph3");
    picGraph2 = MakeGraphPicture(this, "picGraph2");
    picGraph = MakeGraphPicture(this, "picGraph");
    cmdNew = MakeButton(this, "cmdNew", "New series", ColorLightCyan);
    // Only the size lasts: Load reads it back and works out the position.
    PlaceTwips(cmdNew, 0, 0, 1500, 450);
    connect(cmdNew, &QPushButton::clicked, this, [this] { module_.NewSeriesCommand(); });
}

void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    const SeriesState& z = module_.z;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    // The stack is 24.2 units high: two steps of 7.6 and a last panel of 9. A window height of
    // 10160 twips gives a unit of about 400, panels of 3000, 3000 and 3600 and tops near 30, 3070
    // and 6110, leaving 450 at the bottom. The width is 24.2 units too, making the stack about
    // square.
    const double h = (HeightTwips() - 30 - 450) / 24.2 * 7.5;
    const double unit = h / 7.5;
    const int width = static_cast<int>(unit * 24.2);
    const int left = WidthTwips() - width - 130;
    const int top2 = static_cast<int>(30 + unit * 7.6);
    const int top1 = static_cast<int>(top2 + unit * 7.6);
    picGraph3->Move(left, 30, width, static_cast<int>(h));
    picGraph2->Move(left, top2, width, static_cast<int>(h));
    picGraph->Move(left, top1, width, static_cast<int>(unit * 9));

    SetTitleLabel(*this, lblTitle, lblTitle->text(), 1);
    PlaceSubtitleLabel(*this, lblFile, ProbabilitySubtitle(z), 1);
    // The button under the labels, centred in the strip left of the panels.
    const int buttonTop = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 300;
    PlaceTwips(cmdNew, (left - WidthTwipsOf(cmdNew)) / 2, buttonTop, WidthTwipsOf(cmdNew), HeightTwipsOf(cmdNew));

    const struct {
        PictureBox* picture;
        Panel panel;
        void (*draw)(Canvas&, const SeriesState&, int);
    } panels[3] = {{picGraph, Panel::StdDev, DrawSdPanel},
                   {picGraph2, Panel::Mean, DrawMeanPanel},
                   {picGraph3, Panel::Values, DrawValuesPanel}};
    for (const auto& panel : panels) {
        // The pictures persist between loads, so the previous series has to be erased first.
        panel.picture->Cls();
        Canvas& c = panel.picture->canvas();
        c.ForeColor = ColorBlack;
        SetPanelScale(c, PanelScale(z, panel.panel));
        panel.draw(c, z, 1);
        panel.picture->show();
        panel.picture->update();
    }

    // The legend in the window's own font, from its left edge.
    Canvas& c = DrawingCanvas();
    c.Cls();
    c.ScaleTwips();
    c.SetFont({"Arial", 9, false, false});
    c.ForeColor = ColorBlack;
    c.CurrentX = 0;
    c.CurrentY = TopTwipsOf(cmdNew) + HeightTwipsOf(cmdNew) + 200;
    DrawVareziviLegend(c);

    if (p.IsLoaded("frmSetProbab")) p.Show("frmSetProbab");
}

} // namespace qv::zozoderi
