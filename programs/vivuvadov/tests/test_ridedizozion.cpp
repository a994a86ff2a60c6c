// The two fits, their crossing and the confidence limits of its abscissa: the worked example
// against an independent integration of the same density, the properties of the limits, and
// the run's refusals with the step they return to.
#include "ExactArithmetic.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "vivuvadov/Ridedizozion.h"
#include "vivuvadov/Vivuvadov.h"
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace qv;
using namespace qv::vivuvadov;

namespace {

using Column = std::vector<std::optional<double>>;

// The longest column sets the row count. Cells without a value, and those below a shorter column,
// stay as Resize leaves them, which is how the cases get their empty cells.
DataTable Table(const std::vector<Column>& columns) {
    DataTable t;
    size_t rows = 0;
    for (const Column& c : columns) rows = std::max(rows, c.size());
    t.Resize(static_cast<int>(rows), static_cast<int>(columns.size()));
    for (size_t j = 0; j < columns.size(); ++j)
        for (size_t i = 0; i < columns[j].size(); ++i)
            if (columns[j][i])
                t.At(int(j) + 1, int(i) + 1) = Cell::FromText(*ParseNumberQuiet(PlainNumberText(*columns[j][i])));
    return t;
}

// Both regressions from one table: x1, y1, x2, y2 in columns 1 to 4.
struct Session {
    // The prompter comes before the state, which is constructed with a reference to it.
    ScriptedPrompter prompter;
    SharedState state{prompter};
    VivuvadovState vs;
    explicit Session(const std::vector<Column>& columns) {
        // Both regressions read the same table, as after a one-file choice. Step 4 is where the
        // data window stands when the last column is confirmed, so the refusals can be checked for
        // the step they leave behind.
        vs.FirstTable = vs.SecondTable = Table(columns);
        vs.X1Column = 1;
        vs.Y1Column = 2;
        vs.X2Column = 3;
        vs.Y2Column = 4;
        state.DataWindowStep = 4;
    }
    RunOutcome Run() { return RunRidedizozion(state, vs); }
};

// Five evenly spaced abscissas per line give Sxx = 10 for both, with means 2 and 5, which keeps
// the expected figures easy to work out by hand.
const std::vector<Column> Example = {
    {0, 1, 2, 3, 4}, {0.1, 1.0, 2.1, 2.9, 4.0}, {3, 4, 5, 6, 7}, {5.9, 5.1, 4.0, 3.1, 1.9}};

} // namespace

TEST(VivuvadovRidedizozion, WorkedExample) {
    Session s(Example);
    ASSERT_EQ(s.Run().Result, RunOutcome::ShowGraph);
    const RegressionState& l1 = s.vs.Line1;
    const RegressionState& l2 = s.vs.Line2;
    EXPECT_NEAR(l1.a, 0.08, 1E-12);
    EXPECT_NEAR(l1.b, 0.97, 1E-12);
    EXPECT_NEAR(l1.s2, 0.0063333, 5E-8);
    EXPECT_NEAR(l2.a, 9.0, 1E-12);
    EXPECT_NEAR(l2.b, -1.0, 1E-12);
    EXPECT_NEAR(l2.s2, 0.0133333, 5E-8);
    EXPECT_NEAR(l1.t, 3.177343, 5E-7);
    // Both lines have five points, so f and p agree and t must be identical, not just close.
    EXPECT_EQ(l1.t, l2.t);
    EXPECT_EQ(l1.p, 0.05);
    EXPECT_NEAR(l1.CIb, 0.0799614, 5E-8);
    EXPECT_NEAR(l1.CIa, 0.195865, 5E-7);
    EXPECT_NEAR(l2.CIb, 0.116020, 5E-7);
    EXPECT_NEAR(l2.CIa, 0.602858, 5E-7);
    const Ridedizozion& r = s.vs.Crossing;
    EXPECT_NEAR(r.X, 4.527919, 5E-7);
    EXPECT_NEAR(r.Y, 4.472081, 5E-7);
    EXPECT_NEAR(r.HalfWidth, 0.411758, 5E-7);
    EXPECT_NEAR(r.LowerLimit, 4.4396, 5E-5);
    EXPECT_NEAR(r.UpperLimit, 4.6195, 5E-5);
    // The percentages are those of the table rows taken as limits, so they lie just inside 2.5 and
    // 97.5.
    EXPECT_NEAR(r.LowerPercent, 2.562, 5E-4);
    EXPECT_NEAR(r.UpperPercent, 97.386, 5E-4);
    ASSERT_EQ(r.Table.size(), size_t(OverlapRows));
    EXPECT_EQ(r.Table.front().Cumulative, 0);
    EXPECT_DOUBLE_EQ(r.Table.back().Cumulative, 100);
    EXPECT_DOUBLE_EQ(r.Table.front().X, r.X - r.HalfWidth);
    EXPECT_NEAR(r.Table.back().X, r.X + r.HalfWidth, 1E-12);
    // The axes span both point sets.
    EXPECT_EQ(s.state.Scale.XMin, 0);
    EXPECT_EQ(s.state.Scale.XMax, 7);
    EXPECT_EQ(s.state.Scale.YMin, 0.1);
    EXPECT_EQ(s.state.Scale.YMax, 5.9);
    // The axis starts 5 % of the range before the smallest abscissa: 0 - 0.05 * 7 = -0.35.
    EXPECT_DOUBLE_EQ(s.state.Scale.XStart, -0.35);
}

TEST(VivuvadovRidedizozion, LimitsAgreeWithAnIndependentIntegration) {
    // The same density from the example's own figures, integrated by Simpson's rule over y and
    // cumulated by the trapezoid rule over a grid 40 times finer than the table's.
    const double t = 3.177343, a1 = 0.08, b1 = 0.97, a2 = 9.0, b2 = -1.0;
    const double s21 = 0.019 / 3, s22 = 0.04 / 3; // residual sums of squares over f = 3
    const double xs = (a2 - a1) / (b1 - b2), ys = a1 + b1 * xs;
    // The standard error of a line's ordinate at x: 0.2 is 1/n for five points and 10 is Sxx.
    const auto se = [](double s2, double x, double xm) { return std::sqrt(s2 * (0.2 + (x - xm) * (x - xm) / 10)); };
    // For a fixed x this integrates, over y around the crossing, the product of two normal curves
    // centred on the two lines. Dividing by s1 * s2 must stay, since both change with x; constant
    // factors may be dropped because the quantile divides by the total.
    const auto density = [&](double x) {
        const double y1 = a1 + b1 * x, y2 = a2 + b2 * x, s1 = se(s21, x, 2), s2 = se(s22, x, 5);
        const double B = t * (s1 + s2);
        // Simpson's weights 1, 4, 2, ..., 4, 1 need an even number of intervals.
        const int m = 400;
        const double h = 2 * B / m;
        double sum = 0;
        for (int i = 0; i <= m; ++i) {
            const double y = ys - B + i * h;
            const double f = std::exp(-0.5 * (std::pow((y - y1) / s1, 2) + std::pow((y - y2) / s2, 2)));
            sum += f * (i == 0 || i == m ? 1 : (i % 2 ? 4 : 2));
        }
        return sum * h / 3 / (s1 * s2);
    };
    // The half-width that WorkedExample checks; it has to change together with that figure, or the
    // two integrations cover different ranges.
    const double w = 0.411758;
    const int cells = 499 * 40;
    std::vector<double> x(cells + 1), d(cells + 1), cum(cells + 1, 0);
    for (int i = 0; i <= cells; ++i) {
        x[size_t(i)] = xs - w + i * 2 * w / cells;
        d[size_t(i)] = density(x[size_t(i)]);
    }
    // The cell width is left out of the trapezoids: it is the same for all cells and cancels in
    // the quantile.
    for (int i = 1; i <= cells; ++i) cum[size_t(i)] = cum[size_t(i - 1)] + (d[size_t(i - 1)] + d[size_t(i)]) / 2;
    // Finds the first cell whose cumulated sum reaches the target and interpolates linearly inside
    // it. Starting at 1 keeps i - 1 valid, and the search ends at the last cell at the latest, as
    // the target is a share of its sum.
    const auto quantile = [&](double percent) {
        const double target = percent / 100 * cum.back();
        size_t i = 1;
        while (cum[i] < target) ++i;
        return x[i - 1] + (target - cum[i - 1]) / (cum[i] - cum[i - 1]) * (x[i] - x[i - 1]);
    };
    Session s(Example);
    ASSERT_EQ(s.Run().Result, RunOutcome::ShowGraph);
    // The table's limits are its first row above 2.5 % and its last below 97.5 %: within one of
    // its steps of the integrated quantiles (4.43847 and 4.61980).
    const double step = 2 * w / 499;
    // A limit snaps to a table row, hence a tolerance of one step, 2 * 0.411758 / 499 = 0.00165.
    // The lower limit 4.4396 lies 0.0011 above the quantile 4.43847.
    EXPECT_NEAR(s.vs.Crossing.LowerLimit, quantile(2.5), step);
    EXPECT_NEAR(s.vs.Crossing.UpperLimit, quantile(97.5), step);
    EXPECT_NEAR(quantile(2.5), 4.43847, 5E-5);
    EXPECT_NEAR(quantile(97.5), 4.61980, 5E-5);
}

TEST(VivuvadovRidedizozion, SymmetryAndNewProbability) {
    // Line 2 is line 1 mirrored about x = 5: the limits lie symmetrically about the crossing.
    Session s({{0, 1, 2, 3, 4}, {0.1, 1.0, 2.1, 2.9, 4.0}, {10, 9, 8, 7, 6}, {0.1, 1.0, 2.1, 2.9, 4.0}});
    ASSERT_EQ(s.Run().Result, RunOutcome::ShowGraph);
    // This must be a copy: SelectProbability writes the new results into the same Crossing, and a
    // reference would compare them with themselves.
    const Ridedizozion r = s.vs.Crossing;
    EXPECT_NEAR(r.X, 5, 1E-12);
    // Each limit falls on a table row, so the midpoint may miss the crossing by a fraction of a
    // step; one whole step is allowed.
    EXPECT_NEAR((r.LowerLimit + r.UpperLimit) / 2, r.X, 2 * r.HalfWidth / 499);

    // A new p: the same crossing; t, the limits and the half-widths move.
    SelectProbability(s.state, s.vs, 1); // p = 0.5
    const Ridedizozion& q = s.vs.Crossing;
    EXPECT_EQ(s.vs.Line1.p, 0.5);
    EXPECT_EQ(q.X, r.X);
    EXPECT_EQ(q.Y, r.Y);
    EXPECT_LT(s.vs.Line1.t, 3);
    EXPECT_LT(s.vs.Line1.CIb, 0.08);
    EXPECT_LT(q.HalfWidth, r.HalfWidth);
    // At p = 0.5 the limits cut off 25 % on either side, and the rows taken lie inside them.
    EXPECT_GT(q.LowerPercent, 25);
    EXPECT_LT(q.UpperPercent, 75);
    EXPECT_LT(q.UpperLimit - q.LowerLimit, r.UpperLimit - r.LowerLimit);
    EXPECT_EQ(q.Table.front().Cumulative, 0);
    EXPECT_DOUBLE_EQ(q.Table.back().Cumulative, 100);
    SelectProbability(s.state, s.vs, 9); // p = 0.0001
    // Half of p = 0.0001 is 0.005 %, which bounds the rows taken at both ends.
    EXPECT_GT(s.vs.Crossing.LowerPercent, 0.005);
    EXPECT_LT(s.vs.Crossing.UpperPercent, 99.995);
}

TEST(VivuvadovRidedizozion, PointSets) {
    // Three points per line are enough; a row with one empty cell leaves only its regression.
    Session s({{0, 1, 2, std::nullopt}, {0.1, 1.1, 1.9, 3}, {3, 4, 5, 6}, {5.9, 5.1, 4.2, 3.0}});
    ASSERT_EQ(s.Run().Result, RunOutcome::ShowGraph);
    EXPECT_EQ(s.vs.X1.size(), 3u);
    EXPECT_EQ(s.vs.Line1.f, 1);
    EXPECT_EQ(s.vs.X2.size(), 4u);
    EXPECT_EQ(s.state.Scale.YMax, 5.9);
}

// Each case in the table breaks one condition. The ordinates 1, 2, 2, 1 make Sxy zero by symmetry
// while Syy is not, which separates a zero slope from a constant ordinate. The points 0, 0.2, ...,
// 0.8 lie on a line as written but not as doubles, where 3 * 0.2 differs from 0.6, so the refusal
// for a zero residual SD has to hold in spite of rounding.
TEST(VivuvadovRidedizozion, RefusalsAndTheStepTheyReturnTo) {
    const QString choose = "\nChoose other vectors";
    const struct {
        std::vector<Column> columns;
        QString message;
        RunOutcome::Kind result;
    } cases[] = {
        {{{0, 1, std::nullopt}, {1, 2, 3}, {3, 4, 5}, {5, 4, 2}},
         "Less than 3 data points in regression 1" + choose,
         RunOutcome::StayInDataWindow},
        {{{0, 1, 2}, {1, 2, 3.1}, {3, 4, 5}, {5, std::nullopt, 2}},
         "Less than 3 data points in regression 2" + choose,
         RunOutcome::StayInDataWindow},
        {{{2, 2, 2}, {1, 2, 3.1}, {3, 4, 5}, {5, 4, 2}},
         "Regression 1: Sxx=0, End of calculations",
         RunOutcome::ShowFileChoice},
        {{{0, 1, 2}, {2, 2, 2}, {3, 4, 5}, {5, 4, 2}},
         "Regression 1: Syy=0, End of calculations",
         RunOutcome::ShowFileChoice},
        {{{0, 1, 2}, {1, 2, 3.1}, {4, 4, 4}, {5, 4, 2}},
         "Regression 2: Sxx=0, End of calculations",
         RunOutcome::ShowFileChoice},
        {{{0, 1, 2}, {1, 2, 3.1}, {3, 4, 5}, {5, 5, 5}},
         "Regression 2: Syy=0, End of calculations",
         RunOutcome::ShowFileChoice},
        // What would divide by zero in the limits.
        {{{0, 1, 2, 3}, {0, 1.5, 2, 3.5}, {0, 1, 2, 3}, {4, 5.5, 6, 7.5}},
         "The regression lines are parallel, no intersection",
         RunOutcome::ShowFileChoice},
        {{{0, 1, 2, 3}, {1, 2, 2, 1}, {3, 4, 5, 6}, {5, 4, 2.5, 2}},
         "Slope of regression 1 is zero",
         RunOutcome::ShowFileChoice},
        {{{0, 1, 2, 3}, {0, 1.5, 2, 3.5}, {3, 4, 5, 6}, {1, 2, 2, 1}},
         "Slope of regression 2 is zero",
         RunOutcome::ShowFileChoice},
        {{{0, 1, 2, 3, 4}, {0, 0.2, 0.4, 0.6, 0.8}, {3, 4, 5, 6}, {5, 4, 2.5, 2}},
         "Residual std. dev. of regression 1 is zero",
         RunOutcome::ShowFileChoice},
        {{{0, 1, 2, 3}, {0, 1.5, 2, 3.5}, {3, 4, 5, 6}, {9, 8, 7, 6}},
         "Residual std. dev. of regression 2 is zero",
         RunOutcome::ShowFileChoice},
    };
    for (const auto& k : cases) {
        Session s(k.columns);
        // A marker that no fit here produces: if a refused run wrote its line into the state
        // before the refusal, it would be gone.
        s.vs.Line1.b = 123; // the previous results stay
        s.prompter.ExpectMessage(k.message);
        EXPECT_EQ(s.Run().Result, k.result) << k.message.toStdString();
        EXPECT_TRUE(s.prompter.Done()) << k.message.toStdString();
        EXPECT_EQ(s.prompter.LastFlags(), Exclamation);
        EXPECT_EQ(s.vs.Line1.b, 123) << k.message.toStdString();
        EXPECT_EQ(s.state.DataWindowStep, 4);
    }

    // A zero abscissa range: back to regression 1's abscissa.
    Session x({{2, 2, 2}, {1, 2, 3}, {2, 2, 2}, {5, 4, 2}});
    x.prompter.ExpectMessage("Abscissa range is 0, end of calculations, select other abscissa vector !");
    EXPECT_EQ(x.Run().Result, RunOutcome::StayInDataWindow);
    EXPECT_EQ(x.state.DataWindowStep, 1);
    EXPECT_EQ(x.vs.ProceedText, "Select column for independent variable x");
    // In two-file mode with the second file shown, the first file is shown again for it.
    x.vs.SeparateFiles = x.vs.SecondFileShown = true;
    // The first run moved the step to 1, so it is put back before the second.
    x.state.DataWindowStep = 4;
    x.prompter.ExpectMessage("Abscissa range is 0, end of calculations, select other abscissa vector !");
    EXPECT_EQ(x.Run().Result, RunOutcome::ReloadDataWindow);
    EXPECT_FALSE(x.vs.SecondFileShown);
    EXPECT_EQ(x.state.DataWindowStep, 1);

    // A zero ordinate range: the step stays at regression 2's ordinate, and the label says so.
    Session y({{0, 1, 2}, {3, 3, 3}, {3, 4, 5}, {3, 3, 3}});
    y.vs.X2Column = 3;
    y.prompter.ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
    EXPECT_EQ(y.Run().Result, RunOutcome::StayInDataWindow);
    EXPECT_EQ(y.state.DataWindowStep, 4);
    EXPECT_EQ(y.vs.ProceedText,
              "Regression 2:\nColumn 3 is independent variable x.\nSelect column for stochastic variable y");
}

namespace {

// The example's four columns with x shifted by `shift` and both ordinates scaled by `yScale`,
// every value then scaled by `factor`.
std::vector<Column> Transformed(double factor, double shift = 0, double yScale = 1) {
    // Works on a copy, as Example is shared by the tests. Even indices are the x columns; shift
    // and yScale apply before factor, so a shift is scaled too.
    std::vector<Column> columns = Example;
    for (size_t j = 0; j < columns.size(); ++j)
        for (std::optional<double>& v : columns[j])
            if (v) *v = (j % 2 == 0 ? *v + shift : *v * yScale) * factor;
    return columns;
}

// The tolerance is relative, so an expected value of 0 is met only by 0 itself.
bool Near(double value, double expected, double relative = 1E-12) {
    return std::fabs(value - expected) <= relative * std::fabs(expected);
}

// Line k's exact least-squares figures on the same doubles: means, slope.
struct ExactLine {
    // The order of declaration matters: members are initialised in it, and b stands before the
    // sums it is made from. That is why b is set in the constructor's body; in the initialiser
    // list it would divide sums not yet computed.
    mpq_class xm, ym, b, Sxx, Syy, Sxy;
    explicit ExactLine(const std::vector<double>& x, const std::vector<double>& y)
        : xm(qv::testing::ExactMean(x)), ym(qv::testing::ExactMean(y)), Sxx(qv::testing::ExactSumOfSquares(x)),
          Syy(qv::testing::ExactSumOfSquares(y)), Sxy(qv::testing::ExactSumOfProducts(x, y)) {
        b = Sxy / Sxx;
    }
    // The subtraction, which would lose digits when the points lie close to the line, is done in
    // rationals; rounding enters with the conversion just before the root.
    long double ResidualSd(size_t n) const {
        return std::sqrt(qv::testing::ToLongDouble((Syy - Sxy * Sxy / Sxx) / mpq_class(long(n) - 2)));
    }
};

} // namespace

// Scaling x and y by the same factor leaves slopes and percentages alone and multiplies lengths by
// it. Variances go with its square, 1E-120 or 1E120, so a fixed threshold for "zero" anywhere in
// the run would refuse good data or accept bad data here.
TEST(VivuvadovRidedizozion, TheSameFilesScaledBy1EMinus60And1E60) {
    Session plain(Example);
    ASSERT_EQ(plain.Run().Result, RunOutcome::ShowGraph);
    const Ridedizozion& p = plain.vs.Crossing;
    for (const double f : {1E-60, 1E60}) {
        SCOPED_TRACE(f);
        Session s(Transformed(f));
        ASSERT_EQ(s.Run().Result, RunOutcome::ShowGraph);
        const Ridedizozion& r = s.vs.Crossing;
        EXPECT_TRUE(Near(s.vs.Line1.b, plain.vs.Line1.b));
        EXPECT_TRUE(Near(s.vs.Line2.a, plain.vs.Line2.a * f));
        // The roots are compared because s2 itself scales with the square of f.
        EXPECT_TRUE(Near(std::sqrt(s.vs.Line1.s2), std::sqrt(plain.vs.Line1.s2) * f));
        EXPECT_TRUE(Near(r.X, p.X * f));
        EXPECT_TRUE(Near(r.Y, p.Y * f));
        EXPECT_TRUE(Near(r.HalfWidth, p.HalfWidth * f));
        EXPECT_TRUE(Near(r.LowerLimit, p.LowerLimit * f));
        EXPECT_TRUE(Near(r.UpperLimit, p.UpperLimit * f));
        EXPECT_NEAR(r.LowerPercent, p.LowerPercent, 1E-9);
        EXPECT_NEAR(r.UpperPercent, p.UpperPercent, 1E-9);
        EXPECT_TRUE(Near(s.state.Scale.XStart, plain.state.Scale.XStart * f));
        EXPECT_TRUE(Near(s.state.Scale.YEnd, plain.state.Scale.YEnd * f));
        EXPECT_TRUE(Near(s.state.Scale.XTick, plain.state.Scale.XTick * f, 1E-9));
    }
    // Ordinates near 1E-9: the same crossing, the ordinates scaled.
    Session small(Transformed(1, 0, 1E-9));
    ASSERT_EQ(small.Run().Result, RunOutcome::ShowGraph);
    // Scaling y alone leaves the abscissa of the crossing and its limits where they were, since
    // both lines and their errors shrink together.
    EXPECT_TRUE(Near(small.vs.Crossing.X, p.X));
    EXPECT_TRUE(Near(small.vs.Crossing.Y, p.Y * 1E-9));
    EXPECT_TRUE(Near(small.vs.Crossing.LowerLimit, p.LowerLimit));

    // The refusals alike at every scale.
    const struct {
        std::vector<Column> columns;
        QString message;
    } refused[] = {
        {{{2, 2, 2}, {1, 2, 3.1}, {3, 4, 5}, {5, 4, 2}}, "Regression 1: Sxx=0, End of calculations"},
        {{{0, 1, 2}, {2, 2, 2}, {3, 4, 5}, {5, 4, 2}}, "Regression 1: Syy=0, End of calculations"},
        {{{0, 1, 2}, {1, 2, 3.1}, {3, 4, 5}, {5, 5, 5}}, "Regression 2: Syy=0, End of calculations"},
        {{{2, 2, 2}, {1, 2, 3}, {2, 2, 2}, {5, 4, 2}},
         "Abscissa range is 0, end of calculations, select other abscissa vector !"},
        {{{0, 1, 2}, {3, 3, 3}, {3, 4, 5}, {3, 3, 3}},
         "Ordinate range is 0, end of calculations, select other ordinate vector !"},
        {{{0, 1, 2, 3}, {0, 1.5, 2, 3.5}, {3, 4, 5, 6}, {9, 8, 7, 6}}, "Residual std. dev. of regression 2 is zero"},
    };
    for (const auto& k : refused)
        for (const double f : {1.0, 1E-60, 1E60}) {
            std::vector<Column> columns = k.columns;
            // These cases have no empty cells, so each optional may be dereferenced unchecked.
            for (Column& c : columns)
                for (std::optional<double>& v : c) *v *= f;
            Session s(columns);
            s.prompter.ExpectMessage(k.message);
            // The scripted message tells which refusal is meant; the result is only checked for
            // not being the graph.
            EXPECT_NE(s.Run().Result, RunOutcome::ShowGraph) << k.message.toStdString() << " " << f;
            EXPECT_TRUE(s.prompter.Done()) << k.message.toStdString() << " " << f;
        }
}

// The shifted abscissas are whole numbers and exact as doubles, so a difference from the rational
// results comes from the calculation, not from the input.
TEST(VivuvadovRidedizozion, CrossingFarFromZeroAgainstExactArithmetic) {
    for (const double shift : {1E5, 1E9}) {
        SCOPED_TRACE(shift);
        Session s(Transformed(1, shift));
        ASSERT_EQ(s.Run().Result, RunOutcome::ShowGraph);
        const ExactLine l1(s.vs.X1, s.vs.Y1), l2(s.vs.X2, s.vs.Y2);
        // (a2 - a1)/(b1 - b2) with a = ym - b xm, exactly.
        const mpq_class a1 = l1.ym - l1.b * l1.xm, a2 = l2.ym - l2.b * l2.xm;
        const mpq_class xs = (a2 - a1) / (l1.b - l2.b);
        const Ridedizozion& r = s.vs.Crossing;
        EXPECT_GE(qv::testing::CorrectDigits(r.X, qv::testing::ToLongDouble(xs)), 14);
        // Y stays near 4.47 while a1 and b1 * xs are near 1E9, where neighbouring doubles are
        // about 1.2E-7 apart. Adding those two as doubles could not give 13 digits, so the run has
        // to work with distances from the means.
        EXPECT_GE(qv::testing::CorrectDigits(r.Y, qv::testing::ToLongDouble(a1 + l1.b * xs)), 13);
        EXPECT_GE(qv::testing::CorrectDigits(std::sqrt(s.vs.Line1.s2), l1.ResidualSd(s.vs.X1.size())), 12);
        EXPECT_GE(qv::testing::CorrectDigits(std::sqrt(s.vs.Line2.s2), l2.ResidualSd(s.vs.X2.size())), 12);
        // The limits lie where they lie for the example itself, shifted.
        Session plain(Example);
        ASSERT_EQ(plain.Run().Result, RunOutcome::ShowGraph);
        EXPECT_NEAR(r.LowerLimit - shift, plain.vs.Crossing.LowerLimit, 1E-9 * shift);
        EXPECT_NEAR(r.UpperLimit - shift, plain.vs.Crossing.UpperLimit, 1E-9 * shift);
    }
}

TEST(VivuvadovRidedizozion, TheCrossingAndItsLimitsShowTheDigitsThatTellThemApart) {
    // Looks up a row's text by its label; a missing label gives an empty string, which the checks
    // below do not accept.
    const auto row = [](const std::vector<std::pair<QString, QString>>& rows, const QString& label) {
        for (const auto& [l, v] : rows)
            if (l == label) return v;
        return QString();
    };
    Session near(Transformed(1, 1E5));
    ASSERT_EQ(near.Run().Result, RunOutcome::ShowGraph);
    const Ridedizozion& r = near.vs.Crossing;
    // Four digits would show all three as 1.000E+5.
    ASSERT_EQ(FormatSignificant(r.LowerLimit, 4, 9), FormatSignificant(r.X, 4, 9));
    const auto rows = RidedizozionResultRows(near.state, near.vs, false);
    const QString x = row(rows, "abscissa");
    const QStringList limits = row(rows, "CL").split(" ... ");
    ASSERT_EQ(limits.size(), 2);
    EXPECT_NE(limits[0], x);
    // The limits lie about 0.09 on either side of 100004.528, so they differ from it from the
    // seventh digit on, and the number of digits shown must grow with the distance from zero.
    EXPECT_NE(limits[1], x);
    // To the thousandth, as the same limits read near 0.
    EXPECT_NEAR(limits[0].trimmed().toDouble(), r.LowerLimit, 5.1E-4) << limits[0].toStdString();
    EXPECT_NEAR(x.trimmed().toDouble(), r.X, 5.1E-4) << x.toStdString();
    EXPECT_NEAR(limits[1].trimmed().toDouble(), r.UpperLimit, 5.1E-4) << limits[1].toStdString();
    EXPECT_EQ(x, " 100004.528");

    // Near 0 the four digits do.
    Session plain(Example);
    ASSERT_EQ(plain.Run().Result, RunOutcome::ShowGraph);
    const auto plainRows = RidedizozionResultRows(plain.state, plain.vs, false);
    EXPECT_EQ(row(plainRows, "abscissa"), " 4.528");
    EXPECT_EQ(row(plainRows, "CL"), " 4.440 ...  4.620");
}
