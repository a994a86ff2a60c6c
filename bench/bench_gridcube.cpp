// The cell display's screen work at the finest grid: one drawing of 181 x 181 cells, the table of
// the occupied cells, and the cell file of 32761 rows (built and turned into its bytes).
#include "PictureBox.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "gridcube/CellDrawing.h"
#include "gridcube/CellTables.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qv;
using namespace qv::gridcube;

namespace {

struct Large {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    GridcubeState grid;
    Large() {
        state.Table.Resize(1, 3);
        state.Table.Headers = {"x", "y", "z"};
        state.Table.Dimensions = {"[mm]", "[mm]", "[g]"};
        for (int i = 0; i < 32767; ++i) {
            grid.Points.X.push_back(std::sin(i * 0.01) * 50 + 50);
            grid.Points.Y.push_back(std::cos(i * 0.013) * 20);
            grid.Points.Z.push_back(i * 0.001);
        }
        grid.Points.Count = 32767;
        grid.Points.XColumn = 1, grid.Points.YColumn = 2, grid.Points.ZColumn = 3;
        GraphScale& g = state.Scale;
        g.XStart = -2.5, g.XEnd = 102.5, g.XRange = 105, g.XTick = 10;
        g.YStart = -21, g.YEnd = 21, g.YRange = 42, g.YTick = 5;
        grid.CellsPerAxis = MaxCellsPerAxis;
        ComputeCellStatistics(g, grid);
    }
};

void BM_DrawCellGrid(benchmark::State& bs) {
    Large l;
    PictureBox picture;
    picture.Move(0, 0, 13860, 13860);
    Canvas& c = picture.canvas();
    for (auto _ : bs) {
        picture.Cls();
        SetCellGraphScale(c, l.state.Scale);
        DrawCellGrid(c, l.state, l.grid, ScreenBarWidth(l.state.Scale, MaxCellsPerAxis, 13860, 15), 13860, 1);
    }
}
BENCHMARK(BM_DrawCellGrid)->Unit(benchmark::kMillisecond);

void BM_CellValuesView(benchmark::State& bs) {
    Large l;
    for (auto _ : bs) benchmark::DoNotOptimize(CellValuesTable(l.state, l.grid).Texts.data());
}
BENCHMARK(BM_CellValuesView)->Unit(benchmark::kMillisecond);

void BM_CellFile(benchmark::State& bs) {
    Large l;
    for (auto _ : bs) benchmark::DoNotOptimize(DataFileBytes(MakeCellFile(l.state, l.grid)).size());
}
BENCHMARK(BM_CellFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
