// The outlier scan on the largest column the format holds: the start (values, mean, SD, median
// and MAD) and a rescan for a new k, each with its sorts of 32767 values.
#include "SharedState.h"
#include "robustor/RobustScan.h"
#include <benchmark/benchmark.h>

namespace {

// Answers every question with Yes and shows nothing.
class SilentPrompter : public qv::Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return qv::AnswerYes; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(qv::FontSpec&) override { return false; }
};

// A column of n values with a few far outliers.
void FillColumn(qv::SharedState& state, int n) {
    qv::DataTable& t = state.Table;
    t.Resize(n, 1);
    for (int i = 1; i <= n; ++i) {
        const double v = (i * 7919 % 100003) * 0.001237 + (i % 1000 == 0 ? 500.0 : 0.0);
        t.At(1, i) = qv::Cell::FromReal(v);
    }
}

void BM_StartRobustScan(benchmark::State& bench) {
    SilentPrompter prompter;
    qv::SharedState state(prompter);
    FillColumn(state, static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        qv::robustor::RobustorState rs;
        benchmark::DoNotOptimize(qv::robustor::StartRobustScan(state, rs, 1).Success);
    }
}
BENCHMARK(BM_StartRobustScan)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_RobustRescan(benchmark::State& bench) {
    SilentPrompter prompter;
    qv::SharedState state(prompter);
    FillColumn(state, static_cast<int>(bench.range(0)));
    qv::robustor::RobustorState rs;
    qv::robustor::StartRobustScan(state, rs, 1);
    for (auto _ : bench) {
        rs.Scan.K = 2.5;
        benchmark::DoNotOptimize(qv::robustor::RobustScan(state, rs));
    }
}
BENCHMARK(BM_RobustRescan)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
