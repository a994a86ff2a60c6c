// The tick rule, clipping to the frame, the printed graph's place on the page, and the graph
// primitives drawn on a recording canvas.
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include "RecordingCanvas.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace qv;

namespace {

GraphScale Scale(double xs, double xe, double xt, double ys, double ye, double yt) {
    GraphScale g;
    g.XStart = xs;
    g.XEnd = xe;
    g.XRange = xe - xs;
    g.XTick = xt;
    g.YStart = ys;
    g.YEnd = ye;
    g.YRange = ye - ys;
    g.YTick = yt;
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    return g;
}

const GraphScale kUnit = Scale(0, 1, 0.2, 0, 1, 0.2);

void ExpectSegment(const ClipSegment& got, const ClipSegment& want, const char* what) {
    EXPECT_NEAR(got.X1, want.X1, 1e-12) << what;
    EXPECT_NEAR(got.Y1, want.Y1, 1e-12) << what;
    EXPECT_NEAR(got.X2, want.X2, 1e-12) << what;
    EXPECT_NEAR(got.Y2, want.Y2, 1e-12) << what;
}

} // namespace

TEST(TickRule, IntervalBySpan) {
    const std::pair<double, double> cases[] = {{1, 0.2},    {1.5, 0.2},  {2, 0.2},        {2.5, 0.5},    {5, 0.5},
                                               {7, 1},      {10, 1},     {12, 2},         {30, 5},       {100, 10},
                                               {1000, 100}, {0.3, 0.05}, {0.1, 0.02},     {0.05, 0.005}, {4.6, 0.5},
                                               {123, 20},   {9.99, 1},   {2.0000001, 0.5}};
    for (auto [span, tick] : cases) EXPECT_NEAR(TickInterval(span), tick, tick * 1e-12) << span;
    for (double none : {0.0, -3.0, double(NAN), double(INFINITY)}) EXPECT_EQ(TickInterval(none), 0) << none;
}

TEST(TickRule, FirstTicksAndTheTicksOfAnAxis) {
    EXPECT_DOUBLE_EQ(FirstTick(-2.3, 1), -2);
    EXPECT_DOUBLE_EQ(FirstTick(2.3, 1), 2);
    EXPECT_DOUBLE_EQ(FirstTick(0, 1), 0);

    struct Case {
        double start, end, tick;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {-2.3, 2.7, 1, {-2, -1, 0, 1, 2}},     {2.3, 6.1, 1, {3, 4, 5, 6}}, // 2 lies below the start
        {0, 1, 0.25, {0, 0.25, 0.5, 0.75, 1}}, {-10, -4, 2, {-10, -8, -6, -4}}, {5.2, 5.8, 1, {}}, {5, 5.5, 1, {5}},
    };
    for (const Case& c : cases) {
        std::vector<double> got = TickValues(c.start, c.end, c.tick);
        ASSERT_EQ(got.size(), c.ticks.size()) << c.start << " " << c.tick;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.ticks[i], 1e-12) << c.start << " #" << i;
    }
}

TEST(TickRule, TheTicksAtTheEndsAreKept) {
    // Twenty steps of 0.4 added from 96 end above 104 and lost the last tick; each tick is one
    // product, and one within a rounding of an end is on it.
    struct Case {
        double start, end, tick;
        size_t count;
    };
    const Case cases[] = {{96, 104, 0.4, 21}, {0, 1, 0.1, 11},       {-0.4, 0.4, 0.2, 5},
                          {0.7, 2.1, 0.7, 3}, {1E-7, 9E-7, 1E-7, 9}, {-104, -96, 0.4, 21}};
    for (const Case& c : cases) {
        const std::vector<double> ticks = TickValues(c.start, c.end, c.tick);
        ASSERT_EQ(ticks.size(), c.count) << c.start << " .. " << c.end;
        EXPECT_NEAR(ticks.front(), c.start, c.tick * 1E-9) << c.start;
        EXPECT_NEAR(ticks.back(), c.end, c.tick * 1E-9) << c.end;
        for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], c.tick, c.tick * 1E-9);
    }
    // A scale that ends a real step short of a tick does not get it.
    EXPECT_EQ(TickValues(96, 103.99999, 0.4).size(), 20u);
}

TEST(TickRule, ScalesThatCannotBeDrawnEndAtOnce) {
    const struct {
        double start, end, tick;
    } cases[] = {
        {0, 1, 0},      // no interval
        {0, 1, -0.1},   // a negative interval on a rising axis
        {0, 1e9, 1e-3}, // a trillion ticks
        {0, 1, 1e-300}, // a tick too small to count
        {NAN, 1, 0.1},  {0, INFINITY, 1},
        {0, 1, NAN},    {1e16, 1e16 + 100, 1}, // the tick is below the spacing of the numbers there
    };
    for (const auto& c : cases) EXPECT_LE(TickValues(c.start, c.end, c.tick).size(), size_t(MaxTicks)) << c.tick;
    EXPECT_TRUE(TickValues(0, 1e9, 1e-3).empty());
}

TEST(TickRule, LabelsAreCanonicalNumbers) {
    // Each tick is a multiple of 0.1, with that product's rounding (0.30000000000000004); the
    // labels drop it. (-0.7 itself is no tick: 0.7 / 0.1 is a little below 7.)
    std::vector<double> ticks = TickValues(-0.7, 0.7, 0.1);
    ASSERT_EQ(ticks.size(), 14u);
    EXPECT_EQ(ticks[6], 0.0);
    EXPECT_NE(ticks[9], 0.3);
    QStringList labels;
    for (double v : ticks) labels << TickLabel(v, 0.1);
    EXPECT_EQ(labels, (QStringList{"-0.6", "-0.5", "-0.4", "-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3", "0.4",
                                   "0.5", "0.6", "0.7"}));
    EXPECT_EQ(TickLabel(0.30000000000000004, 0.1), "0.3");
    EXPECT_EQ(TickLabel(-2, 1), "-2");
    EXPECT_EQ(TickLabel(2500, 500), "2500");
    EXPECT_EQ(TickLabel(1234.5, 0.5), "1234.5");
    EXPECT_EQ(TickLabel(0.00012, 0.00002), "0.00012");
}

TEST(Clipping, SegmentsAreCutAtTheFrame) {
    struct Case {
        const char* what;
        ClipSegment in, out;
    };
    const Case cases[] = {
        {"inside", {0.2, 0.2, 0.8, 0.7}, {0.2, 0.2, 0.8, 0.7}},
        {"vertical leaving at the top", {0.5, 0.5, 0.5, 2}, {0.5, 0.5, 0.5, 1}},
        {"vertical leaving at the bottom", {0.3, 0.5, 0.3, -4}, {0.3, 0.5, 0.3, 0}},
        {"horizontal leaving at the right", {0.5, 0.4, 3, 0.4}, {0.5, 0.4, 1, 0.4}},
        {"horizontal entering from the left", {-1, 0.6, 0.5, 0.6}, {0, 0.6, 0.5, 0.6}},
        {"across the whole frame", {-1, 0.5, 2, 0.5}, {0, 0.5, 1, 0.5}},
        {"diagonal through two edges", {-0.5, 0, 1.5, 1}, {0, 0.25, 1, 0.75}},
        {"leaving through the top before the right", {0.5, 0.5, 2, 2}, {0.5, 0.5, 1, 1}},
        {"end on the edge", {0.5, 0.5, 1, 0.5}, {0.5, 0.5, 1, 0.5}},
        // Wholly outside: not dropped, drawn between its cuts with the edge lines.
        {"outside right, cut on the right edge line", {2, 0.2, 3, 0.8}, {1, -0.4, 1, -0.4}},
        {"outside above, cut on the top edge line", {0.2, 2, 0.6, 3}, {-0.2, 1, -0.2, 1}},
        {"outside beyond a corner", {2, 2, 3, 3}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) ExpectSegment(ClipToFrame(c.in, kUnit), c.out, c.what);
}

TEST(Clipping, OnlyPointsStrictlyInsideAreInTheFrame) {
    EXPECT_TRUE(IsInsideFrame(0.5, 0.5, kUnit));
    for (auto [x, y] : {std::pair{0.0, 0.5}, {1.0, 0.5}, {0.5, 0.0}, {0.5, 1.0}, {-1.0, 0.5}, {0.5, 2.0}})
        EXPECT_FALSE(IsInsideFrame(x, y, kUnit)) << x << "," << y;
}

TEST(GraphWindows, ScreenWindowLeavesRoomForLabelsAndTitle) {
    const GraphScale g = Scale(10, 30, 5, -1, 3, 1);
    const ScaleCorners w = ScreenGraphWindow(g);
    EXPECT_DOUBLE_EQ(w.Left, 10 - 3);
    EXPECT_DOUBLE_EQ(w.Right, 10 + 21);
    EXPECT_DOUBLE_EQ(w.Top, 3 + 0.3);
    EXPECT_DOUBLE_EQ(w.Bottom, 3 - 4.5);
    RecordingCanvas picture;
    SetScreenGraphScale(picture, g);
    EXPECT_DOUBLE_EQ(picture.ScaleLeft(), w.Left);
    EXPECT_DOUBLE_EQ(picture.ScaleHeight(), w.Bottom - w.Top);
}

TEST(GraphWindows, StackedWindowLeavesRoomBelowForTheTitle) {
    const ScaleCorners w = StackedGraphWindow(Scale(10, 30, 5, -1, 3, 1));
    EXPECT_DOUBLE_EQ(w.Left, 10 - 3);
    EXPECT_DOUBLE_EQ(w.Right, 10 + 21);
    EXPECT_DOUBLE_EQ(w.Top, 3 + 0.6);
    EXPECT_DOUBLE_EQ(w.Bottom, -1 - 1);
}

namespace {
// Where a graph point lands on the page (twips from the printable origin) under the scale.
double PageX(const PrinterGraphScale& p, double x) { return (x - p.LeftEdge) / p.UnitsPerTwipX; }
double PageY(const PrinterGraphScale& p, double y) { return (p.TopEdge - y) / p.UnitsPerTwipY; }
} // namespace

TEST(PrinterGraphScaleTest, PortraitCentresOnFourTenthsOfTheRange) {
    const GraphScale g = Scale(2, 12, 2, 100, 300, 50);
    PageSetup page;
    page.GraphLengthX = 5000;
    page.GraphLengthY = 4000;
    page.PrintableWidth = 9000;
    page.OffsetLeft = 850;
    const PrinterGraphScale p = ComputePrinterGraphScale(g, page, 1, 11339, 16271, 1500);
    EXPECT_NEAR(PageX(p, g.XStart + 0.4 * g.XRange), 850 + 4500, 1e-9);
    EXPECT_NEAR(PageX(p, g.XEnd) - PageX(p, g.XStart), 5000, 1e-9);
    EXPECT_NEAR(PageY(p, g.YStart) - PageY(p, g.YEnd), 4000, 1e-9);
    EXPECT_NEAR(PageY(p, g.YEnd + 0.075 * g.YRange), 1500, 1e-9);
    EXPECT_NEAR(p.PageWidthUnits, 11339 * 10 / 5000.0, 1e-12);

    // Afterwards one unit is one twip again, the origin 0.2 YRange under the left end of the x axis.
    PrinterGraphScale shifted = p;
    const ScaleCorners s = ShiftPrinterGraphOrigin(shifted, g, 1);
    EXPECT_NEAR(s.Right - s.Left, 11339, 1e-6);
    EXPECT_NEAR(s.Top - s.Bottom, 16271, 1e-6);
    EXPECT_NEAR(-s.Left, PageX(p, g.XStart), 1e-6);
    EXPECT_NEAR(s.Top, PageY(p, g.YStart - 0.2 * g.YRange), 1e-6);
}

TEST(PrinterGraphScaleTest, LandscapeStartsAtTheLeftMarginAndTextGoesBeside) {
    const GraphScale g = Scale(-1, 1, 0.5, 0, 50, 10);
    PageSetup page;
    page.GraphLengthX = 6000;
    page.GraphLengthY = 5000;
    page.PrintableWidth = 14000;
    page.OffsetLeft = 850;
    const PrinterGraphScale p = ComputePrinterGraphScale(g, page, 2, 16271, 11339, 800);
    EXPECT_NEAR(PageX(p, g.XStart - 0.15 * g.XRange), 850, 1e-9);
    EXPECT_NEAR(PageY(p, g.YEnd + 0.075 * g.YRange), 800, 1e-9);

    PrinterGraphScale shifted = p;
    const ScaleCorners s = ShiftPrinterGraphOrigin(shifted, g, 2);
    EXPECT_NEAR(-s.Left, PageX(p, g.XStart + 1.2 * g.XRange), 1e-6);
    EXPECT_NEAR(s.Top, PageY(p, g.YEnd), 1e-6);
}

TEST(PrinterGraphScaleTest, ScalesOnThePrinterCanvas) {
    const GraphScale g = Scale(0, 10, 2, 0, 5, 1);
    PageSetup page;
    page.GraphLengthX = 5670;
    page.GraphLengthY = 5670;
    page.PrintableWidth = 9638;
    page.OffsetLeft = 850;
    RecordingCanvas printer(11339, 16271);
    printer.CurrentY = 1200;
    PrinterGraphScale p;
    ASSERT_TRUE(SetPrinterGraphScale(printer, 1, page, g, p));
    const ScaleCorners want = PrinterGraphCorners(ComputePrinterGraphScale(g, page, 1, 11339, 16271, 1200));
    EXPECT_DOUBLE_EQ(printer.ScaleLeft(), want.Left);
    EXPECT_DOUBLE_EQ(printer.ScaleTop(), want.Top);
    EXPECT_DOUBLE_EQ(printer.ScaleWidth(), want.Right - want.Left);

    printer.CurrentX = 7;
    ShiftPrinterOriginAfterGraph(printer, 1, g, p);
    EXPECT_NEAR(printer.ScaleWidth(), 11339, 1e-6);
    EXPECT_NEAR(printer.ScaleHeight(), -16271, 1e-6); // the y axis still points up
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_EQ(printer.CurrentY, 0);

    // A graph length of 0 gives no scale; the printer stays in twips.
    RecordingCanvas other(11339, 16271);
    page.GraphLengthX = 0;
    EXPECT_FALSE(SetPrinterGraphScale(other, 1, page, g, p));
    EXPECT_DOUBLE_EQ(other.ScaleWidth(), 11339);
    ShiftPrinterOriginAfterGraph(other, 1, g, p);
    EXPECT_DOUBLE_EQ(other.ScaleWidth(), 11339);
}

TEST(GraphPrintFont, ByThePrintedGraphWidth) {
    const struct {
        double length;
        const char* name;
        double size;
    } cases[] = {{2999, "Arial Narrow", 8},  {3000, "Arial", 8},        {4999, "Arial", 8},  {5000, "Arial", 9},
                 {6999, "Arial", 9},         {7000, "Arial", 10},       {9000, "Arial", 12}, {9999, "Arial", 12},
                 {10000, "Courier New", 11}, {20000, "Courier New", 11}};
    for (const auto& c : cases) {
        for (int lineWidth : {1, 2}) {
            RecordingCanvas printer;
            printer.SetFont({"Courier New", 11, true, true});
            PageSetup page;
            page.GraphLengthX = c.length;
            page.LineWidth = lineWidth;
            SetGraphPrintFont(printer, page);
            EXPECT_EQ(printer.Font().Name, c.name) << c.length;
            EXPECT_DOUBLE_EQ(printer.Font().Size, c.size) << c.length;
            EXPECT_EQ(printer.Font().Bold, lineWidth > 1) << c.length << " width " << lineWidth;
        }
    }
}

namespace {
struct Drawn : ::testing::Test {
    RecordingCanvas canvas;
    GraphScale g = Scale(-2.3, 2.7, 1, 0, 10, 2);
    void SetUp() override { SetScreenGraphScale(canvas, g); }
};
} // namespace

TEST_F(Drawn, FrameIsFourLinesInOrder) {
    DrawPlotFrame(canvas, g);
    const auto lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 4u);
    const double want[4][4] = {{-2.3, 0, -2.3, 10}, {-2.3, 10, 2.7, 10}, {2.7, 10, 2.7, 0}, {2.7, 0, -2.3, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(lines[i].x1, want[i][0]) << i;
        EXPECT_DOUBLE_EQ(lines[i].y1, want[i][1]) << i;
        EXPECT_DOUBLE_EQ(lines[i].x2, want[i][2]) << i;
        EXPECT_DOUBLE_EQ(lines[i].y2, want[i][3]) << i;
    }
}

TEST_F(Drawn, AxesWithTicksLabelsAndTitles) {
    g.XTickLength = g.YTickLength = 0; // set by the drawing
    DrawGraphAxes(canvas, g, "x  [mg]", "y  [A]", 2);
    EXPECT_DOUBLE_EQ(g.XTickLength, 5.0 / 50);
    EXPECT_DOUBLE_EQ(g.YTickLength, 10.0 / 50);

    const auto lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 4u + 5u + 6u); // frame, x ticks -2..2, y ticks 0..10
    for (const auto& l : lines) EXPECT_EQ(l.width, 2);
    for (int i = 0; i < 5; ++i) {
        const auto& t = lines[4 + i];
        EXPECT_DOUBLE_EQ(t.x1, -2 + i);
        EXPECT_DOUBLE_EQ(t.x2, -2 + i);
        EXPECT_DOUBLE_EQ(t.y1, 0);
        EXPECT_DOUBLE_EQ(t.y2, -g.YTickLength);
    }
    const auto& yTick = lines[9 + 3];
    EXPECT_DOUBLE_EQ(yTick.y1, 6);
    EXPECT_DOUBLE_EQ(yTick.x1, -2.3);
    EXPECT_DOUBLE_EQ(yTick.x2, -2.3 - g.XTickLength);

    EXPECT_EQ(canvas.TextStrings(),
              (QStringList{"x  [mg]", "y  [A]", "-2", "-1", "0", "1", "2", "0", "2", "4", "6", "8", "10"}));
    for (const auto& t : canvas.Texts()) EXPECT_TRUE(t.endLine) << t.text.toStdString();

    // The x labels are centred under their ticks, their tops 1.2 tick lengths below the axis.
    const auto* minus1 = canvas.FindText("-1");
    ASSERT_NE(minus1, nullptr);
    EXPECT_NEAR(minus1->x1 + std::fabs(canvas.TextWidth("-1")) / 2, -1, 1e-9);
    EXPECT_NEAR(minus1->y1, -1.2 * g.YTickLength, 1e-9);
    // The y labels end 1.5 tick lengths left of the axis, centred on their value.
    const auto texts = canvas.Texts();
    const auto& y8 = texts[11];
    ASSERT_EQ(y8.text, "8");
    EXPECT_NEAR(y8.x1 + std::fabs(canvas.TextWidth("8")), -2.3 - 1.5 * g.XTickLength, 1e-9);
    EXPECT_NEAR(y8.y1, 8 + std::fabs(canvas.TextHeight("8")) / 2, 1e-9);
    // Titles: x right-aligned at the end of the axis under the labels, y above the frame.
    const auto* xTitle = canvas.FindText("x  [mg]");
    EXPECT_NEAR(xTitle->x1 + std::fabs(canvas.TextWidth("x  [mg]")), 2.7, 1e-9);
    EXPECT_NEAR(xTitle->y1, -1.2 * g.YTickLength - 1.2 * std::fabs(canvas.TextHeight("x  [mg]")), 1e-9);
    const auto* yTitle = canvas.FindText("y  [A]");
    EXPECT_NEAR(yTitle->x1, -2.3 - 3 * g.XTickLength, 1e-9);
    // With a tick at the top of the axis the title leaves a line free above its label "10".
    const double h = std::fabs(canvas.TextHeight("y  [A]"));
    const auto* ten = canvas.FindText("10");
    ASSERT_NE(ten, nullptr);
    EXPECT_NEAR(yTitle->y1, 10 + 2.5 * h, 1e-9);
    EXPECT_NEAR((yTitle->y1 - h) - ten->y1, h, 1e-9);
}

TEST_F(Drawn, TheYTitleKeepsItsPlaceWhereTheTopLabelIsLowEnough) {
    // Top tick at YEnd, just below it, and well below it (documented place 1.5 lines above the
    // frame unless that leaves less than a line over the top label).
    const double h = std::fabs(canvas.TextHeight("y"));
    ASSERT_GT(h, 0);
    const struct { double yEnd, topTick; } cases[] = {{10, 10}, {10 + 0.5 * h, 10}, {10 + 3 * h, 10}};
    for (const auto& c : cases) {
        GraphScale s = Scale(-2.3, 2.7, 1, 0, c.yEnd, 2);
        canvas.Clear();
        PrintYAxisTitle(canvas, s, "y");
        PrintYTickLabel(canvas, s, c.topTick, "10");
        const auto* title = canvas.FindText("y");
        const auto* label = canvas.FindText("10");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_NEAR(title->y1, std::max(c.yEnd + 1.5 * h, c.topTick + 2.5 * h), 1e-9) << c.yEnd;
        EXPECT_GE((title->y1 - h) - label->y1, h - 1e-9) << c.yEnd;
    }
}

TEST_F(Drawn, AScaleThatCannotBeDrawnGetsAFrameButNoTicks) {
    for (double tick : {0.0, -1.0, 1e-12, double(NAN)}) {
        canvas.Clear();
        GraphScale bad = g;
        bad.XTick = tick;
        bad.YTick = tick;
        DrawGraphAxes(canvas, bad, "x", "y");
        EXPECT_EQ(canvas.Lines().size(), 4u) << tick;
        EXPECT_EQ(canvas.TextStrings(), (QStringList{"x", "y"})) << tick;
    }
}

TEST_F(Drawn, ClippedLinesStayOnTheFrame) {
    DrawClippedLine(canvas, g, 0, 5, 0, 50);
    DrawClippedLine(canvas, g, -10, -10, -9, -9);
    DrawClippedLine(canvas, g, 0, NAN, 1, 1);
    const auto lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 2u); // the segment with no number is not drawn
    EXPECT_DOUBLE_EQ(lines[0].y2, 10);
    EXPECT_DOUBLE_EQ(lines[0].x2, 0);
    // Wholly outside below the frame: drawn as the point where its line meets the bottom edge line.
    EXPECT_DOUBLE_EQ(lines[1].x1, 0);
    EXPECT_DOUBLE_EQ(lines[1].y1, 0);
    EXPECT_DOUBLE_EQ(lines[1].x2, 0);
    EXPECT_DOUBLE_EQ(lines[1].y2, 0);
}

TEST(SymbolCharacters, PrintedAtAColumnInTheSymbolFont) {
    RecordingCanvas target;
    const FontSpec textFont{"Courier New", 9, false, false};
    target.SetFont(textFont);
    target.Clear();
    PrintSymbolAt(12, 0xE6, target, textFont);
    const auto& calls = target.calls;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, RecordingCanvas::Kind::Tab);
    EXPECT_EQ(calls[0].column, 12);
    EXPECT_EQ(calls[1].kind, RecordingCanvas::Kind::Font);
    EXPECT_EQ(calls[1].font.Name, "Symbol");
    EXPECT_EQ(calls[2].kind, RecordingCanvas::Kind::Print);
    EXPECT_EQ(calls[2].text, QString(QChar(0xE6)));
    EXPECT_FALSE(calls[2].endLine);
    EXPECT_EQ(calls[2].font.Name, "Symbol");
    EXPECT_EQ(target.Font(), textFont);
}

// What a segment leaves on the frame 0..10 both ways: nothing beyond the frame's edges, a point
// on an edge for one that runs beside it, nothing at all with DrawNothing for one that misses it.
TEST_F(Drawn, ClippedSegmentsLeaveNothingBeyondTheFrame) {
    struct Case {
        const char* what;
        ClipSegment in;
        bool meets;                    // drawn with DrawNothing
        std::optional<ClipSegment> at; // drawn with DrawAtEdge, and where
    };
    const GraphScale f = Scale(0, 10, 2, 0, 10, 2);
    const Case cases[] = {
        {"crossing the left edge", {-1, 5, 5, 5}, true, ClipSegment{0, 5, 5, 5}},
        {"on the left edge", {0, 0, 0, 10}, true, ClipSegment{0, 0, 0, 10}},
        {"crossing the left and top edges", {-2, 5, 5, 12}, true, ClipSegment{0, 7, 3, 10}},
        // The top edge's cut, made after the left one, lies beyond the corner: the segment
        // still enters at the left edge.
        {"entering at the left from beyond the top", {-5, 11, 5, 5}, true, ClipSegment{0, 8, 5, 5}},
        {"leaving at the right towards beyond the bottom", {5, 5, 15, -1}, true, ClipSegment{5, 5, 10, 2}},
        {"below and left, its line through the corner", {-10, -10, -9, -9}, false, ClipSegment{0, 0, 0, 0}},
        {"right of the frame", {11, 5, 12, 6}, false, ClipSegment{10, 4, 10, 4}},
        {"left of the frame, upright", {-1, 5, -1, 8}, false, ClipSegment{0, 5, 0, 5}},
        {"past the top-left corner", {-2, 9, 1, 12}, false, std::nullopt},
        {"past the bottom-right corner", {9, -3, 13, 1}, false, std::nullopt},
        {"below and left, its line past the corner", {-3, -1, -1, -3}, false, std::nullopt},
        {"far above, its line crossing the top edge", {3, 20, 4, 30}, false, ClipSegment{2, 10, 2, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas nothing;
        DrawClippedLine(nothing, f, c.in.X1, c.in.Y1, c.in.X2, c.in.Y2, ClipOutside::DrawNothing);
        EXPECT_EQ(nothing.Lines().size(), c.meets ? 1u : 0u);
        RecordingCanvas edge;
        DrawClippedLine(edge, f, c.in.X1, c.in.Y1, c.in.X2, c.in.Y2, ClipOutside::DrawAtEdge);
        ASSERT_EQ(edge.Lines().size(), c.at ? 1u : 0u);
        if (!c.at) continue;
        const auto l = edge.Lines()[0];
        EXPECT_NEAR(l.x1, c.at->X1, 1e-12);
        EXPECT_NEAR(l.y1, c.at->Y1, 1e-12);
        EXPECT_NEAR(l.x2, c.at->X2, 1e-12);
        EXPECT_NEAR(l.y2, c.at->Y2, 1e-12);
        if (c.meets) {
            ASSERT_EQ(nothing.Lines().size(), 1u);
            EXPECT_EQ(nothing.Lines()[0].x1, l.x1);
            EXPECT_EQ(nothing.Lines()[0].y2, l.y2);
        }
    }
}

TEST(TickLabelsToDraw, EveryMthLabelAtRoundNumbersSoNoneOverlaps) {
    // Ticks at 0, 1, 2, ... one unit apart; labels 0.3 long fit all, 1.5 long every second, ...
    std::vector<double> at(12);
    for (size_t i = 0; i < at.size(); ++i) at[i] = static_cast<double>(i);
    const struct {
        double extent, gap;
        long long first;
        std::vector<int> drawn;
    } cases[] = {
        {0.3, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {1.0, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, // touching is not overlapping
        {1.0, 0.1, 0, {0, 2, 4, 6, 8, 10}},
        {3.0, 0, 0, {0, 5, 10}},
        {3.0, 0, 3, {2, 7}}, // the ticks are 3 .. 14: 5 and 10 get labels
        {8.0, 0, 0, {0, 10}},
        {50.0, 0, 1, {9}}, // the ticks are 1 .. 12: 10 alone
    };
    for (const auto& c : cases) {
        const std::vector<double> extents(at.size(), c.extent);
        const std::vector<bool> draw = TickLabelsToDraw(at, extents, c.gap, c.first);
        std::vector<int> drawn;
        for (size_t i = 0; i < draw.size(); ++i)
            if (draw[i]) drawn.push_back(static_cast<int>(i));
        EXPECT_EQ(drawn, c.drawn) << c.extent << " first " << c.first;
    }
    // A falling axis (y labels listed top down) and wider labels at one end.
    const std::vector<double> down{4, 3, 2, 1, 0};
    const std::vector<double> widths{0.5, 0.5, 0.5, 0.5, 2.5};
    EXPECT_EQ(TickLabelsToDraw(down, widths, 0, 0), (std::vector<bool>{true, false, true, false, true}));
    // No tick of 6, 7, 8 is a multiple of 5: the first label stands alone.
    EXPECT_EQ(TickLabelsToDraw(std::vector<double>{0, 1, 2}, std::vector<double>{50, 50, 50}, 0, 6),
              (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(TickLabelsToDraw({}, {}, 0, 0).empty());
    EXPECT_EQ(TickNumber(96.4, 0.4), 241);
    EXPECT_EQ(TickNumber(-0.30000000000000004, 0.1), -3);
}

TEST_F(Drawn, TicksAllDrawnTheirLabelsThinnedUntilNoneOverlaps) {
    // 96 to 104 in steps of 0.4: 21 ticks; their labels, each some 400 twips wide, need more than
    // the 9000 twips of the picture.
    struct Case {
        GraphScale scale;
        bool xAxis;
    };
    const Case cases[] = {{Scale(96, 104, 0.4, 0, 1, 0.2), true}, {Scale(0, 1, 0.2, 0, 116.4, 1), false}};
    for (const Case& k : cases) {
        RecordingCanvas c;
        GraphScale s = k.scale;
        SetScreenGraphScale(c, s);
        c.Clear();
        if (k.xAxis)
            DrawXTicks(c, s, TickLabels::NoOverlap);
        else
            DrawYTicks(c, s, TickLabels::NoOverlap);
        const std::vector<double> ticks =
            k.xAxis ? TickValues(s.XStart, s.XEnd, s.XTick) : TickValues(s.YStart, s.YEnd, s.YTick);
        ASSERT_EQ(c.Lines().size(), ticks.size());
        EXPECT_NEAR(k.xAxis ? c.Lines().back().x1 : c.Lines().back().y1, k.xAxis ? 104 : 116, 1E-9);
        const std::vector<RecordingCanvas::Call> labels = c.Texts();
        ASSERT_GE(labels.size(), 3u);
        EXPECT_LT(labels.size(), ticks.size());
        for (size_t i = 1; i < labels.size(); ++i) {
            if (k.xAxis) {
                const double rightOfPrevious = labels[i - 1].x1 + std::fabs(c.TextWidth(labels[i - 1].text));
                EXPECT_GT(labels[i].x1, rightOfPrevious) << labels[i].text.toStdString();
            } else {
                // Drawn upwards: each label's bottom above the top of the one before.
                const double bottom = labels[i].y1 - std::fabs(c.TextHeight(labels[i].text));
                EXPECT_GT(bottom, labels[i - 1].y1) << labels[i].text.toStdString();
            }
        }
        EXPECT_EQ(labels.front().text, k.xAxis ? "96" : "0");
    }
    // Labels that fit stay as before: every tick labelled.
    RecordingCanvas all;
    SetScreenGraphScale(all, g);
    all.Clear();
    DrawXTicks(all, g, TickLabels::NoOverlap);
    EXPECT_EQ(all.TextStrings(), (QStringList{"-2", "-1", "0", "1", "2"}));
}
