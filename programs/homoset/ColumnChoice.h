#pragma once
// Homoset's data window decisions: the file checks and the choice of the first and last column
// of the groups. The window calls these on load and on every grid click and shows the outcome.
#include "DataTable.h"
#include "SharedState.h"
#include "homoset/HomosetState.h"
#include <QString>

namespace qv::homoset {

// "" when the file can be analysed, else the refusal ("Only one data column" or "Less than 3
// data rows", each with "Choose other file" on a new line).
QString DataFileMessage(const DataTable& table);

enum class ChoiceStep {
    Unchanged,   // refused or not confirmed; the step stays
    NextPrompt,  // the first column is taken: show ProceedText
    ShowGraph,   // the groups are loaded and their statistics computed: unload, show the graph
    BackToFirst, // the range was refused (its message shown): show ProceedText, step 1
};
struct ColumnChoiceOutcome {
    ChoiceStep Step = ChoiceStep::Unchanged;
    QString ProceedText;
};

// One click on column c at state.DataWindowStep. A confirmed last column loads the groups and
// computes their statistics before the data window goes, so that a refusal of either leaves the
// user in the data window at step 1 (status cleared). On success the three test flags are
// cleared and ViewMode is "MeansG".
ColumnChoiceOutcome ChooseGroupColumn(SharedState& state, HomosetState& st, int c);

} // namespace qv::homoset
