/*
 * Asks whether the shelf-life is calculated from the main component or an impurity, and hands the
 * answer to KeepdateProgram. The constructor builds the controls, Load gives them fonts and
 * places, and the two buttons only forward to the program, which decides what follows.
 */
#include "keepdate/frmEvaluation.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "keepdate/Keepdate.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qv::keepdate {

frmEvaluation::frmEvaluation(KeepdateProgram& keepdate)
    : Form(keepdate.program(), "frmEvaluation"), keepdate_(keepdate) {
    SetBackColor(ColorLightCyan);
    SetCaption("Calculation of Shelf-Life");
    fraCalculate = MakeFrame(this, "fraCalculate", "Calculate Shelf-Life", ColorLightCyan);
    // Sharing the frame as parent makes the two buttons exclusive. Neither is checked at first, so
    // SelectedMode can return nullopt.
    optMain = new QRadioButton("using main component", fraCalculate);
    optMain->setObjectName("optMain");
    optImpurity = new QRadioButton("using impurity", fraCalculate);
    optImpurity->setObjectName("optImpurity");
    cmdOk = MakeOkButton(this, "cmdOk");
    cmdExit = MakeExitButton(this, "cmdExit");
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmEvaluation::Load() {
    SharedState& s = program().state();
    fraCalculate->setFont(ToQFont(s.MainFont));
    optMain->setFont(ToQFont(s.MainFont));
    optImpurity->setFont(ToQFont(s.MainFont));
    PlaceTwips(fraCalculate, 200, 200, 3600, 1300);
    PlaceTwips(optMain, 200, 350, 3200, 350);
    PlaceTwips(optImpurity, 200, 800, 3200, 350);
    PlaceTwips(cmdExit, 200, 1700, 1000, 450);
    // Aligns the right edges of button and frame: 2800 + 1000 = 200 + 3600.
    PlaceTwips(cmdOk, 200 + 3600 - 1000, 1700, 1000, 450);
    // Measured from the placed controls, so it must follow the PlaceTwips calls; the width comes
    // to about 200 + 3600 + 220 = 4020 twips.
    const int width = LeftTwipsOf(fraCalculate) + WidthTwipsOf(fraCalculate) + 220;
    const int height = TopTwipsOf(cmdOk) + HeightTwipsOf(cmdOk) + 520;
    SetGeometryTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 3, width, height);
}

// Shows the window again as soon as it loses activation, which keeps the question in front until
// it is answered.
void frmEvaluation::Deactivated() { program().Show(Name()); }

std::optional<int> frmEvaluation::SelectedMode() const {
    if (optMain->isChecked()) return MainComponent;
    if (optImpurity->isChecked()) return Impurity;
    return std::nullopt;
}

void frmEvaluation::SelectMode(int mode) {
    optMain->setChecked(mode == MainComponent);
    optImpurity->setChecked(mode == Impurity);
}

void frmEvaluation::Ok() { keepdate_.EvaluationOk(SelectedMode()); }

void frmEvaluation::Exit() { keepdate_.EvaluationExit(); }

} // namespace qv::keepdate
