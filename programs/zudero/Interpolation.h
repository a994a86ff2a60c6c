#pragma once
// Interpolation on the smoothed trace: Y at a chosen x, and the abscissas where the trace
// crosses a chosen y*. No window here.
#include "SharedState.h"
#include "zudero/Filters.h"
#include <QStringList>
#include <optional>
#include <vector>

namespace qv::zudero {

struct InterpolatedY {
    double X = 0; // the chosen x, clamped to the traced range
    double Y = 0;
};
// Linear between the smoothed points that have a value, the box car's step trace for box car
// (at an inner block end the next block's mean). Abscissas are searched as stored, also when
// they are row numbers with skipped rows. nullopt while nothing is smoothed.
std::optional<InterpolatedY> InterpolateSmoothedY(const ZuderoState& z, double x);

// The abscissas, ascending, where the trace crosses y* (half-open: a point exactly at y* is
// found once, a segment lying on y* gives nothing). Empty for box car.
std::vector<double> InterpolateSmoothedX(const ZuderoState& z, double yStar);

// The centred head of a printed interpolation page: title, file, columns and the filter.
QStringList InterpolationPrintHead(const SharedState& state, const ZuderoState& z);

} // namespace qv::zudero
