/*
 * Checks the density and cumulative graphs, the result rows and the written comment of a
 * hypothesis test by recording the drawing calls and comparing them with independently stated
 * numbers. Graphs turns means, standard deviations and alpha into scales and a computed result,
 * then hands back a canvas holding the recorded calls. Hatching and CommentLines reduce such a
 * record to shading lines or to lines of text. The canvas is scaled to the axes before a graph is
 * drawn, so recorded coordinates compare directly with limits and densities. The case used most,
 * means 10 and 12 with both SDs 1 and alpha 0.05, has its limit near 11.65 and beta 0.362.
 */
#include "GraphArithmetic.h"
#include "NormalDistribution.h"
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "Statistics.h"
#include "durovodave/HypothesisGraphs.h"
#include "durovodave/HypothesisResults.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::durovodave;

namespace {

using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;

// Holds one complete case: the constructor leaves scales and result ready, so a test can draw at
// once or first change st, for instance to imitate a scale set by hand.
struct Graphs {
    // Must stay declared before state, which is constructed from it: members are initialised in
    // the order of their declaration.
    ScriptedPrompter prompter;
    SharedState state{prompter};
    DurovodaveState st;
    Graphs(int test, double refMean, double refSd, double testMean, double testSd, double alpha = 0.05) {
        HypothesisInput& in = st.Input;
        in.Test = test;
        in.Alpha = alpha;
        in.RefMean = refMean;
        in.RefStdDev = refSd;
        in.TestMean = testMean;
        in.TestStdDev = testSd;
        // Both scales and the risk come from the same filled input. A test that later edits a
        // scale keeps the limits computed here, which is how a limit can end up outside the axis.
        SetHypothesisScales(in, st.DensityScale, st.CumulativeScale);
        st.Result = ComputeTypeTwoRisk(in);
    }
    // Sets the user scale to the window for g before drawing. Without it the recorded coordinates
    // and text widths would not be in the units of the axes.
    void Place(RecordingCanvas& c, const GraphScale& g) {
        const ScaleCorners w = StackedGraphWindow(g);
        c.Scale(w.Left, w.Top, w.Right, w.Bottom);
        c.Clear();
    }
    // Starts with a new canvas on each call, so a second drawing after a change of scale does not
    // mix with the lines of the first.
    RecordingCanvas Density(GraphTarget kind = GraphTarget::Screen) {
        RecordingCanvas c;
        Place(c, st.DensityScale);
        DrawDensityGraph(c, kind, state, st);
        return c;
    }
    RecordingCanvas Cumulative() {
        RecordingCanvas c;
        Place(c, st.CumulativeScale);
        DrawCumulativeGraph(c, GraphTarget::Screen, state, st);
        return c;
    }
};

// The hatching: vertical lines from the axis (y1 = 0) in the given style inside the frame (the
// frame's sides are not).
std::vector<Call> Hatching(const RecordingCanvas& c, const GraphScale& s, DrawStyle style) {
    // The foot must be exactly on the axis and x strictly inside the frame. The solid limit line
    // meets the same conditions, so a test that looks at solid hatching has to allow for it.
    std::vector<Call> out;
    for (const Call& l : c.Lines())
        if (l.style == style && l.x1 == l.x2 && l.y1 == 0 && l.y2 > 0 && l.x1 > s.XStart && l.x1 < s.XEnd)
            out.push_back(l);
    return out;
}

// Test mean above reference mean: alpha is the reference's area right of the limit, beta the test
// distribution's area left of it.
TEST(DrawDensityGraph, Test1LimitAndHatchedAreas) {
    Graphs g(TestGreater, 10, 1, 12, 1);
    const RecordingCanvas c = g.Density();
    // Compared with == below, which works only while the drawing passes the limit on unchanged
    // instead of deriving x from a step count.
    const double L = g.st.Result.CriticalLimit;
    const GraphScale& s = g.st.DensityScale;
    EXPECT_DOUBLE_EQ(s.XTickLength, s.XRange / 50);
    EXPECT_DOUBLE_EQ(s.YTickLength, s.YRange / 50);
    EXPECT_NE(c.FindText("X-value"), nullptr);
    EXPECT_NE(c.FindText("Probability density"), nullptr);

    // The limit line to 0.7 YEnd.
    int limitLines = 0;
    // The height tells this line from the hatching line that also starts at L, whose top is the
    // reference density there.
    for (const Call& l : c.Lines())
        if (l.x1 == L && l.x2 == L && l.y1 == 0 && std::fabs(l.y2 - 0.7 * s.YEnd) < 1E-12) ++limitLines;
    EXPECT_EQ(limitLines, 1);

    // alpha: solid, from L upward to the end of the reference curve, to the reference density.
    const double step = s.XRange / 150;
    // 150 steps span the abscissa. The reference curve ends 3.2 SDs above its mean, 10 + 3.2 =
    // 13.2, and the hatching has to stop there too.
    const std::vector<Call> alpha = Hatching(c, g.st.DensityScale, DrawStyle::Solid);
    ASSERT_FALSE(alpha.empty());
    for (const Call& l : alpha) {
        // Its height is a fixed share of the axis and not a density, so the density check below
        // would fail on it.
        if (l.x1 == L && l.y2 == 0.7 * s.YEnd) continue; // the limit line
        EXPECT_GE(l.x1, L);
        EXPECT_LE(l.x1, 13.2 + 1E-12);
        EXPECT_NEAR(l.y2, NormalDensity(l.x1 - 10), 1E-12);
    }
    // The limit line and the lines at L, L + step, ... up to 13.2.
    EXPECT_EQ(static_cast<int>(alpha.size()), 2 + static_cast<int>(std::floor((13.2 - L) / step)));
    // beta: dotted, from L downward to the end of the test curve, to the test density.
    const std::vector<Call> beta = Hatching(c, g.st.DensityScale, DrawStyle::Dot);
    ASSERT_FALSE(beta.empty());
    // The hatching runs downward from the limit, so the first recorded line is the one at L
    // itself.
    EXPECT_DOUBLE_EQ(beta.front().x1, L);
    for (const Call& l : beta) {
        EXPECT_LE(l.x1, L);
        EXPECT_GE(l.x1, 8.8 - 1E-12);
        EXPECT_NEAR(l.y2, NormalDensity(l.x1 - 12), 1E-12);
    }
    // The dotted style must not leak out of the drawing into whatever uses the canvas next.
    EXPECT_EQ(c.DrawStyle, DrawStyle::Solid);

    // Equal SDs: "Reference" above "Test", each centred on its mean.
    const Call* ref = c.FindText("Reference");
    const Call* test = c.FindText("Test");
    ASSERT_NE(ref, nullptr);
    ASSERT_NE(test, nullptr);
    EXPECT_DOUBLE_EQ(ref->y1, 0.96 * s.YEnd);
    EXPECT_DOUBLE_EQ(test->y1, 0.9 * s.YEnd);
    // The recorded x is the left edge of the text; half the text's width further on must be the
    // mean. fabs keeps the check independent of the sign of the width.
    EXPECT_NEAR(ref->x1 + std::fabs(c.TextWidth("Reference")) / 2, 10, 1E-12);
}

TEST(DrawDensityGraph, Test3HatchesBothTailsAndTheCentre) {
    // The SDs differ on purpose: the limits depend on the reference's SD 1, while the hatched beta
    // area follows the test's curve with SD 2.
    Graphs g(TestDiffers, 10, 1, 12, 2);
    const RecordingCanvas c = g.Density();
    const double L1 = g.st.Result.CriticalLimit, L2 = g.st.Result.UpperCriticalLimit;
    // Solid lines are counted per tail, and a line exactly on a limit belongs to that limit's
    // tail. One strictly between the limits is an error, as that region belongs to beta.
    int below = 0, above = 0;
    for (const Call& l : Hatching(c, g.st.DensityScale, DrawStyle::Solid)) {
        if (l.x1 <= L1)
            ++below;
        else if (l.x1 >= L2)
            ++above;
        else
            ADD_FAILURE() << "alpha hatching between the limits at " << l.x1;
    }
    // More than two, since the limit line and a single hatching line at the limit would already
    // give two.
    EXPECT_GT(below, 2); // with the limit line
    EXPECT_GT(above, 2);
    for (const Call& l : Hatching(c, g.st.DensityScale, DrawStyle::Dot)) {
        EXPECT_GE(l.x1, L1);
        EXPECT_LE(l.x1, L2);
        // For an SD of 2 the standard density is taken at (x - 12) / 2 and divided by 2, so that
        // the area stays 1. At x = 12 that gives about 0.399 / 2 = 0.199.
        EXPECT_NEAR(l.y2, NormalDensity((l.x1 - 12) / 2) / 2, 1E-12);
    }
    // The reference is the narrower, higher curve: its label is the upper one.
    EXPECT_DOUBLE_EQ(c.FindText("Reference")->y1, 0.96 * g.st.DensityScale.YEnd);
    EXPECT_DOUBLE_EQ(c.FindText("Test")->y1, 0.9 * g.st.DensityScale.YEnd);
}

// After Define Scale the limit may lie outside the abscissa: no limit line and no hatching in the
// density graph, but the read-off lines of the cumulative graph are still drawn. A scale far
// narrower than the hatching's steps stays a short drawing.
TEST(DrawDensityGraph, LimitOutsideTheScale) {
    Graphs g(TestGreater, 10, 1, 12, 1);
    // Moves both abscissas to 14 to 20, well right of the limit near 11.65. XRange is set along
    // with the ends because the drawing reads it as a separate value.
    for (GraphScale* s : {&g.st.DensityScale, &g.st.CumulativeScale}) {
        s->XStart = 14;
        s->XEnd = 20;
        s->XRange = 6;
        s->XTick = 1;
    }
    const RecordingCanvas density = g.Density();
    EXPECT_TRUE(Hatching(density, g.st.DensityScale, DrawStyle::Dot).empty());
    for (const Call& l : Hatching(density, g.st.DensityScale, DrawStyle::Solid)) ADD_FAILURE() << l.x1;
    const RecordingCanvas cumulative = g.Cumulative();
    const double L = g.st.Result.CriticalLimit;
    int readOff = 0;
    // The dashed lines to the ordinate also begin at L, so this counts them together with the
    // vertical ones.
    for (const Call& l : cumulative.Lines())
        if (l.x1 == L) ++readOff;
    EXPECT_EQ(readOff, 5);

    // The window now lies just right of the limit, inside the alpha area. Its step is 1E-9 / 150,
    // about 7E-12, so stepping there from the limit, some 0.05 away, would take billions of lines.
    for (GraphScale* s : {&g.st.DensityScale}) {
        s->XStart = 11.7;
        s->XEnd = 11.7 + 1E-9;
        s->XRange = 1E-9;
        s->XTick = 1E-10;
    }
    const RecordingCanvas narrow = g.Density();
    // The upper bound shows that lines outside the window are not drawn or recorded; the lower
    // bound on the next line shows that the visible part is still hatched.
    EXPECT_LT(narrow.Lines().size(), 1000u);
    EXPECT_GT(Hatching(narrow, g.st.DensityScale, DrawStyle::Solid).size(), 100u);
}

TEST(DrawDensityGraph, PrintedWidthAndLabelsThatDoNotFit) {
    Graphs g(TestGreater, 10, 1, 12, 1);
    g.state.Page.LineWidth = 2;
    const RecordingCanvas printed = g.Density(GraphTarget::Printer);
    // ASSERT instead of EXPECT stops at the first wrong width, where otherwise each hatching line
    // would report the same failure.
    for (const Call& l : printed.Lines()) ASSERT_EQ(l.width, 5);

    // A picture 300 twips wide: "Reference" (810 twips at size 9) cannot fit, "Test" can.
    RecordingCanvas small(300, 300);
    small.SetFont({"Arial", 3, false, false});
    g.Place(small, g.st.DensityScale);
    DrawDensityGraph(small, GraphTarget::Screen, g.state, g.st);
    EXPECT_EQ(small.FindText("Reference"), nullptr);
    EXPECT_NE(small.FindText("Test"), nullptr);
}

// The first solid read-off line of each distribution, by the order of the means in test 3.
TEST(DrawCumulativeGraph, Test3ReadOffLinesFollowTheMeans) {
    for (const bool refBelow : {true, false}) {
        SCOPED_TRACE(refBelow);
        // Swapping the means mirrors the picture: the reference is at 10 and the test at 12, then
        // the other way round. The SDs stay equal so that only the order changes.
        Graphs g(TestDiffers, refBelow ? 10 : 12, 1, refBelow ? 12 : 10, 1);
        const RecordingCanvas c = g.Cumulative();
        EXPECT_NE(c.FindText("Cumulative probability"), nullptr);
        const double L1 = g.st.Result.CriticalLimit, L2 = g.st.Result.UpperCriticalLimit;
        std::vector<Call> readOff;
        // Keeps the order of drawing, on which the index checks below rely: entries 0 to 3 belong
        // to the reference, 4 to 7 to the test.
        for (const Call& l : c.Lines())
            if (l.x1 == L1 || l.x1 == L2) readOff.push_back(l);
        ASSERT_EQ(readOff.size(), 8u);
        const std::vector<DrawStyle> styles{DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dash, DrawStyle::Dot,
                                            DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dash, DrawStyle::Dot};
        for (size_t i = 0; i < styles.size(); ++i) EXPECT_EQ(readOff[i].style, styles[i]) << i;
        // The reference's solid line at L1 when its mean is lower, else at L2; the test's opposite.
        EXPECT_EQ(readOff[0].x1, refBelow ? L1 : L2);
        EXPECT_EQ(readOff[4].x1, refBelow ? L2 : L1);
        // The dashed lines run to the side away from the other distribution.
        const GraphScale& s = g.st.CumulativeScale;
        EXPECT_EQ(readOff[1].x2, refBelow ? s.XStart : s.XEnd);
        EXPECT_EQ(readOff[5].x2, refBelow ? s.XEnd : s.XStart);
        // L1 lies 1.957 SDs below the reference mean in both passes, so this height is about half
        // of alpha, 0.025, whichever mean is lower.
        EXPECT_NEAR(readOff[1].y1, NormalCdf((L1 - g.st.Input.RefMean) / 1), 1E-15);
        // Labels at half height, the reference's left of its mean when it is the lower one.
        const Call* ref = c.FindText("Reference");
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(ref->y1, 0.5);
        EXPECT_EQ(ref->x1 < g.st.Input.RefMean, refBelow);
        // The text looked for includes five trailing blanks.
        EXPECT_NE(c.FindText("Test     "), nullptr);
    }
}

TEST(DrawCumulativeGraph, TicksAndCurves) {
    Graphs g(TestLess, 12, 1, 10, 1);
    const RecordingCanvas c = g.Cumulative();
    const QStringList texts = c.TextStrings();
    for (const char* label : {"0", "0.2", "0.4", "0.6", "0.8", "1"}) EXPECT_TRUE(texts.contains(label)) << label;
    // Both curves: 129 clipped segments each, rising from near 0 to near 1.
    int curve = 0;
    // Strictly rising from left to right, which leaves out axes, ticks and read-off lines. The two
    // curves have 258 segments together; asking for 240 leaves room for some that are cut off or
    // too flat to rise.
    for (const Call& l : c.Lines())
        if (l.x1 < l.x2 && l.y2 > l.y1 && l.style == DrawStyle::Solid) ++curve;
    EXPECT_GE(curve, 2 * 120);
    const double L = g.st.Result.CriticalLimit;
    int solidToOne = 0; // test 2: the test's solid line up to 1
    // A line of another style adds 100, so the sum is 1 only if there is exactly one line up to 1
    // and it is solid.
    for (const Call& l : c.Lines())
        if (l.x1 == L && l.x2 == L && l.y2 == 1) solidToOne += l.style == DrawStyle::Solid ? 1 : 100;
    EXPECT_EQ(solidToOne, 1);
}

TEST(HypothesisResultRows, TenOrElevenRows) {
    Graphs g1(TestGreater, 10, 1, 12, 1);
    // Test 1 has one limit and so ten rows; test 3 has a lower and an upper limit and one row
    // more. The blank rows 2, 5 and 8 separate the groups and keep their places in both.
    std::vector<ResultRow> rows = HypothesisResultRows(g1.st);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (ResultRow{"mean Ref.", "10"}));
    EXPECT_EQ(rows[4], (ResultRow{"std. dev. Test", "1"}));
    EXPECT_EQ(rows[6], (ResultRow{"chosen alpha", "0.05"}));
    EXPECT_EQ(rows[7], (ResultRow{"calculated beta", " 0.362"}));
    EXPECT_EQ(rows[9], (ResultRow{"crit. limit", " 11.65"}));
    for (int empty : {2, 5, 8}) EXPECT_EQ(rows[empty], ResultRow{});
    EXPECT_EQ(HypothesisSubtitle(TestGreater), QString::fromUtf8("Test1 for H1: {µTest > µRef}"));

    Graphs g3(TestDiffers, 10, 1, 12, 1);
    rows = HypothesisResultRows(g3.st);
    ASSERT_EQ(rows.size(), 11u);
    // The upper limit 11.957 is 0.043 below the test mean 12, which leaves a little less than half
    // of that distribution between the limits: 0.483.
    EXPECT_EQ(rows[7].Value, " 0.483");
    EXPECT_EQ(rows[9], (ResultRow{"lower crit. limit", " 8.043"}));
    EXPECT_EQ(rows[10], (ResultRow{"upper crit. limit", " 11.96"}));

    // The limit is 10 - 1.647 = 8.353, about 3.35 SDs below the test mean 11.7. Beta is then about
    // 0.9996, which is shown as a bound instead of being rounded to 1.
    Graphs high(TestLess, 10, 1, 11.7, 1);
    EXPECT_EQ(HypothesisResultRows(high.st)[7].Value, ">0.999");
}

// The comment's lines as printed, Symbol characters written <a>, <b>, <s>.
QStringList CommentLines(const RecordingCanvas& c) {
    // Starts with one open line, and a piece that ends its line opens the next. A comment of two
    // lines thus gives three entries, the last one empty.
    QStringList lines{QString()};
    for (const Call& p : c.Texts()) {
        if (p.font.Name == "Symbol")
            lines.back() += "<" + p.text + ">";
        else
            lines.back() += p.text;
        if (p.endLine) lines.append(QString());
    }
    // Drops the line opened by the final line end. It relies on the last piece ending its line;
    // otherwise that piece's text would be lost here.
    lines.removeLast();
    return lines;
}

// Draws the comment on a canvas in twips and returns its lines; tracker passes back the width that
// the drawing reports.
QStringList Comment(const Graphs& g, GraphTarget kind, double& tracker) {
    RecordingCanvas c;
    const FontSpec font{"Arial", 9, false, false};
    c.SetFont(font);
    c.ScaleTwips();
    DrawHypothesisComment(c, kind, g.st, font, tracker);
    // The drawing switches to Symbol and to bold on its way and has to give the caller's font
    // back.
    EXPECT_EQ(c.Font(), font);
    return CommentLines(c);
}

TEST(DrawHypothesisComment, Test1WithItsNumbers) {
    Graphs g(TestGreater, 10, 1, 12, 1);
    // Starts at an impossible width, so the check for a positive one proves that the drawing has
    // set it.
    double tracker = -1;
    const QStringList lines = Comment(g, GraphTarget::Screen, tracker);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QString::fromUtf8("Test for H1: {µTest > µRef}"));
    EXPECT_EQ(lines[2], QString::fromUtf8("  If test data (µTest = 12,  <s>Test = 1) is compared against reference "
                                          "data (µRef = 10, <s>Ref = 1)"));
    EXPECT_EQ(lines[3], QString::fromUtf8("  under the hypothesis µTest > µRef and the assumed error probability <a> "
                                          "= 0.05 (one-sided), then:"));
    // Symbol pieces appear in angle brackets, so these lines also prove which letters are set in
    // the Symbol font. The sum can be followed by hand: 10 + 1.647 * 1 = 11.647, shown with four
    // digits as 11.65.
    EXPECT_EQ(lines[5], QString::fromUtf8("   -  The critical limit will be given by the upper CL(µRef) = 10 + z(<a>) "
                                          "• <s> Ref  =  10 + 1.647 • 1  =   11.65"));
    EXPECT_EQ(lines[7],
              QString::fromUtf8("   -  For means µTest higher than  11.65 the test {µTest > 10} is fulfilled,"));
    EXPECT_EQ(lines[8], "      the probability that this decision is wrong is 5 %");
    EXPECT_EQ(lines[9], "      (chosen <a>, risk of False Negative which is influenced by <s>Ref).");
    EXPECT_EQ(lines[11], QString::fromUtf8("  -  If the true mean µTest is exactly 12,   36.2 % of the measured means "
                                           "are lower than  11.65."));
    EXPECT_EQ(lines[12], QString::fromUtf8("     In this situation the assumption {µTest > 10} is wrong."));
    EXPECT_EQ(lines[13], "     The probability of therefore not accepting 12 > 10 (although it is true) is  36.2 %");
    EXPECT_EQ(lines[14], "     (calculated <b>, risk of False Positive which is influenced by <s>Test).");
    EXPECT_EQ(lines[16], "  Reze sets with small N are handled as if N were large.");
    for (int empty : {1, 4, 6, 10, 15}) EXPECT_EQ(lines[empty], "") << empty;
    // The window is as wide as the longest tracked line and 300 twips.
    EXPECT_GT(tracker, 300);
    // On paper there is no window to fit, and the width comes back as 0 instead of the starting
    // value.
    double printerTracker = -1;
    Comment(g, GraphTarget::Printer, printerTracker);
    EXPECT_EQ(printerTracker, 0);
}

TEST(DrawHypothesisComment, FactorsAndLimitsOfTheOtherTests) {
    double tracker = 0;
    // Two-sided with alpha 0.05 puts 0.025 in each tail. The factor becomes 1.957 and the limits
    // 10 - 1.957 = 8.043 and 10 + 1.957 = 11.957.
    Graphs g3(TestDiffers, 10, 1, 12, 1);
    QStringList lines = Comment(g3, GraphTarget::Screen, tracker);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QString::fromUtf8("Test for H1: {µTest <> µRef}"));
    EXPECT_TRUE(lines[3].endsWith("(two-sided), then:"));
    EXPECT_EQ(lines[5], QString::fromUtf8("  -  The critical limits will be given by the CL(µRef) = 10 ± z(<a>/2) • "
                                          "<s>Ref  =  10 ± 1.957 • 1  =   8.043 resp.  11.96"));
    EXPECT_EQ(lines[8], "     the probability that this decision is wrong is 5 %");
    EXPECT_TRUE(lines[11].endsWith(" 48.3 % of the measured means are between  8.043"));
    EXPECT_EQ(lines[12],
              QString::fromUtf8("     and  11.96. In this situation the assumption {µTest <> 10} is wrong."));
    EXPECT_TRUE(lines[13].contains("accepting 12 <> 10 "));

    // Test 2 and an alpha of 0.01: the factor is z(0.99) and the line ends on the grid's limit.
    Graphs g2(TestLess, 12, 2, 10, 1, 0.01);
    lines = Comment(g2, GraphTarget::Screen, tracker);
    // Formatted with four digits, as the comment shows it. The value 2.322 is what NormalQuantile
    // itself yields, slightly below the usual table value 2.326.
    const QString factor = FormatSignificant(NormalQuantile(0.99), 4, 9).trimmed();
    EXPECT_EQ(factor, "2.322");
    EXPECT_TRUE(lines[5].startsWith(
        QString::fromUtf8("  -  The critical limit will be given by the lower CL(µRef) = 12 - z(")));
    // The limit is 12 - 2.322 * 2, about 7.36. Taking the text from the result rows checks that
    // comment and table show the same limit.
    EXPECT_TRUE(lines[5].endsWith("12 - " + factor + " • 2  =  " + HypothesisResultRows(g2.st)[9].Value));
    EXPECT_TRUE(lines[11].contains(" % of the measured means are higher than "));
}

TEST(DrawHypothesisComment, NoTestChosen) {
    // Without a chosen test the numbers have no meaning, so only the heading, a blank line and the
    // closing remark may appear.
    Graphs g(NoTest, 10, 1, 12, 1);
    double tracker = 5;
    RecordingCanvas c;
    c.ScaleTwips();
    const FontSpec font{"Arial", 9, false, false};
    c.SetFont(font);
    // Called directly instead of through Comment, because the fonts of the recorded pieces are
    // checked as well.
    DrawHypothesisComment(c, GraphTarget::Screen, g.st, font, tracker);
    EXPECT_EQ(CommentLines(c),
              (QStringList{"Test for H1: ", "", "  Reze sets with small N are handled as if N were large."}));
    ASSERT_FALSE(c.Texts().empty());
    EXPECT_TRUE(c.Texts().front().font.Bold);
    EXPECT_FALSE(c.Texts().back().font.Bold);
    // Even on the screen the width is set to 0 here: the earlier value 5 must not survive.
    EXPECT_EQ(tracker, 0);
}

} // namespace
