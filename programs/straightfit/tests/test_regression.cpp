#include "ExactArithmetic.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "TestTables.h"
#include "straightfit/Regression.h"
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

using namespace qv;
using namespace qv::straightfit;

namespace {

const QString MinimalSdPrompt = "If a std. dev. being used for calculating the weights is near zero or negative, "
                                "this results in a bias for the respective data points.\n"
                                "For this case enter the minimal std. deviation in units of *";

UserFunction Formula(std::initializer_list<const char*> tokens) {
    UserFunction fn;
    for (const char* t : tokens) {
        fn.Tokens[fn.Count] = t;
        fn.Formula += t;
        ++fn.Count;
    }
    return fn;
}

struct Straightfit : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    StraightfitState st;

    // The regression example: x = 1..5, y = 2.1, 3.9, 6.2, 7.8, 10.1.
    void LoadExample() {
        state.Table = TableOf({{"1", "2", "3", "4", "5"}, {"2.1", "3.9", "6.2", "7.8", "10.1"}});
        state.XColumn = 1;
        state.YColumn = 2;
    }
    void Choose() {
        const ColumnChoiceOutcome out = SelectVectorsAndCompute(state, st);
        ASSERT_TRUE(out.Success) << prompter.Transcript().join(" | ").toStdString();
    }
    // The function editor's Continue with a formula, the answer to the minimal SD question and
    // the warning the fit is expected to give.
    bool Continue(std::initializer_list<const char*> tokens, const char* minimalSd, const char* warning = nullptr) {
        st.WeightFunction = Formula(tokens);
        prompter.ExpectInput(MinimalSdPrompt, minimalSd);
        if (warning) prompter.ExpectMessage(warning);
        return WeightedRegressionContinue(state, st);
    }
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
};

TEST_F(Straightfit, TheDocumentedExample) {
    LoadExample();
    Choose();
    const RegressionState& r = st.Regression;
    EXPECT_EQ(r.n, 5);
    EXPECT_NEAR(r.b, 1.99, 1e-12);
    EXPECT_NEAR(r.a, 0.05, 1e-12);
    EXPECT_NEAR(r.s2, 0.035667, 5e-7);
    EXPECT_NEAR(std::sqrt(r.s2), 0.18886, 5e-6);
    EXPECT_NEAR(r.r2, 0.99731, 5e-6);
    EXPECT_EQ(r.f, 3);
    EXPECT_EQ(r.p, 0.05);
    EXPECT_NEAR(r.t, 3.1773, 5e-5);
    EXPECT_NEAR(r.CIb, 0.18976, 5e-6);
    EXPECT_NEAR(r.CIa, 0.62935, 5e-6);
    EXPECT_FALSE(state.Weighted);
    EXPECT_EQ(st.WeightSum, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(st.Weights[i], 1);
    EXPECT_NEAR(st.CentredX[0], -2, 1e-15);
    EXPECT_NEAR(st.CentredY[4], 10.1 - 6.02, 1e-14);
    EXPECT_EQ(st.Lod, LimitNotCalculated);

    // The graph scale: extremes widened by a twentieth of the span, ticks by the tick rule.
    const GraphScale& g = state.Scale;
    EXPECT_EQ(g.XMin, 1);
    EXPECT_EQ(g.XMax, 5);
    EXPECT_DOUBLE_EQ(g.XStart, 0.8);
    EXPECT_DOUBLE_EQ(g.XEnd, 5.2);
    EXPECT_DOUBLE_EQ(g.XRange, 4.4);
    EXPECT_DOUBLE_EQ(g.XTick, 0.5);
    EXPECT_DOUBLE_EQ(g.YStart, 1.7);
    EXPECT_DOUBLE_EQ(g.YEnd, 10.5);
    EXPECT_DOUBLE_EQ(g.YTick, 1);

    prompter.ExpectMessage("Calculate LOD, LOQ\nclick YES for calculation, NO for removing", AnswerYes);
    LodCalculationCommand(state, st);
    EXPECT_EQ(prompter.LastTitle(), "LOD, LOQ");
    EXPECT_NEAR(st.Lod, 0.31626, 5e-6);
    EXPECT_NEAR(st.Loq, 0.60554, 5e-6);

    // A new probability refits and leaves the limits of the earlier t.
    state.ProbabilityIndex = 6;
    EXPECT_EQ(ComputeRegression(state, st), FitOutcome::Done);
    EXPECT_EQ(st.Regression.p, 0.01);
    EXPECT_NEAR(st.Regression.t, StudentTTable(3).T(6), 1e-15);
    EXPECT_NEAR(st.Lod, 0.31626, 5e-6);

    prompter.ExpectMessage("Calculate LOD, LOQ*", AnswerNo);
    LodCalculationCommand(state, st);
    EXPECT_EQ(st.Lod, LimitNotCalculated);
    EXPECT_EQ(st.Loq, LimitNotCalculated);
}

TEST_F(Straightfit, RowsWithAnEmptyCellAreSkipped) {
    // Three complete rows out of six are enough; the third column is not used.
    state.Table = TableOf({{"1", nullptr, "2", "3", "9", nullptr},
                           {"5", "2", nullptr, "9", "11", nullptr},
                           {"7", "7", "7", "7", "7", "7"}});
    state.XColumn = 1;
    state.YColumn = 2;
    Choose();
    EXPECT_EQ(st.Regression.n, 3);
    EXPECT_EQ(st.X[0], 1);
    EXPECT_EQ(st.X[1], 3);
    EXPECT_EQ(st.X[2], 9);
    EXPECT_EQ(st.Y[2], 11);
    EXPECT_EQ(st.X.size(), 6u);
    EXPECT_EQ(state.Scale.XMin, 1);
    EXPECT_EQ(state.Scale.YMax, 11);
}

// The certified values to 13 digits at least, also with x in units 1E8 times larger (the texts
// get an exponent, so the scaled values are exact decimals): the slope and its standard
// deviation scale, the rest stays.
TEST_F(Straightfit, NistNorrisToThirteenDigitsAtAnyScale) {
    QFile file(QString(QUORVANE_TEST_DATA) + "/norris.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<QString> ys, xs;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(f.size(), 2) << line.toStdString();
        ys.push_back(f[0]);
        xs.push_back(f[1]);
    }
    ASSERT_EQ(xs.size(), 36u);
    const struct {
        const char* exponent;
        double scale;
    } scales[] = {{"", 1}, {"E-08", 1E-8}};
    for (const auto& sc : scales) {
        SCOPED_TRACE(sc.exponent);
        state.Table.Resize(36, 2);
        for (int r = 1; r <= 36; ++r) {
            state.Table.At(1, r) = Cell::FromText(*ParseNumberQuiet(xs[r - 1] + sc.exponent));
            state.Table.At(2, r) = Cell::FromText(*ParseNumberQuiet(ys[r - 1]));
        }
        state.XColumn = 1;
        state.YColumn = 2;
        Choose();
        const RegressionState& r = st.Regression;
        const auto near13 = [](double actual, double certified) {
            return std::fabs(actual - certified) <= 1e-13 * std::fabs(certified);
        };
        EXPECT_PRED2(near13, r.b, 1.00211681802045 / sc.scale);
        EXPECT_PRED2(near13, r.a, -0.262323073774029);
        EXPECT_PRED2(near13, std::sqrt(r.s2), 0.884796396144373);
        EXPECT_PRED2(near13, r.r2, 0.999993745883712);
        // The certified standard deviations of the estimates are sqrt(Vb) and sqrt(Va).
        EXPECT_PRED2(near13, std::sqrt(r.Vb), 0.429796848199937E-03 / sc.scale);
        EXPECT_PRED2(near13, std::sqrt(r.Va), 0.232818234301152);
        EXPECT_EQ(r.f, 34);
    }
}

// Concentrations in mol/L: a span of 1E-8 is as good as a span of 1.
TEST_F(Straightfit, SmallAbscissaeAreFitted) {
    state.Table = TableOf({{"1E-08", "2E-08", "3E-08"}, {"1", "2", "3.1"}});
    state.XColumn = 1;
    state.YColumn = 2;
    Choose();
    EXPECT_NEAR(st.Regression.b, 1.05E8, 1E-13 * 1.05E8);
    EXPECT_NEAR(st.Regression.a, -1 / 15.0, 1E-14);
    EXPECT_NEAR(state.Scale.XRange, 2.2E-8, 1E-22);
}

// A real that is not finite (a computed NaN or infinity) leaves its row out like a missing cell.
TEST_F(Straightfit, NonFiniteRealsAreLeftOutOfThePairs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    state.Table = TableOf({{"1", "2", "3", "4", "5", "6"}, {"2.1", "3.9", "6.2", "7.8", "10.1", "1"}});
    state.Table.At(2, 2) = Cell::FromReal(nan);
    state.Table.At(1, 4) = Cell::FromReal(inf);
    state.Table.At(2, 6) = Cell::FromReal(-inf);
    state.Table.At(1, 3) = Cell::FromReal(3); // a finite real is a value as any other
    state.XColumn = 1;
    state.YColumn = 2;
    Choose();
    ASSERT_EQ(st.Regression.n, 3);
    EXPECT_EQ(st.X[0], 1);
    EXPECT_EQ(st.X[1], 3);
    EXPECT_EQ(st.X[2], 5);
    EXPECT_EQ(state.Scale.YMax, 10.1);
    EXPECT_NEAR(st.Regression.b, 2, 1e-13);
    EXPECT_TRUE(std::isfinite(st.Regression.s2));
}

TEST_F(Straightfit, WeightsSumToNAndSolveTheWeightedNormalEquations) {
    LoadExample();
    Choose();
    // s = x: weights proportional to 1/x^2.
    ASSERT_TRUE(Continue({"x"}, ""));
    EXPECT_TRUE(state.Weighted);
    double sum = 0, raw = 0;
    for (int i = 0; i < 5; ++i) {
        sum += st.Weights[i];
        raw += 1 / st.X[i] / st.X[i];
        EXPECT_NEAR(st.Weights[i] * st.X[i] * st.X[i], st.Weights[0], 1e-13);
    }
    EXPECT_NEAR(sum, 5, 1e-13);
    EXPECT_NEAR(st.WeightSum, 5, 1e-13);
    EXPECT_NEAR(st.WeightFactor, 5 / raw, 1e-13);
    // The fitted line makes the weighted residuals and their moments about x vanish.
    const RegressionState& r = st.Regression;
    double m0 = 0, m1 = 0;
    for (int i = 0; i < 5; ++i) {
        const double e = st.Y[i] - YFromX(r, st.X[i]);
        m0 += st.Weights[i] * e;
        m1 += st.Weights[i] * st.X[i] * e;
    }
    EXPECT_NEAR(m0, 0, 1e-12);
    EXPECT_NEAR(m1, 0, 1e-12);
    EXPECT_LT(r.xm, 3); // the small x weigh more
    const double b = r.b, a = r.a;

    // The scale of the formula does not matter.
    ASSERT_TRUE(Continue({"1000", "*", "x"}, ""));
    EXPECT_NEAR(st.Regression.b, b, 1e-12);
    EXPECT_NEAR(st.Regression.a, a, 1e-12);
    EXPECT_NEAR(st.WeightSum, 5, 1e-13);
}

TEST_F(Straightfit, FormulaValuesBelowTheFloorCountAsTheFloor) {
    LoadExample();
    Choose();
    // s = x - 3 is -2, -1, 0, 1, 2; floored at 0.5: 0.5, 0.5, 0.5, 1, 2.
    ASSERT_TRUE(Continue({"x", "-", "3"}, "0.5"));
    EXPECT_EQ(st.MinimumWeightSd, 0.5);
    const double raw[5] = {4, 4, 4, 1, 0.25};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(st.Weights[i], raw[i] * 5 / 13.25, 1e-13) << i;
}

TEST_F(Straightfit, ConstantFormulaEqualsTheUnweightedFit) {
    LoadExample();
    Choose();
    const RegressionState plain = st.Regression;
    ASSERT_TRUE(Continue({"2"}, ""));
    EXPECT_TRUE(state.Weighted);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(st.Weights[i], 1, 1e-15);
    EXPECT_NEAR(st.WeightFactor, 4, 1e-15);
    const RegressionState& w = st.Regression;
    EXPECT_NEAR(w.b, plain.b, 1e-13);
    EXPECT_NEAR(w.a, plain.a, 1e-13);
    EXPECT_NEAR(w.s2, plain.s2, 1e-13);
    EXPECT_NEAR(w.r2, plain.r2, 1e-13);
    EXPECT_NEAR(w.CIa, plain.CIa, 1e-13);
    EXPECT_NEAR(w.CIb, plain.CIb, 1e-13);
}

// A weighting that fails at its fourth point changes nothing: neither the switch, nor the
// weights, nor the line.
TEST_F(Straightfit, FailedWeightingKeepsThePreviousState) {
    LoadExample();
    Choose();
    for (bool weightedBefore : {false, true}) {
        SCOPED_TRACE(weightedBefore);
        if (weightedBefore) {
            ASSERT_TRUE(Continue({"x"}, ""));
        }
        const std::vector<double> weights = st.Weights;
        const RegressionState line = st.Regression;
        const double factor = st.WeightFactor;

        // sqr(4.5 - x) is fine for x = 1..4 and fails at x = 5.
        EXPECT_FALSE(Continue({"sqr", "(", "4.5", "-", "x", ")"}, "0.1",
                              "Calculation error for x = 5. Function must be changed"));
        EXPECT_EQ(prompter.LastTitle(), "Define Function");
        EXPECT_EQ(prompter.LastFlags(), Exclamation);
        EXPECT_EQ(state.Weighted, weightedBefore);
        EXPECT_EQ(st.Weights, weights);
        EXPECT_EQ(st.WeightFactor, factor);
        EXPECT_EQ(st.Regression.b, line.b);
        EXPECT_EQ(st.Regression.a, line.a);
        EXPECT_EQ(st.Regression.xm, line.xm);
        EXPECT_EQ(state.InputStatus, "");

        // The probability dialog's recompute fails the same way for the formula now in place.
        if (weightedBefore) {
            st.WeightFunction = Formula({"ln", "(", "x", "-", "2", ")"});
            prompter.ExpectMessage("Calculation error for x = 1. Function must be changed");
            EXPECT_EQ(ComputeRegression(state, st), FitOutcome::WeightingFailed);
            EXPECT_EQ(state.InputStatus, "Error");
            EXPECT_TRUE(state.Weighted);
            EXPECT_EQ(st.Weights, weights);
            state.InputStatus.clear();
        }
    }
}

// A standard deviation floored at 0 or below gives no weight: it is the formula's calculation
// error at that x, not a division by zero.
TEST_F(Straightfit, NoStandardDeviationAboveZeroIsACalculationError) {
    LoadExample();
    Choose();
    // No floor entered (0): s = x - 3 gives -2 at x = 1, floored to 0.
    EXPECT_FALSE(Continue({"x", "-", "3"}, "", "Calculation error for x = 1. Function must be changed"));
    EXPECT_FALSE(state.Weighted);

    // A floor of -1 stored by the question (it warns, then the empty answer ends it).
    st.WeightFunction = Formula({"x", "-", "3"});
    prompter.ExpectInput(MinimalSdPrompt, "-1")
        .ExpectMessage("Entry for minimal std. dev. is to small (<= 0) ! Try again")
        .ExpectInput(MinimalSdPrompt, "")
        .ExpectMessage("Calculation error for x = 1. Function must be changed");
    EXPECT_FALSE(WeightedRegressionContinue(state, st));
    EXPECT_EQ(st.MinimumWeightSd, -1);

    // A formula that is 0 at one point only: (x - 4)^2.
    st.MinimumWeightSd = 0;
    EXPECT_FALSE(
        Continue({"^2", "(", "x", "-", "4", ")"}, "", "Calculation error for x = 4. Function must be changed"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(st.Weights[i], 1);
    EXPECT_TRUE(std::isfinite(st.Regression.b));

}

// Weights are relative: an SD formula scaled by any factor gives the same weights and line,
// also where 1/s^2 itself is no real (s near 1E-200 or 1E200).
TEST_F(Straightfit, WeightsAndLineDoNotDependOnTheScaleOfTheSdFormula) {
    LoadExample();
    Choose();
    ASSERT_TRUE(Continue({"x"}, ""));
    const std::vector<double> weights = st.Weights;
    const RegressionState line = st.Regression;
    // The box reads factors up to 1E+-99; their products take s beyond.
    const std::vector<std::vector<const char*>> formulas = {
        {"1E-99", "*", "x"}, {"1E-99", "*", "1E-99", "*", "x"}, {"1E99", "*", "x"}, {"1E99", "*", "1E99", "*", "x"}};
    for (const auto& tokens : formulas) {
        SCOPED_TRACE(tokens.size() == 3 ? tokens[0] : std::string(tokens[0]) + "^2");
        st.WeightFunction = UserFunction{};
        for (const char* t : tokens) {
            st.WeightFunction.Tokens[st.WeightFunction.Count++] = t;
            st.WeightFunction.Formula += t;
        }
        prompter.ExpectInput(MinimalSdPrompt, "");
        ASSERT_TRUE(WeightedRegressionContinue(state, st));
        EXPECT_TRUE(state.Weighted);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(st.Weights[i], weights[i], 1e-15 * weights[i]) << i;
        EXPECT_NEAR(st.WeightSum, 5, 1e-15);
        EXPECT_NEAR(st.Regression.b, line.b, 1e-14);
        EXPECT_NEAR(st.Regression.a, line.a, 1e-14);
        EXPECT_NEAR(st.Regression.s2, line.s2, 1e-14);
    }
}

TEST_F(Straightfit, NewColumnsClearTheFormulaAndSwitchWeightingOff) {
    LoadExample();
    Choose();
    ASSERT_TRUE(Continue({"x"}, "0.25"));
    ASSERT_TRUE(state.Weighted);
    st.Lod = 1;
    st.Loq = 2;
    Choose();
    EXPECT_FALSE(state.Weighted);
    EXPECT_EQ(st.WeightFunction.Count, 0);
    for (const QString& t : st.WeightFunction.Tokens) EXPECT_TRUE(t.isEmpty());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(st.Weights[i], 1);
    EXPECT_EQ(st.Lod, LimitNotCalculated);
    EXPECT_EQ(st.Loq, LimitNotCalculated);
    EXPECT_EQ(st.MinimumWeightSd, 0.25); // the floor outlives the choice
    // A recompute after that stays unweighted.
    EXPECT_EQ(ComputeRegression(state, st), FitOutcome::Done);
    EXPECT_FALSE(state.Weighted);
    EXPECT_NEAR(st.Regression.b, 1.99, 1e-12);
}

struct Refusal {
    const char* name;
    std::vector<const char*> x, y;
    const char* message;
    int step;
    bool ordinateInstruction; // else the abscissa's
};

TEST_F(Straightfit, RefusalsOfTheColumnChoice) {
    const Refusal cases[] = {
        {"two complete pairs",
         {"1", "2", "3"},
         {"4", nullptr, "5"},
         "Less than 3 data points\nChoose other vectors",
         2,
         true},
        {"abscissa range 0",
         {"2", "2", "2"},
         {"1", "2", "3"},
         "Abscissa range is 0, end of calculations, select other abscissa vector !",
         1,
         false},
        {"ordinate range 0",
         {"1", "2", "3"},
         {"5", "5", "5"},
         "Ordinate range is 0, end of calculations, select other ordinate vector !",
         2,
         true},
        // A span just above 1E-14 of the values' size whose sum of squares is not above the
        // square of that fraction of the sum of x^2: 68 units of the last place of 1.
        {"Sxx 0",
         {"1", "1", "1.000000000000015"},
         {"1", "2", "3"},
         "Sxx=0, end of calculations, select other abscissa vector !",
         1,
         false},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        state.Table = TableOf({{"9", "9", "9"}, c.x, c.y});
        state.XColumn = 2;
        state.YColumn = 3;
        state.DataWindowStep = 2;
        prompter.ExpectMessage(c.message);
        const ColumnChoiceOutcome out = SelectVectorsAndCompute(state, st);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(prompter.LastFlags(), Exclamation);
        EXPECT_EQ(prompter.LastTitle(), "");
        EXPECT_EQ(out.DataWindowStep, c.step);
        EXPECT_EQ(state.DataWindowStep, c.step);
        EXPECT_EQ(out.ProceedText, c.ordinateInstruction
                                       ? "Column 2 is independent variable x.\nSelect column for stochastic variable y"
                                       : "Select column for independent variable x");
        EXPECT_EQ(state.InputStatus, "");
        EXPECT_FALSE(state.Weighted);
    }
}

TEST_F(Straightfit, SlopeZeroGivesNoDetectionLimits) {
    state.Table = TableOf({{"1", "2", "3"}, {"1", "2", "1"}});
    state.XColumn = 1;
    state.YColumn = 2;
    Choose();
    ASSERT_EQ(st.Regression.b, 0);
    EXPECT_FALSE(XFromY(st.Regression, 1).has_value());
    prompter.ExpectMessage("Calculate LOD, LOQ*", AnswerYes)
        .ExpectMessage("Calculation of LOD,LOQ not possible, because slope < 0");
    LodCalculationCommand(state, st);
    EXPECT_EQ(st.Lod, LimitNotCalculated);
    EXPECT_EQ(st.Loq, LimitNotCalculated);
}

TEST_F(Straightfit, AskMinimalStdDevUntilAboveZero) {
    LoadExample();
    state.YColumn = 2;
    prompter
        .ExpectInput("If a std. dev. being used for calculating the weights is near zero or negative, this "
                     "results in a bias for the respective data points.\nFor this case enter the minimal std. "
                     "deviation in units of [u2]",
                     "abc")
        .ExpectMessage("Entry 'abc' is not a readable number.*")
        .ExpectInput(MinimalSdPrompt, "0")
        .ExpectMessage("Entry for minimal std. dev. is to small (<= 0) ! Try again")
        .ExpectInput(MinimalSdPrompt, "0,05");
    EXPECT_TRUE(AskMinimalStdDev(state, st));
    EXPECT_EQ(st.MinimumWeightSd, 0.05);
    EXPECT_EQ(state.InputStatus, "");
    EXPECT_EQ(prompter.LastTitle(), "");

    // An empty answer (or one of blanks) keeps the value.
    prompter.ExpectInput(MinimalSdPrompt, "").ExpectInput(MinimalSdPrompt, "   ");
    EXPECT_FALSE(AskMinimalStdDev(state, st));
    EXPECT_FALSE(AskMinimalStdDev(state, st));
    EXPECT_EQ(st.MinimumWeightSd, 0.05);
}

TEST_F(Straightfit, WeightedRegressionCommand) {
    LoadExample();
    Choose();
    ASSERT_TRUE(Continue({"x"}, ""));
    const double weightedSlope = st.Regression.b;

    prompter.ExpectMessage("Perform weighted Straight Fit\nclick YES for calculation, NO for removing", AnswerYes);
    EXPECT_EQ(WeightedRegressionCommand(state, st), WeightCommandOutcome::ShowEditor);
    EXPECT_EQ(prompter.LastTitle(), "Weighted Straightfit");
    EXPECT_EQ(prompter.LastFlags(), YesNo | Question);
    EXPECT_TRUE(state.Weighted);
    EXPECT_EQ(st.Regression.b, weightedSlope);

    prompter.ExpectMessage("Perform weighted Straight Fit*", AnswerNo);
    EXPECT_EQ(WeightedRegressionCommand(state, st), WeightCommandOutcome::ShowGraph);
    EXPECT_FALSE(state.Weighted);
    EXPECT_NEAR(st.Regression.b, 1.99, 1e-12);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(st.Weights[i], 1);
}

TEST_F(Straightfit, ChooseVectorsResetsLimits) {
    st.Lod = 1;
    st.Loq = 2;
    st.LowerSpecLimit = 3;
    st.UpperSpecLimit = 4;
    st.MinimumWeightSd = 0.5;
    ResetForChooseVectors(st);
    EXPECT_EQ(st.Lod, LimitNotCalculated);
    EXPECT_EQ(st.Loq, LimitNotCalculated);
    EXPECT_EQ(st.LowerSpecLimit, 0);
    EXPECT_EQ(st.UpperSpecLimit, 0);
    EXPECT_EQ(st.MinimumWeightSd, 0.5);
}

TEST(WeightedMean, DividesByN) {
    const std::vector<double> v = {1, 2, 3, 100};
    const std::vector<double> w = {0.5, 1, 1.5, 7};
    EXPECT_DOUBLE_EQ(WeightedMean(v, w, 3), (0.5 + 2 + 4.5) / 3);
    EXPECT_EQ(WeightedMean(v, w, 0), 0);
    EXPECT_DOUBLE_EQ(WeightedMean(v, w, 9), (0.5 + 2 + 4.5 + 700) / 4); // never beyond the vectors
}

// Against the exact sum of the products of the same doubles: far from 0, near the largest and
// smallest reals, and with cancellation.
TEST(WeightedMean, ToTheLastDigitAtAnyScale) {
    const auto make = [](double offset, double step, double scale) {
        std::vector<double> v;
        for (int i = 0; i < 1001; ++i) v.push_back((offset + step * std::sin(0.7 * i)) * scale);
        return v;
    };
    const struct {
        const char* what;
        std::vector<double> v;
    } sets[] = {
        {"1E9 + 1E-6", make(1E9, 1E-6, 1)},
        {"near the largest reals", make(1, 0.01, 1.5E308)},
        {"near 1E-300", make(1, 0.01, 1E-300)},
        {"about 0", make(0.001, 1, 1)},
    };
    // Weights that sum to n, as the fit's do, from 1/x^2.
    std::vector<double> w;
    double raw = 0;
    for (int i = 0; i < 1001; ++i) raw += 1.0 / ((1 + i) * (1.0 + i));
    for (int i = 0; i < 1001; ++i) w.push_back(1001 / raw / ((1 + i) * (1.0 + i)));
    for (const auto& set : sets) {
        mpq_class exact = 0;
        for (size_t i = 0; i < set.v.size(); ++i) exact += qv::testing::Exact(set.v[i]) * qv::testing::Exact(w[i]);
        exact /= 1001;
        EXPECT_GE(qv::testing::CorrectDigits(WeightedMean(set.v, w, 1001), qv::testing::ToLongDouble(exact)), 15.4)
            << set.what;
    }
}

} // namespace
