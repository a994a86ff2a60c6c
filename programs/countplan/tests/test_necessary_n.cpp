// Countplan's computation without windows: the necessary N, the distances of the table, the
// staircases and the density, and the decisions of the inputs.
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "countplan/NecessaryN.h"
#include "countplan/NecessaryNGraph.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::countplan;

namespace {

struct Core : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    CountplanState st;
    void SetUp() override { SetStartValues(st, state); }
    int p() const { return state.ProbabilityIndex; }
};

TEST_F(Core, StartValues) {
    EXPECT_EQ(st.Limits.SpecLower, 95);
    EXPECT_EQ(st.Limits.SpecUpper, 100);
    EXPECT_EQ(st.Limits.SelectedMean, 98.5);
    EXPECT_EQ(st.Limits.LimitsCentre, 98.5);
    EXPECT_EQ(st.Limits.ExperimentalSD, 0.3);
    EXPECT_EQ(st.Limits.LimitMode, LimitIndivid);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(st.Scale.XStart, 94);
    EXPECT_EQ(st.Scale.XEnd, 101);
    EXPECT_EQ(st.Scale.XTick, 1);
    EXPECT_EQ(st.Scale.YEnd, 20);
    EXPECT_EQ(st.Scale.YTick, 5);
}

// The first N that passes is reported (the old rule reported one less from 4 on, and 2 for a
// first passing N of 3, which its own test refuses at N = 2).
TEST_F(Core, NecessaryNIsTheFirstNThatPasses) {
    const struct {
        double mean;
        int upper, lower;
    } cases[] = {
        {98.5, 2, 2},         {99.0, 3, 2}, {99.6, 4, 2}, {99.8, 9, 2},        {99.9, BeyondMaxN, 2},
        {100, BeyondMaxN, 2}, {95.5, 2, 4}, {95.2, 2, 9}, {95, 2, BeyondMaxN},
    };
    for (const auto& c : cases) {
        NecessaryN(st.Limits, p(), c.mean);
        EXPECT_EQ(st.Limits.UpperN, c.upper) << c.mean;
        EXPECT_EQ(st.Limits.LowerN, c.lower) << c.mean;
        // The reported N passes its own test and N - 1 does not.
        const int n = c.mean > 98 ? st.Limits.UpperN : st.Limits.LowerN;
        if (n <= MaxN) {
            const double d = Distance(p(), 0.3, n);
            EXPECT_TRUE(c.mean > 98 ? c.mean + d < 100 : c.mean - d > 95) << c.mean;
            if (n > 2) {
                const double d1 = Distance(p(), 0.3, n - 1);
                EXPECT_FALSE(c.mean > 98 ? c.mean + d1 < 100 : c.mean - d1 > 95) << c.mean;
            }
        }
    }
    EXPECT_EQ(NText(BeyondMaxN), "> 20");
    EXPECT_EQ(NText(9), "9");
}

TEST_F(Core, TableOfDistances) {
    // d = t SD / sqrt(N) with SD 0.3 at p = 0.05 (one-sided).
    const struct {
        int n;
        double d;
        const char* shown;
    } cases[] = {{2, 1.33939, "1.34"},   {3, 0.505900, "0.506"},  {4, 0.352787, "0.353"},  {5, 0.285904, "0.286"},
                 {9, 0.185981, "0.186"}, {10, 0.173934, "0.174"}, {20, 0.116008, "0.116"}, {30, 0.0930689, "0.0931"}};
    const std::vector<QStringList> texts = ValuesTableTexts(st.Limits, p());
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(texts[0][1], "p = 0.05       SD = \u00b10.3");
    EXPECT_EQ(texts[1], QStringList({"N  ", "distance", "minimum value", "maximum value"}));
    for (const auto& c : cases) {
        EXPECT_NEAR(Distance(p(), 0.3, c.n), c.d, 5E-6 * c.d) << c.n;
        const auto row = std::find_if(texts.begin() + 2, texts.end(),
                                      [&c](const QStringList& r) { return r[0] == QString::number(c.n); });
        ASSERT_NE(row, texts.end()) << c.n;
        EXPECT_EQ((*row)[1].trimmed(), c.shown) << c.n;
    }
    EXPECT_EQ(texts[2][2].trimmed(), "96.34");
    EXPECT_EQ(texts[2][3].trimmed(), "98.66");
}

TEST_F(Core, RangeOfTheTableEmptyOnlyWhenTwoDistancesFillTheLimits) {
    // d(30) = 0.0930689 at SD 0.3: the limits 0.186 apart are just wider than 2d.
    const struct {
        double lower, upper;
        bool range;
    } cases[] = {{95, 95.187, true}, {95, 95.1862, true}, {95, 95.1861, false}, {95, 95.1, false}};
    for (const auto& c : cases) {
        st.Limits.SpecLower = c.lower;
        st.Limits.SpecUpper = c.upper;
        const ValuesRow last = ValuesRows(st.Limits, p()).back();
        ASSERT_EQ(last.N, 30);
        EXPECT_EQ(last.HasRange, c.upper - c.lower > 2 * last.D) << c.upper;
        EXPECT_EQ(last.HasRange, c.range) << c.upper;
        const QStringList row = ValuesTableTexts(st.Limits, p()).back();
        EXPECT_EQ(row[2].isEmpty(), !c.range);
        EXPECT_EQ(row[3].isEmpty(), !c.range);
    }
}

TEST_F(Core, ProbabilityIndexPicksTheTableEntry) {
    // Index 7: the two-sided 0.002 entry, shown as 0.001; the t for f = 1 is 318.3.
    state.ProbabilityIndex = 7;
    EXPECT_DOUBLE_EQ(OneSidedP(7), 0.001);
    EXPECT_NEAR(TOfN(7, 2), 318.3, 1);
    EXPECT_EQ(ResultsRows(st.Limits, 7)[1], QStringList({"probab. of error", "0.001"}));
    const QStringList shown = {"0.25", "0.1", "0.05", "0.025", "0.01", "0.005", "0.001"};
    for (int i = 1; i <= CountplanProbabilityCount; ++i) EXPECT_EQ(NumberTextOf(OneSidedP(i)), shown[i - 1]) << i;
    EXPECT_EQ(ProbabilityOptions(), shown);
}

TEST_F(Core, StaircasesEndAtTwentyInsideTheirLimits) {
    for (const bool upper : {true, false}) {
        const std::vector<Segment> s = Staircase(st.Limits, p(), upper, 20);
        ASSERT_FALSE(s.empty());
        // From the centre at height 2, alternately along and up.
        EXPECT_EQ(s.front().X1, 97.5);
        EXPECT_EQ(s.front().Y1, 2);
        const Segment& last = s.back();
        EXPECT_EQ(last.Y1, 20);
        EXPECT_EQ(last.Y2, 20);
        EXPECT_NEAR(upper ? 100 - last.X2 : last.X2 - 95, 0.116008, 1E-6);
        // Each height N spans the means whose first passing N it is.
        for (const Segment& seg : s) {
            if (seg.Y1 != seg.Y2) continue;
            const double mid = (seg.X1 + seg.X2) / 2;
            if (seg.X1 == seg.X2) continue;
            NecessaryN(st.Limits, p(), mid);
            EXPECT_EQ(upper ? st.Limits.UpperN : st.Limits.LowerN, int(seg.Y1)) << mid;
        }
    }
}

// p = 0.001, SD 0.5 and limits 96 ... 100: the centre 98 passes only from N = 5 (d = 1.60), so
// both staircases start there at height 5; nothing is drawn at the centre below it.
TEST_F(Core, StaircasesStartAtTheFirstNTheCentrePasses) {
    st.Limits.SpecLower = 96;
    st.Limits.ExperimentalSD = 0.5;
    for (const bool upper : {true, false}) {
        const std::vector<Segment> s = Staircase(st.Limits, 7, upper, 20);
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.front().X1, 98);
        EXPECT_EQ(s.front().Y1, 5);
        EXPECT_EQ(s.front().Y2, 5);
        EXPECT_NE(s.front().X2, 98);
        for (const Segment& seg : s) EXPECT_GE(std::min(seg.Y1, seg.Y2), 5) << upper;
    }
}

TEST_F(Core, DensityOnlyBelowTwenty) {
    st.Limits.SelectedMean = 99.8;
    NecessaryN(st.Limits, p(), 99.8);
    EXPECT_EQ(DensityN(st.Limits), 9);
    EXPECT_EQ(MarkerN(st.Limits), 9);
    const std::vector<Segment> curve = DensityCurve(st.Limits);
    ASSERT_EQ(curve.size(), 81u);
    EXPECT_NEAR(curve.back().X1, 99.8 - 4 * 0.1, 1E-12);
    EXPECT_EQ(curve.back().Y1, 9);
    // Its peak at the mean: 9 + 0.3989 * 3.
    double peak = 0;
    for (size_t i = 0; i + 1 < curve.size(); ++i) peak = std::max(peak, curve[i].Y2);
    EXPECT_NEAR(peak, 9 + 0.39894228 * 3, 1E-6);

    // Near SLL the density follows the larger N, so it sits at LowerN only when LowerN >= UpperN.
    st.Limits.SelectedMean = 95.5;
    NecessaryN(st.Limits, p(), 95.5);
    EXPECT_EQ(DensityN(st.Limits), 4);
    EXPECT_EQ(MarkerN(st.Limits), 4);

    st.Limits.SelectedMean = 100;
    NecessaryN(st.Limits, p(), 100);
    EXPECT_EQ(MarkerN(st.Limits), 20);
    EXPECT_EQ(DensityN(st.Limits), 0);
    EXPECT_TRUE(DensityCurve(st.Limits).empty());
}

TEST_F(Core, GraphDrawsLabelsDottedLimitsMarkerAndClippedDensity) {
    RecordingCanvas c;
    c.Scale(94 - 0.15 * 7, 21.5, 94 + 1.05 * 7, 20 - 1.125 * 20);
    st.Limits.SelectedMean = 99.8;
    NecessaryN(st.Limits, p(), 99.8);
    DrawNecessaryNGraph(c, st, p(), 3);
    for (const char* text : {"SLL", "SLU", "experimental mean x", "minimal N", "94", "101", "0", "20"})
        EXPECT_NE(c.FindText(text), nullptr) << text;
    // The limit labels stand under their limits, on the line of the axis title.
    EXPECT_EQ(c.FindText("SLL")->y1, c.FindText("experimental mean x")->y1);
    EXPECT_LT(c.FindText("SLL")->x1, 95);
    const auto dotted = Styled(c.Lines(), DrawStyle::Dot);
    EXPECT_TRUE(HasLine(dotted, 95, 0, 95, 20, 1));
    EXPECT_TRUE(HasLine(dotted, 100, 0, 100, 20, 1));
    // The staircases in the drawing width: the upper one rises at x(9) from 9 to 10.
    const double x9 = 100 - Distance(p(), 0.3, 9);
    EXPECT_TRUE(HasLine(c.Lines(), x9, 9, x9, 10, 3));
    ASSERT_EQ(c.Circles().size(), 1u);
    EXPECT_EQ(c.Circles().front().x1, 99.8);
    EXPECT_EQ(c.Circles().front().y1, 9);
    EXPECT_EQ(c.Circles().front().fillStyle, FillStyle::Solid);
    // The density's base line at Nd: the mean +- 4 SD / sqrt(9).
    EXPECT_TRUE(HasLine(c.Lines(), 99.8 - 0.4, 9, 99.8 + 0.4, 9, 3));

    // A density reaching past the frame is cut at its edge.
    st.Limits.SpecUpper = 101.1;
    st.Limits.ExperimentalSD = 0.05;
    st.Limits.SelectedMean = 100.9;
    NecessaryN(st.Limits, p(), 100.9);
    ASSERT_EQ(DensityN(st.Limits), 3);
    c.Clear();
    DrawNecessaryNGraph(c, st, p(), 1);
    int atEdge = 0;
    for (const auto& line : c.Lines()) {
        if (line.y1 <= 3 || line.y1 >= 4 || line.style != DrawStyle::Solid) continue;
        EXPECT_LE(std::max(line.x1, line.x2), 101 + 1E-9);
        if (Near(std::max(line.x1, line.x2), 101)) ++atEdge;
    }
    EXPECT_GT(atEdge, 0);
}

TEST_F(Core, LimitsDialogCommitsOnlyWhenAllPass) {
    const struct {
        QString mode, t1, t2, tick, message;
        bool accepted;
        double lower, upper, xStart, xEnd;
    } cases[] = {
        {LimitPercent, "98", "2", "1", "", true, 96, 100, 95.8, 100.2},
        {LimitIndivid, "100", "95", "0.275", "", true, 95, 100, 94.75, 100.25},
        {LimitIndivid, "100", "95", "5.5", "", true, 95, 100, 94.75, 100.25},
        {LimitIndivid, "100", "95", "0.27", TickRefusal, false, 95, 100, 94, 101},
        {LimitIndivid, "100", "95", "5.6", TickRefusal, false, 95, 100, 94, 101},
        {LimitIndivid, "95", "100", "1", LimitsOrderRefusal, false, 95, 100, 94, 101},
        {LimitIndivid, "95", "95", "1", LimitsOrderRefusal, false, 95, 100, 94, 101},
        {LimitPercent, "98", "0", "1", TickRefusal, false, 95, 100, 94, 101},
        {LimitPercent, "98", "-2", "-0.3", TickRefusal, false, 95, 100, 94, 101},
    };
    for (const auto& c : cases) {
        SetStartValues(st, state);
        if (!c.message.isEmpty()) prompter.ExpectMessage(c.message);
        const LimitsOutcome o = ApplyLimits(state, st, c.mode, c.t1, c.t2, c.tick);
        EXPECT_EQ(o.Accepted, c.accepted) << c.t1.toStdString() << " " << c.tick.toStdString();
        EXPECT_EQ(o.ClearedField, 0);
        EXPECT_NEAR(st.Limits.SpecLower, c.lower, 1E-12);
        EXPECT_NEAR(st.Limits.SpecUpper, c.upper, 1E-12);
        EXPECT_NEAR(st.Scale.XStart, c.xStart, 1E-12);
        EXPECT_NEAR(st.Scale.XEnd, c.xEnd, 1E-12);
        if (!c.accepted) {
            EXPECT_EQ(st.Scale.XTick, 1);
        }
    }
    // The mean outside the new limits goes to their centre.
    SetStartValues(st, state);
    ASSERT_TRUE(ApplyLimits(state, st, LimitPercent, "98", "2", "1").Accepted);
    EXPECT_EQ(st.Limits.SelectedMean, 98.5);
    ASSERT_TRUE(ApplyLimits(state, st, LimitIndivid, "98", "90", "1").Accepted);
    EXPECT_EQ(st.Limits.LimitsCentre, 94);
    EXPECT_EQ(st.Limits.SelectedMean, 94);
    // An empty field is cleared before anything is checked.
    SetStartValues(st, state);
    const LimitsOutcome o = ApplyLimits(state, st, LimitIndivid, "95", "100", "");
    EXPECT_EQ(o.ClearedField, 3);
    EXPECT_EQ(st.Limits.SpecUpper, 100);
}

TEST_F(Core, TypedMeanAndDrag) {
    prompter.ExpectMessage("x-value out of specifications (95 \u00f7 100), input new value");
    EXPECT_EQ(EnterMean(state, st.Limits, "100.1"), TypedMean::Refused);
    EXPECT_EQ(st.Limits.SelectedMean, 98.5);
    EXPECT_EQ(EnterMean(state, st.Limits, ""), TypedMean::Cleared);
    EXPECT_EQ(EnterMean(state, st.Limits, "100"), TypedMean::Accepted);
    EXPECT_EQ(st.Limits.SelectedMean, 100);
    DragMean(st.Limits, p(), 101);
    EXPECT_EQ(st.Limits.SelectedMean, 100);
    EXPECT_EQ(st.Limits.UpperN, BeyondMaxN);
    DragMean(st.Limits, p(), 90);
    EXPECT_EQ(st.Limits.SelectedMean, 95);
    EXPECT_EQ(st.Limits.LowerN, BeyondMaxN);
}

TEST_F(Core, StandardDeviationAskedUntilAboveZero) {
    const QString prompt = "Current value for experimental standard deviation is 0.3\nSet new value !";
    prompter.ExpectInput(prompt, "").ExpectInput(prompt, "-0.2").ExpectMessage(SdRefusal);
    prompter.ExpectInput(prompt, "0").ExpectMessage(SdRefusal).ExpectInput(prompt, "0.5");
    AskExperimentalSD(state, st.Limits);
    EXPECT_EQ(st.Limits.ExperimentalSD, 0.5);
}

} // namespace
