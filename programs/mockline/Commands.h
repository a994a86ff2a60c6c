#pragma once
// The computation behind the graph and table windows' commands: a new simulation or check on
// the accepted design, and the switch of the weighting.
#include "mockline/Accept.h"

namespace qv::mockline {

// New Simulation (calibration): every signal drawn again at its concentration and SD, the fit
// and, when they had been computed, the detection limits again; with newCheck a new check
// follows. New Check: only the check. false after "Sxx=0, End of calculations" (or a weighting
// failure, reported by it), with the previous simulation in place.
bool NewSimulation(MocklineState& ms, SharedState& state, const UniformSource& uniforms, bool calibration,
                   bool newCheck);

enum class WeightCommandOutcome {
    ShowGraph,       // the fit was made again (weighted or not)
    ShowAssumptions, // constant SD: the user wants to change the noise model
    Ended,           // no floor given or the fit failed: nothing changed
};
// "Weighted Straightfit": No switches the weighting off and fits again. Yes asks for the floor
// of the weights' SD; the weighting is switched on only together with a floor above 0 and a fit
// that succeeds. Neither the detection limits nor the check are computed again.
WeightCommandOutcome WeightedStraightfitCommand(MocklineState& ms, SharedState& state);

} // namespace qv::mockline
