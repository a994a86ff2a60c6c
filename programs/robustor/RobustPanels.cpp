#include "robustor/RobustPanels.h"
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::robustor {

namespace {

bool Inside(const GraphScale& g, double x) { return x > g.XStart && x < g.XEnd; }

// A vertical mark from y1 down to y2, only inside the abscissa.
void Mark(Canvas& c, const GraphScale& g, double x, double y1, double y2) {
    if (Inside(g, x)) c.Line(x, y1, x, y2);
}

void PrintAt(Canvas& c, double x, double y, const QString& text) {
    c.CurrentX = x;
    c.CurrentY = y;
    c.Print(text);
}

// The left end of a text of this width centred on x, moved inside the frame where it would run
// over an edge (on skewed data the median lies near one); a text wider than the frame starts
// at its left edge.
double CentredInFrame(const GraphScale& g, double x, double width) {
    return std::max(g.XStart, std::min(x - width / 2, g.XEnd - width));
}

QString KText(double k) {
    const ParseResult r = ParseNumberQuiet(PlainNumberText(k));
    return r ? *r : PlainNumberText(k);
}

// One row of the upper panel: the values as circles at y, the median and mean marks, the marks
// at the mean -+ 2 and 3 SD and the -+ 3 SD bar at barY.
void DataRow(Canvas& c, const GraphScale& g, const std::vector<double>& values, double y, double median, double mean,
             double sd, double barY, bool statistics) {
    const double radius = g.XRange / 300;
    for (double x : values)
        if (Inside(g, x)) c.Circle(x, y, radius, c.ForeColor);
    if (!statistics) return;
    Mark(c, g, median, y - 0.05, y - 0.25);
    for (double at : {mean, mean - 2 * sd, mean + 2 * sd, mean - 3 * sd, mean + 3 * sd})
        Mark(c, g, at, y - 0.3, y - 0.5);
    DrawClippedLine(c, g, mean - 3 * sd, barY, mean + 3 * sd, barY);
    // The word stands beside its mark; without the mark it would stand over the labels.
    if (Inside(g, median)) PrintAt(c, median + 0.02, y - 0.05, " median");
}

} // namespace

void DrawTopPanel(Canvas& c, GraphTarget kind, const SharedState& state, RobustorState& rs) {
    GraphScale& g = rs.TopScale;
    const RobustScanState& s = rs.Scan;
    const bool paper = kind == GraphTarget::Printer;
    const int width = paper ? PrintedLineWidth(state.Page) : 1;
    c.DrawWidth = width;
    c.DrawStyle = DrawStyle::Solid;
    DrawPlotFrame(c, g);
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    PrintXAxisTitle(c, g, ColumnAxisTitle(state.Table, s.Column));
    PrintYAxisTitle(c, g, "Reze before (top), after (bottom) elimination of possible outliers");
    DrawXTicks(c, g, TickLabels::NoOverlap);

    DataRow(c, g, s.Values, 1.9, s.Median, s.Mean, s.SD, 1.5, true);
    // Fewer than 2 retained values have no spread: only their circles are drawn.
    const bool retainedStatistics = s.NR >= 2;
    DataRow(c, g, s.Retained, 0.7, s.RetainedMedian, s.RetainedMean, s.RetainedSD, 0.3, retainedStatistics);
    if (retainedStatistics) {
        const QString text = QString::fromUtf8("mean ± 2 or 3 * SD");
        PrintAt(c, CentredInFrame(g, s.RetainedMean, std::fabs(c.TextWidth(text))), 0.2, text);
        c.DrawStyle = DrawStyle::Dot;
        c.DrawWidth = 1;
        for (int j : {-3, -2, 2, 3})
            DrawClippedLine(c, g, s.Mean + j * s.SD, 1.5, s.RetainedMean + j * s.RetainedSD, 0.3);
    }

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = paper ? PrintedThickLineWidth(state.Page) : 2;
    const double lower = s.Median - s.MAD * s.K, upper = s.Median + s.MAD * s.K;
    // The bold line's caps stay inside the frame where the limits lie beyond it.
    c.SetClip(g.XStart, g.YStart, g.XEnd, g.YEnd);
    Mark(c, g, lower, 0.95, 1.05);
    Mark(c, g, upper, 0.95, 1.05);
    DrawClippedLine(c, g, lower, 1, upper, 1);
    c.ClearClip();

    c.DrawWidth = width;
    const QString limits = "Robustor limits for k = " + KText(s.K);
    PrintAt(c, CentredInFrame(g, s.Median, std::fabs(c.TextWidth(limits))), 1.2, limits);
}

void DrawBottomPanel(Canvas& c, GraphTarget kind, const SharedState& state, RobustorState& rs) {
    GraphScale& g = rs.BottomScale;
    const RobustScanState& s = rs.Scan;
    const int width = kind == GraphTarget::Printer ? PrintedLineWidth(state.Page) : 1;
    c.DrawWidth = width;
    c.DrawStyle = DrawStyle::Solid;
    DrawPlotFrame(c, g);
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    PrintXAxisTitle(c, g, "% points retained");
    PrintYAxisTitle(c, g, "critical Robustor's k (crit. t)");
    // 0 to 100 % in steps of 20, counted so that no sum's rounding loses the last one.
    for (int i = 0; i <= 5; ++i) {
        const double x = 0.2 * i;
        DrawXTick(c, g, x);
        PrintXTickLabel(c, g, x, QString::number(20 * i));
    }
    // A tick at every whole number, labelled only as densely as the labels stand apart (a score
    // of 97 would give 117 labels one over the other).
    DrawYTicks(c, g, TickLabels::NoOverlap);

    c.Line(1.05, s.EqAll, 1.05 - g.XTickLength, s.EqAll);
    if (s.NR >= 2) c.Line(1.08, s.EqRetained, 1.08 - g.XTickLength, s.EqRetained);

    const double n = s.N;
    const double radius = g.XRange / 300;
    double px = 0, py = 0;
    for (size_t i = 0; i < s.SortedScores.size(); ++i) {
        const double x = (i + 1) / n, y = s.SortedScores[i];
        DrawClippedLine(c, g, px, py, x, y);
        c.Circle(x, y, radius, c.ForeColor);
        px = x;
        py = y;
    }

    c.DrawStyle = DrawStyle::Dot;
    c.DrawWidth = 1;
    DrawClippedLine(c, g, 0, s.K, 1.1, s.K);
    for (const std::vector<double>* curve : {&s.SortedClassical, &s.RetainedClassical}) {
        px = 0;
        py = 0;
        // Both against the full count, so the retained curve ends at NR/N.
        for (size_t i = 0; i < curve->size(); ++i) {
            const double x = (i + 1) / n, y = (*curve)[i];
            DrawClippedLine(c, g, px, py, x, y);
            px = x;
            py = y;
        }
    }
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = width;
}

QString RobustCommentWidthLine() {
    return "xxxxx- The full line (with points) depicts the sensitivity of Robustor's rejection rule to changes in k";
}

void DrawRobustComment(Canvas& c, const RobustScanState& s) {
    const QString k = PlainNumberText(s.K);
    const QString eq = FormatSignificant(s.EqAll, 3, 8) + " + resp. " + FormatSignificant(s.EqRetained, 3, 8);
    // Headings at the left; the lines under them from character column 5; "" an empty line.
    struct Line {
        bool heading;
        QString text;
    };
    const Line lines[] = {
        {true, "  top panel :"},
        {false, "- Two different outlier detection models are depicted:"},
        {false, "   (1) Robustor's model"},
        {false, QString::fromUtf8("   (2) Mean ± 2 or 3 standard deviations (SD)")},
        {false, "- For both models the acceptance limits are shown as horizontal lines"},
        {false, ""},
        {false, "- Original data is shown in upper half as circles"},
        {false, "- Clipped data according to Robustor's rule is shown in lower half as circles"},
        {false, QString::fromUtf8("- For both data series: mean, median, range of ± 2 and ± 3 SD are shown")},
        {false, "- Robustor's limit for k = " + k + " is shown as bold line"},
        {false, "- Reze points which can be eliminated as outliers according to a model"},
        {false, "   are positioned outside the respective limits"},
        {false, ""},
        {false, "- If no data point is eliminated according to Robustor's rule, both data series look the same"},
        {false, ""},
        {false, ""},
        {true, "  bottom panel :"},
        {false, "- Reze points are ordered according to the absolute value of the deviation ABS(X(i)-median)"},
        {false, "   to yield an abscissa showing 0 - 100 % retention"},
        {false, "- The ordinate gives the critical Robustor's k = ABS((X(i)-Median) / MAD)"},
        {false, "- The dotted horizontal line is the choosen Robustor's k = " + k},
        {false, "- The full line (with points) depicts the sensitivity of Robustor's rejection rule to changes in k"},
        {false, "- The dotted curves are for the sensitivity of the conventional S = z*N rejection rule"},
        {false, "   to changes in z (same scale as for Robustor's k)"},
        {false, "- The equivalent z corresponding to Robustor's k above are " + eq},
        {false, "- There are two z-values because the standard deviation changes on elimination"},
    };
    for (const Line& l : lines) {
        if (!l.heading && !l.text.isEmpty()) c.Tab(5);
        c.Print(l.text);
    }
}

} // namespace qv::robustor
