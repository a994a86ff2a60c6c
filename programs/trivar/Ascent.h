#pragma once
// The limits of the optimisation, the walk of steepest ascent on the reduced model and the
// evaluation of the model at a chosen point.
#include "SharedState.h"
#include "trivar/Effects.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::trivar {

// Lower and upper limits of A, B, C and of the target variable (the results).
struct OptimizationLimits {
    FactorValues Lower{}, Upper{};
    double TargetLower = 0, TargetUpper = 0;
};

// A lower and an upper limit.
struct LimitPair {
    double Lower = 0, Upper = 0;
};
// Limits that cannot be told apart from their own rounding (eight equal results) span nothing a
// graph could show or the limits dialog accept: they are widened to the value less and plus a
// twentieth of its magnitude (0.5 about 0), so that the span keeps the scale of the data. Other
// limits come back as they are.
LimitPair WidenedLimits(double lower, double upper);

// The limits of a new analysis: the factors' levels and the smallest and largest result, those
// widened when all results are equal.
OptimizationLimits DesignLimits(const FactorValues& low, const FactorValues& high, const RunValues& results);

// The abscissa of one graph: its limits (widened as above when they span nothing) and a
// twentieth of their span on each side.
struct AxisWindow {
    double Start = 0, End = 1, Range = 1;
    // Strictly inside: a value on an edge is not drawn and a mouse there is not evaluated.
    bool Contains(double x) const { return Start < x && x < End; }
};
AxisWindow LimitWindow(double lower, double upper);

// The abscissas of the three factor graphs and of the target graph.
struct GraphWindows {
    std::array<AxisWindow, FactorCount> Factor;
    AxisWindow Target;
};
GraphWindows LimitWindows(const OptimizationLimits& limits);

// The eight fields of the limits dialog in the order A from, A to, B from, B to, C from, C to,
// target from, target to.
using LimitFields = std::array<QString, 8>;
struct LimitsOutcome {
    bool Accepted = false;
    int FocusField = -1;       // 0 .. 7: the empty or unreadable field to clear and focus
    QString Message;           // a pair that does not rise (shown, title "Define Limits")
    OptimizationLimits Limits; // the new limits when accepted
};
// OK of the limits dialog. Every field is read and every pair checked before anything counts:
// only a complete, rising set is returned, so a refusal leaves the limits in force as they were.
LimitsOutcome ReadLimitFields(SharedState& state, const LimitFields& fields);

// One step of the walk: the best point in absolute levels and its model value.
struct AscentStep {
    double A = 0, B = 0, C = 0, R = 0;
};
struct AscentOutcome {
    std::vector<AscentStep> Steps; // 1 .. 10 steps
    AscentStep Final;
    double WorkingUpperTarget = 0; // the upper target limit, raised to a final R above it
    AxisWindow TargetWindow;       // the target graph, its end following a raised limit
    bool ModelFinite = true;       // every model value of the grids was a number

    // Every model value, every step and the target graph are numbers: a model far beyond the design (limits typed
    // wide) can overflow.
    bool Finite() const;
};

// Points per side of the box searched at each step.
inline constexpr int GridValuesPerSide = 11;
inline constexpr int MaxAscentSteps = 10;

// The walk from the design's centre: each step scans the box of half a factor range around the
// current point, cut to the limits, on 11 values per side (value i = lo + i (hi - lo)/10, so a
// side of zero width is its single value 11 times), and moves to the first strict maximum in the
// order A, B, C. It stops at the first best value above upperTargetAsSet or after ten steps.
// targetWindow is the target graph before the walk; targetLower its lower limit.
AscentOutcome SearchSteepestAscent(const ReducedModel& model, const DesignGeometry& design,
                                   const OptimizationLimits& limits, double upperTargetAsSet,
                                   const AxisWindow& targetWindow);

// The model at a point given in absolute levels of A, B and C.
double InterpolateModel(const ReducedModel& model, const DesignGeometry& design, const FactorValues& point);

struct InterpolationEntry {
    enum class Kind { Unreadable, OutOfRange, Accepted };
    Kind Result = Kind::Unreadable;
    double Value = 0;
};
// A value typed for factor k (0 A, 1 B, 2 C): unreadable or empty (clear the box and focus it;
// the status is cleared), outside the factor's limits ("Value for " header " out of range. Enter
// other value !", the point keeps its value) or accepted; a value on a limit is accepted.
InterpolationEntry ReadInterpolationValue(SharedState& state, const QString& text, int factor,
                                          const OptimizationLimits& limits, const QString& header);

} // namespace qv::trivar
