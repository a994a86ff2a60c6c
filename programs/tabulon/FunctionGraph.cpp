/*
 * Draws the graph of the selected distribution function on a canvas: frame, ticks, axis titles,
 * curves and a dashed marker at the user's own value. The chi-square, t and P curves grow
 * together, one abscissa at a time, with each curve's last point kept in the TabulonState. Their
 * start values must therefore be set before the first step, and the abscissas must come in rising
 * order. The F, CP, PD and Z curves are drawn one by one from the canvas's current position.
 * Degrees of freedom are plotted as lg f, so f = 1 lies at x = 0.
 */
#include "tabulon/FunctionGraph.h"
#include "Distributions.h"
#include "GraphPrimitives.h"
#include "NormalDistribution.h"
#include "NumberText.h"
#include "Statistics.h"
#include <cmath>

namespace qv::tabulon {

namespace {

// first, first + step, ... up to last, counted rather than accumulated.
void Steps(std::vector<double>& v, double first, double last, double step) {
    // The 1E-9 saves the last point when the division falls just short of a whole number. From
    // 0.002 to 0.15 in steps of 0.002 there are 74 steps, and a quotient of 73.999... would
    // otherwise lose 0.15.
    const int n = static_cast<int>(std::floor((last - first) / step + 1E-9));
    for (int k = 0; k <= n; ++k) v.push_back(first + k * step);
}

// The number's text is passed through the quiet parser, whose result becomes the label. If parsing
// fails or yields nothing, the plain text is used, so a label is not lost.
QString PlainLabel(double v) {
    const ParseResult p = ParseNumberQuiet(PlainNumberText(v));
    return p && !p->isEmpty() ? *p : PlainNumberText(v);
}

// An empty label leaves a bare tick, which LogDegreeTicks uses for the degrees between the
// labelled ones.
void Tick(Canvas& c, const GraphScale& g, double x, const QString& label) {
    DrawXTick(c, g, x);
    if (!label.isEmpty()) PrintXTickLabel(c, g, x, label);
}

void YTick(Canvas& c, const GraphScale& g, double y, const QString& label) {
    DrawYTick(c, g, y);
    PrintYTickLabel(c, g, y, label);
}

// Ticks at lg 1 .. lg 10 and lg 20 .. lg 100, then at lg last; labels at 1, 5, 10, 50, 100, last.
void LogDegreeTicks(Canvas& c, const GraphScale& g, int last) {
    for (int f = 1; f <= 10; ++f) Tick(c, g, Log10(f), f == 1 || f == 5 || f == 10 ? QString::number(f) : QString());
    for (int f = 20; f <= 100; f += 10) Tick(c, g, Log10(f), f == 50 || f == 100 ? QString::number(f) : QString());
    Tick(c, g, Log10(last), QString::number(last));
}

void LinearTicks(Canvas& c, const GraphScale& g, bool xAxis, double first, double last, double step, int decimals) {
    // Rounding to the nearest count suits ranges that are whole multiples of the step, such as 0
    // to 0.4 by 0.1, where the quotient may lie slightly to either side of 4.
    const int n = static_cast<int>(std::lround((last - first) / step));
    for (int k = 0; k <= n; ++k) {
        const double v = first + k * step;
        // Only the label is rounded, the tick stays at v. In floating point 3 * 0.2 is
        // 0.6000000000000001, and with one decimal it is labelled 0.6.
        const QString label = PlainLabel(std::round(v * std::pow(10.0, decimals)) / std::pow(10.0, decimals));
        if (xAxis)
            Tick(c, g, v, label);
        else
            YTick(c, g, v, label);
    }
}

// With f = N - 1 degrees of freedom, f + 1 is the sample size N. For "Mean" and f = 3 the ordinate
// is t / 2; any other setting plots t itself.
double TOrdinate(const TabulonState& st, double t, double f) {
    return st.TOrdinate == "Mean" ? t / std::sqrt(f + 1) : t;
}

// Moves on only the y of curve i. CurveLastX is shared by all curves, so the caller may advance it
// only after the last segment of the step, or the remaining curves would start at the wrong x.
void Segment(Canvas& c, TabulonState& st, int i, double x, double y) {
    c.Line(st.CurveLastX, st.CurveLastY[i], x, y);
    st.CurveLastY[i] = y;
}

// Curve i of the upper quantiles keeps its last y in slot i, and the lower one in slot i + 10.
// With only05 just the third level is drawn; the slots of the others go stale while CurveLastX
// advances, so ChiStart must run before a new pass.
void ChiStep(Canvas& c, TabulonState& st, double f, bool only05) {
    const double x = Log10(f);
    const ChiSquareValues q = ChiSquareQuantiles(f);
    for (int i = 1; i <= SixLevelCount; ++i) {
        if (only05 && i != 3) continue;
        Segment(c, st, i, x, Log10(q.ChiSquareUpper[i - 1]));
        Segment(c, st, i + 10, x, Log10(q.ChiSquareLower[i - 1]));
    }
    st.CurveLastX = x;
}

// Starts the curves at f = 1, where lg f = 0 gives the CurveLastX set below.
void ChiStart(TabulonState& st) {
    const ChiSquareValues q = ChiSquareQuantiles(1);
    for (int i = 1; i <= SixLevelCount; ++i) {
        st.CurveLastY[i] = Log10(q.ChiSquareUpper[i - 1]);
        st.CurveLastY[i + 10] = Log10(q.ChiSquareLower[i - 1]);
    }
    st.CurveLastX = 0;
}

// Draws only what lies at or below the upper edge of the frame. Student's t falls as f grows, so a
// curve can begin above the frame and enter it later, but does not leave it at the top.
void TStep(Canvas& c, TabulonState& st, double f, bool only05) {
    const double x = Log10(f);
    const double top = st.Scale.YEnd;
    const StudentTValues t = StudentTTable(f);
    for (int i = 1; i <= ProbabilityCount; ++i) {
        if (only05 && i != 4) continue;
        const double y = TOrdinate(st, t.StudentT[i - 1], f);
        const double last = st.CurveLastY[i];
        if (y <= top) {
            // The crossing comes from linear interpolation: with top = 10, last = 12 and y = 8 it
            // lies (12 - 10) / (12 - 8) = 0.5 of the way along the step. The divisor is positive,
            // because last is above top and y is not.
            if (last > top) {
                // Enters the frame: from its own crossing of YEnd, which is no other curve's start.
                const double xc = st.CurveLastX + (last - top) / (last - y) * (x - st.CurveLastX);
                c.Line(xc, top, x, y);
            } else {
                c.Line(st.CurveLastX, last, x, y);
            }
        }
        // Stored even when nothing was drawn, since the next step needs it to find where the curve
        // enters.
        st.CurveLastY[i] = y;
    }
    st.CurveLastX = x;
}

void TStart(TabulonState& st) {
    const StudentTValues t = StudentTTable(1);
    for (int i = 1; i <= ProbabilityCount; ++i) st.CurveLastY[i] = TOrdinate(st, t.StudentT[i - 1], 1);
    st.CurveLastX = 0;
}

} // namespace

// Begins at 1.2 because ChiStart already supplies the point at f = 1. The points are close
// together at small f, where the curves bend most on the logarithmic scale.
std::vector<double> ChiAbscissas() {
    std::vector<double> v;
    for (int k = 1; k <= 5; ++k) v.push_back(1 + 0.2 * k);
    Steps(v, 3, 10, 1);
    Steps(v, 15, 30, 5);
    Steps(v, 40, 100, 10);
    v.push_back(150);
    return v;
}

std::vector<double> TAbscissas() {
    std::vector<double> v;
    Steps(v, 1.25, 4, 0.25);
    Steps(v, 5, 10, 1);
    // Gives 13, 16 and so on up to 28: 17 / 3 is cut to 5 steps, so 30 itself is not reached and
    // 40 comes next.
    Steps(v, 13, 30, 3);
    Steps(v, 40, 100, 10);
    v.push_back(150);
    v.push_back(200);
    return v;
}

// Holds whole numbers only, as DrawPCurvesStep converts f to an integer.
std::vector<double> PAbscissas() {
    std::vector<double> v;
    Steps(v, 2, 10, 1);
    Steps(v, 15, 30, 5);
    Steps(v, 40, 100, 10);
    v.push_back(200);
    return v;
}

std::vector<double> FAbscissas() {
    std::vector<double> v;
    Steps(v, 1, 10, 1);
    Steps(v, 15, 30, 5);
    Steps(v, 40, 100, 10);
    v.push_back(200);
    return v;
}

void DrawChiCurvesStep(Canvas& target, TabulonState& st, double f) { ChiStep(target, st, f, false); }
void DrawChi05CurvesStep(Canvas& target, TabulonState& st, double f) { ChiStep(target, st, f, true); }
void DrawTCurvesStep(Canvas& target, TabulonState& st, double f) { TStep(target, st, f, false); }
void DrawT05CurveStep(Canvas& target, TabulonState& st, double f) { TStep(target, st, f, true); }

void DrawPCurvesStep(Canvas& target, TabulonState& st, double f) {
    const double x = Log10(f);
    // The eight curves belong to t = 0.5, 1.0 and so on up to 4.0, the same values with which
    // DrawFunctionGraph sets their start.
    for (int i = 1; i <= 8; ++i) Segment(target, st, i, x, Log10(TwoSidedP(i * 0.5, static_cast<int>(f))));
    st.CurveLastX = x;
}

void DrawFCurve(Canvas& target, SharedState& state, const TabulonState& st, double v) {
    // The swept degree of freedom goes in as the last argument for "f2" and as the one before it
    // otherwise, while v fills the other place.
    const bool f2 = st.AbscissaDf == "f2";
    const auto y = [&](double f) {
        return Log10(f2 ? CriticalF(state, st.FProbability, v, f) : CriticalF(state, st.FProbability, f, v));
    };
    // The pen starts at lg 1 = 0. FAbscissas also begins with 1, so the first LineTo has no
    // length.
    target.CurrentX = 0;
    target.CurrentY = y(1);
    for (double f : FAbscissas()) target.LineTo(Log10(f), y(f));
}

void DrawFunctionGraph(Canvas& target, SharedState& state, TabulonState& st, int drawWidth, int thickWidth) {
    GraphScale& g = st.Scale;
    const QString& code = st.SelectedFunction;
    target.DrawStyle = DrawStyle::Solid;
    target.DrawWidth = drawWidth;
    DrawPlotFrame(target, g);
    // The tick lengths must be set before any tick is drawn. The cross mark of the P graph at the
    // end uses XTickLength too.
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;

    QString xTitle = "degree of freedom (logarithmic scale)";
    QString yTitle;
    if (code == FunctionChi) {
        yTitle = "Chi² (logarithmic scale)";
        LogDegreeTicks(target, g, 150);
        for (int y = -6; y <= 3; ++y)
            YTick(target, g, y, y <= -4 ? FormatSignificant(std::pow(10.0, y), 2, 7) : PlainLabel(std::pow(10.0, y)));
    } else if (code == FunctionF) {
        xTitle = st.AbscissaDf + " (logarithmic scale)";
        yTitle =
            "F-Value (logarithmic scale) for p = " + PlainNumberText(st.FProbability) + " and various " + st.OtherDf;
        LogDegreeTicks(target, g, 200);
        for (int y = 0; y <= 3; ++y) YTick(target, g, y, PlainLabel(std::pow(10.0, y)));
    } else if (code == FunctionT) {
        yTitle = st.TOrdinate == "Pop" ? "Student's t" : "Student's t / Sqr(N)";
        LogDegreeTicks(target, g, 200);
        LinearTicks(target, g, false, 0, 10, 2, 0);
    } else if (code == FunctionP) {
        yTitle = "probability p (logarithmic scale)";
        LogDegreeTicks(target, g, 200);
        for (int y = -4; y <= 0; ++y) YTick(target, g, y, PlainLabel(std::pow(10.0, y)));
    } else if (code == FunctionCP || code == FunctionPD) {
        xTitle = "normalized deviation z";
        yTitle = code == FunctionCP ? "cumulative probability CP" : "probability density PD";
        LinearTicks(target, g, true, -4, 4, 1, 0);
        if (code == FunctionCP)
            LinearTicks(target, g, false, 0, 1, 0.2, 1);
        else
            LinearTicks(target, g, false, 0, 0.4, 0.1, 1);
    } else if (code == FunctionZ) {
        xTitle = "cumulative probability CP";
        yTitle = "normalized deviation z";
        LinearTicks(target, g, true, 0, 1, 0.2, 1);
        LinearTicks(target, g, false, -4, 4, 1, 0);
    } else {
        // For an unknown code only the frame has been drawn by now; titles, curves and marker are
        // left out.
        return;
    }
    PrintXAxisTitle(target, g, xTitle);
    PrintYAxisTitle(target, g, yTitle);

    double marker = 0;
    if (code == FunctionCP || code == FunctionPD) {
        const bool cp = code == FunctionCP;
        const auto f = [cp](double z) { return cp ? NormalCdf(z) : NormalDensity(z); };
        target.CurrentX = g.XStart;
        target.CurrentY = f(g.XStart);
        const int n = static_cast<int>(std::floor(g.XRange / 0.05 + 1E-9));
        for (int k = 0; k <= n; ++k) target.LineTo(g.XStart + k * 0.05, f(g.XStart + k * 0.05));
        marker = st.IndividualZ;
    } else if (code == FunctionZ) {
        std::vector<double> cps;
        // The quantile is steep near 0 and 1, so the steps are 0.002 up to 0.15 and again from
        // 0.85 to 0.998, with 0.05 in between. It has no finite value at 0 and 1 themselves, so
        // the curve's ends are fixed at -4 and 4.
        Steps(cps, 0.002, 0.15, 0.002);
        for (int k = 1; k <= 14; ++k) cps.push_back(0.15 + 0.05 * k);
        for (int k = 1; k <= 74; ++k) cps.push_back(0.85 + 0.002 * k);
        target.CurrentX = 0.001;
        target.CurrentY = -4;
        for (double cp : cps) target.LineTo(cp, NormalQuantile(cp));
        target.LineTo(0.999, 4);
        marker = st.IndividualCP;
    } else if (code == FunctionChi) {
        const std::vector<double> steps = ChiAbscissas();
        ChiStart(st);
        for (double f : steps) DrawChiCurvesStep(target, st, f);
        // The second pass draws the 0.05 curves again with the thick pen. ChiStart has to come
        // first, because the thin pass left the last points at f = 150.
        target.DrawWidth = thickWidth;
        ChiStart(st);
        for (double f : steps) DrawChi05CurvesStep(target, st, f);
        target.DrawWidth = drawWidth;
        marker = Log10(st.IndividualF);
    } else if (code == FunctionT) {
        const std::vector<double> steps = TAbscissas();
        TStart(st);
        for (double f : steps) DrawTCurvesStep(target, st, f);
        target.DrawWidth = thickWidth;
        // Resets the last points, which the thin pass left at f = 200.
        TStart(st);
        for (double f : steps) DrawT05CurveStep(target, st, f);
        target.DrawWidth = drawWidth;
        marker = Log10(st.IndividualF);
    } else if (code == FunctionP) {
        for (int i = 1; i <= 8; ++i) st.CurveLastY[i] = Log10(TwoSidedP(i * 0.5, 1));
        st.CurveLastX = 0;
        for (double f : PAbscissas()) DrawPCurvesStep(target, st, f);
        marker = Log10(st.IndividualF);
    } else if (code == FunctionF) {
        for (double v : {1, 2, 3, 4, 5, 10, 20, 30, 50, 100, 150}) DrawFCurve(target, state, st, v);
        // On a logarithmic axis the marker needs the logarithm too, here of whichever degree of
        // freedom the axis shows.
        marker = Log10(st.AbscissaDf == "f2" ? st.IndividualF2 : st.IndividualF1);
    }

    target.DrawWidth = 1;
    target.DrawStyle = DrawStyle::Dash;
    target.Line(marker, g.YStart, marker, g.YEnd);
    // Style and width go back to those of the curves, so the cross mark below is solid and the
    // dashes do not stay set on the canvas.
    target.DrawStyle = DrawStyle::Solid;
    target.DrawWidth = drawWidth;
    if (code == FunctionP) {
        // Marks the p value of the user's own t and f with a short bar across the dashed line, one
        // tick length to each side.
        const double y = Log10(TwoSidedP(st.IndividualT, st.IndividualF));
        target.Line(marker - g.XTickLength, y, marker + g.XTickLength, y);
    }
}

} // namespace qv::tabulon
