#pragma once
// The save question every program that changes data files asks before a changed table is given up.
#include "SharedState.h"

namespace qv {

// Asks "The Reze File has been modified. Should the changes be saved?" while the table is
// modified; nothing is asked (and ExitStatus keeps its value) when it is not. Yes saves, asking
// for a name first when the table has none or nameRequired is set (the editor after a
// transpose); a cancelled name dialog asks the question again. The outcome is left in
// ExitStatus: "Saved", "NotSaved", or "Exit" when the user cancelled or the save failed (the
// writer has said why). Returns false when the program is to stay as it is ("Exit").
bool AskSaveModifiedTable(SharedState& state, bool nameRequired = false);

} // namespace qv
