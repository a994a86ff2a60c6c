// The storage-life searches in minutes on a flat line, where they run to the five-year limit:
// Thermorate's in steps of 5 (about 525,600 steps per set, also at every mouse move of a drag)
// and Keepdate's in steps of 1 (about 2.6 million); and Keepdate's bound for one redraw, at one
// segment per pixel column of a 1000-pixel picture and, for comparison, in one-minute segments.
#include "Distributions.h"
#include "keepdate/ShelfLifeSearch.h"
#include "thermorate/ShelfLife.h"
#include <benchmark/benchmark.h>

namespace {

using namespace qv;

constexpr std::int32_t MinuteLimit = 2628000;

// Study times 0, 3000, ..., 12000 minutes, a hundredth of a per cent lost over the study.
RegressionState FlatLine() {
    RegressionState l;
    l.n = 5;
    l.a = 100;
    l.b = -1E-7;
    l.s2 = 1E-6;
    l.xm = 6000;
    l.Sxx = 9E7;
    l.f = 3;
    l.t = OneSidedT95(3);
    return l;
}

void BM_ThermorateSearchMinutes(benchmark::State& state) {
    thermorate::ThermorateState st;
    st.Line = FlatLine();
    st.Unit = {"minutes", MinuteLimit};
    for (auto _ : state) {
        thermorate::StorageLifeSearch(st);
        // Never below 95 %: steps of 5 to 2628015, 525,603 of them.
        if (st.StorageLife95 <= MinuteLimit) state.SkipWithError("the bound crossed");
        benchmark::DoNotOptimize(st.StorageLife90);
    }
}
BENCHMARK(BM_ThermorateSearchMinutes)->Unit(benchmark::kMillisecond);

keepdate::KeepdateState KeepdateMinutes() {
    keepdate::KeepdateState st;
    st.Line = FlatLine();
    st.Unit = {"minutes", MinuteLimit};
    st.Scale.XMax = 12000;
    st.Scale.YMin = 99.998;
    st.Scale.YMax = 100;
    return st;
}

// The search asks nothing on a line it accepts.
struct SilentPrompter : Prompter {
    int MsgBox(const QString&, int, const QString&) override { return AnswerOk; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(FontSpec&) override { return false; }
};

void BM_KeepdateSearchMinutes(benchmark::State& state) {
    SilentPrompter prompter;
    SharedState shared(prompter);
    keepdate::KeepdateState st = KeepdateMinutes();
    for (auto _ : state) {
        // Never below either limit: steps of 1 to 2628003.
        if (keepdate::StorageLifeSearch2(shared, st) != keepdate::SearchOutcome::Done ||
            st.FirstLimitTime <= MinuteLimit)
            state.SkipWithError("the bound crossed");
        benchmark::DoNotOptimize(st.FirstLimitTime);
    }
}
BENCHMARK(BM_KeepdateSearchMinutes)->Unit(benchmark::kMillisecond);

void BM_KeepdateBoundSegments(benchmark::State& state) {
    keepdate::KeepdateState st = KeepdateMinutes();
    const double m = MinuteLimit;
    st.Scale.XStart = -m / 20;
    st.Scale.XEnd = m + m / 20;
    st.Scale.XRange = st.Scale.XEnd - st.Scale.XStart;
    const int columns = int(state.range(0));
    for (auto _ : state) {
        const std::vector<ClipSegment> s = keepdate::BoundSegments(st, columns);
        benchmark::DoNotOptimize(s.data());
    }
}
// 1000 pixel columns (1000 segments), and one segment per minute (2,890,800) as drawn before.
BENCHMARK(BM_KeepdateBoundSegments)->Arg(1000)->Arg(1 << 30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
