#pragma once
// The graph of the necessary N over the mean, one routine for the graph window's picture, the
// printed page and the clipboard: frame, ticks, the limit labels, the two staircases, the dotted
// limit lines, the marker at the selected mean and the density of the mean.
#include "Canvas.h"
#include "countplan/NecessaryN.h"

namespace qv::countplan {

// The target already has the graph's user scale (st.Scale). drawWidth: 1 on screen,
// PrintedLineWidth on paper. Sets the tick lengths of st.Scale.
void DrawNecessaryNGraph(Canvas& target, CountplanState& st, int probabilityIndex, int drawWidth);

} // namespace qv::countplan
