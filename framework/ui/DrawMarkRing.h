#pragma once
// The small solid ring that marks an interpolated point on a line graph: a two-hundredth of the
// abscissa range across, in the fore colour, and only when the point lies inside the frame.
#include "Canvas.h"
#include "SharedState.h"

namespace qv {

void DrawMarkRing(Canvas& c, const GraphScale& g, double x, double y);

} // namespace qv
