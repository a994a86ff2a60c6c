// One simulation at the largest table the format holds (32767 rows of an opened file): a
// built-in model with its noise, and the user formula with its second, scaling pass; then the
// attach of the simulated column; the graph of such a simulation redrawn, one circle a point.
#include "GraphArithmetic.h"
#include "PictureBox.h"
#include "Prompter.h"
#include "GraphPrimitives.h"
#include "noisemaker/NoiseGraph.h"
#include "noisemaker/Simulation.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Fixed answers keep the simulation from waiting on a dialog.
class SilentPrompter : public qv::Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return qv::AnswerOk; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(qv::FontSpec&) override { return false; }
};

constexpr int kRows = 32767;

// Body of both simulation benchmarks, which differ only in the model. The generator is seeded
// once, before the loop, so every run starts from the same seed while the passes within it share
// one state.
void Simulate(benchmark::State& bench, int model) {
    SilentPrompter prompter;
    qv::SharedState state{prompter};
    state.Random.seed(1);
    qv::noisemaker::NoisemakerState nm;
    nm.ModelIndex = model;
    nm.PointCount = kRows;
    nm.PeriodCount = 3;
    nm.NoiseFraction = 0.05;
    // The formula is exp(-x / 5000) * x, cut into tokens with "-x" as a single one. Count must
    // agree with the list, here 8. The curve rises to about 1839 at x = 5000 and falls after it.
    nm.Function.Tokens = {"exp", "(", "-x", "/", "5000", ")", "*", "x"};
    nm.Function.Count = 8;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(qv::noisemaker::SimulateModel(state, nm));
        // The scale is set from the new simulation on each pass, so its cost is part of the
        // figure.
        qv::noisemaker::SetNoiseGraphScale(state.Scale, nm);
    }
}

void BM_SimulateGcPeaks(benchmark::State& bench) { Simulate(bench, qv::noisemaker::GcPeaks); }
void BM_SimulateUserFormula(benchmark::State& bench) { Simulate(bench, qv::noisemaker::UserFormula); }

void BM_AttachSimulatedColumn(benchmark::State& bench) {
    SilentPrompter prompter;
    qv::SharedState state{prompter};
    qv::noisemaker::NoisemakerState nm;
    nm.ModelIndex = qv::noisemaker::SineWave;
    nm.PeriodCount = 2;
    for (auto _ : bench) {
        // Attaching changes the state, so each pass gets a new file and a new simulation;
        // otherwise it would start from the table the last pass left behind. The clock is stopped
        // meanwhile, and only the attach is measured.
        bench.PauseTiming();
        qv::noisemaker::MakeNewNoiseFile(state, nm, kRows);
        qv::noisemaker::SimulateModel(state, nm);
        bench.ResumeTiming();
        qv::noisemaker::AttachSimulatedColumn(state, nm);
    }
}

// The graph window's picture (about 900 pixels a side) drawn anew with its 32,767 circles.
void BM_NoiseGraphRedraw(benchmark::State& bench) {
    SilentPrompter prompter;
    qv::SharedState state{prompter};
    state.Random.seed(1);
    qv::noisemaker::NoisemakerState nm;
    nm.ModelIndex = qv::noisemaker::GcPeaks;
    nm.PointCount = kRows;
    nm.NoiseFraction = 0.05;
    // One simulation and its scale serve all passes, so the loop times drawing alone. The scale
    // must come after the simulation it is taken from.
    qv::noisemaker::SimulateModel(state, nm);
    qv::noisemaker::SetNoiseGraphScale(state.Scale, nm);
    qv::PictureBox picture;
    picture.resize(900, 900);
    picture.SetBackColor(qv::ColorWhite);
    picture.canvas().SetFont({"Arial", 9, false, false});
    for (auto _ : bench) {
        // A redraw starts from an empty picture; without this the circles of earlier passes would
        // stay under the new ones.
        picture.Cls();
        qv::SetScreenGraphScale(picture.canvas(), state.Scale);
        qv::noisemaker::DrawNoiseGraph(picture.canvas(), false, state, nm);
        picture.update();
    }
}

} // namespace

// Benchmarks run in the order they are registered, so the redraw comes first.
BENCHMARK(BM_NoiseGraphRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulateGcPeaks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulateUserFormula)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttachSimulatedColumn)->Unit(benchmark::kMillisecond);
// Written out instead of using the library's main because the picture needs a QApplication that
// exists before any benchmark runs and outlives them all. The platform is set before it, as Qt
// reads it on construction. The times are only reported, with no budget to meet.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
