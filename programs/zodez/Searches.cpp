#include "zodez/Searches.h"
#include <cmath>

namespace qv::zodez {

namespace {

// The relative standard deviation of 15 % in the graph's units.
constexpr double PrecisionLimitLevel = 15 - 30;

bool UsableScale(double start, double range) { return std::isfinite(start) && std::isfinite(range) && range > 0; }

} // namespace

std::optional<double> RelativeLineSd(const RegressionState& line, double x) {
    const double y = YFromX(line, x);
    if (!(line.t > 0) || y == 0 || !std::isfinite(y)) return std::nullopt;
    // The confidence band without its t factor is the standard deviation of Y(x).
    return 100 * (ConfidenceBandY(line, x) / line.t) / std::fabs(y);
}

PrecisionSearchOutcome PrecisionSearch(const RegressionState& line, const GraphScale& scale) {
    PrecisionSearchOutcome out;
    if (!UsableScale(scale.XStart, scale.XRange) || !(line.t > 0)) return out;

    const double x0 = std::max(scale.XMax, scale.XEnd) + scale.XRange / 100;
    CurvePoint current{x0, -30};
    CurvePoint far = current;
    bool leftOfFrame = false;
    const auto record = [&](const CurvePoint& p) {
        if (leftOfFrame) return;
        out.Curve.push_back(p);
        leftOfFrame = p.X < scale.XStart;
    };
    record(current);

    double step = scale.XRange / 10;
    for (int pass = 0; pass < 3; ++pass) {
        step /= 10;
        for (int steps = 0;; ++steps) {
            if (steps == MaxSearchSteps) return out;
            far = current;
            const double x = current.X - step;
            const std::optional<double> sd = RelativeLineSd(line, x);
            // Where Y(x) is 0 the relative deviation is unbounded: above 15 %.
            if (!sd || *sd - 30 > PrecisionLimitLevel) break;
            current = {x, *sd - 30};
            record(current);
        }
        current = far;
    }
    out.PrecisionLimitX = current.X;
    return out;
}

std::optional<double> HalfSignalSearch(const RegressionState& line, const GraphScale& scale) {
    const double step = (scale.XEnd - scale.XStart) / 500;
    if (!UsableScale(scale.XEnd, step)) return std::nullopt;
    double x = scale.XEnd;
    for (int steps = 0;; ++steps) {
        if (!(std::fabs(YFromX(line, x) / 2) > std::fabs(ConfidenceBandY(line, x)))) return x;
        if (steps == MaxSearchSteps) return std::nullopt;
        x -= step;
    }
}

} // namespace qv::zodez
