/*
 * Draws the histogram and the normal probability scale onto a Canvas that already has the graph's
 * user scale. Each drawing routine sets its scale's tick lengths first, since later steps take
 * their sizes from them, and draws frame, titles and ticks even for a table that is not binned;
 * boxes, curves and points follow only once it is. GraphValues supplies the data coordinates, and
 * this code decides what is clipped or left out. Stack mode drops the ordinate labels that would
 * fit only a single vector.
 */
#include "binner/Graphs.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "Statistics.h"
#include "binner/GraphValues.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace qv::binner {

namespace {

// Sizes come without sign, so the callers choose the direction by adding or subtracting.
double W(const Canvas& c, const QString& text) { return std::fabs(c.TextWidth(text)); }
double H(const Canvas& c, const QString& text) { return std::fabs(c.TextHeight(text)); }

void PrintAt(Canvas& c, double x, double y, const QString& text) {
    c.CurrentX = x;
    c.CurrentY = y;
    c.Print(text);
}

} // namespace

QString AbscissaTitle(const BinnerState& st, const DataTable& table) {
    const int c = st.Table.AnalysedColumn;
    // Columns are counted from 1; the initial AnalysedColumn of 0 therefore gives an empty title.
    if (c < 1 || c > table.ColumnCount) return QString();
    return table.Headers[c - 1] + "  " + table.Dimensions[c - 1];
}

void DrawHistogram(Canvas& target, BinnerState& st, const DataTable& table, int drawWidth) {
    GraphScale& g = st.HistogramScale;
    const BinTable& t = st.Table;
    target.DrawWidth = drawWidth;
    target.DrawStyle = DrawStyle::Solid;
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    DrawPlotFrame(target, g);
    PrintXAxisTitle(target, g, AbscissaTitle(st, table));
    PrintYAxisTitle(target, g, "Events per bin");
    DrawXTicks(target, g, TickLabels::NoOverlap);
    // Stacked strips each start at their own baseline with heights divided by the number of
    // strips, so one axis of counts could not be read for them.
    if (st.StackMode != StackStacked) DrawYTicks(target, g, TickLabels::NoOverlap);
    if (!t.IsBinned()) return;

    for (int k = 0; k < t.VectorCount; ++k) {
        const double b = StripBase(g, k, t.VectorCount);
        target.Line(g.XStart, b, g.XEnd, b);
    }
    for (const HistogramBox& box : HistogramBoxes(t, g))
        target.Box(box.Left, box.Bottom, box.Right, box.Top, target.ForeColor, false);

    if (st.NormalOverlay != 1) return;
    for (int k = 0; k < t.VectorCount; ++k) {
        // NormalOverlayPoints divides by this deviation, so a vector without spread gets no curve.
        if (!(t.StdDev[k] > 0)) continue;
        const std::vector<GraphPoint> p = NormalOverlayPoints(t, k, g);
        // A segment is left out only when both its ends lie above YEnd; one that crosses YEnd is
        // drawn whole.
        for (size_t i = 1; i < p.size(); ++i)
            if (!(p[i - 1].Y > g.YEnd && p[i].Y > g.YEnd)) target.Line(p[i - 1].X, p[i - 1].Y, p[i].X, p[i].Y);
    }
}

// The border takes the line width and style the caller has set. The dashed lines at whole z-values
// change both, so they are put back before returning; stack mode returns before touching them.
void DrawProbabilityFrame(Canvas& target, const BinnerState& st, int drawWidth) {
    const GraphScale& g = st.ProbabilityScale;
    target.Line(g.XStart, -2.5, g.XEnd, -2.5);
    target.Line(g.XEnd, -2.5, g.XEnd, 2.5);
    target.Line(g.XEnd, 2.5, g.XStart, 2.5);
    target.Line(g.XStart, 2.5, g.XStart, -2.5);
    if (st.StackMode == StackStacked) return;
    target.DrawWidth = 1;
    target.DrawStyle = DrawStyle::Dash;
    for (int z = 2; z >= -2; --z) target.Line(g.XStart, z, g.XEnd, z);
    target.DrawWidth = drawWidth;
    target.DrawStyle = DrawStyle::Solid;
}

void DrawPercentTick(Canvas& target, const GraphScale& g, double percent, double length) {
    // The percentage must lie strictly between 0 and 100 to have a finite z. 10 gives about -1.28
    // and 99 about 2.33, both within the ordinate's -2.5 .. 2.5.
    const double z = NormalQuantile(percent / 100);
    target.Line(g.XStart, z, g.XStart + length, z);
}

void PrintPercentLabel(Canvas& target, const GraphScale& g, double percent, const QString& text) {
    const double z = NormalQuantile(percent / 100);
    // The text ends 1.5 tick lengths left of the axis and is centred on its tick by half its
    // height. XTickLength must therefore be set before the call.
    PrintAt(target, g.XStart - 1.5 * g.XTickLength - W(target, text), z + H(target, text) / 2, text);
}

void DrawProbabilityScale(Canvas& target, BinnerState& st, const DataTable& table, int drawWidth) {
    GraphScale& g = st.ProbabilityScale;
    const BinTable& t = st.Table;
    const bool stacked = st.StackMode == StackStacked;
    target.DrawWidth = drawWidth;
    target.DrawStyle = DrawStyle::Solid;
    DrawProbabilityFrame(target, st, drawWidth);
    // Set ahead of the titles, ticks and percent labels, and used again for the radius of the
    // point circles.
    g.XTickLength = g.XRange / 50;
    g.YTickLength = 0.1;
    PrintXAxisTitle(target, g, AbscissaTitle(st, table));
    PrintYAxisTitle(target, g, "Cumulative frequency [%]");
    if (!stacked) {
        const QString z = "z-Value";
        PrintAt(target, g.XEnd - W(target, z), g.YEnd - 1.5 * H(target, z), z);
    }
    DrawXTicks(target, g, TickLabels::NoOverlap);

    // These ticks and labels stand at unsqueezed z positions, which match the data only when a
    // single vector is plotted.
    if (!stacked) {
        const double len = g.XTickLength;
        // 50 is not in this list because it lies at z = 0, where the frame already has a dashed
        // line; it gets only a label. Tick lengths fall from two units at the tens to one at 5, 15
        // .. 95 and a half near both ends.
        for (int p : {10, 20, 30, 40, 60, 70, 80, 90}) {
            DrawPercentTick(target, g, p, 2 * len);
            PrintPercentLabel(target, g, p, " " + QString::number(p));
        }
        PrintPercentLabel(target, g, 50, "50");
        for (int p = 5; p <= 95; p += 10) DrawPercentTick(target, g, p, len);
        PrintPercentLabel(target, g, 5, "5");
        PrintPercentLabel(target, g, 95, "95");
        for (int p : {1, 2, 3, 4, 96, 97, 98, 99}) DrawPercentTick(target, g, p, len / 2);
        for (int z = -2; z <= 2; ++z) {
            // The leading blank takes the place of the minus sign, keeping the digits roughly in
            // line.
            const QString label = (z >= 0 ? " " : "") + QString::number(z) + " sigma";
            PrintAt(target, g.XEnd + len, z + H(target, label) / 2, label);
        }
    }
    if (!t.IsBinned()) return;

    const auto inside = [&g](const GraphPoint& p) { return p.X > g.XStart && p.X < g.XEnd && p.Y > -2.5 && p.Y < 2.5; };
    for (int k = 0; k < t.VectorCount; ++k) {
        // The straight line to judge the points by, from one standard deviation below the mean to
        // one above.
        DrawClippedLine(target, g, ProbabilityLine(t, k));
        const std::vector<GraphPoint> p = ProbabilityPoints(t, k);
        const double r = g.XTickLength / 3;
        for (size_t i = 0; i < p.size(); ++i) {
            // A point on or outside the frame gets no circle, but its connecting lines are still
            // drawn as far as clipping lets them. The first point has no predecessor to connect
            // to.
            if (inside(p[i])) target.Circle(p[i].X, p[i].Y, r, target.ForeColor);
            if (i > 0) DrawClippedLine(target, g, p[i - 1].X, p[i - 1].Y, p[i].X, p[i].Y);
        }
    }
}

QStringList ProbabilityCommentLines(const BinnerState& st) {
    QStringList lines{" Comment:",
                      "",
                      " The Normal Probability Scale (NPS) tests a",
                      " distribution for normality. The abscissa is in the",
                      " same units as the measurements, the ordinate",
                      " is nonlinear in terms of cumulative probability.",
                      " ",
                      " The data values are ordered and then each one is",
                      " assigned an index 1/n, 2/n, ... n/n. These indices",
                      " are then entered into the z = f(CP) algorithm and",
                      " the result is plotted versus the observed value.",
                      " ",
                      " If a perfect Normal Distribution obtains, a straight",
                      " line will result. This line is plotted for the range",
                      " Mean ± s."};
    if (st.StackMode == StackStacked) {
        lines << ""
              << " Stacked NPS (with vertical offset):";
        // The column numbers stand at character column 23.
        lines << QString(" first vector (bottom)").leftJustified(22) + ": " + QString::number(st.Table.FirstColumn);
        // This label has 18 characters and receives 4 blanks, while the one above fills the 22
        // exactly, so the colons line up in a fixed-width font.
        lines << QString(" last vector (top)").leftJustified(22) + ": " + QString::number(st.Table.LastColumn);
    }
    return lines;
}

void PrintProbabilityComment(Canvas& target, const BinnerState& st) {
    const QStringList lines = ProbabilityCommentLines(st);
    // The last two stacked lines are held back, 17 of 19 being printed here, because padding with
    // blanks does not align them in a proportional font. The loop further down prints them with a
    // tab stop instead.
    const int fixed =
        st.StackMode == StackStacked ? static_cast<int>(lines.size()) - 2 : static_cast<int>(lines.size());
    // Every line starts where the first did: on paper the origin lies under the graph.
    const double left = target.CurrentX;
    for (int i = 0; i < fixed; ++i) {
        target.CurrentX = left;
        target.Print(lines[i]);
    }
    if (st.StackMode != StackStacked) return;
    // The print column 23 counted from the lines' left edge.
    const std::pair<QString, int> rows[] = {{" first vector (bottom)", st.Table.FirstColumn},
                                            {" last vector (top)", st.Table.LastColumn}};
    for (const auto& [label, value] : rows) {
        target.CurrentX = left;
        target.Print(label, false);
        // Label and number share one line, so the height is kept here and restored after the tab.
        const double y = target.CurrentY;
        const double end = target.CurrentX;
        // The tab is measured from the scale's left edge and the distance then applied from the
        // text's own left edge. With left at 10 and a tab distance of 5 the number starts at 15,
        // or at the label's end if that is farther right, so the two do not overlap.
        target.CurrentX = target.ScaleLeft();
        target.Tab(23);
        target.CurrentX = std::max(end, left + (target.CurrentX - target.ScaleLeft()));
        target.CurrentY = y;
        target.Print(": " + QString::number(value));
    }
}

} // namespace qv::binner
