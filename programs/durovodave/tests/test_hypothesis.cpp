/*
 * Checks a hypothesis test of a TEST mean against a REFERENCE mean along the path a user takes:
 * columns are chosen and read into means and SDs, these are shown as texts, and the accepted entry
 * yields critical limits, beta and graph scales. Most cases with a data table build a Session,
 * whose scripted prompter is told beforehand which messages to expect and is asked at the end
 * whether all of them came. The stored input, the table's file path and the data window step are
 * shared between the calls, so the tests check what a refused step leaves untouched as closely as
 * what an accepted one writes.
 */
#include "DialogDefaults.h"
#include "ExactArithmetic.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "Statistics.h"
#include "TestTables.h"
#include "durovodave/HypothesisResults.h"
#include "durovodave/HypothesisTest.h"
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <tuple>
#include <vector>

using namespace qv;
using namespace qv::durovodave;

namespace {

// Sets the six test parameters and leaves columns, value lists and counts at their defaults. The
// order is mean, SD, mean, SD, unlike Entry below, which takes both means before both SDs.
HypothesisInput Input(int test, double alpha, double refMean, double refSd, double testMean, double testSd) {
    HypothesisInput in;
    in.Test = test;
    in.Alpha = alpha;
    in.RefMean = refMean;
    in.RefStdDev = refSd;
    in.TestMean = testMean;
    in.TestStdDev = testSd;
    return in;
}

// The worked examples. Independent check: the limits from the suite's quantile polynomial, beta
// from 0.5 erfc(-z / sqrt 2) of Python's math module at those limits: 0.3619594 (tests 1 and 2)
// and 0.4826497 (test 3); the suite's probability polynomial agrees to 1.5E-7.
TEST(ComputeTypeTwoRisk, WorkedExamples) {
    struct Case {
        int test;
        double refMean, testMean;
        double limit, upperLimit, beta;
    };
    // Test 1 by hand: the limit is 10 + 1.6468 * 1 = 11.6468, and beta is the probability below it
    // under the test mean, at z = 11.6468 - 12 = -0.3532, so 0.36196. Test 3 takes the probability
    // between its two limits.
    const Case cases[] = {
        {TestGreater, 10, 12, 11.6468, 0, 0.36196},
        {TestLess, 12, 10, 10.3532, 0, 0.36196}, // the mirror of test 1
        {TestDiffers, 10, 12, 8.0434, 11.9566, 0.48265},
    };
    for (const Case& c : cases) {
        const HypothesisInput in = Input(c.test, 0.05, c.refMean, 1, c.testMean, 1);
        const HypothesisResult r = ComputeTypeTwoRisk(in);
        SCOPED_TRACE(c.test);
        EXPECT_NEAR(r.CriticalLimit, c.limit, 5E-5);
        EXPECT_NEAR(ShownBeta(c.test, r), c.beta, 5E-6);
        // The tolerance of 2E-7 leaves room for the 1.5E-7 by which the probability polynomial may
        // differ from the independent value; the check above it only covers the five printed
        // digits.
        EXPECT_NEAR(ShownBeta(c.test, r), c.test == TestDiffers ? 0.4826497 : 0.3619594, 2E-7);
        if (c.test == TestDiffers) {
            EXPECT_NEAR(r.UpperCriticalLimit, c.upperLimit, 5E-5);
            // Two limits symmetric about the reference mean.
            EXPECT_NEAR(r.CriticalLimit + r.UpperCriticalLimit, 2 * c.refMean, 1E-12);
            // The two-sided test splits alpha evenly: 0.05 / 2 = 0.025 below the lower limit and
            // the same above the upper one, which is 0.975 counted from the left.
            EXPECT_DOUBLE_EQ(r.LowerTailProbability, 0.025);
            EXPECT_DOUBLE_EQ(r.UpperTailProbability, 0.975);
        }
    }
    // Test 1's limit is the reference mean plus the suite's quantile times its SD.
    const HypothesisResult r1 = ComputeTypeTwoRisk(Input(TestGreater, 0.05, 3, 2.5, 9, 1));
    // An SD other than 1 shows that the quantile is multiplied by it: 3 + 2.5 * 1.6468 = 7.117.
    EXPECT_DOUBLE_EQ(r1.CriticalLimit, 3 + 2.5 * NormalQuantile(0.95));
    EXPECT_DOUBLE_EQ(r1.TailProbability, 0.95);
    // Pins the suite's own approximation. The exact quantile is about 1.6449, so putting in a more
    // precise function would shift the limits in the worked examples by about 0.0019 and fail
    // them.
    EXPECT_NEAR(NormalQuantile(0.95), 1.6468, 5E-5);
    const HypothesisResult r2 = ComputeTypeTwoRisk(Input(TestLess, 0.05, 3, 2.5, 9, 1));
    // Test 2 rejects on the low side, so its limit lies below the reference mean and its tail
    // probability is alpha itself instead of 1 - alpha.
    EXPECT_LT(r2.CriticalLimit, 3);
    EXPECT_DOUBLE_EQ(r2.TailProbability, 0.05);
    EXPECT_EQ(r1.BetaText, BetaText(r1.Beta));
}

// Three decimals would turn 0.9996 into 1.000, a certainty the test doesn't have, so such a beta
// is shown as ">0.999", while 0.9994 still rounds to 0.999. The leading blank stands where ">"
// would, which keeps the texts equally wide.
TEST(ComputeTypeTwoRisk, BetaAsShown) {
    struct Case {
        double beta;
        const char* text;
        const char* percent;
    };
    const Case cases[] = {
        {0.9996, ">0.999", ">99.9"},
        {0.9994, " 0.999", " 99.9"},
        {0.36196, " 0.362", " 36.2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BetaText(c.beta), c.text) << c.beta;
        EXPECT_EQ(BetaPercentText(c.beta), c.percent) << c.beta;
    }
    // A test mean above the reference under test 2's hypothesis: beta 0.9996.
    const HypothesisResult r = ComputeTypeTwoRisk(Input(TestLess, 0.05, 10, 1, 11.7, 1));
    // The limit is 10 - 1.6468 = 8.3532, which is 3.3468 SDs below the test mean of 11.7. Nearly
    // the whole test distribution lies above it, hence a beta of 0.9996.
    EXPECT_NEAR(r.Beta, 0.9996, 5E-5);
    EXPECT_EQ(r.BetaText, ">0.999");
    EXPECT_EQ(r.BetaPercentText, ">99.9");
}

// Both graphs must share one abscissa so that a limit falls at the same place in each. It reaches
// 3.2 SDs beyond the means: 10 - 3.2 * 1 = 6.8 on the left and 12 + 3.2 * 0.5 = 13.6 on the right.
TEST(SetHypothesisScales, SharedAbscissaAndOrdinates) {
    GraphScale d, c;
    SetHypothesisScales(Input(TestGreater, 0.05, 10, 1, 12, 0.5), d, c);
    EXPECT_DOUBLE_EQ(d.XStart, 10 - 3.2);
    EXPECT_DOUBLE_EQ(d.XEnd, 12 + 1.6);
    EXPECT_DOUBLE_EQ(d.XMin, d.XStart);
    EXPECT_DOUBLE_EQ(d.XMax, d.XEnd);
    EXPECT_DOUBLE_EQ(d.XRange, d.XEnd - d.XStart);
    EXPECT_EQ(d.XTick, TickInterval(d.XRange));
    EXPECT_DOUBLE_EQ(d.YEnd, 1.0); // 0.5 over the smaller SD
    EXPECT_DOUBLE_EQ(d.YRange, 1.0);
    EXPECT_EQ(d.YTick, TickInterval(1.0));
    // Goes through the abscissa fields by pointer to member and compares exactly, since the
    // cumulative scale has to hold the same numbers and not merely close ones. The ordinate
    // differs: a probability runs from 0 to 1.
    for (double GraphScale::*f : {&GraphScale::XMin, &GraphScale::XMax, &GraphScale::XStart, &GraphScale::XEnd,
                                  &GraphScale::XRange, &GraphScale::XTick})
        EXPECT_EQ(c.*f, d.*f);
    EXPECT_EQ(c.YStart, 0);
    EXPECT_EQ(c.YEnd, 1);
    EXPECT_EQ(c.YRange, 1);
    EXPECT_EQ(c.YTick, 0.2);
}

// A table from its columns; nullptr is a missing cell.
DataTable TableOf(std::initializer_list<std::vector<const char*>> columns) {
    DataTable t;
    const int rows = static_cast<int>(columns.begin()->size());
    t.Resize(rows, static_cast<int>(columns.size()));
    int c = 1;
    for (const auto& column : columns) {
        // Table columns and rows count from 1, the vector from 0, hence the r - 1.
        for (int r = 1; r <= rows; ++r)
            if (column[r - 1]) t.At(c, r) = Cell::FromText(*ParseNumberQuiet(column[r - 1]));
        ++c;
    }
    // A real path marks the values as coming from a file. Tests of typed-in values replace it with
    // "none".
    t.FilePath = "/data/pair.dat";
    return t;
}

// Column 1: three values with gaps; 2: two values; 3: all equal; 4: a spread of five values.
struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    DurovodaveState st;
    Session() {
        state.Table = TableOf({{"1", nullptr, "2", nullptr, "4"},
                               {"5", "6", nullptr, nullptr, nullptr},
                               {"7", "7", "7", "7", nullptr},
                               {"10", "11", "12", "13", "14"}});
    }
};

// Compares the doubles exactly, without a tolerance: a refused or unchanged entry must leave the
// very same values, not recomputed ones.
void ExpectSameInput(const HypothesisInput& a, const HypothesisInput& b) {
    EXPECT_EQ(a.Test, b.Test);
    EXPECT_EQ(a.Alpha, b.Alpha);
    EXPECT_EQ(a.RefMean, b.RefMean);
    EXPECT_EQ(a.RefStdDev, b.RefStdDev);
    EXPECT_EQ(a.TestMean, b.TestMean);
    EXPECT_EQ(a.TestStdDev, b.TestStdDev);
    EXPECT_EQ(a.RefColumn, b.RefColumn);
    EXPECT_EQ(a.TestColumn, b.TestColumn);
    EXPECT_EQ(a.RefValues, b.RefValues);
    EXPECT_EQ(a.TestValues, b.TestValues);
    EXPECT_EQ(a.RefCount, b.RefCount);
    EXPECT_EQ(a.TestCount, b.TestCount);
}

TEST(ReadRefTestVectors, ReadsTheNonEmptyCells) {
    Session s;
    s.st.Input.RefColumn = 1;
    s.st.Input.TestColumn = 4;
    // Step 2 is the state in which the TEST column has just been chosen, so both columns are ready
    // to be read.
    s.state.DataWindowStep = 2;
    const VectorChoiceOutcome out = ReadRefTestVectors(s.state, s.st);
    EXPECT_TRUE(out.Success);
    const HypothesisInput& in = s.st.Input;
    EXPECT_EQ(in.RefCount, 3); // exactly 3 is enough; the empty cells are skipped
    EXPECT_EQ(in.RefValues, (std::vector<double>{1, 2, 4}));
    EXPECT_DOUBLE_EQ(in.RefMean, 7.0 / 3);
    // The variance divides by n - 1: the squared deviations of 1, 2 and 4 from 7/3 add up to 14/3,
    // and halved that is 7/3. For column 4 the sum is 10, divided by 4.
    EXPECT_NEAR(in.RefStdDev, 1.527525231651947, 1E-14); // sqrt(7/3)
    EXPECT_EQ(in.TestCount, 5);
    EXPECT_DOUBLE_EQ(in.TestMean, 12);
    EXPECT_NEAR(in.TestStdDev, 1.5811388300841898, 1E-14); // sqrt(2.5)
    EXPECT_TRUE(s.prompter.Done());
}

// The step returned tells the window which column to ask for again: 1 restarts with REFERENCE, 2
// keeps the REFERENCE column and names it in the prompt. The last case has column 0, meaning none
// chosen, and is refused like a column with too few values.
TEST(ReadRefTestVectors, RefusalsGoBackToTheColumnAtFault) {
    struct Case {
        int ref, test;
        QString message;
        int step;
        QString proceed;
    };
    const QString testPrompt = QString("Column %1 is REFERENCE data set.\nSelect column for TEST data set");
    const Case cases[] = {
        {2, 4, "Less than 3 data points in first vector\nChoose other vector", 1,
         "Select column for REFERENCE data set"},
        {3, 4, "REFERENCE data range is 0, end of calculations, select other vector !", 1,
         "Select column for REFERENCE data set"},
        {1, 2, "Less than 3 data points in second vector\nChoose other vector", 2, testPrompt.arg(1)},
        {4, 3, "TEST data range is 0, end of calculations, select other vector !", 2, testPrompt.arg(4)},
        {0, 4, "Less than 3 data points in first vector\nChoose other vector", 1,
         "Select column for REFERENCE data set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        Session s;
        s.st.Input = Input(TestGreater, 0.05, 1, 2, 3, 4);
        s.st.Input.RefColumn = c.ref;
        s.st.Input.TestColumn = c.test;
        s.state.DataWindowStep = 2;
        // The copy is taken after the columns are set, so the comparison at the end shows that a
        // refusal keeps the chosen columns as well as the earlier means and SDs.
        const HypothesisInput before = s.st.Input;
        s.prompter.ExpectMessage(c.message);
        const VectorChoiceOutcome out = ReadRefTestVectors(s.state, s.st);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.DataWindowStep, c.step);
        EXPECT_EQ(s.state.DataWindowStep, c.step);
        EXPECT_EQ(out.ProceedText, c.proceed);
        EXPECT_EQ(s.prompter.LastFlags(), Exclamation);
        EXPECT_TRUE(s.prompter.Done());
        ExpectSameInput(s.st.Input, before);
    }
}

// A REFERENCE and a TEST column and one without spread, in the units ShiftedColumnsFile makes.
QByteArray ColumnsFile(const QByteArray& exponent, int shift = 0) {
    return ShiftedColumnsFile({"ref", "test", "flat"},
                              {{"10.3", "9.8", "10.1", "10.6", "9.9", "10.2"},
                               {"11.2", "10.4", "12.1", "11.7", "10.9", "11.5", "12.3"},
                               {"5.5", "5.5", "5.5", "5.5"}},
                              exponent, shift);
}

TEST(ReadRefTestVectors, TheSameFileInOtherUnitsGivesTheSameDecisionsAndResultsScaled) {
    const auto read = [](const char* exponent, int shift, int ref, int test, Session& s) {
        // EXPECT and not ASSERT, because a fatal assertion returns void and can't stand in a
        // lambda that returns a value. A failed read is reported here and the reading goes on.
        EXPECT_TRUE(ReadDataBytes(ColumnsFile(exponent, shift), s.state));
        s.st.Input.RefColumn = ref;
        s.st.Input.TestColumn = test;
        s.state.DataWindowStep = 2;
        return ReadRefTestVectors(s.state, s.st);
    };
    // Compares by ratio, since an absolute tolerance would accept anything near 1E-200 and reject
    // rounding errors near 1E200. The expected value must not be 0.
    const auto near = [](double value, double expected) { return std::fabs(value / expected - 1) < 1E-12; };
    Session ref;
    ASSERT_TRUE(read("", 0, 1, 2, ref).Success);
    const struct {
        const char* exponent;
        int shift;
        double scale;
    } scales[] = {{"", 0, 1}, {"E-60", 0, 1E-60}, {"E+60", 0, 1E60}, {"", 200, 1E200}, {"", -200, 1E-200}};
    for (const auto& c : scales) {
        SCOPED_TRACE(c.scale);
        Session s;
        ASSERT_TRUE(read(c.exponent, c.shift, 1, 2, s).Success);
        HypothesisInput& in = s.st.Input;
        for (const auto& [values, mean, sd] :
             {std::tuple{in.RefValues, in.RefMean, in.RefStdDev}, {in.TestValues, in.TestMean, in.TestStdDev}}) {
            // The exact sum of squares is near 1E400 at the largest scale, too big for a double,
            // so the root is taken in long double before the comparison.
            const long double exactSd =
                std::sqrt(qv::testing::ToLongDouble(qv::testing::ExactSumOfSquares(values)) / (values.size() - 1));
            EXPECT_GE(qv::testing::CorrectDigits(mean, qv::testing::ToLongDouble(qv::testing::ExactMean(values))), 14);
            EXPECT_GE(qv::testing::CorrectDigits(sd, exactSd), 14);
        }
        EXPECT_TRUE(near(in.RefMean, c.scale * ref.st.Input.RefMean));
        EXPECT_TRUE(near(in.TestStdDev, c.scale * ref.st.Input.TestStdDev));
        for (int test : {TestGreater, TestLess, TestDiffers}) {
            SCOPED_TRACE(test);
            in.Test = test;
            in.Alpha = 0.05;
            ref.st.Input.Test = test;
            ref.st.Input.Alpha = 0.05;
            GraphScale d, cu, refD, refC;
            SetHypothesisScales(in, d, cu);
            SetHypothesisScales(ref.st.Input, refD, refC);
            const HypothesisResult r = ComputeTypeTwoRisk(in), expected = ComputeTypeTwoRisk(ref.st.Input);
            EXPECT_TRUE(near(r.CriticalLimit, c.scale * expected.CriticalLimit));
            // Beta is a probability and has no unit, so it is compared without the scale factor,
            // unlike the limits and the abscissa.
            EXPECT_NEAR(ShownBeta(test, r), ShownBeta(test, expected), 1E-12);
            EXPECT_EQ(r.BetaText, expected.BetaText);
            EXPECT_TRUE(near(d.XStart, c.scale * refD.XStart));
            EXPECT_TRUE(near(d.XTick, c.scale * refD.XTick));
            // A density is per unit of the abscissa, so its height shrinks as the values grow:
            // multiplying by the scale brings it back to the reference run.
            EXPECT_TRUE(near(d.YMax * c.scale, refD.YMax));
        }
        // The parameter dialog's texts accepted as shown: the file's values with all their
        // digits, the file kept.
        const HypothesisInput computed = in;
        // The texts are stored in Shown before validation, which needs them to recognise an entry
        // that was accepted as shown.
        s.st.Shown = LoadParameterTexts(s.state, computed);
        const ParameterTexts& t = s.st.Shown;
        const QString path = s.state.Table.FilePath;
        ASSERT_NE(path, TypedInPath);
        ASSERT_TRUE(ValidateHypothesisInput(s.state, s.st,
                                            {TestGreater, "0.05", t.RefMean, t.TestMean, t.RefStdDev, t.TestStdDev})
                        .Accepted);
        // Exact equality: had the rounded texts been read back, the mean would have only five
        // significant digits and differ here.
        EXPECT_EQ(s.st.Input.RefMean, computed.RefMean);
        EXPECT_EQ(s.st.Input.TestMean, computed.TestMean);
        EXPECT_EQ(s.st.Input.RefStdDev, computed.RefStdDev);
        EXPECT_EQ(s.st.Input.TestStdDev, computed.TestStdDev);
        EXPECT_EQ(s.state.Table.FilePath, path);
        HypothesisInput unscaled = ref.st.Input;
        // The loop above left test 3 in the reference input, while the entry accepted here is test
        // 1.
        unscaled.Test = TestGreater;
        EXPECT_TRUE(near(s.st.Result.CriticalLimit, c.scale * ComputeTypeTwoRisk(unscaled).CriticalLimit));
        EXPECT_TRUE(s.prompter.Done());

        // A column of equal values has no spread in any units.
        Session flat;
        // The messages are queued in the order of the two reads below: the flat column first as
        // TEST, then as REFERENCE.
        flat.prompter.ExpectMessage("TEST data range is 0, end of calculations, select other vector !")
            .ExpectMessage("REFERENCE data range is 0, end of calculations, select other vector !");
        EXPECT_FALSE(read(c.exponent, c.shift, 1, 3, flat).Success);
        EXPECT_FALSE(read(c.exponent, c.shift, 3, 1, flat).Success);
        EXPECT_TRUE(flat.prompter.Done());
    }
}

// Walks one session through the steps in order: each confirmed column moves the choice on, and a
// No or a refusal leaves both the step and the stored columns as they were.
TEST(ChooseDataColumn, ReferenceThenTest) {
    Session s;
    EXPECT_EQ(StartVectorChoice(s.state).ProceedText, "Select column for REFERENCE data set");
    EXPECT_EQ(s.state.DataWindowStep, 1);

    s.prompter.ExpectMessage("Confirm column 1 as REFERENCE data set", AnswerNo);
    VectorChoiceOutcome out = ChooseDataColumn(s.state, s.st, 1);
    EXPECT_EQ(s.state.DataWindowStep, 1);
    EXPECT_EQ(s.st.Input.RefColumn, 0);
    EXPECT_TRUE(out.ProceedText.isEmpty());

    s.prompter.ExpectMessage("Confirm column 1 as REFERENCE data set", AnswerYes);
    out = ChooseDataColumn(s.state, s.st, 1);
    EXPECT_EQ(s.state.DataWindowStep, 2);
    EXPECT_EQ(s.st.Input.RefColumn, 1);
    EXPECT_EQ(out.ProceedText, "Column 1 is REFERENCE data set.\nSelect column for TEST data set");

    // The REFERENCE column again is refused without a question.
    s.prompter.ExpectMessage("Column 1 is already the REFERENCE data set.*");
    out = ChooseDataColumn(s.state, s.st, 1);
    EXPECT_FALSE(out.Success);
    EXPECT_EQ(s.state.DataWindowStep, 2);
    EXPECT_EQ(s.st.Input.TestColumn, 0);
    EXPECT_EQ(s.st.Input.RefCount, 0);

    // Confirming the TEST column also reads both columns, so the means are there without a further
    // call.
    s.prompter.ExpectMessage("Confirm column 4 as TEST data set", AnswerYes);
    out = ChooseDataColumn(s.state, s.st, 4);
    EXPECT_TRUE(out.Success);
    EXPECT_EQ(s.st.Input.TestColumn, 4);
    EXPECT_DOUBLE_EQ(s.st.Input.TestMean, 12);
    EXPECT_TRUE(s.prompter.Done());
}

// A file's parameters are shown rounded, each text a number that reads back as the rounded
// value (also in exponent form and beyond the formatter's magnitudes); the values keep their
// digits.
TEST(LoadParameterTexts, FileValuesShownRoundedKeepTheirDigits) {
    // The digits are significant digits, not decimals: 0.0123456 with 3 gives 0.0123. A
    // non-negative number carries a leading blank where a negative one has its minus sign.
    const struct {
        double value;
        int digits;
        QString text; // "" a text written out in digits
    } cases[] = {
        {10.1234567, 5, " 10.123"},
        {0.0123456, 3, " 0.0123"},
        {-2.5, 5, "-2.5000"},
        {1.23456789E12, 5, " 1.2346E+12"},
        {-1.23456789E-12, 3, "-1.23E-12"},
        {2.5E120, 5, ""},
        {-1.98765E-150, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QString text = FileValueText(c.value, c.digits);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_FALSE(text.contains('E') && c.text.isEmpty()) << text.toStdString();
        const std::optional<double> back = ShownValue(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        // Rounding to n significant digits changes a value by at most half a unit in the last one,
        // relatively 0.5 * 10^(1 - n): 5E-5 for 5 digits and 5E-3 for 3.
        EXPECT_NEAR(*back / c.value, 1, 0.5 * std::pow(10.0, 1 - c.digits)) << text.toStdString();
    }

    Session s;
    s.st.Input = Input(TestDiffers, 0.05, 10.1234567, 0.0123456, -2.5E120, 1.98765);
    const HypothesisInput before = s.st.Input;
    ParameterTexts t = LoadParameterTexts(s.state, s.st.Input);
    EXPECT_EQ(t.Test, TestDiffers);
    EXPECT_EQ(t.Probab, "0.05");
    // Means are shown with five significant digits, SDs with three.
    EXPECT_EQ(t.RefMean, " 10.123");
    EXPECT_EQ(t.RefStdDev, " 0.0123");
    EXPECT_EQ(t.TestMean, FileValueText(-2.5E120, 5));
    ExpectSameInput(s.st.Input, before);

    // Without a file the values are the user's own, so they are shown with all their digits and no
    // leading blank.
    s.state.Table.FilePath = "none";
    s.st.Input = Input(NoTest, 0, 10.1234567, 2, 3, 4);
    t = LoadParameterTexts(s.state, s.st.Input);
    EXPECT_EQ(t.Test, NoTest);
    EXPECT_EQ(t.Probab, "0");
    EXPECT_EQ(t.RefMean, "10.1234567");
    EXPECT_TRUE(s.prompter.Done());
}

// Both means come before both SDs, the order of the entry's fields. Swapping arguments compiles
// without complaint, as all five are texts.
HypothesisEntry Entry(int test, const char* probab, const char* mean1, const char* mean2, const char* sd1,
                      const char* sd2) {
    return {test, probab, mean1, mean2, sd1, sd2};
}

TEST(ValidateHypothesisInput, AcceptedCommitsEverythingTogether) {
    Session s;
    s.state.Table.FilePath = "none";
    // The decimal comma in "0,05" is read like a point.
    const HypothesisEntryOutcome out = ValidateHypothesisInput(s.state, s.st, Entry(3, "0,05", "10", "12", "1", "1"));
    EXPECT_TRUE(out.Accepted);
    EXPECT_TRUE(out.FieldToClear.isEmpty());
    EXPECT_EQ(s.st.Input.Test, TestDiffers);
    EXPECT_DOUBLE_EQ(s.st.Input.Alpha, 0.05);
    EXPECT_NEAR(s.st.Result.CriticalLimit, 8.0434, 5E-5);
    EXPECT_NEAR(s.st.Result.UpperCriticalLimit, 11.9566, 5E-5);
    EXPECT_EQ(s.st.Result.BetaText, " 0.483");
    // With both SDs at 1 the abscissa runs from 10 - 3.2 to 12 + 3.2, and the ordinate ends at 0.5
    // / 1.
    EXPECT_DOUBLE_EQ(s.st.DensityScale.XStart, 6.8);
    EXPECT_DOUBLE_EQ(s.st.CumulativeScale.XEnd, 15.2);
    EXPECT_DOUBLE_EQ(s.st.DensityScale.YEnd, 0.5);
    EXPECT_EQ(s.state.Table.FilePath, "none");
    EXPECT_TRUE(s.prompter.Done());
}

// Every refusal leaves the stored parameters, result and scales as they were, so that Exit
// redraws the last accepted test (a refused SD of 0 would otherwise divide the densities by 0).
TEST(ValidateHypothesisInput, RefusalsChangeNothing) {
    struct Case {
        HypothesisEntry entry;
        QString message; // "" none beyond the parser's
        QString field;
    };
    // The order of the checks shows in the cases: an unselected test, then unreadable texts, then
    // the probability, the means and the SDs. A field to clear is named only for a text that is
    // empty or unreadable; a number out of range leaves it blank.
    const Case cases[] = {
        {Entry(0, "0.05", "10", "12", "1", "1"), "Illegal operation: Test not selected, try again", ""},
        {Entry(3, "", "10", "12", "1", "1"), "", "txtProbab"},
        {Entry(3, "0.05", "10", "12", "", "1"), "", "txtStdv1"},
        {Entry(3, "0.05", "10", "12", "1", "x1"), "Entry 'x1' is not a readable number.*", "txtStdv2"},
        {Entry(3, "0", "10", "12", "1", "1"), "Illegal operation: Probability out of range (>=1 or <=0)", ""},
        {Entry(3, "1", "10", "12", "1", "1"), "Illegal operation: Probability out of range (>=1 or <=0)", ""},
        // Equal means are reported before the SD of 0.
        {Entry(3, "0.05", "10", "10", "0", "1"), "Unnecessary test: Both means are equal", ""},
        {Entry(3, "0.05", "10", "12", "0", "1"), "Illegal operation: standard deviation negative or zero)", ""},
        {Entry(3, "0.05", "10", "12", "1", "-1"), "Illegal operation: standard deviation negative or zero)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + c.field.toStdString());
        Session s;
        // A test 1 from the file's columns is in force.
        s.st.Input = Input(TestGreater, 0.05, 10, 1, 12, 1);
        s.st.Input.RefColumn = 1;
        s.st.Input.TestColumn = 4;
        // Scales and result are computed as an accepted entry would leave them, so there is
        // something real to lose if a refusal wrote too early.
        SetHypothesisScales(s.st.Input, s.st.DensityScale, s.st.CumulativeScale);
        s.st.Result = ComputeTypeTwoRisk(s.st.Input);
        const HypothesisInput before = s.st.Input;
        const double limit = s.st.Result.CriticalLimit;
        const double xStart = s.st.DensityScale.XStart;
        if (!c.message.isEmpty()) s.prompter.ExpectMessage(c.message);

        const HypothesisEntryOutcome out = ValidateHypothesisInput(s.state, s.st, c.entry);
        EXPECT_FALSE(out.Accepted);
        EXPECT_EQ(out.FieldToClear, c.field);
        EXPECT_TRUE(s.prompter.Done());
        EXPECT_EQ(s.state.InputStatus, "");
        ExpectSameInput(s.st.Input, before);
        EXPECT_EQ(s.st.Result.CriticalLimit, limit);
        EXPECT_EQ(s.st.Result.UpperCriticalLimit, 0); // no stale test-3 limit either
        EXPECT_EQ(s.st.DensityScale.XStart, xStart);
        // The file name is dropped only with an accepted change.
        EXPECT_EQ(s.state.Table.FilePath, "/data/pair.dat");
    }
}

TEST(ValidateHypothesisInput, FileValueChangedByHandDropsTheFileName) {
    Session s;
    s.st.Input = Input(TestGreater, 0.05, 10.123, 1.23, 12, 1);
    // Unchanged file values and a new alpha keep the file.
    EXPECT_TRUE(ValidateHypothesisInput(s.state, s.st, Entry(1, "0.01", " 10.123", "12", " 1.23", "1")).Accepted);
    EXPECT_EQ(s.state.Table.FilePath, "/data/pair.dat");
    EXPECT_TRUE(s.prompter.Done());

    s.prompter.ExpectMessage("Reze which are calculated from file are manually changed. That is why the file name "
                             "is no longer used");
    EXPECT_TRUE(ValidateHypothesisInput(s.state, s.st, Entry(1, "0.01", "10.5", "12", "1.23", "2")).Accepted);
    EXPECT_EQ(s.state.Table.FilePath, "none");
    EXPECT_EQ(s.prompter.LastFlags(), Exclamation);
    EXPECT_DOUBLE_EQ(s.st.Input.RefMean, 10.5);
    EXPECT_DOUBLE_EQ(s.st.Input.TestStdDev, 2);
    // Typed-in values from now on: another change asks nothing.
    EXPECT_TRUE(ValidateHypothesisInput(s.state, s.st, Entry(1, "0.01", "11", "12", "1.23", "2")).Accepted);
    EXPECT_TRUE(s.prompter.Done());
}

// The dialog's texts of a file's values stand for the values with all their digits while none is
// changed; once one is, every value is what its text reads.
TEST(ValidateHypothesisInput, FileValuesAsShownKeepTheirDigitsUntilOneIsChanged) {
    Session s;
    s.st.Input = Input(TestGreater, 0.05, 10.1234567, 1.2345678, 12.3456789, 0.9876543);
    const HypothesisInput file = s.st.Input;
    s.st.Shown = LoadParameterTexts(s.state, s.st.Input);
    // A reference and not a copy, so both entries below use the texts that Shown holds at that
    // moment.
    const ParameterTexts& t = s.st.Shown;
    ASSERT_TRUE(
        ValidateHypothesisInput(s.state, s.st, {1, "0.05", t.RefMean, t.TestMean, t.RefStdDev, t.TestStdDev}).Accepted);
    ExpectSameInput(s.st.Input, file);
    EXPECT_TRUE(s.st.FileValues);
    // Shown as the dialog showed them, computed with the file's digits.
    EXPECT_EQ(HypothesisResultRows(s.st)[0].Value, "10.123");
    EXPECT_EQ(HypothesisResultRows(s.st)[4].Value, "0.988");
    EXPECT_EQ(s.st.Result.CriticalLimit, ComputeTypeTwoRisk(file).CriticalLimit);

    s.prompter.ExpectMessage("Reze which are calculated from file are manually changed.*");
    // Only the last text is changed, yet the other three values lose their hidden digits too:
    // 10.1234567 becomes 10.123, 12.3456789 becomes 12.346 and 1.2345678 becomes 1.23. Otherwise
    // the result would rest on digits the user no longer sees.
    ASSERT_TRUE(ValidateHypothesisInput(s.state, s.st, {1, "0.05", t.RefMean, t.TestMean, t.RefStdDev, "1"}).Accepted);
    EXPECT_EQ(s.state.Table.FilePath, "none");
    EXPECT_FALSE(s.st.FileValues);
    EXPECT_DOUBLE_EQ(s.st.Input.RefMean, 10.123);
    EXPECT_DOUBLE_EQ(s.st.Input.TestMean, 12.346);
    EXPECT_DOUBLE_EQ(s.st.Input.RefStdDev, 1.23);
    EXPECT_EQ(s.st.Input.TestStdDev, 1);
    EXPECT_TRUE(s.prompter.Done());
}

} // namespace
