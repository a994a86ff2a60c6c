#include "straightfit/RegressionGraph.h"
#include "GraphPrimitives.h"
#include <algorithm>
#include <cmath>

namespace qv::straightfit {

namespace {

// The steps of the band (40) and of the weighting curve (100) across the x range. The step
// count is fixed rather than accumulated, so the last segment ends on XEnd whatever the
// rounding of the sums.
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

void DrawResiduals(Canvas& c, const GraphScale& g, const StraightfitState& st) {
    const double base = st.ResidualBase;
    DrawClippedLine(c, g, g.XStart, base, g.XEnd, base);
    const int n = std::min<int>(st.Regression.n, static_cast<int>(std::min(st.X.size(), st.Y.size())));
    for (int i = 0; i < n; ++i) {
        const double r = st.ResidualFactor * (st.Y[i] - YFromX(st.Regression, st.X[i]));
        DrawClippedLine(c, g, st.X[i], base, st.X[i], base + r);
        DrawClippedLine(c, g, st.X[i] - g.XTickLength / 2, base + r, st.X[i] + g.XTickLength / 2, base + r);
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

void DrawMark(Canvas& c, const GraphScale& g, double x, double y) {
    if (!IsInsideFrame(x, y, g)) return;
    const DrawStyle style = c.DrawStyle;
    c.DrawStyle = DrawStyle::Solid;
    c.Circle(x, y, g.XRange / 200, c.ForeColor);
    c.DrawStyle = style;
}

void DrawInterpolation(Canvas& c, const GraphScale& g, const InterpolationState& ip, const StraightfitState& st,
                       int thickWidth) {
    c.DrawStyle = DrawStyle::Dot;
    c.DrawWidth = 1;
    if (ip.ModeYofX != 0 && Finite(ip.X) && Finite(ip.Y) && Finite(ip.CIY)) {
        DrawClippedLine(c, g, ip.X, g.YStart, ip.X, ip.Y - ip.CIY);
        DrawThickBar(c, g, thickWidth, ip.X, ip.Y - ip.CIY, ip.X, ip.Y + ip.CIY);
    } else if (ip.ModeXofY != 0 && Finite(ip.X) && Finite(ip.Y) && Finite(ip.CIX)) {
        const double yStar = ip.Y, X = ip.X;
        // A falling line has no detection limits: its X always has limits, as in the grid.
        if (st.Regression.b < 0 || X >= st.Loq) {
            DrawClippedLine(c, g, g.XStart, yStar, X, yStar);
            DrawThickBar(c, g, thickWidth, std::max(X - ip.CIX, st.Lod), yStar, X + ip.CIX, yStar);
        } else if (X >= st.Lod) {
            DrawClippedLine(c, g, g.XStart, yStar, X, yStar);
            DrawMark(c, g, X, yStar);
        } else {
            DrawClippedLine(c, g, g.XStart, yStar, st.Lod, yStar);
            DrawMark(c, g, st.Lod, yStar);
        }
    }
}

// The weighting formula's standard deviation at x, floored as the weights are.
bool WeightSdAt(StraightfitState& st, SharedState& state, double x, double& sd) {
    sd = EvaluateUserFunction(st.WeightFunction, x, state);
    if (state.InputStatus == "Error") return false;
    sd = std::max(sd, st.MinimumWeightSd);
    return true;
}

GraphDrawOutcome CurveFailed(SharedState& state, double x, bool atStart) {
    QString text = QString("Plot of weighting curve:") + "\n" + "Calculation error for x = " + PlainNumberText(x) + "\n";
    text += atStart ? "Change function or abscissa starting point to a value slightly > 0" : "Change function";
    state.MsgBox(text, Exclamation, "Define Function");
    state.InputStatus = "Error";
    return atStart ? GraphDrawOutcome::CurveFailedAtStart : GraphDrawOutcome::CurveFailedLater;
}

GraphDrawOutcome DrawWeightingCurve(Canvas& c, const GraphScale& g, SharedState& state, StraightfitState& st) {
    const double h = g.XRange / 100;
    const int steps = StepsWithin(g, h);
    double s1 = 0, s2 = 0;
    for (int i = 1; i <= steps; ++i) {
        const double x0 = g.XStart + (i - 1) * h, x1 = g.XStart + i * h;
        if (!WeightSdAt(st, state, x0, s1)) return CurveFailed(state, x0, i == 1);
        // The x reported is the one where the formula failed.
        if (!WeightSdAt(st, state, x1, s2)) return CurveFailed(state, x1, false);
        DrawClippedLine(c, g, x0, g.YStart + s1, x1, g.YStart + s2);
    }
    return GraphDrawOutcome::Drawn;
}

} // namespace

QString AxisTitle(const DataTable& table, int column) {
    return table.Headers.value(column - 1) + "  " + table.Dimensions.value(column - 1);
}

GraphDrawOutcome DrawRegressionGraph(Canvas& c, GraphTarget kind, SharedState& state, StraightfitState& st) {
    GraphScale& g = state.Scale;
    const RegressionState& line = st.Regression;
    const bool paper = kind == GraphTarget::Printer;
    const int lineWidth = paper ? PrintedLineWidth(state.Page) : 1;
    const int thickWidth = paper ? PrintedThickLineWidth(state.Page) : 2;

    // Frame, tick lengths, axis titles, ticks with their labels.
    DrawGraphAxes(c, g, AxisTitle(state.Table, state.XColumn), AxisTitle(state.Table, state.YColumn), lineWidth);

    // The points strictly inside the frame, as filled circles.
    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    const int n = std::min<int>(line.n, static_cast<int>(std::min(st.X.size(), st.Y.size())));
    std::vector<QPointF> marks;
    marks.reserve(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        if (IsInsideFrame(st.X[i], st.Y[i], g)) marks.emplace_back(st.X[i], st.Y[i]);
    c.Marks(marks, g.XRange / 200, c.ForeColor);

    // The centroid cross and the line.
    DrawClippedLine(c, g, line.xm - g.XTickLength, line.ym, line.xm + g.XTickLength, line.ym);
    DrawClippedLine(c, g, line.xm, line.ym - g.YTickLength, line.xm, line.ym + g.YTickLength);
    DrawClippedLine(c, g, g.XStart, YFromX(line, g.XStart), g.XEnd, YFromX(line, g.XEnd));

    c.DrawStyle = DrawStyle::Dot;
    c.DrawWidth = 1;
    DrawBand(c, g, line);

    c.DrawStyle = DrawStyle::Dash;
    DrawLimit(c, g, st.LowerSpecLimit);
    DrawLimit(c, g, st.UpperSpecLimit);

    c.DrawStyle = DrawStyle::Dot;
    if (st.Lod != LimitNotCalculated) {
        DrawDetectionMark(c, g, st.Lod);
        DrawDetectionMark(c, g, st.Loq);
    }

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    if (st.ResidualFactor != 0) DrawResiduals(c, g, st);

    DrawInterpolation(c, g, state.Interpolation, st, thickWidth);

    c.FillStyle = FillStyle::Transparent;
    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dot;
    GraphDrawOutcome outcome = GraphDrawOutcome::Drawn;
    if (state.Weighted) outcome = DrawWeightingCurve(c, g, state, st);

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    return outcome;
}

} // namespace qv::straightfit
