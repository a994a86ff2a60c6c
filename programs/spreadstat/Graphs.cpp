/*
 * Draws the two probability graphs from the statistics in the state onto a canvas whose user scale
 * is already set. Both routines take the same path: BeginGraph draws the frame and stores the tick
 * lengths in the state's scale, then come titles, ticks and labels, then the line at the mean or
 * at s, and last the limit curves. The tick and label helpers read those stored lengths, so
 * BeginGraph has to run before them. Width and style of the pen are shared canvas state, changed
 * for the curves and set back at the end.
 */
#include "spreadstat/Graphs.h"
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::spreadstat {

namespace {

void PrintAt(Canvas& c, double x, double y, const QString& text) {
    c.CurrentX = x;
    c.CurrentY = y;
    c.Print(text);
}

// Columns count from 1. A column outside the table gives an empty text, and a header or dimension
// list shorter than the column count gives an empty part instead of an access past its end.
QString ColumnText(const DataTable& table, int column, bool dimension) {
    if (column < 1 || column > table.ColumnCount) return QString();
    const QString header = column <= table.Headers.size() ? table.Headers[column - 1] : QString();
    if (!dimension) return header;
    return header + "  " + (column <= table.Dimensions.size() ? table.Dimensions[column - 1] : QString());
}

// k runs from 1 to SixLevelCount while the array starts at 0. The result is the y coordinate of
// the level: a probability of 0.01 would lie at -2.
double LogLevel(int k) { return std::log10(SixProbabilityLevels[static_cast<size_t>(k - 1)]); }

void BeginGraph(Canvas& c, GraphScale& g, int drawWidth) {
    c.DrawWidth = drawWidth;
    c.DrawStyle = DrawStyle::Solid;
    DrawPlotFrame(c, g);
    // The lengths are in axis units, so they follow the ranges: an XRange of 10 gives 0.2. Ticks
    // on the x axis extend in y and are measured by YTickLength.
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
}

void DrawLevelTicks(Canvas& c, const GraphScale& g) {
    for (int k = 1; k <= SixLevelCount; ++k) {
        DrawYTick(c, g, LogLevel(k));
        // A level text that the quiet parser can't read leaves its tick in place with an empty
        // label.
        const ParseResult label = ParseNumberQuiet(PlainNumberText(SixProbabilityLevels[static_cast<size_t>(k - 1)]));
        PrintYTickLabel(c, g, LogLevel(k), label ? *label : QString());
    }
}

// The five segments joining x(1) .. x(6) at the six levels, cut at the frame.
template <class X> void DrawLimitCurve(Canvas& c, const GraphScale& g, X x) {
    // x is called with level numbers from 1. The loop starts at 2 because each segment joins a
    // level to the one before it, so x is evaluated twice for the inner levels and must give the
    // same value both times.
    for (int k = 2; k <= SixLevelCount; ++k) DrawClippedLine(c, g, x(k - 1), LogLevel(k - 1), x(k), LogLevel(k));
}

} // namespace

// y grows upwards, so subtracting from YStart leads out of the frame, below the axis. With a tick
// length of 0.04 this tick is 0.02 long and the long one 0.06.
void DrawShortXTick(Canvas& c, const GraphScale& g, double x) { c.Line(x, g.YStart, x, g.YStart - g.YTickLength / 2); }

void DrawLongXTick(Canvas& c, const GraphScale& g, double x) { c.Line(x, g.YStart, x, g.YStart - 1.5 * g.YTickLength); }

SdLabelRows SdLabelRowsFor(const Canvas& c, const GraphScale& g) {
    // One line and a fifth of one from the top of a row to the top of the next, as the
    // framework's axis title keeps below its tick labels.
    const double line = 1.2 * std::fabs(c.TextHeight("0"));
    // The smaller y is the lower row, hence std::min. With YStart 0, tick length 1 and text height
    // 2, a line is 2.4: Sigma is at -0.4, Long at min(-1.7, -2.8) = -2.8 and Title at -5.2. The
    // height is that of the canvas's current font, so a font change between measuring and printing
    // would upset the spacing.
    SdLabelRows rows;
    rows.Sigma = g.YStart - 0.4 * g.YTickLength;
    rows.Long = std::min(g.YStart - 1.7 * g.YTickLength, rows.Sigma - line);
    rows.Title = std::min(g.YStart - 1.2 * g.YTickLength - line, rows.Long - line);
    return rows;
}

void PrintLongTickLabel(Canvas& c, const GraphScale& g, double x, const QString& text) {
    PrintAt(c, x - std::fabs(c.TextWidth(text)) / 2, SdLabelRowsFor(c, g).Long, text);
}

void PrintSigmaTickLabel(Canvas& c, const GraphScale& g, double x, const QString& text) {
    PrintAt(c, x - std::fabs(c.TextWidth(text)) / 2, SdLabelRowsFor(c, g).Sigma, text);
}

void DrawMeanGraph(Canvas& c, SpreadstatState& st, const DataTable& table, int drawWidth) {
    GraphScale& g = st.MeanGraphScale;
    const SampleStatistics& s = st.Stats;
    BeginGraph(c, g, drawWidth);
    PrintXAxisTitle(c, g, ColumnText(table, s.Column, true));
    PrintYAxisTitle(c, g, ProbabilityAxisTitle);
    DrawXTicks(c, g, TickLabels::NoOverlap);
    DrawLevelTicks(c, g);
    c.Line(s.Mean, g.YStart, s.Mean, g.YEnd);

    // At least 1 under the root keeps an empty sample from dividing by zero. With N = 25, s = 1.5,
    // mean 100 and t = 2, the mean's limits are 100 ± 0.6 and the population's 100 ± 3.
    const double rootN = std::sqrt(static_cast<double>(std::max(s.N, 1)));
    const auto t = [&](int k) { return s.StudentT[static_cast<size_t>(k - 1)]; };
    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dash;
    DrawLimitCurve(c, g, [&](int k) { return s.Mean - t(k) * s.StdDev / rootN; });
    DrawLimitCurve(c, g, [&](int k) { return s.Mean + t(k) * s.StdDev / rootN; });
    c.DrawStyle = DrawStyle::Dot;
    DrawLimitCurve(c, g, [&](int k) { return s.Mean - t(k) * s.StdDev; });
    DrawLimitCurve(c, g, [&](int k) { return s.Mean + t(k) * s.StdDev; });
    // The dotted style and width 1 of the population curves still apply to these lines, so they
    // must stay ahead of the reset below.
    if (st.LowerSpecLimit != 0 && st.LowerSpecLimit > g.XStart)
        c.Line(st.LowerSpecLimit, g.YStart, st.LowerSpecLimit, g.YEnd);
    if (st.UpperSpecLimit != 0 && st.UpperSpecLimit < g.XEnd)
        c.Line(st.UpperSpecLimit, g.YStart, st.UpperSpecLimit, g.YEnd);
    c.DrawWidth = drawWidth;
    c.DrawStyle = DrawStyle::Solid;
}

void DrawSdGraph(Canvas& c, SpreadstatState& st, const DataTable& table, int drawWidth) {
    GraphScale& g = st.StdvGraphScale;
    const SampleStatistics& s = st.Stats;
    // Comes before SdLabelRowsFor, which needs the YTickLength set here.
    BeginGraph(c, g, drawWidth);
    // The titles in the row under the long ticks' labels: the axis title right-aligned at the
    // axis' end, the caption from its start.
    const double titleRow = SdLabelRowsFor(c, g).Title;
    const QString title = ColumnText(table, s.Column, false) + " (long tic)";
    PrintAt(c, g.XEnd - std::fabs(c.TextWidth(title)), titleRow, title);
    PrintAt(c, g.XStart, titleRow, "Sigma (short tic)");
    PrintYAxisTitle(c, g, ProbabilityAxisTitle);
    // Every tick drawn; of each row of labels only as many as stand apart (a scale of 96 to 104
    // in steps of 0.4 has 21, a graph of two values some 90 multiples of s).
    const std::vector<double> values = TickValues(g.XStart, g.XEnd, g.XTick);
    // values, labels and labelled run in parallel: index i means the same tick in all three.
    QStringList labels;
    for (double v : values) labels << TickLabel(v, g.XTick);
    const std::vector<bool> labelled = XTickLabelsThatFit(c, values, labels, g.XTick);
    for (size_t i = 0; i < values.size(); ++i) {
        DrawLongXTick(c, g, values[i]);
        if (labelled[i]) PrintLongTickLabel(c, g, values[i], labels[static_cast<qsizetype>(i)]);
    }
    // The multiples of s have a label row of their own, so they are thinned separately from the
    // long ticks, with s as the step between neighbours.
    const std::vector<SigmaTick> sigma = SigmaTicks(g, s.StdDev);
    std::vector<double> multiples;
    QStringList sigmaLabels;
    for (const SigmaTick& tick : sigma) {
        multiples.push_back(tick.Value);
        sigmaLabels << tick.Label;
    }
    const std::vector<bool> sigmaLabelled = XTickLabelsThatFit(c, multiples, sigmaLabels, s.StdDev);
    for (size_t i = 0; i < sigma.size(); ++i) {
        DrawShortXTick(c, g, sigma[i].Value);
        if (sigmaLabelled[i]) PrintSigmaTickLabel(c, g, sigma[i].Value, sigma[i].Label);
    }
    DrawLevelTicks(c, g);
    c.Line(s.StdDev, g.YStart, s.StdDev, g.YEnd);

    const double f = s.DegreesOfFreedom;
    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dot;
    // A chi-square value above f puts the limit left of s, one below f puts it right of s: with f
    // = 9 and s = 2, a value of 16 gives 2 * sqrt(9 / 16) = 1.5 and a value of 4 gives 3.
    DrawLimitCurve(c, g, [&](int k) { return s.StdDev * std::sqrt(f / s.ChiSquareUpper[static_cast<size_t>(k - 1)]); });
    DrawLimitCurve(c, g, [&](int k) { return s.StdDev * std::sqrt(f / s.ChiSquareLower[static_cast<size_t>(k - 1)]); });
    c.DrawWidth = drawWidth;
    c.DrawStyle = DrawStyle::Solid;
}

} // namespace qv::spreadstat
