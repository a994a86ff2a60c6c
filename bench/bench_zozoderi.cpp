// Zozoderi's Start at the largest N (the series, the limit tables and the running limits), a new
// series, and one redraw of the three panels.
#include "RecordingCanvas.h"
#include "zozoderi/Series.h"
#include "zozoderi/Views.h"
#include <benchmark/benchmark.h>

namespace {

void BM_StartSeries(benchmark::State& bench) {
    // The generator is made once, outside the timed loop: a run begins from seed 1, but later
    // iterations go on drawing from it rather than repeating the same numbers.
    std::mt19937_64 rng(1);
    const int n = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        // Built inside the loop, so no iteration starts from what the one before left in the
        // state.
        qv::zozoderi::SeriesState z;
        z.N = n;
        qv::zozoderi::SimulateSeries(z, rng);
        qv::zozoderi::LimitTables(z);
        qv::zozoderi::RunningLimits(z);
        // Handing over a result keeps the optimiser from dropping the work as unused.
        benchmark::DoNotOptimize(z.SdUpper.back());
    }
}
BENCHMARK(BM_StartSeries)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_NewSeries(benchmark::State& bench) {
    std::mt19937_64 rng(1);
    qv::zozoderi::SeriesState z;
    qv::zozoderi::Start(z, rng);
    z.N = 200;
    // N is set after Start, so the series and tables are formed again for 200 before the loop,
    // which times NewSeries alone.
    qv::zozoderi::SimulateSeries(z, rng);
    qv::zozoderi::LimitTables(z);
    for (auto _ : bench) {
        qv::zozoderi::NewSeries(z, rng);
        benchmark::DoNotOptimize(z.SdUpper.back());
    }
}
BENCHMARK(BM_NewSeries)->Unit(benchmark::kMicrosecond);

void BM_DrawPanels(benchmark::State& bench) {
    std::mt19937_64 rng(1);
    qv::zozoderi::SeriesState z;
    z.N = static_cast<int>(bench.range(0));
    qv::zozoderi::SimulateSeries(z, rng);
    qv::zozoderi::LimitTables(z);
    qv::zozoderi::RunningLimits(z);
    for (auto _ : bench) {
        // New canvases for each iteration, so recorded calls do not pile up.
        qv::RecordingCanvas top, middle, bottom;
        qv::zozoderi::DrawValuesPanel(top, z, 1);
        qv::zozoderi::DrawMeanPanel(middle, z, 1);
        qv::zozoderi::DrawSdPanel(bottom, z, 1);
        benchmark::DoNotOptimize(bottom.calls.size());
    }
}
BENCHMARK(BM_DrawPanels)->Arg(99)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
