#pragma once
// The simulated calibration's graph, one routine for the screen, the printer and the clipboard:
// the points (or the check samples and their read-back lines), the fitted line and band, the
// limits, residuals, interpolation marks and the assumed noise SD drawn up from the x axis.
#include "Canvas.h"
#include "FittedLine.h"
#include "SharedState.h"
#include "mockline/Accept.h"

namespace qv::mockline {

struct GraphOptions {
    double LowerSpec = 0, UpperSpec = 0; // 0: none
    double ResidualFactor = 0, ResidualBase = 0;
};

enum class CalibrationDrawOutcome { Drawn, CurveFailedAtStart, CurveFailedLater };

// state.ViewMode "check" draws the check view. When the noise SD cannot be evaluated the box
// says where, InputStatus is "Error" and the drawing stops there.
CalibrationDrawOutcome DrawCalibrationGraph(Canvas& c, GraphTarget kind, SharedState& state, MocklineState& ms,
                                            const GraphOptions& options);

} // namespace qv::mockline
