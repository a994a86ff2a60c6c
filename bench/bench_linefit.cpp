// The line fit over 1,000,000 pairs, next to the least any pass over them costs: one plain
// loop that reads every x and y once (and every weight, for the weighted fit).
#include "BenchRatios.h"
#include "LineFit.h"
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr size_t Points = 1000000;

struct Pairs {
    std::vector<double> x, y, w;
    Pairs() : x(Points), y(Points), w(Points) {
        std::mt19937_64 rng(1);
        std::normal_distribution<double> noise(0, 0.01);
        std::uniform_real_distribution<double> weight(0.5, 1.5);
        double sum = 0;
        for (size_t i = 0; i < Points; ++i) {
            x[i] = 1 + i * 1E-5;
            y[i] = 3 + 2 * x[i] + noise(rng);
            w[i] = weight(rng);
            sum += w[i];
        }
        for (double& v : w) v *= Points / sum;
    }
};

const Pairs& Data() {
    static const Pairs pairs;
    return pairs;
}

void BM_PairLoopFloor(benchmark::State& state) {
    const Pairs& p = Data();
    for (auto _ : state) {
        double sx = 0, sy = 0;
        for (size_t i = 0; i < Points; ++i) {
            sx += p.x[i];
            sy += p.y[i];
        }
        benchmark::DoNotOptimize(sx);
        benchmark::DoNotOptimize(sy);
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_PairLoopFloor)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The weighted fit's floor: one plain loop that reads every x, y and weight once.
void BM_TripleLoopFloor(benchmark::State& state) {
    const Pairs& p = Data();
    for (auto _ : state) {
        double sx = 0, sy = 0, sw = 0;
        for (size_t i = 0; i < Points; ++i) {
            sx += p.x[i];
            sy += p.y[i];
            sw += p.w[i];
        }
        benchmark::DoNotOptimize(sx);
        benchmark::DoNotOptimize(sy);
        benchmark::DoNotOptimize(sw);
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_TripleLoopFloor)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_FitLine(benchmark::State& state) {
    const Pairs& p = Data();
    for (auto _ : state) {
        const qv::LineFitOutcome fit = qv::FitWeightedLine(p.x, p.y);
        benchmark::DoNotOptimize(fit);
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_FitLine)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_FitWeightedLine(benchmark::State& state) {
    const Pairs& p = Data();
    for (auto _ : state) {
        const qv::LineFitOutcome fit = qv::FitWeightedLine(p.x, p.y, p.w);
        benchmark::DoNotOptimize(fit);
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_FitWeightedLine)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

// The fit should cost no more than twice the plain pass over what it reads.
int main(int argc, char** argv) {
    return qv::bench::RunWithFigures(argc, argv,
                                     {{"BM_FitLine/repeats:5", "BM_PairLoopFloor/repeats:5", 2.0},
                                      {"BM_FitWeightedLine/repeats:5", "BM_TripleLoopFloor/repeats:5", 2.0}});
}
