#pragma once
// The graph of a simulation, one drawing for the screen, the printed page and the clipboard.
#include "Canvas.h"
#include "SharedState.h"
#include "noisemaker/Simulation.h"

namespace qv::noisemaker {

// Frame, axes ("Reze point" against the attached column's header and dimension) and the
// simulated points inside the frame as outline circles.
void DrawNoiseGraph(Canvas& c, bool onPaper, SharedState& state, const NoisemakerState& nm);

} // namespace qv::noisemaker
