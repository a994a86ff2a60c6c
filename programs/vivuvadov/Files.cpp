/*
 * Takes the user from choosing one or two data files to four confirmed columns, then starts the
 * computation. FilesOk fills the first table, DataWindowLoad checks the table on show and sets the
 * starting step, and GridClick moves that step from 1 to 4. The step lives in SharedState, while
 * tables, columns and instruction text live in VivuvadovState, so FilesOk must succeed before a
 * load, and a load before clicks.
 */
#include "vivuvadov/Files.h"
#include "RezeFile.h"

namespace qv::vivuvadov {

namespace {

const char* const OpenFilter = "data-files (*.dat)|*.dat|all files (*.*)|*.*";

// The break goes in only once t holds text: "A", "B" gives "A\nB", while an empty first part
// leaves no blank line.
QString Lines(std::initializer_list<QString> parts) {
    QString t;
    for (const QString& p : parts) t += (t.isEmpty() ? "" : "\n") + p;
    return t;
}

bool Confirm(SharedState& state, const QString& text) { return state.MsgBox(text, YesNo | Question) == AnswerYes; }

// Reads path into table through the framework's reader; the status of a refusal is cleared.
bool ReadInto(SharedState& state, const QString& path, DataTable& table) {
    if (!OpenDataFile(state, path)) return false;
    // Copied only after a successful read, so a refused file leaves the caller's table as it was.
    table = state.Table;
    return true;
}

} // namespace

FilesOutcome FilesOk(SharedState& state, VivuvadovState& vs, FileChoice choice) {
    FilesOutcome out;
    if (choice == FileChoice::None) return out;
    vs.SeparateFiles = choice == FileChoice::SeparateFiles;
    // Reset before the open dialog, so ShownTable refers to the first table even when the user
    // cancels.
    vs.SecondFileShown = false;
    const QString path = state.Ask().OpenFileName(OpenFilter, vs.SeparateFiles ? "Open File 1" : QString());
    if (path.isEmpty()) {
        out.Result = FilesOutcome::Cancelled;
        return out;
    }
    if (!ReadInto(state, path, vs.FirstTable)) {
        out.Result = FilesOutcome::StayOnTitlePage;
        return out;
    }
    vs.FirstTable.RoundingOn = false;
    out.Result = FilesOutcome::ShowDataWindow;
    return out;
}

const DataTable& ShownTable(const VivuvadovState& vs) { return vs.SecondFileShown ? vs.SecondTable : vs.FirstTable; }

bool DataWindowLoad(SharedState& state, VivuvadovState& vs) {
    const DataTable& t = ShownTable(vs);
    // The smallest table accepted has 2 columns and 3 rows. With 1 column and 2 rows, the column
    // message wins.
    if (t.ColumnCount <= 1 || t.RowCount <= 2) {
        state.MsgBox(t.ColumnCount <= 1 ? Lines({"Only one data column.", "Choose other file"})
                                        : Lines({"Less than 3 data rows.", "Choose other file"}),
                     Exclamation);
        state.InputStatus = "Error";
        return false;
    }
    // Step 3 is set here only for a separate second file; with one file for both, GridClick moves
    // to step 3 itself.
    if (vs.SecondFileShown && vs.SeparateFiles) {
        vs.ProceedText = Lines({"Regression 2:", "Select column for independent variable x"});
        state.DataWindowStep = 3;
    } else {
        vs.ProceedText = Lines({"Regression 1:", "Select column for independent variable x"});
        state.DataWindowStep = 1;
    }
    return true;
}

ClickOutcome GridClick(SharedState& state, VivuvadovState& vs, int c) {
    ClickOutcome out;
    const QString col = QString::number(c);
    // Checked against the table on show, whose column count can change once file 2 replaces file
    // 1. A click outside it asks nothing.
    if (c < 1 || c > ShownTable(vs).ColumnCount) return out;
    switch (state.DataWindowStep) {
    case 1:
        if (!Confirm(state, Lines({"Regression 1:", "Confirm column " + col + " as independent variable x"})))
            return out;
        vs.X1Column = c;
        state.DataWindowStep = 2;
        vs.ProceedText = Lines({"Regression 1:", "Column " + col + " is independent variable x.",
                                "Select column for stochastic variable y"});
        out.Result = ClickOutcome::Confirmed;
        return out;
    case 2:
        if (c == vs.X1Column) {
            state.MsgBox("The stochastic variable can not be the same as the independent variable", Exclamation);
            return out;
        }
        if (!Confirm(state, Lines({"Regression 1:", "Confirm column " + col + " as stochastic variable y"})))
            return out;
        // Stored before file 2 is opened. If that is cancelled or refused, step 2 remains and the
        // next confirmed click overwrites it.
        vs.Y1Column = c;
        if (!vs.SeparateFiles) {
            // One file for both: the table already read is used again, not read a second time.
            vs.SecondTable = vs.FirstTable;
            state.DataWindowStep = 3;
            vs.ProceedText = Lines({"Regression 1:", "Column " + col + " is stochastic variable.",
                                    "Select column for independent variable x of regression 2"});
            out.Result = ClickOutcome::Confirmed;
            return out;
        }
        {
            const QString path = state.Ask().OpenFileName(OpenFilter, "Open File 2");
            if (path.isEmpty() || !ReadInto(state, path, vs.SecondTable)) return out; // step 2 stays
            vs.SecondTable.RoundingOn = vs.FirstTable.RoundingOn;
            // Must precede DataWindowLoad, which uses this flag both to pick the table it checks
            // and to choose step 3 over step 1.
            vs.SecondFileShown = true;
            if (!DataWindowLoad(state, vs)) {
                // Takes back the error status and the switch to table 2. The failed load left the
                // step at 2.
                state.InputStatus.clear();
                vs.SecondFileShown = false;
                out.Result = ClickOutcome::ShowTitlePage;
                return out;
            }
            // The load above has already set step 3 and its text; loading again with the same
            // state gives the same result.
            out.Result = ClickOutcome::ReloadDataWindow;
            return out;
        }
    case 3:
        if (!Confirm(state, Lines({"Regression 2:", "Confirm column " + col + " as independent variable x"})))
            return out;
        vs.X2Column = c;
        state.DataWindowStep = 4;
        vs.ProceedText = Lines({"Regression 2:", "Column " + col + " is independent variable x.",
                                "Select column for stochastic variable y"});
        out.Result = ClickOutcome::Confirmed;
        return out;
    case 4:
        if (c == vs.X2Column) {
            state.MsgBox("The stochastic variable can not be the same as the independent variable", Exclamation);
            return out;
        }
        if (!Confirm(state, Lines({"Regression 2", "Confirm column " + col + " as stochastic variable y"}))) return out;
        if (c == vs.Y1Column) {
            state.MsgBox("The stochastic variables can not be the same for both regressions", Exclamation);
            return out;
        }
        // Stored before the run, which reads all four columns from vs. Computed is returned even
        // when the run refuses, so the caller must look at Run.Result. The step stays 4 unless the
        // run resets it.
        vs.Y2Column = c;
        out.Result = ClickOutcome::Computed;
        out.Run = RunRidedizozion(state, vs);
        return out;
    default: return out;
    }
}

} // namespace qv::vivuvadov
