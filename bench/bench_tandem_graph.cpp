// Tandem's pair graph of two columns of 32,767 values on the graph window's picture (square,
// about 900 pixels a side on a 1600 x 1000 screen): the points as circles and as row numbers,
// each view's redraw against the budget of a command (a click on a column or a view).
#include "BenchRatios.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "SharedState.h"
#include "tandem/PairGraph.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qv;

namespace {

struct PairGraph {
    PictureBox picture;
    DataTable table;
    tandem::TandemState st;
    GraphScale g;
    PairGraph() {
        picture.resize(900, 900);
        picture.SetBackColor(ColorWhite);
        picture.canvas().SetFont({"Arial", 9, false, false});
        table.Resize(MaxTableCount, 2);
        for (int c = 1; c <= 2; ++c) {
            table.Header(c) = QString("impurity%1").arg(c);
            table.Dimension(c) = "[area %]";
        }
        st.PairXColumn = 1;
        st.PairYColumn = 2;
        for (int r = 1; r <= MaxTableCount; ++r) {
            st.PairX.push_back(50 + 12 * std::sin(0.37 * r));
            st.PairY.push_back(50 + 0.5 * st.PairX.back() + 3 * std::cos(1.3 * r));
            st.PairRows.push_back(r);
        }
        g.XStart = 36, g.XEnd = 64, g.XRange = 28, g.XTick = 5;
        g.YStart = 70, g.YEnd = 81, g.YRange = 11, g.YTick = 2;
    }
    void Draw(const QString& view) {
        picture.Cls();
        SetScreenGraphScale(picture.canvas(), g);
        tandem::DrawPairGraphOnScreen(picture.painterCanvas(), g, table, st, view);
        picture.update();
    }
};

PairGraph& Graph() {
    static PairGraph graph;
    return graph;
}

void BM_TandemPairGraphCircles(benchmark::State& bs) {
    for (auto _ : bs) Graph().Draw("Circles");
}
BENCHMARK(BM_TandemPairGraphCircles)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TandemPairGraphIndex(benchmark::State& bs) {
    for (auto _ : bs) Graph().Draw("Index");
}
BENCHMARK(BM_TandemPairGraphIndex)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qv::bench::RunWithFigures(
        argc, argv, {}, {{"BM_TandemPairGraphCircles/repeats:5", 300.0}, {"BM_TandemPairGraphIndex/repeats:5", 300.0}});
}
