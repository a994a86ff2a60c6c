#pragma once
// What the validation graph plots, as values in its units (x by per cent): the relative
// residuals inside the frame and the chains of the groups' relative limits. The drawing
// routine only draws these, on the screen, the printer and the clipboard alike.
#include "SharedState.h"
#include "zodez/Searches.h"
#include "zodez/Validation.h"
#include <vector>

namespace qv::zodez {

// The points (x, relative residual) strictly inside the validation frame; those without a
// relative residual ("not calc.") and those on or beyond the frame stay only in the tables.
std::vector<CurvePoint> ResidualPoints(const ValidationState& v, const GraphScale& validationScale);

// The upper chain of the groups' relative limits: one segment from group g - 1 to group g at
// 100 |GroupSD / GroupMean| (withT: times GroupT); the lower chain is its mirror. A group
// whose mean is 0 has no relative limit, so the segments on either side of it are left out.
std::vector<ClipSegment> GroupLimitChain(const ReplicateGroups& groups, bool withT);

} // namespace qv::zodez
