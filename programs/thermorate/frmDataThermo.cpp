/*
 * Turns the general data window into the temperature entry of a study: once the table passes its
 * test, the box takes one temperature per Enter, and the outcome of each decides the prompt, the
 * box and whether the time-unit dialog follows.
 */
#include "thermorate/frmDataThermo.h"
#include "Program.h"
#include "thermorate/Thermorate.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::thermorate {

frmDataThermo::frmDataThermo(ThermorateProgram& thermorate) : frmData(thermorate.program()), thermorate_(thermorate) {
    PlaceTwips(fraProceed, 0, 0, 5400, 1900);
    PlaceTwips(lblProceed, 100, 250, 5200, 1150);
    txtModify = new QLineEdit(fraProceed);
    txtModify->setObjectName("txtModify");
    PlaceTwips(txtModify, 300, 1450, 4800, 320);
    connect(txtModify, &QLineEdit::returnPressed, this, [this] { TemperatureEntered(); });
}

void frmDataThermo::AfterLoad() {
    SharedState& s = program().state();
    if (const auto refusal = StabilityTableRefusal(s.Table)) {
        s.MsgBox(*refusal, Exclamation);
        // Returning here skips the first prompt and the reset to set 1, so the entry does not
        // start on a refused table.
        s.InputStatus = "Error";
        return;
    }
    SetProceed(FirstTemperaturePrompt());
    thermorate_.st.TemperatureSetIndex = 1;
    txtModify->show();
    txtModify->setFocus();
}

void frmDataThermo::TemperatureEntered() {
    const TemperatureEntryOutcome out = EnterTemperature(program().state(), thermorate_.st, txtModify->text());
    if (!out.ProceedText.isEmpty()) SetProceed(out.ProceedText);
    if (out.ClearBox) txtModify->clear();
    txtModify->setFocus();
    // Comes last, after the focus has gone back to the box, so the dialog ends up in front.
    if (out.ShowTimeDialog) thermorate_.ShowTimeDialog();
}

} // namespace qv::thermorate
