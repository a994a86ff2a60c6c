// Zodez's validation on the largest table a data file holds (32767 rows, 1000 levels of 32 or
// 33 determinations in shuffled row order), Logcheck's run on the same table, the two searches
// where they walk to their bound, and the point table's texts.
#include "NumberText.h"
#include "Prompter.h"
#include "SharedState.h"
#include "logcheck/LogValidation.h"
#include "zodez/Results.h"
#include "zodez/Searches.h"
#include "zodez/Validation.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace qv;

constexpr int Rows = MaxTableCount;

// A successful run asks nothing.
class SilentPrompter : public Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return AnswerOk; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(FontSpec&) override { return false; }
};

// The fixed seed gives the same table at every call with the same library. Shuffle and noise draw
// from one generator, so swapping their order would change the data.
DataTable LargestTable() {
    std::mt19937_64 rng(1);
    std::normal_distribution<double> noise(0, 0.02);
    std::vector<int> levels(Rows);
    // 32767 = 32 x 1000 + 767, so levels 1 to 767 occur 33 times and 768 to 1000 occur 32 times.
    for (int i = 0; i < Rows; ++i) levels[i] = i % 1000 + 1;
    std::shuffle(levels.begin(), levels.end(), rng);
    DataTable t;
    t.Resize(Rows, 2);
    for (int r = 1; r <= Rows; ++r) {
        const double x = levels[r - 1];
        t.At(1, r) = Cell::FromReal(x);
        // The noise multiplies the signal, so the scatter grows with x: its SD is 0.04 at x = 1
        // and 40 at x = 1000.
        t.At(2, r) = Cell::FromReal(0.5 + 2 * x * (1 + noise(rng)));
    }
    return t;
}

// prompter must stay declared before state, because members are built in that order and state is
// constructed from it. Filling the table here keeps that work out of the timed loops.
struct Run {
    SilentPrompter prompter;
    SharedState state{prompter};
    zodez::ValidationState v;
    Run() {
        state.Table = LargestTable();
        state.XColumn = 1;
        state.YColumn = 2;
    }
};

void BM_RunValidation(benchmark::State& bench) {
    Run run;
    for (auto _ : bench) {
        const zodez::ValidationOutcome out = zodez::RunValidation(run.state, run.v);
        // A refused table could return early and give a misleadingly short time, so the run is
        // reported as an error instead.
        if (!out.Success) bench.SkipWithError("the validation refused the table");
        benchmark::DoNotOptimize(run.v.Points.BackCalcCov.data());
    }
    bench.SetItemsProcessed(bench.iterations() * Rows);
}
BENCHMARK(BM_RunValidation)->Unit(benchmark::kMillisecond);

// The levels start at 1, so each x has a logarithm. y is positive too, unless the noise falls
// below -1.25 at x = 1, over 60 SDs away.
void BM_RunLogValidation(benchmark::State& bench) {
    Run run;
    for (auto _ : bench) {
        const zodez::ValidationOutcome out = logcheck::RunLogValidation(run.state, run.v);
        if (!out.Success) bench.SkipWithError("the validation refused the table");
        benchmark::DoNotOptimize(run.v.Points.BackCalcCov.data());
    }
    bench.SetItemsProcessed(bench.iterations() * Rows);
}
BENCHMARK(BM_RunLogValidation)->Unit(benchmark::kMillisecond);

// A falling line: neither search finds its point, so both walk their full bound.
void BM_SearchesNotReached(benchmark::State& bench) {
    // The fields are set by hand and must agree with each other: a + b * xm = 3.9667 - 1.9 =
    // 2.0667 = ym. Six points in pairs at x = 1, 2 and 3 give this xm and Sxx.
    RegressionState line;
    line.n = 6;
    line.b = -0.95;
    line.a = 3.9667;
    line.xm = 2;
    line.ym = 2.0667;
    line.Sxx = 4;
    line.s2 = 0.0308333;
    line.t = 2.7731727;
    GraphScale scale;
    scale.XMax = 3;
    scale.XStart = 0.9;
    scale.XEnd = 3.1;
    // Must equal XEnd - XStart, here 3.1 - 0.9.
    scale.XRange = 2.2;
    for (auto _ : bench) {
        const zodez::PrecisionSearchOutcome p = zodez::PrecisionSearch(line, scale);
        const std::optional<double> half = zodez::HalfSignalSearch(line, scale);
        // A search that finds its point may stop before its bound, and the time would no longer be
        // that of the full walk.
        if (p.PrecisionLimitX || half) bench.SkipWithError("a search found its point");
        benchmark::DoNotOptimize(p.Curve.data());
    }
}
BENCHMARK(BM_SearchesNotReached)->Unit(benchmark::kMillisecond);

void BM_PointTableTexts(benchmark::State& bench) {
    Run run;
    // Fills run.v, which PointTable reads, so it has to come before the loop. Only building the
    // table is timed.
    zodez::RunValidation(run.state, run.v);
    const zodez::TableColumns columns = zodez::ZodezTableColumns(run.state);
    for (auto _ : bench) {
        const zodez::ValueTable t = zodez::PointTable(run.v, columns);
        benchmark::DoNotOptimize(t.Rows.data());
    }
    bench.SetItemsProcessed(bench.iterations() * Rows);
}
BENCHMARK(BM_PointTableTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
