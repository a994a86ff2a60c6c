/*
 * Turns the texts of the assumptions window into a simulated, fitted and checked calibration.
 * AcceptAssumptions takes the boxes one after another into a local copy and leaves at the first
 * that fails; its outcome starts as Refused, so a plain return means that. The order of the later
 * steps is fixed: the SD function must exist before the simulation, the weights' floor before the
 * fit, and the fitted line before the check. The MocklineState is written in one block at the end,
 * after the last possible return.
 */
#include "mockline/Accept.h"
#include "NumberText.h"
#include <cmath>

namespace qv::mockline {

namespace {

// The value of a mandatory box; nullopt after the warning for an empty or unreadable one.
std::optional<double> Mandatory(const QString& text, SharedState& state) {
    // ParseNumber gives no value for an empty box and an empty result for an unreadable one. Both
    // count as missing here, while the LOQ and the weights' floor treat them differently.
    const ParseResult r = ParseNumber(text, state);
    if (!r || r->isEmpty()) {
        WarnMandatoryField(state);
        return std::nullopt;
    }
    return r->toDouble();
}

void Refuse(const QString& text, SharedState& state) { state.MsgBox(text, Exclamation); }

// Function tokens must have the form the number parser produces, so the value goes out as text and
// back through it; a text that does not parse becomes "0".
QString Token(double v) { return ParseNumberQuiet(PlainNumberText(v)).value_or(QString("0")); }

// A count of the design: rounded, at least `least`, at most 16 bits.
std::optional<int> Count(double v, int least, const QString& tooSmall, const QString& tooHigh, SharedState& state) {
    const double r = std::nearbyint(v);
    // Written as a negation so that NaN is refused too. Rounding comes first: with a least count
    // of 1, 0.4 becomes 0 and is refused, 2.6 becomes 3.
    if (!(r >= least)) {
        Refuse(tooSmall, state);
        return std::nullopt;
    }
    if (r > MaxDesignCount) {
        Refuse(tooHigh, state);
        return std::nullopt;
    }
    // The range was tested on the double, because converting one that does not fit an int is
    // undefined.
    return static_cast<int>(r);
}

// The floor of the weights' SD; nullopt when the answer is empty.
std::optional<double> AskMinimumWeightSd(const SimulationAssumptions& a, SharedState& state) {
    const QString prompt =
        QString("If a std. dev. being used for calculating the weights is near zero or negativ, this results in "
                "overweight for the respective data points.") +
        "\n" + "For this case enter the minimal std. deviation in units of " + a.SignalDimension;
    // Ends with a positive number or an empty answer. The current floor is offered as the default
    // each time, and zero, a negative number or NaN brings the question back.
    for (;;) {
        const QString answer = state.Ask().InputBox(prompt, QString(), PlainNumberText(a.MinimumWeightSd));
        const ParseResult r = ParseNumber(answer, state);
        if (!r) return std::nullopt;
        if (r->isEmpty()) {
            // The unreadable answer's input status is cleared before asking again, so it does not
            // outlast the question.
            state.InputStatus.clear();
            continue;
        }
        const double v = r->toDouble();
        if (v > 0) return v;
        Refuse("Entry for minimal std. dev. is to small (<= 0) ! Try again", state);
    }
}

} // namespace

// Every old token is cleared first, so that a shorter formula leaves no tail of a longer one. For
// a CV of 2, intercept 5 and slope 3 the eleven tokens read 2/100*(5+3*x), which is 0.7 at x = 10.
void SetModelSdFunction(SimulationAssumptions& a) {
    UserFunction& fn = a.SdFunction;
    for (QString& t : fn.Tokens) t.clear();
    QStringList tokens;
    if (a.NoiseModel == ConstantCvNoise)
        tokens = {Token(a.ConstantCv), "/", "100", "*", "(", Token(a.Intercept), "+", Token(a.Slope), "*", "x", ")"};
    else if (a.NoiseModel == ConstantSdNoise)
        tokens = {Token(a.ConstantSd)};
    else
        return;
    fn.Count = static_cast<int>(tokens.size());
    fn.Formula.clear();
    for (int i = 0; i < fn.Count; ++i) {
        fn.Tokens[size_t(i)] = tokens[i];
        fn.Formula += tokens[i];
    }
}

QString BracketedDimension(const QString& typed) {
    if (typed.size() >= 2 && typed.startsWith('[') && typed.endsWith(']')) return typed;
    // An empty box gives "[]".
    return "[" + typed + "]";
}

AcceptOutcome AcceptAssumptions(MocklineState& ms, const AssumptionTexts& boxes, SharedState& state,
                                const UniformSource& uniforms) {
    AcceptOutcome out;
    // The draft brings the solution count, the concentration list, the spacing and the noise
    // model. The next four fields come from the stored record instead, whatever the draft holds
    // for them.
    SimulationAssumptions a = ms.Draft;
    a.Weighted = ms.Assumptions.Weighted;
    a.MinimumWeightSd = ms.Assumptions.MinimumWeightSd;
    a.Simulated = ms.Assumptions.Simulated;
    a.PreviousLoq = ms.Assumptions.PreviousLoq;

    a.ConcHeader = boxes.ConcHeader;
    a.SignalHeader = boxes.SignalHeader;
    a.ConcDimension = BracketedDimension(boxes.ConcDim);
    a.SignalDimension = BracketedDimension(boxes.SignalDim);

    const std::optional<double> n = Mandatory(boxes.NumberCS, state);
    if (!n) return out;
    // The box may still show a count SetSolutionCount refused, which is refused again here.
    if (std::nearbyint(*n) != a.SolutionCount || !a.ListSized()) {
        // The bounds are read without messages here, since they serve only to fill a new list;
        // where the spacing needs them, they are checked with warnings further down.
        const auto bound = [&](const QString& t) {
            return NumericValue(Cell::FromText(ParseNumberQuiet(t).value_or("")));
        };
        if (!SetSolutionCount(a, *n, bound(boxes.Lowest), bound(boxes.Highest), state)) return out;
    }

    const std::optional<double> mv = Mandatory(boxes.RepeatCS, state);
    if (!mv) return out;
    const std::optional<int> m = Count(*mv, 1, "Number of repeat detns. per CS is to small (<1). Change entry !",
                                       "Number of repeat detns. per CS is to high (>32767). Change entry !", state);
    if (!m) return out;
    // Each count may be within its limit while the product is not: 200 solutions with 164 repeats
    // make 32800 points.
    if (double(a.SolutionCount) * *m > MaxDesignCount) {
        Refuse("Number of calibration points (n*m) is to high (>32767). Change entry !", state);
        return out;
    }
    a.RepeatsPerSolution = *m;

    const std::optional<double> kv = Mandatory(boxes.RepeatSample, state);
    if (!kv) return out;
    const std::optional<int> k = Count(*kv, 1, "Number of repeat detns. per sample is to small (<1). Change entry !",
                                       "Number of repeat detns. per sample is to high (>32767). Change entry !", state);
    if (!k) return out;
    a.RepeatsPerSample = *k;

    {
        // Three outcomes: an empty box keeps the previous LOQ, an unreadable one is named in
        // EmptyBox and ends the Accept without a message from here, and a number must be above 0.
        const ParseResult loq = ParseNumber(boxes.Loq, state);
        if (loq && loq->isEmpty()) {
            state.InputStatus.clear();
            out.EmptyBox = "txtLOQ";
            return out;
        }
        if (loq) {
            const double v = loq->toDouble();
            if (!(v > 0)) {
                Refuse("LOQ is to small (<=0). Change entry !", state);
                return out;
            }
            a.PreviousLoq = v;
        }
    }

    const std::optional<double> intercept = Mandatory(boxes.Intercept, state);
    if (!intercept) return out;
    const std::optional<double> slope = Mandatory(boxes.Slope, state);
    if (!slope) return out;
    // Only exactly 0 is refused; a falling line with a negative slope is accepted.
    if (*slope == 0) {
        Refuse("simulated slope is 0, which makes no sense. Change entry !", state);
        return out;
    }
    a.Intercept = *intercept;
    a.Slope = *slope;

    const std::optional<double> dv = Mandatory(boxes.Clip, state);
    if (!dv) return out;
    const double d = std::nearbyint(*dv);
    // The test follows the rounding, so -0.4 counts as 0 and passes, while -0.6 becomes -1 and is
    // refused.
    if (!(d >= 0)) {
        Refuse("Number of displayed decimal places is to small (<0). Change entry !", state);
        return out;
    }
    if (d > 13) {
        Refuse("Number of displayed digits is to high (>13). Change entry !", state);
        return out;
    }
    a.DecimalPlaces = static_cast<int>(d);

    if (a.Spacing == NoSpacing) {
        WarnMandatoryField(state);
        return out;
    }
    if (a.Spacing == Arbitrary) {
        // Both conditions are needed: the entries must have reached the last solution, and no
        // place in the list may still hold the marker for a missing value.
        bool complete = a.ArbitraryEntryCount >= a.SolutionCount;
        for (double c : a.Concentrations) complete = complete && c != NotEntered;
        if (!complete) {
            Refuse("Input of arbitrary concentrations not yet complete. Continue !", state);
            return out;
        }
    } else {
        const std::optional<double> hi = Mandatory(boxes.Highest, state);
        if (!hi) return out;
        const std::optional<double> lo = Mandatory(boxes.Lowest, state);
        if (!lo) return out;
        // The list is made again from the bounds shown, so it cannot lag behind them.
        if (!(*hi > *lo)) {
            Refuse("Upper level is equal or smaller than lower level. Try again", state);
            return out;
        }
        // FillConcentrations reads its two bounds from the ends of the list, so they are set
        // before the call. With logarithmic spacing it refuses a bound of 0 or less and has then
        // shown its own message.
        a.C(1) = *lo;
        a.C(a.SolutionCount) = *hi;
        if (!FillConcentrations(a, state)) return out;
    }

    if (a.NoiseModel == NoNoiseModel) {
        WarnMandatoryField(state);
        return out;
    }
    if (a.NoiseModel == ConstantCvNoise) {
        const std::optional<double> cv = Mandatory(boxes.ConstCv, state);
        if (!cv) return out;
        if (!(*cv > 0)) {
            Refuse("Entry for constant CV is to small (<= 0) ! Try again", state);
            return out;
        }
        a.ConstantCv = *cv;
        // The constant CV formula contains the intercept and the slope, so it can be built only
        // after those two are taken over above.
        SetModelSdFunction(a);
    } else if (a.NoiseModel == ConstantSdNoise) {
        const std::optional<double> sd = Mandatory(boxes.ConstSd, state);
        if (!sd) return out;
        if (!(*sd > 0)) {
            Refuse("Entry for constant SD is to small (<= 0) ! Try again", state);
            return out;
        }
        a.ConstantSd = *sd;
        SetModelSdFunction(a);
    }

    // The SD function is evaluated for the concentrations here. A failure names the x concerned
    // and leads to the function editor, with nothing stored.
    SimulationOutcome sim = SimulateCalibration(a, state, uniforms);
    if (!sim.Ok) {
        state.MsgBox("Calculation error for x = " + PlainNumberText(sim.FailedX) + ". Function must be changed",
                     Exclamation, "Define Function");
        state.InputStatus.clear();
        out.Result = AcceptOutcome::ShowFunctionEditor;
        return out;
    }

    // One SD for all points would give them all the same weight, so weighting is switched off
    // before the floor would be asked for.
    if (a.NoiseModel == ConstantSdNoise) a.Weighted = false;
    if (a.Weighted) {
        const std::optional<double> floor = AskMinimumWeightSd(a, state);
        if (!floor) return out;
        a.MinimumWeightSd = *floor;
    }

    // The fit works on a copy, so a failed one leaves the stored line as it was.
    RegressionState line = ms.Regression;
    switch (WeightedRegression(sim.Calibration, a, line, state)) {
    case FitOutcome::WeightingFailed:
        state.InputStatus.clear();
        out.Result = AcceptOutcome::ShowFunctionEditor;
        return out;
    case FitOutcome::SxxZero: state.MsgBox("Sxx=0, End of calculations"); return out;
    case FitOutcome::Done: break;
    }
    SimulateCheck(sim.Calibration, a, line, uniforms);

    std::optional<CostResults> costs;
    // Costs are renewed only if they were computed before, and from the new counts, not from those
    // still stored.
    if (ms.CostsAccepted == "Costs")
        costs = ComputeCosts(ms.Factors, a.SolutionCount, a.RepeatsPerSolution, a.RepeatsPerSample);

    a.Simulated = true;
    ms.Assumptions = a;
    // The draft gets the same values, so the window's working copy and the stored record agree
    // after an Accept.
    ms.Draft = a;
    ms.Calibration = std::move(sim.Calibration);
    ms.Regression = line;
    // Both limits belonged to the previous line and are void with the new one.
    ms.Lod = ms.Loq = LimitNotCalculated;
    if (costs) ms.Costs = *costs;
    state.ViewMode = "calib";
    out.Result = AcceptOutcome::ShowGraph;
    return out;
}

} // namespace qv::mockline
