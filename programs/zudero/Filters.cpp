#include "zudero/Filters.h"
#include "AccurateSums.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::zudero {

double GeneralizedFactorial(int a, int b) {
    double product = 1;
    for (int j = a - b + 1; j <= a; ++j) product *= j;
    return product;
}

std::vector<double> GramPolynomials(double x, int halfWidth, int order) {
    const double m = halfWidth;
    std::vector<double> p(static_cast<size_t>(std::max(order, 0)) + 1, 0.0);
    p[0] = 1;
    double previous = 0; // P(k - 2), P(-1) = 0 at the start
    for (int k = 1; k <= order; ++k) {
        const double d = k * (2 * m - k + 1);
        p[k] = (4.0 * k - 2) / d * x * p[k - 1] - ((k - 1) * (2 * m + k)) / d * previous;
        previous = p[k - 1];
    }
    return p;
}

SavitzkyGolayWeights SavitzkyGolayWeightTable(int halfWidth, int order) {
    SavitzkyGolayWeights w;
    if (halfWidth < 1 || halfWidth > MaxHalfWidth || order < 0 || order > 2 * halfWidth) return w;
    w.HalfWidth = halfWidth;
    w.Order = order;
    const int m = halfWidth, size = w.Size(), c = m + 1;
    w.Values.assign(static_cast<size_t>(size * size), 0.0);
    std::vector<double> factor(static_cast<size_t>(order) + 1);
    for (int k = 0; k <= order; ++k)
        factor[k] = (2 * k + 1) * GeneralizedFactorial(2 * m, k) / GeneralizedFactorial(2 * m + k + 1, k + 1);
    const auto set = [&](int row, int column, double v) {
        w.Values[static_cast<size_t>((row - 1) * size + (column - 1))] = v;
    };
    for (int t = 0; t <= m; ++t) {
        const std::vector<double> pt = GramPolynomials(t, m, order);
        for (int i = -m; i <= m; ++i) {
            const std::vector<double> pi = GramPolynomials(i, m, order);
            double h = 0;
            for (int k = 0; k <= order; ++k) h += factor[k] * pi[k] * pt[k];
            // The rows for negative offsets follow by symmetry.
            set(c + t, c + i, h);
            set(c - t, c - i, h);
        }
    }
    return w;
}

bool FilterFitsSeries(const FilterSettings& f, int n) {
    const int width = f.FilterWidth;
    if (f.FilterType == FilterNone) return n >= 1;
    if (f.FilterType == FilterBoxCar) return width >= 1 && width <= n;
    if (f.FilterType == FilterMovingAverage) return width >= 1 && width <= n && width % 2 == 1;
    if (f.FilterType == FilterSavitzkyGolay)
        return f.HalfWidth >= 2 && f.HalfWidth <= MaxHalfWidth && width == 2 * f.HalfWidth + 1 && width <= n &&
               (f.PolynomialOrder == 2 || f.PolynomialOrder == 3);
    return false;
}

namespace {

// Box-car blocks are means by the accurate sums; a Savitzky-Golay window, whose weights add up to
// 1, is taken of the deviations from the window's middle value with that value added back at the
// end, so that data far from 0 (1E9 + a spread of 1E-3) keeps the digits its deviations carry:
// only the last place of the result is rounded.

void BoxCar(std::span<const double> x, std::span<const double> y, int width, SmoothedSeries& s) {
    const size_t n = y.size(), b = static_cast<size_t>(width);
    s.BlockCount = static_cast<int>(n / b);
    s.BlockEdges.push_back(x[0]);
    for (size_t start = 0; start + b <= n; start += b) {
        const double mean = AccurateMean(y.subspan(start, b));
        for (size_t j = start; j < start + b; ++j) s.SmoothedY[j] = mean;
        s.BlockMeans.push_back(mean);
        s.BlockEdges.push_back(x[start + b - 1]);
    }
}

// Values this large would overflow a window's sum of width terms (or a Savitzky-Golay window's
// deviations): such windows are summed scaled by a power of two, exact but for subnormal
// values, and scaled back at the end.
double LargestMagnitude(std::span<const double> y) {
    double largest = 0;
    for (const double v : y) largest = std::max(largest, std::fabs(v));
    return largest;
}

void MovingAverage(std::span<const double> y, int width, SmoothedSeries& s) {
    const size_t n = y.size(), b = static_cast<size_t>(width), h = b / 2;
    // A sum of width + 1 terms (one slide) fits once each is below the largest double / 2^shift.
    const int shift = LargestMagnitude(y) > std::numeric_limits<double>::max() / (width + 1) ? std::ilogb(width) + 2 : 0;
    const auto term = [&](size_t j) { return std::ldexp(y[j], -shift); };
    // Slid rather than summed per window, so a wide window on a long series stays interactive.
    // The compensated slide keeps each window's sum to its last place whatever the offset and
    // the trend of the data (a fixed centre would cost a trending series its digits).
    CompensatedSum window;
    for (size_t j = 0; j < b; ++j) window.Add(term(j));
    for (size_t i = h; i + h < n; ++i) {
        if (i > h) {
            window.Add(term(i + h));
            window.Add(-term(i - h - 1));
        }
        s.SmoothedY[i] = std::ldexp(window.Value() / width, shift);
    }
}

void SavitzkyGolay(std::span<const double> y, const FilterSettings& f, SmoothedSeries& s) {
    s.Weights = SavitzkyGolayWeightTable(f.HalfWidth, f.PolynomialOrder);
    const SavitzkyGolayWeights& w = s.Weights;
    const int m = f.HalfWidth, size = w.Size(), c = m + 1;
    const int n = static_cast<int>(y.size());
    const auto point = [&](int i) { return y[static_cast<size_t>(i - 1)]; }; // 1-based
    // Row r of the window starting at point first (read backwards for the right edge), about
    // the window's middle value. A window near the largest double is taken scaled down: its
    // deviations, up to twice its largest value, and their weighted sum stay finite.
    constexpr double Large = std::numeric_limits<double>::max() / 64;
    constexpr int Shift = 16;
    const auto smooth = [&](int r, int first, int step) {
        double largest = 0;
        for (int j = 1; j <= size; ++j) largest = std::max(largest, std::fabs(point(first + step * (j - 1))));
        const int shift = largest > Large ? Shift : 0;
        const auto at = [&](int j) { return std::ldexp(point(first + step * (j - 1)), -shift); };
        const double centre = at(m + 1);
        CompensatedSum sum;
        for (int j = 1; j <= size; ++j) sum.Add(w.At(r, j) * (at(j) - centre));
        return std::ldexp(centre + sum.Value(), shift);
    };
    for (int r = 1; r <= m; ++r) {
        s.SmoothedY[static_cast<size_t>(r - 1)] = smooth(r, 1, 1);
        // The last window read backwards, so that the left edge's rows serve.
        s.SmoothedY[static_cast<size_t>(n - r)] = smooth(r, n, -1);
    }
    for (int first = 1; first <= n - 2 * m; ++first)
        s.SmoothedY[static_cast<size_t>(first + m - 1)] = smooth(c, first, 1);
}

} // namespace

std::optional<SmoothedSeries> SmoothSeries(std::span<const double> x, std::span<const double> y,
                                           const FilterSettings& f) {
    const int n = static_cast<int>(y.size());
    if (x.size() != y.size() || !FilterFitsSeries(f, n)) return std::nullopt;
    SmoothedSeries s;
    s.SmoothedY.assign(y.size(), std::nullopt);
    if (f.FilterType == FilterNone)
        for (size_t i = 0; i < y.size(); ++i) s.SmoothedY[i] = y[i];
    else if (f.FilterType == FilterBoxCar)
        BoxCar(x, y, f.FilterWidth, s);
    else if (f.FilterType == FilterMovingAverage)
        MovingAverage(y, f.FilterWidth, s);
    else
        SavitzkyGolay(y, f, s);
    s.Applied = f;
    return s;
}

bool SmoothingWithinRange(std::span<const double> y, const SmoothedSeries& s) {
    for (size_t i = 0; i < y.size() && i < s.SmoothedY.size(); ++i)
        if (const auto& v = s.SmoothedY[i]; v && !(std::isfinite(*v) && std::isfinite(y[i] - *v))) return false;
    return true;
}

QString SmoothingOutOfRangeMessage() {
    return QString("Smoothed values or residuals exceed the range of numbers (1E308)") + "\n" +
           "Choose another filter or other vectors";
}

SmoothingRun SmoothProgramSeries(SharedState& state, ZuderoState& z) {
    std::optional<SmoothedSeries> s = SmoothSeries(z.PointX, z.PointY, z.Filter);
    if (!s) return SmoothingRun::NoFit;
    if (!SmoothingWithinRange(z.PointY, *s)) {
        // No smoothing of this series is shown or offered for the attach, nor the one before it.
        z.Smoothing = SmoothedSeries{};
        if (state.RoadState == "Calc") state.RoadState = "Open";
        state.MsgBox(SmoothingOutOfRangeMessage(), Exclamation);
        return SmoothingRun::OutOfRange;
    }
    z.Smoothing = std::move(*s);
    state.RoadState = "Calc";
    return SmoothingRun::Done;
}

bool SmoothSeries(SharedState& state, ZuderoState& z) { return SmoothProgramSeries(state, z) == SmoothingRun::Done; }

namespace {
WidthChoice SmoothedOrRefused(SharedState& state, ZuderoState& z) {
    switch (SmoothProgramSeries(state, z)) {
    case SmoothingRun::Done: return WidthChoice::Smoothed;
    case SmoothingRun::OutOfRange: return WidthChoice::Refused;
    case SmoothingRun::NoFit: break;
    }
    return WidthChoice::Unchanged;
}
} // namespace

FilterWidthCheck CheckFilterWidth(const QString& type, double value, int n) {
    FilterWidthCheck check;
    const auto refuse = [&](const QString& text) {
        check.Message = text;
        return check;
    };
    const bool savitzkyGolay = type == FilterSavitzkyGolay;
    const QString outOfRange = savitzkyGolay ? QString("Value out of range: < 5 or > 11")
                                             : QString("Value out of range: < 1 or > N, try again");
    // A value beyond 16 bits is out of every range; refused before the conversion can overflow.
    if (!std::isfinite(value) || std::fabs(value) > 32767) return refuse(outOfRange);
    const int width = static_cast<int>(std::nearbyint(value)); // CInt: halves to the even neighbour
    if (savitzkyGolay) {
        if (!(width > 4 && width < 12)) return refuse(outOfRange);
        check.HalfWidth = width / 2;
        check.FilterWidth = 2 * check.HalfWidth + 1;
        // With 5 to 10 points the window would reach beyond the series.
        if (check.FilterWidth > n)
            return refuse("Filter width " + QString::number(check.FilterWidth) +
                          " is larger than the number of data points (" + QString::number(n) + "), try again");
    } else {
        if (width < 1 || width > n) return refuse(outOfRange);
        if (type == FilterMovingAverage && width % 2 == 0) return refuse("Value is not odd, try again");
        check.FilterWidth = width;
    }
    check.Accepted = true;
    return check;
}

WidthChoice ChooseFilterWidth(SharedState& state, ZuderoState& z) {
    const QString type = z.Filter.FilterType;
    if (type == FilterNone) {
        z.Filter.FilterWidth = 1;
        return SmoothedOrRefused(state, z);
    }
    QString question;
    if (type == FilterBoxCar)
        question = QString("Input width of box !") + "\n" + "(number of values to be combined)";
    else if (type == FilterMovingAverage)
        question = QString("Input filter width (must be odd) !") + "\n" + "(number of values to be averaged)";
    else if (type == FilterSavitzkyGolay)
        question = QString("Input Savitzki-Golay filter width !") + "\n" + "(odd, 5 ... 11)";
    else
        return WidthChoice::Unchanged;

    for (;;) {
        const QString answer = state.Ask().InputBox(question, "Filter Width");
        const ParseResult number = ParseNumber(answer, state);
        if (number && number->isEmpty()) { // unreadable: warned by the parser
            state.InputStatus.clear();
            continue;
        }
        if (!number) return WidthChoice::Unchanged;
        const FilterWidthCheck check = CheckFilterWidth(type, number->toDouble(), z.PointCount());
        if (!check.Accepted) {
            state.MsgBox(check.Message, Exclamation);
            continue;
        }
        z.Filter.FilterWidth = check.FilterWidth;
        if (type == FilterSavitzkyGolay) {
            z.Filter.HalfWidth = check.HalfWidth;
            z.SelectMode = "Order";
            return WidthChoice::AskOrder;
        }
        return SmoothedOrRefused(state, z);
    }
}

} // namespace qv::zudero
