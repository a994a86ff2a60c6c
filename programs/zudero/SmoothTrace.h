#pragma once
// What the graph draws of a smoothing, as plain geometry: the trace's segments and dots per
// filter, the residual bars, and the rows of the results grid. The window clips and draws them.
#include "SharedState.h"
#include "zudero/Filters.h"
#include <QString>
#include <utility>
#include <vector>

namespace qv::zudero {

struct TraceSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const TraceSegment&) const = default;
};
struct SmoothTrace {
    std::vector<TraceSegment> Segments;
    std::vector<std::pair<double, double>> Dots; // the smoothed points marked (x, Y)
};
// "none": the raw points joined; "box car": the step trace over the blocks; moving average and
// Savitzky-Golay: the points with a value joined and dotted; by the filter the smoothing was made
// with. Nothing while the series is not smoothed.
SmoothTrace SmoothTraceOf(const ZuderoState& z);

// One bar (x, base) - (x, base + (y - Y) factor) per point with a smoothed value.
std::vector<TraceSegment> ResidualBars(const ZuderoState& z, double base, double factor);

// The results grid: label, value; the filter's rows once the series is smoothed (the filter it
// was smoothed with), the order's for Savitzky-Golay, the residual factor's when it is not 0.
std::vector<std::pair<QString, QString>> SmoothResultRows(const SharedState& state, const ZuderoState& z,
                                                          double residualFactor);

} // namespace qv::zudero
