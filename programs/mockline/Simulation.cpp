/*
 * Simulates the calibration measurements, fits a weighted line to them and simulates check samples
 * read back from that line. SimulateCalibration must come first, since it fills the X, Y and
 * per-solution SDs that the other steps read. WeightedRegression then computes the weights and the
 * line, and SimulateCheck needs both that line and the SDs. Points lie solution by solution, with
 * the repeats of one solution next to each other. The noise model gives both the scatter and, if
 * weighting is on, the weights.
 */
#include "mockline/Simulation.h"
#include "AccurateSums.h"
#include "GraphArithmetic.h"
#include "LineFit.h"
#include "NumberText.h"
#include "RandomNumbers.h"
#include <algorithm>
#include <cmath>

namespace qv::mockline {

// The returned function keeps a reference to the state, which must outlive it; each call advances
// the shared generator.
UniformSource ProcessUniforms(SharedState& state) {
    return [&state] { return static_cast<double>(UniformOpen01(state.Random)); };
}

double InstrumentSignal(const SimulationAssumptions& a, double x) { return a.Intercept + a.Slope * x; }

// Only the user function can fail, reported as an empty result. A constant CV of 2 at a signal of
// 50 gives an SD of 1.
std::optional<double> NoiseSd(SimulationAssumptions& a, double x, SharedState& state) {
    switch (a.NoiseModel) {
    case ConstantCvNoise: return a.ConstantCv / 100 * InstrumentSignal(a, x);
    case ConstantSdNoise: return a.ConstantSd;
    default: {
        const double s = EvaluateUserFunction(a.SdFunction, x, state);
        if (state.InputStatus == "Error") return std::nullopt;
        return s;
    }
    }
}

double CutToDecimals(double v, int d) {
    const double m = std::floor(std::pow(10.0, d));
    return std::floor(v * m) / m;
}

double NoisyValue(const SimulationAssumptions& a, double x, double sd, const UniformSource& uniforms) {
    // The uniform is taken in single precision, as the quantile's tail limit assumes.
    const float u = static_cast<float>(uniforms());
    return CutToDecimals(InstrumentSignal(a, x) + NormalQuantile(u) * sd, a.DecimalPlaces);
}

namespace {

double Square(double v) { return v * v; }

void ScaleAxis(const std::vector<double>& v, double& min, double& max, double& start, double& end, double& range,
               double& tick) {
    // From the values themselves: a start of +-1E30 would stand for the extreme of values
    // beyond it.
    min = v.empty() ? 0 : v.front();
    max = min;
    for (double x : v) {
        min = std::min(min, x);
        max = std::max(max, x);
    }
    // A margin of one twentieth of the span goes on each side: values from 0 to 10 give an axis
    // from -0.5 to 10.5. Equal values leave a range of 0.
    const double h = (max - min) / 20;
    start = min - h;
    end = max + h;
    range = end - start;
    tick = TickInterval(range);
}

} // namespace

SimulationOutcome SimulateCalibration(SimulationAssumptions& a, SharedState& state, const UniformSource& uniforms) {
    SimulationOutcome out;
    SimulatedCalibration& c = out.Calibration;
    const int n = a.SolutionCount, m = a.RepeatsPerSolution;
    // With m below 1, N could be negative and its cast to size_t would ask for a huge vector.
    if (!a.ListSized() || m < 1) return out;
    const int N = n * m;
    c.TotalPoints = N;
    c.X.assign(size_t(N), 0);
    c.Y.assign(size_t(N), 0);
    c.Weights.assign(size_t(N), 1);
    c.SolutionSd.assign(size_t(n), 0);
    for (int i = 1; i <= n; ++i) {
        // Every SD is found before the first Y is drawn, so a failing function ends the run with
        // its x in FailedX and no Y simulated.
        const std::optional<double> sd = NoiseSd(a, a.C(i), state);
        if (!sd) {
            out.FailedX = a.C(i);
            return out;
        }
        c.SolutionSd[size_t(i - 1)] = *sd;
        for (int j = 1; j <= m; ++j) c.X[size_t((i - 1) * m + j - 1)] = a.C(i);
    }
    // p / m leads from a point back to its solution: with m = 2, points 2 and 3 both use
    // SolutionSd[1].
    for (int p = 0; p < N; ++p) c.Y[size_t(p)] = NoisyValue(a, c.X[size_t(p)], c.SolutionSd[size_t(p / m)], uniforms);
    GraphScale& g = c.Scale;
    ScaleAxis(c.X, g.XMin, g.XMax, g.XStart, g.XEnd, g.XRange, g.XTick);
    ScaleAxis(c.Y, g.YMin, g.YMax, g.YStart, g.YEnd, g.YRange, g.YTick);
    out.Ok = true;
    return out;
}

// Writes to c only at the end, so a failure leaves the old weights in place; an SD that cannot be
// used also shows a message and sets InputStatus to "Error".
bool ComputeSimulationWeights(SimulatedCalibration& c, SimulationAssumptions& a, SharedState& state) {
    const int N = c.TotalPoints, m = a.RepeatsPerSolution;
    if (N < 1 || m < 1 || static_cast<int>(c.X.size()) < N) return false;
    std::vector<double> w(size_t(N), 1.0);
    // The weights 1/s^2 are taken as (smallest s / s)^2, which the normalisation to N makes the
    // same weights: no square of a tiny or huge SD leaves the reals.
    double smallest = 1;
    if (a.Weighted) {
        std::vector<double> sd;
        for (int i = 1; i * m <= N; ++i) {
            const double x = c.X[size_t(i * m - 1)];
            std::optional<double> s = NoiseSd(a, x, state);
            // The floor keeps a tiny SD from giving its solution an overwhelming weight. A NaN
            // passes through std::max here and is caught by the negated comparison below.
            if (s) s = std::max(*s, a.MinimumWeightSd);
            if (!s || !(*s > 0) || !std::isfinite(*s)) {
                state.MsgBox("Calculation error for x = " + PlainNumberText(x) + ". Function must be changed",
                             Exclamation, "Define Function");
                state.InputStatus = "Error";
                return false;
            }
            sd.push_back(*s);
        }
        if (!sd.empty()) smallest = *std::min_element(sd.begin(), sd.end());
        for (size_t i = 0; i < sd.size(); ++i)
            for (int j = 0; j < m; ++j) w[i * size_t(m) + size_t(j)] = Square(smallest / sd[i]);
    }
    CompensatedSum sum;
    for (double v : w) sum.Add(v);
    // Scales the weights to sum to N. SDs of 2 and 4 with one repeat give 1 and 0.25, a factor of
    // 1.6 and final weights of 1.6 and 0.4.
    const double factor = a.Weighted ? N / sum.Value() : 1.0;
    CompensatedSum newSum;
    for (double& v : w) {
        v *= factor;
        newSum.Add(v);
    }
    c.Weights = std::move(w);
    // N / the sum of the 1/s^2 themselves.
    c.WeightFactor = a.Weighted ? factor * smallest * smallest : 1.0;
    c.WeightSum = newSum.Value();
    return true;
}

FitOutcome WeightedRegression(SimulatedCalibration& c, SimulationAssumptions& a, RegressionState& line,
                              SharedState& state) {
    // All work is done on a copy, so c and line change together on success and both keep their
    // former values if the weighting or the fit fails.
    SimulatedCalibration next = c;
    if (!ComputeSimulationWeights(next, a, state)) return FitOutcome::WeightingFailed;
    const size_t N = size_t(next.TotalPoints);
    const LineFitOutcome fit =
        FitWeightedLine(std::span(next.X).first(N), std::span(next.Y).first(N), std::span(next.Weights).first(N));
    if (fit.Degenerate) return FitOutcome::SxxZero;
    next.CentredX.resize(N);
    next.CentredY.resize(N);
    for (size_t p = 0; p < N; ++p) {
        next.CentredX[p] = next.X[p] - fit.xm;
        next.CentredY[p] = next.Y[p] - fit.ym;
    }
    line = LineStatistics(fit, state.ProbabilityIndex);
    c = std::move(next);
    return FitOutcome::Done;
}

// Draws the check signals around the fitted line, not the assumed one, and converts each back to a
// concentration through the same line. Unlike the calibration values, they are not cut to
// decimals.
void SimulateCheck(SimulatedCalibration& c, const SimulationAssumptions& a, const RegressionState& line,
                   const UniformSource& uniforms) {
    const int n = static_cast<int>(c.SolutionSd.size()), k = a.RepeatsPerSample;
    c.CheckSignals.assign(size_t(n), std::vector<double>(size_t(std::max(k, 0))));
    c.CheckConcentrations = c.CheckSignals;
    for (int i = 0; i < n; ++i) {
        // The first repeat of solution i supplies its x.
        const double x = c.X[size_t(i * std::max(a.RepeatsPerSolution, 1))];
        for (int j = 0; j < k; ++j) {
            const float u = static_cast<float>(uniforms());
            const double y = YFromX(line, x) + c.SolutionSd[size_t(i)] * NormalQuantile(u);
            c.CheckSignals[size_t(i)][size_t(j)] = y;
            // A signal for which the line yields no x is stored as concentration 0.
            c.CheckConcentrations[size_t(i)][size_t(j)] = XFromY(line, y).value_or(0);
        }
    }
}

} // namespace qv::mockline
