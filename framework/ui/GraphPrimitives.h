#pragma once
// The common parts of every graph, on any Canvas in the user units of a GraphScale: the screen
// window, the frame, ticks and their labels, axis titles, lines clipped to the frame; and for
// paper the graph font, the printer's graph scale and the way back to twips after the graph.
#include "Canvas.h"
#include "GraphArithmetic.h"
#include "SharedState.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

class Printer;

// Gives a graph picture the user scale of the screen window rule (y axis up).
void SetScreenGraphScale(Canvas& picture, const GraphScale& g);

// Frame XStart..XEnd x YStart..YEnd in the target's colour and drawing width.
void DrawPlotFrame(Canvas& target, const GraphScale& g);
// One tick outward from the y axis / downward from the x axis.
void DrawYTick(Canvas& target, const GraphScale& g, double y);
void DrawXTick(Canvas& target, const GraphScale& g, double x);
// One tick label: right-aligned left of the y axis and centred on y / centred under x.
void PrintYTickLabel(Canvas& target, const GraphScale& g, double y, const QString& text);
void PrintXTickLabel(Canvas& target, const GraphScale& g, double x, const QString& text);
// The axis titles: above the frame's top-left / right-aligned under the x tick labels.
void PrintYAxisTitle(Canvas& target, const GraphScale& g, const QString& text);
void PrintXAxisTitle(Canvas& target, const GraphScale& g, const QString& text);
// A second caption of the x axis at the height of its title, starting at the axis's left end.
void PrintXCaptionLeft(Canvas& target, const GraphScale& g, const QString& text);
// Which labels an axis's ticks get: every one, or only as many as stand apart from their
// neighbours (TickLabelsToDraw): on a short axis or a small font many labels of one interval run
// into each other.
enum class TickLabels { All, NoOverlap };
// All ticks of an axis with their labels by the tick rule (none for a scale that cannot be drawn).
void DrawXTicks(Canvas& target, const GraphScale& g, TickLabels labels = TickLabels::All);
void DrawYTicks(Canvas& target, const GraphScale& g, TickLabels labels = TickLabels::All);
// For an axis's own tick loop: which of the labels texts[i] at the tick values[i] (ticks of one
// interval) to print so that none overlaps its neighbour, measured on the target: centred under x
// with a blank's width between them, or centred on y with a quarter of a line between them.
std::vector<bool> XTickLabelsThatFit(const Canvas& target, const std::vector<double>& values, const QStringList& texts,
                                     double tick);
std::vector<bool> YTickLabelsThatFit(const Canvas& target, const std::vector<double>& values, const QStringList& texts,
                                     double tick);
// The axes in the suite's order: solid lines of drawWidth, frame, tick lengths of a fiftieth of
// the ranges (stored in g), the two titles, the x ticks, the y ticks.
void DrawGraphAxes(Canvas& target, GraphScale& g, const QString& xTitle, const QString& yTitle, int drawWidth = 1);

// The segment cut at the frame (see ClipToFrame), of which only what lies on the frame is drawn:
// nothing beyond its edges or corners. A segment wholly outside leaves at most its trace on an
// edge (a point where its line meets the edge it runs beside). A segment with an end point that
// is not a number is not drawn.
void DrawClippedLine(Canvas& target, const GraphScale& g, const ClipSegment& segment);
void DrawClippedLine(Canvas& target, const GraphScale& g, double x1, double y1, double x2, double y2);
// Many segments so, handed to the target in one go (a chain of thousands of pieces).
void DrawClippedLines(Canvas& target, const GraphScale& g, const std::vector<ClipSegment>& segments);
// What a segment that misses the frame altogether leaves: its trace on the frame's edge (as
// above), or nothing.
enum class ClipOutside { DrawAtEdge, DrawNothing };
void DrawClippedLine(Canvas& target, const GraphScale& g, double x1, double y1, double x2, double y2,
                     ClipOutside outside);

// Printed drawing widths for the LineWidth of the page setup: a line 3w - 1, a thick one 3w + 2.
int PrintedLineWidth(const PageSetup& page);
int PrintedThickLineWidth(const PageSetup& page);

// The printer font of a graph page by GraphLengthX; bold when LineWidth > 1.
void SetGraphPrintFont(Canvas& printer, const PageSetup& page);
void SetGraphPrintFont(Printer& printer, const PageSetup& page);

// Puts the printer into the graph's user scale, the frame GraphLengthX by GraphLengthY twips,
// the top of the graph window at the printer's current y; centred on XStart + 0.4 XRange in
// portrait, at the left margin otherwise. false (scale unchanged) when the scale cannot be made
// (a range or graph length of 0, numbers that are not finite). heightShare: the share of
// GraphLengthY the frame takes (one half for two graphs stacked on one page).
bool SetPrinterGraphScale(Canvas& printer, int orientation, const PageSetup& page, const GraphScale& g,
                          PrinterGraphScale& p, double heightShare = 1);
bool SetPrinterGraphScale(Printer& printer, const PageSetup& page, const GraphScale& g, PrinterGraphScale& p,
                          double heightShare = 1);
// Back to a twip scale with the origin under the graph (portrait) or right of it, y still up,
// CurrentX = CurrentY = 0. A scale that cannot be made leaves plain twips.
void ShiftPrinterOriginAfterGraph(Canvas& printer, int orientation, const GraphScale& g, PrinterGraphScale& p);
void ShiftPrinterOriginAfterGraph(Printer& printer, const GraphScale& g, PrinterGraphScale& p);

// One character of the Symbol font (by its code in that font) at a print column, without ending
// the line; the font name then goes back to textFont's.
void PrintSymbolAt(int column, int code, Canvas& target, const FontSpec& textFont);
// The same at the current print position: the text goes on after the character, at the same
// height (no shift of the print position).
void PrintSymbolTo(int code, Canvas& target, const FontSpec& textFont);

} // namespace qv
