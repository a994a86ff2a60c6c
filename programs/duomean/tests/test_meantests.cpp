/*
 * Checks the calculation behind Duomean without opening a window. Numbers go in as a ready input
 * record, as two table columns or as six typed texts, and the tests read back the stored input,
 * the F-test and the rows of the t-test variants. The F-test and the two counts decide which
 * variants are computed, so many tests first compare the list of computed variants and only then
 * the numbers in their rows. The loading and entry tests share a small session of prompter, state
 * and results; the refusal tests fill it with earlier results first, so that an unwanted change
 * would show.
 */
#include "Distributions.h"
#include "ExactArithmetic.h"
#include "NumberText.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "TestTables.h"
#include "duomean/MeanTests.h"
#include "duomean/Results.h"
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>
#include <vector>

using namespace qv;
using namespace qv::duomean;

namespace {

// The arguments come in pairs, means, then standard deviations, then counts, the same order as the
// texts of a manual entry.
DuomeanInput Input(double mean1, double mean2, double s1, double s2, int n1, int n2) {
    DuomeanInput in;
    in.Mean1 = mean1;
    in.Mean2 = mean2;
    in.S1 = s1;
    in.S2 = s2;
    in.N1 = n1;
    in.N2 = n2;
    return in;
}

// Lists the computed variants in ascending order, so a test can compare the whole selection with
// one literal list and notices a surplus variant as well as a lacking one.
std::vector<int> ComputedVariants(const DuomeanResults& r) {
    std::vector<int> ks;
    for (int k = 1; k <= VariantCount; ++k)
        if (r.Computed(k)) ks.push_back(k);
    return ks;
}

// Variants count from 1 and the table from 0, so variant 4 is element 3. A k of 0 would wrap to a
// huge index. The reference points into r, which must therefore outlive it; do not pass a
// temporary.
const TestRow& Row(const DuomeanResults& r, int k) { return r.TestTable[static_cast<size_t>(k - 1)]; }

// With both standard deviations 1 and both counts 10, Vd is 1/10 + 1/10 = 0.2, the degrees of
// freedom are 10 + 10 - 2 = 18 and t is 1 / sqrt(0.2) = 2.2361. That exceeds the critical 2.1016,
// hence the verdict H1.
TEST(RunDuomeanTests, EqualCountsAndVariancesGiveVariantFourAlone) {
    const DuomeanResults r = RunDuomeanTests(Input(10, 11, 1, 1, 10, 10));
    EXPECT_EQ(r.FTest.F, 1);
    // A tolerance of 0 demands the very same double as the table function returns.
    EXPECT_NEAR(r.FTest.FCrit, FCritical95(9, 9), 0);
    EXPECT_EQ(ComputedVariants(r), std::vector<int>{4});
    const TestRow& v4 = Row(r, 4);
    EXPECT_NEAR(v4.Vd, 0.2, 1e-15);
    EXPECT_EQ(v4.Df, 18);
    EXPECT_NEAR(v4.T, 2.2361, 5e-5);
    EXPECT_NEAR(v4.TCrit, 2.1016, 5e-5);
    EXPECT_EQ(v4.Verdict, "H1");
    EXPECT_EQ(v4.Refs, "[1, 3, 5]");
    // The exact one-tailed probability of t = sqrt(5) with 18 degrees of freedom (regularised
    // incomplete beta function, mpmath at 30 digits).
    EXPECT_NEAR(v4.P, 0.0191248073, 2e-6);
    // A verdict of H1 counts 2 towards the score: one test gives 2 here, three give 6 in the next
    // test, and three H0 verdicts leave 0.
    EXPECT_EQ(r.Score, 2);
    EXPECT_EQ(r.TestCount, 1);
}

// Here 1/10 + 1/12 = 0.18333 is the Vd of variants 1 and 2. Variant 3 is larger by the factor
// 22/20, the sum of the counts over the degrees of freedom, which gives 0.20167 and so a smaller
// t.
TEST(RunDuomeanTests, UnequalCountsGiveVariantsOneToThree) {
    const DuomeanResults r = RunDuomeanTests(Input(10, 11, 1, 1, 10, 12));
    EXPECT_EQ(ComputedVariants(r), (std::vector<int>{1, 2, 3}));
    const double vd[] = {0.18333, 0.18333, 0.20167};
    const double t[] = {2.3355, 2.3355, 2.2268};
    const char* refs[] = {"[1, 2, 7]", "[3, 4]", "[5, 6]"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Row(r, k).Vd, vd[k - 1], 5e-6);
        EXPECT_EQ(Row(r, k).Df, 20);
        EXPECT_NEAR(Row(r, k).T, t[k - 1], 5e-5);
        // The critical value and the probability are compared exactly, because the test calls the
        // table functions with the same arguments; only the numbers typed in above as rounded
        // decimals need a tolerance.
        EXPECT_EQ(Row(r, k).TCrit, StudentT95(20));
        EXPECT_EQ(Row(r, k).Verdict, "H1");
        EXPECT_EQ(Row(r, k).Refs, refs[k - 1]);
        EXPECT_EQ(Row(r, k).P, TTailProbability(Row(r, k).T, 20));
    }
    EXPECT_EQ(r.Score, 6);
    EXPECT_EQ(r.TestCount, 3);
}

TEST(RunDuomeanTests, DifferentVariancesGiveVariantsFiveToSeven) {
    // F = 9 either way round, and FCrit keeps N1 - 1 first: the degrees of freedom are not
    // exchanged with the ratio.
    for (const auto& in : {Input(10, 11, 3, 1, 10, 10), Input(10, 11, 1, 3, 10, 10)}) {
        const DuomeanResults r = RunDuomeanTests(in);
        EXPECT_DOUBLE_EQ(r.FTest.F, 9);
        EXPECT_NEAR(r.FTest.FCrit, 3.18, 0.01);
        EXPECT_EQ(ComputedVariants(r), (std::vector<int>{5, 6, 7}));
        // The three variants share Vd = 9/10 + 1/10 = 1 and t = 1 and differ only in their degrees
        // of freedom. The array starts at variant 5, hence the index k - 5.
        const int df[] = {11, 8, 10};
        for (int k = 5; k <= 7; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(Row(r, k).Vd, 1, 1e-15);
            EXPECT_EQ(Row(r, k).Df, df[k - 5]);
            EXPECT_NEAR(Row(r, k).T, 1, 1e-15);
            EXPECT_EQ(Row(r, k).Verdict, "H0");
        }
        EXPECT_EQ(r.Score, 0);
        EXPECT_EQ(r.TestCount, 3);
    }
    // Equal counts cannot show the order of the degrees of freedom, as (9, 9) reads the same both
    // ways. Here the wider set has four values and stands first in a and second in b: the ratio
    // stays the same, but the critical value is looked up at (3, 9) and then at (9, 3).
    const DuomeanResults a = RunDuomeanTests(Input(10, 11, 3, 1, 4, 10));
    const DuomeanResults b = RunDuomeanTests(Input(10, 11, 1, 3, 10, 4));
    EXPECT_EQ(a.FTest.F, b.FTest.F);
    EXPECT_EQ(a.FTest.FCrit, FCritical95(3, 9));
    EXPECT_EQ(b.FTest.FCrit, FCritical95(9, 3));
}

TEST(RunDuomeanTests, DegreesOfFreedomAtTheirBounds) {
    // Two values with a much larger spread: variant 6 would fall below 1 degree of freedom.
    const DuomeanResults r = RunDuomeanTests(Input(10, 11, 100, 1, 2, 10));
    ASSERT_EQ(ComputedVariants(r), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(Row(r, 6).Df, 1);
    EXPECT_EQ(Row(r, 5).Df, 1); // Int(3 - a little) - 2
    EXPECT_EQ(Row(r, 7).Df, 1);
    // The largest tables: 32767 values each are 65532 degrees of freedom, beyond 16 bits.
    const DuomeanResults big = RunDuomeanTests(Input(10, 10.02, 1, 1, 32767, 32767));
    EXPECT_EQ(Row(big, 4).Df, 65532);
    // At so many degrees of freedom the t distribution is practically the normal one, whose
    // two-sided 5 % limit is 1.96. The means differ by 0.02, which makes t about 2.56, so the
    // probability must be small but still above 0.
    EXPECT_NEAR(Row(big, 4).TCrit, 1.96, 0.001);
    EXPECT_GT(Row(big, 4).P, 0);
    EXPECT_LT(Row(big, 4).P, 0.5);
    // Standard deviations near the largest number text overflow the variances: no verdict from
    // a number that is not one, and no undefined conversion into the degrees of freedom.
    const DuomeanResults huge = RunDuomeanTests(Input(10, 11, 9E99, 1, 5, 7));
    for (int k : ComputedVariants(huge)) EXPECT_GE(Row(huge, k).Df, 1) << k;
}

TEST(EvaluateVariant, EveryProbabilityLiesWithinZeroAndOne) {
    // The series takes pi as 3.14159: for odd degrees of freedom it ends below 0 at a large t,
    // for even ones the rounding of 0.5 - A/2 may. Where it leaves a probability above 0 that is
    // shown; else the floor.
    const double ts[] = {0, 1E-300, 0.5, 3, 16.5, 1E3, 1E6, 1E9, 1E15, 1E300};
    // Odd and even values are mixed because the series behaves differently for them. The last two
    // lie just above 65532, the most that two sets of 32767 values reach.
    const int dfs[] = {1, 2, 3, 4, 9, 30, 31, 101, 1000, 32767, 65533, 65534};
    for (double t : ts)
        for (int df : dfs) {
            // Filling the row by hand allows any pairing of t and degrees of freedom, without
            // looking for counts that produce it. The means are 0 and t, and Sd is 1, so the
            // variant's t is the chosen t itself. As row refers into r, it shows what
            // EvaluateVariant writes.
            DuomeanInput in = Input(0, t, 1, 1, 10, 10);
            DuomeanResults r;
            TestRow& row = r.TestTable[0];
            row.Vd = row.Sd = 1;
            row.Df = df;
            EvaluateVariant(in, r, 1);
            const double series = TTailProbability(t, df);
            EXPECT_EQ(row.P, series > 0 ? series : TTailFloor) << t << ", " << df;
            EXPECT_GT(row.P, 0) << t << ", " << df;
            // The doubled, two-tailed probability is shown as well, so the one-tailed one may not
            // exceed 0.5, the value it has at t = 0.
            EXPECT_LE(2 * row.P, 1) << t << ", " << df;
        }
    // Means 10 and 1000 with SD 0.001: t near 1E6 with 3 degrees of freedom showed -4.22E-7.
    const DuomeanResults r = RunDuomeanTests(Input(10, 1000, 0.001, 0.001, 2, 3));
    ASSERT_EQ(ComputedVariants(r), (std::vector<int>{1, 2, 3}));
    // Cell 4 holds the one-tailed probability and cell 5 its double, so the floor must appear as
    // 1.0E-10 and 2.0E-10, never as zero or a negative number.
    for (const VariantLine& line : VariantLines(r)) {
        EXPECT_EQ(Row(r, line.Variant).P, TTailFloor);
        EXPECT_EQ(line.Cells[4].trimmed(), "1.0E-10");
        EXPECT_EQ(line.Cells[5].trimmed(), "2.0E-10");
    }
}

// A table of two or more columns; nullopt is an empty cell.
DataTable TableOf(const std::vector<std::vector<std::optional<double>>>& columns) {
    // Columns may differ in length. The table gets as many rows as the longest one, and a shorter
    // column simply has no cells written below its end.
    size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    DataTable t;
    t.FilePath = "two.dat";
    // Cells are addressed by column, then row, both from 1, while the vectors count from 0. Each
    // number passes through its text and the number parser before it becomes a cell; the parser's
    // result is used unchecked, so the values given must have a readable text.
    t.Resize(static_cast<int>(rows), static_cast<int>(columns.size()));
    for (size_t c = 0; c < columns.size(); ++c)
        for (size_t r = 0; r < columns[c].size(); ++r)
            if (columns[c][r])
                t.At(static_cast<int>(c + 1), static_cast<int>(r + 1)) =
                    Cell::FromText(*ParseNumberQuiet(PlainNumberText(*columns[c][r])));
    return t;
}

// Members are constructed in the order they are declared, and the state is built from the
// prompter, so the prompter has to stay first.
struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    DuomeanState st;
};

TEST(LoadTwoColumns, ReadsBothSetsAndRuns) {
    Session s;
    // The empty cell in the first column is skipped, not read as zero: four rows give N1 = 3 and
    // the mean 30/3 = 10. The second column sums to 45.5, so its mean is 11.375, and its squared
    // deviations add up to 3.6875, which is divided by N2 - 1 = 3.
    s.state.Table = TableOf({{9, std::nullopt, 10, 11}, {10, 11, 12, 12.5}});
    s.state.ViewMode = "N1";
    s.state.DataWindowStep = 2;
    s.st.FirstColumn = 1;
    s.st.SecondColumn = 2;
    // The flag and the view mode start with values that a successful load must reset.
    s.st.ManualEntry = true;
    const LoadOutcome out = LoadTwoColumns(s.state, s.st);
    ASSERT_TRUE(out.Success);
    EXPECT_FALSE(s.st.ManualEntry);
    EXPECT_EQ(s.st.Values1, (std::vector<double>{9, 10, 11}));
    EXPECT_EQ(s.st.Input.N1, 3);
    EXPECT_EQ(s.st.Input.N2, 4);
    EXPECT_DOUBLE_EQ(s.st.Input.Mean1, 10);
    EXPECT_DOUBLE_EQ(s.st.Input.Mean2, 11.375);
    EXPECT_DOUBLE_EQ(s.st.Input.S1, 1);
    EXPECT_DOUBLE_EQ(s.st.Input.S2, std::sqrt(3.6875 / 3));
    EXPECT_EQ(s.st.Results.TestCount, 3);
    EXPECT_EQ(s.state.ViewMode, "");
}

// A refusal of the first column sends the user back to step 1, while a refusal of the second keeps
// step 2 and repeats that the first is already chosen. The limit of three applies to values, not
// rows: {1, empty, 2} spans three rows but is still too short.
TEST(LoadTwoColumns, RefusalsKeepTheLastInputAndSayWhereToGoOn) {
    const QString secondPrompt = "Column 1 is first data set.\nSelect column for second data set";
    struct Case {
        const char* name;
        std::vector<std::optional<double>> first, second;
        QString message;
        int step;
        QString prompt;
    };
    const Case cases[] = {
        {"two first values",
         {1, std::nullopt, 2},
         {1, 2, 3},
         "Less than 3 data points in first vector\nChoose other vector",
         1,
         "Select column for first data set"},
        {"equal first values",
         {4, 4, 4},
         {1, 2, 3},
         "Range of first data set is 0, end of calculations, select other vector !",
         1,
         "Select column for first data set"},
        {"two second values",
         {1, 2, 3},
         {1, 2},
         "Less than 3 data points in second vector\nChoose other vector",
         2,
         secondPrompt},
        {"equal second values",
         {1, 2, 3},
         {7, 7, 7, 7},
         "Range of second data set is 0, end of calculations, select other vector !",
         2,
         secondPrompt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        // These are the remains of an earlier run. Equal counts gave one test, whereas a load with
        // columns of other sizes could store something else, so the checks below would notice a
        // partial overwrite.
        s.st.Input = Input(10, 11, 1, 1, 10, 10);
        s.st.Results = RunDuomeanTests(s.st.Input);
        s.st.Values1 = {5};
        s.state.ViewMode = "Stdv2";
        s.state.Table = TableOf({c.first, c.second});
        s.state.DataWindowStep = 2;
        s.st.FirstColumn = 1;
        s.st.SecondColumn = 2;
        const LoadOutcome out = LoadTwoColumns(s.state, s.st);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.DataWindowStep, c.step);
        EXPECT_EQ(s.state.DataWindowStep, c.step);
        EXPECT_EQ(out.ProceedText, c.prompt);
        EXPECT_EQ(s.st.Input, Input(10, 11, 1, 1, 10, 10));
        EXPECT_EQ(s.st.Results.TestCount, 1);
        EXPECT_EQ(s.st.Values1, std::vector<double>{5});
        EXPECT_EQ(s.state.ViewMode, "Stdv2");
    }
}

// Two data sets and a column without spread, in the units ShiftedColumnsFile makes of them.
QByteArray DataSetsFile(const QByteArray& exponent, int shift = 0) {
    return ShiftedColumnsFile({"a", "b", "c"},
                              {{"10.3", "9.8", "10.1", "10.6", "9.9", "10.2"},
                               {"11.2", "10.4", "12.1", "11.7", "10.9", "11.5", "12.3"},
                               {"5.5", "5.5", "5.5", "5.5"}},
                              exponent, shift);
}

TEST(LoadTwoColumns, TheSameFileInOtherUnitsGivesTheSameDecisionsAndResultsScaled) {
    // Sets the columns and the step anew at every call, so one session can be loaded again after a
    // refusal.
    const auto load = [](const char* exponent, int shift, int first, int second, Session& s) {
        EXPECT_TRUE(ReadDataBytes(DataSetsFile(exponent, shift), s.state));
        s.st.FirstColumn = first;
        s.st.SecondColumn = second;
        s.state.DataWindowStep = 2;
        return LoadTwoColumns(s.state, s.st);
    };
    Session ref;
    ASSERT_TRUE(load("", 0, 1, 2, ref).Success);
    const DuomeanResults& r = ref.st.Results;
    ASSERT_EQ(ComputedVariants(r), (std::vector<int>{5, 6, 7}));
    // Compares by ratio. A fixed tolerance of 1E-12 would accept anything at the scale 1E-200,
    // where every value is far smaller than the tolerance itself.
    const auto near = [](double value, double expected) { return std::fabs(value / expected - 1) < 1E-12; };
    // The scale is the factor that the exponent or the shift puts on the values: "E-60" goes with
    // 1E-60 and a shift of 200 with 1E200. At the outer two a plain square leaves the range of a
    // double, as 1E400 overflows and 1E-400 becomes 0, so the spread must be found without
    // squaring unscaled values.
    const struct {
        const char* exponent;
        int shift;
        double scale;
    } scales[] = {{"", 0, 1}, {"E-60", 0, 1E-60}, {"E+60", 0, 1E60}, {"", 200, 1E200}, {"", -200, 1E-200}};
    for (const auto& c : scales) {
        SCOPED_TRACE(c.scale);
        Session s;
        ASSERT_TRUE(load(c.exponent, c.shift, 1, 2, s).Success);
        const DuomeanInput& in = s.st.Input;
        // Mean and standard deviation as exact arithmetic on the same doubles gives them.
        for (const auto& [values, mean, sd] :
             {std::tuple{s.st.Values1, in.Mean1, in.S1}, {s.st.Values2, in.Mean2, in.S2}}) {
            const long double exactMean = qv::testing::ToLongDouble(qv::testing::ExactMean(values));
            // The sum of squares is divided by the count less one, 5 for the first column and 6
            // for the second, as for the standard deviation of a sample.
            const long double exactSd =
                std::sqrt(qv::testing::ToLongDouble(qv::testing::ExactSumOfSquares(values)) / (values.size() - 1));
            EXPECT_GE(qv::testing::CorrectDigits(mean, exactMean), 14);
            EXPECT_GE(qv::testing::CorrectDigits(sd, exactSd), 14);
        }
        EXPECT_TRUE(near(in.S1, c.scale * ref.st.Input.S1));
        EXPECT_TRUE(near(in.Mean2, c.scale * ref.st.Input.Mean2));
        EXPECT_TRUE(near(s.st.Results.FTest.F, r.FTest.F));
        EXPECT_EQ(ComputedVariants(s.st.Results), ComputedVariants(r));
        // Means, standard deviations and Sd carry the unit and grow with the scale; F, t, P, the
        // degrees of freedom and the verdicts have none and must stay. Vd is not compared, since
        // it grows with the square of the scale and would not fit a double at 1E200.
        for (int k : ComputedVariants(r)) {
            const TestRow &row = Row(s.st.Results, k), &expected = Row(r, k);
            EXPECT_EQ(row.Df, expected.Df) << k;
            EXPECT_TRUE(near(row.Sd, c.scale * expected.Sd)) << k;
            EXPECT_TRUE(near(row.T, expected.T)) << k;
            EXPECT_TRUE(near(row.P, expected.P)) << k;
            EXPECT_EQ(row.Verdict, expected.Verdict) << k;
        }
        EXPECT_TRUE(ResultsAreFinite(in, s.st.Results));
        // A column of equal values has no spread in any units.
        Session flat;
        // The flat column has four values, so it passes the minimum count and reaches the check of
        // its range. It is tried in both places because the message names the data set, not the
        // column.
        EXPECT_EQ(load(c.exponent, c.shift, 1, 3, flat).Message,
                  "Range of second data set is 0, end of calculations, select other vector !");
        EXPECT_EQ(load(c.exponent, c.shift, 3, 1, flat).Message,
                  "Range of first data set is 0, end of calculations, select other vector !");
    }
}

const ManualEntryTexts TypedExample{"10", "11", "1", "1", "10", "10"};

TEST(ReadManualEntry, AllSixPassedAreStoredAndRun) {
    Session s;
    s.state.ViewMode = "Mean1";
    ManualEntryTexts texts = TypedExample;
    texts.Mean2 = "11,0"; // the number parser's decimal comma
    const ManualEntryOutcome out = ReadManualEntry(s.state, s.st, texts);
    ASSERT_TRUE(out.Success);
    EXPECT_TRUE(out.Message.isEmpty());
    EXPECT_EQ(s.st.Input, Input(10, 11, 1, 1, 10, 10));
    EXPECT_EQ(ComputedVariants(s.st.Results), std::vector<int>{4});
    EXPECT_EQ(s.state.ViewMode, "");
    // A count is rounded to a whole number, halves to even.
    texts.Number1 = "12.5";
    ASSERT_TRUE(ReadManualEntry(s.state, s.st, texts).Success);
    EXPECT_EQ(s.st.Input.N1, 12);
    // Standard deviations are judged against their means: the same sets in units 1E20 times
    // larger pass as well, and give the same tests.
    const ManualEntryTexts small{"1.0E-19", "1.1E-19", "1E-20", "1E-20", "10", "10"};
    ASSERT_TRUE(ReadManualEntry(s.state, s.st, small).Success);
    EXPECT_EQ(ComputedVariants(s.st.Results), std::vector<int>{4});
    // The unit cancels: 1E-20 / (1E-20 * sqrt(0.2)) is sqrt(5), as for the sets 10 and 11.
    EXPECT_NEAR(Row(s.st.Results, 4).T, std::sqrt(5.0), 1E-12);
}

TEST(ReadManualEntry, ARefusedEntryChangesNothing) {
    struct Case {
        const char* name;
        ManualEntryTexts texts;
        QString warning; // shown by the number parser
        QString message;
        EntryField focus;
        bool clear;
    };
    // Starts from the valid example and changes only what the case is about, so the refusal can
    // have no other cause.
    const auto with = [](auto set) {
        ManualEntryTexts t = TypedExample;
        set(t);
        return t;
    };
    // Empty or unreadable fields are to be cleared and focused, without a message of their own. A
    // count above 32767 is focused but keeps its text; the other refusals name no field. A spread
    // of 1E-09 at a mean of 1E+06 is only 1E-15 of it, close to the resolution of a double, and
    // counts as none. In the last case each value is acceptable alone, but F would be (1E+80 /
    // 1E-80) squared = 1E+320, above the largest double, about 1.8E+308.
    const Case cases[] = {
        {"empty field", with([](ManualEntryTexts& t) { t.Stdv1 = ""; }), "", "", EntryField::Stdv1, true},
        {"unreadable", with([](ManualEntryTexts& t) { t.Number2 = "1O"; }), "Entry '1O' is not a readable number.*", "",
         EntryField::Number2, true},
        {"count beyond 16 bits", with([](ManualEntryTexts& t) { t.Number1 = "40000"; }), "",
         "Illegal operation: Number too large", EntryField::Number1, false},
        {"one measurement", with([](ManualEntryTexts& t) { t.Number1 = "1"; }), "",
         "Illegal operation: Number too small", EntryField::None, false},
        {"no spread", with([](ManualEntryTexts& t) { t.Stdv2 = "0"; }), "", "Illegal operation: standard deviation = 0",
         EntryField::None, false},
        {"negative spread", with([](ManualEntryTexts& t) { t.Stdv1 = "-2"; }), "",
         "Illegal operation: standard deviation = 0", EntryField::None, false},
        {"spread lost in the mean's rounding", with([](ManualEntryTexts& t) { t.Mean1 = "1E+06", t.Stdv1 = "1E-09"; }),
         "", "Illegal operation: standard deviation = 0", EntryField::None, false},
        {"F beyond the numbers",
         with([](ManualEntryTexts& t) { t.Mean1 = "0", t.Mean2 = "1E-80", t.Stdv1 = "1E+80", t.Stdv2 = "1E-80"; }), "",
         "Illegal operation: results out of number range", EntryField::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        if (!c.warning.isEmpty()) s.prompter.ExpectMessage(c.warning);
        // Unequal counts of 5 and 6 leave variants 1 to 3 behind, while the typed example would
        // give variant 4 alone, so results replaced by mistake are recognisable.
        s.st.Input = Input(3, 4, 0.5, 0.5, 5, 6);
        s.st.Results = RunDuomeanTests(s.st.Input);
        s.state.ViewMode = "N2";
        const ManualEntryOutcome out = ReadManualEntry(s.state, s.st, c.texts);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.Focus, c.focus);
        EXPECT_EQ(out.ClearField, c.clear);
        EXPECT_TRUE(s.prompter.Done());
        EXPECT_EQ(s.state.InputStatus, "");
        // Neither the input nor the results of the last run have changed.
        EXPECT_EQ(s.st.Input, Input(3, 4, 0.5, 0.5, 5, 6));
        EXPECT_EQ(ComputedVariants(s.st.Results), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(s.state.ViewMode, "N2");
    }
}

// New sets get six empty fields. Otherwise the fields show the stored input: with three decimals
// for means and two for standard deviations after a data file, so 10.123456 becomes " 10.123", but
// with all digits after a manual entry, so that confirming the window again does not round what
// was typed.
TEST(ManualEntryTextsFor, NewSetsOpenEmptyAndKeepTheInput) {
    DuomeanState st;
    st.Input = Input(10.123456, 11, 1.23456, 2, 10, 12);
    EXPECT_EQ(ManualEntryTextsFor(st, true), ManualEntryTexts{});
    EXPECT_EQ(st.Input.N1, 10); // the results can be shown again on Exit
    EXPECT_EQ(ManualEntryTextsFor(st, false), (ManualEntryTexts{" 10.123", " 11.000", " 1.23", " 2.00", "10", "12"}));
    st.ManualEntry = true;
    EXPECT_EQ(ManualEntryTextsFor(st, false), (ManualEntryTexts{"10.123456", "11", "1.23456", "2", "10", "12"}));
}

} // namespace
