#include "zodez/Searches.h"
#include <cmath>
#include <cstdint>

namespace qv::zodez {

namespace {

// The relative standard deviation of 15 % in the graph's units.
constexpr double PrecisionLimitLevel = 15 - 30;

bool UsableScale(double start, double range) { return std::isfinite(start) && std::isfinite(range) && range > 0; }

// Steps a walk can count: beyond this many the doubles of its steps can no longer be told apart.
constexpr double CountableSteps = 0x1p52;

// Where a condition that holds at start first fails to its left, as the last x at which it
// still holds; nullopt when it holds all the way left, as far as a walk's steps can be counted
// (further out the band's squares would overflow rather than the condition fail). Both
// conditions fail where 100 sd(Y(x)), or t sd(Y(x)), exceeds a fraction of |Y(x)|: squared, a
// quadratic in x. So they fail on an interval around the zero of Y (where the line has
// scatter) or on rays, and between start and the first point left of it where they fail they
// change once. That point is the zero of Y, or else a point of a ray reached by doubled
// distances; bisection then takes the crossing to adjacent doubles.
template <typename Holds>
std::optional<double> CrossingLeftOf(const Holds& holds, const RegressionState& line, double start, double step) {
    std::optional<double> fails;
    if (line.b != 0) {
        const double zero = line.xm - YFromX(line, line.xm) / line.b;
        if (std::isfinite(zero) && zero < start && !holds(zero)) fails = zero;
    }
    for (double d = step; !fails; d *= 2) {
        const double x = start - d;
        if (!(d <= CountableSteps * step) || !std::isfinite(x)) return std::nullopt;
        if (!holds(x)) fails = x;
    }
    double lo = *fails, hi = start;
    for (;;) {
        const double mid = lo / 2 + hi / 2;
        if (!(mid > lo && mid < hi)) break;
        (holds(mid) ? hi : lo) = mid;
    }
    return hi;
}

// One walk to the left: its steps are start - k step for k = 1, 2, ... and it ends at the last
// step k at which the condition holds before the first at which it does not.
struct WalkEnd {
    std::int64_t K = 0;
    double X = 0;
    bool StepFails = false; // the step after the end was tried and fails, as the walk finds it
};

double StepAt(double start, double step, std::int64_t k) { return start - static_cast<double>(k) * step; }

// The walk's end from the crossing: the steps next to it are tried as the walk tries them, so
// the end is the walk's own. Where none of them fails the region where the condition fails is
// narrower than a step, which the walk would step over; it ends at its last step not past the
// crossing all the same. A crossing more steps away than doubles can count ends there.
template <typename Holds> WalkEnd EndOfWalk(const Holds& holds, double start, double step, double crossing) {
    const double steps = std::floor((start - crossing) / step);
    if (!(steps < CountableSteps)) return {-1, crossing, false};
    const std::int64_t guess = static_cast<std::int64_t>(std::max(steps, 0.0));
    for (std::int64_t k = std::max<std::int64_t>(1, guess - 2); k <= guess + 2; ++k)
        if (!holds(StepAt(start, step, k))) return {k - 1, StepAt(start, step, k - 1), true};
    // The quotient's rounding moves the guess by a step at most.
    std::int64_t k = guess;
    for (int i = 0; i < 2 && StepAt(start, step, k + 1) >= crossing; ++i) ++k;
    for (int i = 0; i < 2 && k > 0 && StepAt(start, step, k) < crossing; ++i) --k;
    return {k, StepAt(start, step, k), false};
}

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
    // Where Y(x) is 0 the relative deviation is unbounded: above 15 %.
    const auto holds = [&](double x) {
        const std::optional<double> sd = RelativeLineSd(line, x);
        return sd && !(*sd - 30 > PrecisionLimitLevel);
    };

    const double x0 = std::max(scale.XMax, scale.XEnd) + scale.XRange / 100;
    out.Curve.push_back({x0, -30});
    // A start above 15 % already is no limit: the claim would be false right there.
    if (!holds(x0)) return out;
    // Without residual scatter the deviation is 0 wherever Y is not: nothing to cross.
    const std::optional<double> crossing =
        line.s2 > 0 ? CrossingLeftOf(holds, line, x0, scale.XRange / 100) : std::nullopt;

    bool leftOfFrame = false;
    // The vertices of one pass from its start s up to its end (nothing left of the first
    // vertex beyond the frame, one vertex right of it).
    const auto record = [&](double s, double step, double end) {
        std::int64_t k = 1;
        const double right = std::floor((s - scale.XEnd) / step);
        if (right > 2 && right < CountableSteps) k = static_cast<std::int64_t>(right) - 1;
        for (double last = s; !leftOfFrame; ++k) {
            const double x = StepAt(s, step, k);
            // A step too small to move x any further draws nothing more.
            if (!(x >= end) || !(x < last)) return;
            last = x;
            const std::optional<double> sd = RelativeLineSd(line, x);
            if (!sd) return;
            const CurvePoint p{x, *sd - 30};
            if (out.Curve.size() >= 2 && out.Curve.back().X > scale.XEnd && x > scale.XEnd)
                out.Curve.back() = p;
            else
                out.Curve.push_back(p);
            leftOfFrame = x < scale.XStart;
        }
    };

    double step = scale.XRange / 10;
    double s = x0;
    for (int pass = 0; pass < 3; ++pass) {
        step /= 10;
        if (!crossing) {
            record(s, step, -HUGE_VAL);
            return out;
        }
        const WalkEnd end = EndOfWalk(holds, s, step, *crossing);
        record(s, step, end.X);
        s = end.X;
    }
    out.PrecisionLimitX = s;
    return out;
}

std::optional<double> HalfSignalSearch(const RegressionState& line, const GraphScale& scale) {
    const double step = (scale.XEnd - scale.XStart) / 500;
    if (!UsableScale(scale.XEnd, step)) return std::nullopt;
    const auto holds = [&](double x) { return std::fabs(YFromX(line, x) / 2) > std::fabs(ConfidenceBandY(line, x)); };
    // Reached at XEnd already: where it was reached is not known, and XEnd would claim it.
    if (!holds(scale.XEnd) || !(line.s2 > 0)) return std::nullopt;
    const std::optional<double> crossing = CrossingLeftOf(holds, line, scale.XEnd, step);
    if (!crossing) return std::nullopt;
    const WalkEnd end = EndOfWalk(holds, scale.XEnd, step, *crossing);
    // The walk's result is its first step at which the condition no longer holds. Where the
    // steps pass over the region in which it fails, no step is such a point: the crossing is.
    return end.StepFails ? StepAt(scale.XEnd, step, end.K + 1) : *crossing;
}

} // namespace qv::zodez
