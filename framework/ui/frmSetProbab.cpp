#include "frmSetProbab.h"
#include "Fonts.h"
#include "Program.h"
#include "frmDefFunction.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {
const char* const kCaptions[9] = {"0.5", "0.2", "0.1", "0.05", "0.02", "0.01", "0.002", "0.001", "0.0001"};
}

frmSetProbab::frmSetProbab(Program& program, std::function<void()> recompute)
    : Form(program, "frmSetProbab"), recompute_(std::move(recompute)) {
    SetBackColor(ColorLightCyan);
    SetCaption("Select probability or error");
    setFont(ToQFont({"Arial", 9, false, false}));
    fraP = new QGroupBox("available values for p", this);
    fraP->setObjectName("fraP");
    PlaceTwips(fraP, 120, 120, 2400, 300 * 9 + 450);
    for (int i = 0; i < 9; ++i) {
        optP[i] = new QRadioButton(kCaptions[i], fraP);
        optP[i]->setObjectName(QString("optP(%1)").arg(i + 1));
        PlaceTwips(optP[i], 200, 330 + 300 * i, 1900, 280);
    }
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 2700, 2000, 1000, 450);
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 2700, 2600, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmSetProbab::Load() {
    SharedState& s = program().state();
    const int width = LeftTwipsOf(cmdExit) + WidthTwipsOf(cmdExit) + 200;
    const int height = TopTwipsOf(fraP) + HeightTwipsOf(fraP) + 500;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
    SelectOption(s.ProbabilityIndex);
}

void frmSetProbab::Deactivated() { program().Show(Name()); }

int frmSetProbab::SelectedOption() const {
    for (int i = 0; i < 9; ++i)
        if (optP[i]->isChecked()) return i + 1;
    return 0;
}

void frmSetProbab::SelectOption(int index) {
    if (index >= 1 && index <= 9) optP[index - 1]->setChecked(true);
}

void frmSetProbab::Ok() {
    Program& p = program();
    if (const int index = SelectedOption()) p.state().ProbabilityIndex = index;
    const auto recompute = recompute_;
    p.Unload(this);
    if (recompute) recompute();
    p.ReloadCurrentMainWindow();
}

void frmSetProbab::Exit() { program().Unload(this); }

} // namespace qv
