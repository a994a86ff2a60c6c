#pragma once
// The regression graph, drawn by one routine on any target: the graph picture on screen or the
// page being printed. Points, centroid, line, confidence band, specification limits, detection
// limits, residuals, the marks of an interpolation and the weighting curve, all in the user
// units of the regression's GraphScale and clipped to its frame.
#include "Canvas.h"
#include "FittedLine.h"
#include "SharedState.h"
#include "straightfit/Regression.h"
#include <QString>

namespace qv::straightfit {

enum class GraphDrawOutcome {
    Drawn,
    // The weighting curve failed at XStart: the user may move the scale's start instead.
    CurveFailedAtStart,
    // It failed further right: the formula must be changed (the function editor is wanted).
    CurveFailedLater,
};

// Draws the whole graph. A formula error of the weighting curve is warned, leaves
// InputStatus = "Error" and ends the drawing there.
GraphDrawOutcome DrawRegressionGraph(Canvas& target, GraphTarget kind, SharedState& state, StraightfitState& st);

// The axis title of a data column: its header, two blanks, its dimension.
QString AxisTitle(const DataTable& table, int column);

} // namespace qv::straightfit
