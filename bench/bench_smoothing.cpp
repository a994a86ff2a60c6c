// The filters on the largest series a data file holds (32767 points).
#include "zudero/Filters.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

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
void BM_SavitzkyGolay11Cubic(benchmark::State& bs) {
    Run(bs, FilterSettings{FilterSavitzkyGolay, 11, 5, 3});
}
BENCHMARK(BM_SavitzkyGolay11Cubic)->Unit(benchmark::kMillisecond);

// Moving averages up to the whole series: the window is slid, not summed per point.
void BM_MovingAverage(benchmark::State& bs) {
    Run(bs, FilterSettings{FilterMovingAverage, static_cast<int>(bs.range(0)), 0, 0});
}
BENCHMARK(BM_MovingAverage)->Arg(11)->Arg(16383)->Arg(Points)->Unit(benchmark::kMillisecond);

void BM_BoxCar(benchmark::State& bs) {
    Run(bs, FilterSettings{FilterBoxCar, static_cast<int>(bs.range(0)), 0, 0});
}
BENCHMARK(BM_BoxCar)->Arg(5)->Arg(Points)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
