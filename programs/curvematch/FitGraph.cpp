/*
 * Draws in data coordinates, in passes over the same points: filled circles for the measured
 * values, crosses for the computed ones, then residual bars on a horizontal base line. Circles and
 * crosses are left out when their centre is outside the frame, while bars are clipped to it.
 * ComputedY must hold at least PointCount values.
 */
#include "curvematch/FitGraph.h"
#include "GraphPrimitives.h"

namespace qv::curvematch {

namespace {
QString AxisTitle(const DataTable& t, int column) {
    if (column < 1) return {}; // the row number has no header
    return t.Headers.value(column - 1) + "  " + t.Dimensions.value(column - 1);
}
} // namespace

void DrawFitGraph(Canvas& c, bool onPaper, SharedState& state, const CurvematchState& cm) {
    GraphScale& g = state.Scale;
    const int lineWidth = onPaper ? PrintedLineWidth(state.Page) : 1;
    DrawGraphAxes(c, g, AxisTitle(state.Table, state.XColumn), AxisTitle(state.Table, state.YColumn), lineWidth);

    const int n = cm.PointCount;
    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    for (int i = 0; i < n; ++i)
        if (IsInsideFrame(cm.PointX[i], cm.PointY[i], g))
            c.Circle(cm.PointX[i], cm.PointY[i], g.XRange / 200, c.ForeColor);
    c.FillStyle = FillStyle::Transparent;

    const double dx = g.XRange / 100, dy = g.YRange / 100;
    for (int i = 0; i < n; ++i) {
        const double x = cm.PointX[i], y = cm.ComputedY[i];
        if (!IsInsideFrame(x, y, g)) continue;
        c.Line(x - dx, y - dy, x + dx, y + dy);
        c.Line(x + dx, y - dy, x - dx, y + dy);
    }

    const double base = cm.ResidualPosition;
    c.Line(g.XStart, base, g.XEnd, base);
    for (int i = 0; i < n; ++i) {
        const double x = cm.PointX[i];
        // With y 5.2, computed 5.0 and factor 10 the bar rises 2 units above the base; a negative
        // residual points down.
        const double r = (cm.PointY[i] - cm.ComputedY[i]) * cm.ResidualFactor;
        DrawClippedLine(c, g, x, base, x, base + r);
        DrawClippedLine(c, g, x - g.XTickLength / 2, base + r, x + g.XTickLength / 2, base + r);
    }
    c.DrawWidth = lineWidth;
}

} // namespace qv::curvematch
