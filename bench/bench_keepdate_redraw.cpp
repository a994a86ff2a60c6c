// One redraw of Keepdate's graph in minutes on the graph window's picture (square, about 900
// pixels a side): the time axis spans the five-year limit, so the bound in one-minute segments
// would be 2.9 million of them; at one per pixel column it is 900. Against one frame's budget.
#include "BenchRatios.h"
#include "Distributions.h"
#include "PictureBox.h"
#include "keepdate/DegradationGraph.h"
#include "thermorate/StabilityGraphs.h"
#include <QApplication>
#include <benchmark/benchmark.h>

using namespace qv;

namespace {

void BM_KeepdateRedrawMinutes(benchmark::State& bs) {
    PictureBox picture;
    picture.resize(900, 900);
    picture.SetBackColor(ColorWhite);
    picture.canvas().SetFont({"Arial", 9, false, false});
    keepdate::KeepdateState st;
    st.TimeColumn = 1;
    st.ContentColumn = 2;
    st.Unit = {"minutes", 2628000};
    st.Pairs.Time = {0, 3000, 6000, 9000, 12000};
    st.Pairs.Assay = {100, 100, 100, 99.999, 99.999};
    RegressionState& l = st.Line;
    l.n = 5, l.a = 100, l.b = -1E-7, l.s2 = 1E-6, l.xm = 6000, l.Sxx = 9E7, l.f = 3, l.t = OneSidedT95(3);
    GraphScale& g = st.Scale;
    const double m = st.Unit.TimeLimit;
    g.XStart = -m / 20, g.XEnd = m + m / 20, g.XRange = g.XEnd - g.XStart, g.XTick = 500000;
    g.YStart = 89.5, g.YEnd = 100.5, g.YRange = 11, g.YTick = 1;
    st.FirstLimitTime = st.SecondLimitTime = m;
    DataTable table;
    table.Resize(5, 2);
    PageSetup page;
    for (auto _ : bs) {
        picture.Cls();
        thermorate::SetStabilityPictureScale(picture.canvas(), g);
        keepdate::DrawDegradationGraph(picture.canvas(), GraphTarget::Screen, page, table, st, {},
                                       picture.Image().width());
        picture.update();
    }
}
BENCHMARK(BM_KeepdateRedrawMinutes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qv::bench::RunWithFigures(argc, argv, {}, {{"BM_KeepdateRedrawMinutes", 16.0}});
}
