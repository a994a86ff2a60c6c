/*
 * Draws the density graph and the cumulative graph of a test on two means from the parameters in
 * st.Input and the limits in st.Result. Both routines start with DrawAxes, which also writes the
 * tick lengths into the scale, go on to DrawCurve for the two distributions, and then mark alpha
 * and beta: as hatched areas under the densities, or as read-off lines at the limits of the
 * cumulative curves. The scales and the result are taken as they stand, so SetHypothesisScales and
 * ComputeTypeTwoRisk must have run on the same input before.
 */
#include "durovodave/HypothesisGraphs.h"
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include "NormalDistribution.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qv::durovodave {

namespace {

// The curves run over mean -+ 3.2 SD in steps of 0.05 SD.
constexpr int CurveSteps = 128;
// CurveSteps times this step has to stay 6.4, the distance from -3.2 to 3.2; changing one alone
// cuts the curves short or carries them too far.
constexpr double CurveStep = 0.05;
// The hatching's lines stand XRange/150 apart.
constexpr double HatchParts = 150;

// Strict on both sides, so a line that would fall on the frame itself is left out; NaN counts as
// outside.
bool Inside(const GraphScale& g, double x) { return x > g.XStart && x < g.XEnd; }

// Frame, tick lengths and titles; the x ticks run to xEnd, the y ticks to yEnd (the density
// graph allows a tenth of a tick for the sums' rounding).
void DrawAxes(Canvas& c, GraphScale& g, int width, const QString& yTitle, double xEnd, double yEnd) {
    c.DrawWidth = width;
    c.DrawStyle = DrawStyle::Solid;
    DrawPlotFrame(c, g);
    // A fiftieth of each range, in the scale's own units; set before the loops below, which hand g
    // to the tick routines.
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    PrintXAxisTitle(c, g, "X-value");
    PrintYAxisTitle(c, g, yTitle);
    for (double v : TickValues(g.XStart, xEnd, g.XTick)) {
        DrawXTick(c, g, v);
        PrintXTickLabel(c, g, v, TickLabel(v, g.XTick));
    }
    for (double v : TickValues(g.YStart, yEnd, g.YTick)) {
        DrawYTick(c, g, v);
        PrintYTickLabel(c, g, v, TickLabel(v, g.YTick));
    }
}

// The ordinate is a function of z, the distance from the mean in standard deviations, so one loop
// serves densities and cumulative curves. Each pass draws the piece from z - 0.05 to z; the first
// therefore starts at -3.25, and what lies outside the frame is left to DrawClippedLine.
template <typename F> void DrawCurve(Canvas& c, const GraphScale& g, double mean, double sd, F ordinate) {
    for (int i = 0; i <= CurveSteps; ++i) {
        const double z = -3.2 + i * CurveStep;
        DrawClippedLine(c, g, mean + (z - CurveStep) * sd, ordinate(z - CurveStep), mean + z * sd, ordinate(z));
    }
}

// Dividing by sd turns the standard density into one per unit of x and keeps the area at 1: with
// sd 0.5 the peak is 0.399 / 0.5, about 0.8.
double Density(double x, double mean, double sd) { return NormalDensity((x - mean) / sd) / sd; }

// Vertical lines from the axis to the density, XRange/150 apart, from `from` upward (up) or
// downward while not beyond `bound`; only those strictly inside the frame are drawn, so only
// those are visited (a narrow scale cannot make the walk long).
void Hatch(Canvas& c, const GraphScale& g, double from, bool up, double bound, double mean, double sd) {
    const double h = g.XRange / HatchParts;
    if (!(h > 0) || !std::isfinite(h) || !std::isfinite(from)) return;
    const double d = up ? 1 : -1;
    // With XRange 150 the spacing h is 1; for a start at 10 and a frame from 20.5 to 170.5 the
    // upward walk runs from k = 10 to 161, and Inside drops x = 20 and x = 171 at its ends. The
    // maximum with 0 keeps the walk from beginning on the wrong side of the limit.
    const double first = std::max(0.0, std::floor(up ? (g.XStart - from) / h : (from - g.XEnd) / h));
    const double last = std::ceil(up ? (g.XEnd - from) / h : (from - g.XStart) / h);
    // Crossing the frame takes about 150 steps; the negated comparison also returns when the
    // difference is NaN.
    if (!(last - first <= 10 * HatchParts)) return;
    for (double k = first; k <= last; ++k) {
        const double x = from + d * k * h;
        if (up ? x > bound : x < bound) break;
        if (Inside(g, x)) c.Line(x, 0, x, Density(x, mean, sd));
    }
}

// A label of the density graph at its mean, kept inside the abscissa's ends or left out.
void DensityLabel(Canvas& c, const GraphScale& g, const QString& text, double mean, double y) {
    // The text is centred on the mean and moved left when it would run over the right end: with
    // width 4, mean 19 and XEnd 20 it would start at 17 and is put at 16. A text wider than the
    // axis fails the last check and is not printed.
    const double w = std::fabs(c.TextWidth(text));
    double start = mean - w / 2;
    if (g.XEnd < mean + w / 2 && start < g.XEnd) start = g.XEnd - w;
    if (g.XStart < mean + w / 2 && start < g.XStart) start = g.XStart + g.YRange / 1000;
    if (start >= g.XStart && start + w <= g.XEnd) {
        c.CurrentX = start;
        c.CurrentY = y;
        c.Print(text);
    }
}

// A cumulative curve passes 0.5 at its mean, so at this height the label stands beside its own
// curve. One that does not fit between the ends is left out, not moved.
void CumulativeLabel(Canvas& c, const GraphScale& g, const QString& text, double start) {
    if (start > g.XStart && start + std::fabs(c.TextWidth(text)) < g.XEnd) {
        c.CurrentX = start;
        c.CurrentY = 0.5;
        c.Print(text);
    }
}

} // namespace

void DrawDensityGraph(Canvas& c, GraphTarget kind, const SharedState& state, DurovodaveState& st) {
    GraphScale& g = st.DensityScale;
    const HypothesisInput& in = st.Input;
    const HypothesisResult& r = st.Result;
    const int width = kind == GraphTarget::Printer ? PrintedLineWidth(state.Page) : 1;
    DrawAxes(c, g, width, "Probability density", g.XEnd + g.XTick / 10, g.YEnd + g.YTick / 10);
    // The axes already stand; everything after this divides by the deviations. The negated test
    // catches NaN too.
    if (!(in.RefStdDev > 0) || !(in.TestStdDev > 0)) return;

    const double L = r.CriticalLimit, U = r.UpperCriticalLimit;
    if (Inside(g, L)) c.Line(L, g.YStart, L, 0.7 * g.YEnd);
    // ComputeTypeTwoRisk fills the upper limit for the two-sided test alone, hence the check on
    // the test first.
    if (in.Test == TestDiffers && Inside(g, U)) c.Line(U, g.YStart, U, 0.7 * g.YEnd);

    // The init-capture copies sd because C++17 does not let a lambda capture a structured binding
    // by name.
    for (const auto& [mean, sd] : {std::pair{in.RefMean, in.RefStdDev}, std::pair{in.TestMean, in.TestStdDev}})
        DrawCurve(c, g, mean, sd, [sd = sd](double z) { return NormalDensity(z) / sd; });

    // alpha under the reference, solid.
    const double refLow = in.RefMean - 3.2 * in.RefStdDev, refHigh = in.RefMean + 3.2 * in.RefStdDev;
    // Alpha lies beyond the limit in the direction of H1. Each walk starts at the limit and ends
    // 3.2 deviations from the reference mean, so a limit already past that end gets no hatching.
    switch (in.Test) {
    case TestGreater: Hatch(c, g, L, true, refHigh, in.RefMean, in.RefStdDev); break;
    case TestLess: Hatch(c, g, L, false, refLow, in.RefMean, in.RefStdDev); break;
    case TestDiffers:
        Hatch(c, g, L, false, refLow, in.RefMean, in.RefStdDev);
        Hatch(c, g, U, true, refHigh, in.RefMean, in.RefStdDev);
        break;
    default: break;
    }
    // beta under the test distribution, dotted.
    c.DrawStyle = DrawStyle::Dot;
    const double testLow = in.TestMean - 3.2 * in.TestStdDev, testHigh = in.TestMean + 3.2 * in.TestStdDev;
    // Beta is the part of the test distribution on the side where H1 is not accepted, so the
    // directions are the reverse of alpha's; the two-sided test hatches from L up to U.
    switch (in.Test) {
    case TestGreater: Hatch(c, g, L, false, testLow, in.TestMean, in.TestStdDev); break;
    case TestLess: Hatch(c, g, L, true, testHigh, in.TestMean, in.TestStdDev); break;
    case TestDiffers: Hatch(c, g, L, true, U, in.TestMean, in.TestStdDev); break;
    default: break;
    }
    c.DrawStyle = DrawStyle::Solid;

    // On the scale from SetHypothesisScales the taller peak reaches about 80 % of YEnd (0.399 of
    // 0.5), so both label positions lie above the curves. The narrower distribution gets the
    // higher one, and the two levels differ even when the means are close.
    const bool refWider = in.RefStdDev > in.TestStdDev;
    DensityLabel(c, g, "Reference", in.RefMean, (refWider ? 0.9 : 0.96) * g.YEnd);
    DensityLabel(c, g, "Test", in.TestMean, (refWider ? 0.96 : 0.9) * g.YEnd);
}

void DrawCumulativeGraph(Canvas& c, GraphTarget kind, const SharedState& state, DurovodaveState& st) {
    GraphScale& g = st.CumulativeScale;
    const HypothesisInput& in = st.Input;
    const HypothesisResult& r = st.Result;
    const int width = kind == GraphTarget::Printer ? PrintedLineWidth(state.Page) : 1;
    DrawAxes(c, g, width, "Cumulative probability", g.XEnd, g.YEnd + g.YTick / 10);
    if (!(in.RefStdDev > 0) || !(in.TestStdDev > 0)) return;

    DrawCurve(c, g, in.RefMean, in.RefStdDev, [](double z) { return NormalCdf(z); });
    DrawCurve(c, g, in.TestMean, in.TestStdDev, [](double z) { return NormalCdf(z); });

    const auto R = [&](double x) { return NormalCdf((x - in.RefMean) / in.RefStdDev); };
    const auto T = [&](double x) { return NormalCdf((x - in.TestMean) / in.TestStdDev); };
    const double L = r.CriticalLimit, L1 = r.CriticalLimit, L2 = r.UpperCriticalLimit;
    // The read-off lines, the reference's first, each set solid, dashed, dotted. They are not
    // clipped: they belong to the limits even beyond a narrowed scale.
    struct ReadOff {
        DrawStyle style;
        double x1, y1, x2, y2;
    };
    constexpr DrawStyle S = DrawStyle::Solid, D = DrawStyle::Dash, O = DrawStyle::Dot;
    std::vector<ReadOff> lines;
    // The solid lines have the lengths of the risks. For test 1 with reference 10, test mean 12,
    // both deviations 1 and alpha 0.05, L is 11.645: R(L) = 0.95 leaves 0.05 up to 1, and T(L) =
    // 0.361 down to 0 is beta. Test 2 mirrors this.
    switch (in.Test) {
    case TestGreater:
        lines = {{S, L, R(L), L, 1},
                 {D, L, R(L), g.XStart, R(L)},
                 {S, L, T(L), L, 0},
                 {D, L, T(L), g.XEnd, T(L)},
                 {O, L, T(L), L, R(L)}};
        break;
    case TestLess:
        lines = {{S, L, R(L), L, 0},
                 {D, L, R(L), g.XEnd, R(L)},
                 {S, L, T(L), L, 1},
                 {D, L, T(L), g.XStart, T(L)},
                 {O, L, T(L), L, R(L)}};
        break;
    case TestDiffers:
        // Here the solid lines span the probability between both limits: 1 - alpha on the
        // reference curve, beta on the test curve. The dashes of the distribution with the smaller
        // mean run to the left axis, the other's to the right.
        if (in.RefMean < in.TestMean)
            lines = {{S, L1, R(L2), L1, R(L1)},     {D, L1, R(L1), g.XStart, R(L1)}, {D, L2, R(L2), g.XStart, R(L2)},
                     {O, L1, R(L1), L1, T(L1)},     {S, L2, T(L1), L2, T(L2)},       {D, L1, T(L1), g.XEnd, T(L1)},
                     {D, L2, T(L2), g.XEnd, T(L2)}, {O, L2, T(L2), L2, R(L2)}};
        else
            lines = {{S, L2, R(L2), L2, R(L1)},       {D, L1, R(L1), g.XEnd, R(L1)}, {D, L2, R(L2), g.XEnd, R(L2)},
                     {O, L2, R(L2), L2, T(L2)},       {S, L1, T(L1), L1, T(L2)},     {D, L1, T(L1), g.XStart, T(L1)},
                     {D, L2, T(L2), g.XStart, T(L2)}, {O, L1, T(L1), L1, R(L1)}};
        break;
    default: break;
    }
    for (const ReadOff& l : lines) {
        c.DrawStyle = l.style;
        c.Line(l.x1, l.y1, l.x2, l.y2);
    }
    c.DrawStyle = DrawStyle::Solid;

    const QString reference = "Reference", test = "Test     ";
    const double w = std::fabs(c.TextWidth(reference)), wt = std::fabs(c.TextWidth(test));
    // The label of the smaller mean ends 0.2 widths left of its curve, the other starts 0.2 widths
    // right of its own: with mean 10 and width 2 the left one runs from 7.6 to 9.6.
    if (in.RefMean < in.TestMean) {
        CumulativeLabel(c, g, reference, in.RefMean - 1.2 * w);
        CumulativeLabel(c, g, test, in.TestMean + 0.2 * wt);
    } else {
        CumulativeLabel(c, g, reference, in.RefMean + 0.2 * w);
        CumulativeLabel(c, g, test, in.TestMean - 1.2 * wt);
    }
}

} // namespace qv::durovodave
