/*
 * Lets the user pick a probability, in one of two ways. With an OK button the choice is stored in
 * the shared ProbabilityIndex only on OK, followed by the recomputation and a reload of the main
 * window; without one, each click is reported to the program at once and Exit just closes. Build
 * must run first in every constructor, as it fills the option list the rest relies on.
 */
#include "frmSetProbab.h"
#include "Fonts.h"
#include "Program.h"
#include "frmDefFunction.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {
// The order matters: the position, counted from 1, is what ProbabilityIndex holds, so 4 stands for
// 0.05.
const QStringList kCaptions = {"0.5", "0.2", "0.1", "0.05", "0.02", "0.01", "0.002", "0.001", "0.0001"};
}

frmSetProbab::frmSetProbab(Program& program, std::function<void()> recompute)
    : Form(program, "frmSetProbab"), recompute_(std::move(recompute)) {
    Build(kCaptions, true);
}

frmSetProbab::frmSetProbab(Program& program, ProbabilityChoice choice)
    : Form(program, "frmSetProbab"), choice_(std::move(choice)) {
    Build(choice_.Options, false);
    // clicked comes from the user's click and not from setChecked, so the preselection in Load is
    // not reported as a choice.
    for (int i = 0; i < OptionCount(); ++i)
        connect(optP[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptionClick(i + 1); });
}

frmSetProbab::frmSetProbab(Program& program, const QStringList& options, std::function<void()> recompute)
    : Form(program, "frmSetProbab"), recompute_(std::move(recompute)) {
    Build(options, true);
}

void frmSetProbab::Build(const QStringList& captions, bool withOk) {
    SetBackColor(ColorLightCyan);
    SetCaption("Select probability or error");
    setFont(ToQFont({"Arial", 9, false, false}));
    const int count = static_cast<int>(captions.size());
    fraP = new QGroupBox("available values for p", this);
    fraP->setObjectName("fraP");
    PlaceTwips(fraP, 120, 120, 2400, 300 * count + 450);
    for (int i = 0; i < count; ++i) {
        auto* option = new QRadioButton(captions[i], fraP);
        option->setObjectName(QString("optP(%1)").arg(i + 1));
        PlaceTwips(option, 200, 330 + 300 * i, 1900, 280);
        optP.push_back(option);
    }
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 2700, 2000, 1000, 450);
    cmdExit = MakeExitButton(this, "cmdExit");
    // Without OK the Exit button ends level with the frame: five options give a frame from 120 to
    // 2070 and a button from 1620 to 2070.
    PlaceTwips(cmdExit, 2700, withOk ? 2600 : 120 + 300 * count + 450 - 450, 1000, 450);
    cmdOk->setVisible(withOk);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmSetProbab::Load() {
    SharedState& s = program().state();
    const int width = LeftTwipsOf(cmdExit) + WidthTwipsOf(cmdExit) + 200;
    const int height = TopTwipsOf(fraP) + HeightTwipsOf(fraP) + 500;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
    // Called after the centring, so the program's own placement wins.
    if (choice_.Place) choice_.Place(*this);
    SelectOption(choice_.Selected ? choice_.Selected() : s.ProbabilityIndex);
}

void frmSetProbab::Deactivated() { program().Show(Name()); }

int frmSetProbab::SelectedOption() const {
    for (int i = 0; i < OptionCount(); ++i)
        if (optP[static_cast<size_t>(i)]->isChecked()) return i + 1;
    return 0;
}

void frmSetProbab::SelectOption(int index) {
    if (index >= 1 && index <= OptionCount()) optP[static_cast<size_t>(index - 1)]->setChecked(true);
}

void frmSetProbab::OptionClick(int index) {
    SelectOption(index);
    if (choice_.Clicked && index >= 1 && index <= OptionCount()) choice_.Clicked(index);
}

void frmSetProbab::Ok() {
    Program& p = program();
    // With nothing selected the index in force stays.
    if (const int index = SelectedOption()) p.state().ProbabilityIndex = index;
    // Copied out first, because the dialog and its members may be gone after Unload.
    const auto recompute = recompute_;
    p.Unload(this);
    if (recompute) recompute();
    // Last, so that the main window is loaded with the recomputed results.
    p.ReloadCurrentMainWindow();
}

void frmSetProbab::Exit() { program().Unload(this); }

} // namespace qv
