// Trivar's walk of steepest ascent on the sample design: ten steps of 11 x 11 x 11 model values
// (13,310 in all), redone after every limits dialog, standard deviation and correction.
#include "trivar/Ascent.h"
#include "trivar/Effects.h"
#include <benchmark/benchmark.h>

namespace {

using namespace qv::trivar;

void BM_TrivarWalkTenSteps(benchmark::State& state) {
    const FactorValues low{60, 4, 10}, high{80, 6, 20};
    const RunValues y{57.83, 62.19, 59.28, 57.03, 70.49, 61.74, 57.45, 70.23};
    const DesignGeometry design = PrepareDesign(low, high);
    const ReducedModel model = ComputeEffects(design, y, 0);
    OptimizationLimits limits = DesignLimits(low, high, y);
    limits.TargetUpper = 1E6; // never passed: all ten steps
    const AxisWindow target = LimitWindow(limits.TargetLower, limits.TargetUpper);
    for (auto _ : state) {
        const AscentOutcome walk = SearchSteepestAscent(model, design, limits, limits.TargetUpper, target);
        if (walk.Steps.size() != 10) state.SkipWithError("the walk ended early");
        benchmark::DoNotOptimize(walk.Final.R);
    }
}
BENCHMARK(BM_TrivarWalkTenSteps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
