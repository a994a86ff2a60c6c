#include "keepdate/DegradationGraph.h"
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include "Statistics.h"
#include <cmath>

namespace qv::keepdate {

void DrawDegradationGraph(Canvas& c, GraphTarget kind, const PageSetup& page, const DataTable& table,
                          const KeepdateState& st, const ResidualPlot& residuals, int pixelColumns) {
    GraphScale g = st.Scale;
    const int width = kind == GraphTarget::Printer ? PrintedLineWidth(page) : 1;
    const QString yTitle =
        table.Headers.value(st.ContentColumn - 1) + "  " + table.Dimensions.value(st.ContentColumn - 1);
    DrawGraphAxes(c, g, "Time [" + st.Unit.TimeUnitName + "]", yTitle, width);

    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    std::vector<QPointF> points;
    const thermorate::PairList& p = st.Pairs;
    for (int k = 0; k < p.PairCount(); ++k) {
        const double x = p.Time[size_t(k)], y = p.Assay[size_t(k)];
        if (g.XStart < x && x < g.XEnd && g.YStart < y && y < g.YEnd) points.emplace_back(x, y);
    }
    // The marks stay within the frame, also those at its edge; the lines are cut to it as drawn
    // (without a clip a screen picture writes them straight into its pixels).
    c.SetClip(g.XStart, g.YStart, g.XEnd, g.YEnd);
    c.Marks(points, g.XRange / 200, c.ForeColor);
    c.ClearClip();
    c.FillStyle = FillStyle::Transparent;
    DrawClippedLine(c, g, g.XStart, YFromX(st.Line, g.XStart), g.XEnd, YFromX(st.Line, g.XEnd));

    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dot;
    for (const ClipSegment& s : BoundSegments(st, pixelColumns)) DrawClippedLine(c, g, s);
    const double limits[2][2] = {{st.SecondLimit, st.SecondLimitTime}, {st.FirstLimit, st.FirstLimitTime}};
    for (const auto& [limit, life] : limits) {
        DrawClippedLine(c, g, g.XStart, limit, life + g.XRange / 10, limit);
        DrawClippedLine(c, g, life, limit, life, g.YStart);
    }
    c.DrawWidth = width;
    c.DrawStyle = DrawStyle::Solid;

    if (residuals.Factor != 0) {
        const double base = residuals.Position;
        DrawClippedLine(c, g, g.XStart, base, g.XEnd, base);
        // The bars and their caps cut at the frame and drawn in one go: one at a time, the largest
        // table's would take a screen picture several frames.
        std::vector<QLineF> bars;
        bars.reserve(2 * size_t(p.PairCount()));
        const auto bar = [&](double x1, double y1, double x2, double y2) {
            const ClipSegment s = ClipToFrame({x1, y1, x2, y2}, g);
            if (std::isfinite(s.X1) && std::isfinite(s.Y1) && std::isfinite(s.X2) && std::isfinite(s.Y2))
                bars.emplace_back(s.X1, s.Y1, s.X2, s.Y2);
        };
        for (int k = 0; k < p.PairCount(); ++k) {
            const double x = p.Time[size_t(k)];
            const double end = base + residuals.Factor * (p.Assay[size_t(k)] - YFromX(st.Line, x));
            bar(x, base, x, end);
            bar(x - g.XTickLength / 2, end, x + g.XTickLength / 2, end);
        }
        c.Lines(bars, c.ForeColor);
    }
}

} // namespace qv::keepdate
