/*
 * Draws the whole graph in the user scale the caller has set, from the frame to the density curve.
 * The curves come as segments from the computation, which needs UpperN and LowerN up to date for
 * the marker and the density. Line width, line style and fill are switched on the way and set back
 * for what follows.
 */
#include "countplan/NecessaryNGraph.h"
#include "GraphPrimitives.h"
#include <cmath>

namespace qv::countplan {

namespace {

double TextHeightOf(const Canvas& c, const QString& text) { return std::fabs(c.TextHeight(text)); }

// Centred under x at the height of the axis title, one line under the tick labels.
void PrintUnderAxis(Canvas& c, const GraphScale& g, double x, const QString& text) {
    c.CurrentX = x - std::fabs(c.TextWidth(text)) / 2;
    c.CurrentY = g.YStart - 1.2 * g.YTickLength - 1.2 * TextHeightOf(c, text);
    c.Print(text);
}

void DrawSegments(Canvas& c, const std::vector<Segment>& segments) {
    for (const Segment& s : segments) c.Line(s.X1, s.Y1, s.X2, s.Y2);
}

} // namespace

void DrawNecessaryNGraph(Canvas& c, CountplanState& st, int probabilityIndex, int drawWidth) {
    GraphScale& g = st.Scale;
    const SpecLimits& l = st.Limits;
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = drawWidth;
    DrawPlotFrame(c, g);
    // The tick lengths come before the labels, because PrintUnderAxis places its text by
    // YTickLength.
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    PrintUnderAxis(c, g, l.SpecLower, "SLL");
    PrintUnderAxis(c, g, l.SpecUpper, "SLU");
    PrintUnderAxis(c, g, g.XStart + g.XRange / 2, "experimental mean x");
    PrintYAxisTitle(c, g, "minimal N");
    DrawXTicks(c, g);
    DrawYTicks(c, g);

    DrawSegments(c, Staircase(l, probabilityIndex, true, g.YEnd));
    DrawSegments(c, Staircase(l, probabilityIndex, false, g.YEnd));

    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dot;
    c.Line(l.SpecLower, g.YStart, l.SpecLower, g.YEnd);
    c.Line(l.SpecUpper, g.YStart, l.SpecUpper, g.YEnd);
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = drawWidth;

    const FillStyle fill = c.FillStyle;
    const Color fillColor = c.FillColor;
    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    c.Circle(l.SelectedMean, MarkerN(l), g.XRange / 150, c.ForeColor);
    c.FillStyle = fill;
    c.FillColor = fillColor;

    // Clipped, unlike the staircases, since the curve can leave the frame: at height 19 its peak
    // lies near 20.7, above a YEnd of 20.
    for (const Segment& s : DensityCurve(l)) DrawClippedLine(c, g, s.X1, s.Y1, s.X2, s.Y2);
}

} // namespace qv::countplan
