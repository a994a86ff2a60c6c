// The texts of the legend and the two tables.
#include "NumberText.h"
#include "SpanmeterFixtures.h"
#include "spanmeter/Tables.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::spanmeter;
using namespace qv::spanmeter::testing;

namespace {

// Runs the distance computation and hands back its results. A rejected selection is reported with
// its message through EXPECT_TRUE, since the fatal ASSERT macros can't be used in a function that
// returns a value; the test then goes on with whatever Results holds.
GroupResults Computed(const DataTable& t, const GroupSelection& g) {
    const DistanceOutcome out = ComputeGroupDistances(t, g);
    EXPECT_TRUE(out.Accepted) << out.Message.toStdString();
    return out.Results;
}

} // namespace

TEST(SpanmeterTables, MirrorGroups) {
    // The four numbers are the first and last column of A, then of B: columns 1 to 2 against 3 to
    // 4.
    const GroupSelection g{1, 2, 3, 4};
    const GroupResults r = Computed(MirrorGroups(), g);

    const TableTexts legend = GroupLegendTexts(g, 3, r);
    ASSERT_EQ(legend.size(), 6u);
    EXPECT_EQ(legend[0], (QStringList{"group A are columns", "1  ...  2"}));
    EXPECT_EQ(legend[2], (QStringList{"group B are columns", "3  ...  4"}));
    EXPECT_EQ(legend[4], (QStringList{"number of data points per col.", "3"}));
    EXPECT_EQ(legend[5][0], "total distance in N-dim. space is");
    EXPECT_EQ(legend[5][1], FormatSignificant(4.0, 4, 9));
    // The literal pins the text itself, because the line above has FormatSignificant on both sides
    // and would still pass if the format changed.
    EXPECT_EQ(legend[5][1], " 4.000");

    const TableTexts means = MeansTableTexts(r);
    ASSERT_EQ(means.size(), 5u); // two header rows and M = 3 dimensions
    EXPECT_EQ(means[0], (QStringList{"Dim.", "Mean of", "Mean of", "Distance", "Rel. contribution"}));
    EXPECT_EQ(means[1], (QStringList{"i    ", "group A", "group B", "between groups", "[%]"}));
    // The first dimension carries the whole distance: the means are 0 and 4, the gap 4, and the
    // share 100 * 4 * 4 / (4 * 4) = 100. The other two dimensions therefore show 0.00.
    EXPECT_EQ(means[2], (QStringList{"1", FormatSignificant(0.0, 4, 9), FormatSignificant(4.0, 4, 9),
                                     FormatSignificant(4.0, 4, 9), "100.00"}));
    EXPECT_EQ(means[3][4], "0.00");
    EXPECT_EQ(means[4][4], "0.00");

    const DistanceTable distances = DistanceTableTexts(g, r);
    // Three header rows and one row for each of the four objects.
    ASSERT_EQ(distances.Cells.size(), 7u);
    EXPECT_EQ(distances.Cells[0], (QStringList{"", "N-dim space", "", "  Projection plane  ", ""}));
    EXPECT_EQ(distances.Cells[1], (QStringList{"Group &", "Distance to mean of", "", "Abscissa", "Ordinate"}));
    EXPECT_EQ(distances.Cells[2], (QStringList{"vector", "group A", "group B", "", ""}));
    // The first object of A lies 1 from its own mean and sqrt(4 * 4 + 1 * 1) = sqrt(17) from the
    // mean of B. The abscissa of -2 is half the group distance, counted from the midpoint between
    // the means, so B's objects come out at +2.
    EXPECT_EQ(distances.Cells[3],
              (QStringList{"A  1", FormatSignificant(1.0, 3, 8), FormatSignificant(std::sqrt(17.0), 3, 8),
                           FormatSignificant(-2.0, 3, 8), FormatSignificant(1.0, 3, 8)}));
    // Numbering starts again at 1 in group B, although this is column 3 of the table.
    EXPECT_EQ(distances.Cells[5][0], "B  1");
    EXPECT_EQ(distances.Cells[6][0], "B  2");
    EXPECT_EQ(distances.Cells[6][3], FormatSignificant(2.0, 3, 8));
    EXPECT_EQ(distances.LastRowOfGroupA, 4); // the thick rule under "A  2"
}

// Groups of unequal size with several dimensions: the shares add up to 100 up to the rounding
// of the shown values, and the rule still falls after the last object of A.
TEST(SpanmeterTables, SharesAddUpToAHundred) {
    // Each inner list is one column of four data points, so the selection below takes three
    // columns for A and two for B.
    const DataTable t = TableOf({{"1.2", "3.4", "0.7", "9.1"},
                                 {"1.9", "2.8", "1.1", "8.7"},
                                 {"1.4", "3.9", "0.2", "9.9"},
                                 {"2.6", "1.1", "0.9", "7.2"},
                                 {"3.1", "0.8", "1.6", "6.9"}});
    const GroupSelection g{1, 3, 4, 5};
    const GroupResults r = Computed(t, g);
    double sum = 0;
    const TableTexts means = MeansTableTexts(r);
    for (size_t row = 2; row < means.size(); ++row) sum += means[row][4].toDouble();
    // Each of the four shares is rounded to two decimals and can be off by 0.005, which allows
    // 0.02 for the sum.
    EXPECT_NEAR(sum, 100, 0.005 * 4);
    double exact = 0;
    for (double gap : r.MeanGap) exact += 100 * gap * gap / (r.GroupDistance * r.GroupDistance);
    // Unrounded, the squared gaps add up to the squared group distance, so just floating-point
    // error is left to allow for.
    EXPECT_NEAR(exact, 100, 1e-10);

    const DistanceTable distances = DistanceTableTexts(g, r);
    // Rows count from 0: three header rows and three objects of A put the last of them in row 5.
    EXPECT_EQ(distances.LastRowOfGroupA, 5);
    EXPECT_EQ(distances.Cells[5][0], "A  3");
    EXPECT_EQ(distances.Cells[6][0], "B  1");
    EXPECT_EQ(distances.Cells.size(), 8u);
}
