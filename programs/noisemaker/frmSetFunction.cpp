/*
 * Builds the chooser for the six models by hand in twips and passes the checked one to the
 * NoisemakerProgram. The constructor creates the controls, Load sizes and centres the window and
 * checks the current model again, and OK sends the number of the checked button to FunctionChosen.
 * Exit only unloads the form. Models count from 1 while optFunction counts from 0, and 0 stands
 * for no choice.
 */
#include "noisemaker/frmSetFunction.h"
#include "Controls.h"
#include "Program.h"
#include "noisemaker/Noisemaker.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qv::noisemaker {

frmSetFunction::frmSetFunction(NoisemakerProgram& nm) : Form(nm.program(), "frmSetFunction"), nm_(nm) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Select Function for Simulation");
    fraFunction = new QGroupBox("available functions", this);
    fraFunction->setObjectName("fraFunction");
    PlaceTwips(fraFunction, 300, 300, 3000, 2500);
    fraFunction->show();
    auto* group = new QButtonGroup(this);
    const char* captions[] = {"sine-wave", "saw tooth", "step function", "base line", "GC-peak", "user defined"};
    for (int k = 0; k < 6; ++k) {
        optFunction[k] = new QRadioButton(captions[k], fraFunction);
        optFunction[k]->setObjectName("optFunction" + QString::number(k + 1));
        // Placed relative to the frame: the sixth button starts at 330 + 5 * 350 = 2080 and ends
        // at 2380, inside the frame's height of 2500.
        PlaceTwips(optFunction[k], 300, 330 + 350 * k, 2500, 300);
        optFunction[k]->show();
        group->addButton(optFunction[k], k + 1);
    }
    cmdOk = MakeButton(this, "cmdOk", "OK", ColorGreen);
    PlaceTwips(cmdOk, 3600, 600, 1300, 450);
    cmdOk->setDefault(true);
    cmdOk->show();
    cmdExit = MakeButton(this, "cmdExit", "Exit", ColorRed);
    PlaceTwips(cmdExit, 3600, 1400, 1300, 450);
    cmdExit->show();
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmSetFunction::Load() {
    const SharedState& s = program().state();
    // The size follows from the placed controls: 3600 + 1300 + 200 = 5100 wide and 300 + 2500 +
    // 500 = 3300 high.
    const int width = LeftTwipsOf(cmdExit) + WidthTwipsOf(cmdExit) + 200;
    const int height = TopTwipsOf(fraFunction) + HeightTwipsOf(fraFunction) + 500;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
    // Before a first choice ModelIndex is 0 and no button is checked.
    if (nm_.st.ModelIndex > 0) SelectOption(nm_.st.ModelIndex);
}

void frmSetFunction::Deactivated() { program().Show(Name()); }

void frmSetFunction::SelectOption(int model) {
    // A number outside 1..6 leaves the present choice as it is.
    if (model >= 1 && model <= 6) optFunction[model - 1]->setChecked(true);
}

int frmSetFunction::SelectedOption() const {
    for (int k = 0; k < 6; ++k)
        if (optFunction[k]->isChecked()) return k + 1;
    return 0;
}

// With no button checked this passes 0.
void frmSetFunction::Ok() { nm_.FunctionChosen(SelectedOption()); }

void frmSetFunction::Exit() { program().Unload(this); }

} // namespace qv::noisemaker
