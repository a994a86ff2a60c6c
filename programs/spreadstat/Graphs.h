#pragma once
// Spreadstat's two graphs, each one routine for the screen picture and the printed page: the
// graph of population and mean and the graph of the standard deviation, both over log10 p from
// 0.002 to 0.2, the limits at the six levels joined by straight segments.
#include "Canvas.h"
#include "SharedState.h"
#include "spreadstat/Statistics.h"
#include <QString>

namespace qv::spreadstat {

// The rows of texts under the standard-deviation graph's x axis, their top edges in its units:
// the multiples of s just under the axis (0.4 tick lengths), the long ticks' labels under them
// (1.7 tick lengths, lower where the font is taller than the 1.3 tick lengths between), the axis
// title and the "Sigma" caption under those; each row at least a fifth of a line below the one
// above, so that no row runs into another at any graph height.
struct SdLabelRows {
    double Sigma, Long, Title;
};
SdLabelRows SdLabelRowsFor(const Canvas& target, const GraphScale& g);

// The extra elements of the standard-deviation graph's x axis, in its units: a short tick for a
// multiple of s, a long tick for a value, and their labels centred on x under the axis.
void DrawShortXTick(Canvas& target, const GraphScale& g, double x);
void DrawLongXTick(Canvas& target, const GraphScale& g, double x);
void PrintLongTickLabel(Canvas& target, const GraphScale& g, double x, const QString& text);
void PrintSigmaTickLabel(Canvas& target, const GraphScale& g, double x, const QString& text);

// The y axis title of both graphs.
inline const QString ProbabilityAxisTitle = QStringLiteral("Probability p (logarithmic scale)");

// The target already has the graph's user scale. drawWidth is the width of the frame, the ticks
// and the mean or s line: 1 on screen, PrintedGraphLineWidth on paper; the limit curves and the
// specification limits are always 1 wide. The tick lengths of the drawn scale are set to a
// fiftieth of its ranges.
//
// Population and mean (st.MeanGraphScale): the mean, the limits of the mean dashed, those of
// the population dotted, both cut at the frame; the specification limits dotted and uncut, a
// lower one only right of XStart, an upper one only left of XEnd (0 = none).
void DrawMeanGraph(Canvas& target, SpreadstatState& st, const DataTable& table, int drawWidth);
// Standard deviation (st.StdvGraphScale): long ticks by the tick rule, short ticks at the
// multiples of s (SigmaTicks), the s line and its limits dotted, cut at the frame.
void DrawSdGraph(Canvas& target, SpreadstatState& st, const DataTable& table, int drawWidth);

} // namespace qv::spreadstat
