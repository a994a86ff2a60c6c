// A full redraw of a regression-style graph with 10,000 points on the graph window's picture
// (square, about 900 pixels a side on a 1600 x 1000 screen), against one frame's budget.
#include "BenchRatios.h"
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "SharedState.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace qv;

namespace {

struct Graph {
    PictureBox picture;
    GraphScale g;
    std::vector<double> x, y;
    Graph() {
        picture.resize(900, 900);
        picture.SetBackColor(ColorWhite);
        picture.canvas().SetFont({"Arial", 9, false, false});
        for (int i = 0; i < 10000; ++i) {
            x.push_back(i * 0.01);
            y.push_back(2.0 + 0.5 * x.back() + std::sin(i * 0.7) * 3.0);
        }
        // The ranges are end minus start written out, 110 and 65, and the tick lengths a hundredth
        // of them, 1.1 and 0.65. A changed end means changing these too.
        g.XStart = -5, g.XEnd = 105, g.XRange = 110, g.XTick = 10;
        g.YStart = -5, g.YEnd = 60, g.YRange = 65, g.YTick = 5;
        g.XTickLength = 1.1, g.YTickLength = 0.65;
    }
    // What a redraw does: clear, axes, points, line, bands.
    void Redraw() {
        picture.Cls();
        Canvas& c = picture.canvas();
        SetScreenGraphScale(c, g);
        DrawGraphAxes(c, g, "x  [mg/l]", "y  [counts]");
        c.FillStyle = FillStyle::Solid;
        c.FillColor = c.ForeColor;
        std::vector<QPointF> marks;
        for (size_t i = 0; i < x.size(); ++i)
            if (IsInsideFrame(x[i], y[i], g)) marks.emplace_back(x[i], y[i]);
        c.Marks(marks, g.XRange / 200, c.ForeColor);
        c.FillStyle = FillStyle::Transparent;
        DrawClippedLine(c, g, g.XStart, 2 + 0.5 * g.XStart, g.XEnd, 2 + 0.5 * g.XEnd);
        c.DrawStyle = DrawStyle::Dot;
        for (int side : {-1, 1})
            for (int k = 0; k < 100; ++k) {
                // Each band is a curve cut into 100 chords, 1.1 wide in x. Its distance from the
                // line grows from 1.025 at x = -5 to 12.025 at x = 105, where the upper band would
                // reach 66.525, above YEnd = 60, so the clipping has work to do.
                const double x1 = g.XStart + k * g.XRange / 100, x2 = x1 + g.XRange / 100;
                DrawClippedLine(c, g, x1, 2 + 0.5 * x1 + side * (1 + 0.001 * x1 * x1), x2,
                                2 + 0.5 * x2 + side * (1 + 0.001 * x2 * x2));
            }
        // The canvas outlives the pass, so the dotted style is put back before the next redraw
        // draws its axes.
        c.DrawStyle = DrawStyle::Solid;
        // Only asks for a repaint; the timing loop handles no events, so the time is that of the
        // drawing calls.
        picture.update();
    }
};

void BM_GraphRedraw(benchmark::State& bs) {
    Graph graph;
    for (auto _ : bs) graph.Redraw();
}
BENCHMARK(BM_GraphRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same 10,000 points as one Circle call each, as most programs draw their points, beside
// the same points handed over at once as stamped marks.
void PointsOnly(benchmark::State& bs, bool circleCalls) {
    Graph graph;
    for (auto _ : bs) {
        Canvas& c = graph.picture.canvas();
        graph.picture.Cls();
        SetScreenGraphScale(c, graph.g);
        c.FillStyle = FillStyle::Solid;
        c.FillColor = c.ForeColor;
        // Gathered inside the loop, so the time of the marks includes collecting them; with circle
        // calls it stays empty.
        std::vector<QPointF> marks;
        for (size_t i = 0; i < graph.x.size(); ++i) {
            if (!IsInsideFrame(graph.x[i], graph.y[i], graph.g)) continue;
            if (circleCalls)
                c.Circle(graph.x[i], graph.y[i], graph.g.XRange / 200, c.ForeColor);
            else
                marks.emplace_back(graph.x[i], graph.y[i]);
        }
        if (!circleCalls) c.Marks(marks, graph.g.XRange / 200, c.ForeColor);
    }
}
void BM_GraphRedrawCircles(benchmark::State& bs) { PointsOnly(bs, true); }
BENCHMARK(BM_GraphRedrawCircles)->Unit(benchmark::kMillisecond)->Repetitions(5);
void BM_GraphRedrawMarks(benchmark::State& bs) { PointsOnly(bs, false); }
BENCHMARK(BM_GraphRedrawMarks)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept, so the cases can also run on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The names must match the registered cases with their suffix: after a change of Repetitions
    // the lookup finds nothing and the figure is left out without a message. The limits are
    // strict: circles at 9 ms over marks at 3 ms give 3.0 and miss.
    return qv::bench::RunWithFigures(argc, argv,
                                     {{"BM_GraphRedrawCircles/repeats:5", "BM_GraphRedrawMarks/repeats:5", 3.0}},
                                     {{"BM_GraphRedraw/repeats:5", 8.0}});
}
