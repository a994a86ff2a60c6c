// The cell statistics of the largest table at the start grid and at the finest grid allowed.
#include "gridcube/Cells.h"
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qv;
using namespace qv::gridcube;

namespace {

void BM_CellStatistics(benchmark::State& bs) {
    GridcubeState grid;
    for (int i = 0; i < 32767; ++i) {
        grid.Points.X.push_back(std::sin(i * 0.01) * 50 + 50);
        grid.Points.Y.push_back(std::cos(i * 0.013) * 20);
        grid.Points.Z.push_back(i * 0.001);
    }
    grid.Points.Count = 32767;
    GraphScale g;
    g.XStart = -2.5, g.XEnd = 102.5, g.XRange = 105;
    g.YStart = -21, g.YEnd = 21, g.YRange = 42;
    grid.CellsPerAxis = static_cast<int>(bs.range(0));
    for (auto _ : bs) {
        ComputeCellStatistics(g, grid);
        benchmark::DoNotOptimize(grid.Cells.data());
    }
}
BENCHMARK(BM_CellStatistics)->Arg(10)->Arg(MaxCellsPerAxis)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
