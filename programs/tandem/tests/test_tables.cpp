/*
 * Checks the texts of the correlation tables cell by cell against small hand-made columns. In the
 * table tests, columns go through MakeTable into a DataTable, ComputePairMatrix works out the
 * pairs for a column range, and ValuesTable turns both into rows of strings for one named view.
 * The pair views are measured against PairCellText, which has its own test first. The later tests
 * cover the edges: perfect, constant and negative pairs, empty cells, a mean of 0 and numbers too
 * large for a double.
 */
#include "ColumnTables.h"
#include "NumberText.h"
#include "tandem/Tables.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::tandem;
using namespace qv::testing;

namespace {

TEST(PairCellText, PatternsAndTheNegativeMark) {
    PairStatistics p;
    p.R = -0.98765;
    p.T = 12.345;
    p.P = 0.0004;
    p.Sxy = -1234.5678;
    EXPECT_EQ(PairCellText(p, "TandemCoeff"), "-0.9877");
    EXPECT_EQ(PairCellText(p, "T"), "12.35");
    EXPECT_EQ(PairCellText(p, "P"), "<0.001 N");
    EXPECT_EQ(PairCellText(p, "Squares"), FormatSignificant(-1234.5678, 4, 9));
    // The sign of R alone decides the N: with R now positive it disappears. 0.0625 is exact in
    // binary, so it is a true tie at three decimals, and 0.063 shows that ties go up.
    p.R = 0.5;
    p.P = 0.0625;
    EXPECT_EQ(PairCellText(p, "P"), "0.063");
}

// Columns 5 to 9: every cell shows the pair its row and column headers name.
TEST(ValuesTable, PairTablesPlaceEachPairByItsColumns) {
    std::vector<std::vector<double>> columns;
    // Three of the five values depend on c, for instance 1, 5, 4, 4, 2 for c = 5, so that a cell
    // filled from the wrong pair can be noticed.
    for (int c = 1; c <= 9; ++c) columns.push_back({1, double(c), double(c * c % 7), 4, double(c % 3)});
    const DataTable t = MakeTable(columns);
    const PairMatrix m = ComputePairMatrix(t, 5, 9);
    for (const QString view : {"TandemCoeff", "T", "P", "Squares"}) {
        const ValueTable v = ValuesTable(t, m, view);
        EXPECT_EQ(v.FixedRows, 2);
        // Five columns give two header rows and four pair rows: column 9 has no row and column 5
        // no heading, as neither would have a partner there.
        ASSERT_EQ(v.Cells.size(), 6) << view.toStdString();
        EXPECT_EQ(v.Cells[0], (QStringList{"", "G6", "G7", "G8", "G9"}));
        EXPECT_EQ(v.Cells[1], (QStringList{"", "[mg]", "[mg]", "[mg]", "[mg]"}));
        for (int i = 5; i <= 8; ++i) {
            const QStringList& row = v.Cells[i - 5 + 2];
            ASSERT_EQ(row.size(), 5);
            EXPECT_EQ(row[0], "G" + QString::number(i));
            for (int j = 6; j <= 9; ++j)
                EXPECT_EQ(row[j - 5], j > i ? PairCellText(m.Pair(i, j), view) : QString()) << i << " " << j;
        }
    }
}

TEST(ValuesTable, IdenticalConstantAndNegativeColumns) {
    // The fourth column falls almost evenly; its last value of 2.1 instead of 2 keeps R at
    // -0.9999, just short of -1.
    const DataTable t = MakeTable({{1, 2, 3, 4}, {1, 2, 3, 4}, {0.1, 0.1, 0.1, 0.1}, {8, 6, 4, 2.1}});
    const PairMatrix m = ComputePairMatrix(t, 1, 4);
    EXPECT_EQ(ValuesTable(t, m, "TandemCoeff").Cells[2], (QStringList{"G1", "1.0000", "0.0000", "-0.9999"}));
    // At R = 1 the divisor 1 - R² of the t formula is 0, and the table shows 9999.00 in place of a
    // quotient.
    EXPECT_EQ(ValuesTable(t, m, "T").Cells[2][1], "9999.00");
    EXPECT_EQ(ValuesTable(t, m, "T").Cells[2][2], "0.00");
    const ValueTable p = ValuesTable(t, m, "P");
    EXPECT_EQ(p.Cells[2][1], "<0.001");
    // The probability is single-tailed, so T = 0 gives 0.500 and not 1.
    EXPECT_EQ(p.Cells[2][2], "0.500");
    EXPECT_EQ(p.Cells[2][3], "<0.001 N");
    EXPECT_EQ(p.Cells[3], (QStringList{"G2", "", "0.500", "<0.001 N"}));
}

TEST(ValuesTable, MeansAndStandardDeviations) {
    // The second column has the mean 0 and, because of its empty cell, only 3 values; the third is
    // simply shorter.
    const DataTable t = MakeTable({{1, 2, 3, 4}, {-1, 1, Empty, 0}, {10, 20, 30}});
    const ValueTable v = ValuesTable(t, ComputePairMatrix(t, 1, 3), "MeanStdv");
    EXPECT_EQ(v.FixedRows, 3);
    ASSERT_EQ(v.Cells.size(), 7);
    EXPECT_EQ(v.Cells[0], (QStringList{"", "1", "2", "3"}));
    EXPECT_EQ(v.Cells[1], (QStringList{"", "G1", "G2", "G3"}));
    EXPECT_EQ(v.Cells[3], (QStringList{"mean", FormatSignificant(2.5, 5, 10), "0", FormatSignificant(20.0, 5, 10)}));
    EXPECT_EQ(v.Cells[4][3], FormatSignificant(10.0, 3, 8));
    // a mean of 0 has no relative standard deviation
    EXPECT_EQ(v.Cells[5], (QStringList{"rel. std. dev.", FormatSignificant(std::sqrt(5.0 / 3) / 2.5 * 100, 3, 8),
                                       "not calc.", FormatSignificant(50.0, 3, 8)}));
    EXPECT_EQ(v.Cells[6], (QStringList{"N", "4", "3", "3"}));
}

TEST(ValuesTable, TitlesAndComments) {
    EXPECT_EQ(ValuesTitle("T"), "Correlations: Student's t-Factors");
    EXPECT_EQ(ValuesTitle("MeanStdv"), "Correlations: Means and Standard Deviations");
    EXPECT_EQ(ValuesComment("P"),
              " Comment:\n     A small probability of error signals a strong correlation between the "
              "vectors.\n     an 'N' behind a number indicates a negative correlation (slope).");
    EXPECT_TRUE(ValuesComment("TandemCoeff").endsWith(QString::fromUtf8("r\u00b2, is obtained.")));
    EXPECT_EQ(ValuesComment("MeanStdv"), "");
}

// A statistic beyond the range of numbers is never shown as a value: columns near 1E200 have an
// Sxy no double holds, while their r, t and P are those of the same columns near 1; a mean so
// near 0 that the relative standard deviation overflows has none.
TEST(ValuesTable, ValuesBeyondTheRangeOfNumbersAreNotCalculated) {
    const std::vector<double> x = {1, 2, 3, 4, 5}, y = {2, 4, 5, 4, 5};
    const DataTable plain = MakeTable({x, y, {3, 1, 4, 1, 5}});
    const PairMatrix pm = ComputePairMatrix(plain, 1, 3);
    // Sxy of x and y is 6. Scaled by 1E60 it becomes 6E120 and still fits; scaled by 1E200 it
    // would be 6E400, past the double limit of about 1.8E308.
    for (const double factor : {1E60, 1E200}) {
        std::vector<std::vector<double>> columns = {x, y, {3, 1, 4, 1, 5}};
        for (auto& c : columns)
            for (double& v : c) v *= factor;
        const DataTable t = MakeTable(columns);
        const PairMatrix m = ComputePairMatrix(t, 1, 3);
        const QString squares = ValuesTable(t, m, "Squares").Cells[2][1];
        EXPECT_EQ(squares == "not calc.", factor == 1E200) << factor << " " << squares.toStdString();
        for (const QString view : {"TandemCoeff", "T", "P"})
            EXPECT_EQ(ValuesTable(t, m, view).Cells, ValuesTable(plain, pm, view).Cells)
                << view.toStdString() << " " << factor;
    }
    // The first mean is about 3.3E-307 and the standard deviation 1, so the percentage would be
    // about 3E308, just too large.
    const DataTable nearZero = MakeTable({{-1, 1, 1E-306}, {1, 2, 3}, {2, 3, 5}});
    const ValueTable means = ValuesTable(nearZero, ComputePairMatrix(nearZero, 1, 3), "MeanStdv");
    EXPECT_EQ(means.Cells[5][1], "not calc.");
    EXPECT_EQ(means.Cells[5][2], FormatSignificant(50.0, 3, 8));
}

} // namespace
