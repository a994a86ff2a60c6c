#pragma once
// The road from Open Files to a complete column choice: the file-choice dialog's OK, the two
// tables, the data window's load checks and its four confirmed clicks. The windows call these
// and show what comes back.
#include "SharedState.h"
#include "vivuvadov/Ridedizozion.h"
#include <QString>

namespace qv::vivuvadov {

// Options of the file-choice dialog.
enum class FileChoice { None, SameFile, SeparateFiles };

struct FilesOutcome {
    enum Kind {
        StayInDialog,    // no option chosen: nothing happens
        Cancelled,       // the open dialog was cancelled (the dialog is unloaded)
        StayOnTitlePage, // the reader refused the file (status cleared)
        ShowDataWindow,  // file 1 read into FirstTable
    };
    Kind Result = StayInDialog;
};
// The OK of "Files for Regressions": the mode, the open dialog ("Open File 1" in two-file mode)
// and the read of file 1. SecondFileShown becomes false.
FilesOutcome FilesOk(SharedState& state, VivuvadovState& vs, FileChoice choice);

// The table the data window shows: the second once it is shown, else the first.
const DataTable& ShownTable(const VivuvadovState& vs);

// The data window's checks on the shown table, its step and instruction. false after the
// message ("Only one data column." / "Less than 3 data rows."), InputStatus "Error".
bool DataWindowLoad(SharedState& state, VivuvadovState& vs);

struct ClickOutcome {
    enum Kind {
        Nothing,          // No to the question, or a refusal shown; the window stays
        Confirmed,        // the step moved on; ProceedText is new
        ReloadDataWindow, // the second file was read: load the window again (step 3)
        ShowTitlePage,    // the second file's table was refused by the load
        Computed,         // the fourth click: Run holds the computation's outcome
    };
    Kind Result = Nothing;
    RunOutcome Run;
};
// A confirmed click on column c at state.DataWindowStep.
ClickOutcome GridClick(SharedState& state, VivuvadovState& vs, int c);

} // namespace qv::vivuvadov
