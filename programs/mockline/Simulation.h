#pragma once
// The simulated calibration: noisy signals drawn around the assumed instrument line, the
// weights, the fitted line (the suite's one line fit) and the check samples read back through
// it. The uniform numbers come from a UniformSource, so a test can inject them.
#include "SharedState.h"
#include "Statistics.h"
#include "mockline/Assumptions.h"
#include <functional>
#include <optional>
#include <vector>

namespace qv::mockline {

// Uniform numbers in (0, 1) for the normal quantile.
using UniformSource = std::function<double()>;
// Draws from the process's one generator, which is never seeded again.
UniformSource ProcessUniforms(SharedState& state);

struct SimulatedCalibration {
    int TotalPoints = 0;            // N = n m; point p = (i - 1) m + j is repeat j of solution i
    std::vector<double> X, Y;       // N each
    std::vector<double> SolutionSd; // n
    std::vector<double> Weights;    // N, summing to N
    double WeightFactor = 0, WeightSum = 0;
    std::vector<double> CentredX, CentredY;
    // [i - 1][j - 1]: repeat j of the check sample at solution i.
    std::vector<std::vector<double>> CheckSignals, CheckConcentrations;
    GraphScale Scale;
};

// a + b x of the assumed instrument.
double InstrumentSignal(const SimulationAssumptions& a, double x);

// The noise SD at x by the noise model: CV/100 InstrumentSignal(x), the constant SD, or the SD
// function. The same function gives the SDs of the weights. nullopt when the function fails at
// x (InputStatus "Error").
std::optional<double> NoiseSd(SimulationAssumptions& a, double x, SharedState& state);

// v cut (not rounded) to d decimals: the largest multiple of 10^-d not above v.
double CutToDecimals(double v, int d);

// One simulated signal: InstrumentSignal(x) + NormalQuantile(u) sd, cut to DecimalPlaces.
double NoisyValue(const SimulationAssumptions& a, double x, double sd, const UniformSource& uniforms);

struct SimulationOutcome {
    bool Ok = false;
    double FailedX = 0; // the concentration at which the SD function failed
    SimulatedCalibration Calibration;
};
// Points, per-solution SDs and the graph scale of the assumptions' design. On a failing SD
// function: Ok false, InputStatus "Error" (the caller reports FailedX).
SimulationOutcome SimulateCalibration(SimulationAssumptions& a, SharedState& state, const UniformSource& uniforms);

// The weights: 1 each unweighted; weighted 1/max(s, MinimumWeightSd)^2 with s the SD at the
// solution's concentration, scaled to sum to N. A failing SD function, or no SD above 0 left
// after the floor, shows "Calculation error for x = ... Function must be changed" (titled
// "Define Function"), sets InputStatus "Error" and returns false with c unchanged.
bool ComputeSimulationWeights(SimulatedCalibration& c, SimulationAssumptions& a, SharedState& state);

enum class FitOutcome { Done, WeightingFailed, SxxZero };
// The weights, then the fit of the points through the suite's line fit with the t of
// state.ProbabilityIndex. Only a fit that succeeds changes c and line.
FitOutcome WeightedRegression(SimulatedCalibration& c, SimulationAssumptions& a, RegressionState& line,
                              SharedState& state);

// k check signals per solution around the fitted line (not cut to decimals) and the
// concentrations read back from them.
void SimulateCheck(SimulatedCalibration& c, const SimulationAssumptions& a, const RegressionState& line,
                   const UniformSource& uniforms);

} // namespace qv::mockline
