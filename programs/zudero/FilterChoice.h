#pragma once
// The filter dialog's two questions, the type and the Savitzky-Golay order, and what its OK
// does with the answer. No window here.
#include "SelectChoice.h"
#include "zudero/Filters.h"

namespace qv::zudero {

// The dialog for z.SelectMode ("Type" or "Order"), the current type or order selected.
SelectChoice FilterChoiceFor(const ZuderoState& z);

enum class FilterChoiceStep {
    AskWidth, // the type question: the width question follows (for the type in force)
    Smooth,   // the order question: the series is smoothed (a filter that does not fit is refused)
};
// OK with option (1-based, 0 none: the setting stays) in the current mode.
FilterChoiceStep TakeFilterChoice(ZuderoState& z, int option);

} // namespace qv::zudero
