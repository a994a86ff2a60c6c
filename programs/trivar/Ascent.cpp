/*
 * Turns the limits of an optimisation into graph windows and walks uphill on a fitted model of
 * three factors. Limits come from the design or from the dialog's fields; both forms feed the
 * windows and the search. The model works in deviations from the design's centres, while limits,
 * steps and typed values are absolute levels, so the functions here convert at their borders. The
 * search returns its own working copies of the upper target and the target window, leaving those
 * of the caller unchanged. Unusable input is reported in the returned outcome rather than thrown.
 */
#include "trivar/Ascent.h"
#include "AccurateSums.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::trivar {

LimitPair WidenedLimits(double lower, double upper) {
    const double largest = std::max(std::fabs(lower), std::fabs(upper));
    if (!RangeIsNegligible(upper - lower, largest) || !std::isfinite(largest)) return {lower, upper};
    // Half the difference is added to the lower limit because the sum of two very large limits
    // could overflow.
    const double centre = lower + (upper - lower) / 2;
    // Eight results of 100 give a half width of 5 and so limits of 95 and 105; eight zeros have no
    // magnitude to go by and give -0.5 and 0.5.
    const double half = largest > 0 ? largest / 20 : 0.5;
    return {centre - half, centre + half};
}

OptimizationLimits DesignLimits(const FactorValues& low, const FactorValues& high, const RunValues& results) {
    OptimizationLimits l;
    l.Lower = low;
    l.Upper = high;
    const LimitPair target = WidenedLimits(*std::min_element(results.begin(), results.end()),
                                           *std::max_element(results.begin(), results.end()));
    l.TargetLower = target.Lower;
    l.TargetUpper = target.Upper;
    return l;
}

AxisWindow LimitWindow(double lower, double upper) {
    const LimitPair l = WidenedLimits(lower, upper);
    // Limits of 0 and 100 give a margin of 5, hence a window from -5 to 105 with a range of 110.
    const double margin = (l.Upper - l.Lower) / 20;
    AxisWindow w;
    w.Start = l.Lower - margin;
    w.End = l.Upper + margin;
    w.Range = w.End - w.Start;
    return w;
}

GraphWindows LimitWindows(const OptimizationLimits& limits) {
    GraphWindows w;
    for (int k = 0; k < FactorCount; ++k) w.Factor[k] = LimitWindow(limits.Lower[k], limits.Upper[k]);
    w.Target = LimitWindow(limits.TargetLower, limits.TargetUpper);
    return w;
}

LimitsOutcome ReadLimitFields(SharedState& state, const LimitFields& fields) {
    LimitsOutcome out;
    std::array<double, 8> v{};
    static const char* const pairNames[] = {"parameter A", "parameter B", "parameter C", "experimental measurements"};
    for (int i = 0; i < 8; ++i) {
        const ParseResult parsed = ParseNumber(fields[i], state);
        // Only the status left by an unreadable number is cleared; the focus field tells the
        // caller about it instead.
        if (state.InputStatus == "InputError") state.InputStatus = QString();
        if (!parsed || parsed->isEmpty()) {
            out.FocusField = i;
            return out;
        }
        v[i] = LeadingNumberValue(*parsed);
        // Odd positions hold upper limits, so a pair is judged as soon as its second field is
        // read. The negated comparison refuses equal limits and also values that are not numbers.
        if (i % 2 == 1 && !(v[i] > v[i - 1])) {
            out.Message = QString("Upper limit for %1 is not higher than lower limit. Try again").arg(pairNames[i / 2]);
            state.MsgBox(out.Message, Exclamation, "Define Limits");
            return out;
        }
    }
    for (int k = 0; k < FactorCount; ++k) {
        out.Limits.Lower[k] = v[2 * k];
        out.Limits.Upper[k] = v[2 * k + 1];
    }
    out.Limits.TargetLower = v[6];
    out.Limits.TargetUpper = v[7];
    out.Accepted = true;
    return out;
}

AscentOutcome SearchSteepestAscent(const ReducedModel& model, const DesignGeometry& design,
                                   const OptimizationLimits& limits, double upperTargetAsSet,
                                   const AxisWindow& targetWindow) {
    AscentOutcome out;
    out.WorkingUpperTarget = upperTargetAsSet;
    out.TargetWindow = targetWindow;
    std::array<double, FactorCount> point{}; // deviations from the centres

    // The 11 values of one side; a side of zero width gives its single value each time, so the
    // scan always ends.
    struct Side {
        double Lo = 0, Hi = 0;
        double At(int i) const { return Lo + i * (Hi - Lo) / (GridValuesPerSide - 1); }
    };
    do {
        std::array<Side, FactorCount> side;
        for (int k = 0; k < FactorCount; ++k) {
            const double c = design.Centre[k], h = design.Half[k];
            // The box moves with the point but stays within the limits. With centre 15, half range
            // 5 and limits 10 to 30, the first side runs from -5 to 5; from a point at 5 the next
            // runs from 0 to 10, which is 15 to 25 in levels.
            side[k].Lo = std::max(point[k] - h, limits.Lower[k] - c);
            side[k].Hi = std::min(point[k] + h, limits.Upper[k] - c);
        }
        double best = -1E30;
        // If no value beats the start value of -1E30, the point stays where it is and the step
        // records -1E30.
        std::array<double, FactorCount> bestPoint = point;
        for (int i = 0; i < GridValuesPerSide; ++i) {
            const double a = side[0].At(i);
            for (int j = 0; j < GridValuesPerSide; ++j) {
                const double b = side[1].At(j);
                for (int l = 0; l < GridValuesPerSide; ++l) {
                    const double c = side[2].At(l);
                    const double r = ModelValue(model, Deviation{a, b, c});
                    if (!std::isfinite(r)) out.ModelFinite = false;
                    // The strict comparison keeps the first of several equal maxima. It is also
                    // false for NaN, so such a value is never chosen, and the flag set above is
                    // the only trace of it.
                    if (r > best) {
                        best = r;
                        bestPoint = {a, b, c};
                    }
                }
            }
        }
        point = bestPoint;
        out.Steps.push_back(
            AscentStep{point[0] + design.Centre[0], point[1] + design.Centre[1], point[2] + design.Centre[2], best});
    } while (!(out.Steps.back().R > out.WorkingUpperTarget) && static_cast<int>(out.Steps.size()) < MaxAscentSteps);

    out.Final = out.Steps.back();
    if (out.Final.R > out.WorkingUpperTarget) {
        out.WorkingUpperTarget = out.Final.R;
        // The window keeps its start and gets a new end: with a lower target of 0 and a final
        // value of 120 it ends at 126.
        out.TargetWindow.End = out.WorkingUpperTarget + (out.WorkingUpperTarget - limits.TargetLower) / 20;
        out.TargetWindow.Range = out.TargetWindow.End - out.TargetWindow.Start;
    }
    return out;
}

bool AscentOutcome::Finite() const {
    // The steps alone would not show a failed grid, since NaN is skipped there and the start value
    // -1E30 passes as finite.
    if (!ModelFinite) return false;
    for (const AscentStep& s : Steps)
        if (!std::isfinite(s.A) || !std::isfinite(s.B) || !std::isfinite(s.C) || !std::isfinite(s.R)) return false;
    return std::isfinite(WorkingUpperTarget) && std::isfinite(TargetWindow.Start) && std::isfinite(TargetWindow.Range);
}

double InterpolateModel(const ReducedModel& model, const DesignGeometry& design, const FactorValues& point) {
    // No limits are tested here; a point outside the design is extrapolated by the same formula.
    return ModelValue(model,
                      Deviation{point[0] - design.Centre[0], point[1] - design.Centre[1], point[2] - design.Centre[2]});
}

InterpolationEntry ReadInterpolationValue(SharedState& state, const QString& text, int factor,
                                          const OptimizationLimits& limits, const QString& header) {
    InterpolationEntry out;
    const ParseResult parsed = ParseNumber(text, state);
    state.InputStatus = QString();
    if (!parsed || parsed->isEmpty()) return out;
    out.Value = LeadingNumberValue(*parsed);
    // The number is kept in the outcome even when it is refused, so callers must look at the
    // result kind before using the value.
    if (out.Value < limits.Lower[factor] || out.Value > limits.Upper[factor]) {
        state.MsgBox("Value for " + header + " out of range. Enter other value !", Exclamation);
        out.Result = InterpolationEntry::Kind::OutOfRange;
        return out;
    }
    out.Result = InterpolationEntry::Kind::Accepted;
    return out;
}

} // namespace qv::trivar
