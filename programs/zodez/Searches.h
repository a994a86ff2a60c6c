#pragma once
// The two searches along the fitted line that the validation results report: where the
// relative standard deviation of the line's Y(x) rises above 15 % (the precision limit of the
// validation graph), and where the confidence half-width reaches half the signal (the results'
// last row). Both walk down from the right in fixed steps, as the results have always been
// found, but end after MaxSearchSteps steps: a line that never gets there (a falling line, a
// line far more precise than the step can resolve, one without residual scatter) is "not
// reached".
#include "SharedState.h"
#include "Statistics.h"
#include <optional>
#include <vector>

namespace qv::zodez {

// Steps a walk takes at most: 1000 scale ranges at the precision search's coarsest step, 200 at
// the half-signal step.
inline constexpr int MaxSearchSteps = 100000;

// 100 sd(Y(x)) / |Y(x)|, the relative standard deviation of the fitted Y(x) in per cent;
// nullopt where Y(x) is 0 (the relative value is unbounded there) or the line is not fitted.
std::optional<double> RelativeLineSd(const RegressionState& line, double x);

struct CurvePoint {
    double X = 0, Y = 0;
    bool operator==(const CurvePoint&) const = default;
};

struct PrecisionSearchOutcome {
    // The smallest x of the walk at which the relative standard deviation is still <= 15 %,
    // within a ten-thousandth of the range of the root; nullopt: not reached.
    std::optional<double> PrecisionLimitX;
    // The vertices of the curve the walk draws, in the validation graph's units (per cent
    // minus 30, so that 0 % lies on the frame's bottom), from its start right of the frame to
    // the first vertex left of XStart (what lies further left cannot be seen).
    std::vector<CurvePoint> Curve;
};

// The 15 % search on the calibration scale (its abscissa and the data's largest x): from
// max(XMax, XEnd) + XRange/100 to the left in steps of XRange/100, XRange/1000 and
// XRange/10000, each pass ending at the last point not above 15 %.
PrecisionSearchOutcome PrecisionSearch(const RegressionState& line, const GraphScale& scale);

// The half-signal search: from XEnd down in steps of (XEnd - XStart)/500 while half the signal
// |Y(x)/2| is above the confidence half-width; the first x where it is not. nullopt: not
// reached (or a scale without range).
std::optional<double> HalfSignalSearch(const RegressionState& line, const GraphScale& scale);

} // namespace qv::zodez
