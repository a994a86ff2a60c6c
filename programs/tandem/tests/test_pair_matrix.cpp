#include "AccurateSums.h"
#include "ColumnTables.h"
#include "ExactArithmetic.h"
#include "tandem/PairMatrix.h"
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace qv;
using namespace qv::tandem;
using namespace qv::testing;

namespace {

void ExpectDigits(double actual, double expected, double relative = 5e-7) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << "expected " << expected;
}

TEST(StudentTProbability, SeriesChecksAndFigures) {
    for (int nu : {1, 2, 3, 10, 101}) EXPECT_EQ(StudentTProbability(0, nu), 0.5) << nu;
    for (double t : {0.4, 1.0, 3.7}) {
        const double theta = std::atan(t / std::sqrt(2.0));
        EXPECT_NEAR(StudentTProbability(t, 2), 0.5 - std::sin(theta) / 2, 1e-15) << t;
        EXPECT_NEAR(StudentTProbability(t, 1), 0.5 - std::atan(t) / 3.14159, 1e-15) << t;
    }
    struct Case {
        double t;
        int nu;
        double figure, exact; // exact: R's pt(t, nu, lower.tail = FALSE), a loose band
    };
    const Case cases[] = {
        {1, 1, 0.2499998, 0.25}, {2, 2, 0.0917517, 0.0918}, {3, 3, 0.0288340, 0.0288}, {1.8125, 10, 0.0499968, 0.0500}};
    for (const Case& c : cases) {
        ExpectDigits(StudentTProbability(c.t, c.nu), c.figure, 2e-6);
        EXPECT_NEAR(StudentTProbability(c.t, c.nu), c.exact, 1e-4);
    }
    // pi = 3.14159 takes the odd series past 1 for a huge t: the floor is shown instead.
    EXPECT_EQ(StudentTProbability(1E9, 1), TTailFloor);
    EXPECT_EQ(StudentTProbability(1E9, 5), TTailFloor);
}

TEST(PairMatrix, WorkedExample) {
    const PairMatrix m = ComputePairMatrix(MakeTable({{1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}, {5, 4, 3, 2, 1.5}}), 1, 3);
    const PairStatistics& p = m.Pair(1, 2);
    EXPECT_EQ(p.PairCount, 5);
    ExpectDigits(p.R, 0.7745967);
    ExpectDigits(p.T, 2.1213203);
    ExpectDigits(p.P, 0.0620132, 1e-6);
    EXPECT_NEAR(2 * p.P, 0.1240, 1e-4); // R's cor.test: two-sided p-value 0.124
    ExpectDigits(p.Sxy, 6);
    EXPECT_EQ(ProbabilityClass(p.P), 4);
    EXPECT_EQ(SymbolNumber(p), 4);
    EXPECT_EQ(&m.Pair(2, 1), &m.Pair(1, 2));
    ExpectDigits(m.Mean[2], 4);
    ExpectDigits(m.StdDev[1], std::sqrt(2.5));
    // A negative correlation: the sign in R alone, T and P as for the positive value.
    const PairStatistics& q = m.Pair(1, 3);
    EXPECT_LT(q.R, 0);
    EXPECT_GT(q.T, 0);
    ExpectDigits(q.T, std::fabs(q.R) * std::sqrt(3 / (1 - q.R * q.R)));
    EXPECT_EQ(q.P, StudentTProbability(q.T, 3));
    EXPECT_EQ(SymbolNumber(q), ProbabilityClass(q.P) + 6);
}

TEST(PairMatrix, PerfectConstantAndTooShortPairs) {
    const double e = Empty;
    const PairMatrix m = ComputePairMatrix(
        MakeTable({{1, 2, 3, 4}, {1, 2, 3, 4}, {0.1, 0.1, 0.1, 0.1}, {4, e, e, 1}, {e, 3, 5, 2}}), 1, 5);
    // identical columns
    EXPECT_EQ(m.Pair(1, 2).T, PerfectT);
    EXPECT_EQ(m.Pair(1, 2).P, PerfectP);
    // a constant column: no correlation, the probability of t = 0 (summing 0.1 leaves no spread)
    for (int other : {1, 2, 5}) {
        const PairStatistics& c = m.Pair(3, other);
        EXPECT_EQ(c.R, 0) << other;
        EXPECT_EQ(c.T, 0) << other;
        EXPECT_EQ(c.P, 0.5) << other;
        EXPECT_EQ(c.Sxy, 0) << other;
    }
    // complete rows: columns 4 and 5 share one row, 4 and 1 share two
    EXPECT_EQ(m.Pair(4, 5).PairCount, 1);
    EXPECT_EQ(m.Pair(1, 4).PairCount, 2);
    for (const PairStatistics* p : {&m.Pair(4, 5), &m.Pair(1, 4)}) {
        EXPECT_EQ(p->R, 0);
        EXPECT_EQ(p->T, 0);
        EXPECT_EQ(p->P, 1);
    }
    // three complete rows: t with one degree of freedom
    const PairStatistics& three = m.Pair(1, 5);
    EXPECT_EQ(three.PairCount, 3);
    EXPECT_NEAR(three.P, 0.5 - std::atan(three.T) / 3.14159, 1e-15);
}

// An empty cell is no value: the pair uses the complete rows only, whichever column lacks it,
// not a 0 in its place (which would give n 6 and r 0.544 here).
TEST(PairMatrix, EmptyCellsLeaveTheirRowOutOfThePair) {
    const double e = Empty;
    const PairMatrix m = ComputePairMatrix(MakeTable({{1, 2, 3, 4, 5, 6}, {2, 4, e, 5, 4, 5}, {1, 2, 4, 5, 6}}), 1, 3);
    for (const PairStatistics* p : {&m.Pair(1, 2), &m.Pair(2, 1)}) {
        EXPECT_EQ(p->PairCount, 5);
        ExpectDigits(p->R, 0.7874992);
        ExpectDigits(p->T, 2.2131333);
        ExpectDigits(p->Sxy, 8);
    }
    EXPECT_EQ(m.Count[2], 5);
    ExpectDigits(m.Mean[2], 4);
    // columns 2 and 3: rows 1, 2, 4, 5 (column 3 has no sixth value, column 2 no third)
    EXPECT_EQ(m.Pair(2, 3).PairCount, 4);
}

TEST(PairMatrix, ResultsRowsShowTheCommonCountOrItsRange) {
    std::vector<double> ten(10, 0);
    for (int i = 0; i < 10; ++i) ten[static_cast<size_t>(i)] = i * i;
    std::vector<double> nine(ten.begin(), ten.end() - 1), eight(ten.begin(), ten.end() - 2);
    const DataTable t = MakeTable({ten, ten, ten, nine, eight});
    EXPECT_EQ(PairResultsRows(ComputePairMatrix(t, 1, 3)),
              (QList<QStringList>{{"first column", "1"}, {"last column", "3"}, {"number of data points", "10"}}));
    EXPECT_EQ(PairResultsRows(ComputePairMatrix(t, 3, 5))[2], (QStringList{"number of data points", "8 ... 10"}));
}

TEST(ProbabilityClass, BandsDoubleFromOnePercent) {
    const std::pair<double, int> cases[] = {{1E-10, 1}, {1E-9, 1},  {0.0099, 1}, {0.01, 2}, {0.019, 2},
                                            {0.02, 3},  {0.039, 3}, {0.04, 4},   {0.08, 5}, {0.159, 5},
                                            {0.16, 6},  {0.5, 6},   {1, 6}};
    for (const auto& [p, c] : cases) EXPECT_EQ(ProbabilityClass(p), c) << p;
    PairStatistics negative;
    negative.R = -0.8;
    negative.P = 0.03;
    EXPECT_EQ(SymbolNumber(negative), 9);
}

// A large table's pairs, shared among threads and with the columns' own spreads where two
// columns have the same empty cells, are the pairs each computed alone from its rows.
TEST(PairMatrix, ALargeTablesPairsAreThoseOfEachPairAlone) {
    std::vector<std::vector<double>> columns(20);
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 2000; ++r) {
            // Columns 1 to 10 share their empty cells, the others have their own.
            const bool empty = c < 10 ? r % 7 == 3 : (r + c) % 9 == 0;
            columns[size_t(c)].push_back(empty ? Empty : 1E6 + c * 0.3 * r + std::sin(r * (c + 1.5)));
        }
    const DataTable t = MakeTable(columns);
    const PairMatrix m = ComputePairMatrix(t, 1, 20);
    for (int j = 1; j <= 20; ++j)
        for (int k = j + 1; k <= 20; ++k) {
            std::vector<double> x, y;
            for (int r = 0; r < 2000; ++r)
                if (!std::isnan(columns[size_t(j - 1)][size_t(r)]) && !std::isnan(columns[size_t(k - 1)][size_t(r)])) {
                    x.push_back(columns[size_t(j - 1)][size_t(r)]);
                    y.push_back(columns[size_t(k - 1)][size_t(r)]);
                }
            const PairStatistics& p = m.Pair(j, k);
            const PairMatrix single = ComputePairMatrix(MakeTable({x, y}), 1, 2);
            const PairStatistics& alone = single.Pair(1, 2);
            EXPECT_EQ(p.PairCount, int(x.size())) << j << " " << k;
            EXPECT_EQ(p.R, alone.R) << j << " " << k;
            EXPECT_EQ(p.T, alone.T) << j << " " << k;
            EXPECT_EQ(p.P, alone.P) << j << " " << k;
            EXPECT_EQ(p.Sxy, AccuratePairSpread(x, y).Sxy()) << j << " " << k;
        }
}

} // namespace

// The same three columns in units 1E98 and 1E-99 times as large: r as for the plain columns and
// as exact arithmetic on the scaled doubles gives it, t and p following; a square of the sums
// would overflow or underflow.
TEST(PairMatrix, CorrelationOfScaledColumns) {
    const std::vector<std::vector<double>> plain = {
        {1.2, 2.9, 3.1, 4.8, 5.0, 6.7, 7.1}, {3.0, 2.1, 4.4, 3.9, 6.2, 5.0, 5.1}, {9.1, 4.0, 7.7, 8.3, 2.2, 6.0, 5.5}};
    const PairMatrix want = ComputePairMatrix(MakeTable(plain), 1, 3);
    for (double factor : {1E98, 1E-99}) {
        auto scaled = plain;
        for (auto& column : scaled)
            for (double& v : column) v *= factor;
        const PairMatrix m = ComputePairMatrix(MakeTable(scaled), 1, 3);
        for (const auto& [j, k] : {std::pair{1, 2}, {1, 3}, {2, 3}}) {
            const PairStatistics &p = m.Pair(j, k), &w = want.Pair(j, k);
            const auto x = scaled[static_cast<size_t>(j - 1)], y = scaled[static_cast<size_t>(k - 1)];
            EXPECT_GE(CorrectDigits(p.R, w.R), 13) << factor << " " << j << k << ": " << p.R << " vs " << w.R;
            EXPECT_GE(CorrectDigits(p.R, ExactCorrelation(x, y)), 14) << factor << " " << j << k;
            EXPECT_GE(CorrectDigits(p.T, w.T), 12.5) << factor << " " << j << k;
            EXPECT_GE(CorrectDigits(p.P, w.P), 12.5) << factor << " " << j << k;
            EXPECT_GE(CorrectDigits(p.Sxy / factor / factor, w.Sxy), 13) << factor << " " << j << k;
        }
    }
    // a positive and a negative correlation among them
    EXPECT_GT(want.Pair(1, 2).R, 0.5);
    EXPECT_LT(want.Pair(1, 3).R, -0.3);
}

// A column whose values differ only in their last bits has no spread at its own scale: no
// correlation is read from its rounding. A real spread near 1E-60 is one.
TEST(PairMatrix, NoSpreadIsJudgedAtTheColumnsOwnScale) {
    const double up = std::nextafter(1E12, 2E12), down = std::nextafter(1E12, 0.0);
    const PairMatrix m =
        ComputePairMatrix(MakeTable({{1, 2, 3, 4}, {1E12, up, up, down}, {1E-60, 3E-60, 2E-60, 5E-60}}), 1, 3);
    for (int other : {1, 3}) {
        EXPECT_EQ(m.Pair(2, other).R, 0) << other;
        EXPECT_EQ(m.Pair(2, other).T, 0) << other;
        EXPECT_EQ(m.Pair(2, other).P, 0.5) << other;
    }
    EXPECT_NEAR(m.Pair(1, 3).R,
                static_cast<double>(
                    ExactCorrelation(std::vector<double>{1, 2, 3, 4}, std::vector<double>{1E-60, 3E-60, 2E-60, 5E-60})),
                1E-15);
}
