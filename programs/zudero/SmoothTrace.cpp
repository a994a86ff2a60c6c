/*
 * Turns a smoothing into line segments, dots and label/value rows without drawing anything. The
 * functions only read the state they are given and build a new result, so a window can call them
 * again whenever it needs fresh contents. Trace and bars keep to the units of the series, apart
 * from the residuals, which are stretched by the caller's factor.
 */
#include "zudero/SmoothTrace.h"
#include "NumberText.h"

namespace qv::zudero {

SmoothTrace SmoothTraceOf(const ZuderoState& z) {
    SmoothTrace t;
    if (!z.Smoothed()) return t;
    const QString& type = z.Smoothing.Applied.FilterType;
    const int n = z.PointCount();
    if (type == FilterNone) {
        for (int i = 1; i < n; ++i) t.Segments.push_back({z.PointX[i - 1], z.PointY[i - 1], z.PointX[i], z.PointY[i]});
        return t;
    }
    if (type == FilterBoxCar) {
        const SmoothedSeries& s = z.Smoothing;
        // Block k runs from BlockEdges[k] to BlockEdges[k + 1], so there must be one edge more
        // than there are means. Three blocks read edges 0 to 3 and give three level segments and
        // two upright joins, the last block having none.
        for (int k = 0; k < s.BlockCount; ++k) {
            const double mean = s.BlockMeans[static_cast<size_t>(k)];
            t.Segments.push_back(
                {s.BlockEdges[static_cast<size_t>(k)], mean, s.BlockEdges[static_cast<size_t>(k) + 1], mean});
            if (k + 1 < s.BlockCount) {
                const double edge = s.BlockEdges[static_cast<size_t>(k) + 1];
                t.Segments.push_back({edge, mean, edge, s.BlockMeans[static_cast<size_t>(k) + 1]});
            }
        }
        return t;
    }
    if (type != FilterMovingAverage && type != FilterSavitzkyGolay) return t;
    // Points without a value (the ends of a moving average) break neither dots nor joins into zeros.
    const auto& y = z.Smoothing.SmoothedY;
    // A join needs a value at both neighbours. With values at points 1, 2 and 4 only, there are
    // three dots but one segment, from 1 to 2, and a gap around 3.
    for (int i = 0; i < n && i < static_cast<int>(y.size()); ++i) {
        if (!y[static_cast<size_t>(i)]) continue;
        t.Dots.emplace_back(z.PointX[static_cast<size_t>(i)], *y[static_cast<size_t>(i)]);
        if (i > 0 && y[static_cast<size_t>(i) - 1])
            t.Segments.push_back({z.PointX[static_cast<size_t>(i) - 1], *y[static_cast<size_t>(i) - 1],
                                  z.PointX[static_cast<size_t>(i)], *y[static_cast<size_t>(i)]});
    }
    return t;
}

std::vector<TraceSegment> ResidualBars(const ZuderoState& z, double base, double factor) {
    std::vector<TraceSegment> bars;
    if (!z.Smoothed()) return bars;
    const auto& y = z.Smoothing.SmoothedY;
    // With base 10, factor 2, y = 5 and Y = 3 the bar runs from 10 to 14; a point below the trace
    // gets a bar going down.
    for (size_t i = 0; i < y.size() && i < z.PointX.size(); ++i)
        if (y[i]) bars.push_back({z.PointX[i], base, z.PointX[i], base + (z.PointY[i] - *y[i]) * factor});
    return bars;
}

std::vector<std::pair<QString, QString>> SmoothResultRows(const SharedState& state, const ZuderoState& z,
                                                          double residualFactor) {
    std::vector<std::pair<QString, QString>> rows = {
        {"abscissa is column", QString::number(state.XColumn)},
        {"ordinate is column", QString::number(state.YColumn)},
        {"number of data points", QString::number(z.PointCount())},
    };
    // The filter the shown values were made with; a choice not applied to this series has none.
    const FilterSettings& f = z.Smoothing.Applied;
    if (z.Smoothed()) {
        rows.push_back({});
        rows.push_back({"Filter type", f.FilterType});
        rows.push_back({"Filter width", QString::number(f.FilterWidth)});
        // An order other than 2 or 3 gets no row instead of being called cubic.
        if (f.FilterType == FilterSavitzkyGolay && (f.PolynomialOrder == 2 || f.PolynomialOrder == 3))
            rows.push_back({"Filter order", f.PolynomialOrder == 2 ? "quadratic" : "cubic"});
    }
    if (residualFactor != 0) {
        rows.push_back({});
        rows.push_back({"factor for residuals", PlainNumberText(residualFactor)});
    }
    return rows;
}

} // namespace qv::zudero
