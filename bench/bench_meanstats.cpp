// The computations of Spreadstat and Duomean on the largest counts a data file holds: the
// statistics of a column of 32767 values, the N scan up to 32768 and the 500-point scan of a
// standard deviation.
#include "duomean/MeanTests.h"
#include "duomean/Scan.h"
#include "spreadstat/Statistics.h"
#include <benchmark/benchmark.h>

using namespace qv;

namespace {

// Gives fixed answers in place of dialogs, so that a computation that asks something does not stop
// the run.
class SilentPrompter : public Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return AnswerOk; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(FontSpec&) override { return false; }
};

void SpreadstatLargestColumn(benchmark::State& bench) {
    SilentPrompter prompter;
    SharedState state{prompter};
    state.Table.Resize(MaxTableCount, 1);
    // The cells are texts, not reals, so the computation starts from typed values. They repeat
    // every 97 rows: row 96 holds "96", row 97 "0" and row 98 "1".
    for (int r = 1; r <= MaxTableCount; ++r) state.Table.At(1, r) = Cell::FromText(QString::number(r % 97));
    spreadstat::SpreadstatState st;
    st.Stats.Column = 1;
    for (auto _ : bench) benchmark::DoNotOptimize(spreadstat::ComputeSpreadstat(state, st).Success);
}
BENCHMARK(SpreadstatLargestColumn)->Unit(benchmark::kMillisecond);

// Only the first count is the largest; the second stays at 40, so the two scans below work on very
// unequal groups.
duomean::DuomeanInput LargestInput() {
    duomean::DuomeanInput in;
    in.N1 = MaxTableCount;
    in.N2 = 40;
    in.Mean1 = 10;
    in.Mean2 = 10.2;
    in.S1 = 1;
    in.S2 = 1.3;
    return in;
}

void DuomeanNScanToTheLargestCount(benchmark::State& bench) {
    duomean::ScanState scan;
    // The scan state is made once outside the loop, while the input is built anew for each pass.
    // DoNotOptimize uses the result, so the compiler cannot drop the call.
    for (auto _ : bench) benchmark::DoNotOptimize(duomean::ScanParameter(LargestInput(), duomean::ScanN1, scan));
}
BENCHMARK(DuomeanNScanToTheLargestCount)->Unit(benchmark::kMillisecond);

void DuomeanSdScan(benchmark::State& bench) {
    duomean::ScanState scan;
    for (auto _ : bench) benchmark::DoNotOptimize(duomean::ScanParameter(LargestInput(), duomean::ScanStdv2, scan));
}
BENCHMARK(DuomeanSdScan)->Unit(benchmark::kMillisecond);

void DuomeanTestsOfTheLargestCounts(benchmark::State& bench) {
    duomean::DuomeanInput in = LargestInput();
    // Raises the second count from 40 to one below the first, so both groups are large and still
    // unequal.
    in.N2 = MaxTableCount - 1;
    for (auto _ : bench) benchmark::DoNotOptimize(duomean::RunDuomeanTests(in).Score);
}
BENCHMARK(DuomeanTestsOfTheLargestCounts)->Unit(benchmark::kMillisecond);

} // namespace

// Nothing here builds a widget, so the library's own main is enough and no QApplication is needed.
BENCHMARK_MAIN();
