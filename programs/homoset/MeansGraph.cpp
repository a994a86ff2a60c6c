/*
 * Draws the two graphs in graph coordinates on whatever canvas is handed over, and builds the text
 * lines that go under them. Both graphs start with the same frame, which also stores the tick
 * lengths that the later drawing uses. In the means graph x is the column number; in the grouped
 * graph x is the sorted position, and only the tick label tells the column. The caller's widths
 * are what sets paper apart from screen.
 */
#include "homoset/MeansGraph.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "homoset/RangeTest.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::homoset {

GraphWidths ScreenWidths() { return {}; }

// With a LineWidth of 1 the lines are 2 wide, the mean marks 5 and the group bars 11.
GraphWidths PrintedWidths(const PageSetup& page) {
    return {3 * page.LineWidth - 1, 3 * page.LineWidth + 2, 3 * page.LineWidth + 8};
}

namespace {

// Columns count from 1 and the list from 0; a column outside the list gives an empty text.
QString DimensionOf(const DataTable& table, int column) {
    return column >= 1 && column <= table.Dimensions.size() ? table.Dimensions[column - 1] : QString();
}

// Positive numbers with their leading blank, as the suite's number-to-text form writes them.
QString TickText(int n) { return (n >= 0 ? " " : "") + QString::number(n); }

// Changes the scale: the tick lengths set here are one fiftieth of each range, and the grouped
// graph also spaces its bars by them. The dimension of the first chosen column stands for all
// groups in the y title.
void Frame(Canvas& c, GraphScale& g, const DataTable& table, const HomosetState& st, GraphWidths w) {
    c.DrawWidth = w.Line;
    c.DrawStyle = DrawStyle::Solid;
    DrawPlotFrame(c, g);
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    PrintXAxisTitle(c, g, "Number of Column");
    PrintYAxisTitle(c, g, "Mean and Std. Dev. of Measurements " + DimensionOf(table, st.Range.FirstColumn));
    if (g.YTick > 0) {
        // The multiple of YTick next to YStart on the side of 0. With a tick of 5, a start of 12
        // gives 10, which the loop skips, so 15 is the first tick drawn; a start of -12 gives -10,
        // drawn at once.
        const double first = std::trunc(std::fabs(g.YStart) / g.YTick) * (g.YStart < 0 ? -1 : 1) * g.YTick;
        for (int i = 0;; ++i) {
            // Each tick is computed from its index, so rounding errors do not add up along the
            // axis. The small tolerance keeps a tick that rounding puts just past an end, and the
            // limit on i ends the loop when y never passes YEnd.
            const double y = first + i * g.YTick;
            if (y > g.YEnd + g.YTick * 1E-9 || i > 10000) break;
            if (y < g.YStart - g.YTick * 1E-9) continue;
            DrawYTick(c, g, y);
            const ParseResult label = ParseNumberQuiet(PlainNumberText(y));
            PrintYTickLabel(c, g, y, label ? *label : QString());
        }
    }
}

void Line(Canvas& c, const GraphScale& g, double x1, double y1, double x2, double y2) {
    DrawClippedLine(c, g, x1, y1, x2, y2, ClipOutside::DrawNothing);
}

// The box of one standard deviation each side of the mean and the mean mark, at x.
void MeanBox(Canvas& c, const GraphScale& g, double x, double m, double s, GraphWidths w) {
    // For an XRange of 6 the box reaches from x + 0.04 to x + 0.08 and the mean mark from x to x +
    // 0.12, so the mark crosses the box and sticks out on both sides.
    const double left = x + g.XRange / 150, right = x + g.XRange / 75;
    Line(c, g, left, m - s, right, m - s);
    Line(c, g, left, m + s, right, m + s);
    Line(c, g, left, m - s, left, m + s);
    Line(c, g, right, m - s, right, m + s);
    c.DrawWidth = w.Mean;
    Line(c, g, x, m, x + g.XRange / 50, m);
    c.DrawWidth = w.Line;
}

double At(const std::vector<double>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0.0; }

} // namespace

void DrawMeansGraph(Canvas& c, GraphScale& g, const DataTable& table, const HomosetState& st, GraphWidths w) {
    Frame(c, g, table, st, w);
    for (int col = st.Range.FirstColumn; col <= st.Range.LastColumn; ++col) {
        DrawXTick(c, g, col);
        PrintXTickLabel(c, g, col, TickText(col));
    }
    // The values handed over at once: a screen picture stamps them, paper draws each circle.
    // They lie left of every box, so drawing them first changes nothing where they meet.
    std::vector<QPointF> values;
    // An upper bound, since missing and outlying cells are left out; the max keeps a reversed
    // range from becoming a huge size.
    values.reserve(size_t(std::max(0, st.Range.LastColumn - st.Range.FirstColumn + 1)) * size_t(table.RowCount));
    for (int col = st.Range.FirstColumn; col <= st.Range.LastColumn; ++col) {
        const double x = col - g.XRange / 100;
        if (!(x > g.XStart && x < g.XEnd)) continue;
        for (int r = 1; r <= table.RowCount; ++r) {
            const Cell& cell = table.At(col, r);
            if (cell.IsMissing()) continue;
            const double y = NumericValue(cell);
            // Values exactly on the frame are left out as well as those beyond it.
            if (y > g.YStart && y < g.YEnd) values.emplace_back(x, y);
        }
    }
    c.Marks(values, g.XRange / 200, c.ForeColor);
    for (int col = st.Range.FirstColumn; col <= st.Range.LastColumn; ++col)
        MeanBox(c, g, col, At(st.Mean, col), At(st.StdDev, col), w);
}

void DrawGroupedMeansGraph(Canvas& c, GraphScale& g, const DataTable& table, const HomosetState& st, GraphWidths w) {
    Frame(c, g, table, st, w);
    for (int p = st.Range.FirstColumn; p <= st.Range.LastColumn; ++p) {
        // Before the range test has filled the order there are no positions to draw, and the frame
        // stays empty.
        if (p >= static_cast<int>(st.SortedOrder.size())) break;
        const int col = st.SortedOrder[p];
        DrawXTick(c, g, p);
        // The tick stands at the position but carries the column: if position 3 holds column 7,
        // the label at x = 3 is 7, with column 7's mean and deviation.
        PrintXTickLabel(c, g, p, TickText(col));
        MeanBox(c, g, p, At(st.Mean, col), At(st.StdDev, col), w);
    }
    c.DrawWidth = w.Bar;
    for (int i = 0; i < st.Groups.Count(); ++i) {
        // Each bar lies one tick length above the one before, so overlapping groups stay apart. A
        // group from position 2 to 4 is drawn from 1.6 to 4.4, and a group of one mean still gets
        // a bar 0.8 long.
        const double y = g.YStart + g.YTickLength * (i + 1);
        Line(c, g, st.Groups.GroupStart[i] - 0.4, y, st.Groups.GroupEnd[i] + 0.4, y);
    }
    c.DrawWidth = w.Line;
}

QStringList ConclusionLines(const HomosetState& st, const QString& viewMode) {
    QStringList lines;
    // The Bartlett part is also written when only the variance analysis is flagged as done.
    if (st.BartlettDone || st.AnovaDone)
        lines << ""
              << ""
              << " BARTLETT TEST:"
              << ""
              << "   " + st.BartlettConclusion;
    if (st.AnovaDone)
        lines << ""
              << ""
              << " ANALYSIS OF VARIANCE (ANOVA):"
              << ""
              << "   " + st.AnovaConclusion;
    if (viewMode == ViewGrouped)
        lines << ""
              << ""
              << ""
              << " Explanation:"
              << "    the bars above the abscissa indicate"
              << "    which means can be grouped together";
    return lines;
}

void PrintConclusionLines(Canvas& c, const HomosetState& st, const QString& viewMode) {
    for (const QString& line : ConclusionLines(st, viewMode)) {
        c.CurrentX = 0;
        c.Print(line);
    }
}

} // namespace qv::homoset
