#pragma once
// The program's reading of a data file: the suite's reader, whose unreadable entries are asked
// about with the one question of ParseNumberAskContinue (Yes reads on, No stops with the cells
// after the entry empty) instead of a warning followed by a question.
#include "SharedState.h"

namespace qv::gridcube {

// Open File's read (OpenDataFile's contract). A file read with entries left out leaves the input
// status "InputError", which the data window reports.
bool ReadGridDataFile(SharedState& state, const QString& path);

} // namespace qv::gridcube
