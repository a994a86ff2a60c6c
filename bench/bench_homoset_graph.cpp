// Homoset's means graph of 20 groups of 32,767 values each on the graph window's picture (square,
// about 900 pixels a side on a 1600 x 1000 screen), beside the same circles handed over as
// stamped marks with the frame and boxes drawn after them (the floor). The graph window's whole
// build after the last column (groups, statistics, graph) against the budget of a command, and
// the picture's repaint against one frame.
#include "BenchRatios.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "SharedState.h"
#include "homoset/Groups.h"
#include "homoset/MeansGraph.h"
#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace qv;

namespace {

constexpr int Columns = 20;

struct MeansGraph {
    PictureBox picture;
    DataTable table, frameTable;
    homoset::HomosetState st;
    GraphScale g;
    MeansGraph() {
        picture.resize(900, 900);
        picture.SetBackColor(ColorWhite);
        picture.canvas().SetFont({"Arial", 9, false, false});
        table.Resize(MaxTableCount, Columns);
        for (int c = 1; c <= Columns; ++c) {
            table.Header(c) = QString("group%1").arg(c);
            table.Dimension(c) = "[mg/l]";
            for (int r = 1; r <= MaxTableCount; ++r) {
                // Spread over the whole ordinate, a mean of its own per group, as read from a file.
                const double v = 50 + c + 12 * std::sin(0.37 * r + c) + 3 * std::cos(1.3 * r * c);
                table.At(c, r) = Cell::FromText(PlainNumberText(std::round(v * 1E4) / 1E4));
            }
        }
        frameTable.Resize(1, Columns);
        frameTable.Dimensions = table.Dimensions;
        Build();
    }
    // What follows the last column's confirmation before the graph is drawn.
    void Build() {
        homoset::LoadGroups(table, {1, Columns, Columns}, st, g);
        homoset::ComputeGroupStatistics(table, st);
    }
    void Draw() {
        picture.Cls();
        SetScreenGraphScale(picture.canvas(), g);
        homoset::DrawMeansGraph(picture.canvas(), g, table, st, homoset::ScreenWidths());
        picture.update();
    }
    // The same circles as one set of stamped marks, then the frame, ticks and boxes as the graph
    // draws them (from a table of the same columns without values).
    void DrawAsMarks() {
        picture.Cls();
        Canvas& c = picture.canvas();
        SetScreenGraphScale(c, g);
        std::vector<QPointF> centres;
        centres.reserve(size_t(Columns) * MaxTableCount);
        for (int col = 1; col <= Columns; ++col)
            for (int r = 1; r <= table.RowCount; ++r) {
                const Cell& cell = table.At(col, r);
                if (cell.IsMissing()) continue;
                const double x = col - g.XRange / 100, y = NumericValue(cell);
                if (x > g.XStart && x < g.XEnd && y > g.YStart && y < g.YEnd) centres.emplace_back(x, y);
            }
        c.Marks(centres, g.XRange / 200, c.ForeColor);
        homoset::DrawMeansGraph(c, g, frameTable, st, homoset::ScreenWidths());
        picture.update();
    }
};

MeansGraph& Graph() {
    static MeansGraph graph;
    return graph;
}

void BM_HomosetMeansGraph(benchmark::State& bs) {
    MeansGraph& graph = Graph();
    for (auto _ : bs) graph.Draw();
}
BENCHMARK(BM_HomosetMeansGraph)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_HomosetMeansGraphAsMarks(benchmark::State& bs) {
    MeansGraph& graph = Graph();
    for (auto _ : bs) graph.DrawAsMarks();
}
BENCHMARK(BM_HomosetMeansGraphAsMarks)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The picture painted again from its image, as when a window moved over it uncovers it: the
// graph itself is drawn only when its window loads.
void BM_HomosetMeansGraphRepaint(benchmark::State& bs) {
    MeansGraph& graph = Graph();
    graph.Draw();
    QImage screen(graph.picture.size(), QImage::Format_RGB32);
    for (auto _ : bs) graph.picture.render(&screen);
}
BENCHMARK(BM_HomosetMeansGraphRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Groups and statistics as the column choice computes them, again as the graph window loads,
// then the graph.
void BM_HomosetGraphAfterLastColumn(benchmark::State& bs) {
    MeansGraph& graph = Graph();
    for (auto _ : bs) {
        graph.Build();
        homoset::ComputeGroupStatistics(graph.table, graph.st);
        graph.Draw();
    }
}
BENCHMARK(BM_HomosetGraphAfterLastColumn)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qv::bench::RunWithFigures(
        argc, argv, {{"BM_HomosetMeansGraph/repeats:5", "BM_HomosetMeansGraphAsMarks/repeats:5", 3.0}},
        {{"BM_HomosetGraphAfterLastColumn/repeats:5", 300.0}, {"BM_HomosetMeansGraphRepaint/repeats:5", 16.0}});
}
