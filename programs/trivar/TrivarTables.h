#pragma once
// The program's tables, each described once: the levels and standard deviations, the final
// levels, the optimisation steps and the effects. The windows fill their grids from these, and
// printing and the clipboard draw from the same descriptions.
#include "TableDescription.h"

namespace qv::trivar {

struct TrivarState;

// Param., Header, Dim., Low level, High level; A, B, C; the experimental and residual standard
// deviations of the results.
TableDescription LevelsTable(const TrivarState& st);
// The levels of the walk's last step and its extrapolated result.
TableDescription FinalTable(const TrivarState& st);
// The steps of the walk under three header rows.
TableDescription OptimizationTable(const TrivarState& st);
// Per run and effect: the result, the observed and specific effects, the coefficient, the model's
// value and the residual, under "Parameters at high level" and "Interaction".
TableDescription EffectsTable(const TrivarState& st);

} // namespace qv::trivar
