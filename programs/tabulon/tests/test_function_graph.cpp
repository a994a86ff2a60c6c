#include "Distributions.h"
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "Statistics.h"
#include "tabulon/FunctionGraph.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::tabulon;

namespace {

using Call = RecordingCanvas::Call;

struct Drawing {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    TabulonState st;
    RecordingCanvas canvas;

    explicit Drawing(const QString& code, int width = 1, int thick = 2) {
        SelectFunction(st, code);
        Draw(width, thick);
    }
    void Draw(int width = 1, int thick = 2) {
        canvas.Clear();
        DrawFunctionGraph(canvas, state, st, width, thick);
    }
    std::vector<Call> LinesOf(int width, DrawStyle style = DrawStyle::Solid) const {
        std::vector<Call> v;
        for (const Call& c : canvas.Lines())
            if (c.width == width && c.style == style) v.push_back(c);
        return v;
    }
};

TEST(DrawFunctionGraph, ChiFamilyAndThickCurves) {
    Drawing d(FunctionChi, 5, 8); // printer widths 3w - 1 and 3w + 2 for w = 2
    const size_t steps = ChiAbscissas().size();
    EXPECT_EQ(steps, 25u);
    EXPECT_EQ(d.LinesOf(8).size(), 2 * steps); // the p = 0.05 pair, drawn again thick
    const std::vector<Call> dashed = d.LinesOf(1, DrawStyle::Dash);
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_DOUBLE_EQ(dashed[0].x1, Log10(2));
    EXPECT_EQ(dashed[0].y1, -6);
    EXPECT_EQ(dashed[0].y2, 3);
    // The thick curves end at lg 150 on the 0.05 quantiles.
    const Call last = d.LinesOf(8).back();
    EXPECT_DOUBLE_EQ(last.x2, Log10(150));
    EXPECT_DOUBLE_EQ(last.y2, Log10(ChiSquareQuantiles(150).ChiSquareLower[2]));
    for (const QString& label : {QString("150"), FormatSignificant(1E-6, 2, 7), QString("0.001"), QString("1000")})
        EXPECT_NE(d.canvas.FindText(label), nullptr) << label.toStdString();
}

// Curves that enter the frame from above start at their own crossing of YEnd.
TEST(DrawFunctionGraph, TCurvesEnterAtTheirOwnCrossings) {
    Drawing d(FunctionT);
    const std::vector<double> steps = TAbscissas();
    const double top = d.st.Scale.YEnd;
    std::vector<Call> entering;
    for (const Call& c : d.LinesOf(1))
        if (c.y1 == top && c.x1 > 0 && c.x1 != c.x2) entering.push_back(c);
    ASSERT_GE(entering.size(), 4u);
    for (const Call& c : entering) {
        const double f = std::pow(10.0, c.x2);
        const auto at = std::find_if(steps.begin(), steps.end(), [&](double s) { return std::fabs(s - f) < 1E-9; });
        ASSERT_NE(at, steps.end());
        const double prev = at == steps.begin() ? 1 : *(at - 1);
        const StudentTValues now = StudentTTable(*at), before = StudentTTable(prev);
        int level = -1;
        for (int i = 0; i < 9; ++i)
            if (std::fabs(now.StudentT[i] - c.y2) < 1E-12) level = i;
        ASSERT_GE(level, 0);
        const double xPrev = Log10(prev);
        const double expected =
            xPrev + (before.StudentT[level] - top) / (before.StudentT[level] - c.y2) * (c.x2 - xPrev);
        EXPECT_NEAR(c.x1, expected, 1E-12);
    }
    // Nothing is drawn above the frame.
    for (const Call& c : d.canvas.Lines()) EXPECT_LE(std::max(c.y1, c.y2), top + 1E-12);
}

// Two curves falling below YEnd in the same step: each starts at its own crossing, and neither
// crossing moves the step's start for the curves after it.
TEST(DrawTCurvesStep, TwoCrossingsInOneStep) {
    TabulonState st;
    SelectFunction(st, FunctionT);
    st.CurveLastX = 0;
    st.CurveLastY.fill(0);
    st.CurveLastY[1] = 20;
    st.CurveLastY[2] = 30;
    RecordingCanvas c;
    DrawTCurvesStep(c, st, 1.25);
    const double x = Log10(1.25);
    const StudentTValues t = StudentTTable(1.25);
    const std::vector<Call> lines = c.Lines();
    ASSERT_EQ(lines.size(), 4u); // the curves of p below 0.05 stay above YEnd at f = 1.25
    EXPECT_NEAR(lines[0].x1, (20 - 10) / (20 - t.StudentT[0]) * x, 1E-15);
    EXPECT_NEAR(lines[1].x1, (30 - 10) / (30 - t.StudentT[1]) * x, 1E-15);
    EXPECT_NE(lines[0].x1, lines[1].x1);
    EXPECT_EQ(lines[0].y1, 10);
    EXPECT_EQ(lines[2].x1, 0); // the curves below YEnd start where the step starts
    EXPECT_DOUBLE_EQ(st.CurveLastX, x);
    EXPECT_DOUBLE_EQ(st.CurveLastY[2], t.StudentT[1]);
}

TEST(DrawFunctionGraph, TMeanOrdinate) {
    Drawing d(FunctionT);
    ChooseTOrdinate(d.st, "Mean");
    d.Draw();
    EXPECT_NE(d.canvas.FindText("Student's t / Sqr(N)"), nullptr);
    // The thick curve starts at t/sqrt 2 of f = 1.
    const std::vector<Call> thick = d.LinesOf(2);
    ASSERT_FALSE(thick.empty());
    EXPECT_DOUBLE_EQ(thick.front().y1, StudentTTable(1).StudentT[3] / std::sqrt(2.0));
    EXPECT_EQ(thick.size(), TAbscissas().size());
}

TEST(DrawFunctionGraph, FFamilyOverEitherAbscissa) {
    for (const QString& abscissa : {QString("f1"), QString("f2")}) {
        Drawing d(FunctionF);
        ChooseAbscissa(d.st, abscissa);
        d.Draw();
        const std::vector<Call> curves = d.LinesOf(1);
        const size_t points = FAbscissas().size();
        // The 11 curves of FAbscissas().size() segments each follow the frame and the ticks.
        ASSERT_GE(curves.size(), 11 * points);
        const Call& first = curves[curves.size() - 11 * points + 1]; // after a first step to f = 1 itself
        EXPECT_EQ(first.x1, 0);
        // Over f1 the curve v = 1 is F(f, 1), over f2 F(1, f): its value at f = 2 tells them apart.
        const double expected = abscissa == "f1" ? FCritical95(2, 1) : FCritical95(1, 2);
        EXPECT_NEAR(first.y2, Log10(expected), 1E-12) << abscissa.toStdString();
        EXPECT_NE(d.canvas.FindText("F-Value (logarithmic scale) for p = 0.05 and various " + d.st.OtherDf), nullptr);
    }
}

TEST(DrawFunctionGraph, NormalCurvesAndMarkers) {
    Drawing cp(FunctionCP);
    DragTo(cp.st, 1.5);
    cp.Draw();
    const std::vector<Call> dashed = cp.LinesOf(1, DrawStyle::Dash);
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_EQ(dashed[0].x1, 1.5);

    Drawing z(FunctionZ);
    bool start = false, end = false;
    for (const Call& c : z.canvas.Lines()) {
        EXPECT_TRUE(std::isfinite(c.y1) && std::isfinite(c.y2));
        if (c.x1 == 0.001 && c.y1 == -4) start = true;
        if (c.x2 == 0.999 && c.y2 == 4) end = true;
    }
    EXPECT_TRUE(start);
    EXPECT_TRUE(end);

    Drawing p(FunctionP);
    const std::vector<Call> solid = p.LinesOf(1);
    const Call& mark = solid.back(); // P's short line at the individual t
    const double x = Log10(2);
    EXPECT_NEAR(mark.x1, x - p.st.Scale.XRange / 50, 1E-12);
    EXPECT_NEAR(mark.x2, x + p.st.Scale.XRange / 50, 1E-12);
    EXPECT_DOUBLE_EQ(mark.y1, Log10(TwoSidedP(2, 2)));
    EXPECT_EQ(p.canvas.FindText("0.0001") != nullptr, true);
}

} // namespace
