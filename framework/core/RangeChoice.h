#pragma once
// The data window's choice of a run of adjacent columns by two clicks: the first column, then
// the last, each confirmed. The programs that treat 3 to 20 columns as groups share it and
// differ only in two texts.
#include "SharedState.h"
#include <QString>

namespace qv {

// At most this many columns form one range.
inline constexpr int MaxRangeColumns = 20;

struct RangeChoiceTexts {
    QString FirstQuestion = QStringLiteral("Confirm column "); // + c + " as first vector"
    QString TooMany = QStringLiteral("Too many vectors (>20) !  Choose again");
};

// The prompts of the two steps.
QString RangeFirstPrompt();
QString RangeLastPrompt(int firstColumn);

enum class RangeClick {
    Unchanged,   // refused (the warning shown) or not confirmed: the step stays as it was
    FirstChosen, // firstColumn set, state.DataWindowStep = 2, the window shows ProceedText
    LastChosen,  // the range firstColumn..LastColumn confirmed; the program takes it from here
};
struct RangeClickOutcome {
    RangeClick Result = RangeClick::Unchanged;
    QString ProceedText;
    int LastColumn = 0;
};

// One click on column of the data window at state.DataWindowStep (1 or 2). Refusals are
// exclamation boxes; the confirmations are Yes/No questions, a No changing nothing. The last
// column must lie 2 to 19 columns right of the first.
RangeClickOutcome ClickRangeColumn(SharedState& state, int& firstColumn, int column, const RangeChoiceTexts& texts);

} // namespace qv
