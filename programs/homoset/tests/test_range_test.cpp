/*
 * Checks the multiple range test from its smallest parts up to the finished tables: the critical q
 * table and its lookups, the sorting of means, the joining of reaches into groups, and the texts
 * of differences. The earlier tests put a state together by hand, while the last fixture takes a
 * small data table through LoadGroups, ComputeGroupStatistics and BuildRangeTest, in that order,
 * because each step reads what the one before it stored. Vectors that run over groups or sorted
 * positions carry an unused 0 at index 0, so the expected values start with it; the lists of group
 * starts and ends do not.
 */
#include "ColumnTables.h"
#include "NumberText.h"
#include "homoset/Groups.h"
#include "homoset/RangeTest.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::homoset;
using namespace qv::testing;

namespace {

TEST(CriticalQTable, FilledAsPrintedWithItsTwoIrregularCells) {
    HomosetState st;
    FillCriticalQTable(st);
    // Takes row and column counted from 1 and shifts both for the zero-based array, so q(26, 15)
    // reads CriticalQTable[25][14].
    const auto q = [&](int row, int column) { return st.CriticalQTable[row - 1][column - 1]; };
    for (int c = 1; c <= CriticalQColumns; ++c) {
        EXPECT_EQ(q(1, c), 100);
        EXPECT_EQ(q(3, c), 100);
    }
    for (int r = 1; r <= CriticalQRows; ++r) EXPECT_EQ(q(r, 1), 100);
    EXPECT_EQ(q(4, 2), 102);
    EXPECT_EQ(q(5, 6), 104);
    EXPECT_EQ(q(6, 6), 105);
    // Row 6 falls from 107 in column 5 to 105 in column 6, so a fill that lets values only rise
    // along a row fails here.
    EXPECT_EQ(q(6, 5), 107);
    EXPECT_EQ(q(16, 6), 113);
    EXPECT_EQ(q(22, 15), 121);
    EXPECT_EQ(q(25, 15), 127);
    EXPECT_EQ(q(26, 14), 125);
    EXPECT_EQ(q(26, 15), 130);
}

TEST(CriticalQTable, RowsFromDegreesOfFreedomColumnsFromSpans) {
    // The pairs sit on both sides of each step. Up to 21 the row equals the degrees of freedom,
    // then bands share a row: 22 to 24 still use row 21, 25 to 30 use row 22, and everything
    // tested above 120 ends in row 26.
    const std::pair<int, int> rows[] = {{2, 2},   {21, 21}, {22, 21}, {24, 21}, {25, 22},  {30, 22},  {31, 23},
                                        {40, 23}, {41, 24}, {60, 24}, {61, 25}, {120, 25}, {121, 26}, {5000, 26}};
    for (const auto& [df, row] : rows) EXPECT_EQ(CriticalQRow(df), row) << df;
    // Two neighbouring means have span 2 and use column 1. The column is span - 1 up to span 11;
    // after that some spans share one, as 11 and 12 do with column 10.
    const std::pair<int, int> columns[] = {{2, 1},   {3, 2},   {10, 9},  {11, 10}, {12, 10},
                                           {13, 11}, {16, 12}, {17, 13}, {19, 14}, {20, 14}};
    for (const auto& [span, column] : columns) EXPECT_EQ(CriticalQColumn(span), column) << span;
}

// Builds by hand the state the range test reads, without a data table. Groups are numbered from 1
// to k, and counts needs at least as many entries as means, since both are read with the same
// index.
HomosetState StateWithMeans(std::vector<double> means, std::vector<int> counts, double msWithin) {
    HomosetState st;
    FillCriticalQTable(st);
    const int k = static_cast<int>(means.size());
    st.Range = {1, k, k};
    st.Mean = {0};
    st.Count = {0};
    st.StdDev = {0};
    for (int g = 0; g < k; ++g) {
        st.Mean.push_back(means[g]);
        st.Count.push_back(counts[g]);
        // The spread of 1 per group is only a filler; the spread within groups comes from msWithin
        // below.
        st.StdDev.push_back(1);
        st.Statistics.TotalCount += counts[g];
    }
    // Copied after the loop, as before it Mean holds nothing but the padding element.
    st.MeanOffset = st.Mean;
    st.Statistics.MSWithin = msWithin;
    st.Statistics.PooledStdDev = std::sqrt(msWithin);
    return st;
}

TEST(SortGroupsByMean, AscendingWithEqualMeansInColumnOrder) {
    HomosetState st = StateWithMeans({5, 2, 5, 1, 2, 5}, {2, 2, 2, 2, 2, 2}, 1);
    SortGroupsByMean(st);
    // Mean 1 is in column 4, the two 2s in columns 2 and 5, the three 5s in columns 1, 3 and 6.
    // Equal means keep their column order, which makes the result repeatable.
    EXPECT_EQ(st.SortedOrder, (std::vector<int>{0, 4, 2, 5, 1, 3, 6}));
}

TEST(Grouping, ReachesStartAGroupOnlyWhereTheyGoFurther) {
    // Positions 1..5 reaching 3, 3, 5, 5, 5: two groups overlapping at position 3.
    const MeanGroups g = GroupsFromReaches({0, 3, 3, 5, 5, 5}, 1, 5);
    // Position 1 opens the group 1 to 3. Position 2 also reaches 3 and adds nothing, position 3
    // reaches 5 and opens a second group, and positions 4 and 5 get no further.
    EXPECT_EQ(g.GroupStart, (std::vector<int>{1, 3}));
    EXPECT_EQ(g.GroupEnd, (std::vector<int>{3, 5}));
    // Every mean on its own, and one group of all (positions 3..5 of columns 3 to 5).
    const MeanGroups alone = GroupsFromReaches({0, 0, 0, 3, 4, 5}, 3, 5);
    // The reaches are indexed by position itself, so with a first position of 3 the entries 0 to 2
    // are padding.
    EXPECT_EQ(alone.GroupStart, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(alone.GroupEnd, (std::vector<int>{3, 4, 5}));
    const MeanGroups all = GroupsFromReaches({0, 0, 0, 5, 5, 5}, 3, 5);
    EXPECT_EQ(all.GroupStart, (std::vector<int>{3}));
    EXPECT_EQ(all.GroupEnd, (std::vector<int>{5}));
}

TEST(Grouping, AFartherPassingPairExtendsTheGroupPastAFailingOne) {
    // The large middle group makes the near pair's q large (1.06 > 1.00 at 100 degrees of
    // freedom); the small far group passes against row 2's 1.00 (q 0.96).
    HomosetState st = StateWithMeans({0, 1.5, 1.9}, {2, 100, 2}, 1);
    BuildRangeTest(st);
    EXPECT_FALSE(PairPasses(st, 1, 2));
    EXPECT_TRUE(PairPasses(st, 1, 3));
    // The reach is the farthest position that passes, not the last one before a failure. Stopping
    // at the failing pair 1-2 would give position 1 a reach of 1 and split the group.
    EXPECT_EQ(st.ReachEnd, (std::vector<int>{0, 3, 3, 3}));
    EXPECT_EQ(st.Groups.GroupStart, (std::vector<int>{1}));
    EXPECT_EQ(st.Groups.GroupEnd, (std::vector<int>{3}));
}

// The pattern has five digits in all, and the integer digits of the mean decide where the point
// goes: 12.3 has two, which leaves three decimals. The sign does not count, so -12.3 gives the
// same pattern.
TEST(DifferencePattern, IntegerDigitsOfTheSmallerMean) {
    const std::pair<double, const char*> cases[] = {
        {12.3, "00.000"},
        {0.5, ".00000"},
        {250.5, "000.00"},
        {2, "0.0000"},
        {-12.3, "00.000"},
        {0, "0"},
        {99999, "00000."},
        // below 0.1 and from 100000 on the rule leaves no pattern
        {0.05, ""},
        {-0.001, ""},
        {123456, ""},
    };
    for (const auto& [mean, pattern] : cases) EXPECT_EQ(DifferencePattern(mean), pattern) << mean;
    // The second argument only picks the pattern: 12.3 gives 00.000, so 3.14159 is rounded to
    // three decimals and filled up with a leading zero.
    EXPECT_EQ(FormatDifference(3.14159, 12.3), "03.142");
    EXPECT_EQ(FormatDifference(1.25, 250.5), "001.25");
    // A mean of 0 has the pattern 0 without decimals, and the half is rounded up to 1.
    EXPECT_EQ(FormatDifference(0.5, 0), "1");
    // Without a pattern the difference falls back to FormatSignificant, below 0.1 as well as from
    // 100000 on.
    EXPECT_EQ(FormatDifference(0.0123456, 0.05), FormatSignificant(0.0123456, 5, 10));
    EXPECT_EQ(FormatDifference(2345678, 123456), FormatSignificant(2345678.0, 5, 10));
}

// Three groups of three values with means 2, 8 and 3 and a standard deviation of 1 each, so that
// the expected figures can be worked out by hand.
struct ValueTables : ::testing::Test {
    DataTable table = MakeTable({{1, 2, 3}, {7, 8, 9}, {2, 3, 4}});
    HomosetState st;
    void SetUp() override {
        FillCriticalQTable(st);
        GraphScale scale;
        // A failed ASSERT here ends SetUp, and the test body is then not run on a half-filled
        // state.
        ASSERT_TRUE(LoadGroups(table, {1, 3, 3}, st, scale).Success);
        ASSERT_TRUE(ComputeGroupStatistics(table, st).Success);
        BuildRangeTest(st);
    }
};

TEST_F(ValueTables, MeansTableAndTheRelativeSpreadOfAMeanOfZero) {
    const ValueTable t = MeansTable(table, st);
    EXPECT_EQ(t.FixedRows, 3);
    ASSERT_EQ(t.Cells.size(), 7);
    EXPECT_EQ(t.Cells[0], (QStringList{"", "1", "2", "3"}));
    EXPECT_EQ(t.Cells[1], (QStringList{"", "G1", "G2", "G3"}));
    EXPECT_EQ(t.Cells[2], (QStringList{"", "[mg]", "[mg]", "[mg]"}));
    EXPECT_EQ(t.Cells[3][0], "mean");
    EXPECT_EQ(t.Cells[3][2], FormatSignificant(8.0, 5, 10));
    EXPECT_EQ(t.Cells[5][0], "rel. std. dev. [%]");
    // A standard deviation of 1 on a mean of 2 is 50 percent.
    EXPECT_EQ(t.Cells[5][1], FormatSignificant(50.0, 3, 8));
    EXPECT_EQ(t.Cells[6], (QStringList{"N", "3", "3", "3"}));

    // The first group, -1 and 1, has mean 0, by which the relative spread cannot be divided; the
    // cell gets a text instead.
    const DataTable zero = MakeTable({{-1, 1}, {1, 2, 3}, {4, 5}});
    HomosetState z;
    GraphScale scale;
    ASSERT_TRUE(LoadGroups(zero, {1, 3, 3}, z, scale).Success);
    ASSERT_TRUE(ComputeGroupStatistics(zero, z).Success);
    EXPECT_EQ(MeansTable(zero, z).Cells[5][1], "not calc.");
}

TEST_F(ValueTables, RangeTestViewsInSortedOrder) {
    // Means 2 (column 1), 8 (column 2), 3 (column 3): sorted 1, 3, 2.
    EXPECT_EQ(st.SortedOrder, (std::vector<int>{0, 1, 3, 2}));
    const ValueTable part1 = RangeTestTable(table, st, "Homoset1");
    EXPECT_EQ(part1.FixedRows, 4);
    ASSERT_EQ(part1.Cells.size(), 6);
    EXPECT_EQ(part1.Cells[0], (QStringList{"", "3", "2"}));
    EXPECT_EQ(part1.Cells[1], (QStringList{"ordered", "G3", "G2"}));
    EXPECT_EQ(part1.Cells[2], (QStringList{"means", "[mg]", "[mg]"}));
    // Rows carry the smaller mean and columns the larger, so the smallest mean has no column and
    // the largest no row. The differences are 3 - 2 = 1 and 8 - 2 = 6, with four decimals from the
    // pattern of mean 2.
    EXPECT_EQ(part1.Cells[4], (QStringList{FormatSignificant(2.0, 5, 10), "1.0000", "6.0000"}));
    EXPECT_EQ(part1.Cells[5], (QStringList{FormatSignificant(3.0, 5, 10), "", "5.0000"}));

    const ValueTable part2 = RangeTestTable(table, st, "Homoset2");
    // With equal counts the q-values are proportional to the differences 1, 6 and 5: six times
    // 0.500628 is about 3.00377.
    EXPECT_EQ(part2.Cells[4][1], FormatSignificant(0.500628, 3, 8));
    EXPECT_EQ(part2.Cells[4][2], FormatSignificant(3.003767, 3, 8));
    EXPECT_EQ(part2.Cells[5][2], FormatSignificant(2.503139, 3, 8));

    const ValueTable part3 = RangeTestTable(table, st, "Homoset3");
    EXPECT_EQ(part3.FixedRows, 1);
    ASSERT_EQ(part3.Cells.size(), 3);
    EXPECT_EQ(part3.Cells[0],
              (QStringList{"", "means which can be grouped together", "means which can be grouped together"}));
    EXPECT_EQ(part3.Cells[1], (QStringList{"group1:", FormatSignificant(2.0, 5, 10), FormatSignificant(3.0, 5, 10)}));
    // The table is as wide as its largest group, and the shorter group is filled up with an empty
    // cell.
    EXPECT_EQ(part3.Cells[2], (QStringList{"group2:", FormatSignificant(8.0, 5, 10), ""}));

    EXPECT_EQ(ValuesTitle("MeansT"), "Multiple Reze Sets: Means and Standard Deviations");
    EXPECT_EQ(ValuesTitle("Homoset2"), "Multiple Range Test to Find Deviant Means");
    EXPECT_EQ(RangeTestComment("Homoset3"), "Part 3: means that can be grouped together are in the same group\n"
                                            "            (q-values <= critical q-values, overlap possible)");
}

} // namespace
