#pragma once
// The two graph options of the regression-based programs: the residual plot (a factor and a base
// line in y units) and the problem-specific specification limits (x units). Both are asked in
// input boxes; the functions return true when the graph is to be drawn anew.
#include "SharedState.h"
#include <QString>

namespace qv {

// The programs differ only in the case of two prompts.
struct ResidualPrompts {
    QString RangeText = "Ordinate range "; // followed by "YStart ... YEnd"
    QString FactorPrompt = "Multiply residuals by factor ?";
    bool AsksOnOff = true; // false: the plot is always on, only its height and factor are asked
};
// Mockline, Zodez, Logcheck and others ask in lower case.
ResidualPrompts LowerCaseResidualPrompts();
// The residual plot of the programs that always draw it: lower case, no On/Off question.
ResidualPrompts ResidualPlotPrompts();

// Residuals On/Off. No turns the plot off (factor 0). Yes asks the base line's height within
// YStart..YEnd and the factor (0 turns the plot off, below 0 refused); an empty answer ends the
// command without drawing anew. A refused value is stored and asked again; when the user then
// gives up with an empty answer, the value before the question is put back, so that a refused
// value never reaches a drawing.
bool AskResiduals(SharedState& state, const GraphScale& scale, double& factor, double& base,
                  const ResidualPrompts& prompts = {});

// Specification Limits: the lower limit, then the upper one, which must be 0 (none) or above the
// lower one. An empty answer ends the command (an entered lower limit stays changed).
bool AskSpecificationLimits(SharedState& state, double& lower, double& upper);

} // namespace qv
