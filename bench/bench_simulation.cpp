// One simulated calibration with its weighted fit at the largest design the tables hold
// (151 solutions x 217 repeats = 32767 points), and the crossing limits of two lines
// (500 abscissas x 201 ordinates of exponentials), which run again on every new p.
#include "Prompter.h"
#include "mockline/Simulation.h"
#include "vivuvadov/Ridedizozion.h"
#include <benchmark/benchmark.h>

namespace {

// Constructing a SharedState takes a prompter. This one returns at once, so a question can't hold
// up the timed loop.
class SilentPrompter : public qv::Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return qv::AnswerOk; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(qv::FontSpec&) override { return false; }
};

void BM_SimulationAndWeightedFit(benchmark::State& bench) {
    SilentPrompter prompter;
    qv::SharedState state{prompter};
    // The benchmark library may call this function several times to settle the iteration count;
    // seeding here starts each call from the same generator state.
    state.Random.seed(1);
    qv::mockline::SimulationAssumptions a;
    a.SolutionCount = a.AllocatedSolutionCount = 151;
    // One concentration for each solution, 1 to 151, so the list's length agrees with both counts
    // above.
    for (int i = 1; i <= 151; ++i) a.Concentrations.push_back(i);
    a.RepeatsPerSolution = 217;
    a.Intercept = 0.1;
    a.Slope = 2;
    a.DecimalPlaces = 4;
    a.NoiseModel = qv::mockline::ConstantCvNoise;
    a.ConstantCv = 2;
    a.Weighted = true;
    a.MinimumWeightSd = 0.01;
    const qv::mockline::UniformSource uniforms = qv::mockline::ProcessUniforms(state);
    for (auto _ : bench) {
        qv::mockline::SimulationOutcome sim = qv::mockline::SimulateCalibration(a, state, uniforms);
        qv::RegressionState line;
        benchmark::DoNotOptimize(qv::mockline::WeightedRegression(sim.Calibration, a, line, state));
        benchmark::DoNotOptimize(line.b);
    }
    // Counts points, so the report gives points per second. The number is 151 x 217 and must
    // follow a change of either.
    bench.SetItemsProcessed(bench.iterations() * 32767);
}
BENCHMARK(BM_SimulationAndWeightedFit)->Unit(benchmark::kMillisecond);

void BM_RidedizozionLimits(benchmark::State& bench) {
    const double x1[] = {0, 1, 2, 3, 4}, y1[] = {0.1, 1.0, 2.1, 2.9, 4.0};
    const double x2[] = {3, 4, 5, 6, 7}, y2[] = {5.9, 5.1, 4.0, 3.1, 1.9};
    // Fitted outside the loop, so only the limits are timed. By least squares the lines are 0.08 +
    // 0.97x and 9 - x, which cross at x = 8.92 / 1.97, about 4.53.
    const qv::RegressionState l1 = qv::vivuvadov::FitRegressionLine(x1, y1, 4);
    const qv::RegressionState l2 = qv::vivuvadov::FitRegressionLine(x2, y2, 4);
    for (auto _ : bench) benchmark::DoNotOptimize(qv::vivuvadov::RidedizozionLimits(l1, l2).LowerLimit);
}
BENCHMARK(BM_RidedizozionLimits)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
