#pragma once
// Tandem's data window decisions: the file checks and the choice of the first and last column.
#include "DataTable.h"
#include "SharedState.h"
#include "tandem/TandemState.h"
#include <QString>

namespace qv::tandem {

// "" when the file can be analysed, else the refusal ("Less than 3 data columns." or "Less than
// 3 data rows.", each with "Choose other file" on a new line).
QString DataFileMessage(const DataTable& table);

enum class ChoiceStep {
    Unchanged,    // refused or not confirmed; the step stays
    NextPrompt,   // the first column is taken: show ProceedText
    ShowOverview, // the range is stored: unload the data window (and an open overview), show it
    BackToFirst,  // a column was refused (its message shown): show ProceedText, step 1
};
struct ColumnChoiceOutcome {
    ChoiceStep Step = ChoiceStep::Unchanged;
    QString ProceedText;
};

// One click on column c at state.DataWindowStep. A confirmed range is refused when one of its
// columns holds fewer than 2 values ("Column c contains less than 2 values. Select other
// columns"): its mean and standard deviation could not be formed. Then the choice starts again
// at step 1 and the stored range stays as it was.
ColumnChoiceOutcome ChooseRangeColumn(SharedState& state, TandemState& st, int c);

} // namespace qv::tandem
