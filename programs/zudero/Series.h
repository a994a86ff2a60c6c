#pragma once
// The series Zudero smooths: the points of the chosen columns sorted by abscissa, each keeping
// the table row it came from so that its smoothed value goes back into that row.
#include "ComputedColumn.h"
#include "SharedState.h"
#include "zudero/Filters.h"
#include <QString>
#include <vector>

namespace qv::zudero {

// The x prompt of the column choice (column 0 is the row number).
QString XPromptText();

struct SeriesOutcome {
    bool Success = false;
    QString Proceed; // on a refusal the data window's text (empty: it stays) and step
    int Step = 2;
    bool Smoothed = false; // the kept filter was applied
    bool AskWidth = false; // the kept filter's width does not fit this series: ask again
};
// The points of state.XColumn (0: the row number) and state.YColumn, sorted stably by
// abscissa, equal abscissas separated by TieShift, the graph scale from the unshifted
// extremes. Once a filter type was chosen the series is smoothed with it at once. The earlier
// series and its smoothing are gone afterwards; a refusal leaves no series at all.
SeriesOutcome PrepareSeries(SharedState& state, ZuderoState& z);

// The smoothed values with the rows of their points, for the attach; a point without a value
// leaves its row empty.
std::vector<ComputedValue> SmoothedValuesOf(const ZuderoState& z);

} // namespace qv::zudero
