// The filters on the largest series a data file holds (32767 points).
#include "ScriptedPrompter.h"
#include "zudero/Filters.h"
#include "zudero/Series.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace qv;
using namespace qv::zudero;

namespace {

constexpr int Points = 32767;

struct Series {
    std::vector<double> x, y;
    Series() {
        for (int i = 1; i <= Points; ++i) {
            x.push_back(i * 0.01);
            y.push_back(std::sin(i * 0.003) * 100 + (i * 7919 % 101) * 0.05);
        }
    }
};

void Run(benchmark::State& bs, const FilterSettings& f) {
    const Series s;
    for (auto _ : bs) {
        auto out = SmoothSeries(s.x, s.y, f);
        benchmark::DoNotOptimize(out);
    }
}

// The widest Savitzky-Golay window, cubic.
void BM_SavitzkyGolay11Cubic(benchmark::State& bs) { Run(bs, FilterSettings{FilterSavitzkyGolay, 11, 5, 3}); }
BENCHMARK(BM_SavitzkyGolay11Cubic)->Unit(benchmark::kMillisecond);

// Moving averages up to the whole series: the window is slid, not summed per point.
void BM_MovingAverage(benchmark::State& bs) {
    Run(bs, FilterSettings{FilterMovingAverage, static_cast<int>(bs.range(0)), 0, 0});
}
BENCHMARK(BM_MovingAverage)->Arg(11)->Arg(16383)->Arg(Points)->Unit(benchmark::kMillisecond);

void BM_BoxCar(benchmark::State& bs) { Run(bs, FilterSettings{FilterBoxCar, static_cast<int>(bs.range(0)), 0, 0}); }
BENCHMARK(BM_BoxCar)->Arg(5)->Arg(Points)->Unit(benchmark::kMillisecond);

// The series from a full table whose abscissas come in shuffled order with pairs of ties.
void BM_PrepareSeries(benchmark::State& bs) {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    DataTable& t = state.Table;
    t.Resize(Points, 2);
    for (int i = 1; i <= Points; ++i) {
        t.At(1, i) = Cell::FromReal(static_cast<double>((i * 7919L) % Points / 2));
        t.At(2, i) = Cell::FromReal(std::sin(i * 0.003) * 100);
    }
    state.XColumn = 1;
    state.YColumn = 2;
    ZuderoState z;
    z.Filter = FilterSettings{FilterSavitzkyGolay, 11, 5, 3};
    for (auto _ : bs) {
        auto out = PrepareSeries(state, z);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PrepareSeries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
