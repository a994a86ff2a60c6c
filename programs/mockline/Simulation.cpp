#include "mockline/Simulation.h"
#include "GraphArithmetic.h"
#include "LineFit.h"
#include "NumberText.h"
#include "RandomNumbers.h"
#include <algorithm>
#include <cmath>

namespace qv::mockline {

UniformSource ProcessUniforms(SharedState& state) {
    return [&state] { return static_cast<double>(UniformOpen01(state.Random)); };
}

double InstrumentSignal(const SimulationAssumptions& a, double x) { return a.Intercept + a.Slope * x; }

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

void ScaleAxis(const std::vector<double>& v, double& min, double& max, double& start, double& end, double& range,
               double& tick) {
    min = 1E30;
    max = -1E30;
    for (double x : v) {
        min = std::min(min, x);
        max = std::max(max, x);
    }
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
    if (!a.ListSized() || m < 1) return out;
    const int N = n * m;
    c.TotalPoints = N;
    c.X.assign(size_t(N), 0);
    c.Y.assign(size_t(N), 0);
    c.Weights.assign(size_t(N), 1);
    c.SolutionSd.assign(size_t(n), 0);
    for (int i = 1; i <= n; ++i) {
        const std::optional<double> sd = NoiseSd(a, a.C(i), state);
        if (!sd) {
            out.FailedX = a.C(i);
            return out;
        }
        c.SolutionSd[size_t(i - 1)] = *sd;
        for (int j = 1; j <= m; ++j) c.X[size_t((i - 1) * m + j - 1)] = a.C(i);
    }
    for (int p = 0; p < N; ++p) c.Y[size_t(p)] = NoisyValue(a, c.X[size_t(p)], c.SolutionSd[size_t(p / m)], uniforms);
    GraphScale& g = c.Scale;
    ScaleAxis(c.X, g.XMin, g.XMax, g.XStart, g.XEnd, g.XRange, g.XTick);
    ScaleAxis(c.Y, g.YMin, g.YMax, g.YStart, g.YEnd, g.YRange, g.YTick);
    out.Ok = true;
    return out;
}

bool ComputeSimulationWeights(SimulatedCalibration& c, SimulationAssumptions& a, SharedState& state) {
    const int N = c.TotalPoints, m = a.RepeatsPerSolution;
    if (N < 1 || m < 1 || static_cast<int>(c.X.size()) < N) return false;
    std::vector<double> w(size_t(N), 1.0);
    if (a.Weighted) {
        for (int i = 1; i * m <= N; ++i) {
            const double x = c.X[size_t(i * m - 1)];
            std::optional<double> s = NoiseSd(a, x, state);
            if (s) s = std::max(*s, a.MinimumWeightSd);
            if (!s || !(*s > 0) || !std::isfinite(1 / (*s * *s))) {
                state.MsgBox("Calculation error for x = " + PlainNumberText(x) + ". Function must be changed",
                             Exclamation, "Define Function");
                state.InputStatus = "Error";
                return false;
            }
            for (int j = 1; j <= m; ++j) w[size_t((i - 1) * m + j - 1)] = 1 / (*s * *s);
        }
    }
    double sum = 0;
    for (double v : w) sum += v;
    const double factor = a.Weighted ? N / sum : 1.0;
    double newSum = 0;
    for (double& v : w) {
        v *= factor;
        newSum += v;
    }
    c.Weights = std::move(w);
    c.WeightFactor = factor;
    c.WeightSum = newSum;
    return true;
}

FitOutcome WeightedRegression(SimulatedCalibration& c, SimulationAssumptions& a, RegressionState& line,
                              SharedState& state) {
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

void SimulateCheck(SimulatedCalibration& c, const SimulationAssumptions& a, const RegressionState& line,
                   const UniformSource& uniforms) {
    const int n = static_cast<int>(c.SolutionSd.size()), k = a.RepeatsPerSample;
    c.CheckSignals.assign(size_t(n), std::vector<double>(size_t(std::max(k, 0))));
    c.CheckConcentrations = c.CheckSignals;
    for (int i = 0; i < n; ++i) {
        const double x = c.X[size_t(i * std::max(a.RepeatsPerSolution, 1))];
        for (int j = 0; j < k; ++j) {
            const float u = static_cast<float>(uniforms());
            const double y = YFromX(line, x) + c.SolutionSd[size_t(i)] * NormalQuantile(u);
            c.CheckSignals[size_t(i)][size_t(j)] = y;
            c.CheckConcentrations[size_t(i)][size_t(j)] = XFromY(line, y).value_or(0);
        }
    }
}

} // namespace qv::mockline
