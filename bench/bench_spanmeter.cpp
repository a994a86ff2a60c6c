// The group distances on the largest table the format holds (32767 dimensions, four objects in
// each group), and a redraw of its raw-data and contribution graphs on the graph window's picture.
#include "PictureBox.h"
#include "SharedState.h"
#include "spanmeter/Distances.h"
#include "spanmeter/SpanmeterGraphs.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qv;
using namespace qv::spanmeter;

namespace {

// Rows are dimensions and columns are objects; Resize takes the rows first, At the column first.
// Columns 1 to 4 lie around 1 and columns 5 to 8 around 2, each with a sine of up to 0.3. The i %
// 97 term is the same across a row, so it cancels in differences between objects.
DataTable GroupsTable(int dimensions) {
    DataTable t;
    t.Resize(dimensions, 8);
    for (int c = 1; c <= 8; ++c)
        for (int i = 1; i <= dimensions; ++i)
            t.At(c, i) = Cell::FromReal((c > 4 ? 2.0 : 1.0) + std::sin(i * 0.37 + c) * 0.3 + (i % 97) * 0.01);
    return t;
}

// Columns 1 to 4 against 5 to 8; this split must match the c > 4 test in GroupsTable.
const GroupSelection kGroups{1, 4, 5, 8};

void BM_GroupDistances(benchmark::State& bench) {
    const DataTable t = GroupsTable(static_cast<int>(bench.range(0)));
    for (auto _ : bench) benchmark::DoNotOptimize(ComputeGroupDistances(t, kGroups).Accepted);
}
BENCHMARK(BM_GroupDistances)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// One pass draws both graphs, so the reported time is their sum. The distances are computed once,
// before the loop.
void BM_GraphsRedraw(benchmark::State& bench) {
    const DataTable t = GroupsTable(static_cast<int>(bench.range(0)));
    const GroupResults r = ComputeGroupDistances(t, kGroups).Results;
    PictureBox picture;
    picture.resize(900, 900);
    picture.SetBackColor(ColorWhite);
    picture.canvas().SetFont({"Arial", 9, false, false});
    const PageSetup page;
    for (auto _ : bench) {
        picture.Cls();
        DrawRawDataGraph(picture.canvas(), GraphTarget::Screen, page, t, kGroups, r);
        picture.Cls();
        DrawContributionGraph(picture.canvas(), GraphTarget::Screen, page, t, kGroups, r);
    }
}
BENCHMARK(BM_GraphsRedraw)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform when constructed. A value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
