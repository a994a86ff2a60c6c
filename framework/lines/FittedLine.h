#pragma once
// The regression family's seam: a fitted straight line as the graph window, the interpolation,
// the main results and the printed graph page show it. A program of the family (Straightfit,
// and those that validate or simulate a calibration) implements this once and gets those
// windows and printouts.
#include "Canvas.h"
#include "Statistics.h"

namespace qv {

// On paper lines are drawn with the printed widths of the page setup.
enum class GraphTarget { Screen, Printer };

class FittedLine {
public:
    virtual ~FittedLine() = default;

    // The line record: n, means, slope and intercept with their limits, s², r², t at p.
    virtual const RegressionState& Line() const = 0;
    // The detection limits (LimitNotCalculated while they are not), the specification limits in
    // x units (0 = none) and the factor of the residual plot (0 = no plot).
    virtual double Lod() const { return LimitNotCalculated; }
    virtual double Loq() const { return LimitNotCalculated; }
    virtual double LowerSpecLimit() const { return 0; }
    virtual double UpperSpecLimit() const { return 0; }
    virtual double ResidualFactor() const { return 0; }

    // The line's whole graph on a target, in the user units of its scale. false when it could
    // not be drawn (its message shown): the caller leaves the rest of the window or page.
    virtual bool DrawLineGraph(Canvas& target, GraphTarget kind) = 0;
};

} // namespace qv
