#pragma once
// The user scale of each of two graph pictures stacked in one window (more room above and below
// the frame than a single graph's picture has).
#include "Canvas.h"
#include "SharedState.h"

namespace qv {

// Nothing changes for a scale that cannot be made.
void SetStackedGraphScale(Canvas& picture, const GraphScale& g);

} // namespace qv
