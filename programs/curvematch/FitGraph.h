#pragma once
// The graph of the formula against the data, for the screen and for paper: points, the
// formula's values as crosses, the residuals as bars on their base line.
#include "Canvas.h"
#include "SharedState.h"
#include "curvematch/Model.h"

namespace qv::curvematch {

void DrawFitGraph(Canvas& target, bool onPaper, SharedState& state, const CurvematchState& cm);

} // namespace qv::curvematch
