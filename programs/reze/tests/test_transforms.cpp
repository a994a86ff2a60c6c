// The column transforms against values worked out by hand.
#include "ExactArithmetic.h"
#include "NumberText.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "Statistics.h"
#include "reze/TableEdit.h"
#include "reze/Transforms.h"
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace qv;
using namespace qv::reze;

namespace {
constexpr double kNone = -999999; // the expected result is an empty cell

// A one-column table of the given values (NaN: an empty cell).
DataTable Column(std::initializer_list<double> values) {
    DataTable t;
    t.Resize(int(values.size()), 1);
    int i = 1;
    for (double v : values) {
        // Typed values where a text can hold them, beyond that computed ones.
        if (std::fabs(v) >= 1E100)
            t.At(1, i) = Cell::FromReal(v);
        else if (!std::isnan(v))
            t.At(1, i) =
                Cell::FromText(*ParseNumberQuiet(QString::number(v, 'g', QLocale::FloatingPointShortest).toUpper()));
        ++i;
    }
    return t;
}
} // namespace

// Each transform on a small column, the result column against hand-computed values (exact where
// the value is, else as the 6 significant digits a long result is cut to).
TEST(Transforms, EachOnASmallColumn) {
    const double nan = std::nan("");
    const struct {
        const char* mode;
        double c1, c2;
        std::initializer_list<double> u;
        std::vector<double> v;
    } cases[] = {
        {"Log", 0, 0, {100, nan, -1, 0.5, 0}, {2, kNone, kNone, -0.30103, kNone}},
        {"Exp10", 0, 0, {2, -1, 307, 308}, {100, 0.1, 1E307, kNone}},
        {"Ln", 0, 0, {1, 10, -2}, {0, 2.30259, kNone}},
        {"ExpE", 0, 0, {0, 1, 709}, {1, 2.71828, kNone}},
        {"Square", 0, 0, {-3, 1.5, 1E200}, {9, 2.25, kNone}}, // 1E400 is no real
        {"Root", 0, 0, {16, 0, -4, 2}, {4, 0, kNone, 1.41421}},
        {"Rezip", 0, 0, {4, -0.5, 0, 3}, {0.25, -2, kNone, 0.333333}},
        {"Add Const", 2.5, 0, {1, nan, -2.5}, {3.5, kNone, 0}},
        {"Multiply", -2, 0, {1.5, 0}, {-3, 0}},
        {"Clip", 10, 0, {2.57, -2.57, 2.3, 0.04, -0.04}, {2.5, -2.6, 2.3, 0, -0.1}},
        {"Clip", 0.1, 0, {123.4, -123.4, 5}, {120, -130, 0}},
        {"Clip", 100, 0, {2.3, 1.005, 0.29}, {2.3, 1, 0.29}},
        {"Noise", 0, 0, {1, -2, nan}, {1, -2, kNone}},
        {"ND", 0, 0, {1, 2, 3, nan}, {-1, 0, 1, kNone}},
    };
    for (const auto& c : cases) {
        DataTable t = Column(c.u);
        TableBackup b;
        ASSERT_TRUE(AddTableColumn(t, b));
        double c1 = c.c1, c2 = c.c2;
        std::mt19937_64 rng(7);
        ASSERT_TRUE(TransformColumn(t, c.mode, 1, 2, c1, c2, rng)) << c.mode;
        EXPECT_TRUE(t.Modified);
        for (int i = 1; i <= t.RowCount; ++i) {
            const double want = c.v[size_t(i - 1)];
            const Cell& got = t.At(2, i);
            if (want == kNone) {
                EXPECT_TRUE(got.IsMissing()) << c.mode << " row " << i << ": " << got.value;
            } else {
                ASSERT_EQ(got.kind, Cell::Kind::Real) << c.mode << " row " << i;
                EXPECT_DOUBLE_EQ(got.value, want) << c.mode << " row " << i;
            }
        }
    }
}

TEST(Transforms, ClipCutsOnTheDecimalForm) {
    const struct {
        double u;
        int digit;
        double v;
    } cases[] = {
        {2.3, 2, 2.3},   {2.3, 1, 2.3},        {4.35, 2, 4.35},  {0.1 + 0.2, 1, 0.3},  {8.2, 1, 8.2},
        {-8.2, 1, -8.2}, {-2.31, 1, -2.4},     {1999, -3, 1000}, {-1, -1, -10},        {123.456, 0, 123},
        {1E-5, 5, 1E-5}, {1.23E-5, 6, 1.2E-5}, {0, 3, 0},        {5E300, -300, 5E300},
    };
    for (const auto& c : cases) EXPECT_EQ(ClipToDigit(c.u, c.digit), c.v) << c.u << " at " << c.digit;
    EXPECT_EQ(ClipDigit(1.6), 2);
    EXPECT_EQ(ClipDigit(-1E9), -300);
}

TEST(Transforms, NoiseDrawsFromOneGeneratorSeededOnce) {
    std::mt19937_64 rng(12345);
    std::mt19937_64 copy = rng;
    const int n = 50;
    std::vector<double> u(n, 10.0);
    std::vector<double> v;
    for (double x : u) v.push_back(*ColumnTransform("Noise", x, 10, 0, rng));
    // The same draws in turn from a copy of the generator: nothing reseeds it in between.
    for (int k = 0; k < n; ++k) {
        const double z = NormalQuantile(UniformOpen01(copy));
        EXPECT_DOUBLE_EQ(v[size_t(k)], (1 + z * 10 / 100) * 10) << k;
    }
    std::sort(v.begin(), v.end());
    EXPECT_GT(std::unique(v.begin(), v.end()) - v.begin(), n - 5); // all but a few differ
    const double mean = MeanOfValues(v, n);
    EXPECT_NEAR(mean, 10, 0.5);
    EXPECT_NEAR(StdDevOfValues(v, mean, n), 1, 0.4);
    // Never a uniform 0, which would be the deepest tail of the quantile.
    std::mt19937_64 g(1);
    for (int k = 0; k < 100000; ++k) {
        const float r = UniformOpen01(g);
        ASSERT_GT(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Transforms, NormalizeRefusesColumnsWithoutValuesOrSpread) {
    const double nan = std::nan("");
    const struct {
        std::initializer_list<double> u;
        const char* why;
    } cases[] = {
        {{nan, nan}, "Column 1 holds no values to normalize."},
        {{4, 4, nan, 4}, "The values of column 1 do not vary (standard deviation 0): they cannot be normalized."},
        {{4}, "The values of column 1 do not vary (standard deviation 0): they cannot be normalized."},
    };
    for (const auto& c : cases) {
        DataTable t = Column(c.u);
        TableBackup b;
        AddTableColumn(t, b);
        const DataTable before = t;
        double c1 = 0, c2 = 0;
        QString why;
        std::mt19937_64 rng(1);
        EXPECT_FALSE(TransformColumn(t, "ND", 1, 2, c1, c2, rng, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(t, before);
    }
    // The mean and spread of the values are kept as the transform's constants.
    DataTable t = Column({1, 2, 3, 4});
    TableBackup b;
    AddTableColumn(t, b);
    double c1 = 0, c2 = 0;
    std::mt19937_64 rng(1);
    ASSERT_TRUE(TransformColumn(t, "ND", 1, 2, c1, c2, rng));
    EXPECT_DOUBLE_EQ(c1, 2.5);
    EXPECT_NEAR(c2, 1.290994, 1E-6);
}

// Normalising data far from 0 and data scaled by 1E-60 and 1E60, against exact arithmetic on
// the same doubles: the spread to 13 digits, each normalised value to 1E-12 before it is cut to
// the digits the cell shows, and the stored cells right to those digits. A column whose spread
// cannot be told from its values' rounding is refused at every scale.
TEST(Transforms, NormalizeKeepsTheDigitsOfDataFarFromZeroAtAnyScale) {
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<double> base(12);
    for (double& v : base) v = u(rng);
    struct Case {
        const char* name;
        double offset, spread, scale;
    };
    for (const Case& c : {Case{"1E9 + 1E-3 spread", 1E9, 1E-3, 1}, Case{"12345.6 + 0.01 spread", 12345.6, 0.01, 1},
                          Case{"scaled by 1E-60", 3, 1, 1E-60}, Case{"scaled by 1E60", 3, 1, 1E60}}) {
        SCOPED_TRACE(c.name);
        DataTable t;
        t.Resize(12, 2);
        std::vector<double> values;
        for (int i = 1; i <= 12; ++i) {
            values.push_back((c.offset + c.spread * base[static_cast<size_t>(i - 1)]) * c.scale);
            t.At(1, i) = Cell::FromReal(values.back());
            // One unit in the 16th digit: no spread to tell from rounding.
            t.At(2, i) = Cell::FromReal(c.scale * (5 + (i % 2) * 5E-16));
        }
        double mean = 0, spread = 0, rest = 0;
        EXPECT_EQ(NormalizeRefusal(t, 2, mean, spread, &rest),
                  "The values of column 2 do not vary (standard deviation 0): they cannot be normalized.");
        ASSERT_EQ(NormalizeRefusal(t, 1, mean, spread, &rest), "");
        const mpq_class exactMean = qv::testing::ExactMean(values);
        const long double exactSd = std::sqrt(qv::testing::ToLongDouble(qv::testing::ExactSumOfSquares(values)) / 11);
        EXPECT_GE(qv::testing::CorrectDigits(spread, exactSd), 13);
        std::mt19937_64 unused(1);
        for (const double v : values) {
            const long double exact = qv::testing::ToLongDouble(qv::testing::Exact(v) - exactMean) / exactSd;
            const auto z = ColumnTransform("ND", v, mean, spread, unused, rest);
            ASSERT_TRUE(z.has_value());
            EXPECT_NEAR(*z, exact, 1E-12);
        }
        TableBackup backup;
        ASSERT_TRUE(AddTableColumn(t, backup));
        double c1 = 0, c2 = 0;
        ASSERT_TRUE(TransformColumn(t, "ND", 1, 3, c1, c2, unused));
        for (int i = 1; i <= 12; ++i) {
            const long double exact =
                qv::testing::ToLongDouble(qv::testing::Exact(values[static_cast<size_t>(i - 1)]) - exactMean) / exactSd;
            EXPECT_EQ(t.At(3, i), Cell::FromReal(ComputedCellOf(static_cast<double>(exact)).Value)) << i;
        }
    }
}

TEST(Transforms, LongAndOutOfRangeResultsAreShownAsStored) {
    const struct {
        double v;
        const char* text;
        double value;
    } cases[] = {
        {0.25, "0.25", 0.25},
        {std::log10(0.5), "-0.301030", -0.30103},
        {1.0 / 3, " 0.333333", 0.333333},
        {1.23456789E-120, "1.23457E-120", 1.23457E-120},
        {-9.87654321E+150, "-9.87654E+150", -9.87654E+150},
    };
    for (const auto& c : cases) {
        const ComputedCell cell = ComputedCellOf(c.v);
        EXPECT_EQ(cell.Text, c.text) << c.v;
        EXPECT_DOUBLE_EQ(cell.Value, c.value) << c.v;
    }
}

// Values far beyond the two-digit exponent range are written so that the file reads back.
TEST(Transforms, ExtremeResultsSurviveTheFile) {
    DataTable t = Column({1E60, 1E-60, 3});
    TableBackup b;
    AddTableColumn(t, b);
    double c1 = 0, c2 = 0;
    std::mt19937_64 rng(1);
    ASSERT_TRUE(TransformColumn(t, "Square", 1, 2, c1, c2, rng));
    ScriptedPrompter p;
    SharedState s(p);
    QTemporaryDir dir;
    s.Table = t;
    s.Table.FilePath = dir.filePath("extreme.dat");
    ASSERT_TRUE(WriteDataFile(s));
    s.Table = DataTable{};
    s.Table.FilePath = dir.filePath("extreme.dat");
    ASSERT_TRUE(ReadDataFile(s)); // no message: every field is readable
    EXPECT_TRUE(p.Done());
    EXPECT_DOUBLE_EQ(NumericValue(s.Table.At(2, 1)), 1E120);
    EXPECT_DOUBLE_EQ(NumericValue(s.Table.At(2, 2)), 1E-120);
    EXPECT_DOUBLE_EQ(NumericValue(s.Table.At(2, 3)), 9);
}

TEST(Transforms, MenuTableNamesEveryMode) {
    EXPECT_EQ(TransformSpecs().size(), size_t(12));
    for (const TransformSpec& t : TransformSpecs()) EXPECT_EQ(FindTransform(t.Mode), &t);
    EXPECT_EQ(FindTransform("Transpose"), nullptr);
    std::mt19937_64 rng(1);
    EXPECT_FALSE(ColumnTransform("Transpose", 1, 0, 0, rng).has_value());
}
