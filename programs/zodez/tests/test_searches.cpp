#include "ZodezFixtures.h"
#include "zodez/Results.h"
#include "zodez/Searches.h"
#include <cmath>

using namespace qv;
using namespace qv::zodez;
using namespace qv::zodez::testing;

namespace {

using Searches = Session;

TEST_F(Searches, TheWorkedSetWithinTheirFinalSteps) {
    Load(WorkedSet());
    Run();
    const RegressionState& line = v.Regression;
    const GraphScale& scale = state.Scale;
    ASSERT_NEAR(scale.XRange, 2.2, 1e-15);

    // The roots, from the quadratics: 100 sd(Y(x)) = 15 |Y(x)| and t sd(Y(x)) = |Y(x)| / 2.
    const PrecisionSearchOutcome precision = PrecisionSearch(line, scale);
    ASSERT_TRUE(precision.PrecisionLimitX);
    const double limit = *precision.PrecisionLimitX;
    const double finalStep = 2.2 / 10000;
    EXPECT_GE(limit, 0.769495 - 1e-6);
    EXPECT_LT(limit, 0.769495 + finalStep);
    // The walk's own result: the last point not above 15 %, the next step left of it above.
    EXPECT_LE(*RelativeLineSd(line, limit), 15);
    EXPECT_GT(*RelativeLineSd(line, limit - finalStep), 15);

    const std::optional<double> half = HalfSignalSearch(line, scale);
    ASSERT_TRUE(half);
    EXPECT_LE(*half, 0.662764 + 1e-6);
    EXPECT_GT(*half, 0.662764 - 2.2 / 500);

    // The curve starts right of the frame at the bottom and ends with its first vertex left of it.
    ASSERT_GE(precision.Curve.size(), 3u);
    EXPECT_EQ(precision.Curve.front(), (CurvePoint{3.1 + 0.022, -30}));
    EXPECT_LT(precision.Curve.back().X, scale.XStart);
    EXPECT_GE(precision.Curve[precision.Curve.size() - 2].X, scale.XStart);
    for (size_t i = 1; i < precision.Curve.size(); ++i) {
        EXPECT_LT(precision.Curve[i].X, precision.Curve[i - 1].X);
        EXPECT_LE(precision.Curve[i].Y, -15);
    }
}

TEST_F(Searches, LinesThatNeverGetThereEndNotReached) {
    struct Case {
        const char* name;
        std::vector<const char*> y;
    };
    // Falling: the band stays below both marks to the left. Very precise: the region near
    // Y = 0 where they are passed is narrower than the steps. Exact: no scatter at all.
    const Case cases[] = {
        {"falling", {"3.0", "3.2", "2.1", "1.9", "1.0", "1.2"}},
        {"very precise", {"1.0", "1.0001", "2.0", "2.0001", "3.0", "3.0001"}},
        {"exact", {"1", "1", "2", "2", "3", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(TableOf({{"1", "1", "2", "2", "3", "3"}, c.y}));
        Run();
        const PrecisionSearchOutcome precision = PrecisionSearch(v.Regression, state.Scale);
        EXPECT_FALSE(precision.PrecisionLimitX);
        EXPECT_FALSE(HalfSignalSearch(v.Regression, state.Scale));
        // Nothing further left than the first vertex beyond the frame is kept to draw.
        EXPECT_LE(precision.Curve.size(), 2 + static_cast<size_t>(std::ceil(1.1 * 100)));
        EXPECT_EQ(PrecisionLegendLine(precision.PrecisionLimitX, "[u1]"), " is <= 15 % at x >= not reached");
        const std::vector<ResultRow> rows = ZodezResultRows(state, v);
        ASSERT_EQ(rows.size(), 19u);
        EXPECT_EQ(rows[18], (ResultRow{"of signal at", "not reached"}));
    }
}

TEST_F(Searches, WhereTheWalkStarts) {
    Load(WorkedSet());
    Run();
    GraphScale scale = state.Scale;
    // With XEnd moved below the largest x the walk starts right of the data.
    scale.XEnd = 2.5;
    scale.XRange = scale.XEnd - scale.XStart;
    const PrecisionSearchOutcome moved = PrecisionSearch(v.Regression, scale);
    EXPECT_EQ(moved.Curve.front().X, 3 + scale.XRange / 100);
    ASSERT_TRUE(moved.PrecisionLimitX);
    EXPECT_NEAR(*moved.PrecisionLimitX, 0.769495, scale.XRange / 10000);

    // A slope of 0 puts every point above 15 %: the limit stays within the first coarse step
    // left of the start.
    Load(TableOf({{"1", "1", "2", "2"}, {"1", "2", "2", "1"}}));
    Run();
    const double x0 = state.Scale.XEnd + state.Scale.XRange / 100;
    const PrecisionSearchOutcome flat = PrecisionSearch(v.Regression, state.Scale);
    ASSERT_TRUE(flat.PrecisionLimitX);
    EXPECT_LE(*flat.PrecisionLimitX, x0);
    EXPECT_GT(*flat.PrecisionLimitX, x0 - state.Scale.XRange / 100);
}

TEST(RelativeLineSd, NoValueWhereTheLineIsZero) {
    RegressionState line;
    line.n = 6;
    line.xm = 2;
    line.Sxx = 4;
    line.s2 = 0.01;
    line.t = 2.5;
    line.b = 1;
    GraphScale scale;
    scale.XStart = 0;
    scale.XEnd = 1;
    scale.XRange = 1;
    scale.XMax = 0.9;
    // The first step of the walk lands exactly where Y(x) = x + a is 0.
    double step = scale.XRange / 10;
    step /= 10;
    const double first = scale.XEnd + scale.XRange / 100 - step;
    line.a = -first;
    EXPECT_FALSE(RelativeLineSd(line, first));
    const PrecisionSearchOutcome out = PrecisionSearch(line, scale);
    ASSERT_TRUE(out.PrecisionLimitX);
    EXPECT_TRUE(std::isfinite(*out.PrecisionLimitX));
    EXPECT_GT(*out.PrecisionLimitX, first);

    // A line never fitted has no deviation to walk along, and a scale without range no step.
    EXPECT_FALSE(RelativeLineSd(RegressionState{}, 1));
    EXPECT_FALSE(PrecisionSearch(RegressionState{}, scale).PrecisionLimitX);
    scale.XEnd = scale.XStart;
    scale.XRange = 0;
    EXPECT_FALSE(HalfSignalSearch(line, scale));
    EXPECT_FALSE(PrecisionSearch(line, scale).PrecisionLimitX);
}

} // namespace
