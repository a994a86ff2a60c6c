#pragma once
// The cumulative-sum chart, one drawing for the screen, the printer and the clipboard.
#include "Canvas.h"
#include "SharedState.h"
#include "driftchart/Drift.h"

namespace qv::driftchart {

// The frame with titles and ticks, the points as open circles, the reference mean dashed, and
// the trace at S * TraceFactor + TraceOffset cut at the frame. onPaper: the page setup's width.
void DrawDriftChart(Canvas& target, bool onPaper, SharedState& state, const DriftchartState& d);

} // namespace qv::driftchart
