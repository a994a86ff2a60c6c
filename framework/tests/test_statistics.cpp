#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "Statistics.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace qv;

namespace {

// The t table: for each f the nine values of the suite's polynomials (evaluated term by term in
// double precision outside this code base) and the exact two-sided quantiles of Student's t
// (inverse of the regularised incomplete beta function, mpmath at 30 digits). The polynomials
// are the system's own: they differ from the exact quantiles by up to 2.2 % at p = 0.0001.
struct TRow {
    int f;
    double polynomial[9];
    double exact[9];
};
const TRow TRows[] = {
    {1,
     {0.99986938, 3.0779908, 6.3139622, 12.7057661, 31.7811376, 63.656837, 318.310033, 636.619978, 6366.200819},
     {1.0, 3.077683537, 6.313751515, 12.70620474, 31.82051595, 63.65674116, 318.308839, 636.6192488, 6366.197671}},
    {10,
     {0.69981988552, 1.37220238312, 1.81279399991, 2.228913544931, 2.76361514074, 3.171008411, 4.1432052721,
      4.5843903883, 6.076533869753},
     {0.6998120613, 1.372183641, 1.812461123, 2.228138852, 2.763769458, 3.169272673, 4.143700494, 4.586893859,
      6.211050891}},
    {100,
     {0.67694565372892, 1.290026824438192, 1.660017546941981, 1.98342099677506, 2.365006519388751, 2.6304282797021,
      3.173456742789117, 3.389342227016821, 3.99940115724185},
     {0.676951043, 1.290074761, 1.660234326, 1.983971519, 2.364217366, 2.625890521, 3.173739494, 3.390491311,
      4.053336701}},
};

TEST(StudentTTable, ValuesAreTheSuitesPolynomials) {
    const double levels[9] = {0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.002, 0.001, 0.0001};
    for (const TRow& row : TRows) {
        const StudentTValues t = StudentTTable(row.f);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(testing::Message() << "f = " << row.f << ", index " << i + 1);
            EXPECT_EQ(t.ProbabilityLevels[i], levels[i]);
            EXPECT_EQ(t.Level(i + 1), levels[i]);
            EXPECT_NEAR(t.StudentT[i], row.polynomial[i], 1e-10 * row.polynomial[i]);
            EXPECT_EQ(t.T(i + 1), t.StudentT[i]);
            // Near the exact quantile, but not equal to it.
            EXPECT_NEAR(t.StudentT[i], row.exact[i], 0.025 * row.exact[i]);
        }
    }
}

TEST(StudentTTable, TheDocumentedValues) {
    EXPECT_NEAR(StudentTTable(1).T(4), 12.706, 5e-4);
    EXPECT_NEAR(StudentTTable(1).T(6), 63.657, 5e-4);
    EXPECT_NEAR(StudentTTable(3).T(4), 3.1773, 5e-5);
    EXPECT_NEAR(StudentTTable(10).T(4), 2.229, 5e-4);
    EXPECT_NEAR(StudentTTable(100).T(4), 1.983, 5e-4);
}

TEST(StudentTTable, GuardsDegreesAndIndex) {
    // No t exists for f = 0; the table of f = 1 is the finite stand-in.
    const StudentTValues zero = StudentTTable(0);
    const StudentTValues one = StudentTTable(1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(zero.StudentT[i], one.StudentT[i]);
    EXPECT_EQ(StudentTTable(-5).T(4), one.T(4));
    EXPECT_EQ(one.T(0), one.T(1));
    EXPECT_EQ(one.T(12), one.T(9));
    EXPECT_EQ(one.Level(12), 0.0001);
}

// The function graphs step over fractional degrees of freedom: the polynomials take f as it is.
TEST(StudentTTable, NonWholeDegrees) {
    EXPECT_NEAR(StudentTTable(2.5).T(4), 3.5706051, 5E-8); // the 0.05 polynomial at 1/f = 0.4
    EXPECT_GT(StudentTTable(1.25).T(4), StudentTTable(1.5).T(4));
    EXPECT_EQ(StudentTTable(0.5).T(4), StudentTTable(1).T(4));
    EXPECT_EQ(StudentTTable(std::nan("")).T(4), StudentTTable(1).T(4));
}

// The line of the regression example x = 1..5, y = 2.1, 3.9, 6.2, 7.8, 10.1 at p = 0.05.
RegressionState ExampleLine() {
    RegressionState l;
    l.n = 5;
    l.xm = 3;
    l.ym = 6.02;
    l.Sxx = 10;
    l.Sxy = 19.9;
    l.Syy = 39.708;
    l.b = 1.99;
    l.a = 0.05;
    l.s2 = (l.Syy - l.b * l.Sxy) / 3;
    l.f = 3;
    l.TTable = StudentTTable(3);
    l.p = 0.05;
    l.t = l.TTable.T(4);
    l.Va = l.s2 * (1.0 / 5 + 9.0 / 10);
    l.CIa = l.t * std::sqrt(l.Va);
    return l;
}

TEST(LineRoutines, BandsAndIntervalsOfTheExample) {
    const RegressionState l = ExampleLine();
    EXPECT_DOUBLE_EQ(YFromX(l, 2), 4.03);
    ASSERT_TRUE(XFromY(l, 4.03).has_value());
    EXPECT_NEAR(*XFromY(l, 4.03), 2, 1e-14);
    // t * sqrt(s2 (1/n + (x - xm)^2 / Sxx)); at the centroid only 1/n remains.
    EXPECT_NEAR(ConfidenceBandY(l, 3), l.t * std::sqrt(l.s2 / 5), 1e-14);
    EXPECT_NEAR(ConfidenceBandY(l, 0), l.t * std::sqrt(l.s2 * 1.1), 1e-14);
    EXPECT_NEAR(PredictionBandY(l, 0), l.t * std::sqrt(l.s2 * 2.1), 1e-14);
    EXPECT_GT(PredictionBandY(l, 3), ConfidenceBandY(l, 3));
    // The x interval at the centroid's y for k = 1: t sqrt(s2/b^2 (1/n + 1)).
    ASSERT_TRUE(ConfidenceIntervalX(l, l.ym, 1).has_value());
    EXPECT_NEAR(*ConfidenceIntervalX(l, l.ym, 1), l.t * std::sqrt(l.s2 / (1.99 * 1.99) * 1.2), 1e-14);
}

TEST(LineRoutines, SlopeZeroDividesNothing) {
    RegressionState l = ExampleLine();
    l.b = 0;
    EXPECT_FALSE(XFromY(l, 1).has_value());
    EXPECT_FALSE(ConfidenceIntervalX(l, 1, 2).has_value());
    // k below 1 has no interval either; a line never fitted gives no band.
    EXPECT_FALSE(ConfidenceIntervalX(ExampleLine(), 1, 0).has_value());
    EXPECT_EQ(ConfidenceBandY(RegressionState{}, 1), 0);
    EXPECT_EQ(PredictionBandY(RegressionState{}, 1), 0);
}

TEST(DetectionLimits, InterceptAtOrAboveZero) {
    ScriptedPrompter p;
    SharedState s(p);
    const RegressionState l = ExampleLine();
    double lod = LimitNotCalculated, loq = LimitNotCalculated;
    ASSERT_TRUE(ComputeDetectionLimits(l, lod, loq, s));
    EXPECT_NEAR(lod, 0.31626, 5e-6);
    EXPECT_NEAR(loq, 0.60554, 5e-6);
    EXPECT_NEAR(lod, l.t * std::sqrt(l.s2 * (1.0 / 5 + 9.0 / 10)) / l.b, 1e-14);
    // Loq - Lod is the x interval at a + CI(a) for k = 10000, which hardly depends on k.
    EXPECT_NEAR(loq - lod, *ConfidenceIntervalX(l, l.a + l.CIa, 10000), 1e-14);
    EXPECT_NEAR(loq - lod, *ConfidenceIntervalX(l, l.a + l.CIa, 1000000), 1e-4);
    EXPECT_TRUE(p.Done());
}

TEST(DetectionLimits, NegativeInterceptStartsWhereTheLineMeetsZero) {
    ScriptedPrompter p;
    SharedState s(p);
    RegressionState l = ExampleLine();
    l.a = -0.5;
    double lod = 0, loq = 0;
    ASSERT_TRUE(ComputeDetectionLimits(l, lod, loq, s));
    const double x0 = 0.5 / 1.99;
    EXPECT_NEAR(lod, x0 + ConfidenceBandY(l, x0) / l.b, 1e-14);
    EXPECT_GT(lod, x0);
    EXPECT_GT(loq, lod);
}

TEST(DetectionLimits, SlopeNotAboveZeroLeavesTheLimits) {
    for (double slope : {-1.0, 0.0, -0.0}) {
        SCOPED_TRACE(slope);
        ScriptedPrompter p;
        p.ExpectMessage("Calculation of LOD,LOQ not possible, because slope < 0");
        SharedState s(p);
        RegressionState l = ExampleLine();
        l.b = slope;
        double lod = 1.5, loq = 2.5;
        EXPECT_FALSE(ComputeDetectionLimits(l, lod, loq, s));
        EXPECT_EQ(lod, 1.5);
        EXPECT_EQ(loq, 2.5);
        EXPECT_EQ(p.LastFlags(), Exclamation);
        EXPECT_TRUE(p.Done());
    }
}

TEST(NormalQuantile, DocumentedValues) {
    struct {
        double p, z, tolerance;
    } const cases[] = {
        {0.95, 1.6468, 5e-5},     {0.975, 1.9566, 5e-5}, {0.99, 2.3223, 5e-5}, {0.999, 3.094378, 5e-7},
        {0.001, -3.094378, 5e-7}, {0.5, 0.015134, 5e-7}, {1E-6, -5.789, 5e-4},
    };
    for (const auto& c : cases) EXPECT_NEAR(NormalQuantile(c.p), c.z, c.tolerance) << "p = " << c.p;
    // The step at the median, and the symmetry elsewhere.
    EXPECT_NEAR(NormalQuantile(0.4999999), -0.015134, 1e-5);
    for (double p : {0.3, 0.1, 0.01, 1E-4}) EXPECT_NEAR(NormalQuantile(1 - p), -NormalQuantile(p), 1e-9);
}

TEST(NormalQuantile, EndsOfTheRangeStayFiniteAndOnTheirSide) {
    const double tail = NormalQuantile(std::ldexp(1.0, -24));
    EXPECT_NEAR(tail, -8.0432, 5e-5);
    // p = 0 and 1 (a uniform generator may return 0), p outside 0..1, and the far tail where the
    // polynomial would turn back and change sign.
    for (double p : {0.0, -0.5, 1E-9, 1E-300, -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(NormalQuantile(p), tail) << p;
        EXPECT_EQ(NormalQuantile(1 - p), -tail) << p;
    }
    EXPECT_EQ(NormalQuantile(1.0), -tail);
    EXPECT_EQ(NormalQuantile(2.0), -tail);
    EXPECT_TRUE(std::isfinite(NormalQuantile(std::numeric_limits<double>::quiet_NaN())));
    // Down to the clamp the deviate keeps growing.
    double previous = 0;
    for (double p = 0.4; p >= std::ldexp(1.0, -24); p /= 3) {
        EXPECT_LT(NormalQuantile(p), previous) << p;
        previous = NormalQuantile(p);
    }
}

TEST(SampleStatistics, MeanAndStandardDeviation) {
    const std::vector<double> v = {1, 2, 3, 4, 99};
    EXPECT_EQ(MeanOfValues(v, 4), 2.5); // only the first ValueCount values count
    EXPECT_NEAR(StdDevOfValues(v, 2.5, 4), 1.290994, 5e-7);
    EXPECT_EQ(StdDevOfValues(std::vector<double>{7, 7, 7}, 7, 3), 0);
    EXPECT_EQ(StdDevOfValues(v, 1, 1), 0);
    // A mean other than the value's own: one value still estimates no spread.
    EXPECT_EQ(StdDevOfValues(v, 0, 1), 0);
}

TEST(SampleStatistics, NoValuesGiveZeroNotNaN) {
    const std::vector<double> v = {1, 2};
    EXPECT_EQ(MeanOfValues(v, 0), 0);
    EXPECT_EQ(MeanOfValues(v, -3), 0);
    EXPECT_EQ(MeanOfValues(std::vector<double>{}, 5), 0);
    EXPECT_EQ(StdDevOfValues(v, 1.5, 0), 0);
    // A count beyond the vector reads only what is there.
    EXPECT_EQ(MeanOfValues(v, 10), 1.5);
}

} // namespace
