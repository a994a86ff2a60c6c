/*
 * Draws the smoothing graph on a canvas and builds the text rows of the matching value table.
 * Drawing runs from the axes through the raw points, the smoothed trace and the optional residual
 * bars to the interpolation marks, so later layers lie on top. All of it is placed in data
 * coordinates against state.Scale, and anything outside the frame is dropped or cut. Fill style
 * and line width are canvas state that each layer sets for itself, so moving a layer can change
 * how its neighbours look.
 */
#include "zudero/SmoothGraph.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "zudero/SmoothTrace.h"
#include <QLineF>
#include <QPointF>
#include <cmath>

namespace qv::zudero {

namespace {
// Columns count from 1 and the lists from 0; value() yields an empty text where a header or
// dimension is missing.
QString AxisTitle(const DataTable& t, int column) {
    if (column < 1) return {}; // the row number has no header
    return t.Headers.value(column - 1) + "  " + t.Dimensions.value(column - 1);
}

// The segments cut at the frame, as DrawClippedLine cuts them, drawn in one go: the drag
// redraws thousands of them at every move.
void DrawClippedSegments(Canvas& c, const GraphScale& g, const std::vector<TraceSegment>& segments) {
    std::vector<QLineF> lines;
    lines.reserve(segments.size());
    for (const TraceSegment& s : segments) {
        const ClipSegment cut = ClipToFrame({s.X1, s.Y1, s.X2, s.Y2}, g);
        // A cut with a non-finite end is left out, so lines can hold fewer entries than segments.
        if (std::isfinite(cut.X1) && std::isfinite(cut.Y1) && std::isfinite(cut.X2) && std::isfinite(cut.Y2))
            lines.emplace_back(cut.X1, cut.Y1, cut.X2, cut.Y2);
    }
    c.Lines(lines, c.ForeColor);
}

// Each arm reaches one tick length either side of the centre, in the units of its own axis.
void PlusMark(Canvas& c, const GraphScale& g, double x, double y) {
    c.Line(x, y - g.YTickLength, x, y + g.YTickLength);
    c.Line(x - g.XTickLength, y, x + g.XTickLength, y);
}
} // namespace

void DrawSmoothGraph(Canvas& c, bool onPaper, SharedState& state, const ZuderoState& z,
                     const SmoothGraphExtras& extras) {
    GraphScale& g = state.Scale;
    const int w = state.Page.LineWidth;
    const int lineWidth = onPaper ? 2 * w - 1 : 1;
    DrawGraphAxes(c, g, AxisTitle(state.Table, state.XColumn), AxisTitle(state.Table, state.YColumn), lineWidth);

    // Raw points become open marks twice the size of the solid smoothed dots below, so a dot
    // falling on its raw point stays visible inside it.
    std::vector<QPointF> points;
    points.reserve(z.PointX.size());
    for (size_t i = 0; i < z.PointX.size(); ++i)
        if (IsInsideFrame(z.PointX[i], z.PointY[i], g)) points.emplace_back(z.PointX[i], z.PointY[i]);
    c.FillStyle = FillStyle::Transparent;
    c.Marks(points, g.XRange / 200, c.ForeColor);

    const SmoothTrace trace = SmoothTraceOf(z);
    std::vector<QPointF> dots;
    dots.reserve(trace.Dots.size());
    for (const auto& [x, y] : trace.Dots)
        if (IsInsideFrame(x, y, g)) dots.emplace_back(x, y);
    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    c.Marks(dots, g.XRange / 400, c.ForeColor);
    c.FillStyle = FillStyle::Transparent;
    DrawClippedSegments(c, g, trace.Segments);

    // A factor of 0 means no residuals: neither the base line nor the bars are drawn.
    if (extras.ResidualFactor != 0) {
        c.DrawWidth = 1;
        c.Line(g.XStart, extras.ResidualPosition, g.XEnd, extras.ResidualPosition);
        DrawClippedSegments(c, g, ResidualBars(z, extras.ResidualPosition, extras.ResidualFactor));
    }

    const InterpolationState& ip = state.Interpolation;
    // One unit wider than lineWidth in both cases: for w = 3 on paper 6 against 5, on screen 2
    // against 1.
    c.DrawWidth = onPaper ? 2 * w : 2;
    if (ip.ModeYofX && IsInsideFrame(ip.X, ip.Y, g)) PlusMark(c, g, ip.X, ip.Y);
    // The two modes are tested independently; here every crossing shares the one chosen ordinate
    // ip.Y.
    if (ip.ModeXofY)
        for (double x : extras.Crossings)
            if (IsInsideFrame(x, ip.Y, g)) PlusMark(c, g, x, ip.Y);
    // Leaves the canvas with the ordinary line width instead of that of the marks.
    c.DrawWidth = lineWidth;
}

std::vector<std::vector<QString>> SmoothValuesTexts(const SharedState& state, const ZuderoState& z) {
    const DataTable& t = state.Table;
    const auto header = [&](int c) { return c >= 1 ? t.Headers.value(c - 1) : QString(); };
    const auto dimension = [&](int c) { return c >= 1 ? t.Dimensions.value(c - 1) : QString(); };
    // Without rounding, raw values keep their plain number text, while the computed columns are
    // cut to 5 significant digits.
    const auto raw = [&](double v) {
        if (t.RoundingOn) return FormatSignificant(v, t.RoundingDigits, t.RoundingDigits + 5);
        const ParseResult r = ParseNumberQuiet(PlainNumberText(v));
        return r ? *r : PlainNumberText(v);
    };
    const auto smoothed = [&](double v) {
        if (t.RoundingOn) return FormatSignificant(v, t.RoundingDigits, t.RoundingDigits + 5);
        return FormatSignificant(v, 5, 10);
    };
    const QString xh = header(state.XColumn), yh = header(state.YColumn);
    const QString xd = dimension(state.XColumn), yd = dimension(state.YColumn);
    std::vector<std::vector<QString>> rows = {
        {"", "original", "original", "after smoothing", "after smoothing"},
        {"", "Abscissa x(i)", "Ordinate y(i)", "Ordinate Y(i)", "Residuals y(i)-Y(i)"},
        {"", xh, yh, yh, yh},
        {"i ", xd, yd, yd, yd},
    };
    const auto& sy = z.Smoothing.SmoothedY;
    for (size_t i = 0; i < z.PointX.size(); ++i) {
        std::vector<QString> row = {QString::number(i + 1), raw(z.PointX[i]), raw(z.PointY[i]), {}, {}};
        // Points without a smoothed value, or all of them before any smoothing, keep blank cells
        // in the last two columns.
        if (i < sy.size() && sy[i]) {
            row[3] = smoothed(*sy[i]);
            // The residual comes from the unrounded values: at two digits, 1.26 and 1.14 show as
            // 1.3 and 1.1, yet the residual shows 0.12.
            row[4] = smoothed(z.PointY[i] - *sy[i]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace qv::zudero
