/*
 * Paints a simulated calibration on the canvas it is given, layer by layer: axes, points, fitted
 * line and band, limits, residuals, interpolation marks and finally the noise SD. The scale comes
 * from the shared state, the points and the fit from the Mockline state; both have to be current
 * before the call, since nothing is fitted again here. Pen style, width and fill belong to the
 * canvas and carry over from layer to layer, so a block that is moved must take its pen settings
 * along. Only the user-defined noise curve can end the drawing early, and by then all other layers
 * are on the canvas.
 */
#include "mockline/CalibrationGraph.h"
#include "DrawMarkRing.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::mockline {

namespace {

// The factor 1 + 1e-9 saves the last step when division falls just short: a quotient of
// 39.99999999999 counts as 40, where a bare floor would give 39 and leave a gap at the right edge.
int StepsWithin(const GraphScale& g, double h) {
    // Written as !(h > 0) so that NaN is caught along with zero and negative widths. The result 0
    // means the callers' loops do not run at all.
    if (!(h > 0) || !std::isfinite(h)) return 0;
    return static_cast<int>(std::floor((g.XEnd - g.XStart) / h * (1 + 1e-9)));
}

// Strict on both sides: a value exactly on the frame edge counts as outside, and so does NaN.
bool Inside(double v, double lo, double hi) { return v > lo && v < hi; }

// Puts the caller's pen style and width back afterwards, so a thick solid piece can be set into a
// run of thin dotted lines. Pass clipped = false for a line that has to reach beyond the frame.
void Thick(Canvas& c, const GraphScale& g, int width, double x1, double y1, double x2, double y2, bool clipped = true) {
    const DrawStyle style = c.DrawStyle;
    const int w = c.DrawWidth;
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = width;
    if (clipped)
        DrawClippedLine(c, g, x1, y1, x2, y2);
    else
        c.Line(x1, y1, x2, y2);
    c.DrawStyle = style;
    c.DrawWidth = w;
}

// Traces how each check signal is read back: across from the sample at (xc, yc) to the fitted
// line's concentration xb, then down to the x axis. With xc = 10, yc = 52 and xb = 10.4 the line
// runs from 10 to 10.4 at height 52 and drops there. The parts beyond the frame are cut by the
// cases below.
void DrawCheckLines(Canvas& c, const GraphScale& g, const SimulationAssumptions& a, const SimulatedCalibration& cal) {
    for (size_t i = 0; i < cal.CheckSignals.size() && i < a.Concentrations.size(); ++i) {
        const double xc = a.Concentrations[i];
        for (size_t j = 0; j < cal.CheckSignals[i].size(); ++j) {
            const double yc = cal.CheckSignals[i][j], xb = cal.CheckConcentrations[i][j];
            if (Inside(xc, g.XStart, g.XEnd) && Inside(yc, g.YStart, g.YEnd)) {
                // The read-back value lies left of the frame, so the line stops at the edge and
                // has no foot on the axis.
                if (xb <= g.XStart) {
                    c.Line(xc, yc, g.XStart, yc);
                } else if (xb >= g.XEnd) {
                    c.Line(xc, yc, g.XEnd, yc);
                } else {
                    c.Line(xc, yc, xb, yc);
                    c.Line(xb, yc, xb, g.YStart);
                }
            } else if (Inside(yc, g.YStart, g.YEnd) && Inside(xb, g.XStart, g.XEnd)) {
                // The signal is inside the frame here and the first test has failed, so xc itself
                // lies outside. The line enters from the edge on that side and still ends at xb.
                if (xc <= g.XStart)
                    c.Line(g.XStart, yc, xb, yc);
                else
                    c.Line(g.XEnd, yc, xb, yc);
                c.Line(xb, yc, xb, g.YStart);
            }
        }
    }
}

// Reports the failing x and leaves InputStatus at "Error" for the window code to find and clear.
// Only a failure at the first point suggests moving the abscissa start, as with a logarithm at x =
// 0.
CalibrationDrawOutcome CurveFailed(SharedState& state, double x, bool atStart) {
    QString text =
        QString("Plot of weighting curve:") + "\n" + "Calculation error for x = " + PlainNumberText(x) + "\n";
    text += atStart ? "Change function or abscissa starting point to a value slightly > 0" : "Change function";
    state.MsgBox(text, Exclamation, "Define Function");
    state.InputStatus = "Error";
    return atStart ? CalibrationDrawOutcome::CurveFailedAtStart : CalibrationDrawOutcome::CurveFailedLater;
}

} // namespace

CalibrationDrawOutcome DrawCalibrationGraph(Canvas& c, GraphTarget kind, SharedState& state, MocklineState& ms,
                                            const GraphOptions& options) {
    GraphScale& g = state.Scale;
    SimulationAssumptions& a = ms.Assumptions;
    const SimulatedCalibration& cal = ms.Calibration;
    const RegressionState& line = ms.Regression;
    const bool check = state.ViewMode == "check";
    const bool paper = kind == GraphTarget::Printer;
    const int lineWidth = paper ? PrintedLineWidth(state.Page) : 1;
    const int thickWidth = paper ? PrintedThickLineWidth(state.Page) : 2;

    DrawGraphAxes(c, g, a.ConcHeader + "  " + a.ConcDimension, a.SignalHeader + "  " + a.SignalDimension, lineWidth);

    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    // The radius is in x units, half a per cent of the axis range: an axis 200 wide gives points
    // of radius 1.
    const double radius = g.XRange / 200;
    if (check) {
        for (size_t i = 0; i < cal.CheckSignals.size() && i < a.Concentrations.size(); ++i)
            for (double y : cal.CheckSignals[i])
                if (IsInsideFrame(a.Concentrations[i], y, g)) c.Circle(a.Concentrations[i], y, radius, c.ForeColor);
    } else {
        for (size_t p = 0; p < cal.X.size() && p < cal.Y.size(); ++p)
            if (IsInsideFrame(cal.X[p], cal.Y[p], g)) c.Circle(cal.X[p], cal.Y[p], radius, c.ForeColor);
    }
    // The solid fill was for the points only; left on, it would carry over to the shapes drawn
    // later.
    c.FillStyle = FillStyle::Transparent;

    if (check) {
        c.DrawStyle = DrawStyle::Dot;
        c.DrawWidth = 1;
        DrawCheckLines(c, g, a, cal);
        c.DrawStyle = DrawStyle::Solid;
        // Marks the fitted line at each design concentration with a short upright tick, so the
        // read-back lines can be compared with the true x.
        for (double x : a.Concentrations) {
            if (!Inside(x, g.XStart, g.XEnd)) continue;
            const double y = YFromX(line, x);
            DrawClippedLine(c, g, x, y - g.YTickLength, x, y + g.YTickLength);
        }
    }

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    DrawClippedLine(c, g, line.xm - g.XTickLength, line.ym, line.xm + g.XTickLength, line.ym);
    DrawClippedLine(c, g, line.xm, line.ym - g.YTickLength, line.xm, line.ym + g.YTickLength);
    DrawClippedLine(c, g, g.XStart, YFromX(line, g.XStart), g.XEnd, YFromX(line, g.XEnd));

    c.DrawWidth = 1;
    if (!check) {
        c.DrawStyle = DrawStyle::Dot;
        // The band is curved, so each side is drawn as 40 short chords. ConfidenceBandY gives the
        // half-width, which is added to the line for the upper side and subtracted for the lower.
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

    c.DrawStyle = DrawStyle::Dash;
    if (options.LowerSpec != 0 && options.LowerSpec > g.XStart && options.LowerSpec < g.XEnd)
        c.Line(options.LowerSpec, g.YStart, options.LowerSpec, g.YEnd);
    if (options.UpperSpec != 0 && options.UpperSpec < g.XEnd && options.UpperSpec > g.XStart)
        c.Line(options.UpperSpec, g.YStart, options.UpperSpec, g.YEnd);

    // Testing Lod alone is enough, because the commands that reset the limits set Lod and Loq to
    // LimitNotCalculated together.
    if (ms.Lod != LimitNotCalculated) {
        c.DrawStyle = DrawStyle::Dot;
        for (double x : {ms.Lod, ms.Loq})
            if (Inside(x, g.XStart, g.XEnd)) c.Line(x, g.YStart, x, g.YStart + 5 * g.YTickLength);
        // Only a previous LOQ that was given (> 0) is marked.
        const double x = a.PreviousLoq, y = YFromX(line, x);
        // The height is tested as well as x, because the two marks below are drawn unclipped and
        // would otherwise run out of the frame.
        if (x > 0 && x > g.XStart && x < g.XEnd && y > g.YStart && y < g.YEnd) {
            // The marks reach just past the axes, to point at the axis values.
            Thick(c, g, thickWidth, x, g.YStart - g.YTickLength / 2, x, y, false);
            Thick(c, g, thickWidth, g.XStart - g.XTickLength / 2, y, x, y, false);
        }
    }

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    if (!check && options.ResidualFactor != 0) {
        const double base = options.ResidualBase;
        DrawClippedLine(c, g, g.XStart, base, g.XEnd, base);
        for (size_t p = 0; p < cal.X.size() && p < cal.Y.size(); ++p) {
            // The residual is enlarged and hung on the base line. With base 20, factor 5, a signal
            // of 52 and a fitted value of 50, r is 10 and the bar goes from 20 to 30.
            const double r = options.ResidualFactor * (cal.Y[p] - YFromX(line, cal.X[p]));
            DrawClippedLine(c, g, cal.X[p], base, cal.X[p], base + r);
            DrawClippedLine(c, g, cal.X[p] - g.XTickLength / 2, base + r, cal.X[p] + g.XTickLength / 2, base + r);
        }
    }

    const InterpolationState& ip = state.Interpolation;
    c.DrawWidth = 1;
    if (!check && ip.ModeYofX != 0 && std::isfinite(ip.X) && std::isfinite(ip.Y) && std::isfinite(ip.CIY)) {
        c.DrawStyle = DrawStyle::Dot;
        DrawClippedLine(c, g, ip.X, g.YStart, ip.X, ip.Y - ip.CIY);
        Thick(c, g, thickWidth, ip.X, ip.Y - ip.CIY, ip.X, ip.Y + ip.CIY);
    } else if (!check && ip.ModeXofY != 0 && std::isfinite(ip.X) && std::isfinite(ip.Y) && std::isfinite(ip.CIX)) {
        c.DrawStyle = DrawStyle::Dot;
        const double yStar = ip.Y, X = ip.X;
        // With Lod = 2 and Loq = 6, X = 8 and CIX = 1 give a thick bar from 7 to 9, while X = 7
        // and CIX = 5.5 start it at 2 instead of 1.5. X = 4 gets a ring at 4 without a bar, and X
        // = 1 a ring at 2. A negative b takes the bar whatever X is.
        if (line.b < 0 || X >= ms.Loq) {
            DrawClippedLine(c, g, g.XStart, yStar, X, yStar);
            Thick(c, g, thickWidth, std::max(X - ip.CIX, ms.Lod), yStar, X + ip.CIX, yStar);
        } else if (X >= ms.Lod) {
            DrawClippedLine(c, g, g.XStart, yStar, X, yStar);
            DrawMarkRing(c, g, X, yStar);
        } else {
            DrawClippedLine(c, g, g.XStart, yStar, ms.Lod, yStar);
            DrawMarkRing(c, g, ms.Lod, yStar);
        }
    }

    // The assumed noise SD, drawn up from the bottom of the frame.
    c.DrawStyle = DrawStyle::Dot;
    c.DrawWidth = 1;
    CalibrationDrawOutcome outcome = CalibrationDrawOutcome::Drawn;
    if (a.NoiseModel == ConstantCvNoise) {
        // An SD proportional to the signal's rise is a straight line, so one segment will do. A CV
        // of 2 with b = 5 gives k = 0.1, which is 1 unit above the bottom at x = 10.
        const double k = a.ConstantCv / 100 * line.b;
        DrawClippedLine(c, g, g.XStart, g.YStart + k * g.XStart, g.XEnd, g.YStart + k * g.XEnd);
    } else if (a.NoiseModel == ConstantSdNoise) {
        DrawClippedLine(c, g, g.XStart, g.YStart + a.ConstantSd, g.XEnd, g.YStart + a.ConstantSd);
    } else if (a.NoiseModel == FunctionNoise) {
        const double h = g.XRange / 100;
        const int steps = StepsWithin(g, h);
        for (int i = 1; i <= steps; ++i) {
            const double x0 = g.XStart + (i - 1) * h, x1 = g.XStart + i * h;
            const double s0 = EvaluateUserFunction(a.SdFunction, x0, state);
            if (state.InputStatus == "Error") {
                // Only the first x0 is the abscissa start. In later steps x0 has already been
                // evaluated as x1 of the step before.
                outcome = CurveFailed(state, x0, i == 1);
                break;
            }
            const double s1 = EvaluateUserFunction(a.SdFunction, x1, state);
            if (state.InputStatus == "Error") {
                outcome = CurveFailed(state, x1, false);
                break;
            }
            DrawClippedLine(c, g, x0, g.YStart + s0, x1, g.YStart + s1);
        }
    }
    // Reached after a failed curve too, so the caller gets the canvas back with the same pen
    // either way.
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    return outcome;
}

} // namespace qv::mockline
