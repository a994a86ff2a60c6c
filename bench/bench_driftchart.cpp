// Driftchart on the largest table: the series loaded (collected, sorted, ties separated, scaled),
// the cumulative sums with the default trace, and one drawing of the chart.
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "driftchart/Drift.h"
#include "driftchart/DriftGraph.h"
#include <benchmark/benchmark.h>

namespace {

// A table of n rows in falling x with every tenth abscissa repeated: the sort has all to do.
qv::DataTable LargeTable(int n) {
    qv::DataTable t;
    t.RowCount = n;
    t.ColumnCount = 2;
    t.Headers = {"day", "level"};
    t.Dimensions = {"[d]", "[mg/l]"};
    t.Cells.resize(static_cast<size_t>(2) * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        t.Cells[static_cast<size_t>(i)] = qv::Cell::FromReal(static_cast<double>(n - i - (i % 10 == 1 ? 1 : 0)));
        t.Cells[static_cast<size_t>(n + i)] =
            qv::Cell::FromReal(10 + (i * 7919 % 1000) / 1000.0 + (i > n / 2 ? 0.3 : 0));
    }
    return t;
}

struct Session {
    qv::ScriptedPrompter prompter;
    qv::SharedState state{prompter};
    qv::driftchart::DriftchartState d;
    explicit Session(int n) {
        state.Table = LargeTable(n);
        state.XColumn = 1;
        state.YColumn = 2;
    }
};

void BM_LoadDriftSeries(benchmark::State& bench) {
    Session s(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(qv::driftchart::LoadDriftSeries(s.state, s.d).Success);
    }
}
BENCHMARK(BM_LoadDriftSeries)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_CumulativeSums(benchmark::State& bench) {
    Session s(static_cast<int>(bench.range(0)));
    qv::driftchart::LoadDriftSeries(s.state, s.d);
    for (auto _ : bench) {
        qv::driftchart::ComputeCumulativeSums(s.state.Scale, s.d);
        benchmark::DoNotOptimize(s.d.CumulativeSums.back());
    }
}
BENCHMARK(BM_CumulativeSums)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_DrawDriftChart(benchmark::State& bench) {
    Session s(static_cast<int>(bench.range(0)));
    qv::driftchart::LoadDriftSeries(s.state, s.d);
    qv::driftchart::ComputeCumulativeSums(s.state.Scale, s.d);
    for (auto _ : bench) {
        qv::RecordingCanvas c;
        qv::driftchart::DrawDriftChart(c, false, s.state, s.d);
        benchmark::DoNotOptimize(c.calls.size());
    }
}
BENCHMARK(BM_DrawDriftChart)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
