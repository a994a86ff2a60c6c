#include "frmColumnRunData.h"
#include "FlexGrid.h"
#include "Program.h"
#include "RangeChoice.h"

namespace qv {

frmColumnRunData::frmColumnRunData(Program& program) : frmData(program) {}

void frmColumnRunData::AfterLoad() {
    SharedState& s = program().state();
    const QString refusal = FileRefusal(s.Table);
    if (!refusal.isEmpty()) {
        s.MsgBox(refusal, Exclamation);
        s.InputStatus = "Error";
        return;
    }
    SetProceed(RangeFirstPrompt());
    s.DataWindowStep = 1;
}

void frmColumnRunData::GridClick() { ChooseColumn(grdData->Col()); }

void frmColumnRunData::ChooseColumn(int c) {
    if (c < 1 || c > program().state().Table.ColumnCount) return; // the row numbers are no data
    QString proceed;
    switch (Click(c, proceed)) {
    case RunClick::Unchanged: return;
    case RunClick::Prompt: SetProceed(proceed); return;
    case RunClick::Taken: RunTaken(); return;
    }
}

} // namespace qv
