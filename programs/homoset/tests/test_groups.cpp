/*
 * Checks the group statistics, the three test commands and the texts of their window against
 * figures worked out for small tables. The fixture keeps one shared state and one Homoset state,
 * and Choose fills both by loading a range of columns and then computing its statistics. The
 * commands decide from those stored statistics, so a test can overwrite a figure and see the
 * decision change. An accepted command sets its done flag and the view mode, while a refused one
 * sends a message and leaves both as they were. The last tests call the loader and the computation
 * directly to see what a success or a refusal leaves behind.
 */
#include "ColumnTables.h"
#include "Distributions.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "homoset/Groups.h"
#include "homoset/RangeTest.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::homoset;
using namespace qv::testing;

namespace {

// The tolerance is relative: an expected 2.5 allows 1.25e-6, enough for figures written to seven
// digits. An expected 0 would allow no deviation at all, so such values need EXPECT_NEAR with an
// absolute bound.
void ExpectDigits(double actual, double expected, double relative = 5e-7) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << "expected " << expected;
}

struct Groups : ::testing::Test {
    // Stands before state because members are initialised in declaration order and state is built
    // from the prompter.
    ScriptedPrompter prompter;
    SharedState state{prompter};
    HomosetState st;

    // Loads and computes the groups of columns first..last of the table.
    void Choose(const DataTable& table, int first, int last) {
        state.Table = table;
        FillCriticalQTable(st);
        // The third number is the count of columns, so 2 to 4 gives 3. Loading comes first because
        // the statistics are computed for the range it stores in st. A failed ASSERT here leaves
        // Choose but not the test that called it.
        ASSERT_TRUE(LoadGroups(state.Table, {first, last, last - first + 1}, st, state.Scale).Success);
        ASSERT_TRUE(ComputeGroupStatistics(state.Table, st).Success);
    }
};

TEST(StudentT95, FiguresTheRangeTestUses) {
    ExpectDigits(StudentT95(1), 12.7057661);
    // Pins the function's own figures, not those of a textbook: the usual two-sided 95 % value for
    // 2 degrees of freedom is 4.3027. Putting in a more exact quantile would fail here and shift
    // the reduced q values below.
    ExpectDigits(StudentT95(2), 4.3073732);
    ExpectDigits(StudentT95(10), 2.2289135);
    ExpectDigits(StudentT95(6), 2.446418);
}

// Groups of unequal size whose means do not differ significantly. Bartlett's statistic agrees
// with R's bartlett.test (K-squared = 4.2005, df = 2).
TEST_F(Groups, UnequalGroupsHomogeneousVariancesOnePopulation) {
    Choose(MakeTable({{1, 2, 3, 4}, {2, 4, 6, 8}, {3, 3.5, 4, 4.5, 5}}), 1, 3);
    // Indexed by column number, so entry 0 is unused.
    EXPECT_EQ(st.Count, (std::vector<int>{0, 4, 4, 5}));
    ExpectDigits(st.Mean[1], 2.5);
    ExpectDigits(st.Mean[2], 5);
    ExpectDigits(st.Mean[3], 4);
    const GroupStatistics& s = st.Statistics;
    EXPECT_EQ(s.TotalCount, 13);
    EXPECT_EQ(s.DfBetween, 2);
    EXPECT_EQ(s.DfWithin, 10);
    EXPECT_EQ(s.DfTotal, 12);
    ExpectDigits(s.GrandMean, 3.846154);
    ExpectDigits(s.BartlettM, 4.772187);
    // 1 + (1/3 + 1/3 + 1/4 - 1/10) / (3 * 2) = 1.136111, from group degrees of freedom 3, 3 and 4;
    // chi-square is then 4.772187 / 1.136111.
    ExpectDigits(s.BartlettC, 1.136111);
    ExpectDigits(s.ChiSquare, 4.200458);
    ExpectDigits(s.ChiSquareCritical, 5.980564);
    // The squares about the group means add up to 5 + 20 + 2.5; divided by 10 degrees of freedom
    // they give MSWithin.
    ExpectDigits(s.SSWithin, 27.5);
    ExpectDigits(s.SSBetween, 12.692308);
    ExpectDigits(s.MSWithin, 2.75);
    ExpectDigits(s.MSBetween, 6.346154);
    ExpectDigits(s.MSTotal, 3.349359);
    ExpectDigits(s.FValue, 2.307692);
    ExpectDigits(s.FCritical, 4.093524);
    EXPECT_TRUE(VariancesHomogeneous(s));
    EXPECT_FALSE(MeansDiffer(s));

    BartlettCommand(state, st);
    EXPECT_TRUE(st.BartlettDone);
    EXPECT_EQ(state.ViewMode, "Bartlett");
    // The flag picks the text: true for Bartlett's test, false for the variance analysis.
    const TestsWindowTexts bartlett = BuildTestsWindow(st, true);
    EXPECT_EQ(bartlett.Title, "Multiple Reze Sets: BARTLETT Test");
    ASSERT_EQ(bartlett.Rows.size(), 8);
    EXPECT_EQ(bartlett.Rows[0], (QStringList{"columns", "1  ...  3"}));
    EXPECT_EQ(bartlett.Rows[1], (QStringList{"number of data points", "13"}));
    EXPECT_EQ(bartlett.Rows[2], (QStringList{"grand mean", FormatSignificant(50.0 / 13, 5, 10)}));
    EXPECT_EQ(bartlett.Rows[3], (QStringList{"", ""}));
    EXPECT_EQ(bartlett.Rows[5], (QStringList{"corrected Chi2", FormatSignificant(s.ChiSquare, 3, 8)}));
    EXPECT_EQ(bartlett.Rows[7], (QStringList{"degrees of freedom", "2"}));
    EXPECT_EQ(bartlett.Interpretation, "  Interpretation:  standard deviations are not distinguishable (H0)");
    EXPECT_EQ(st.BartlettConclusion, "standard deviations are not distinguishable (H0)");

    EXPECT_TRUE(AnovaCommand(state, st));
    EXPECT_TRUE(st.AnovaDone);
    EXPECT_EQ(state.ViewMode, "Anova");
    const TestsWindowTexts anova = BuildTestsWindow(st, false);
    EXPECT_EQ(anova.Title, "Multiple Reze Sets:  ANALYSIS OF VARIANCE (ANOVA)");
    ASSERT_EQ(anova.Rows.size(), 12);
    // The row names a standard deviation, so it shows one: sqrt(MSTotal) = 1.83, not SSTotal = 40.2.
    EXPECT_EQ(anova.Rows[4],
              (QStringList{"over-all standard deviation", FormatSignificant(std::sqrt(3.349359), 3, 8)}));
    EXPECT_TRUE(anova.Rows[4][1].contains("1.83")) << anova.Rows[4][1].toStdString();
    // f1 counts within the groups (13 - 3) and f2 between them (3 - 1), which is why the critical
    // value's row names f2 first.
    EXPECT_EQ(anova.Rows[6], (QStringList{"(with f1 = 10 deg. of freedom)", ""}));
    EXPECT_EQ(anova.Rows[8], (QStringList{"(with f2 = 2 deg. of freedom)", ""}));
    EXPECT_EQ(anova.Rows[11][0], "tabulated critical F(f2, f1, p=0.05)");
    EXPECT_EQ(anova.Interpretation, "  Interpretation:  means belong to the same population (H0)");
    EXPECT_EQ(anova.SecondLine,
              "  between-group variance is insignificant relative to within-group variance (see F-test)");

    // F is 2.31 against a critical 4.09, so the range test is refused and the variance analysis
    // stays in view.
    prompter.ExpectMessage("MULTIPLE RANGE TEST not possible because all means belong to the same population");
    EXPECT_FALSE(RangeTestCommand(state, st));
    EXPECT_EQ(prompter.LastFlags(), Exclamation);
    EXPECT_FALSE(st.RangeTestDone);
    EXPECT_EQ(state.ViewMode, "Anova");
    EXPECT_TRUE(prompter.Done());
}

// Equal spreads and one shifted group: the range test runs and groups the first two means.
TEST_F(Groups, OneShiftedGroupThroughTheRangeTest) {
    Choose(MakeTable({{1, 2, 3}, {2, 3, 4}, {7, 8, 9}}), 1, 3);
    const GroupStatistics& s = st.Statistics;
    EXPECT_NEAR(s.ChiSquare, 0, 1e-12);
    // Each group has variance 1, so MSWithin is 1. The means 2, 3 and 8 about 13/3 give a between
    // sum of 62, over 2 degrees of freedom 31.
    ExpectDigits(s.FValue, 31);
    ExpectDigits(s.FCritical, 5.146777);
    EXPECT_TRUE(MeansDiffer(s));
    // Set by hand in place of running the two earlier commands.
    st.BartlettDone = st.AnovaDone = true;

    EXPECT_TRUE(RangeTestCommand(state, st));
    EXPECT_TRUE(st.RangeTestDone);
    EXPECT_EQ(state.ViewMode, "Homoset1");
    // The grouping is there as soon as the test is accepted, before its last view is built.
    ExpectDigits(ReducedQ(st, 1, 2), 0.500628);
    // The means lie 6 apart: 6 * sqrt(3 * 3 / (6 * 1)) / 2.446418 = 3.003767, the divisor being
    // StudentT95(6).
    ExpectDigits(ReducedQ(st, 1, 3), 3.003767);
    ExpectDigits(ReducedQ(st, 2, 3), 2.503139);
    // Passing means that the two means can be grouped: the reduced q stays below its critical
    // value.
    EXPECT_TRUE(PairPasses(st, 1, 2));  // against 1.00
    EXPECT_FALSE(PairPasses(st, 1, 3)); // against 1.02
    EXPECT_FALSE(PairPasses(st, 2, 3)); // against 1.00
    // For each position in the sorted order, the last position it can be grouped with. Position 2
    // reaches just itself and already lies within 1 to 2, so it starts no group of its own.
    EXPECT_EQ(st.ReachEnd, (std::vector<int>{0, 2, 2, 3}));
    ASSERT_EQ(st.Groups.Count(), 2);
    EXPECT_EQ(st.Groups.GroupStart, (std::vector<int>{1, 3}));
    EXPECT_EQ(st.Groups.GroupEnd, (std::vector<int>{2, 3}));
    EXPECT_EQ(DifferencePattern(st.Mean[st.SortedOrder[1]]), "0.0000");

    const TestsWindowTexts anova = BuildTestsWindow(st, false);
    EXPECT_EQ(anova.Interpretation, "  Interpretation:  means belong to two or more populations (H1)");
    EXPECT_EQ(anova.SecondLine,
              "  between-group variance is significantly larger than the within-group variance (see F-test)");
}

TEST_F(Groups, InhomogeneousVariancesRefuseTheVarianceAnalysis) {
    // The middle group steps by 4 where the others step by 0.01.
    Choose(MakeTable({{1, 1.01, 1.02, 1.03}, {1, 5, 9, 13}, {2, 2.01, 2.02, 2.03}}), 1, 3);
    EXPECT_FALSE(VariancesHomogeneous(st.Statistics));
    BartlettCommand(state, st);
    EXPECT_EQ(BuildTestsWindow(st, true).Interpretation,
              "  Interpretation:  standard deviations are inhomogeneous (H1)");
    prompter.ExpectMessage("ANOVA not possible because standard deviations are inhomogeneous");
    EXPECT_FALSE(AnovaCommand(state, st));
    EXPECT_FALSE(st.AnovaDone);
    EXPECT_EQ(state.ViewMode, "Bartlett");
    // Building the window after a refusal gives the reason in place of a conclusion.
    EXPECT_EQ(BuildTestsWindow(st, false).Interpretation,
              "  Interpretation:  ANOVA not possible because standard deviations are inhomogeneous");
    EXPECT_TRUE(prompter.Done());
}

// Equality is homogeneous for chi-square and one population for F.
TEST_F(Groups, EqualityAtTheCriticalValues) {
    Choose(MakeTable({{1, 2, 3}, {2, 3, 4}, {7, 8, 9}}), 1, 3);
    // Equality is written into the statistics directly, since data would hardly meet it exactly;
    // it fails if either comparison turns from strict to inclusive.
    st.Statistics.ChiSquare = st.Statistics.ChiSquareCritical;
    EXPECT_TRUE(AnovaCommand(state, st));
    st.Statistics.FValue = st.Statistics.FCritical;
    prompter.ExpectMessage("MULTIPLE RANGE TEST not possible because all means belong to the same population");
    EXPECT_FALSE(RangeTestCommand(state, st));
    EXPECT_TRUE(prompter.Done());
}

TEST_F(Groups, CountsSkipEmptyCellsAndWeightTheGrandMean) {
    Choose(MakeTable({{9}, {1, Empty, 3, Empty, 5, 7}, {Empty, 10, Empty, 12}, {20, 21, 22, 23, 24, 25}}), 2, 4);
    EXPECT_EQ(st.Count, (std::vector<int>{0, 0, 4, 2, 6}));
    const GroupStatistics& s = st.Statistics;
    EXPECT_EQ(s.TotalCount, 12);
    EXPECT_EQ(s.DfWithin, 9);
    EXPECT_EQ(s.DfTotal, 11);
    ExpectDigits(st.Mean[2], 4);
    ExpectDigits(st.Mean[3], 11);
    // Weighted by the counts this is 14.42; the plain mean of the three group means would be 12.5.
    ExpectDigits(s.GrandMean, (16 + 22 + 135) / 12.0);
    // The values 10 and 12 have squares summing to 2, divided by n - 1 = 1.
    ExpectDigits(st.StdDev[3], std::sqrt(2.0));
    EXPECT_EQ(GroupResultsRows(st)[0], (QStringList{"columns", "2  ...  4"}));
}

TEST_F(Groups, LoadSetsTheScaleFromTheChosenColumnsOnly) {
    state.Table = MakeTable({{-100, 100}, {1, 2, 3}, {2, 4}, {0, 5, 6, 9}});
    ASSERT_TRUE(LoadGroups(state.Table, {2, 4, 3}, st, state.Scale).Success);
    const GraphScale& g = state.Scale;
    // The abscissa runs from one below the first column to one above the last.
    EXPECT_EQ(g.XStart, 1);
    EXPECT_EQ(g.XEnd, 5);
    EXPECT_EQ(g.XRange, 4);
    EXPECT_EQ(g.XTick, 1);
    EXPECT_EQ(g.YMin, 0);
    EXPECT_EQ(g.YMax, 9);
    // A margin of 5 % of the data's range, 0.45 of 9, is added at both ends.
    EXPECT_DOUBLE_EQ(g.YStart, -0.45);
    EXPECT_DOUBLE_EQ(g.YEnd, 9.45);
    EXPECT_DOUBLE_EQ(g.YRange, 9.9);
    EXPECT_DOUBLE_EQ(g.YTick, 1); // 9.9 / 1 lies above 5
    EXPECT_EQ(st.Range.GroupCount, 3);
}

TEST_F(Groups, LoadRefusalsNameTheColumnAndChangeNothing) {
    state.Table = MakeTable({{1, 2}, {1, 2, 3}, {5, Empty, Empty}, {4}, {3, 3}, {3, 3, 3}, {3}});
    // This accepted load supplies the range and scale that the refusals must leave in place.
    ASSERT_TRUE(LoadGroups(state.Table, {1, 2, 2}, st, state.Scale).Success); // two values suffice
    const GraphScale before = state.Scale;
    struct Case {
        int first, last;
        const char* message;
    };
    const Case cases[] = {
        {2, 4, "Column 3 contains less than 2 values. Select other columns"},
        // the first short column is named; the later one is not examined
        {3, 7, "Column 3 contains less than 2 values. Select other columns"},
        // all values equal: no ordinate, refused before the tick rule takes a logarithm of 0
        {5, 6, "Ordinate range is 0, end of calculations, select other vectors !"},
    };
    for (const Case& c : cases) {
        const GroupOutcome out = LoadGroups(state.Table, {c.first, c.last, c.last - c.first + 1}, st, state.Scale);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(st.Range.FirstColumn, 1);
        EXPECT_EQ(st.Range.LastColumn, 2);
        EXPECT_EQ(state.Scale.YRange, before.YRange);
        EXPECT_EQ(state.Scale.YTick, before.YTick);
    }
}

TEST_F(Groups, ZeroStandardDeviationIsRefusedByColumnNumber) {
    Choose(MakeTable({{1, 2, 3}, {2, 3, 4}, {7, 8, 9}}), 1, 3);
    const GroupStatistics kept = st.Statistics;
    state.Table = MakeTable({{0}, {1, 2}, {4, 4, 4}, {5, 7}});
    // Loading accepts the constant column because the three columns together still span 1 to 7;
    // the zero spread is found in the computation.
    ASSERT_TRUE(LoadGroups(state.Table, {2, 4, 3}, st, state.Scale).Success);
    const GroupOutcome out = ComputeGroupStatistics(state.Table, st);
    EXPECT_FALSE(out.Success);
    EXPECT_EQ(out.Message, "Standard deviation of group 3 is equal to zero! Select other vectors");
    // The earlier set's figures survive the refusal, although the load before it succeeded.
    EXPECT_EQ(st.Statistics.TotalCount, kept.TotalCount);
    EXPECT_EQ(st.Statistics.FValue, kept.FValue);
}

} // namespace
