#include "homoset/frmDataGroups.h"
#include "FlexGrid.h"
#include "Program.h"
#include "RangeChoice.h"
#include "homoset/ColumnChoice.h"
#include "homoset/Homoset.h"

namespace qv::homoset {

frmDataGroups::frmDataGroups(HomosetProgram& module) : frmData(module.program()), module_(module) {}

void frmDataGroups::AfterLoad() {
    SharedState& s = program().state();
    const QString refusal = DataFileMessage(s.Table);
    if (!refusal.isEmpty()) {
        s.MsgBox(refusal, Exclamation);
        s.InputStatus = "Error";
        return;
    }
    SetProceed(RangeFirstPrompt());
    s.DataWindowStep = 1;
}

void frmDataGroups::GridClick() { ChooseColumn(grdData->Col()); }

void frmDataGroups::ChooseColumn(int c) {
    Program& p = program();
    SharedState& s = p.state();
    if (c < 1 || c > s.Table.ColumnCount) return; // the row numbers are no data
    const ColumnChoiceOutcome out = ChooseGroupColumn(s, module_.st, c);
    switch (out.Step) {
    case ChoiceStep::Unchanged: return;
    case ChoiceStep::NextPrompt:
    case ChoiceStep::BackToFirst: SetProceed(out.ProceedText); return;
    case ChoiceStep::ShowGraph: break;
    }
    const QString graph = module_.GraphWindow();
    p.Unload(this); // this window is gone from here on
    p.Show(graph);
    if (s.InputStatus == "Error") {
        // The graph could not be built: back to the first column.
        s.InputStatus.clear();
        p.Unload(graph);
        s.DataWindowStep = 1;
        p.Show("frmData");
    }
}

} // namespace qv::homoset
