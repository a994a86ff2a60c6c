/*
 * Reads values off the smoothed trace in both directions and builds the head lines for printing
 * them. Both searches give up unless z.Smoothed() holds, then branch on the applied filter, since
 * box car is a staircase and the others are joined point to point. For joined traces, TracedRange
 * bounds the search and Interpolated does the arithmetic, with x and y swapped for the reverse
 * question.
 */
#include "zudero/Interpolation.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace qv::zudero {

namespace {
// Where a difference of two values leaves the reals (values of both signs near the largest
// double), the interpolation is taken of their halves, which are exact.
bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }
// The caller must pass a != b. For a = -1E308, b = 1E308, v = 0 the difference b - a is infinite,
// but the halves give 0.5E308 / 1E308 = 0.5.
double Fraction(double v, double a, double b) {
    return Finite(v - a, b - a) ? (v - a) / (b - a) : (v / 2 - a / 2) / (b / 2 - a / 2);
}
double Between(double a, double b, double t) {
    return std::isfinite(b - a) ? a + (b - a) * t : 2 * (a / 2 + (b / 2 - a / 2) * t);
}
// a + (b - a)(v - va)/(vb - va) as the documents write it, where its differences are reals.
double Interpolated(double a, double b, double v, double va, double vb) {
    // Finite differences can still have an infinite product (1E200 * 1E200), so the result is
    // tested too; the fallback divides before it multiplies.
    if (Finite(b - a, v - va) && std::isfinite(vb - va)) {
        const double r = a + (b - a) * (v - va) / (vb - va);
        if (std::isfinite(r)) return r;
    }
    return Between(a, b, Fraction(v, va, vb));
}

// The first and last point with a smoothed value; {-1, -1} when there is none.
std::pair<int, int> TracedRange(const ZuderoState& z) {
    // A moving average of width 5 over 10 points leaves two points empty at each end, giving {2,
    // 7}.
    const auto& y = z.Smoothing.SmoothedY;
    int lo = -1, hi = -1;
    for (int i = 0; i < static_cast<int>(y.size()) && i < z.PointCount(); ++i)
        if (y[static_cast<size_t>(i)]) {
            if (lo < 0) lo = i;
            hi = i;
        }
    return {lo, hi};
}
} // namespace

std::optional<InterpolatedY> InterpolateSmoothedY(const ZuderoState& z, double x) {
    const SmoothedSeries& s = z.Smoothing;
    if (!z.Smoothed()) return std::nullopt;
    if (s.Applied.FilterType == FilterBoxCar) {
        if (s.BlockCount < 1 || s.BlockEdges.size() < static_cast<size_t>(s.BlockCount) + 1) return std::nullopt;
        const auto count = static_cast<size_t>(s.BlockCount);
        if (x < s.BlockEdges[0]) return InterpolatedY{s.BlockEdges[0], s.BlockMeans[0]};
        if (x >= s.BlockEdges[count]) return InterpolatedY{std::min(x, s.BlockEdges[count]), s.BlockMeans[count - 1]};
        // With edges 1, 3, 6, x = 3 fails 3 < 3 and passes 3 < 6, so it takes the second block's
        // mean.
        for (size_t k = 1; k <= count; ++k)
            if (x < s.BlockEdges[k]) return InterpolatedY{x, s.BlockMeans[k - 1]};
        return InterpolatedY{x, s.BlockMeans[count - 1]};
    }
    const auto [lo, hi] = TracedRange(z);
    if (lo < 0) return std::nullopt;
    const auto at = [&](int i) { return *s.SmoothedY[static_cast<size_t>(i)]; };
    const auto px = [&](int i) { return z.PointX[static_cast<size_t>(i)]; };
    if (x < px(lo)) return InterpolatedY{px(lo), at(lo)};
    if (x > px(hi)) return InterpolatedY{px(hi), at(hi)};
    // Stops at the last point not beyond x, so px(i) <= x < px(i + 1) holds below and the divisor
    // cannot be zero. The i == hi test keeps at(i + 1) within the traced range.
    int i = lo;
    while (i < hi && !(px(i + 1) > x)) ++i;
    if (px(i) == x || i == hi) return InterpolatedY{x, at(i)};
    return InterpolatedY{x, Interpolated(at(i), at(i + 1), x, px(i), px(i + 1))};
}

std::vector<double> InterpolateSmoothedX(const ZuderoState& z, double yStar) {
    std::vector<double> found;
    if (!z.Smoothed() || z.Smoothing.Applied.FilterType == FilterBoxCar) return found;
    const auto [lo, hi] = TracedRange(z);
    if (lo < 0) return found;
    const auto& y = z.Smoothing.SmoothedY;
    for (int i = lo; i < hi; ++i) {
        if (!y[static_cast<size_t>(i)] || !y[static_cast<size_t>(i) + 1]) continue;
        const double a = *y[static_cast<size_t>(i)], b = *y[static_cast<size_t>(i) + 1];
        // The start of a segment counts, its end does not: for values 1, 3, 2 and y* = 3 only the
        // second segment reports. A match also implies a != b, which the division needs.
        if ((a >= yStar && yStar > b) || (a <= yStar && yStar < b)) {
            const double x0 = z.PointX[static_cast<size_t>(i)], x1 = z.PointX[static_cast<size_t>(i) + 1];
            found.push_back(Interpolated(x0, x1, yStar, a, b));
        }
    }
    return found;
}

QStringList InterpolationPrintHead(const SharedState& state, const ZuderoState& z) {
    // The filter of the trace the values are read from.
    const FilterSettings& f = z.Smoothed() ? z.Smoothing.Applied : z.Filter;
    QString filter = "Selected filter type = " + f.FilterType + ";  filter width = " + QString::number(f.FilterWidth);
    if (f.FilterType == FilterSavitzkyGolay)
        filter += f.PolynomialOrder == 3 ? ";  filter type = cubic" : ";  filter type = quadratic";
    return {"Interpolation from SMOOTHED TRACE", "data from file " + state.Table.FilePath,
            "columns " + QString::number(state.XColumn) + " and  " + QString::number(state.YColumn), filter};
}

} // namespace qv::zudero
