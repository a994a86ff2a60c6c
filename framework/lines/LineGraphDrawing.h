#pragma once
// The graph of a fitted line as the regression family draws it on any target: frame, ticks and
// axis titles, the points inside the frame, the centroid cross, the line, its dotted confidence
// band, the specification and detection limits, the residual plot and the marks of an
// interpolation, all in the user units of the state's GraphScale and clipped to its frame.
// A program adds what is its own (Straightfit's weighting curve) after it.
#include "Canvas.h"
#include "FittedLine.h"
#include "SharedState.h"
#include <span>

namespace qv {

// What a program leaves out of the family's graph (a line on logarithms has no centroid cross
// and no detection limits) and how it draws its specification limits.
struct LineGraphParts {
    bool Centroid = true;
    bool DetectionLimits = true;
    DrawStyle SpecificationLimits = DrawStyle::Dash;
};

// The points are the pairs of the fit (the first Line().n of them are drawn); residualBase is
// the height of the residual plot's base line. Ends with a transparent fill, line width 1.
void DrawFittedLineGraph(Canvas& target, GraphTarget kind, SharedState& state, const FittedLine& line,
                         std::span<const double> x, std::span<const double> y, double residualBase,
                         const QString& xTitle, const QString& yTitle, const LineGraphParts& parts = {});

} // namespace qv
