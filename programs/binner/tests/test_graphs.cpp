#include "GraphPrimitives.h"
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "Statistics.h"
#include "binner/Binning.h"
#include "binner/Graphs.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::binner;

namespace {

using Kind = RecordingCanvas::Kind;

// vectors: the values of each stacked vector (one vector: not stacked).
BinnerState Binned(const std::vector<std::vector<double>>& vectors, double from, double to, int bins) {
    BinnerState st;
    BinTable& t = st.Table;
    t.VectorCount = static_cast<int>(vectors.size());
    t.FirstColumn = 1;
    t.LastColumn = t.AnalysedColumn = t.VectorCount;
    t.Values = vectors;
    for (const auto& v : vectors) t.Counts.push_back(static_cast<int>(v.size()));
    t.RangeStart = from;
    t.RangeEnd = to;
    t.RangeWidth = to - from;
    t.Bins = bins;
    t.BinWidth = t.RangeWidth / bins;
    EXPECT_EQ(BinVectors(t), -1);
    SetHistogramScales(st);
    st.StackMode = t.VectorCount > 1 ? StackStacked : StackSingle;
    return st;
}

DataTable Headers(int columns) {
    DataTable table;
    table.Resize(1, columns);
    for (int c = 1; c <= columns; ++c) {
        table.Header(c) = "Conc" + QString::number(c);
        table.Dimension(c) = "[mg/l]";
    }
    return table;
}

std::vector<double> OneToTen() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

TEST(DrawHistogram, BoxesTicksAndOverlaySwitch) {
    BinnerState st = Binned({OneToTen()}, 1, 10, 4);
    const DataTable table = Headers(1);
    RecordingCanvas off;
    SetScreenGraphScale(off, st.HistogramScale);
    DrawHistogram(off, st, table, 1);
    const std::vector<RecordingCanvas::Call> boxes = off.Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_DOUBLE_EQ(boxes[0].x1, 1);
    EXPECT_DOUBLE_EQ(boxes[0].x2, 3.25);
    EXPECT_DOUBLE_EQ(boxes[0].y2, 3);
    EXPECT_FALSE(boxes[0].filled);
    EXPECT_NE(off.FindText("Events per bin"), nullptr);
    EXPECT_NE(off.FindText("Conc1  [mg/l]"), nullptr);
    EXPECT_NE(off.FindText("4"), nullptr); // a y tick label (YEnd = HighestCount + 1)

    st.NormalOverlay = 1;
    RecordingCanvas on;
    DrawHistogram(on, st, table, 1);
    const size_t curve = on.Lines().size() - off.Lines().size();
    EXPECT_EQ(curve, 51u); // XStart to XEnd in 50 steps, after a first segment of no length
    // The curve's peak lies at the mean with the histogram's area.
    double peak = 0;
    const std::vector<RecordingCanvas::Call> lines = on.Lines();
    for (size_t i = off.Lines().size(); i < lines.size(); ++i) peak = std::max({peak, lines[i].y1, lines[i].y2});
    EXPECT_NEAR(peak, 10 * 2.25 / st.Table.StdDev[0] / std::sqrt(6.285714), 0.01);

    // On paper the lines are as wide as the caller says.
    RecordingCanvas paper;
    DrawHistogram(paper, st, table, 5);
    for (const auto& l : paper.Lines()) EXPECT_EQ(l.width, 5);
}

TEST(DrawHistogram, StackedStripsWithoutYTicks) {
    BinnerState st = Binned({OneToTen(), {2, 2, 3, 4, 5, 5, 5}, {6, 7, 8, 9, 9}}, 1, 10, 3);
    RecordingCanvas c;
    DrawHistogram(c, st, Headers(3), 1);
    ASSERT_EQ(c.Boxes().size(), 9u);
    const double third = st.HistogramScale.YRange / 3;
    EXPECT_NEAR(c.Boxes()[3].y1, third, 1E-12);           // vector 2 stands on the second strip
    EXPECT_NEAR(c.Boxes()[3].y2, third + 3.0 / 3, 1E-12); // 2, 2, 3 at a third of their height
    // No y tick labels: nothing right-aligned at the y axis.
    const GraphScale& g = st.HistogramScale;
    for (const auto& t : c.Texts())
        EXPECT_GT(std::fabs(t.x1 + c.TextWidth(t.text) - (g.XStart - 1.5 * g.XTickLength)), 1E-9)
            << t.text.toStdString();
    // The baselines of the three strips.
    int baselines = 0;
    for (const auto& l : c.Lines())
        if (l.y1 == l.y2 && l.x1 == st.HistogramScale.XStart && l.x2 == st.HistogramScale.XEnd) ++baselines;
    EXPECT_GE(baselines, 3);
}

TEST(DrawProbabilityScale, FivePointsAndTheScaleTexts) {
    BinnerState st = Binned({{1, 2, 3, 4, 5}}, 0, 6, 3);
    RecordingCanvas c;
    DrawProbabilityScale(c, st, Headers(1), 1);
    const std::vector<RecordingCanvas::Call> circles = c.Circles();
    ASSERT_EQ(circles.size(), 3u); // ranks 1 to 3; the two largest are not plotted
    EXPECT_DOUBLE_EQ(circles[2].x1, 3);
    EXPECT_DOUBLE_EQ(circles[2].y1, NormalQuantile(0.6));
    EXPECT_NEAR(circles[0].x2, st.ProbabilityScale.XRange / 50 / 3, 1E-12);
    int dashed = 0;
    for (const auto& l : c.Lines())
        if (l.style == DrawStyle::Dash) ++dashed;
    EXPECT_EQ(dashed, 5);
    for (const QString& text : {QString(" 10"), QString("50"), QString("5"), QString("95"), QString(" 0 sigma"),
                                QString("-2 sigma"), QString("z-Value"), QString("Cumulative frequency [%]")})
        EXPECT_NE(c.FindText(text), nullptr) << text.toStdString();
    EXPECT_EQ(c.FindText(" 50"), nullptr);
    // The label "50" is centred on z = 0, right-aligned left of the frame.
    const auto* fifty = c.FindText("50");
    EXPECT_NEAR(fifty->x1 + c.TextWidth("50"), st.ProbabilityScale.XStart - 1.5 * st.ProbabilityScale.XTickLength,
                1E-9);
}

TEST(DrawProbabilityScale, StackedSqueezesTheOrdinate) {
    BinnerState st = Binned({{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}}, 0, 8, 4);
    RecordingCanvas c;
    DrawProbabilityScale(c, st, Headers(2), 1);
    for (const auto& l : c.Lines()) EXPECT_NE(l.style, DrawStyle::Dash);
    EXPECT_EQ(c.FindText("z-Value"), nullptr);
    EXPECT_EQ(c.FindText(" 0 sigma"), nullptr);
    const std::vector<RecordingCanvas::Call> circles = c.Circles();
    ASSERT_EQ(circles.size(), 8u);
    // Vector 1 lies on -2.5 .. 1.0, vector 2 on -1.0 .. 2.5.
    EXPECT_NEAR(circles[0].y1, -2.5 + (NormalQuantile(1.0 / 6) + 2.5) * 0.7, 1E-12);
    EXPECT_NEAR(circles[4].y1, -1.0 + (NormalQuantile(1.0 / 6) + 2.5) * 0.7, 1E-12);

    RecordingCanvas comment;
    PrintProbabilityComment(comment, st);
    const QStringList texts = comment.TextStrings();
    EXPECT_EQ(texts.first(), " Comment:");
    EXPECT_TRUE(texts.contains(" Stacked NPS (with vertical offset):"));
    EXPECT_EQ(comment.Count(Kind::Tab), 2);
    EXPECT_EQ(texts.last(), ": 2");
}

// The curves are off after opening a file until the switch is used; a second use removes them.
TEST(Views, OverlaySwitchAndTitles) {
    ScriptedPrompter prompter;
    SharedState state(prompter);
    BinnerState st = Binned({OneToTen()}, 1, 10, 4);
    st.NormalOverlay = 1;
    st.StackMode = StackStacked;
    ResetForNewFile(st);
    EXPECT_EQ(st.NormalOverlay, 0);
    EXPECT_EQ(st.StackMode, StackSingle);
    const DataTable table = Headers(1);
    const auto lines = [&] {
        RecordingCanvas c;
        DrawHistogram(c, st, table, 1);
        return c.Lines().size();
    };
    const size_t without = lines();
    state.ViewMode = "NPS";
    ToggleNormalOverlay(state, st);
    EXPECT_EQ(state.ViewMode, "Binner");
    EXPECT_GT(lines(), without);
    ToggleNormalOverlay(state, st);
    EXPECT_EQ(lines(), without);
    EXPECT_EQ(GraphTitle(st, "Binner"), "Histogram");
    EXPECT_EQ(GraphTitle(st, "NPS"), "Histogram: Normal Probability Scale");
    st.StackMode = StackStacked;
    EXPECT_EQ(GraphTitle(st, "Binner"), "Stacked Histogram");
    EXPECT_EQ(GraphTitle(st, "NPS"), "Stacked Histogram: NPS");
}

TEST(DrawHistogram, ATwentiethTickKeepsItsLastTickAndLabelsApart) {
    // A scale of 96 to 104 with a tick of 0.4, as Define Scale accepts: 21 ticks, whose labels
    // would run into each other on a graph of 5 to 10 cm.
    BinnerState st = Binned({{96.5, 97, 99, 100, 101.2, 103}}, 96, 104, 4);
    GraphScale& g = st.HistogramScale;
    g.XTick = 0.4;
    RecordingCanvas c(5670 * 1.2, 5670 * 1.2);
    SetScreenGraphScale(c, g);
    DrawHistogram(c, st, Headers(1), 1);
    std::vector<double> ticks;
    std::vector<RecordingCanvas::Call> labels;
    for (const auto& l : c.Lines())
        if (l.x1 == l.x2 && l.y1 == g.YStart && std::fabs(l.y2 - (g.YStart - g.YTickLength)) < 1e-12)
            ticks.push_back(l.x1);
    for (const auto& t : c.Texts())
        if (std::fabs(t.y1 - (g.YStart - 1.2 * g.YTickLength)) < 1e-12) labels.push_back(t);
    ASSERT_EQ(ticks.size(), 21u);
    EXPECT_NEAR(ticks.back(), 104, 1e-9);
    ASSERT_GE(labels.size(), 3u);
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GT(labels[i].x1, labels[i - 1].x1 + std::fabs(c.TextWidth(labels[i - 1].text)));
}

TEST(DrawHistogram, ATwentiethYTickKeepsItsLabelsApart) {
    // 400 values in one bin and Define Scale's finest y tick, a twentieth of the range: 21 labels
    // a line apart or less on a picture of 4000 twips, which ran into each other.
    std::vector<double> values(400, 2.0);
    values.push_back(9);
    BinnerState st = Binned({values}, 1, 10, 4);
    GraphScale& g = st.HistogramScale;
    g.YTick = g.YRange / 20;
    RecordingCanvas c(4000, 4000);
    SetScreenGraphScale(c, g);
    DrawHistogram(c, st, Headers(1), 1);
    int ticks = 0;
    for (const auto& l : c.Lines())
        if (l.y1 == l.y2 && l.x1 == g.XStart && std::fabs(l.x2 - (g.XStart - g.XTickLength)) < 1e-12) ++ticks;
    EXPECT_EQ(ticks, 21);
    std::vector<RecordingCanvas::Call> labels;
    for (const auto& t : c.Texts())
        if (std::fabs(t.x1 + std::fabs(c.TextWidth(t.text)) - (g.XStart - 1.5 * g.XTickLength)) < 1e-9)
            labels.push_back(t);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_LT(labels.size(), 21u);
    const double h = std::fabs(c.TextHeight("0"));
    for (size_t i = 1; i < labels.size(); ++i) EXPECT_GE(labels[i].y1 - h, labels[i - 1].y1 - 1e-9);
}

} // namespace
