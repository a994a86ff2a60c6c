#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "spreadstat/Graphs.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::spreadstat;

namespace {

using Kind = RecordingCanvas::Kind;

struct GraphFixture : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    SpreadstatState st;
    RecordingCanvas canvas;

    void SetUp() override {
        const double values[] = {7, 8, 8, 9, 10, 10, 11, 12, 12, 13};
        state.Table.Resize(10, 1);
        state.Table.Header(1) = "Assay";
        state.Table.Dimension(1) = "[mg/l]";
        for (int r = 1; r <= 10; ++r)
            state.Table.At(1, r) = Cell::FromText(*ParseNumberQuiet(PlainNumberText(values[r - 1])));
        st.Stats.Column = 1;
        ASSERT_TRUE(ComputeSpreadstat(state, st).Success);
    }
    std::vector<RecordingCanvas::Call> LinesOf(qv::DrawStyle style) const {
        std::vector<RecordingCanvas::Call> out;
        for (const auto& l : canvas.Lines())
            if (l.style == style) out.push_back(l);
        return out;
    }
    double Level(int k) const { return std::log10(SixProbabilityLevels[static_cast<size_t>(k - 1)]); }
    double T(int k) const { return st.Stats.StudentT[static_cast<size_t>(k - 1)]; }
};

TEST_F(GraphFixture, MeanGraphLimitsOpenOutTowardsSmallP) {
    SetScreenGraphScale(canvas, st.MeanGraphScale);
    DrawMeanGraph(canvas, st, state.Table, 1);
    const GraphScale& g = st.MeanGraphScale;
    EXPECT_DOUBLE_EQ(g.XTickLength, g.XRange / 50);
    EXPECT_DOUBLE_EQ(g.YTickLength, g.YRange / 50);

    const QStringList texts = canvas.TextStrings();
    EXPECT_EQ(texts.front(), "Assay  [mg/l]");
    EXPECT_TRUE(texts.contains(ProbabilityAxisTitle));
    for (const char* p : {"0.2", "0.1", "0.05", "0.02", "0.01", "0.002"}) EXPECT_TRUE(texts.contains(p)) << p;

    // The mean line over the whole ordinate.
    const auto solid = LinesOf(DrawStyle::Solid);
    EXPECT_TRUE(std::any_of(solid.begin(), solid.end(), [&](const auto& l) {
        return l.x1 == 10 && l.x2 == 10 && l.y1 == g.YStart && l.y2 == g.YEnd;
    }));
    // Ten dashed segments for the mean's limits, ten dotted for the population's, lower first.
    const auto dashed = LinesOf(DrawStyle::Dash);
    const auto dotted = LinesOf(DrawStyle::Dot);
    ASSERT_EQ(dashed.size(), 10u);
    ASSERT_EQ(dotted.size(), 10u);
    const double sem = 2 / std::sqrt(10.0);
    EXPECT_DOUBLE_EQ(dashed[0].x1, 10 - T(1) * sem);
    EXPECT_DOUBLE_EQ(dashed[0].y1, Level(1));
    EXPECT_DOUBLE_EQ(dashed[0].x2, 10 - T(2) * sem);
    EXPECT_DOUBLE_EQ(dashed[0].y2, Level(2));
    EXPECT_DOUBLE_EQ(dashed[9].x2, 10 + T(6) * sem);
    EXPECT_DOUBLE_EQ(dotted[4].x2, 10 - T(6) * 2);
    EXPECT_DOUBLE_EQ(dotted[4].y2, g.YStart);
    for (const auto& l : dashed) EXPECT_EQ(l.width, 1);
    EXPECT_EQ(canvas.DrawStyle, DrawStyle::Solid);
}

TEST_F(GraphFixture, PrintedWidthsAndSpecificationLimits) {
    const GraphScale& g = st.MeanGraphScale;
    struct Case {
        double lower, upper;
        std::vector<double> drawn;
    };
    // 0 is none; a lower limit is drawn right of XStart (even beyond XEnd), an upper one left of XEnd.
    const Case cases[] = {
        {0, 0, {}}, {g.XStart - 1, 14, {14}}, {6, g.XEnd + 1, {6}}, {g.XEnd + 1, 0, {g.XEnd + 1}}, {5, 15, {5, 15}},
    };
    PageSetup page;
    page.LineWidth = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " " << c.upper);
        canvas.Clear();
        st.LowerSpecLimit = c.lower;
        st.UpperSpecLimit = c.upper;
        DrawMeanGraph(canvas, st, state.Table, PrintedGraphLineWidth(page));
        const auto dotted = LinesOf(DrawStyle::Dot);
        ASSERT_EQ(dotted.size(), 10 + c.drawn.size());
        for (size_t i = 0; i < c.drawn.size(); ++i) {
            const auto& l = dotted[10 + i];
            EXPECT_EQ(l.x1, c.drawn[i]);
            EXPECT_EQ(l.x2, c.drawn[i]);
            EXPECT_EQ(l.y1, g.YStart);
            EXPECT_EQ(l.y2, g.YEnd);
            EXPECT_EQ(l.width, 1);
        }
        for (const auto& l : LinesOf(DrawStyle::Solid)) EXPECT_EQ(l.width, 7);
        EXPECT_EQ(canvas.DrawWidth, 7);
    }
}

TEST_F(GraphFixture, ANarrowScaleCutsTheLimitsAtTheFrame) {
    GraphScale& g = st.MeanGraphScale;
    g.XStart = 9;
    g.XEnd = 11;
    g.XRange = 2;
    g.XTick = 0.5;
    DrawMeanGraph(canvas, st, state.Table, 1);
    for (qv::DrawStyle style : {DrawStyle::Dash, DrawStyle::Dot})
        for (const auto& l : LinesOf(style)) {
            EXPECT_GE(std::min(l.x1, l.x2), 9 - 1e-12);
            EXPECT_LE(std::max(l.x1, l.x2), 11 + 1e-12);
        }
}

TEST_F(GraphFixture, SdGraphTicksAndLimits) {
    const GraphScale& g = st.StdvGraphScale;
    SetScreenGraphScale(canvas, g);
    DrawSdGraph(canvas, st, state.Table, 1);
    const RecordingCanvas::Call* title = canvas.FindText("Assay (long tic)");
    const RecordingCanvas::Call* caption = canvas.FindText("Sigma (short tic)");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_DOUBLE_EQ(caption->x1, g.XStart);
    EXPECT_NEAR(caption->y1, title->y1, 1e-12);

    // Long ticks by the tick rule, short ones at 1 s, 2 s, ... up to XEnd.
    std::vector<double> longTicks, shortTicks;
    for (const auto& l : canvas.Lines()) {
        if (l.y1 != g.YStart || l.x1 != l.x2) continue;
        if (std::abs(l.y2 - (g.YStart - 1.5 * g.YTickLength)) < 1e-12) longTicks.push_back(l.x1);
        if (std::abs(l.y2 - (g.YStart - 0.5 * g.YTickLength)) < 1e-12) shortTicks.push_back(l.x1);
    }
    EXPECT_EQ(longTicks, TickValues(g.XStart, g.XEnd, g.XTick));
    const int multiples = static_cast<int>(std::floor(g.XEnd / 2));
    ASSERT_GE(multiples, 2);
    ASSERT_EQ(shortTicks.size(), static_cast<size_t>(multiples));
    for (int k = 1; k <= multiples; ++k) {
        EXPECT_EQ(shortTicks[static_cast<size_t>(k - 1)], 2.0 * k);
        const auto* t = canvas.FindText(" " + QString::number(k));
        ASSERT_NE(t, nullptr) << k;
        EXPECT_NEAR(t->y1, g.YStart - 0.4 * g.YTickLength, 1e-12);
    }
    EXPECT_EQ(canvas.FindText(" " + QString::number(multiples + 1)), nullptr);
    const auto* two = canvas.FindText("2");
    ASSERT_NE(two, nullptr);
    EXPECT_NEAR(two->y1, SdLabelRowsFor(canvas, g).Long, 1e-12);
    EXPECT_LE(two->y1, g.YStart - 1.7 * g.YTickLength + 1e-12);

    const auto dotted = LinesOf(DrawStyle::Dot);
    ASSERT_EQ(dotted.size(), 10u);
    EXPECT_NEAR(dotted[1].x2, 2 * 0.6879, 5e-4); // lower limit at p = 0.05
    EXPECT_NEAR(dotted[6].x2, 2 * 1.8236, 5e-4); // upper limit at p = 0.05
}

TEST_F(GraphFixture, SdGraphOfAHugeScaleDrawsBoundedTicksInsideTheFrame) {
    GraphScale& g = st.StdvGraphScale;
    g.XStart = 0;
    g.XEnd = 1E9 * 2; // a billion times s
    g.XRange = g.XEnd - g.XStart;
    g.XTick = TickInterval(g.XRange);
    DrawSdGraph(canvas, st, state.Table, 1);
    int shortTicks = 0;
    for (const auto& l : canvas.Lines()) {
        if (l.y1 != g.YStart || l.x1 != l.x2) continue;
        if (std::abs(l.y2 - (g.YStart - 0.5 * g.YTickLength)) > 1e-9) continue;
        ++shortTicks;
        EXPECT_GE(l.x1, g.XStart);
        EXPECT_LE(l.x1, g.XEnd);
    }
    EXPECT_GT(shortTicks, 0);
    EXPECT_LE(shortTicks, MaxSigmaTicks);
}

// The x labels a drawing printed at one height, left to right, each right of the one before.
void ExpectLabelsApart(const RecordingCanvas& c, double y, size_t atLeast) {
    std::vector<RecordingCanvas::Call> row;
    for (const auto& t : c.Texts())
        if (std::fabs(t.y1 - y) < 1e-9) row.push_back(t);
    ASSERT_GE(row.size(), atLeast) << y;
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_GT(row[i].x1, row[i - 1].x1 + std::fabs(c.TextWidth(row[i - 1].text))) << row[i].text.toStdString();
}

TEST_F(GraphFixture, TwentyOneTicksOnScreenAndPaperTheLastOneKeptTheLabelsApart) {
    // Define Scale 96 to 104 with a tick of 0.4 (a twentieth of the range): the tick at 104 used
    // to be lost to the sums' rounding and the 21 labels ran into each other on paper.
    for (bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        GraphScale& g = st.MeanGraphScale;
        g.XStart = 96;
        g.XEnd = 104;
        g.XRange = 8;
        g.XTick = 0.4;
        RecordingCanvas c(paper ? 9638 : 6000, paper ? 14000 : 6000);
        PageSetup page;
        if (paper) {
            SetGraphPrintFont(c, page);
            PrinterGraphScale p;
            c.CurrentY = 1500;
            ASSERT_TRUE(SetPrinterGraphScale(c, 1, page, g, p));
        } else {
            SetScreenGraphScale(c, g);
        }
        DrawMeanGraph(c, st, state.Table, paper ? PrintedGraphLineWidth(page) : 1);
        std::vector<double> ticks;
        for (const auto& l : c.Lines())
            if (l.x1 == l.x2 && l.y1 == g.YStart && std::fabs(l.y2 - (g.YStart - g.YTickLength)) < 1e-12)
                ticks.push_back(l.x1);
        ASSERT_EQ(ticks.size(), 21u);
        EXPECT_NEAR(ticks.back(), 104, 1e-9);
        ExpectLabelsApart(c, g.YStart - 1.2 * g.YTickLength, 3);
        EXPECT_NE(c.FindText("96"), nullptr);
        EXPECT_NE(c.FindText("104"), nullptr);
    }
}

TEST_F(GraphFixture, PrintedSdGraphOfTwoValuesKeepsItsLabelsApart) {
    // Two values: the graph reaches some 900 s, so about 90 sigma ticks under a 5670-twip axis.
    state.Table.Resize(2, 1);
    state.Table.At(1, 1) = Cell::FromText("4");
    state.Table.At(1, 2) = Cell::FromText("6");
    ASSERT_TRUE(ComputeSpreadstat(state, st).Success);
    const GraphScale& g = st.StdvGraphScale;
    RecordingCanvas c(9638, 14000);
    PageSetup page;
    SetGraphPrintFont(c, page);
    PrinterGraphScale p;
    c.CurrentY = 1500;
    ASSERT_TRUE(SetPrinterGraphScale(c, 1, page, g, p));
    DrawSdGraph(c, st, state.Table, PrintedGraphLineWidth(page));
    int sigmaTicks = 0;
    for (const auto& l : c.Lines())
        if (l.x1 == l.x2 && l.y1 == g.YStart && std::fabs(l.y2 - (g.YStart - 0.5 * g.YTickLength)) < 1e-9) ++sigmaTicks;
    EXPECT_EQ(sigmaTicks, static_cast<int>(SigmaTicks(g, st.Stats.StdDev).size()));
    ExpectLabelsApart(c, SdLabelRowsFor(c, g).Long, 2);      // the long ticks' labels
    ExpectLabelsApart(c, g.YStart - 0.4 * g.YTickLength, 2); // the multiples of s
}

// The rows under the standard deviation's axis (multiples of s, long ticks' labels, titles) at
// the heights the graph is drawn: the graph window's picture on screens of 600 and 768 pixels and
// the printed graph of 5670 twips. The font is taller than the 1.3 tick lengths between the first
// two rows the documents give, so the rows ran into each other; no text now overlaps another.
TEST_F(GraphFixture, SdGraphTextsKeepApartAtTheDrawnHeights) {
    GraphScale& g = st.StdvGraphScale;
    int tallFonts = 0; // heights at which the documented rows run into each other
    for (const double side : {0.0, 7500.0, 10020.0}) {
        SCOPED_TRACE(side == 0 ? "paper" : "screen " + std::to_string(side));
        RecordingCanvas c(side == 0 ? 9638 : side, side == 0 ? 14000 : side);
        PageSetup page;
        if (side == 0) {
            SetGraphPrintFont(c, page);
            PrinterGraphScale p;
            c.CurrentY = 1500;
            ASSERT_TRUE(SetPrinterGraphScale(c, 1, page, g, p));
        } else {
            c.SetFont({"Arial", 9, false, false});
            SetScreenGraphScale(c, g);
        }
        DrawSdGraph(c, st, state.Table, 1);
        const SdLabelRows rows = SdLabelRowsFor(c, g);
        const double h = std::fabs(c.TextHeight("0"));
        if (h > 1.3 * g.YTickLength) ++tallFonts;
        EXPECT_LE(rows.Long, rows.Sigma - h);
        EXPECT_LE(rows.Title, rows.Long - h);
        // Every pair of texts apart: one beside the other or one above the other.
        const std::vector<RecordingCanvas::Call> texts = c.Texts();
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const auto& a = texts[i];
                const auto& b = texts[j];
                const double aw = std::fabs(c.TextWidth(a.text)), bw = std::fabs(c.TextWidth(b.text));
                const bool beside = a.x1 + aw <= b.x1 || b.x1 + bw <= a.x1;
                const bool above = a.y1 - h >= b.y1 - 1e-9 || b.y1 - h >= a.y1 - 1e-9;
                EXPECT_TRUE(beside || above) << a.text.toStdString() << " / " << b.text.toStdString();
            }
        // The titles share their row, the caption from the axis' start, the title to its end.
        const auto* title = c.FindText("Assay (long tic)");
        const auto* caption = c.FindText("Sigma (short tic)");
        ASSERT_TRUE(title && caption);
        EXPECT_DOUBLE_EQ(caption->x1, g.XStart);
        EXPECT_DOUBLE_EQ(title->y1, rows.Title);
        EXPECT_DOUBLE_EQ(caption->y1, rows.Title);
        EXPECT_NEAR(title->x1 + std::fabs(c.TextWidth(title->text)), g.XEnd, 1e-9);
        // And they stay on the picture.
        if (side != 0) {
            EXPECT_GE(rows.Title - h, c.ScaleTop() + c.ScaleHeight());
        }
    }
    EXPECT_GE(tallFonts, 2);
}

} // namespace
