/*
 * Checks the validation calculation from a loaded data table through to the regression line,
 * residuals, back-calculated x and replicate groups. A test either loads a table into state, runs
 * the validation and reads v, or fills vectors or a ValidationState by hand and calls one step
 * directly. Groups are formed from pairs sorted by x, so the expected group figures follow that
 * order. Expected values come from worked figures, from exact arithmetic and from the same data
 * scaled by a constant factor, and refused data must leave the results already in v untouched.
 */
#include "Distributions.h"
#include "ExactArithmetic.h"
#include "ZodezFixtures.h"
#include "zodez/Results.h"
#include "zodez/Searches.h"
#include "zodez/Validation.h"
#include <cmath>
#include <limits>
#include <span>

using namespace qv;
using namespace qv::zodez;
using namespace qv::zodez::testing;

namespace {

using Validation = Session;

const QString LessThanThree = "Less than 3 data points\nChoose other vectors";
// The tables used with this text have their single pair at the third level, where x is also 3, so
// the 3 in "group3" fits both the group's ordinal and its x.
const QString GroupOfOne = "Only one abscissa value in data group3. Validation not possible.\n"
                           "X-vector needs at least two entries for each value.\n"
                           "Choose other vectors or other file !";

// Computed x of +-1E300 (a file's numbers have at most two exponent digits).
DataTable HugeAbscissa() {
    DataTable t = TableOf({{"0", "0", "0", "0"}, {"1", "1.2", "2.1", "1.9"}});
    // The range of 2E300 is still a finite double, so a check on the range alone lets the data
    // pass. A squared deviation of 1E600 lies beyond the largest double, about 1.8E308, and that
    // is why the refusal comes from Sxx.
    for (int r = 1; r <= 4; ++r) t.At(1, r) = Cell::FromReal(r <= 2 ? -1E300 : 1E300);
    return t;
}

// The expected figures depend on each other. With Sxx = 4, CIb is t * sqrt(s2 / 4) = 2.77317 *
// 0.0877971 = 0.243477, and CIa is t * sqrt(s2 * (1/6 + 4/4)) = 0.525970. A change to one of s2, t
// or Sxx therefore moves several expectations at once.
TEST_F(Validation, TheWorkedSetEveryFigure) {
    Load(WorkedSet());
    // Both limits start with values that a run must overwrite; without them the two checks at the
    // end would also pass if the run never touched the limits.
    v.Lod = 0.4; // an earlier run's limits
    v.Loq = 0.9;
    Run();
    const RegressionState& r = v.Regression;
    EXPECT_EQ(r.n, 6);
    EXPECT_NEAR(r.b, 0.95, 1e-14);
    EXPECT_NEAR(r.a, 0.133333, 5e-7);
    EXPECT_NEAR(r.s2, 0.0308333, 5e-8);
    EXPECT_NEAR(r.r2, 0.966964, 5e-7);
    EXPECT_EQ(r.f, 4);
    EXPECT_EQ(r.p, 0.05);
    // The t value is StudentT95's own figure for n - 2 = 4 degrees of freedom. Tables give 2.7764,
    // which would shift CIb to about 0.24376, outside its tolerance, so the confidence figures
    // here belong to this function.
    EXPECT_EQ(r.t, StudentT95(4));
    EXPECT_NEAR(r.t, 2.7731727, 5e-8);
    EXPECT_NEAR(r.CIb, 0.243477, 5e-7);
    EXPECT_NEAR(r.CIa, 0.525970, 1e-6); // 0.5259695 rounded

    struct Point {
        double residual, back, relBack, cov;
    };
    // For the first pair, x = 1 and y = 1.0, the line gives Y = 1.083333. The residual is 100 *
    // (1.0 - 1.083333) / 1.083333 = -7.6923 %, relative to the line and not to y. Read back, x is
    // (1.0 - 0.133333) / 0.95 = 0.912281, which is 91.2281 % of the true 1.
    const Point expected[] = {
        {-7.6923, 0.912281, 91.2281, 22.3526}, {10.7692, 1.122807, 112.2807, 21.5477},
        {3.2787, 2.070175, 103.5088, 9.9876},  {-6.5574, 1.859649, 92.9825, 10.0033},
        {7.2626, 3.228070, 107.6023, 7.6550},  {-6.1453, 2.807018, 93.5673, 7.1041},
    };
    const ValidationPoints& p = v.Points;
    ASSERT_EQ(p.N, 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The three are optionals, so their presence is asserted before they are dereferenced; a
        // missing value ends the test instead of reading an empty optional.
        ASSERT_TRUE(p.RelativeResidual[i] && p.RelativeBackCalc[i] && p.BackCalcCov[i]);
        EXPECT_NEAR(*p.RelativeResidual[i], expected[i].residual, 5e-5);
        EXPECT_NEAR(*XFromY(r, p.Y[i]), expected[i].back, 5e-7);
        EXPECT_NEAR(*p.RelativeBackCalc[i], expected[i].relBack, 5e-5);
        // The coefficient of variation refers to the known x and not to the x read back: the
        // standard deviation of the first pair is 0.223526, divided by 1 and not by 0.912281.
        EXPECT_NEAR(*p.BackCalcCov[i], expected[i].cov, 5e-5);
    }

    const ReplicateGroups& g = v.Groups;
    ASSERT_EQ(g.GroupCount, 3);
    const double means[] = {1.1, 2.0, 3.0}, sds[] = {0.141421, 0.141421, 0.282843};
    const double relSd[] = {12.856, 7.0711, 9.4281}, cl[] = {1.79687, 1.79687, 3.59373};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.GroupX[k], k + 1);
        EXPECT_EQ(g.GroupN[k], 2);
        EXPECT_NEAR(g.GroupMean[k], means[k], 1e-14);
        EXPECT_NEAR(g.GroupSD[k], sds[k], 5e-7);
        EXPECT_NEAR(100 * g.GroupSD[k] / g.GroupMean[k], relSd[k], 5e-4);
        // A group of two has one degree of freedom, so its t is about 12.7058 and its limit
        // 12.7058 * 0.141421 = 1.79687, larger than the mean of 1.1 itself.
        EXPECT_EQ(g.GroupT[k], StudentT95(1));
        EXPECT_NEAR(g.GroupT[k] * g.GroupSD[k], cl[k], 5e-6);
    }

    // The calibration scale a twentieth of the spans wider than the data, and the validation
    // scale's fixed ordinate over the same abscissa.
    EXPECT_NEAR(state.Scale.XStart, 0.9, 1e-15);
    // The x span is 2 and a twentieth of it 0.1, giving 0.9 to 3.1. The y values run from 1.0 to
    // 3.2, and a twentieth of 2.2 is 0.11, giving 0.89 to 3.31. XMax stays at the largest x in the
    // data, 3.
    EXPECT_NEAR(state.Scale.XEnd, 3.1, 1e-15);
    EXPECT_NEAR(state.Scale.XRange, 2.2, 1e-15);
    EXPECT_EQ(state.Scale.XMax, 3);
    EXPECT_NEAR(state.Scale.YStart, 0.89, 1e-15);
    EXPECT_NEAR(state.Scale.YEnd, 3.31, 1e-15);
    const GraphScale vs = ValidationScale(state.Scale);
    EXPECT_EQ(vs.XStart, state.Scale.XStart);
    EXPECT_EQ(vs.XEnd, state.Scale.XEnd);
    EXPECT_EQ(vs.YStart, -30);
    EXPECT_EQ(vs.YEnd, 30);
    EXPECT_EQ(vs.YRange, 60);
    EXPECT_EQ(vs.YTick, 10);
    EXPECT_EQ(vs.YTickLength, 60.0 / 50);
    EXPECT_EQ(vs.XTickLength, state.Scale.XRange / 50);

    EXPECT_EQ(state.ViewMode, "Graph");
    EXPECT_EQ(v.Lod, LimitNotCalculated); // every new validation starts without limits
    EXPECT_EQ(v.Loq, LimitNotCalculated);
}

// The y values carry their origin: the tens digit is the x and the units digit the order of the
// row within that x, so an unstable sort or a y parted from its x shows at once in the Y vector.
TEST_F(Validation, PairsOfCompleteRowsSortedStablyByX) {
    // Rows 4 and 7 lack their y; equal x keep the order of their rows.
    DataTable t = TableOf({{"3", "1", "2", "1", "3", "2", "9", "2", "1", "1"},
                           {"31", "11", "21", nullptr, "32", "22", nullptr, "23", "12", "99"}});
    // A computed value that is no number leaves its row out like a missing one.
    t.At(1, 10) = Cell::FromReal(std::numeric_limits<double>::quiet_NaN());
    // Of ten rows, 4 and 7 drop out for the missing y and 10 for its x, which leaves seven pairs.
    // Had row 10 stayed in, its 99 would show in Y.
    Load(t);
    Run();
    const ValidationPoints& p = v.Points;
    ASSERT_EQ(p.N, 7);
    EXPECT_EQ(p.X, (std::vector<double>{1, 1, 2, 2, 2, 3, 3}));
    EXPECT_EQ(p.Y, (std::vector<double>{11, 12, 21, 22, 23, 31, 32}));
    EXPECT_EQ(v.Groups.GroupCount, 3);
    EXPECT_EQ(v.Groups.GroupN, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(v.Groups.GroupMean[1], 22);
}

// The first call leaves the pair (0, 5) at the end although 0 is the smallest x. The second call
// starts from the result of the first and moves that pair to the front, while 2 before 4 and 1
// before 3 keep their order.
TEST(SortPairsByX, StableAndWithinTheCount) {
    std::vector<double> x{2, 1, 2, 1, 0}, y{1, 2, 3, 4, 5};
    SortPairsByX(x, y, 4); // the fifth pair is not one of the n
    EXPECT_EQ(x, (std::vector<double>{1, 1, 2, 2, 0}));
    EXPECT_EQ(y, (std::vector<double>{2, 4, 1, 3, 5}));
    SortPairsByX(x, y, 99); // n beyond the vectors is limited to them
    EXPECT_EQ(x, (std::vector<double>{0, 1, 1, 2, 2}));
    EXPECT_EQ(y, (std::vector<double>{5, 2, 4, 1, 3}));
}

// Two levels with two pairs each leave 4 - 2 = 2 degrees of freedom for the line and one for each
// group, so this is the least that meets the rule of two entries for each x.
TEST_F(Validation, TheSmallestDataThatPass) {
    Load(TableOf({{"1", "1", "2", "2"}, {"1", "1.2", "2.1", "1.9"}}));
    Run();
    EXPECT_EQ(v.Regression.t, StudentT95(2));
    EXPECT_NEAR(v.Regression.t, 4.3073732, 5e-8);
    EXPECT_EQ(v.Groups.GroupCount, 2);
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(v.Groups.GroupT[k], 12.7057661, 5e-8);
}

// A refusal has to name the step at which the user continues: step 1 asks for the abscissa again,
// step 2 keeps column 1 as x and asks for another ordinate. The first table has four rows but just
// two complete ones, the first and the third.
TEST_F(Validation, EachRefusalWithItsMessageAndNextStep) {
    struct Case {
        const char* name;
        DataTable table;
        QString message;
        int step;
        QString proceed;
    };
    const QString ordinate = "Column 1 is independent variable x.\nSelect column for stochastic variable y";
    const QString abscissa = "Select column for independent variable x";
    const Case cases[] = {
        {"two complete pairs", TableOf({{"1", "2", "3", nullptr}, {"1", nullptr, "2", "3"}}), LessThanThree, 2,
         ordinate},
        {"x without spread", TableOf({{"2", "2", "2", "2"}, {"1", "2", "3", "4"}}),
         "Abscissa range is 0, end of calculations, select other abscissa vector !", 1, abscissa},
        {"y without spread", TableOf({{"1", "1", "2", "2"}, {"5", "5", "5", "5"}}),
         "Ordinate range is 0, end of calculations, select other ordinate vector !", 2, ordinate},
        {"a level with one pair", TableOf({{"1", "1", "2", "2", "3"}, {"1", "1.2", "2.1", "1.9", "3.2"}}), GroupOfOne,
         1, abscissa},
        // x so large that their squares leave the reals: the line has no spread it can use.
        {"Sxx beyond the reals", HugeAbscissa(), "Sxx=0, end of calculations, select other abscissa vector !", 1,
         abscissa},
    };
    // A validation in force, which every refusal leaves as it is.
    Load(WorkedSet());
    // The run fills v and state.Scale with the worked set's results, which the loop then compares
    // after each refusal. The cases share v, so a refusal that changed it would also disturb the
    // cases after it.
    Run();
    const GraphScale scale = state.Scale;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.table);
        // A successful run sets the view to "Graph", so another view is set here to show that a
        // refusal leaves it alone. The step starts at 2, which makes a change to 1 visible in the
        // cases that return to the abscissa.
        state.ViewMode = "Values";
        state.DataWindowStep = 2;
        prompter.ExpectMessage(c.message);
        const ValidationOutcome out = RunValidation(state, v);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(prompter.LastFlags(), Exclamation);
        EXPECT_EQ(prompter.LastTitle(), "");
        EXPECT_EQ(out.DataWindowStep, c.step);
        EXPECT_EQ(state.DataWindowStep, c.step);
        EXPECT_EQ(out.ProceedText, c.proceed);
        EXPECT_EQ(state.InputStatus, ""); // reported once, not left to stop a later command
        EXPECT_EQ(state.ViewMode, "Values");
        EXPECT_EQ(v.Points.N, 6);
        EXPECT_NEAR(v.Regression.b, 0.95, 1e-14);
        EXPECT_EQ(v.Groups.GroupCount, 3);
        EXPECT_EQ(state.Scale.XStart, scale.XStart);
        EXPECT_EQ(state.Scale.YEnd, scale.YEnd);
    }
}

// Called on its own, the grouping leaves "Error" in InputStatus, whereas RunValidation hands the
// status back empty after the same refusal. The points have to be given already sorted by x.
TEST_F(Validation, GroupingAloneReportsTheGroupOfOne) {
    v.Points.N = 5;
    v.Points.X = {1, 1, 2, 2, 3};
    v.Points.Y = {1, 1.2, 2.1, 1.9, 3.2};
    prompter.ExpectMessage(GroupOfOne);
    EXPECT_FALSE(GroupReplicates(state, v));
    EXPECT_EQ(state.InputStatus, "Error");
    // Equal values have no spread; a group's first pair may be its only differing one.
    v.Points.N = 4;
    // X still holds five entries, but N = 4 keeps the single pair at x = 3 out, so two groups
    // remain and both have a standard deviation of exactly 0.
    v.Points.Y = {7, 7, 7, 7};
    // The status still says "Error" from the call above; it is emptied so that the last check
    // shows the second call adds none.
    state.InputStatus.clear();
    EXPECT_TRUE(GroupReplicates(state, v));
    EXPECT_EQ(v.Groups.GroupSD, (std::vector<double>{0, 0}));
    EXPECT_EQ(state.InputStatus, "");
}

TEST_F(Validation, ValuesThatCannotBeComputedAreNotCalculated) {
    // x = 0 has no relative back-calculation; the line y = x - 1 is exactly 0 at x = 1, where
    // the relative residuals have no denominator (every value exact in binary).
    Load(TableOf({{"0", "0", "1", "1", "2", "2"}, {"-1.25", "-0.75", "0.25", "-0.25", "1", "1"}}));
    Run();
    ASSERT_EQ(v.Regression.b, 1);
    ASSERT_EQ(v.Regression.a, -1);
    const ValidationPoints& p = v.Points;
    for (int i : {0, 1}) {
        // The stored value is 1000 on either side of zero: y = -1.25 reads back as x = -0.25 and y
        // = -0.75 as 0.25, yet both points hold 1000.
        EXPECT_EQ(p.RelativeBackCalc[i], 1000);
        EXPECT_FALSE(p.BackCalcCov[i]);
        // At x = 0 the line is -1, and the negative denominator turns the signs: (-1.25 + 1) / -1
        // gives +25 % for the point below the line.
        EXPECT_NEAR(*p.RelativeResidual[i], i == 0 ? 25 : -25, 1e-12);
    }
    for (int i : {2, 3}) {
        EXPECT_FALSE(p.RelativeResidual[i]);
        EXPECT_TRUE(p.RelativeBackCalc[i] && p.BackCalcCov[i]);
    }
}

// Both levels have the mean 1.5, so the slope is exactly 0 while y still has a spread, and the run
// is not refused. Reading x back would divide by b, but the residuals divide by Y = 1.5 and remain
// available.
TEST_F(Validation, ASlopeOfZeroReadsNoXBack) {
    Load(TableOf({{"1", "1", "2", "2"}, {"1", "2", "2", "1"}}));
    Run();
    ASSERT_EQ(v.Regression.b, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(v.Points.RelativeBackCalc[i]);
        EXPECT_FALSE(v.Points.BackCalcCov[i]);
        EXPECT_TRUE(v.Points.RelativeResidual[i]);
    }
}

TEST(BackCalculate, BelowZeroMovedDownAndClampedAtAThousand) {
    // The line y = x read back at x = 2: -0.1 gives -5 %, stored as -105; 25 gives 1250,
    // stored as 1000; -30 gives -1500 - 100, stored as -1000.
    ValidationState v;
    // The line is entered by hand because three pairs at the same x have no spread to fit one
    // from. N and the two vectors must agree, as BackCalculate takes its points from them.
    RegressionState& l = v.Regression;
    l.n = 3;
    l.b = 1;
    l.a = 0;
    l.Sxx = 1;
    l.s2 = 0.01;
    l.t = 2;
    v.Points.N = 3;
    v.Points.X = {2, 2, 2};
    v.Points.Y = {-0.1, 25, -30};
    BackCalculate(v);
    EXPECT_NEAR(*v.Points.RelativeBackCalc[0], -105, 1e-12);
    EXPECT_EQ(v.Points.RelativeBackCalc[1], 1000);
    EXPECT_EQ(v.Points.RelativeBackCalc[2], -1000);
    // sd of one x read back: sqrt(s2 / b^2 (1/n + 1 + (y - ym)^2 / (b^2 Sxx))) at ym = 0.
    EXPECT_NEAR(*v.Points.BackCalcCov[0], 100 * std::sqrt(0.01 * (1.0 / 3 + 1 + 0.01)) / 2, 1e-12);
}

} // namespace

namespace {

// A table of the given doubles, headers and dimensions as in TableOf.
DataTable PairsOf(const std::vector<double>& x, const std::vector<double>& y) {
    // The doubles go into the cells directly, so no digits are lost on a way through text. Columns
    // and rows count from 1, the vectors from 0, and y needs at least as many entries as x.
    DataTable t;
    t.Resize(static_cast<int>(x.size()), 2);
    for (int c = 1; c <= 2; ++c) {
        t.Header(c) = QString("c%1").arg(c);
        t.Dimension(c) = QString("[u%1]").arg(c);
    }
    for (size_t i = 0; i < x.size(); ++i) {
        t.At(1, int(i) + 1) = Cell::FromReal(x[i]);
        t.At(2, int(i) + 1) = Cell::FromReal(y[i]);
    }
    return t;
}

// Three levels of five determinations, y = offset + level + a spread of `spread`.
DataTable LevelsNear(double offset, double spread) {
    // The deviations add up to 0.52 and not to 0, so a group's mean is not simply offset + 0.5 *
    // level. They are multiplied by the level as well: with spread 0.1, the entry 0.93 adds 0.093
    // at level 1 and 0.279 at level 3.
    const double d[] = {0.41, -0.27, 0.93, -0.69, 0.14};
    std::vector<double> x, y;
    for (int level = 1; level <= 3; ++level)
        for (double e : d) {
            x.push_back(level);
            y.push_back(offset + 0.5 * level + spread * e * level);
        }
    return PairsOf(x, y);
}

} // namespace

// At an offset of 1E9 the squares are near 1E18, where neighbouring doubles lie 128 apart, while
// the squared deviations are near 1E-6. A standard deviation from the sum of squares minus the
// squared mean would keep no correct digit here.
TEST_F(Validation, GroupMeansAndDeviationsFarFromZeroAgainstExactArithmetic) {
    for (const auto& [offset, spread] : {std::pair{1E9, 1E-3}, std::pair{1E12, 0.1}, std::pair{-1E6, 1E-6}}) {
        SCOPED_TRACE(offset);
        Load(LevelsNear(offset, spread));
        Run();
        const ReplicateGroups& g = v.Groups;
        ASSERT_EQ(g.GroupCount, 3);
        for (int k = 0; k < 3; ++k) {
            // Each level has five values and they are stored level by level, so group k starts at
            // 5k. The slice is taken from v.Points.Y, so the exact figures rest on the same
            // rounded doubles as the calculation.
            const std::span<const double> ys = std::span(v.Points.Y).subspan(size_t(5 * k), 5);
            const long double mean = qv::testing::ToLongDouble(qv::testing::ExactMean(ys));
            // The divisor is n - 1 = 4 for the five values of a group.
            const long double sd = std::sqrt(qv::testing::ToLongDouble(qv::testing::ExactSumOfSquares(ys)) / 4);
            EXPECT_GE(qv::testing::CorrectDigits(g.GroupMean[k], mean), 15) << k;
            EXPECT_GE(qv::testing::CorrectDigits(g.GroupSD[k], sd), 13) << k;
            EXPECT_GE(qv::testing::CorrectDigits(*RelativeGroupLimit(g, k, false), 100 * sd / mean), 13) << k;
        }
    }
}

// Scaling both columns by f must leave the slope, its confidence interval, t and the percentages
// as they are, and multiply a, the residual standard deviation and the group figures by f. Squares
// then reach about 1E-120 or 1E120, so a fixed threshold for "zero" would give itself away, as
// would a refusal that depends on the unit.
TEST_F(Validation, TheSameFileScaledBy1EMinus60And1E60) {
    struct Case {
        const char* name;
        DataTable table;
        QString message; // "" for a validation that succeeds
    };
    const Case cases[] = {
        {"worked set", WorkedSet(), ""},
        {"offset and scatter", LevelsNear(1E3, 0.1), ""},
        {"y without spread", TableOf({{"1", "1", "2", "2"}, {"5", "5", "5", "5"}}),
         "Ordinate range is 0, end of calculations, select other ordinate vector !"},
        {"x without spread", TableOf({{"2", "2", "2", "2"}, {"1", "2", "3", "4"}}),
         "Abscissa range is 0, end of calculations, select other abscissa vector !"},
        {"a level with one pair", TableOf({{"1", "1", "2", "2", "3"}, {"1", "1.2", "2.1", "1.9", "3.2"}}), GroupOfOne},
    };
    // The scaled file's values are the scaled values rounded: a residual, a small difference of
    // them, keeps fewer of their digits than the sums do.
    const auto near = [](double value, double expected, double relative = 1E-12) {
        return std::fabs(value - expected) <= relative * std::fabs(expected);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.table);
        if (!c.message.isEmpty()) prompter.ExpectMessage(c.message);
        ASSERT_EQ(RunValidation(state, v).Success, c.message.isEmpty());
        // Copies are needed because the runs on the scaled tables write into the same v and
        // state.Scale.
        const ValidationState plain = v;
        const GraphScale plainScale = state.Scale;
        for (const double f : {1E-60, 1E60}) {
            SCOPED_TRACE(f);
            // Each factor is applied to the original table and not to the previous scaled one, so
            // the factors do not multiply up.
            DataTable scaled = c.table;
            for (int col = 1; col <= 2; ++col)
                for (int r = 1; r <= scaled.RowCount; ++r)
                    scaled.At(col, r) = Cell::FromReal(NumericValue(c.table.At(col, r)) * f);
            Load(scaled);
            if (!c.message.isEmpty()) prompter.ExpectMessage(c.message);
            ASSERT_EQ(RunValidation(state, v).Success, c.message.isEmpty());
            if (!c.message.isEmpty()) continue;
            const RegressionState &a = plain.Regression, &b = v.Regression;
            EXPECT_TRUE(near(b.b, a.b));
            EXPECT_TRUE(near(b.a, a.a * f));
            EXPECT_TRUE(near(std::sqrt(b.s2), std::sqrt(a.s2) * f));
            EXPECT_TRUE(near(b.CIb, a.CIb));
            EXPECT_EQ(b.t, a.t);
            for (int k = 0; k < plain.Groups.GroupCount; ++k) {
                EXPECT_TRUE(near(v.Groups.GroupMean[k], plain.Groups.GroupMean[k] * f)) << k;
                EXPECT_TRUE(near(v.Groups.GroupSD[k], plain.Groups.GroupSD[k] * f)) << k;
            }
            for (int i = 0; i < plain.Points.N; ++i) {
                EXPECT_TRUE(near(*v.Points.RelativeResidual[i], *plain.Points.RelativeResidual[i], 1E-9)) << i;
                EXPECT_TRUE(near(*v.Points.BackCalcCov[i], *plain.Points.BackCalcCov[i])) << i;
            }
            // The searches: their points on the scaled axis.
            const std::optional<double> limit = PrecisionSearch(b, state.Scale).PrecisionLimitX;
            const std::optional<double> plainLimit = PrecisionSearch(a, plainScale).PrecisionLimitX;
            // A search may end without a point; the scaled data must then end without one too, and
            // neither optional is read.
            ASSERT_EQ(limit.has_value(), plainLimit.has_value());
            if (limit) {
                EXPECT_TRUE(near(*limit, *plainLimit * f));
            }
            const std::optional<double> half = HalfSignalSearch(b, state.Scale);
            const std::optional<double> plainHalf = HalfSignalSearch(a, plainScale);
            ASSERT_EQ(half.has_value(), plainHalf.has_value());
            if (half) {
                EXPECT_TRUE(near(*half, *plainHalf * f));
            }
        }
    }
}
