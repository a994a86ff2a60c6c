#include "tandem/frmDataVectors.h"
#include "FlexGrid.h"
#include "Program.h"
#include "RangeChoice.h"
#include "tandem/ColumnChoice.h"
#include "tandem/PairGraph.h"
#include "tandem/Tandem.h"

namespace qv::tandem {

frmDataVectors::frmDataVectors(TandemProgram& module) : frmData(module.program()), module_(module) {}

void frmDataVectors::AfterLoad() {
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

void frmDataVectors::GridClick() { ChooseColumn(grdData->Col()); }

void frmDataVectors::ChooseColumn(int c) {
    Program& p = program();
    SharedState& s = p.state();
    if (c < 1 || c > s.Table.ColumnCount) return; // the row numbers are no data
    const ColumnChoiceOutcome out = ChooseRangeColumn(s, module_.st, c);
    switch (out.Step) {
    case ChoiceStep::Unchanged: return;
    case ChoiceStep::NextPrompt:
    case ChoiceStep::BackToFirst: SetProceed(out.ProceedText); return;
    case ChoiceStep::ShowOverview: break;
    }
    // The pair graph starts again with the first two columns of the new range.
    TandemState& st = module_.st;
    st.PairXColumn = st.FirstColumn;
    st.PairYColumn = st.FirstColumn + 1;
    st.PairX.clear();
    st.PairY.clear();
    st.PairRows.clear();
    s.ViewMode = ViewOverview;
    p.Unload(this); // this window is gone from here on
    p.Unload("frmOverview");
    p.Show("frmOverview");
}

} // namespace qv::tandem
