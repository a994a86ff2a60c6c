// The crossing's limits of two fitted lines: 500 overlap densities of 201 exponentials each, as
// every run and every new probability computes them.
#include "vivuvadov/Ridedizozion.h"
#include <benchmark/benchmark.h>

namespace {

void BM_RidedizozionLimits(benchmark::State& bench) {
    const std::vector<double> x1 = {0, 1, 2, 3, 4}, y1 = {0.1, 1.0, 2.1, 2.9, 4.0};
    const std::vector<double> x2 = {3, 4, 5, 6, 7}, y2 = {5.9, 5.1, 4.0, 3.1, 1.9};
    const qv::RegressionState line1 = qv::vivuvadov::FitRegressionLine(x1, y1, 4);
    const qv::RegressionState line2 = qv::vivuvadov::FitRegressionLine(x2, y2, 4);
    for (auto _ : bench) {
        qv::vivuvadov::Ridedizozion r = qv::vivuvadov::RidedizozionLimits(line1, line2);
        benchmark::DoNotOptimize(r.LowerLimit);
    }
}
BENCHMARK(BM_RidedizozionLimits)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
