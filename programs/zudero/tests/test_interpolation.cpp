// Interpolation on the smoothed trace: the traced range of each filter, the box car's steps,
// the crossings of y*, and row-number abscissas with skipped rows.
#include "ScriptedPrompter.h"
#include "zudero/Interpolation.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::zudero;

namespace {

ZuderoState Smoothed(std::vector<double> x, std::vector<double> y, const FilterSettings& f) {
    ZuderoState z;
    z.PointX = std::move(x);
    z.PointY = std::move(y);
    z.Filter = f;
    auto s = SmoothSeries(z.PointX, z.PointY, f);
    EXPECT_TRUE(s.has_value());
    if (s) z.Smoothing = *s;
    return z;
}

std::vector<double> Range(int n, double step = 1) {
    std::vector<double> v;
    for (int i = 1; i <= n; ++i) v.push_back(i * step);
    return v;
}

} // namespace

TEST(InterpolateY, ClampsToTheTracedRangeOfEachFilter) {
    // Moving average 5 on 20 points: values at points 3 .. 18 only.
    std::vector<double> y;
    for (int i = 1; i <= 20; ++i) y.push_back(i * i);
    const ZuderoState ma = Smoothed(Range(20), y, {FilterMovingAverage, 5, 0, 0});
    struct Case {
        double x, expectedX;
    };
    for (const Case c : {Case{1, 3}, Case{2.9, 3}, Case{19, 18}, Case{100, 18}, Case{7.5, 7.5}}) {
        const auto r = InterpolateSmoothedY(ma, c.x);
        ASSERT_TRUE(r) << c.x;
        EXPECT_DOUBLE_EQ(r->X, c.expectedX) << c.x;
    }
    const auto mid = InterpolateSmoothedY(ma, 7.5);
    EXPECT_DOUBLE_EQ(mid->Y, (*ma.Smoothing.SmoothedY[6] + *ma.Smoothing.SmoothedY[7]) / 2);
    // "none" reproduces the points and joins them linearly.
    const ZuderoState none = Smoothed(Range(6), {1, 3, 2, 5, 4, 6}, {FilterNone, 1, 0, 0});
    EXPECT_DOUBLE_EQ(InterpolateSmoothedY(none, 2)->Y, 3);
    EXPECT_DOUBLE_EQ(InterpolateSmoothedY(none, 2.25)->Y, 2.75);
    EXPECT_DOUBLE_EQ(InterpolateSmoothedY(none, 6)->Y, 6);
}

TEST(InterpolateY, BoxCarSteps) {
    // 12 points, width 5: blocks over x1 .. x5 and x5 .. x10.
    std::vector<double> y = {1, 1, 1, 1, 1, 7, 7, 7, 7, 7, 9, 9};
    const ZuderoState z = Smoothed(Range(12), y, {FilterBoxCar, 5, 0, 0});
    const double m1 = z.Smoothing.BlockMeans[0], m2 = z.Smoothing.BlockMeans[1];
    struct Case {
        double x, X, Y;
    };
    for (const Case c : {Case{0, 1, m1}, Case{3, 3, m1}, Case{5, 5, m2} /* the end of block 1 */, Case{7, 7, m2},
                         Case{10, 10, m2}, Case{12, 10, m2}}) {
        const auto r = InterpolateSmoothedY(z, c.x);
        ASSERT_TRUE(r) << c.x;
        EXPECT_DOUBLE_EQ(r->X, c.X) << c.x;
        EXPECT_DOUBLE_EQ(r->Y, c.Y) << c.x;
    }
    EXPECT_TRUE(InterpolateSmoothedX(z, 3).empty());
}

// Row numbers with skipped rows (1, 2, 4, 5, ...) are searched as stored, not taken as indexes.
TEST(InterpolateY, RowNumberAbscissasWithSkippedRows) {
    const ZuderoState z = Smoothed({1, 2, 4, 5, 6, 7}, {10, 20, 40, 50, 60, 70}, {FilterNone, 1, 0, 0});
    EXPECT_DOUBLE_EQ(InterpolateSmoothedY(z, 3)->Y, 30);
    EXPECT_DOUBLE_EQ(InterpolateSmoothedY(z, 4.5)->Y, 45);
}

TEST(InterpolateX, CrossingsAscendingAndHalfOpen) {
    // Up, down, up through y* = 2: three crossings, in ascending x.
    const ZuderoState z = Smoothed(Range(7), {0, 4, 4, 0, 0, 4, 4}, {FilterNone, 1, 0, 0});
    const auto found = InterpolateSmoothedX(z, 2);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_DOUBLE_EQ(found[0], 1.5);
    EXPECT_DOUBLE_EQ(found[1], 3.5);
    EXPECT_DOUBLE_EQ(found[2], 5.5);
    // A point exactly at y* is found once, from the segment that starts there; the segments
    // lying on y* give nothing, nor do those that end on it.
    EXPECT_EQ(InterpolateSmoothedX(z, 4), (std::vector<double>{3}));
    EXPECT_EQ(InterpolateSmoothedX(z, 0), (std::vector<double>{1, 5}));
    EXPECT_TRUE(InterpolateSmoothedX(z, 9).empty());
}

TEST(InterpolateX, PrintedHeadNamesFileColumnsAndFilter) {
    ScriptedPrompter p;
    SharedState s{p};
    s.Table.FilePath = "trace.dat";
    s.XColumn = 0;
    s.YColumn = 3;
    ZuderoState z;
    z.Filter = {FilterSavitzkyGolay, 7, 3, 3};
    EXPECT_EQ(InterpolationPrintHead(s, z),
              (QStringList{"Interpolation from SMOOTHED TRACE", "data from file trace.dat", "columns 0 and  3",
                           "Selected filter type = Savitzky-Golay;  filter width = 7;  filter type = cubic"}));
    z.Filter = {FilterMovingAverage, 5, 0, 0};
    EXPECT_EQ(InterpolationPrintHead(s, z).back(), "Selected filter type = moving average;  filter width = 5");
}

// Between smoothed values of both signs near the largest double their difference leaves the
// reals; the values read off the trace stay where the segment puts them.
TEST(Interpolate, BetweenValuesOfBothSignsNearTheLargestDouble) {
    const double a = 1.7E308;
    const ZuderoState z = Smoothed(Range(6), {a, -a, a, -a, a, -a}, {FilterNone, 1, 0, 0});
    const auto y = InterpolateSmoothedY(z, 1.25);
    ASSERT_TRUE(y.has_value());
    EXPECT_DOUBLE_EQ(y->Y, 0.5 * a);
    const std::vector<double> x = InterpolateSmoothedX(z, 0.5 * a);
    ASSERT_EQ(x.size(), 5u);
    for (size_t i = 0; i < x.size(); ++i) EXPECT_DOUBLE_EQ(x[i], i % 2 == 0 ? 1.25 + i : 1.75 + i) << i;
}
