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
    // Falling: the band stays below both marks to the left. Exact: no scatter at all. Above at
    // the start: the relative SD is 20 % where the walk starts and at least 19.4 % for any x
    // above 1, the half-width above half the signal at XEnd already, so neither start is a limit.
    const Case cases[] = {
        {"falling", {"3.0", "3.2", "2.1", "1.9", "1.0", "1.2"}},
        {"exact", {"1", "1", "2", "2", "3", "3"}},
        {"above at the start", {"-1", "1", "1", "3", "3", "5"}},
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

    // A slope of 0 puts every point above 15 %, the start too: no limit, and no curve but its
    // start.
    Load(TableOf({{"1", "1", "2", "2"}, {"1", "2", "2", "1"}}));
    Run();
    const double x0 = state.Scale.XEnd + state.Scale.XRange / 100;
    const PrecisionSearchOutcome flat = PrecisionSearch(v.Regression, state.Scale);
    EXPECT_FALSE(flat.PrecisionLimitX);
    EXPECT_EQ(flat.Curve, (std::vector<CurvePoint>{{x0, -30}}));
}

// The walks as the validation graph and the results describe them, step by step: the points
// start - k step, passes of XRange/100, /1000 and /10000 for the 15 % search, each ending at
// its last point not above 15 %; steps of (XEnd - XStart)/500 from XEnd for the half-signal
// search, ending at its first point where half the signal is no longer above the half-width.
// They walk as long as it takes: only cases where they end are given to them.
double WalkedPrecisionLimit(const RegressionState& line, const GraphScale& g) {
    const auto above = [&](double x) {
        const std::optional<double> sd = RelativeLineSd(line, x);
        return !sd || *sd - 30 > -15;
    };
    double s = std::max(g.XMax, g.XEnd) + g.XRange / 100;
    double step = g.XRange / 10;
    for (int pass = 0; pass < 3; ++pass) {
        step /= 10;
        long long k = 0;
        while (!above(s - static_cast<double>(k + 1) * step)) ++k;
        s -= static_cast<double>(k) * step;
    }
    return s;
}

double WalkedHalfSignal(const RegressionState& line, const GraphScale& g) {
    const double step = (g.XEnd - g.XStart) / 500;
    for (long long k = 0;; ++k) {
        const double x = g.XEnd - static_cast<double>(k) * step;
        if (!(std::fabs(YFromX(line, x) / 2) > std::fabs(ConfidenceBandY(line, x)))) return x;
    }
}

// The pairs as a table with the headers and dimensions of TableOf.
DataTable PairsTable(const std::vector<double>& x, const std::vector<double>& y) {
    DataTable t;
    t.Resize(static_cast<int>(x.size()), 2);
    for (int c = 1; c <= 2; ++c) {
        t.Header(c) = QString("c%1").arg(c);
        t.Dimension(c) = QString("[u%1]").arg(c);
    }
    for (size_t i = 0; i < x.size(); ++i) {
        t.At(1, int(i) + 1) = Cell::FromText(*ParseNumberQuiet(PlainNumberText(x[i])));
        t.At(2, int(i) + 1) = Cell::FromText(*ParseNumberQuiet(PlainNumberText(y[i])));
    }
    return t;
}

// Levels x0, x0 + dx, ... of two determinations each, y = offset + slope x +- the scatter.
DataTable Levels(int levels, double x0, double dx, double slope, double offset, double scatter) {
    std::vector<double> x, y;
    for (int i = 0; i < 2 * levels; ++i) {
        x.push_back(x0 + dx * (i / 2));
        y.push_back(offset + slope * x.back() + (i % 2 ? scatter : -scatter) * (1 + 0.3 * (i % 3)));
    }
    return PairsTable(x, y);
}

TEST_F(Searches, WhereTheWalksEndTheSearchesEndOnTheirSteps) {
    struct Case {
        const char* name;
        DataTable table;
        double xEnd = 0; // a scale end set by the user, 0: the run's own
    };
    const Case cases[] = {
        {"worked set", WorkedSet()},
        {"worked set, scale ending inside the data", WorkedSet(), 2.5},
        {"crossing a few hundred steps away", Levels(3, 10, 1, 1, 0, 0.2)},
        {"five levels, steep", Levels(5, 1, 1, 40, 3, 4)},
        {"negative slope and signals", Levels(4, 1, 1, -2, -1, 0.3)},
        {"small values", Levels(4, 1E-7, 1E-7, 3E-3, 1E-11, 2E-11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.table);
        Run();
        GraphScale g = state.Scale;
        if (c.xEnd != 0) {
            g.XEnd = c.xEnd;
            g.XRange = g.XEnd - g.XStart;
        }
        const PrecisionSearchOutcome precision = PrecisionSearch(v.Regression, g);
        ASSERT_TRUE(precision.PrecisionLimitX);
        EXPECT_EQ(*precision.PrecisionLimitX, WalkedPrecisionLimit(v.Regression, g));
        const std::optional<double> half = HalfSignalSearch(v.Regression, g);
        ASSERT_TRUE(half);
        EXPECT_EQ(*half, WalkedHalfSignal(v.Regression, g));
    }
}

// Where 100 sd(Y(x)) = level |Y(x)| with x - xm = u: (level/100)^2 (ym + b u)^2 = s2 (1/n +
// u^2/Sxx), solved in long double; the largest root below uStart.
long double RootBelow(const RegressionState& l, long double factor, long double uStart) {
    const long double f2 = factor * factor, ym = l.ym, b = l.b, s2 = l.s2;
    const long double A = f2 * b * b - s2 / l.Sxx, B = 2 * f2 * ym * b, C = f2 * ym * ym - s2 / l.n;
    const long double d = std::sqrt(B * B - 4 * A * C);
    const long double r1 = (-B - d) / (2 * A), r2 = (-B + d) / (2 * A);
    long double best = -HUGE_VALL;
    for (long double r : {r1, r2})
        if (r < uStart && r > best) best = r;
    return best + l.xm;
}

TEST_F(Searches, CrossingsBeyondTheWalksStepsAreFound) {
    struct Case {
        const char* name;
        std::vector<double> x, y;
    };
    std::vector<Case> cases;
    // Near 1E6 spanning 2 units: both crossings lie hundreds of thousands of ranges away.
    cases.push_back({"near 1E6",
                     {1E6, 1E6, 1E6 + 1, 1E6 + 1, 1E6 + 2, 1E6 + 2},
                     {1E6 + 0.0, 1E6 + 0.2, 1E6 + 1.1, 1E6 + 0.9, 1E6 + 2.2, 1E6 + 1.8}});
    // 32,767 rows and a line so well determined that the regions around Y = 0 where the
    // conditions fail are narrower than the coarse steps.
    Case many{"32767 rows", {}, {}};
    for (int i = 0; i < 32767; ++i) {
        const double x = 1 + i % 10;
        many.x.push_back(x);
        many.y.push_back(x + 0.05 * ((i * 7919 % 101) - 50) / 50.0);
    }
    cases.push_back(many);
    cases.push_back({"very precise", {1, 1, 2, 2, 3, 3}, {1.0, 1.0001, 2.0, 2.0001, 3.0, 3.0001}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(PairsTable(c.x, c.y));
        Run();
        const RegressionState& l = v.Regression;
        const GraphScale& g = state.Scale;
        const double start = g.XEnd + g.XRange / 100;
        const long double tolerance = 1E-9L * std::max<long double>(1, std::fabs(l.xm));

        // The limit is the last step of the finest pass at or right of the crossing.
        const long double limitRoot = RootBelow(l, 0.15L, start - l.xm);
        const PrecisionSearchOutcome precision = PrecisionSearch(l, g);
        ASSERT_TRUE(precision.PrecisionLimitX);
        EXPECT_GE(*precision.PrecisionLimitX, limitRoot - tolerance);
        EXPECT_LT(*precision.PrecisionLimitX, limitRoot + g.XRange / 10000 + tolerance);
        EXPECT_LE(*RelativeLineSd(l, *precision.PrecisionLimitX), 15);
        EXPECT_EQ(PrecisionLegendLine(precision.PrecisionLimitX, "[u1]"),
                  " is <= 15 % at x >= " + FormatSignificant(*precision.PrecisionLimitX, 4, 9) + " [u1]");

        // The half-signal point lies at most one step past where t sd(Y) reaches |Y| / 2.
        const long double halfRoot = RootBelow(l, 0.5L / l.t, g.XEnd - l.xm);
        const std::optional<double> half = HalfSignalSearch(l, g);
        ASSERT_TRUE(half);
        EXPECT_LE(*half, halfRoot + tolerance);
        EXPECT_GT(*half, halfRoot - (g.XEnd - g.XStart) / 500 - tolerance);
        const std::vector<ResultRow> rows = ZodezResultRows(state, v);
        EXPECT_EQ(rows[18].Value, FormatSignificant(*half, 4, 9) + " [u1]");
    }
}

TEST(RelativeLineSd, NoValueWhereTheLineIsZero) {
    RegressionState line;
    line.n = 6;
    line.xm = 2;
    line.Sxx = 4;
    // Scatter small enough that the start lies below 15 %.
    line.s2 = 1E-10;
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
