#pragma once
// The two graphs of the tests on two means over one abscissa, each drawn by one routine on any
// target (a graph picture or the printed page, already in the graph's user units): the densities
// with the critical limit(s) and the hatched alpha and beta areas, and the cumulative
// distributions with the lines that read off the probabilities at the limit(s).
#include "Canvas.h"
#include "SharedState.h"
#include "durovodave/HypothesisTest.h"

namespace qv::durovodave {

// On paper lines are drawn with the printed widths of the page setup.
enum class GraphTarget { Screen, Printer };

// On DensityScale (its tick lengths are set here).
void DrawDensityGraph(Canvas& target, GraphTarget kind, const SharedState& state, DurovodaveState& st);
// On CumulativeScale (its tick lengths are set here).
void DrawCumulativeGraph(Canvas& target, GraphTarget kind, const SharedState& state, DurovodaveState& st);

} // namespace qv::durovodave
