// Tabulon: one graph of each family (redrawn at every move of a drag), the tables of values of
// Chi, F and T and the accuracy window's table.
#include "RecordingCanvas.h"
#include "SharedState.h"
#include "tabulon/FunctionGraph.h"
#include "tabulon/Tables.h"
#include <benchmark/benchmark.h>

namespace {

class SilentPrompter : public qv::Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return qv::AnswerOk; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(qv::FontSpec&) override { return false; }
};

// Turns a benchmark's numeric argument into a function code. k is not checked and must be 0 to 6.
// The array is static, so the returned reference stays valid.
const QString& Code(int k) {
    static const QString codes[] = {qv::tabulon::FunctionChi, qv::tabulon::FunctionF,  qv::tabulon::FunctionT,
                                    qv::tabulon::FunctionP,   qv::tabulon::FunctionCP, qv::tabulon::FunctionPD,
                                    qv::tabulon::FunctionZ};
    return codes[k];
}

// Selecting the function happens before the loop and is not timed. The label puts the function's
// code in the report, where the argument alone would show just a number.
void BM_DrawFunctionGraph(benchmark::State& bench) {
    SilentPrompter prompter;
    qv::SharedState state(prompter);
    qv::tabulon::TabulonState st;
    qv::tabulon::SelectFunction(st, Code(static_cast<int>(bench.range(0))));
    bench.SetLabel(st.SelectedFunction.toStdString());
    for (auto _ : bench) {
        // A new canvas for each pass, so recorded calls do not pile up from one pass to the next.
        // Making and destroying it counts in the time.
        qv::RecordingCanvas c;
        qv::tabulon::DrawFunctionGraph(c, state, st, 1, 2);
        benchmark::DoNotOptimize(c.calls.size());
    }
}
// DenseRange includes both ends, so this runs all seven entries of Code.
BENCHMARK(BM_DrawFunctionGraph)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void BM_ValuesTable(benchmark::State& bench) {
    qv::tabulon::TabulonState st;
    qv::tabulon::SelectFunction(st, Code(static_cast<int>(bench.range(0))));
    bench.SetLabel(st.SelectedFunction.toStdString());
    for (auto _ : bench) benchmark::DoNotOptimize(qv::tabulon::ValuesTable(st).Rows.size());
}
// The arguments are indexes into Code: 0 is FunctionChi, 1 FunctionF, 2 FunctionT and 3 FunctionP.
BENCHMARK(BM_ValuesTable)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_AccuracyTable(benchmark::State& bench) {
    for (auto _ : bench) benchmark::DoNotOptimize(qv::tabulon::AccuracyTable(qv::tabulon::FunctionT).Rows.size());
}
BENCHMARK(BM_AccuracyTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
