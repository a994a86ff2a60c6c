#pragma once
// The arithmetic under every graph: the tick rule, the ticks of an axis, the clipping of a
// segment to the frame, the screen window of a graph, the printed graph's place on the page and
// the font rule for graph pages.
#include "SharedState.h"
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace qv {

// The suite's tick interval for an axis span: p = 10^Int(log10(span)/1.0000001), r = span/p;
// p/5 for 1 <= r <= 2, p/2 for 2 < r <= 5, else p. 0 for a span that has no ticks (0, negative,
// not finite).
double TickInterval(double span);

// An axis's start and end for data from min to max: a twentieth of the data's span beyond each.
struct AxisSpan {
    double Start = 0, End = 0;
    bool operator==(const AxisSpan&) const = default;
};
AxisSpan WidenedByTwentieth(double min, double max);

// The whole number of ticks next to start on the side of zero: Int(|start|/tick)*Sgn(start)*tick.
double FirstTick(double start, double tick);

// More ticks than this on one axis cannot be drawn: the axis then gets none.
inline constexpr int MaxTicks = 1000;

// The ticks of an axis from start to end: from FirstTick on, tick i at FirstTick + i * tick while
// v <= end (v >= end for a negative tick), each one not below start; a tick off an end by no more
// than a rounding error (a billionth of the interval) counts as on it. Empty for a scale that
// cannot be drawn (tick 0, values not finite, more than MaxTicks ticks).
std::vector<double> TickValues(double start, double end, double tick);

// Which tick labels to draw so that no two drawn ones overlap. Label i is centred on
// positions[i] along its axis (in order along it) and extents[i] long there (its text width on an
// x axis, its height on a y axis, in the same units); drawn neighbours keep at least gap between
// them. Every m-th label is drawn, m the smallest of 1, 2, 5, 10, 20, 50, ... that fits, namely
// those whose tick number firstNumber + i is a multiple of m, so that ticks at whole multiples of
// the interval are labelled 0, 5, 10 rather than 1, 6, 11 (firstNumber: the first tick's value
// over the interval). At least one label is drawn; every tick is still drawn by the caller.
std::vector<bool> TickLabelsToDraw(std::span<const double> positions, std::span<const double> extents, double gap = 0,
                                   long long firstNumber = 0);
// The number of a tick in whole intervals (its value over the interval, rounded), for
// TickLabelsToDraw.
long long TickNumber(double value, double tick);

// The label of a tick: the number's plain text made canonical by the number parser, without the
// rounding errors the ticks carry (at most seven digits below the interval; a value
// that is zero but for them reads "0").
QString TickLabel(double value, double tick);

// The segment cut at the frame XStart..XEnd x YStart..YEnd, each end point tested on its own,
// later tests overriding earlier ones. A segment wholly outside is not dropped: it becomes the
// piece between its cuts with the edge lines.
ClipSegment ClipToFrame(const ClipSegment& segment, const GraphScale& scale);
// Strictly inside the frame (a point on an edge is not).
bool IsInsideFrame(double x, double y, const GraphScale& scale);

// A user scale by its top-left and bottom-right corners.
struct ScaleCorners {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const ScaleCorners&) const = default;
};

// The user scale of a graph picture on screen: 0.15 XRange left of the frame, 0.05 right,
// 0.075 YRange above and 0.125 below.
ScaleCorners ScreenGraphWindow(const GraphScale& scale);
// The user scale of each of two graph pictures stacked in one window: 0.15 XRange left of the
// frame, 0.05 right, 0.15 YRange above and 0.25 below.
ScaleCorners StackedGraphWindow(const GraphScale& scale);

// The printer's user scale for a graph whose frame is GraphLengthX by GraphLengthY twips, with
// the top of the graph window at the printer's current y (twips). scaleWidth and scaleHeight are
// the printer's printable area in twips; orientation 1 portrait, 2 landscape. heightShare below 1
// gives the frame that share of GraphLengthY (two graphs one above the other at half height).
PrinterGraphScale ComputePrinterGraphScale(const GraphScale& scale, const PageSetup& page, int orientation,
                                           double scaleWidth, double scaleHeight, double currentY,
                                           double heightShare = 1);
ScaleCorners PrinterGraphCorners(const PrinterGraphScale& p);
// Moves the origin below the graph (portrait) or right of it (otherwise) and returns the scale
// that makes one unit one twip again, the y axis still pointing up.
ScaleCorners ShiftPrinterGraphOrigin(PrinterGraphScale& p, const GraphScale& scale, int orientation);
// Every corner finite and the scale not flat.
bool IsDrawableScale(const ScaleCorners& c);

// The printer font of a graph page by the printed graph width (twips); nullopt keeps the
// printer's font (10000 twips and more).
struct GraphFontChoice {
    QString Name;
    double Size;
};
std::optional<GraphFontChoice> GraphPrintFontFor(double graphLengthX);

} // namespace qv
