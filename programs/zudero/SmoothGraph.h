#pragma once
// Zudero's graph for the screen and for paper: the raw points, the filter's trace, the residual
// bars and the interpolation marks; and the table of values the values window shows, prints
// and copies.
#include "Canvas.h"
#include "SharedState.h"
#include "zudero/Filters.h"
#include <QString>
#include <vector>

namespace qv::zudero {

// What the graph shows besides the series: the residual plot (factor 0: none) and the
// abscissas found by the last X interpolation.
struct SmoothGraphExtras {
    double ResidualFactor = 0;
    double ResidualPosition = 0;
    std::vector<double> Crossings;
};

void DrawSmoothGraph(Canvas& target, bool onPaper, SharedState& state, const ZuderoState& z,
                     const SmoothGraphExtras& extras);

// The values window's texts: four header rows ("original" / "after smoothing" over the column
// pairs, the column names, headers, dimensions), then one row per point.
std::vector<std::vector<QString>> SmoothValuesTexts(const SharedState& state, const ZuderoState& z);

} // namespace qv::zudero
