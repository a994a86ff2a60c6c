// The two fits, their crossing and the confidence limits of its abscissa: the worked example
// against an independent integration of the same density, the properties of the limits, and
// the run's refusals with the step they return to.
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "vivuvadov/Ridedizozion.h"
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace qv;
using namespace qv::vivuvadov;

namespace {

using Column = std::vector<std::optional<double>>;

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
    ScriptedPrompter prompter;
    SharedState state{prompter};
    VivuvadovState vs;
    explicit Session(const std::vector<Column>& columns) {
        vs.FirstTable = vs.SecondTable = Table(columns);
        vs.X1Column = 1;
        vs.Y1Column = 2;
        vs.X2Column = 3;
        vs.Y2Column = 4;
        state.DataWindowStep = 4;
    }
    RunOutcome Run() { return RunRidedizozion(state, vs); }
};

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
    EXPECT_DOUBLE_EQ(s.state.Scale.XStart, -0.35);
}

TEST(VivuvadovRidedizozion, LimitsAgreeWithAnIndependentIntegration) {
    // The same density from the example's own figures, integrated by Simpson's rule over y and
    // cumulated by the trapezoid rule over a grid 40 times finer than the table's.
    const double t = 3.177343, a1 = 0.08, b1 = 0.97, a2 = 9.0, b2 = -1.0;
    const double s21 = 0.019 / 3, s22 = 0.04 / 3; // residual sums of squares over f = 3
    const double xs = (a2 - a1) / (b1 - b2), ys = a1 + b1 * xs;
    const auto se = [](double s2, double x, double xm) { return std::sqrt(s2 * (0.2 + (x - xm) * (x - xm) / 10)); };
    const auto density = [&](double x) {
        const double y1 = a1 + b1 * x, y2 = a2 + b2 * x, s1 = se(s21, x, 2), s2 = se(s22, x, 5);
        const double B = t * (s1 + s2);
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
    const double w = 0.411758;
    const int cells = 499 * 40;
    std::vector<double> x(cells + 1), d(cells + 1), cum(cells + 1, 0);
    for (int i = 0; i <= cells; ++i) {
        x[size_t(i)] = xs - w + i * 2 * w / cells;
        d[size_t(i)] = density(x[size_t(i)]);
    }
    for (int i = 1; i <= cells; ++i) cum[size_t(i)] = cum[size_t(i - 1)] + (d[size_t(i - 1)] + d[size_t(i)]) / 2;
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
    EXPECT_NEAR(s.vs.Crossing.LowerLimit, quantile(2.5), step);
    EXPECT_NEAR(s.vs.Crossing.UpperLimit, quantile(97.5), step);
    EXPECT_NEAR(quantile(2.5), 4.43847, 5E-5);
    EXPECT_NEAR(quantile(97.5), 4.61980, 5E-5);
}

TEST(VivuvadovRidedizozion, SymmetryAndNewProbability) {
    // Line 2 is line 1 mirrored about x = 5: the limits lie symmetrically about the crossing.
    Session s({{0, 1, 2, 3, 4}, {0.1, 1.0, 2.1, 2.9, 4.0}, {10, 9, 8, 7, 6}, {0.1, 1.0, 2.1, 2.9, 4.0}});
    ASSERT_EQ(s.Run().Result, RunOutcome::ShowGraph);
    const Ridedizozion r = s.vs.Crossing;
    EXPECT_NEAR(r.X, 5, 1E-12);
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
    EXPECT_GT(q.LowerPercent, 25);
    EXPECT_LT(q.UpperPercent, 75);
    EXPECT_LT(q.UpperLimit - q.LowerLimit, r.UpperLimit - r.LowerLimit);
    EXPECT_EQ(q.Table.front().Cumulative, 0);
    EXPECT_DOUBLE_EQ(q.Table.back().Cumulative, 100);
    SelectProbability(s.state, s.vs, 9); // p = 0.0001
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
