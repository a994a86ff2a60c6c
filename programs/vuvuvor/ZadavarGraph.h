#pragma once
// The graph for the screen and for paper: the measured points, and while a new vector waits to
// be attached its points as crosses and the residual bars with their caps.
#include "Canvas.h"
#include "SharedState.h"
#include "vuvuvor/Zadavar.h"
#include <QString>
#include <utility>
#include <vector>

namespace qv::vuvuvor {

void DrawZadavarGraph(Canvas& target, bool onPaper, SharedState& state, const ZadavarState& z);

// The results grid: label, value.
std::vector<std::pair<QString, QString>> ZadavarResultRows(const SharedState& state, const ZadavarState& z);
// The values window's texts: three header rows, then one row per point.
std::vector<std::vector<QString>> ZadavarValuesTexts(const SharedState& state, const ZadavarState& z);

} // namespace qv::vuvuvor
