/*
 * Draws the chart on whatever canvas it is given, in the data's own units on the scale held in the
 * shared state. The axes come first, then the points, the dashed mean line and last the trace.
 * Width and style set for one layer stay on the canvas for the next, so the order of the settings
 * matters.
 */
#include "driftchart/DriftGraph.h"
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include <QLineF>
#include <QPointF>
#include <algorithm>
#include <vector>

namespace qv::driftchart {

namespace {
QString AxisTitle(const DataTable& t, int column) {
    if (column < 1) return {}; // the row number has no header
    return t.Headers.value(column - 1) + "  " + t.Dimensions.value(column - 1);
}
} // namespace

void DrawDriftChart(Canvas& c, bool onPaper, SharedState& state, const DriftchartState& d) {
    GraphScale& g = state.Scale;
    const int lineWidth = onPaper ? PrintedLineWidth(state.Page) : 1;
    DrawGraphAxes(c, g, AxisTitle(state.Table, d.SeriesXColumn), AxisTitle(state.Table, d.SeriesYColumn), lineWidth);

    // The smallest of the three bounds every index below; a negative PointCount counts as 0.
    const size_t n = std::min({static_cast<size_t>(std::max(d.PointCount, 0)), d.PointX.size(), d.PointY.size()});
    std::vector<QPointF> inside;
    inside.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (IsInsideFrame(d.PointX[i], d.PointY[i], g)) inside.emplace_back(d.PointX[i], d.PointY[i]);
    c.FillStyle = FillStyle::Transparent;
    c.Marks(inside, g.XRange / 200, c.ForeColor);

    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dash;
    c.Line(g.XStart, d.ReferenceMean, g.XEnd, d.ReferenceMean);

    c.DrawWidth = lineWidth;
    c.DrawStyle = DrawStyle::Solid;
    const size_t sums = std::min(n, d.CumulativeSums.size());
    std::vector<QLineF> trace;
    trace.reserve(sums);
    // With sums -2, -3, -3, -2, 0, factor 0.66 and offset 3 the trace starts at 1.68, dips to 1.02
    // and ends at 3.
    const auto at = [&](size_t i) { return d.CumulativeSums[i] * d.TraceFactor + d.TraceOffset; };
    for (size_t i = 1; i < sums; ++i) {
        const ClipSegment s = ClipToFrame({d.PointX[i - 1], at(i - 1), d.PointX[i], at(i)}, g);
        // A segment that has a non-finite end after clipping is left out.
        if (std::isfinite(s.X1) && std::isfinite(s.Y1) && std::isfinite(s.X2) && std::isfinite(s.Y2))
            trace.emplace_back(s.X1, s.Y1, s.X2, s.Y2);
    }
    c.Lines(trace, c.ForeColor);
}

} // namespace qv::driftchart
