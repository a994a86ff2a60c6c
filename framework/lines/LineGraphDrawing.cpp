#include "LineGraphDrawing.h"
#include "DrawMarkRing.h"
#include "GraphPrimitives.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The steps of the band across the x range. The step count is fixed rather than accumulated,
// so the last segment ends on XEnd whatever the rounding of the sums.
int StepsWithin(const GraphScale& g, double h) {
    if (!(h > 0) || !std::isfinite(h)) return 0;
    return static_cast<int>(std::floor((g.XEnd - g.XStart) / h * (1 + 1e-9)));
}

bool Finite(double v) { return std::isfinite(v); }

void DrawBand(Canvas& c, const GraphScale& g, const RegressionState& line) {
    const double h = g.XRange / 40;
    const int steps = StepsWithin(g, h);
    for (int i = 1; i <= steps; ++i) {
        const double x0 = g.XStart + (i - 1) * h, x1 = g.XStart + i * h;
        const double y0 = YFromX(line, x0), y1 = YFromX(line, x1);
        const double b0 = ConfidenceBandY(line, x0), b1 = ConfidenceBandY(line, x1);
        DrawClippedLine(c, g, x0, y0 + b0, x1, y1 + b1);
        DrawClippedLine(c, g, x0, y0 - b0, x1, y1 - b1);
    }
}

// A vertical line over the frame's height, only inside it: a limit beyond the frame would be
// drawn over the labels.
void DrawLimit(Canvas& c, const GraphScale& g, double limit) {
    if (limit == 0 || !(limit > g.XStart) || !(limit < g.XEnd)) return;
    c.Line(limit, g.YStart, limit, g.YEnd);
}

// A short mark up from the x axis.
void DrawDetectionMark(Canvas& c, const GraphScale& g, double x) {
    if (!(x > g.XStart) || !(x < g.XEnd)) return;
    c.Line(x, g.YStart, x, g.YStart + 5 * g.YTickLength);
}

void DrawResiduals(Canvas& c, const GraphScale& g, const FittedLine& fitted, std::span<const double> x,
                   std::span<const double> y, int n, double base) {
    DrawClippedLine(c, g, g.XStart, base, g.XEnd, base);
    for (int i = 0; i < n; ++i) {
        const double r = fitted.ResidualFactor() * (y[i] - YFromX(fitted.Line(), x[i]));
        DrawClippedLine(c, g, x[i], base, x[i], base + r);
        DrawClippedLine(c, g, x[i] - g.XTickLength / 2, base + r, x[i] + g.XTickLength / 2, base + r);
    }
}

// Thick lines are solid: a dotted thick bar would not read as the interval.
void DrawThickBar(Canvas& c, const GraphScale& g, int thickWidth, double x1, double y1, double x2, double y2) {
    const DrawStyle style = c.DrawStyle;
    const int width = c.DrawWidth;
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = thickWidth;
    DrawClippedLine(c, g, x1, y1, x2, y2);
    c.DrawStyle = style;
    c.DrawWidth = width;
}

void DrawInterpolation(Canvas& c, const GraphScale& g, const InterpolationState& ip, const FittedLine& fitted,
                       int thickWidth) {
    c.DrawStyle = DrawStyle::Dot;
    c.DrawWidth = 1;
    const double lod = fitted.Lod(), loq = fitted.Loq();
    if (ip.ModeYofX != 0 && Finite(ip.X) && Finite(ip.Y) && Finite(ip.CIY)) {
        DrawClippedLine(c, g, ip.X, g.YStart, ip.X, ip.Y - ip.CIY);
        DrawThickBar(c, g, thickWidth, ip.X, ip.Y - ip.CIY, ip.X, ip.Y + ip.CIY);
    } else if (ip.ModeXofY != 0 && Finite(ip.X) && Finite(ip.Y) && Finite(ip.CIX)) {
        const double yStar = ip.Y, X = ip.X;
        // A falling line has no detection limits: its X always has limits, as in the grid.
        if (fitted.Line().b < 0 || X >= loq) {
            DrawClippedLine(c, g, g.XStart, yStar, X, yStar);
            DrawThickBar(c, g, thickWidth, std::max(X - ip.CIX, lod), yStar, X + ip.CIX, yStar);
        } else if (X >= lod) {
            DrawClippedLine(c, g, g.XStart, yStar, X, yStar);
            DrawMarkRing(c, g, X, yStar);
        } else {
            DrawClippedLine(c, g, g.XStart, yStar, lod, yStar);
            DrawMarkRing(c, g, lod, yStar);
        }
    }
}

} // namespace

void DrawFittedLineGraph(Canvas& c, GraphTarget kind, SharedState& state, const FittedLine& fitted,
                         std::span<const double> x, std::span<const double> y, double residualBase,
                         const QString& xTitle, const QString& yTitle, const LineGraphParts& parts) {
    GraphScale& g = state.Scale;
    const RegressionState& line = fitted.Line();
    const bool paper = kind == GraphTarget::Printer;
    const int lineWidth = paper ? PrintedLineWidth(state.Page) : 1;
    const int thickWidth = paper ? PrintedThickLineWidth(state.Page) : 2;

    // Frame, tick lengths, axis titles, ticks with their labels.
    DrawGraphAxes(c, g, xTitle, yTitle, lineWidth);

    // The points strictly inside the frame, as filled circles.
    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    const int n = std::min<int>(line.n, static_cast<int>(std::min(x.size(), y.size())));
    std::vector<QPointF> marks;
    marks.reserve(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        if (IsInsideFrame(x[i], y[i], g)) marks.emplace_back(x[i], y[i]);
    c.Marks(marks, g.XRange / 200, c.ForeColor);

    // The centroid cross and the line.
    if (parts.Centroid) {
        DrawClippedLine(c, g, line.xm - g.XTickLength, line.ym, line.xm + g.XTickLength, line.ym);
        DrawClippedLine(c, g, line.xm, line.ym - g.YTickLength, line.xm, line.ym + g.YTickLength);
    }
    DrawClippedLine(c, g, g.XStart, YFromX(line, g.XStart), g.XEnd, YFromX(line, g.XEnd));

    c.DrawStyle = DrawStyle::Dot;
    c.DrawWidth = 1;
    DrawBand(c, g, line);

    c.DrawStyle = parts.SpecificationLimits;
    DrawLimit(c, g, fitted.LowerSpecLimit());
    DrawLimit(c, g, fitted.UpperSpecLimit());

    c.DrawStyle = DrawStyle::Dot;
    if (parts.DetectionLimits && fitted.Lod() != LimitNotCalculated) {
        DrawDetectionMark(c, g, fitted.Lod());
        DrawDetectionMark(c, g, fitted.Loq());
    }

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    if (fitted.ResidualFactor() != 0) DrawResiduals(c, g, fitted, x, y, n, residualBase);

    DrawInterpolation(c, g, state.Interpolation, fitted, thickWidth);

    c.FillStyle = FillStyle::Transparent;
    c.DrawWidth = 1;
}

} // namespace qv
