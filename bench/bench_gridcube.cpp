// The cell display's screen work at the finest grid: one drawing of 181 x 181 cells against one
// frame (its floor: a stamped mark for each count and bar it draws), the choice of 181 cells through
// the program's forms against a command's budget, the table of the occupied cells, and the cell
// file of 32761 rows (built and turned into its bytes).
#include "BenchRatios.h"
#include "FlexGrid.h"
#include "PictureBox.h"
#include "ProgramFixture.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "gridcube/CellDrawing.h"
#include "gridcube/CellTables.h"
#include "gridcube/Gridcube.h"
#include "gridcube/frmGraph.h"
#include "cubeview/frmCubeData.h"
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
    // A curve through a fifth of the cells, or points spread evenly over the window, about one in
    // every cell: a count and a bar in each.
    explicit Large(bool spread = false) {
        state.Table.Resize(1, 3);
        state.Table.Headers = {"x", "y", "z"};
        state.Table.Dimensions = {"[mm]", "[mm]", "[g]"};
        for (int i = 0; i < 32767; ++i) {
            grid.Points.X.push_back(spread ? 100 * std::fmod(i * 0.6180339887, 1) : std::sin(i * 0.01) * 50 + 50);
            grid.Points.Y.push_back(spread ? 40 * std::fmod(i * 0.7548776662, 1) - 20 : std::cos(i * 0.013) * 20);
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

// The graph picture of a 1280 x 1024 screen: (screen height - 1050 - 450) twips square.
constexpr int PictureTwips = 13860;

void BM_DrawCellGrid(benchmark::State& bs) {
    Large l(bs.range(0) != 0);
    PictureBox picture;
    picture.Move(0, 0, PictureTwips, PictureTwips);
    Canvas& c = picture.canvas();
    for (auto _ : bs) {
        picture.Cls();
        SetCellGraphScale(c, l.state.Scale);
        DrawCellGrid(c, l.state, l.grid, ScreenBarWidth(l.state.Scale, MaxCellsPerAxis, PictureTwips, 15),
                     PictureTwips, 1);
    }
}
BENCHMARK(BM_DrawCellGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The floor: as many stamped marks as the cells draw counts and bars, one at each of their places,
// on the same picture.
void BM_CellMarks(benchmark::State& bs) {
    Large l(bs.range(0) != 0);
    PictureBox picture;
    picture.Move(0, 0, PictureTwips, PictureTwips);
    Canvas& c = picture.canvas();
    const GraphScale& g = l.state.Scale;
    const int n = l.grid.CellsPerAxis;
    const double cellX = g.XRange / n, cellY = g.YRange / n;
    std::vector<QPointF> centres;
    for (int ix = 1; ix <= n; ++ix)
        for (int iy = 1; iy <= n; ++iy)
            if (l.grid.Cell(ix, iy).N > 0) {
                const double x = g.XStart + (ix - 1) * cellX, y = g.YStart + (iy - 1) * cellY;
                centres.emplace_back(x + 0.3 * cellX, y + 0.7 * cellY);
                centres.emplace_back(x + 0.6 * cellX, y + 0.3 * cellY);
                centres.emplace_back(x + 0.9 * cellX, y + 0.3 * cellY);
            }
    for (auto _ : bs) {
        picture.Cls();
        SetCellGraphScale(c, g);
        c.FillStyle = FillStyle::Solid;
        c.Marks(centres, cellX / 2, ColorBlack);
        c.FillStyle = FillStyle::Transparent;
    }
}
BENCHMARK(BM_CellMarks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);

// "Number of Cells" answered 181 on a file of 32767 points: the statistics and the graph window
// built and drawn anew.
void BM_Choose181Cells(benchmark::State& bs) {
    Large l;
    ProgramFixture fx(GridcubeParams(), MakeModule<GridcubeProgram>());
    DataTable table;
    table.Resize(l.grid.Points.Count, 3);
    table.Headers = l.state.Table.Headers;
    table.Dimensions = l.state.Table.Dimensions;
    for (int i = 1; i <= table.RowCount; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        table.At(1, i) = Cell::FromReal(l.grid.Points.X[k]);
        table.At(2, i) = Cell::FromReal(l.grid.Points.Y[k]);
        table.At(3, i) = Cell::FromReal(l.grid.Points.Z[k]);
    }
    const QString path = fx.WriteFile("points.dat", DataFileBytes(table));
    ScriptedPrompter::Fallback answers;
    answers.message = [](const QString&, int flags) { return (flags & 7) == YesNo ? int(AnswerYes) : int(AnswerOk); };
    answers.input = [](const QString&, const QString&) { return QString("181"); };
    answers.file = [path](const QString&) { return path; };
    fx.prompter.SetFallback(answers);
    fx.Start();
    fx.program->OpenFileCommand();
    ProgramFixture::ProcessEvents();
    for (int column = 1; column <= 3; ++column)
        if (auto* data = fx.program->Get<cubeview::frmCubeData>("frmData")) data->ClickColumn(column);
    ProgramFixture::ProcessEvents();
    GridcubeProgram& gc = fx.module<GridcubeProgram>();
    if (!fx.program->Get<frmGraph>("frmGraph")) {
        bs.SkipWithError("the graph window is not shown");
        return;
    }
    for (auto _ : bs) {
        gc.NumberOfCells();
        ProgramFixture::ProcessEvents();
    }
    if (gc.grid.CellsPerAxis != MaxCellsPerAxis) bs.SkipWithError("the cells were not taken");
}
BENCHMARK(BM_Choose181Cells)->Unit(benchmark::kMillisecond)->Repetitions(3);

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qv::bench::RunWithFigures(argc, argv,
                                     {{"BM_DrawCellGrid/0/repeats:5", "BM_CellMarks/0/repeats:5", 3.0},
                                      {"BM_DrawCellGrid/1/repeats:5", "BM_CellMarks/1/repeats:5", 3.0}},
                                     {{"BM_DrawCellGrid/0/repeats:5", 16.0},
                                      {"BM_DrawCellGrid/1/repeats:5", 16.0},
                                      {"BM_Choose181Cells/repeats:3", 300.0}});
}
