// A full redraw of each line-family graph on its largest input, on the graph window's picture
// (about 900 pixels a side), against one frame's budget: Straightfit's regression graph and
// Zodez's calibration and validation graphs of 32,767 rows, Mockline's simulated calibration of
// 151 solutions x 217 repeats (32,767 points) and Vivuvadov's two lines of 32,767 rows each.
// Each draws its points one Circle call each, as the programs do.
#include "BenchRatios.h"
#include "FittedLine.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "Prompter.h"
#include "SharedState.h"
#include "mockline/Accept.h"
#include "mockline/Assumptions.h"
#include "mockline/CalibrationGraph.h"
#include "straightfit/Regression.h"
#include "straightfit/RegressionGraph.h"
#include "vivuvadov/Ridedizozion.h"
#include "vivuvadov/frmGraph.h"
#include "zodez/Validation.h"
#include "zodez/ValidationDrawing.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qv;

namespace {

// This has to come to 32,767: PairedTable makes this many rows, and BM_MocklineRedraw skips itself
// unless its 151 x 217 simulated points equal it.
constexpr int Rows = MaxTableCount;

// Answers in place of the dialogs, so that no question put to it waits for a user: OK to a
// message, an empty text or file name, and no font chosen.
class SilentPrompter : public Prompter {
public:
    int MsgBox(const QString&, int, const QString&) override { return AnswerOk; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool ChooseFont(FontSpec&) override { return false; }
};

// Columns of Rows values: x in pairs of determinations 1, 1, 2, 2, ..., y on a line with scatter.
DataTable PairedTable(int columns) {
    DataTable t;
    t.Resize(Rows, columns);
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= columns; c += 2) {
            // The divisions are in whole numbers, so rows 1 and 2 give 1, rows 3 and 4 give 2.
            // Rows is odd: row 32,767 would stand alone at 16,384, and the cap puts it at 16,383
            // with the two rows before it. The second x column (c = 3) lies 0.5 above the first.
            const double x = std::min((r + 1) / 2, Rows / 2) + 0.25 * (c - 1);
            t.At(c, r) = Cell::FromReal(x);
            // With an odd number of columns the last x has no y beside it. The scatter is a sine
            // of the row instead of a random number, so each run works on the same points: in row
            // 1 of the first pair x = 1 and y = 2.5 + 40 sin(2.3), about 32.3.
            if (c < columns)
                t.At(c + 1, r) = Cell::FromReal(0.5 + (c == 1 ? 2.0 : 1.5) * x + 40 * std::sin(1.3 * r + c));
        }
    return t;
}

// The prompter is declared before the state because members are built in the order of their
// declaration and the state is built from the prompter.
struct Session {
    SilentPrompter prompter;
    SharedState state{prompter};
    PictureBox picture;
    Session() {
        picture.resize(900, 900);
        picture.SetBackColor(ColorWhite);
        picture.canvas().SetFont({"Arial", 9, false, false});
    }
    // Runs inside the timed loops, so clearing and scaling count as part of a redraw. Without the
    // clearing each pass would draw over the points of the one before. The canvas is returned so
    // that the call can stand as the drawing's first argument.
    Canvas& Fresh(const GraphScale& g) {
        picture.Cls();
        SetScreenGraphScale(picture.canvas(), g);
        return picture.canvas();
    }
};

void BM_StraightfitRedraw(benchmark::State& bench) {
    Session s;
    straightfit::StraightfitState st;
    s.state.Table = PairedTable(2);
    s.state.XColumn = 1;
    s.state.YColumn = 2;
    // The regression is computed once, outside the loop, so that only drawing is timed; the
    // drawing takes the scale the state holds after it. An error reported before the loop keeps
    // the loop from making any pass.
    if (!straightfit::SelectVectorsAndCompute(s.state, st).Success) bench.SkipWithError("refused");
    for (auto _ : bench) {
        straightfit::DrawRegressionGraph(s.Fresh(s.state.Scale), GraphTarget::Screen, s.state, st);
        s.picture.update();
    }
}
// Repetitions(5) adds "/repeats:5" to the benchmark's name, and main gives its budget under that
// full name, so the count must be changed in both places.
BENCHMARK(BM_StraightfitRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The validation's line as the family's drawing reads it.
class ValidationLine : public FittedLine {
public:
    // Only a reference is kept, so the validation state must outlive this object; the benchmark
    // below declares its run before the line.
    explicit ValidationLine(const zodez::ValidationState& v) : v_(v) {}
    const RegressionState& Line() const override { return v_.Regression; }
    double Lod() const override { return v_.Lod; }
    double Loq() const override { return v_.Loq; }
    double LowerSpecLimit() const override { return 0; }
    double UpperSpecLimit() const override { return 0; }
    double ResidualFactor() const override { return 0; }
    bool DrawLineGraph(Canvas&, GraphTarget) override { return false; }

private:
    const zodez::ValidationState& v_;
};

struct ZodezRun : Session {
    zodez::ValidationState v;
    bool ok;
    // A constructor has no benchmark at hand to report a refusal to, so the outcome is left in ok,
    // which both Zodez benchmarks test before their loops.
    ZodezRun() {
        state.Table = PairedTable(2);
        state.XColumn = 1;
        state.YColumn = 2;
        ok = zodez::RunValidation(state, v).Success;
    }
};

void BM_ZodezCalibrationRedraw(benchmark::State& bench) {
    ZodezRun z;
    if (!z.ok) bench.SkipWithError("refused");
    const ValidationLine line(z.v);
    for (auto _ : bench) {
        zodez::DrawCalibrationGraph(z.Fresh(z.state.Scale), GraphTarget::Screen, z.state, line, z.v, "x", "y", {});
        z.picture.update();
    }
}
BENCHMARK(BM_ZodezCalibrationRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ZodezValidationRedraw(benchmark::State& bench) {
    ZodezRun z;
    if (!z.ok) bench.SkipWithError("refused");
    for (auto _ : bench) {
        // This graph has a scale of its own, derived from the state's on each pass and so timed
        // with the drawing.
        zodez::DrawValidationGraph(z.Fresh(zodez::ValidationScale(z.state.Scale)), GraphTarget::Screen, z.state, z.v,
                                   "x", {});
        z.picture.update();
    }
}
BENCHMARK(BM_ZodezValidationRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_MocklineRedraw(benchmark::State& bench) {
    Session s;
    s.state.Random.seed(1);
    mockline::MocklineState ms;
    ms.Draft.Spacing = mockline::Equidistant;
    ms.Draft.NoiseModel = mockline::ConstantCvNoise;
    // 151 solutions spread evenly from 1 to 151 lie 1 apart. The boxes below repeat the count and
    // the range as text, so change them together.
    if (!mockline::SetSolutionCount(ms.Draft, 151, 1, 151, s.state)) bench.SkipWithError("no design");
    mockline::AssumptionTexts boxes;
    boxes.ConcHeader = "conc";
    boxes.ConcDim = "mg/l";
    boxes.SignalHeader = "signal";
    boxes.SignalDim = "mV";
    boxes.NumberCS = "151";
    boxes.RepeatCS = "217";
    boxes.RepeatSample = "2";
    boxes.Intercept = "0.1";
    boxes.Slope = "2";
    boxes.Clip = "4";
    boxes.Lowest = "1";
    boxes.Highest = "151";
    boxes.ConstCv = "2";
    const mockline::UniformSource uniforms = mockline::ProcessUniforms(s.state);
    // The point count is read only once the assumptions are accepted. It guards the size of the
    // input: with 216 repeats there would be 32,616 points, and the benchmark would be skipped
    // instead of timing a smaller graph.
    if (mockline::AcceptAssumptions(ms, boxes, s.state, uniforms).Result != mockline::AcceptOutcome::ShowGraph ||
        ms.Calibration.TotalPoints != Rows)
        bench.SkipWithError("not simulated");
    for (auto _ : bench) {
        mockline::DrawCalibrationGraph(s.Fresh(s.state.Scale), GraphTarget::Screen, s.state, ms, {});
        s.picture.update();
    }
}
BENCHMARK(BM_MocklineRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_VivuvadovRedraw(benchmark::State& bench) {
    Session s;
    vivuvadov::VivuvadovState vs;
    // Both tables hold the same cells; the two lines differ by their columns, 1 and 2 with a slope
    // of 2, 3 and 4 with a slope of 1.5.
    vs.FirstTable = vs.SecondTable = PairedTable(4);
    vs.X1Column = 1, vs.Y1Column = 2, vs.X2Column = 3, vs.Y2Column = 4;
    if (vivuvadov::RunRidedizozion(s.state, vs).Result != vivuvadov::RunOutcome::ShowGraph)
        bench.SkipWithError("refused");
    for (auto _ : bench) {
        vivuvadov::DrawRidedizozionGraph(s.Fresh(s.state.Scale), GraphTarget::Screen, s.state, vs);
        s.picture.update();
    }
}
BENCHMARK(BM_VivuvadovRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is built, so it is set before that, and
    // only where the caller has not chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return qv::bench::RunWithFigures(argc, argv, {},
                                     {{"BM_StraightfitRedraw/repeats:5", 16.0},
                                      {"BM_ZodezCalibrationRedraw/repeats:5", 16.0},
                                      {"BM_ZodezValidationRedraw/repeats:5", 16.0},
                                      {"BM_MocklineRedraw/repeats:5", 16.0},
                                      {"BM_VivuvadovRedraw/repeats:5", 16.0}});
}
