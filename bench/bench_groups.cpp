// Homoset's and Tandem's computations on 20 columns of the largest row count a data file holds:
// the groups with their tests and range test, and the matrix of the 190 column pairs.
#include "homoset/Groups.h"
#include "homoset/RangeTest.h"
#include "tandem/PairMatrix.h"
#include <benchmark/benchmark.h>

using namespace qv;

namespace {

constexpr int Columns = 20;

DataTable LargestTable() {
    DataTable t;
    t.Resize(MaxTableCount, Columns);
    for (int c = 1; c <= Columns; ++c)
        for (int r = 1; r <= MaxTableCount; ++r)
            if ((r + c) % 11 != 0) t.At(c, r) = Cell::FromText(QString::number((r * c) % 97 + c * 0.5));
    return t;
}

void HomosetLargestGroups(benchmark::State& bench) {
    const DataTable table = LargestTable();
    homoset::HomosetState st;
    homoset::FillCriticalQTable(st);
    GraphScale scale;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(homoset::LoadGroups(table, {1, Columns, Columns}, st, scale).Success);
        benchmark::DoNotOptimize(homoset::ComputeGroupStatistics(table, st).Success);
        homoset::BuildRangeTest(st);
    }
}
BENCHMARK(HomosetLargestGroups)->Unit(benchmark::kMillisecond);

void TandemLargestMatrix(benchmark::State& bench) {
    const DataTable table = LargestTable();
    for (auto _ : bench) benchmark::DoNotOptimize(tandem::ComputePairMatrix(table, 1, Columns).Pairs.size());
}
BENCHMARK(TandemLargestMatrix)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
