/*
 * Draws the two stability graphs on a canvas, for screen or printer: assay against time with the
 * fitted lines, and the logarithm of the rate against inverse kelvin temperature with its limits.
 * The scales, fits and rate line must have been computed beforehand; they are only read here. The
 * interpolated line is a separate step laid over the assay graph, while the rate graph adds its
 * own circle for the chosen temperature.
 */
#include "thermorate/StabilityGraphs.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include <cmath>

namespace qv::thermorate {

namespace {

int LineWidthFor(GraphTarget kind, const PageSetup& page) {
    return kind == GraphTarget::Printer ? PrintedLineWidth(page) : 1;
}

// Strict comparisons leave out points on the frame itself and those with a NaN coordinate.
bool StrictlyInside(const GraphScale& g, double x, double y) {
    return g.XStart < x && x < g.XEnd && g.YStart < y && y < g.YEnd;
}

// The radius is in abscissa units, so marks keep their proportion to the graph: a range of 44
// gives about 0.29.
double MarkRadius(const GraphScale& g) { return g.XRange / 150; }

} // namespace

void SetStabilityPictureScale(Canvas& picture, const GraphScale& g) {
    // Without a computed range the canvas keeps its present scale.
    if (!(g.XRange > 0) || !(g.YRange > 0)) return;
    // The picture spans 1.2 ranges each way, the surplus leaving room for labels. With XStart = -2
    // and XRange = 44 it runs from -8.6 to 44.2. The top is passed before the bottom, so values
    // grow upwards.
    picture.Scale(g.XStart - 0.15 * g.XRange, g.YEnd + 0.075 * g.YRange, g.XStart + 1.05 * g.XRange,
                  g.YEnd - 1.125 * g.YRange);
}

void DrawAssayTimeData(Canvas& c, GraphTarget kind, const PageSetup& page, const DataTable& table,
                       const ThermorateState& st) {
    GraphScale g = st.AssayTimeScale;
    const int width = LineWidthFor(kind, page);
    DrawGraphAxes(c, g, "Time [" + st.Unit.TimeUnitName + "]", "Concentration [%]", width);

    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    // Reading a new table changes SetCount at once but the result rows only at the next
    // computation, so the smaller count bounds the access.
    const int sets = std::min(st.SetCount, st.Results.SetCount());
    std::vector<QPointF> points;
    std::vector<double> lastTimes; // each set's line ends at its last complete pair
    for (int i = 1; i <= sets; ++i) {
        const PairList pairs = ExtractColumnPair(table, 2 * i - 1, 2 * i);
        // NaN holds the place of a set without complete pairs, keeping the list in step with the
        // set numbers.
        lastTimes.push_back(pairs.PairCount() > 0 ? pairs.Time.back() : std::nan(""));
        for (int k = 0; k < pairs.PairCount(); ++k)
            if (StrictlyInside(g, pairs.Time[size_t(k)], pairs.Assay[size_t(k)]))
                points.emplace_back(pairs.Time[size_t(k)], pairs.Assay[size_t(k)]);
    }
    // The marks stay within the frame, also those at its edge; the lines are cut to it as drawn
    // (without a clip a screen picture writes them straight into its pixels).
    c.SetClip(g.XStart, g.YStart, g.XEnd, g.YEnd);
    c.Marks(points, MarkRadius(g), c.ForeColor);
    c.ClearClip();
    for (int i = 1; i <= sets; ++i) {
        const double t = lastTimes[size_t(i - 1)];
        if (std::isnan(t)) continue;
        const double a = st.Results.At(i, ColIntercept), b = st.Results.At(i, ColSlope);
        // Each line starts at time 0 with the intercept, even when the first measurement is later.
        DrawClippedLine(c, g, 0, a, t, a + b * t);
    }

    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dash;
    DrawClippedLine(c, g, g.XStart, 95, g.XEnd, 95);
    DrawClippedLine(c, g, g.XStart, 90, g.XEnd, 90);
    // The pen goes back to solid and full width after the dashed lines at 95 and 90.
    c.DrawWidth = width;
    c.DrawStyle = DrawStyle::Solid;
    c.FillStyle = FillStyle::Transparent;
}

void DrawAssayTimeInterpolation(Canvas& c, GraphTarget kind, const PageSetup& page, const ThermorateState& st) {
    // The test for an end time of 0 also protects the division by end below.
    if (!(st.InterpolationMode > 0 && st.InterpolationEndTime != 0)) return;
    const GraphScale& g = st.AssayTimeScale;
    c.DrawWidth = LineWidthFor(kind, page);
    c.DrawStyle = DrawStyle::Solid;
    const double a = st.MeanIntercept, end = st.InterpolationEndTime, v = st.InterpolationEndValue;
    DrawClippedLine(c, g, 0, a, end, v);
    c.FillStyle = FillStyle::Transparent;
    c.SetClip(g.XStart, g.YStart, g.XEnd, g.YEnd);
    for (double t : st.InterpolationTimes) {
        // The circles lie on the interpolated line itself: with a = 100, v = 90 and end = 50, time
        // 20 gives 96.
        const double y = a + t / end * (v - a);
        if (StrictlyInside(g, t, y)) c.Circle(t, y, MarkRadius(g), c.ForeColor);
    }
    c.ClearClip();
}

void DrawAssayTimeGraph(Canvas& c, GraphTarget kind, const PageSetup& page, const DataTable& table,
                        const ThermorateState& st) {
    // The data come first, so the interpolation lies on top.
    DrawAssayTimeData(c, kind, page, table, st);
    DrawAssayTimeInterpolation(c, kind, page, st);
}

QString ActivationEnergyText(const ThermorateState& st) {
    return FormatSignificant(ActivationEnergy(st.RateSlope), 3, 8) + " kJ/Mol";
}

void DrawRateTemperatureGraph(Canvas& c, GraphTarget kind, const PageSetup& page, const ThermorateState& st) {
    GraphScale g = st.RateTemperatureScale;
    DrawGraphAxes(c, g, "1 / (273.16 + temp.)", "log(-slope)", LineWidthFor(kind, page));

    // Taken from the local copy after the axes are drawn with it.
    const double h = g.XTickLength;
    const int sets = st.Results.SetCount();
    for (int i = 1; i <= sets; ++i) {
        const double x = st.Results.At(i, ColInverseKelvin);
        // Three short strokes mark the rate and its two limits, and a vertical bar joins the
        // limits.
        for (int col : {int(ColLnRate), int(ColLnRatePlus), int(ColLnRateMinus)})
            DrawClippedLine(c, g, x - h, st.Results.At(i, col), x + h, st.Results.At(i, col));
        DrawClippedLine(c, g, x, st.Results.At(i, ColLnRatePlus), x, st.Results.At(i, ColLnRateMinus));
    }
    if (sets > 0) {
        const double x1 = st.Results.At(1, ColInverseKelvin), x2 = st.Results.At(sets, ColInverseKelvin);
        DrawClippedLine(c, g, x1, st.RateIntercept + st.RateSlope * x1, x2, st.RateIntercept + st.RateSlope * x2);
    }
    if (st.InterpolationMode > 0) {
        // Within the frame: the circle of a temperature beyond the graph's range would stand over
        // the axis labels or the other graph.
        c.SetClip(g.XStart, g.YStart, g.XEnd, g.YEnd);
        c.FillStyle = FillStyle::Transparent;
        // The circle sits on the rate line at the chosen temperature, with twice the radius of a
        // data mark.
        const double x = 1 / (st.SelectedTemperature + KelvinOffset);
        c.Circle(x, st.RateIntercept + st.RateSlope * x, g.XRange / 75, c.ForeColor);
        c.ClearClip();
    }

    const QString heading = " Thermorate activation energy:";
    // Heading and value stand one text height apart, measured from the frame's lower edge.
    const double lineHeight = c.TextHeight(heading);
    c.CurrentX = g.XStart + g.XTickLength;
    c.CurrentY = g.YStart + 2.5 * lineHeight;
    c.Print(heading);
    c.CurrentX = g.XStart + g.XTickLength;
    c.CurrentY = g.YStart + 1.5 * lineHeight;
    c.Print(ActivationEnergyText(st));
}

} // namespace qv::thermorate
