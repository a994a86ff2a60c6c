/*
 * Converts vectors and class counts into coordinates for the two graphs, without drawing.
 * Histogram boxes and normal curves share StripBase and the same division by the number of strips,
 * so they stay aligned when vectors are stacked. On the probability scale, points and reference
 * line both pass through StackedZ, which squeezes and shifts them alike.
 */
#include "binner/GraphValues.h"
#include "Sorting.h"
#include "Statistics.h"
#include <algorithm>
#include <cmath>

namespace qv::binner {

double StripBase(const GraphScale& scale, int k, int vectorCount) {
    // With YStart 0, YRange 12 and 3 vectors, the baselines are 0, 4 and 8.
    return scale.YStart + scale.YRange * k / vectorCount;
}

std::vector<HistogramBox> HistogramBoxes(const BinTable& t, const GraphScale& scale) {
    std::vector<HistogramBox> boxes;
    boxes.reserve(static_cast<size_t>(t.VectorCount) * static_cast<size_t>(std::max(t.Bins, 0)));
    const int strips = t.VectorCount;
    for (int k = 0; k < strips; ++k) {
        const double b = StripBase(scale, k, strips);
        for (int i = 1; i <= t.Bins; ++i) {
            const int count = t.BinCounts[k][i - 1];
            HistogramBox box;
            box.Vector = k;
            box.Left = std::clamp(t.RangeStart + (i - 1) * t.BinWidth, scale.XStart, scale.XEnd);
            box.Right = std::clamp(t.RangeStart + i * t.BinWidth, scale.XStart, scale.XEnd);
            box.Bottom = b;
            // In that case a count of 6 rises 2 units above its baseline, in a strip 4 units high.
            box.Top = count < scale.YEnd ? b + static_cast<double>(count) / strips : b + scale.YRange / strips;
            boxes.push_back(box);
        }
    }
    return boxes;
}

std::vector<GraphPoint> NormalOverlayPoints(const BinTable& t, int k, const GraphScale& scale) {
    std::vector<GraphPoint> points;
    const double step = scale.XRange / 50;
    // Written as a negation so that NaN is caught too; a step of 0 would never carry x past XEnd.
    if (!(step > 0) || !std::isfinite(step)) return points;
    const int strips = t.VectorCount;
    const double b = StripBase(scale, k, strips);
    const double m = t.Mean[k];
    const double s = t.StdDev[k];
    // The curve's peak height before the strip division; s must be above 0. For 100 values,
    // BinWidth 0.5 and s = 1 it is about 19.94.
    const double c = t.Counts[k] * t.BinWidth / s / std::sqrt(6.285714);
    // The deviation in units of s before it is squared: (m - x)^2 and s^2 leave the range of
    // numbers for values near 1E200 or 1E-200, their ratio does not.
    const auto y = [&](double x) {
        const double z = (m - x) / s;
        return b + c * std::exp(-z * z / 2) / strips;
    };
    points.push_back({scale.XStart, y(scale.XStart)});
    // Steps counted, not accumulated, so that a long axis does not drift past its last point.
    for (int j = 0;; ++j) {
        const double x = scale.XStart + j * step;
        // The small tolerance keeps the point at XEnd when rounding puts it slightly beyond.
        if (x > scale.XEnd + step * 1E-9) break;
        points.push_back({x, y(x)});
    }
    return points;
}

double StackFactor(int vectorCount) { return 1 - static_cast<double>(vectorCount - 1) / vectorCount * 0.6; }

double StackedZ(double z, int k, int vectorCount) {
    // For two vectors the factor is 0.7: vector 0 maps -2.5 .. 2.5 to -2.5 .. 1, vector 1 to -1 ..
    // 2.5. The bands overlap but together fill the ordinate.
    const double offset = 5.0 * k / vectorCount * 0.6;
    return -2.5 + offset + (z + 2.5) * StackFactor(vectorCount);
}

std::vector<GraphPoint> ProbabilityPoints(const BinTable& t, int k) {
    const int n = t.Counts[k];
    // Sorting a copy leaves the vector's row order intact.
    std::vector<double> sorted(t.Values[k].begin(), t.Values[k].begin() + n);
    SortValues(sorted, n);
    std::vector<GraphPoint> points;
    // Two values still give one point, at the quantile of 1/2; an empty vector gives none.
    for (int i = 1; i <= std::max(n - 2, 1) && i <= n; ++i)
        points.push_back({sorted[i - 1], StackedZ(NormalQuantile(static_cast<double>(i) / n), k, t.VectorCount)});
    return points;
}

ClipSegment ProbabilityLine(const BinTable& t, int k) {
    const double m = t.Mean[k];
    const double s = t.StdDev[k];
    return {m - s, StackedZ(-1, k, t.VectorCount), m + s, StackedZ(1, k, t.VectorCount)};
}

} // namespace qv::binner
