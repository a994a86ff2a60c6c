// The filters on the largest series a data file holds (32767 points), and one redraw of its
// graph, which the interpolation's drag repeats at every mouse move.
#include "BenchRatios.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "ScriptedPrompter.h"
#include "zudero/Filters.h"
#include "zudero/Series.h"
#include "zudero/SmoothGraph.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace qv;
using namespace qv::zudero;

namespace {

constexpr int Points = 32767;

struct Series {
    std::vector<double> x, y;
    Series() {
        for (int i = 1; i <= Points; ++i) {
            x.push_back(i * 0.01);
            y.push_back(std::sin(i * 0.003) * 100 + (i * 7919 % 101) * 0.05);
        }
    }
};

void Run(benchmark::State& bs, const FilterSettings& f) {
    const Series s;
    for (auto _ : bs) {
        auto out = SmoothSeries(s.x, s.y, f);
        benchmark::DoNotOptimize(out);
    }
}

// The widest Savitzky-Golay window, cubic.
void BM_SavitzkyGolay11Cubic(benchmark::State& bs) { Run(bs, FilterSettings{FilterSavitzkyGolay, 11, 5, 3}); }
BENCHMARK(BM_SavitzkyGolay11Cubic)->Unit(benchmark::kMillisecond);

// Moving averages up to the whole series: the window is slid, not summed per point.
void BM_MovingAverage(benchmark::State& bs) {
    Run(bs, FilterSettings{FilterMovingAverage, static_cast<int>(bs.range(0)), 0, 0});
}
BENCHMARK(BM_MovingAverage)->Arg(11)->Arg(16383)->Arg(Points)->Unit(benchmark::kMillisecond);

void BM_BoxCar(benchmark::State& bs) { Run(bs, FilterSettings{FilterBoxCar, static_cast<int>(bs.range(0)), 0, 0}); }
BENCHMARK(BM_BoxCar)->Arg(5)->Arg(Points)->Unit(benchmark::kMillisecond);

// The series from a full table whose abscissas come in shuffled order with pairs of ties.
void BM_PrepareSeries(benchmark::State& bs) {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    DataTable& t = state.Table;
    t.Resize(Points, 2);
    for (int i = 1; i <= Points; ++i) {
        t.At(1, i) = Cell::FromReal(static_cast<double>((i * 7919L) % Points / 2));
        t.At(2, i) = Cell::FromReal(std::sin(i * 0.003) * 100);
    }
    state.XColumn = 1;
    state.YColumn = 2;
    ZuderoState z;
    z.Filter = FilterSettings{FilterSavitzkyGolay, 11, 5, 3};
    for (auto _ : bs) {
        auto out = PrepareSeries(state, z);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PrepareSeries)->Unit(benchmark::kMillisecond);

// The graph window's picture (about 900 pixels a side) with the raw points, the Savitzky-Golay
// trace of dots and segments, the residual bars and an interpolation mark.
void BM_DrawSmoothGraph(benchmark::State& bs) {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    const Series s;
    DataTable& t = state.Table;
    t.Resize(Points, 2);
    for (int i = 1; i <= Points; ++i) {
        t.At(1, i) = Cell::FromReal(s.x[static_cast<size_t>(i) - 1]);
        t.At(2, i) = Cell::FromReal(s.y[static_cast<size_t>(i) - 1]);
    }
    state.XColumn = 1;
    state.YColumn = 2;
    ZuderoState z;
    z.Filter = FilterSettings{FilterSavitzkyGolay, 11, 5, 3};
    PrepareSeries(state, z);
    SmoothGraphExtras extras;
    extras.ResidualFactor = 2;
    extras.ResidualPosition = state.Scale.YStart + state.Scale.YRange / 10;
    state.Interpolation.ModeYofX = 1;
    state.Interpolation.X = s.x[Points / 2];
    state.Interpolation.Y = s.y[Points / 2];
    PictureBox picture;
    picture.resize(900, 900);
    picture.SetBackColor(ColorWhite);
    picture.canvas().SetFont({"Arial", 9, false, false});
    for (auto _ : bs) {
        picture.Cls();
        SetScreenGraphScale(picture.canvas(), state.Scale);
        DrawSmoothGraph(picture.canvas(), false, state, z, extras);
    }
}
BENCHMARK(BM_DrawSmoothGraph)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A drag stays smooth at a redraw within a few frames.
    return qv::bench::RunWithFigures(argc, argv, {}, {{"BM_DrawSmoothGraph", 60.0}});
}
