// One redraw of Keepdate's graph in minutes on the graph window's picture (square, about 900
// pixels a side): the time axis spans the five-year limit, so the bound in one-minute segments
// would be 2.9 million of them; at one per pixel column it is 900. Against one frame's budget, as
// is Thermorate's redraw while the mouse chooses a temperature; the graphs of the largest table
// drawn in full (a window's load, a command) against a command's.
#include "BenchRatios.h"
#include "Distributions.h"
#include "PictureBox.h"
#include "keepdate/DegradationGraph.h"
#include "thermorate/StabilityGraphs.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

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

constexpr int LargestTable = 32767;

// A falling series of the largest table over the five-year limit in months, with its residuals
// (drawn after a command: the window's load, the scale, the residuals).
void BM_KeepdateRedrawLargestTable(benchmark::State& bs) {
    PictureBox picture;
    picture.resize(900, 900);
    picture.SetBackColor(ColorWhite);
    picture.canvas().SetFont({"Arial", 9, false, false});
    keepdate::KeepdateState st;
    st.TimeColumn = 1;
    st.ContentColumn = 2;
    st.Unit = {"months", 60};
    for (int i = 0; i < LargestTable; ++i) {
        const double t = 60.0 * i / (LargestTable - 1);
        st.Pairs.Time.push_back(t);
        st.Pairs.Assay.push_back(100 - 0.15 * t + 0.3 * std::sin(1.7 * i));
    }
    RegressionState& l = st.Line;
    l.n = LargestTable, l.a = 100, l.b = -0.15, l.s2 = 0.045, l.xm = 30, l.Sxx = LargestTable * 300.0;
    l.f = LargestTable - 2, l.t = OneSidedT95(l.f);
    GraphScale& g = st.Scale;
    g.XStart = -3, g.XEnd = 63, g.XRange = 66, g.XTick = 10;
    g.YStart = 85, g.YEnd = 101, g.YRange = 16, g.YTick = 1;
    st.FirstLimitTime = 60, st.SecondLimitTime = 33;
    DataTable table;
    table.Resize(LargestTable, 2);
    PageSetup page;
    for (auto _ : bs) {
        picture.Cls();
        thermorate::SetStabilityPictureScale(picture.canvas(), g);
        keepdate::DrawDegradationGraph(picture.canvas(), GraphTarget::Screen, page, table, st, {1, 87},
                                       picture.Image().width());
        picture.update();
    }
}
BENCHMARK(BM_KeepdateRedrawLargestTable)->Unit(benchmark::kMillisecond);

// Thermorate's assay graph of three sets of the largest table each, with their lines: drawn in
// full when the graph window is loaded, and while a temperature is chosen with the mouse only the
// interpolation over the points kept from that drawing.
struct ThermorateLargest {
    PictureBox picture;
    DataTable table;
    thermorate::ThermorateState st;
    PageSetup page;
    ThermorateLargest() {
        picture.resize(900, 900);
        picture.SetBackColor(ColorWhite);
        picture.canvas().SetFont({"Arial", 9, false, false});
        table.Resize(LargestTable, 6);
        st.SetCount = 3;
        st.Unit = {"months", 60};
        const double rates[] = {0.09, 0.39, 1.25};
        for (int set = 0; set < 3; ++set) {
            std::array<double, thermorate::StabilityColumnCount> row{};
            row[thermorate::ColIntercept - 1] = 100;
            row[thermorate::ColSlope - 1] = -rates[set];
            st.Results.Rows.push_back(row);
            for (int i = 1; i <= LargestTable; ++i) {
                const double t = 12.0 * (i - 1) / (LargestTable - 1);
                table.At(2 * set + 1, i) = Cell::FromReal(t);
                table.At(2 * set + 2, i) = Cell::FromReal(100 - rates[set] * t + 0.15 * std::sin(1.3 * i + set));
            }
        }
        GraphScale& g = st.AssayTimeScale;
        g.XStart = 0, g.XEnd = 13, g.XRange = 13, g.XTick = 1;
        g.YStart = 84, g.YEnd = 101, g.YRange = 17, g.YTick = 1;
        st.InterpolationMode = 1;
        st.InterpolationTimes = {0, 3, 6, 9, 12};
        st.MeanIntercept = 100;
        st.InterpolationEndTime = 12;
        st.InterpolationEndValue = 93;
    }
};

void BM_ThermorateRedrawLargestTable(benchmark::State& bs) {
    ThermorateLargest t;
    for (auto _ : bs) {
        t.picture.Cls();
        thermorate::SetStabilityPictureScale(t.picture.canvas(), t.st.AssayTimeScale);
        thermorate::DrawAssayTimeGraph(t.picture.canvas(), GraphTarget::Screen, t.page, t.table, t.st);
        t.picture.update();
    }
}
BENCHMARK(BM_ThermorateRedrawLargestTable)->Unit(benchmark::kMillisecond);

void BM_ThermorateMouseRedrawLargestTable(benchmark::State& bs) {
    ThermorateLargest t;
    t.picture.Cls();
    thermorate::SetStabilityPictureScale(t.picture.canvas(), t.st.AssayTimeScale);
    thermorate::DrawAssayTimeData(t.picture.canvas(), GraphTarget::Screen, t.page, t.table, t.st);
    const QImage kept = t.picture.Image();
    for (auto _ : bs) {
        t.st.InterpolationEndValue = 93 + 0.001 * double(bs.iterations() % 1000);
        t.picture.SetImage(kept);
        thermorate::SetStabilityPictureScale(t.picture.canvas(), t.st.AssayTimeScale);
        thermorate::DrawAssayTimeInterpolation(t.picture.canvas(), GraphTarget::Screen, t.page, t.st);
        t.picture.update();
    }
}
BENCHMARK(BM_ThermorateMouseRedrawLargestTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qv::bench::RunWithFigures(argc, argv, {},
                                     {{"BM_KeepdateRedrawMinutes", 16.0},
                                      {"BM_KeepdateRedrawLargestTable", 300.0},
                                      {"BM_ThermorateRedrawLargestTable", 300.0},
                                      {"BM_ThermorateMouseRedrawLargestTable", 16.0}});
}
