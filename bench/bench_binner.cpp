// Binner on the largest column the format holds: the binning of 32767 values with the class
// table, a redraw of either graph and the probability scale's sort.
#include "RecordingCanvas.h"
#include "SharedState.h"
#include "binner/Binning.h"
#include "binner/ClassTable.h"
#include "binner/Graphs.h"
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

qv::binner::BinnerState LargestColumn(int n, int bins) {
    qv::binner::BinnerState st;
    qv::binner::BinTable& t = st.Table;
    t.FirstColumn = t.LastColumn = t.AnalysedColumn = 1;
    t.Values.assign(1, {});
    // Values[0] holds column 1, the only one here. A sine of amplitude 3 plus a remainder of 0 to
    // 1.008 fills the range of about -3 to 4 set below. The product stays within int: 32767 * 7919
    // is 259481873.
    for (int i = 1; i <= n; ++i) t.Values[0].push_back(std::sin(i * 0.7) * 3 + (i * 7919 % 1009) * 0.001);
    t.Counts = {n};
    t.RangeStart = -3;
    t.RangeEnd = 4;
    t.RangeWidth = 7;
    t.Bins = bins;
    // RangeWidth is RangeEnd - RangeStart written out, so it must follow a change of either. 182
    // bins are 7 / 182, about 0.0385 wide, 1000 bins 0.007.
    t.BinWidth = t.RangeWidth / bins;
    qv::binner::BinVectors(t);
    qv::binner::SetHistogramScales(st);
    return st;
}

void BM_BinAndClassTable(benchmark::State& bench) {
    qv::binner::BinnerState st = LargestColumn(32767, static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        // LargestColumn has already binned this table outside the timing; each pass bins the same
        // values again.
        benchmark::DoNotOptimize(qv::binner::BinVectors(st.Table));
        benchmark::DoNotOptimize(qv::binner::ClassTableTexts(st.Table).size());
    }
}
BENCHMARK(BM_BinAndClassTable)->Arg(182)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrawHistogram(benchmark::State& bench) {
    qv::binner::BinnerState st = LargestColumn(32767, 182);
    st.NormalOverlay = 1;
    qv::DataTable table;
    table.Resize(1, 1);
    for (auto _ : bench) {
        // A new canvas per pass keeps the recorded calls of earlier passes from piling up; the
        // recording is part of the time.
        qv::RecordingCanvas c;
        qv::binner::DrawHistogram(c, st, table, 1);
        benchmark::DoNotOptimize(c.calls.size());
    }
}
BENCHMARK(BM_DrawHistogram)->Unit(benchmark::kMillisecond);

void BM_DrawProbabilityScale(benchmark::State& bench) {
    qv::binner::BinnerState st = LargestColumn(32767, 182);
    qv::DataTable table;
    table.Resize(1, 1);
    for (auto _ : bench) {
        qv::RecordingCanvas c;
        qv::binner::DrawProbabilityScale(c, st, table, 1);
        benchmark::DoNotOptimize(c.calls.size());
    }
}
BENCHMARK(BM_DrawProbabilityScale)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
