#include "AskSaveModifiedTable.h"
#include "RezeFile.h"

namespace qv {

bool AskSaveModifiedTable(SharedState& state, bool nameRequired) {
    DataTable& t = state.Table;
    if (!t.Modified) return true;
    for (;;) {
        const int answer =
            state.MsgBox("The Reze File has been modified. Should the changes be saved?", YesNoCancel | Question);
        if (answer == AnswerNo) {
            state.ExitStatus = "NotSaved";
            return true;
        }
        if (answer != AnswerYes) {
            state.ExitStatus = "Exit";
            return false;
        }
        if (nameRequired || t.FilePath.isEmpty() || t.FilePath == "unnamed file") {
            const QString name = state.Ask().SaveFileName("data-files (*.dat)|*.dat", "dat");
            if (name.isEmpty()) continue; // the table keeps its name; the question comes again
            t.FilePath = name;
        }
        if (WriteDataFile(state)) return true;
        // Not written: what the user typed must not be dropped by the close that follows.
        state.ExitStatus = "Exit";
        return false;
    }
}

} // namespace qv
