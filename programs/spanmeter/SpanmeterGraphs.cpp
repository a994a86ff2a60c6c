/*
 * Draws the raw-data graph, the distance triangles and the contributions of the dimensions on a
 * canvas, for screen or printer with the same code. Shapes are placed in the units of the graph's
 * own scale from GroupResults; the target only selects the line widths. Group A is drawn as filled
 * circles and group B as empty ones. Fill style and line width are lasting canvas state, so the
 * helpers and drawing functions set them back after use.
 */
#include "spanmeter/SpanmeterGraphs.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include <QLineF>
#include <QPointF>
#include <cmath>
#include <vector>

namespace qv::spanmeter {

namespace {

void Filled(Canvas& c, double x, double y, double radius) {
    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    c.Circle(x, y, radius, c.ForeColor);
    c.FillStyle = FillStyle::Transparent;
}

// The outline is as wide as the current DrawWidth, so a caller wanting a heavier circle sets that
// first.
void Empty(Canvas& c, double x, double y, double radius) {
    c.FillStyle = FillStyle::Transparent;
    c.Circle(x, y, radius, c.ForeColor);
}

// Many circles of one kind at once: a table of 32767 dimensions redraws without delay.
void Marks(Canvas& c, const std::vector<QPointF>& centres, double radius, bool filled) {
    c.FillStyle = filled ? FillStyle::Solid : FillStyle::Transparent;
    c.FillColor = c.ForeColor;
    c.Marks(centres, radius, c.ForeColor);
    c.FillStyle = FillStyle::Transparent;
}

// Calls f(object index from 0, column) for the columns of A, then those of B.
template <class F> void ForEachObject(const GroupSelection& g, F f) {
    // The index runs on from A into B, matching the order of the per-object vectors. With A in
    // columns 2 to 4 and B in 6 to 7, A gets 0 to 2 and B gets 3 and 4.
    int j = 0;
    for (int col = g.FirstA; col <= g.LastA; ++col) f(j++, col, true);
    for (int col = g.FirstB; col <= g.LastB; ++col) f(j++, col, false);
}

void StartAxes(Canvas& c, const GraphScale& g, int width) {
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = width;
    DrawPlotFrame(c, g);
}

} // namespace

// For a LineWidth of 2 the fine width is 7 and the heavy one 10.
int PrintedFineWidth(const PageSetup& page) { return 5 * page.LineWidth - 3; }
int PrintedHeavyWidth(const PageSetup& page) { return 5 * page.LineWidth; }

void DrawRawDataGraph(Canvas& c, GraphTarget kind, const PageSetup& page, const DataTable& t, const GroupSelection& g,
                      const GroupResults& r) {
    const bool paper = kind == GraphTarget::Printer;
    const GraphScale& s = r.RawScale;
    StartAxes(c, s, paper ? PrintedLineWidth(page) : 1);
    PrintXAxisTitle(c, s, "Dimension (row)");
    PrintYAxisTitle(c, s, "Measured value");
    DrawXTicks(c, s);
    DrawYTicks(c, s);

    // A is shifted left and B right by one radius, so that equal values in a row touch instead of
    // covering each other. With XRange 10 the radius is 0.04, and row 3 has A at 2.96 and B at
    // 3.04.
    const double radius = s.XRange / 250;
    std::vector<QPointF> centres;
    for (int i = 1; i <= t.RowCount; ++i)
        for (int col = g.FirstA; col <= g.LastA; ++col)
            if (!t.At(col, i).IsMissing()) centres.emplace_back(i - radius, NumericValue(t.At(col, i)));
    Marks(c, centres, radius, true);
    centres.clear();
    c.DrawWidth = paper ? PrintedHeavyWidth(page) : 2;
    for (int col = g.FirstB; col <= g.LastB; ++col)
        for (int i = 1; i <= t.RowCount; ++i)
            if (!t.At(col, i).IsMissing()) centres.emplace_back(i + radius, NumericValue(t.At(col, i)));
    Marks(c, centres, radius, false);
    c.DrawWidth = paper ? PrintedFineWidth(page) : 1;
}

void PrintCaptionBelowAxis(Canvas& c, const GraphScale& s, const QString& text) {
    c.CurrentX = (s.XMin + s.XEnd) / 2 - std::fabs(c.TextWidth(text)) / 2;
    // Heights grow upwards, so the caption is placed by subtracting; fabs makes the result
    // independent of the sign of the text size. With YStart 0, a tick of 0.5 and a text height of
    // 1 it starts at -1.8.
    c.CurrentY = s.YStart - 1.2 * s.YTickLength - 1.2 * std::fabs(c.TextHeight(text));
    c.Print(text);
}

void DrawDistanceGraph(Canvas& c, GraphTarget kind, const PageSetup& page, const GroupSelection& g,
                       const GroupResults& r) {
    const bool paper = kind == GraphTarget::Printer;
    const int normal = paper ? PrintedFineWidth(page) : 1;
    const int thick = paper ? PrintedHeavyWidth(page) : 2;
    const GraphScale& s = r.DistanceScale;
    StartAxes(c, s, normal);
    PrintXCaptionLeft(c, s, "Group A");
    PrintCaptionBelowAxis(c, s, "Distance between group means");
    PrintXAxisTitle(c, s, "Group B");
    PrintYAxisTitle(c, s, "Projected distances");
    DrawXTicks(c, s);
    DrawYTicks(c, s);

    // The means lie on the x axis at equal distances from 0: for D = 6, A is at -3 and B at 3.
    const double half = r.GroupDistance / 2;
    const double radius = s.XRange / 100;
    ForEachObject(g, [&](int j, int, bool inA) {
        const double p = r.PlaneX[j], h = r.PlaneY[j];
        if (inA) {
            Filled(c, p, h, radius);
        } else {
            // Only the outline of the empty circle is heavy; the width goes back before the two
            // triangle sides are drawn.
            c.DrawWidth = thick;
            Empty(c, p, h, radius);
            c.DrawWidth = normal;
        }
        c.Line(-half, 0, p, h);
        c.Line(half, 0, p, h);
    });
    // The line between the means is drawn last, so that it lies on top of the triangle sides
    // meeting at its ends.
    c.DrawWidth = thick;
    c.Line(-half, 0, half, 0);
    c.DrawWidth = normal;
}

void DrawContributionGraph(Canvas& c, GraphTarget kind, const PageSetup& page, const DataTable& t,
                           const GroupSelection& g, const GroupResults& r) {
    const bool paper = kind == GraphTarget::Printer;
    const GraphScale& s = r.ContributionScale;
    StartAxes(c, s, paper ? PrintedLineWidth(page) : 1);
    PrintXAxisTitle(c, s, "Dimension (rows)");
    PrintYAxisTitle(c, s,
                    "Rel. contrib. of dimensions towards dist. AB (boxes), individ. meas. towards means (circles)");
    DrawXTicks(c, s);

    // Half the height of a box: each box is a thin band centred on the squared gap, not a bar
    // rising from the axis.
    const double lip = s.YRange / 150;
    std::vector<QLineF> box;
    box.reserve(static_cast<size_t>(4 * t.RowCount));
    for (int i = 1; i <= t.RowCount; ++i) {
        const double gap = SignedGap(r, i);
        // Squaring drops the sign, so gaps of -0.5 and 0.5 both give a box at 0.25.
        const double v = gap * gap;
        box.emplace_back(i - 0.5, v - lip, i + 0.5, v - lip);
        box.emplace_back(i + 0.5, v - lip, i + 0.5, v + lip);
        box.emplace_back(i + 0.5, v + lip, i - 0.5, v + lip);
        box.emplace_back(i - 0.5, v + lip, i - 0.5, v - lip);
    }
    c.Lines(box, c.ForeColor);
    std::vector<QPointF> a, b;
    ForEachObject(g, [&](int, int col, bool inA) {
        for (int i = 1; i <= t.RowCount; ++i) {
            if (t.At(col, i).IsMissing()) continue;
            // Each value is measured against the mean of its own group: 7 with a mean of 5 is
            // drawn at 4. In row 3 an A circle sits at 2.9 and a B circle at 3.1.
            const double d = DeviationFromMean(r, i, NumericValue(t.At(col, i)), inA);
            (inA ? a : b).emplace_back(inA ? i - 0.1 : i + 0.1, d * d);
        }
    });
    // With a radius of 0.05 and the shift of 0.1, the circles of A and B in one row stay 0.1 apart
    // in x.
    Marks(c, a, 0.05, true);
    Marks(c, b, 0.05, false);
}

} // namespace qv::spanmeter
