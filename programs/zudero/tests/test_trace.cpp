// The graph's geometry of a smoothing: the trace per filter, the residual bars of the points
// with a value, and the results rows that come and go with the filter and the residuals.
#include "ScriptedPrompter.h"
#include "zudero/SmoothTrace.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::zudero;

namespace {

ZuderoState Smoothed(int n, const FilterSettings& f) {
    ZuderoState z;
    for (int i = 1; i <= n; ++i) {
        z.PointX.push_back(i * 10);
        z.PointY.push_back(i % 3);
        z.PointRow.push_back(i);
    }
    z.Filter = f;
    if (!f.FilterType.isEmpty()) {
        auto s = SmoothSeries(z.PointX, z.PointY, f);
        EXPECT_TRUE(s.has_value());
        if (s) z.Smoothing = *s;
    }
    return z;
}

} // namespace

TEST(SmoothTrace, EachFilterDrawsItsOwnTrace) {
    {
        // Box car, 12 points, width 5: two blocks over x1 .. x5 and x5 .. x10, joined by a riser.
        const ZuderoState z = Smoothed(12, {FilterBoxCar, 5, 0, 0});
        const SmoothTrace t = SmoothTraceOf(z);
        const double m1 = z.Smoothing.BlockMeans[0], m2 = z.Smoothing.BlockMeans[1];
        EXPECT_EQ(t.Segments, (std::vector<TraceSegment>{{10, m1, 50, m1}, {50, m1, 50, m2}, {50, m2, 100, m2}}));
        EXPECT_TRUE(t.Dots.empty());
        // points 11 and 12 have no value: no bar for them
        EXPECT_EQ(ResidualBars(z, 0, 1).size(), 10u);
    }
    {
        // Moving average 3 on 6 points: the values at points 2 .. 5 dotted and joined.
        const ZuderoState z = Smoothed(6, {FilterMovingAverage, 3, 0, 0});
        const SmoothTrace t = SmoothTraceOf(z);
        ASSERT_EQ(t.Dots.size(), 4u);
        EXPECT_EQ(t.Dots.front().first, 20);
        EXPECT_EQ(t.Dots.back().first, 50);
        ASSERT_EQ(t.Segments.size(), 3u);
        EXPECT_EQ(t.Segments[0].X1, 20);
        EXPECT_EQ(t.Segments[2].X2, 50);
        const auto bars = ResidualBars(z, 5, 2);
        ASSERT_EQ(bars.size(), 4u);
        EXPECT_DOUBLE_EQ(bars[0].Y2, 5 + (z.PointY[1] - *z.Smoothing.SmoothedY[1]) * 2);
    }
    {
        // "none" joins the raw points; Savitzky-Golay dots every point.
        EXPECT_EQ(SmoothTraceOf(Smoothed(6, {FilterNone, 1, 0, 0})).Segments.size(), 5u);
        const SmoothTrace sg = SmoothTraceOf(Smoothed(7, {FilterSavitzkyGolay, 5, 2, 2}));
        EXPECT_EQ(sg.Dots.size(), 7u);
        EXPECT_EQ(sg.Segments.size(), 6u);
    }
    {
        // No type chosen yet: no trace.
        const SmoothTrace t = SmoothTraceOf(Smoothed(6, {}));
        EXPECT_TRUE(t.Segments.empty());
        EXPECT_TRUE(t.Dots.empty());
    }
}

TEST(SmoothTrace, ResultRowsFollowFilterAndResiduals) {
    ScriptedPrompter p;
    SharedState s{p};
    s.XColumn = 0;
    s.YColumn = 2;
    const auto labels = [](const std::vector<std::pair<QString, QString>>& rows) {
        QStringList l;
        for (const auto& r : rows) l << r.first;
        return l;
    };
    const QStringList head = {"abscissa is column", "ordinate is column", "number of data points"};
    EXPECT_EQ(labels(SmoothResultRows(s, Smoothed(6, {}), 0)), head);
    const auto sg = SmoothResultRows(s, Smoothed(7, {FilterSavitzkyGolay, 5, 2, 3}), 0.5);
    EXPECT_EQ(labels(sg),
              (head + QStringList{"", "Filter type", "Filter width", "Filter order", "", "factor for residuals"}));
    EXPECT_EQ(sg[0].second, "0");
    EXPECT_EQ(sg[2].second, "7");
    EXPECT_EQ(sg[4].second, "Savitzky-Golay");
    EXPECT_EQ(sg[5].second, "5");
    EXPECT_EQ(sg[6].second, "cubic");
    EXPECT_EQ(sg[8].second, "0.5");
    EXPECT_EQ(labels(SmoothResultRows(s, Smoothed(6, {FilterBoxCar, 2, 0, 0}), 0)),
              (head + QStringList{"", "Filter type", "Filter width"}));
}
