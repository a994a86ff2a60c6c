#include "frmBackground.h"
#include "Program.h"
#include <cmath>
#include <random>

namespace qv {

static const FontSpec kBackgroundFont{"Lucida Handwriting", 12, true, false};

void PaintBackgroundText(Form& target) {
    Canvas& c = target.DrawingCanvas();
    FontSpec font = kBackgroundFont;
    c.ForeColor = ColorWhite;
    c.FontTransparent = true;
    c.SetFont(font);
    c.CurrentX = 0;
    c.CurrentY = 0;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    auto& rng = target.program().state().Random;
    for (int i = 0; i < 20; ++i) {
        double r = uniform(rng);
        font.Size = 20 + 48 * r;
        c.SetFont(font);
        c.Tab(std::max(1, static_cast<int>(std::lround(50 * r))));
        c.Print("TALV", false);
    }
}

frmBackground::frmBackground(Program& program) : Form(program, "frmBackground", Frame::Borderless) {
    SetBackColor(ColorLightCyan);
}

void frmBackground::Load() {
    const SharedState& s = program().state();
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
}

void frmBackground::AfterShow() { program().Show("frmTitlePage"); }

} // namespace qv
