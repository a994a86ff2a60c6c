// Mockline's drawing of the calibration and its check, recorded, and the user SD function
// through the function editor.
#include "GraphPrimitives.h"
#include "MocklineSession.h"
#include "RecordingCanvas.h"
#include "frmDefFunction.h"
#include "mockline/CalibrationGraph.h"

namespace qv::mockline {
namespace {

// Records what the calibration graph draws and searches the recorded lines and circles, using the
// session's state and simulation. Draw sets the canvas scale from the current state before
// drawing, so a test first simulates and changes the state, then calls Draw again to see the
// effect. Thick counts the lines of width 2, which mark the previous LOQ. The last test goes
// through the windows instead, from the function editor to the accepted assumptions and the
// results grid.
struct MocklineGraph : MocklineSession {
    RecordingCanvas Draw() {
        RecordingCanvas c;
        SetScreenGraphScale(c, state().Scale);
        EXPECT_EQ(DrawCalibrationGraph(c, GraphTarget::Screen, state(), ms(), {}), CalibrationDrawOutcome::Drawn);
        return c;
    }
    static int Thick(const RecordingCanvas& c) {
        int n = 0;
        for (const auto& l : c.Lines()) n += l.width == 2;
        return n;
    }
};

TEST_F(MocklineGraph, ThePreviousLoqIsMarkedOnlyWhenGiven) {
    Simulate();
    ASSERT_TRUE(ComputeDetectionLimits(ms().Regression, ms().Lod, ms().Loq, state()));
    ms().Assumptions.PreviousLoq = LimitNotCalculated; // none given
    // The current LOD and LOQ have been computed by now, yet they add no line of width 2.
    EXPECT_EQ(Thick(Draw()), 0);
    ms().Assumptions.PreviousLoq = 5;
    const RecordingCanvas c = Draw();
    const double y = YFromX(ms().Regression, 5);
    const GraphScale& g = state().Scale;
    // Both marker lines start half a tick length outside the axis and meet at the fitted line, at
    // (5, y).
    EXPECT_TRUE(HasLine(c.Lines(), 5, g.YStart - g.YTickLength / 2, 5, y, 2));
    EXPECT_TRUE(HasLine(c.Lines(), g.XStart - g.XTickLength / 2, y, 5, y, 2));
}

TEST_F(MocklineGraph, TheCheckViewDrawsTheSamplesAndTheirReadBack) {
    Simulate();
    // The view mode selects what is drawn, so it must be set before Draw.
    state().ViewMode = "check";
    const RecordingCanvas c = Draw();
    // One filled circle per check sample (all inside the frame here), no band.
    int filled = 0;
    for (const auto& k : c.Circles()) filled += k.fillStyle == FillStyle::Solid;
    EXPECT_EQ(filled, 5 * 2);
    const auto& cal = ms().Calibration;
    // Check arrays count from 0 and C() from 1: index 2 and C(3) are the same solution.
    const double yc = cal.CheckSignals[2][0], xb = cal.CheckConcentrations[2][0], xc = ms().Assumptions.C(3);
    EXPECT_TRUE(FindLine(Styled(c.Lines(), DrawStyle::Dot), xc, yc, xb, yc));
    // The dotted path runs from the nominal concentration across to the read-back one at the same
    // signal, then down to the abscissa.
    EXPECT_TRUE(FindLine(Styled(c.Lines(), DrawStyle::Dot), xb, yc, xb, state().Scale.YStart));

    // A sample read back left of the frame: its horizontal line alone, to the left edge.
    ms().Calibration.CheckConcentrations[2][0] = state().Scale.XStart - 1;
    const RecordingCanvas left = Draw();
    EXPECT_TRUE(FindLine(left.Lines(), xc, yc, state().Scale.XStart, yc));
}

TEST_F(MocklineGraph, TheUserSdFunctionComesFromTheEditor) {
    Design d;
    d.noise = FunctionNoise;
    Fill(d);
    auto* editor = program().Get<frmDefFunction>("frmDefFunction");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "User Defined Function for SD");
    int i = 1;
    // Cells count from 1 and take one token apiece.
    for (const char* cell : {"0.05", "+", "0.01", "*", "x"}) editor->TypeIntoCell(i++, cell);
    editor->Ok();
    ASSERT_TRUE(editor->ContinueShown());
    editor->Continue();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(program().Find("frmDefFunction"), nullptr);
    auto* spread = assumptions()->findChild<QWidget*>("optSpread(3)");
    ASSERT_NE(spread, nullptr);
    EXPECT_TRUE(spread->property("text").toString().startsWith("user defined function for SD = "));
    assumptions()->Accept();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    // The highest concentration is 10, so 0.05 + 0.01 × 10 = 0.15.
    EXPECT_NEAR(ms().Calibration.SolutionSd.back(), 0.05 + 0.01 * 10, 1e-12);
    EXPECT_EQ(GridRows(graph()->Results())[2].section('|', 0, 0), "assumed SD");
}

} // namespace
} // namespace qv::mockline
