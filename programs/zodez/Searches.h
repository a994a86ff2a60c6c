#pragma once
// The two searches along the fitted line that the validation results report: where the
// relative standard deviation of the line's Y(x) rises above 15 % (the precision limit of the
// validation graph), and where the confidence half-width reaches half the signal (the results'
// last row). Both are walks down from the right in fixed steps, and their results are the
// walks' steps; but the walks are not taken step by step. Each condition compares the line's
// standard deviation at x with a multiple of |Y(x)|, so where it fails is a quadratic's
// interval (around the zero of Y) or ray: the crossing is bracketed there and bisected, and the
// walk's step at it found from there. So a crossing thousands of ranges away, or in a region
// around Y = 0 narrower than the steps, is found like a near one.
// A walk whose condition already fails where it starts has no result: "not reached", as for a
// line that never gets there (a falling line, one without residual scatter).
#include "SharedState.h"
#include "Statistics.h"
#include <optional>
#include <vector>

namespace qv::zodez {

// 100 sd(Y(x)) / |Y(x)|, the relative standard deviation of the fitted Y(x) in per cent;
// nullopt where Y(x) is 0 (the relative value is unbounded there) or the line is not fitted.
std::optional<double> RelativeLineSd(const RegressionState& line, double x);

struct CurvePoint {
    double X = 0, Y = 0;
    bool operator==(const CurvePoint&) const = default;
};

struct PrecisionSearchOutcome {
    // The smallest x of the walk at which the relative standard deviation is still <= 15 %,
    // within a ten-thousandth of the range of the crossing; nullopt: not reached.
    std::optional<double> PrecisionLimitX;
    // The vertices of the curve the walk draws, in the validation graph's units (per cent
    // minus 30, so that 0 % lies on the frame's bottom), from its start right of the frame to
    // the first vertex left of XStart (what lies further left cannot be seen, and of what lies
    // right of XEnd only the vertex before the frame is kept).
    std::vector<CurvePoint> Curve;
};

// The 15 % search on the calibration scale (its abscissa and the data's largest x): from
// max(XMax, XEnd) + XRange/100 to the left in steps of XRange/100, XRange/1000 and
// XRange/10000, each pass ending at the last point not above 15 %. Not reached where the
// start is above 15 % already.
PrecisionSearchOutcome PrecisionSearch(const RegressionState& line, const GraphScale& scale);

// The half-signal search: from XEnd down in steps of (XEnd - XStart)/500 while half the signal
// |Y(x)/2| is above the confidence half-width; the first x where it is not. nullopt: not
// reached (or not above at XEnd already, or a scale without range).
std::optional<double> HalfSignalSearch(const RegressionState& line, const GraphScale& scale);

} // namespace qv::zodez
