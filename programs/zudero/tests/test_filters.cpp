#include "ExactArithmetic.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "zudero/Filters.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace qv;
using namespace qv::zudero;

namespace {

FilterSettings Filter(const QString& type, int width, int order = 0) {
    FilterSettings f;
    f.FilterType = type;
    f.FilterWidth = width;
    f.HalfWidth = type == FilterSavitzkyGolay ? width / 2 : 0;
    f.PolynomialOrder = order;
    return f;
}

std::vector<double> Abscissas(int n) {
    std::vector<double> x;
    for (int i = 1; i <= n; ++i) x.push_back(i);
    return x;
}

std::vector<double> Sampled(const std::vector<double>& x, const std::function<double(double)>& f) {
    std::vector<double> y;
    for (double v : x) y.push_back(f(v));
    return y;
}

SmoothedSeries Smooth(const std::vector<double>& x, const std::vector<double>& y, const FilterSettings& f) {
    std::optional<SmoothedSeries> s = SmoothSeries(x, y, f);
    EXPECT_TRUE(s.has_value());
    return s ? *s : SmoothedSeries{};
}

// Rows 1 .. m + 1 of every window the width question admits, each over one common denominator.
// Reference: the exact least-squares projection onto the polynomials of order o at offsets
// -m .. m, computed in rational arithmetic (A (A'A)^-1 A'); the centre rows are the published
// Savitzky-Golay coefficients, m = 3 o = 2 reducing to (-2, 3, 6, 7, 6, 3, -2)/21.
struct ExactWindow {
    int m, o, denominator;
    std::vector<std::vector<int>> rows;
    // Row r (1 .. 2m + 1), column j as a fraction; the rows below the centre are those above read
    // backwards.
    mpq_class At(int r, int j) const {
        const int size = 2 * m + 1;
        if (r > m + 1) return At(size + 1 - r, size + 1 - j);
        return mpq_class(rows[static_cast<size_t>(r - 1)][static_cast<size_t>(j - 1)], denominator);
    }
};
const std::vector<ExactWindow>& ExactWindows() {
    static const std::vector<ExactWindow> windows = {
        {2, 2, 35, {{31, 9, -3, -5, 3}, {9, 13, 12, 6, -5}, {-3, 12, 17, 12, -3}}},
        {2, 3, 70, {{69, 4, -6, 4, -1}, {4, 54, 24, -16, 4}, {-6, 24, 34, 24, -6}}},
        {3,
         2,
         42,
         {{32, 15, 3, -4, -6, -3, 5}, {15, 12, 9, 6, 3, 0, -3}, {3, 9, 12, 12, 9, 3, -6}, {-4, 6, 12, 14, 12, 6, -4}}},
        {3,
         3,
         42,
         {{39, 8, -4, -4, 1, 4, -2},
          {8, 19, 16, 6, -4, -7, 4},
          {-4, 16, 19, 12, 2, -4, 1},
          {-4, 6, 12, 14, 12, 6, -4}}},
        {4,
         2,
         2310,
         {{1526, 882, 378, 14, -210, -294, -238, -42, 294},
          {882, 644, 441, 273, 140, 42, -21, -49, -42},
          {378, 441, 464, 447, 390, 293, 156, -21, -238},
          {14, 273, 447, 536, 540, 459, 293, 42, -294},
          {-210, 140, 390, 540, 590, 540, 390, 140, -210}}},
        {4,
         3,
         1386,
         {{1190, 392, -28, -168, -126, 0, 112, 112, -98},
          {392, 455, 392, 252, 84, -63, -140, -98, 112},
          {-28, 392, 515, 432, 234, 12, -143, -140, 112},
          {-168, 252, 432, 435, 324, 162, 12, -63, 0},
          {-126, 84, 234, 324, 354, 324, 234, 84, -126}}},
        {5,
         2,
         2145,
         {{1245, 810, 450, 165, -45, -180, -240, -225, -135, 30, 270},
          {810, 597, 414, 261, 138, 45, -18, -51, -54, -27, 30},
          {450, 414, 373, 327, 276, 220, 159, 93, 22, -54, -135},
          {165, 261, 327, 363, 369, 345, 291, 207, 93, -51, -225},
          {-45, 138, 276, 369, 417, 420, 378, 291, 159, -18, -240},
          {-180, 45, 220, 345, 420, 445, 420, 345, 220, 45, -180}}},
        {5,
         3,
         858,
         {{678, 288, 48, -72, -102, -72, -12, 48, 78, 48, -72},
          {288, 246, 192, 132, 72, 18, -24, -48, -48, -18, 48},
          {48, 192, 246, 232, 172, 88, 2, -64, -88, -48, 78},
          {-72, 132, 232, 251, 212, 138, 52, -23, -64, -48, 48},
          {-102, 72, 172, 212, 206, 168, 112, 52, 2, -24, -12},
          {-72, 18, 88, 138, 168, 178, 168, 138, 88, 18, -72}}},
    };
    return windows;
}

} // namespace

// The weights of every window against the exact fractions.
TEST(SavitzkyGolayWeights, ExactFractionsForEveryWindow) {
    for (const ExactWindow& c : ExactWindows()) {
        SCOPED_TRACE(::testing::Message() << "m = " << c.m << ", o = " << c.o);
        const SavitzkyGolayWeights w = SavitzkyGolayWeightTable(c.m, c.o);
        const int size = 2 * c.m + 1;
        ASSERT_EQ(w.Size(), size);
        for (int r = 1; r <= c.m + 1; ++r)
            for (int j = 1; j <= size; ++j) {
                const double expected = static_cast<double>(c.rows[r - 1][j - 1]) / c.denominator;
                EXPECT_NEAR(w.At(r, j), expected, 1e-13) << "row " << r << ", column " << j;
                // The rows below the centre are the ones above read backwards.
                EXPECT_NEAR(w.At(size + 1 - r, size + 1 - j), expected, 1e-13) << "mirrored row " << r;
            }
    }
}

TEST(SavitzkyGolayWeights, FactorialsAndOrthogonalGramPolynomials) {
    struct F {
        int a, b;
        double product;
    };
    for (const F& f : std::vector<F>{{5, 0, 1}, {5, 1, 5}, {10, 3, 720}, {4, 4, 24}, {11, 4, 7920}})
        EXPECT_EQ(GeneralizedFactorial(f.a, f.b), f.product) << f.a << ", " << f.b;

    // Gram polynomials are orthogonal over the window's offsets, which the weights rely on.
    for (int m = 2; m <= MaxHalfWidth; ++m) {
        std::vector<std::vector<double>> p;
        for (int i = -m; i <= m; ++i) p.push_back(GramPolynomials(i, m, 3));
        ASSERT_EQ(p[0].size(), 4u);
        EXPECT_DOUBLE_EQ(p[2 * m][1], 1.0) << "P1(m) = 1";
        for (int j = 0; j <= 3; ++j)
            for (int k = j + 1; k <= 3; ++k) {
                double dot = 0;
                for (const auto& row : p) dot += row[j] * row[k];
                EXPECT_NEAR(dot, 0, 1e-12) << "m " << m << ", P" << j << " . P" << k;
            }
    }
}

// A polynomial of the filter's order is reproduced at every point, the edge points included.
TEST(SmoothSeries, SavitzkyGolayReproducesPolynomialsOfItsOrder) {
    const auto quadratic = [](double x) { return 3 - 2 * x + 0.5 * x * x; };
    const auto cubic = [](double x) { return 1 + x - 0.3 * x * x + 0.02 * x * x * x; };
    struct Case {
        int width, order;
        std::function<double(double)> f;
    };
    for (const Case& c : std::vector<Case>{{5, 2, quadratic}, {11, 2, quadratic}, {7, 3, cubic}, {11, 3, cubic}}) {
        SCOPED_TRACE(::testing::Message() << "width " << c.width << ", order " << c.order);
        const std::vector<double> x = Abscissas(25);
        const std::vector<double> y = Sampled(x, c.f);
        const SmoothedSeries s = Smooth(x, y, Filter(FilterSavitzkyGolay, c.width, c.order));
        ASSERT_EQ(s.SmoothedY.size(), y.size());
        for (size_t i = 0; i < y.size(); ++i) {
            ASSERT_TRUE(s.SmoothedY[i].has_value()) << "point " << i + 1;
            EXPECT_NEAR(*s.SmoothedY[i], y[i], 1e-10) << "point " << i + 1;
        }
    }
    // A quadratic filter does not follow a cubic at the edges, though its centre row is the
    // cubic filter's.
    const std::vector<double> x = Abscissas(12);
    const std::vector<double> y = Sampled(x, cubic);
    const SmoothedSeries s = Smooth(x, y, Filter(FilterSavitzkyGolay, 5, 2));
    EXPECT_GT(std::fabs(*s.SmoothedY[0] - y[0]), 1e-3);
    const SmoothedSeries cubicFilter = Smooth(x, y, Filter(FilterSavitzkyGolay, 5, 3));
    for (size_t i = 2; i + 2 < y.size(); ++i) EXPECT_NEAR(*s.SmoothedY[i], *cubicFilter.SmoothedY[i], 1e-12);
}

// The window's position counts, not the abscissa: the same ordinates give the same values on
// unequal spacing, and the last window is read backwards with the first window's rows.
TEST(SmoothSeries, SavitzkyGolayEdgesUseTheWindowRows) {
    const std::vector<double> y = {2, 7, 1, 8, 2, 8, 1, 8};
    const std::vector<double> x = {0, 0.1, 3, 3.5, 9, 20, 21, 40};
    const SmoothedSeries s = Smooth(x, y, Filter(FilterSavitzkyGolay, 5, 2));
    EXPECT_NEAR(*s.SmoothedY[0], (31 * 2 + 9 * 7 - 3 * 1 - 5 * 8 + 3 * 2) / 35.0, 1e-12);
    EXPECT_NEAR(*s.SmoothedY[1], (9 * 2 + 13 * 7 + 12 * 1 + 6 * 8 - 5 * 2) / 35.0, 1e-12);
    EXPECT_NEAR(*s.SmoothedY[2], (-3 * 2 + 12 * 7 + 17 * 1 + 12 * 8 - 3 * 2) / 35.0, 1e-12);
    EXPECT_NEAR(*s.SmoothedY[7], (31 * 8 + 9 * 1 - 3 * 8 - 5 * 2 + 3 * 8) / 35.0, 1e-12);
    EXPECT_NEAR(*s.SmoothedY[6], (9 * 8 + 13 * 1 + 12 * 8 + 6 * 2 - 5 * 8) / 35.0, 1e-12);
    EXPECT_EQ(Smooth(Abscissas(8), y, Filter(FilterSavitzkyGolay, 5, 2)).SmoothedY, s.SmoothedY);
}

TEST(SmoothSeries, BoxCarBlocksAndTheRemainderWithoutValue) {
    const std::vector<double> x = {0.5, 1, 2, 3, 4.5, 5, 6, 7, 8, 9.5, 10, 12};
    const std::vector<double> y = {1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 99, 99};
    const SmoothedSeries s = Smooth(x, y, Filter(FilterBoxCar, 5));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.SmoothedY[i], 3.0) << "point " << i + 1;
    for (int i = 5; i < 10; ++i) EXPECT_EQ(s.SmoothedY[i], 30.0) << "point " << i + 1;
    EXPECT_FALSE(s.SmoothedY[10].has_value());
    EXPECT_FALSE(s.SmoothedY[11].has_value());
    EXPECT_EQ(s.BlockCount, 2);
    EXPECT_EQ(s.BlockMeans, (std::vector<double>{3, 30}));
    EXPECT_EQ(s.BlockEdges, (std::vector<double>{0.5, 4.5, 9.5})); // x1, x5, x10

    const SmoothedSeries one = Smooth(x, y, Filter(FilterBoxCar, 1));
    EXPECT_EQ(one.BlockCount, 12);
    std::vector<double> edges = {x[0]};
    edges.insert(edges.end(), x.begin(), x.end());
    EXPECT_EQ(one.BlockEdges, edges); // BlockEdges(k) = x_k
    EXPECT_EQ(one.BlockMeans, y);
}

TEST(SmoothSeries, WidthOneAndNoFilterReproduceTheData) {
    const std::vector<double> x = Abscissas(9);
    const std::vector<double> y = {4, -1, 3.25, 8, 0, 1e6, -7, 2, 2};
    std::vector<std::optional<double>> expected(y.begin(), y.end());
    for (const FilterSettings& f : {Filter(FilterNone, 1), Filter(FilterBoxCar, 1), Filter(FilterMovingAverage, 1)}) {
        SCOPED_TRACE(f.FilterType.toStdString());
        const SmoothedSeries s = Smooth(x, y, f);
        EXPECT_EQ(s.SmoothedY, expected);
        EXPECT_TRUE(s.Weights.Values.empty()) << "no weights outside Savitzky-Golay";
    }
    EXPECT_EQ(Smooth(x, y, Filter(FilterNone, 1)).BlockCount, 0);
}

TEST(SmoothSeries, MovingAverageLeavesTheHalfWidthAtBothEndsWithoutValue) {
    const std::vector<double> x = Abscissas(20);
    std::vector<double> y;
    for (int i = 1; i <= 20; ++i) y.push_back(i * i % 7);
    const SmoothedSeries s = Smooth(x, y, Filter(FilterMovingAverage, 5));
    for (int i = 1; i <= 20; ++i) {
        if (i <= 2 || i >= 19) {
            EXPECT_FALSE(s.SmoothedY[i - 1].has_value()) << "point " << i;
            continue;
        }
        double sum = 0;
        for (int j = i - 2; j <= i + 2; ++j) sum += y[j - 1];
        ASSERT_TRUE(s.SmoothedY[i - 1].has_value()) << "point " << i;
        EXPECT_NEAR(*s.SmoothedY[i - 1], sum / 5, 1e-12) << "point " << i;
    }

    // Width N: one value, at the middle point.
    const SmoothedSeries all = Smooth(Abscissas(7), {1, 2, 3, 4, 5, 6, 8}, Filter(FilterMovingAverage, 7));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(all.SmoothedY[i].has_value(), i == 3) << "point " << i + 1;
    EXPECT_DOUBLE_EQ(*all.SmoothedY[3], 29.0 / 7);
}

// A wide window slid over the largest series keeps the digits of a window summed afresh, also
// on a large offset where a plain running sum would drift.
TEST(SmoothSeries, MovingAverageOnTheLargestSeriesStaysExact) {
    const int n = 32767, width = 1001;
    const std::vector<double> x = Abscissas(n);
    std::vector<double> y;
    for (int i = 0; i < n; ++i) y.push_back(1e8 + std::sin(i * 0.37) * 1e-3 + (i % 13) * 0.1);
    const SmoothedSeries s = Smooth(x, y, Filter(FilterMovingAverage, width));
    double worst = 0;
    for (int i = width / 2; i + width / 2 < n; i += 97) {
        double sum = 0;
        for (int j = i - width / 2; j <= i + width / 2; ++j) sum += y[j] - 1e8;
        worst = std::max(worst, std::fabs(*s.SmoothedY[i] - (1e8 + sum / width)));
    }
    EXPECT_LT(worst, 1e-7);
    EXPECT_FALSE(s.SmoothedY[width / 2 - 1].has_value());
    EXPECT_FALSE(s.SmoothedY[n - width / 2].has_value());
}

// Every smoothed value against exact arithmetic on the same doubles (the exact fractions for the
// Savitzky-Golay weights), on data far from 0 and on a steep trend: the error stays within what
// the last place of the window's values leaves open (an edge row's sum of values 1E6 apart near 0
// cannot be told closer than they are), so no digit the data carry is lost.
TEST(SmoothSeries, EverySmoothedValueToTheLastPlaceOfItsData) {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<double> far, trend, huge, bothSigns;
    for (int i = 0; i < 60; ++i) {
        far.push_back(1E9 + 1E-3 * u(rng));
        trend.push_back(1E6 * i + u(rng));
        // Near the largest double: a window's sum, or a deviation from the window's middle value
        // of both signs, lies beyond it, while every smoothed value does not.
        huge.push_back(1.5E308 + 1E307 * u(rng));
        bothSigns.push_back((u(rng) < 0.5 ? -1 : 1) * (0.9E308 + 1E307 * u(rng)));
    }
    const int n = 60;
    const std::vector<double> x = Abscissas(n);
    // Values of both signs deviate from a window's middle value by up to twice the largest, each
    // weighted deviation rounded: twice the places of the others.
    const struct {
        const char* name;
        const std::vector<double>& y;
        double places;
    } sets[] = {{"1E9 + 1E-3 spread", far, 2},
                {"trend to 6E7", trend, 2},
                {"1.5E308 + 1E307 spread", huge, 2},
                {"+-1E308", bothSigns, 4}};
    for (const auto& [name, y, places] : sets) {
        SCOPED_TRACE(name);
        double worst = 0;
        // The error in units of the last place of the largest value of points first .. first + count - 1.
        const auto note = [&](const std::optional<double>& v, const mpq_class& exact, int first, int count) {
            ASSERT_TRUE(v.has_value());
            double largest = 0;
            for (int j = first; j < first + count; ++j)
                largest = std::max(largest, std::fabs(y[static_cast<size_t>(j)]));
            const double ulp = std::nextafter(largest, INFINITY) - largest;
            worst = std::max(worst, static_cast<double>(std::fabs(*v - qv::testing::ToLongDouble(exact)) / ulp));
        };
        const auto mean = [&](int first, int count) {
            return qv::testing::ExactMean(
                std::span<const double>(y).subspan(static_cast<size_t>(first), static_cast<size_t>(count)));
        };
        const SmoothedSeries box = Smooth(x, y, Filter(FilterBoxCar, 7));
        for (int i = 0; i < 56; ++i) note(box.SmoothedY[static_cast<size_t>(i)], mean(i / 7 * 7, 7), i / 7 * 7, 7);
        const SmoothedSeries average = Smooth(x, y, Filter(FilterMovingAverage, 11));
        for (int i = 5; i + 5 < n; ++i) note(average.SmoothedY[static_cast<size_t>(i)], mean(i - 5, 11), i - 5, 11);
        for (const ExactWindow& w : ExactWindows()) {
            const SmoothedSeries s = Smooth(x, y, Filter(FilterSavitzkyGolay, 2 * w.m + 1, w.o));
            const int size = 2 * w.m + 1;
            for (int i = 1; i <= n; ++i) {
                // The point's window and its row, as the filter takes them (0-based first point).
                const int first = i <= w.m ? 0 : i > n - w.m ? n - size : i - w.m - 1;
                mpq_class exact = 0;
                for (int j = 1; j <= size; ++j) {
                    if (i <= w.m)
                        exact += w.At(i, j) * qv::testing::Exact(y[static_cast<size_t>(j - 1)]);
                    else if (i > n - w.m)
                        exact += w.At(n - i + 1, j) * qv::testing::Exact(y[static_cast<size_t>(n - j)]);
                    else
                        exact += w.At(w.m + 1, j) * qv::testing::Exact(y[static_cast<size_t>(first + j - 1)]);
                }
                note(s.SmoothedY[static_cast<size_t>(i - 1)], exact, first, size);
            }
        }
        EXPECT_LE(worst, places);
    }
}

// A smoothed value or residual beyond the largest double cannot be shown: the program run
// refuses it and keeps no smoothing, of this series or the one before.
TEST(SmoothSeries, ValuesBeyondTheRealsAreRefused) {
    ScriptedPrompter prompter;
    SharedState state(prompter);
    ZuderoState z;
    z.PointX = Abscissas(6);
    z.PointY = {1, 2, 3, 4, 5, 6};
    z.Filter = Filter(FilterSavitzkyGolay, 5, 2);
    ASSERT_TRUE(SmoothSeries(state, z));
    // The first row's weights (31, 9, -3, -5, 3) / 35 on (a, a, 0, 0, a): 43/35 a.
    const double a = 1.7E308;
    z.PointY = {a, a, 0, 0, a, a};
    EXPECT_FALSE(SmoothingWithinRange(z.PointY, *SmoothSeries(z.PointX, z.PointY, z.Filter)));
    prompter.ExpectMessage(SmoothingOutOfRangeMessage());
    ASSERT_EQ(state.RoadState, "Calc");
    EXPECT_EQ(SmoothProgramSeries(state, z), SmoothingRun::OutOfRange);
    EXPECT_FALSE(z.Smoothed());
    EXPECT_TRUE(z.Smoothing.SmoothedY.empty());
    EXPECT_EQ(state.RoadState, "Open"); // nothing to attach
    // The same data by a filter that stays within them is smoothed.
    z.Filter = Filter(FilterMovingAverage, 5);
    EXPECT_EQ(SmoothProgramSeries(state, z), SmoothingRun::Done);
    EXPECT_NEAR(*z.Smoothing.SmoothedY[2] / a, 0.6, 1E-15);
}

// Settings that cannot be applied to the series are refused before a point is read: no type
// yet, a width beyond the points (one kept from a longer series), an even moving average, a
// Savitzky-Golay window without its order or with a width that is not 2m + 1.
TEST(SmoothSeries, RefusesSettingsThatDoNotFitTheSeries) {
    struct Case {
        FilterSettings filter;
        int n;
        bool fits;
    };
    FilterSettings oddMismatch = Filter(FilterSavitzkyGolay, 7, 2);
    oddMismatch.FilterWidth = 8;
    const std::vector<Case> cases = {
        {Filter("", 1), 10, false},
        {Filter(FilterNone, 1), 5, true},
        {Filter(FilterBoxCar, 12), 12, true},
        {Filter(FilterBoxCar, 13), 12, false},
        {Filter(FilterBoxCar, 0), 12, false},
        {Filter(FilterMovingAverage, 11), 11, true},
        {Filter(FilterMovingAverage, 13), 11, false},
        {Filter(FilterMovingAverage, 4), 11, false},
        {Filter(FilterSavitzkyGolay, 7, 3), 7, true},
        {Filter(FilterSavitzkyGolay, 7, 3), 6, false},
        {Filter(FilterSavitzkyGolay, 11, 2), 10, false},
        {Filter(FilterSavitzkyGolay, 7, 0), 20, false},
        {Filter(FilterSavitzkyGolay, 3, 2), 20, false},
        {oddMismatch, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.filter.FilterType.toStdString() << " width " << c.filter.FilterWidth
                                          << " order " << c.filter.PolynomialOrder << " on " << c.n);
        EXPECT_EQ(FilterFitsSeries(c.filter, c.n), c.fits);
        const std::vector<double> x = Abscissas(c.n), y(static_cast<size_t>(c.n), 1.0);
        EXPECT_EQ(SmoothSeries(x, y, c.filter).has_value(), c.fits);
    }
}

TEST(SmoothSeries, ProgramRunReplacesTheOutputsOrChangesNothing) {
    ScriptedPrompter prompter;
    SharedState state(prompter);
    ZuderoState z;
    z.PointX = Abscissas(12);
    z.PointY = std::vector<double>(12, 2.0);
    z.Filter = Filter(FilterBoxCar, 5);
    state.RoadState = "Open";
    ASSERT_TRUE(SmoothSeries(state, z));
    EXPECT_EQ(state.RoadState, "Calc");
    EXPECT_EQ(z.Smoothing.BlockCount, 2);

    z.Filter = Filter(FilterMovingAverage, 3);
    ASSERT_TRUE(SmoothSeries(state, z));
    EXPECT_EQ(z.Smoothing.BlockCount, 0) << "the box-car trace of the earlier run is gone";
    EXPECT_TRUE(z.Smoothing.BlockEdges.empty());

    // A shorter series with the width kept: refused, the last smoothing stays.
    state.RoadState = "Open";
    z.PointX = Abscissas(6);
    z.PointY = std::vector<double>(6, 1.0);
    z.Filter = Filter(FilterSavitzkyGolay, 7, 2);
    EXPECT_FALSE(SmoothSeries(state, z));
    EXPECT_EQ(state.RoadState, "Open");
    EXPECT_EQ(z.Smoothing.SmoothedY.size(), 12u);
}

TEST(FilterWidth, CheckOfOneValue) {
    struct Case {
        QString type;
        double value;
        int n;
        bool accepted;
        int width, halfWidth;
        QString message;
    };
    const QString sgRange = "Value out of range: < 5 or > 11";
    const QString range = "Value out of range: < 1 or > N, try again";
    const std::vector<Case> cases = {
        {FilterSavitzkyGolay, 5, 20, true, 5, 2, ""},
        {FilterSavitzkyGolay, 6, 20, true, 7, 3, ""},
        {FilterSavitzkyGolay, 10, 20, true, 11, 5, ""},
        {FilterSavitzkyGolay, 11, 20, true, 11, 5, ""},
        {FilterSavitzkyGolay, 4, 20, false, 0, 0, sgRange},
        {FilterSavitzkyGolay, 12, 20, false, 0, 0, sgRange},
        {FilterSavitzkyGolay, 11.5, 20, false, 0, 0, sgRange}, // CInt: 12
        {FilterSavitzkyGolay, 4.5, 20, false, 0, 0, sgRange},  // CInt: 4
        {FilterSavitzkyGolay, 5, 5, true, 5, 2, ""},
        {FilterSavitzkyGolay, 6, 6, false, 0, 0,
         "Filter width 7 is larger than the number of data points (6), try again"},
        {FilterMovingAverage, 4, 20, false, 0, 0, "Value is not odd, try again"},
        {FilterMovingAverage, 3, 20, true, 3, 0, ""},
        {FilterMovingAverage, 0, 20, false, 0, 0, range},
        {FilterMovingAverage, 21, 20, false, 0, 0, range},
        {FilterBoxCar, 12, 12, true, 12, 0, ""},
        {FilterBoxCar, 2.5, 12, true, 2, 0, ""},
        {FilterBoxCar, 13, 12, false, 0, 0, range},
        {FilterBoxCar, -3, 12, false, 0, 0, range},
        {FilterBoxCar, 1e12, 12, false, 0, 0, range},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type.toStdString() << " " << c.value << " of " << c.n);
        const FilterWidthCheck check = CheckFilterWidth(c.type, c.value, c.n);
        EXPECT_EQ(check.Accepted, c.accepted);
        EXPECT_EQ(check.Message, c.message);
        if (c.accepted) {
            EXPECT_EQ(check.FilterWidth, c.width);
            EXPECT_EQ(check.HalfWidth, c.halfWidth);
        }
    }
}

TEST(FilterWidth, QuestionAsksUntilAcceptedOrEmpty) {
    const QString maQuestion = "Input filter width (must be odd) !\n(number of values to be averaged)";
    ScriptedPrompter prompter;
    SharedState state(prompter);
    ZuderoState z;
    z.PointX = Abscissas(20);
    z.PointY = std::vector<double>(20, 1.0);

    // Refusals and an unreadable answer ask again; the empty answer leaves everything as it was.
    z.Filter = Filter(FilterMovingAverage, 3);
    prompter.ExpectInput(maQuestion, "4")
        .ExpectMessage("Value is not odd, try again")
        .ExpectInput(maQuestion, "x5")
        .ExpectMessage("Entry 'x5' is not a readable number.*")
        .ExpectInput(maQuestion, "");
    EXPECT_EQ(ChooseFilterWidth(state, z), WidthChoice::Unchanged);
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(z.Filter.FilterWidth, 3);
    EXPECT_TRUE(state.InputStatus.isEmpty());
    EXPECT_TRUE(z.Smoothing.SmoothedY.empty());

    prompter.ExpectInput("Input width of box !\n(number of values to be combined)", "21")
        .ExpectMessage("Value out of range: < 1 or > N, try again")
        .ExpectInput("Input width of box !\n(number of values to be combined)", "5");
    z.Filter.FilterType = FilterBoxCar;
    EXPECT_EQ(ChooseFilterWidth(state, z), WidthChoice::Smoothed);
    EXPECT_EQ(z.Filter.FilterWidth, 5);
    EXPECT_EQ(z.Smoothing.BlockCount, 4);
    EXPECT_EQ(state.RoadState, "Calc");

    // Savitzky-Golay: the width made odd, the order asked next, nothing smoothed yet.
    state.RoadState = "Complete";
    z.Filter = Filter(FilterSavitzkyGolay, 5, 0);
    prompter.ExpectInput("Input Savitzki-Golay filter width !\n(odd, 5 ... 11)", "12")
        .ExpectMessage("Value out of range: < 5 or > 11")
        .ExpectInput("Input Savitzki-Golay filter width !\n(odd, 5 ... 11)", "6");
    EXPECT_EQ(ChooseFilterWidth(state, z), WidthChoice::AskOrder);
    EXPECT_EQ(z.Filter.FilterWidth, 7);
    EXPECT_EQ(z.Filter.HalfWidth, 3);
    EXPECT_EQ(z.SelectMode, "Order");
    EXPECT_EQ(state.RoadState, "Complete");

    // No type chosen: nothing is asked.
    z.Filter.FilterType.clear();
    EXPECT_EQ(ChooseFilterWidth(state, z), WidthChoice::Unchanged);
    EXPECT_TRUE(prompter.Done());
}
