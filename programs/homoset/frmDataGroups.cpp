/*
 * Turns clicks on data columns into a run of groups and then replaces the data window with the
 * graph. Click passes each column to ChooseGroupColumn and maps the resulting step to what the
 * base window understands. RunTaken opens the graph, or returns to the column choice when the
 * status comes back as "Error".
 */
#include "homoset/frmDataGroups.h"
#include "Program.h"
#include "homoset/ColumnChoice.h"
#include "homoset/Homoset.h"

namespace qv::homoset {

frmDataGroups::frmDataGroups(HomosetProgram& module) : frmColumnRunData(module.program()), module_(module) {}

QString frmDataGroups::FileRefusal(const DataTable& table) const { return DataFileMessage(table); }

frmColumnRunData::RunClick frmDataGroups::Click(int c, QString& proceed) {
    const ColumnChoiceOutcome out = ChooseGroupColumn(program().state(), module_.st, c);
    proceed = out.ProceedText;
    switch (out.Step) {
    case ChoiceStep::Unchanged: return RunClick::Unchanged;
    case ChoiceStep::NextPrompt:
    case ChoiceStep::BackToFirst: return RunClick::Prompt;
    case ChoiceStep::ShowGraph: break;
    }
    return RunClick::Taken;
}

void frmDataGroups::RunTaken() {
    Program& p = program();
    SharedState& s = p.state();
    // Fetched before Unload; the lines after it use only locals and references to the program, not
    // this window's members.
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
