/*
 * Takes the run of columns to correlate from clicks in the data window. Click() hands the column
 * to ChooseRangeColumn(), which records the choice in the module's state, and translates the
 * outcome; RunTaken() resets the pair graph and replaces this window by the overview.
 */
#include "tandem/frmDataVectors.h"
#include "Program.h"
#include "tandem/ColumnChoice.h"
#include "tandem/PairGraph.h"
#include "tandem/Tandem.h"

namespace qv::tandem {

frmDataVectors::frmDataVectors(TandemProgram& module) : frmColumnRunData(module.program()), module_(module) {}

QString frmDataVectors::FileRefusal(const DataTable& table) const { return DataFileMessage(table); }

// Going on and starting over both count as Prompt; they differ only in the text returned through
// proceed.
frmColumnRunData::RunClick frmDataVectors::Click(int c, QString& proceed) {
    const ColumnChoiceOutcome out = ChooseRangeColumn(program().state(), module_.st, c);
    proceed = out.ProceedText;
    switch (out.Step) {
    case ChoiceStep::Unchanged: return RunClick::Unchanged;
    case ChoiceStep::NextPrompt:
    case ChoiceStep::BackToFirst: return RunClick::Prompt;
    case ChoiceStep::ShowOverview: break;
    }
    return RunClick::Taken;
}

void frmDataVectors::RunTaken() {
    Program& p = program();
    // The pair graph starts again with the first two columns of the new range.
    TandemState& st = module_.st;
    st.PairXColumn = st.FirstColumn;
    st.PairYColumn = st.FirstColumn + 1;
    st.PairX.clear();
    st.PairY.clear();
    st.PairRows.clear();
    p.state().ViewMode = ViewOverview;
    p.Unload(this); // this window is gone from here on
    // An overview left from an earlier run is closed too, so that Show() builds it for the new
    // one.
    p.Unload("frmOverview");
    p.Show("frmOverview");
}

} // namespace qv::tandem
