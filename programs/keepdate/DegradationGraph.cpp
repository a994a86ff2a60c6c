#include "keepdate/DegradationGraph.h"
#include "GraphPrimitives.h"
#include "Statistics.h"

namespace qv::keepdate {

void DrawDegradationGraph(Canvas& c, GraphTarget kind, const PageSetup& page, const DataTable& table,
                          const KeepdateState& st, const ResidualPlot& residuals, int pixelColumns) {
    GraphScale g = st.Scale;
    const int width = kind == GraphTarget::Printer ? PrintedLineWidth(page) : 1;
    const QString yTitle =
        table.Headers.value(st.ContentColumn - 1) + "  " + table.Dimensions.value(st.ContentColumn - 1);
    DrawGraphAxes(c, g, "Time [" + st.Unit.TimeUnitName + "]", yTitle, width);
    // The marks stay within the frame, also those at its edge.
    c.SetClip(g.XStart, g.YStart, g.XEnd, g.YEnd);

    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    std::vector<QPointF> points;
    const thermorate::PairList& p = st.Pairs;
    for (int k = 0; k < p.PairCount(); ++k) {
        const double x = p.Time[size_t(k)], y = p.Assay[size_t(k)];
        if (g.XStart < x && x < g.XEnd && g.YStart < y && y < g.YEnd) points.emplace_back(x, y);
    }
    c.Marks(points, g.XRange / 200, c.ForeColor);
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
        for (int k = 0; k < p.PairCount(); ++k) {
            const double x = p.Time[size_t(k)];
            const double end = base + residuals.Factor * (p.Assay[size_t(k)] - YFromX(st.Line, x));
            DrawClippedLine(c, g, x, base, x, end);
            DrawClippedLine(c, g, x - g.XTickLength / 2, end, x + g.XTickLength / 2, end);
        }
    }
    c.ClearClip();
}

} // namespace qv::keepdate
