#pragma once
// The graph scale of a series of points, as the column-choosing programs set it: the extremes,
// a twentieth of the span as margin, the tick rule, and the refusal of a zero span.
#include "SharedState.h"
#include <QString>
#include <span>

namespace qv {

// On a refusal the box has been shown; Proceed is the data window's text and Step its step.
struct ScaleOutcome {
    bool Success = false;
    QString Proceed;
    int Step = 2;
};
// Sets state.Scale from the points; xPrompt is the program's x prompt shown after a zero x span.
ScaleOutcome ScalePairs(SharedState& state, std::span<const double> x, std::span<const double> y,
                        const QString& xPrompt);

} // namespace qv
