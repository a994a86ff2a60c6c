// The formula against the data without windows: the points, the method deviation, the
// evaluation, the results rows and the comment.
#include "ExactArithmetic.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "TestTables.h"
#include "TestTexts.h"
#include "curvematch/Model.h"
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace qv;
using namespace qv::curvematch;

namespace {

// The formula y = 2 * x typed into the editor's cells.
void TwoX(UserFunction& fn) {
    // Starting from an empty function leaves no tokens of an earlier formula behind. The text is
    // set by hand next to the tokens, because the results rows show it.
    fn = UserFunction{};
    fn.Tokens[0] = "2";
    fn.Tokens[1] = "*";
    fn.Tokens[2] = "x";
    fn.Count = 3;
    fn.Formula = "2*x";
}

// A table with its two chosen columns, ready for CollectPairs. The prompter stands before the
// state because members are built in the order of declaration and the state is constructed from
// it. An x of 0 takes the row number as abscissa.
struct Session {
    ScriptedPrompter p;
    SharedState s{p};
    CurvematchState cm;
    Session(DataTable t, int x, int y) {
        s.Table = std::move(t);
        s.XColumn = x;
        s.YColumn = y;
    }
};

DataTable Example() { return TableOf({{"1", "2", "3", "4", "5"}, {"2.1", "3.9", "6.2", "7.8", "10.1"}}); }

} // namespace

TEST(Evaluation, TheExampleAndItsComment) {
    Session w(Example(), 1, 2);
    ASSERT_TRUE(CollectPairs(w.s, w.cm).Success);
    TwoX(w.cm.Function);
    ASSERT_TRUE(EvaluateModel(w.s, w.cm));
    const double residuals[] = {0.1, -0.1, 0.2, -0.2, 0.1};
    // A tolerance is needed: decimals such as 10.1 have no exact double, so 10.1 - 10 is not
    // exactly 0.1.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(w.cm.PointY[i] - w.cm.ComputedY[i], residuals[i], 1e-12) << i;
    // The squares 0.01 + 0.01 + 0.04 + 0.04 + 0.01 add up to 0.11. Divided by N - 1 = 4 this is
    // 0.0275, with the root 0.165831; dividing by N would give 0.022.
    EXPECT_NEAR(w.cm.ResidualVariance * 4, 0.11, 1e-12);
    EXPECT_NEAR(w.cm.ResidualVariance, 0.0275, 1e-12);
    EXPECT_NEAR(ResidualStdDev(w.cm), 0.165831, 1e-6);
    EXPECT_EQ(w.s.RoadState, "Calc");

    const auto rows = FitResultRows(w.s, w.cm);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], std::make_pair(QString("abscissa is column"), QString("1")));
    EXPECT_EQ(rows[2].second, "5");
    EXPECT_EQ(rows[3], std::make_pair(QString(), QString()));
    EXPECT_EQ(rows[4], std::make_pair(QString("new data set"), QString("2*x")));
    EXPECT_EQ(rows[5], std::make_pair(QString("residual std. dev."), " \u00B1" + FormatSignificant(0.165831, 3, 8)));
    EXPECT_EQ(rows[8], std::make_pair(QString("Factor for residuals"), QString("1")));

    // Strictly lower method deviation: improve the fit; equal or higher: not significant.
    const double exact = ResidualStdDev(w.cm);
    struct Case {
        double method;
        bool higher;
    };
    // The third case uses the computed deviation itself, so the two sides are equal to the last
    // bit and the strict comparison is put to the test. A method deviation of 0 is no special
    // case: it is simply lower than 0.1658.
    for (Case c : {Case{0.1, true}, Case{0.2, false}, Case{exact, false}, Case{0, true}}) {
        w.cm.MethodStdDev = c.method;
        const FitComment comment = CommentFor(w.cm);
        EXPECT_EQ(comment.Text.contains("Try to improve the fit !"), c.higher) << c.method;
        EXPECT_EQ(comment.Text.contains("statistically not significant !"), !c.higher) << c.method;
        EXPECT_EQ(comment.Back, c.higher ? Color(0xC0FFC0) : Color(0xC0FFFF)) << c.method;
    }
}

TEST(Evaluation, AnExactFormulaAndThreePoints) {
    Session w(TableOf({{"1", "2", "3"}, {"2", "4", "7"}}), 1, 2);
    ASSERT_TRUE(CollectPairs(w.s, w.cm).Success);
    TwoX(w.cm.Function);
    ASSERT_TRUE(EvaluateModel(w.s, w.cm));
    EXPECT_DOUBLE_EQ(w.cm.ResidualVariance, 1.0 / 2); // one residual of 1, divided by N - 1 = 2

    Session exact(TableOf({{"1", "2", "3"}, {"2", "4", "6"}}), 1, 2);
    ASSERT_TRUE(CollectPairs(exact.s, exact.cm).Success);
    TwoX(exact.cm.Function);
    ASSERT_TRUE(EvaluateModel(exact.s, exact.cm));
    EXPECT_EQ(FitResultRows(exact.s, exact.cm)[5].second, " \u00B10");
    // Both deviations are 0 now, and 0 is not strictly lower than 0: an exact formula must not be
    // told to improve.
    exact.cm.MethodStdDev = 0;
    EXPECT_TRUE(CommentFor(exact.cm).Text.contains("statistically not significant !"));
}

TEST(Evaluation, AFailingPointNamesItsX) {
    // The zero stands in the third row, after two points where 1 / x has a value, so the message
    // must name the x of the failing point and not of the first one.
    Session w(TableOf({{"2", "1", "0", "3"}, {"1", "2", "3", "4"}}), 1, 2);
    ASSERT_TRUE(CollectPairs(w.s, w.cm).Success);
    w.cm.Function.Tokens[0] = "1";
    w.cm.Function.Tokens[1] = "/";
    w.cm.Function.Tokens[2] = "x";
    w.cm.Function.Count = 3;
    // Given a value beforehand, to show further down that a failed evaluation does not move it on
    // to "Calc".
    w.s.RoadState = "Open";
    w.p.ExpectMessage("Calculation error for x = 0. Function must be changed");
    EXPECT_FALSE(EvaluateModel(w.s, w.cm));
    EXPECT_EQ(w.p.LastTitle(), "Define Function");
    EXPECT_EQ(w.s.InputStatus, "Error");
    EXPECT_EQ(w.s.RoadState, "Open");
    EXPECT_TRUE(w.p.Done());
}

namespace {

// The formula's tokens.
UserFunction FormulaOf(std::initializer_list<const char*> tokens) {
    // Count serves as the next free index and ends as the number of tokens. The Formula text is
    // not filled, so a function made here suits evaluation but not the check of a results row.
    UserFunction fn;
    for (const char* t : tokens) fn.Tokens[static_cast<size_t>(fn.Count++)] = t;
    return fn;
}

// sqrt(sum (y - Y)^2 / (n - 1)) of the doubles evaluated, without rounding but the last.
long double ExactResidualStdDev(const CurvematchState& cm) {
    // A rational number holds each finite double exactly, so neither the differences nor the
    // squares lose a digit. The count must be at least 2, otherwise the division below is by zero.
    mpq_class sum = 0;
    for (int i = 0; i < cm.PointCount; ++i) {
        const mpq_class r = qv::testing::Exact(cm.PointY[i]) - qv::testing::Exact(cm.ComputedY[i]);
        sum += r * r;
    }
    return std::sqrt(qv::testing::ToLongDouble(sum / (cm.PointCount - 1)));
}

} // namespace

// The residual standard deviation against exact arithmetic on the same doubles: data far from 0
// whose formula carries the offset, and residuals whose squares leave a double's range.
TEST(Evaluation, TheResidualSpreadAgainstExactArithmetic) {
    struct Case {
        const char* name;
        double offset, scale;
        UserFunction formula;
    };
    // The second case has 1E9 in both data and formula, so it must cancel in the residuals. In the
    // scaled cases the noise of up to 1E-3 gives residuals up to about 1E197 or 1E-203. Their
    // squares, near 1E394 and 1E-406, lie beyond the largest double (1.8E308) and below the
    // smallest (4.9E-324), so a plain sum would end as infinity or 0.
    const Case cases[] = {
        {"plain", 0, 1, FormulaOf({"2", "*", "x"})},
        {"1E9 + 2x", 1E9, 1, FormulaOf({"1000000000", "+", "2", "*", "x"})},
        {"scaled by 1E200", 0, 1E200, FormulaOf({"2", "*", "x"})},
        {"scaled by 1E-200", 0, 1E-200, FormulaOf({"2", "*", "x"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter p;
        SharedState s{p};
        CurvematchState cm;
        // Seeded anew inside the loop, so each case gets the same noise and differs from the
        // others only in offset, scale and formula.
        std::mt19937_64 rng(3);
        std::uniform_real_distribution<double> noise(-1E-3, 1E-3);
        for (int i = 1; i <= 50; ++i) {
            // The points are written directly, without CollectPairs, so PointCount has to be set
            // by hand to match the vectors.
            cm.PointX.push_back(c.scale * i);
            cm.PointY.push_back(c.offset + c.scale * (2 * i + noise(rng)));
        }
        cm.PointCount = 50;
        cm.Function = c.formula;
        ASSERT_TRUE(EvaluateModel(s, cm));
        // The reference starts from the stored PointY and ComputedY. Rounding in making the data
        // or in evaluating the formula therefore does not count; only the way from residuals to
        // deviation is judged.
        const long double exact = ExactResidualStdDev(cm);
        EXPECT_GE(qv::testing::CorrectDigits(ResidualStdDev(cm), exact), 15);
        EXPECT_TRUE(std::isfinite(ResidualStdDev(cm)));
        // A sum of squares that underflowed would show up here as 0, one that overflowed in the
        // line above as infinity.
        EXPECT_GT(ResidualStdDev(cm), 0);
    }
}

TEST(Evaluation, AFailedEvaluationKeepsTheLastOne) {
    Session w(Example(), 1, 2);
    ASSERT_TRUE(CollectPairs(w.s, w.cm).Success);
    TwoX(w.cm.Function);
    ASSERT_TRUE(EvaluateModel(w.s, w.cm));
    // A copy, because the vector itself is what the second evaluation might change.
    const std::vector<double> computed = w.cm.ComputedY;
    const double sd = ResidualStdDev(w.cm);
    // 1 / (x - 3) has no value at the third point: no mixture of the two formulas' values.
    w.cm.Function = FormulaOf({"1", "/", "(", "x", "-", "3", ")"});
    w.p.ExpectMessage("Calculation error for x = 3. Function must be changed");
    EXPECT_FALSE(EvaluateModel(w.s, w.cm));
    // The new formula gives -0.5 and -1 at the first two points before it fails at the third.
    // Values written straight into ComputedY would leave these two in front of three old ones.
    EXPECT_EQ(w.cm.ComputedY, computed);
    EXPECT_EQ(ResidualStdDev(w.cm), sd);
    EXPECT_TRUE(w.p.Done());

    // A residual beyond the number range has no square: refused at its point as well.
    ScriptedPrompter p;
    SharedState s{p};
    CurvematchState far;
    // With the formula 0 - x the last residual is 1E308 + 1E308, which is infinite although y and
    // the formula's value are both finite. The first two residuals, 2 and 5, pass.
    far.PointX = {1, 2, 1E308};
    far.PointY = {1, 3, 1E308};
    far.PointCount = 3;
    far.Function = FormulaOf({"0", "-", "x"});
    p.ExpectMessage("Calculation error for x = " + PlainNumberText(1E308) + ". Function must be changed");
    EXPECT_FALSE(EvaluateModel(s, far));
    EXPECT_EQ(s.InputStatus, "Error");
    // No evaluation succeeded before this one, so the values that stay are none at all.
    EXPECT_TRUE(far.ComputedY.empty());
    EXPECT_TRUE(p.Done());
}

TEST(Pairs, TheRowNumberAsAbscissaKeepsTheRowsOfThePoints) {
    Session w(TableOf({{"5", "6", nullptr, "8", "9"}}), 0, 1);
    ASSERT_TRUE(CollectPairs(w.s, w.cm).Success);
    // The third row has no y and drops out, but the later points keep their row numbers 4 and 5 as
    // x; they are not renumbered to 3 and 4.
    EXPECT_EQ(w.cm.PointX, (std::vector<double>{1, 2, 4, 5}));
    EXPECT_EQ(w.cm.PointRow, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(w.cm.PointY, (std::vector<double>{5, 6, 8, 9}));
    // A twentieth of the span beyond each end, the base line in the middle, factor 1.
    EXPECT_DOUBLE_EQ(w.s.Scale.XStart, 0.8);
    // The points span 1 to 5, so the margin is 4 / 20 = 0.2 and the axis runs from 0.8 to 5.2.
    EXPECT_DOUBLE_EQ(w.s.Scale.XEnd, 5.2);
    EXPECT_DOUBLE_EQ(w.cm.ResidualPosition, (w.s.Scale.YStart + w.s.Scale.YEnd) / 2);
    EXPECT_DOUBLE_EQ(w.cm.ResidualFactor, 1);
    const auto values = ComputedValuesOf(w.cm);
    ASSERT_EQ(values.size(), 4u);
    // The third value belongs to table row 4. Using its position in the list instead would attach
    // it to the empty row.
    EXPECT_EQ(values[2].Row, 4);
}

TEST(Pairs, Refusals) {
    struct Case {
        DataTable table;
        int x, y;
        QString message;
        int step;
        QString proceed;
    };
    // When only y is at fault, x stays chosen: the choice goes back to step 2 with a prompt that
    // names the x column.
    const QString yPrompt = "Column 1 is independent variable x.\nSelect column for stochastic variable y";
    // In the second case each column has two numbers, but only row 1 has both, which leaves one
    // pair. A constant x sends the user back to step 1, a constant y to step 2. The empty proceed
    // texts mean that the data window keeps its own.
    const Case cases[] = {
        {TableOf({{"1", "2", "3"}}), 1, 0, "Less than 3 data points\nChoose other vectors", 2, ""},
        {TableOf({{"1", "2", nullptr}, {"4", nullptr, "6"}}), 1, 2, "Less than 3 data points\nChoose other vectors", 2,
         ""},
        {TableOf({{"2", "2", "2"}, {"4", "5", "6"}}), 1, 2,
         "Abscissa range is 0, end of calculations, select other abscissa vector !", 1,
         "Select column for independent (or dummy) variable x\n(choose col. 0 if x is index 1 ... N)"},
        {TableOf({{"1", "2", "3"}, {"5", "5", "5"}}), 1, 2,
         "Ordinate range is 0, end of calculations, select other ordinate vector !", 2, yPrompt},
    };
    for (const Case& c : cases) {
        // A new session for each case, so no scale, points or expected message carries over from
        // the one before.
        Session w(c.table, c.x, c.y);
        w.p.ExpectMessage(c.message);
        const PairsOutcome out = CollectPairs(w.s, w.cm);
        EXPECT_FALSE(out.Success) << c.message.toStdString();
        EXPECT_EQ(out.Step, c.step) << c.message.toStdString();
        EXPECT_EQ(out.Proceed, c.proceed) << c.message.toStdString();
        EXPECT_EQ(w.p.LastFlags(), Exclamation);
        EXPECT_TRUE(w.p.Done());
    }
}

TEST(MethodDeviation, RefusalsAndCancelKeepTheValueInForce) {
    Session w(Example(), 1, 2);
    // The unit in the question is that of the y column, here column 2.
    const QString prompt = "Input standard deviation of method (in units of [u2])";
    // Cancel at the first file keeps 0.
    w.p.ExpectInput(prompt, "");
    AskMethodDeviation(w.s, w.cm);
    EXPECT_EQ(w.cm.MethodStdDev, 0);
    w.p.ExpectInput(prompt, "0.1");
    AskMethodDeviation(w.s, w.cm);
    EXPECT_DOUBLE_EQ(w.cm.MethodStdDev, 0.1);
    // A negative value is refused and asked again; an unreadable one is asked again; an empty
    // answer then keeps the value before the refusal.
    w.p.ExpectInput(prompt, "-1")
        .ExpectMessage("Standard deviation is to small (<0), Try Again")
        .ExpectInput(prompt, "abc")
        .ExpectMessage("") // the number parser's warning
        .ExpectInput(prompt, "");
    AskMethodDeviation(w.s, w.cm);
    EXPECT_DOUBLE_EQ(w.cm.MethodStdDev, 0.1);
    // The refusals on the way leave no error status behind once the question has ended.
    EXPECT_EQ(w.s.InputStatus, "");
    EXPECT_TRUE(w.p.Done());
}

TEST(ValuesTable, RoundingShowsThePointsAsTheDataWindowDoes) {
    Session w(TableOf({{"1.23456", "2.34567", "3.45678"}, {"2.46912", "4.69134", "6.91356"}}), 1, 2);
    ASSERT_TRUE(CollectPairs(w.s, w.cm).Success);
    TwoX(w.cm.Function);
    ASSERT_TRUE(EvaluateModel(w.s, w.cm));
    // Rounding is switched on after the evaluation, so it can touch only the texts and not the
    // points or the formula's values.
    w.s.Table.RoundingOn = true;
    w.s.Table.RoundingDigits = 3;
    const auto rows = ValuesTableTexts(w.s, w.cm);
    // Three header rows (heading, column name, unit) and three points.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0][4], "Residuals y(i)-Y(x(i))");
    EXPECT_EQ(rows[1], (std::vector<QString>{"", "c1", "c2", "c2", "abs."}));
    EXPECT_EQ(rows[2], (std::vector<QString>{"", "[u1]", "[u2]", "[u2]", "[u2]"}));
    EXPECT_EQ(rows[3][1], FormatSignificant(1.23456, 3, 8));
    EXPECT_EQ(rows[3][2], FormatSignificant(2.46912, 3, 8));
    // The formula's value is worked out from the unrounded 1.23456 and shown with 5 digits.
    // Doubling the displayed x of 3 digits would give 2.46 instead.
    EXPECT_EQ(rows[3][3], FormatSignificant(2 * 1.23456, 5, 10));
    EXPECT_NE(rows[3][1], rows[3][3].left(rows[3][1].size() + 2)); // 3 digits against 5
    w.s.Table.RoundingOn = false;
    // The texts are formed anew at each call, so switching rounding off takes effect without
    // another evaluation.
    EXPECT_EQ(ValuesTableTexts(w.s, w.cm)[3][1], "1.23456");
}
