// The four graphs and their printed row, on a recording canvas.
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "TrivarFixtures.h"
#include "trivar/Output.h"
#include "trivar/Trivar.h"
#include "trivar/TrivarGraph.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::trivar;
using namespace qv::trivar::testing;

namespace {

using Kind = RecordingCanvas::Kind;

// The sample analysed with s = 0.5 and its walk, as the program leaves it.
TrivarState SampleState() {
    TrivarState st;
    st.Headers = {"A: Temperature", "B: pH", "C: Time", "R: Yield"};
    st.Dimensions = {"[C]", "[-]", "[min]", "[%]"};
    st.Input = {SampleLow, SampleHigh, SampleYields};
    st.Design = PrepareDesign(SampleLow, SampleHigh);
    st.Model = ComputeEffects(st.Design, SampleYields, SignificanceThreshold(0.5));
    st.Limits = DesignLimits(SampleLow, SampleHigh, SampleYields);
    st.Windows = LimitWindows(st.Limits);
    st.Ascent = SearchSteepestAscent(st.Model, st.Design, st.Limits, st.Limits.TargetUpper, st.Windows.Target);
    st.Windows.Target = st.Ascent.TargetWindow;
    st.Point = st.Design.Centre;
    return st;
}

std::vector<RecordingCanvas::Call> FilledMarks(const RecordingCanvas& c, double yFrom, double yTo) {
    std::vector<RecordingCanvas::Call> marks;
    for (const auto& call : c.Circles())
        if (call.fillStyle == FillStyle::Solid && call.y1 >= yFrom && call.y1 <= yTo) marks.push_back(call);
    return marks;
}

} // namespace

TEST(TrivarGraph, RunsOnTheWindowsEdgeAreLeftOutStepsAlwaysDrawn) {
    TrivarState st = SampleState();
    RecordingCanvas inside;
    DrawFactorGraph(inside, st, 0, false);
    EXPECT_EQ(FilledMarks(inside, 1, 8).size(), 8u);
    EXPECT_EQ(FilledMarks(inside, 9, 18).size(), st.Ascent.Steps.size());
    ASSERT_NE(inside.FindText("A: Temperature  [C]"), nullptr);
    EXPECT_DOUBLE_EQ(inside.FindText("A: Temperature  [C]")->y1, 0);
    ASSERT_NE(inside.FindText("60  ...  80"), nullptr);
    EXPECT_DOUBLE_EQ(inside.FindText("60  ...  80")->y1, -1);
    ASSERT_EQ(inside.Boxes().size(), 1u);
    EXPECT_TRUE(Near(inside.Boxes()[0].y1, -2) && Near(inside.Boxes()[0].y2, 19));

    // A window whose edges are the two levels: no run is inside it, the steps at 80 still are drawn.
    st.Windows.Factor[0] = {60, 80, 20};
    RecordingCanvas edge;
    DrawFactorGraph(edge, st, 0, false);
    EXPECT_TRUE(FilledMarks(edge, 1, 8).empty());
    EXPECT_EQ(FilledMarks(edge, 9, 18).size(), st.Ascent.Steps.size());
}

TEST(TrivarGraph, TheInterpolatedPointOnlyWhileInterpolating) {
    const TrivarState st = SampleState();
    for (bool on : {false, true}) {
        RecordingCanvas c;
        DrawTargetGraph(c, st, on);
        int open = 0;
        for (const auto& call : c.Circles())
            if (call.fillStyle == FillStyle::Transparent) {
                ++open;
                EXPECT_DOUBLE_EQ(call.y1, 8.5);
                EXPECT_DOUBLE_EQ(call.x2, st.Windows.Target.Range / 50);
            }
        EXPECT_EQ(open, on ? 1 : 0);
        EXPECT_NE(c.FindText(" 57.03  ...   70.49"), nullptr) << c.TextStrings().join("|").toStdString();
    }
}

TEST(TrivarGraph, ThePrintedRowStartsAtTheMarginInLandscapeAndIsCentredInPortrait) {
    const TrivarState st = SampleState();
    PageSetup page;
    page.GraphLengthX = 8000;
    page.GraphLengthY = 5670;
    page.OffsetLeft = 700;
    page.PrintableWidth = 9600;
    for (int orientation : {1, 2}) {
        for (int p = 0; p < 4; ++p) {
            RecordingCanvas c(11000, 15000);
            c.CurrentY = 1500;
            SetTrivarPrinterScale(c, orientation, page, st, p);
            const AxisWindow w = p < 3 ? st.Windows.Factor[static_cast<size_t>(p)] : st.Windows.Target;
            const double uX = w.Range * 4 / page.GraphLengthX;
            const double startTwips = (w.Start - c.ScaleLeft()) / uX;
            const double expected = orientation == 2
                                        ? page.OffsetLeft + p * page.GraphLengthX / 4
                                        : page.OffsetLeft + page.PrintableWidth / 2.0 + (p - 2) * page.GraphLengthX / 4;
            EXPECT_NEAR(startTwips, expected, 1e-6) << orientation << " " << p;
            // The frame's top (19) lies under the printer's position.
            EXPECT_NEAR((c.ScaleTop() - 19) / (21 / page.GraphLengthY),
                        1500 + 0.075 * page.GraphLengthY + 2 * page.GraphLengthY / 21, 1e-6);
        }
    }
}

// Eight equal results: the target graph is drawn in a window of their own scale, on screen and
// on the page: the runs and steps inside the frame, the caption and the limits centred over it,
// all within the printed graph's place on the page.
TEST(TrivarGraph, EqualResultsDrawASoundTargetGraph) {
    TrivarState st = SampleState();
    st.Input.Results.fill(5);
    st.Model = ComputeEffects(st.Design, st.Input.Results, SignificanceThreshold(0.5));
    st.Limits = DesignLimits(SampleLow, SampleHigh, st.Input.Results);
    st.Windows = LimitWindows(st.Limits);
    st.Ascent = SearchSteepestAscent(st.Model, st.Design, st.Limits, st.Limits.TargetUpper, st.Windows.Target);
    st.Windows.Target = st.Ascent.TargetWindow;
    const AxisWindow& w = st.Windows.Target;
    ASSERT_GT(w.Range, 0);

    PageSetup page;
    page.GraphLengthX = 8000;
    page.GraphLengthY = 5670;
    page.OffsetLeft = 1134;
    page.PrintableWidth = 9638;
    RecordingCanvas screen(3000, 12000), paper(11906, 16838);
    screen.Scale(w.Start, 19, w.End, -2);
    paper.CurrentY = 1500;
    SetTrivarPrinterScale(paper, 1, page, st, 3);
    for (RecordingCanvas* c : {&screen, &paper}) {
        DrawTargetGraph(*c, st, false);
        EXPECT_EQ(FilledMarks(*c, 1, 8).size(), 8u);
        EXPECT_EQ(FilledMarks(*c, 9, 18).size(), st.Ascent.Steps.size());
        for (const auto& mark : FilledMarks(*c, 1, 18)) EXPECT_TRUE(w.Contains(mark.x1)) << mark.x1;
        const QString limits =
            FormatSignificant(4.75, 4, 9) + "  ...  " + FormatSignificant(st.Ascent.WorkingUpperTarget, 4, 9);
        for (const QString& text : {st.Headers[3] + "  " + st.Dimensions[3], limits}) {
            const auto* t = c->FindText(text);
            ASSERT_NE(t, nullptr) << text.toStdString() << " in " << c->TextStrings().join("|").toStdString();
            EXPECT_NEAR(t->x1 + c->TextWidth(text) / 2, (w.Start + w.End) / 2, 1e-9 * w.Range);
            EXPECT_GE(t->x1, w.Start);
        }
    }
    // On paper the frame of the target graph lies within the printable width, below the top.
    const auto toTwipsX = [&](double x) {
        return (x - paper.ScaleLeft()) / paper.ScaleWidth() * paper.AreaWidthTwips();
    };
    const auto toTwipsY = [&](double y) {
        return (y - paper.ScaleTop()) / paper.ScaleHeight() * paper.AreaHeightTwips();
    };
    ASSERT_EQ(paper.Boxes().size(), 1u);
    const RecordingCanvas::Call frame = paper.Boxes()[0];
    EXPECT_GE(toTwipsX(frame.x1), page.OffsetLeft);
    EXPECT_LE(toTwipsX(frame.x2), page.OffsetLeft + page.PrintableWidth);
    EXPECT_GT(toTwipsY(frame.y2), 1500);
    const auto* caption = paper.FindText(FormatSignificant(4.75, 4, 9) + "  ...  " +
                                         FormatSignificant(st.Ascent.WorkingUpperTarget, 4, 9));
    ASSERT_NE(caption, nullptr);
    EXPECT_GT(toTwipsX(caption->x1), toTwipsX(frame.x1));
    EXPECT_GT(toTwipsY(caption->y1), 1500);
}

// The four graphs share the page (and the clipboard's picture): every graph's marks are cut at
// its own frame, the open circle of an R beyond the target window included, and the cut is
// lifted after each graph, so that the next one's captions are whole.
TEST(TrivarGraph, EveryGraphsMarksAreCutAtItsOwnFrame) {
    TrivarState st = SampleState();
    st.InterpolationMode = 1;
    st.Point = st.Limits.Upper;
    st.PointR = st.Windows.Target.End + 2 * st.Windows.Target.Range;
    PageSetup page;
    page.GraphLengthX = 8000;
    page.GraphLengthY = 5670;
    page.OffsetLeft = 1134;
    page.PrintableWidth = 9638;
    RecordingCanvas paper(11906, 16838);
    for (int p = 0; p < 4; ++p) {
        paper.calls.clear();
        paper.CurrentY = 1500;
        SetTrivarPrinterScale(paper, 1, page, st, p);
        if (p == 3)
            DrawTargetGraph(paper, st, true);
        else
            DrawFactorGraph(paper, st, p, true);
        const AxisWindow w = p < 3 ? st.Windows.Factor[static_cast<size_t>(p)] : st.Windows.Target;
        int open = 0, marks = 0;
        for (const auto& call : paper.calls) {
            if (call.kind == Kind::Print) {
                EXPECT_FALSE(call.clip) << p << " " << call.text.toStdString();
            }
            if (call.kind != Kind::Circle && call.kind != Kind::Line) continue;
            ++marks;
            ASSERT_TRUE(call.clip) << "graph " << p;
            EXPECT_EQ(*call.clip, (std::array<double, 4>{w.Start, -2, w.End, 19})) << "graph " << p;
            if (call.fillStyle == FillStyle::Transparent && call.kind == Kind::Circle) ++open;
        }
        EXPECT_EQ(open, 1) << p;
        EXPECT_GE(marks, 8 + int(st.Ascent.Steps.size()) + 1) << p;
        ASSERT_EQ(paper.calls.back().kind, Kind::Clip) << p;
        EXPECT_TRUE(paper.calls.back().cleared) << p;
    }
}

// On the printed row of four narrow graphs a long header is set smaller, within its frame; a
// caption that fits keeps its size.
TEST(TrivarGraph, ACaptionWiderThanItsFrameIsSetSmallerWithinIt) {
    TrivarState st = SampleState();
    st.Headers[0] = "A: Temperature of the heating bath";
    PageSetup page;
    page.GraphLengthX = 8000;
    page.GraphLengthY = 5670;
    page.OffsetLeft = 1134;
    page.PrintableWidth = 9638;
    for (int k : {0, 1}) {
        RecordingCanvas paper(11906, 16838);
        paper.SetFont({"Arial", 10, false, false});
        paper.CurrentY = 1500;
        SetTrivarPrinterScale(paper, 1, page, st, k);
        DrawFactorGraph(paper, st, k, false);
        const AxisWindow& w = st.Windows.Factor[static_cast<size_t>(k)];
        const QString caption = st.Headers[static_cast<size_t>(k)] + "  " + st.Dimensions[static_cast<size_t>(k)];
        const auto* t = paper.FindText(caption);
        ASSERT_NE(t, nullptr) << k;
        paper.SetFont(t->font);
        EXPECT_GE(t->x1, w.Start) << k;
        EXPECT_LE(t->x1 + paper.TextWidth(caption), w.End) << k;
        EXPECT_EQ(t->font.Size < 10, k == 0) << k;
        // The font in force afterwards is the one before.
        EXPECT_EQ(paper.Texts().back().font.Size, 10) << k;
    }
}
