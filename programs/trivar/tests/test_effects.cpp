// Effects, specific effects and the reduced model of the 2^3 design.
#include "ExactArithmetic.h"
#include "TrivarFixtures.h"
#include "trivar/Effects.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv::trivar;
using namespace qv::trivar::testing;

TEST(Effects, OneMainEffectAlone) {
    const DesignGeometry d = PrepareDesign({0, 0, 0}, {5, 1, 1});
    const ReducedModel m = ComputeEffects(d, OnlyAMatters(), SignificanceThreshold(0));
    EXPECT_DOUBLE_EQ(m.Effect[1], 4);
    EXPECT_DOUBLE_EQ(m.Specific[1], 4.0 / 5);
    for (int k : {0, 2, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(m.Effect[k], 0) << k;
        EXPECT_EQ(m.Coefficient[k], 0) << k;
    }
    EXPECT_DOUBLE_EQ(m.Coefficient[1], m.Specific[1]);
    EXPECT_DOUBLE_EQ(m.Constant, 12);
    for (double r : m.Residual) EXPECT_NEAR(r, 0, 1e-12);
    EXPECT_NEAR(m.ResidualVariance, 0, 1e-24);
}

// The decision uses the coded coefficient, so it does not depend on the factors' units: a
// 4-unit effect of A over 60 .. 80 °C stays (its specific effect 0.2 is below the threshold).
TEST(Effects, KeepingDoesNotDependOnUnits) {
    const DesignGeometry d = PrepareDesign({60, 0, 0}, {80, 1, 1});
    const double threshold = SignificanceThreshold(0.5);
    EXPECT_NEAR(threshold, 0.81388, 5e-6);
    const ReducedModel m = ComputeEffects(d, OnlyAMatters(), threshold);
    EXPECT_DOUBLE_EQ(m.Specific[1], 0.2);
    EXPECT_DOUBLE_EQ(m.Coefficient[1], 0.2);
    EXPECT_DOUBLE_EQ(ModelValue(m, d, 2), 14); // run "a"
    EXPECT_DOUBLE_EQ(ModelValue(m, d, 1), 10);
}

TEST(Effects, CodedCoefficientEqualToTheThresholdIsDropped) {
    const DesignGeometry d = PrepareDesign({0, 0, 0}, {1, 1, 1});
    const RunValues y = OnlyAMatters(); // coded coefficient of A: 2
    EXPECT_EQ(ComputeEffects(d, y, 2).Coefficient[1], 0);
    EXPECT_NE(ComputeEffects(d, y, 1.999999).Coefficient[1], 0);
    const ReducedModel none = ComputeEffects(d, y, 2);
    for (int j = 1; j <= RunCount; ++j) EXPECT_DOUBLE_EQ(ModelValue(none, d, j), 12);
    EXPECT_DOUBLE_EQ(none.ResidualVariance, 8 * 4.0 / 7); // the divisor stays 7
}

// The sample design against a least-squares fit of the full model (exact rational arithmetic on
// the normal equations): in -1/+1 units 62.03, 4.1325, 2.3325, -0.4175, 1.865, 0.24, -0.105,
// 0.1525; in the real units 0.41325, 2.3325, -0.0835, 0.1865, 0.0048, -0.021, 0.00305.
TEST(Effects, SampleDesign) {
    const DesignGeometry d = PrepareDesign(SampleLow, SampleHigh);
    const ReducedModel full = ComputeEffects(d, SampleYields, 0);
    const RunValues effect{0, 8.265, 4.665, -0.835, 3.73, 0.48, -0.21, 0.305};
    const RunValues real{0, 0.41325, 2.3325, -0.0835, 0.1865, 0.0048, -0.021, 0.00305};
    for (int k = 0; k < RunCount; ++k) {
        EXPECT_NEAR(full.Effect[k], effect[k], 1e-12) << k;
        EXPECT_NEAR(full.Specific[k], real[k], 1e-12) << k;
        EXPECT_NEAR(full.Coefficient[k], real[k], 1e-12) << k;
    }
    EXPECT_NEAR(full.Constant, 62.03, 1e-12);
    for (int j = 1; j <= RunCount; ++j) EXPECT_NEAR(ModelValue(full, d, j), SampleYields[j - 1], 1e-10) << j;
    EXPECT_NEAR(full.ResidualVariance, 0, 1e-20);

    // s = 0.5 keeps A, B and AB (coded 4.1325, 2.3325, 1.865 above 0.81388); comparing the
    // specific effects would have kept B alone.
    const ReducedModel reduced = ComputeEffects(d, SampleYields, SignificanceThreshold(0.5));
    const RunValues kept{0, 0.41325, 2.3325, 0, 0.1865, 0, 0, 0};
    for (int k = 0; k < RunCount; ++k) EXPECT_NEAR(reduced.Coefficient[k], kept[k], 1e-12) << k;
    double squares = 0;
    for (int j = 1; j <= RunCount; ++j) {
        EXPECT_NEAR(reduced.Residual[j - 1], SampleYields[j - 1] - ModelValue(reduced, d, j), 1e-12);
        squares += reduced.Residual[j - 1] * reduced.Residual[j - 1];
    }
    // The dropped terms' coded coefficients squared, times 8 runs, over 7.
    EXPECT_NEAR(reduced.ResidualVariance, 8 * (0.4175 * 0.4175 + 0.24 * 0.24 + 0.105 * 0.105 + 0.1525 * 0.1525) / 7,
                1e-10);
    EXPECT_NEAR(reduced.ResidualVariance, squares / 7, 1e-12);
}

TEST(ModelText, SignsAndTerms) {
    struct Case {
        RunValues coef;
        const char* text;
    };
    const Case cases[] = {
        {{}, " R = "},
        {{0, 0, 0, 0, 0, 0, -0.5, 0}, " R = - 0.5•BC "},
        {{0, 0, 0, 0, 0, 0, 0.5, 0}, " R = + 0.5•BC "},
        {{0, 0.41325, 2.3325, 0, 0.1865, 0, 0, 0}, " R = 0.41325•A + 2.3325•B + 0.1865•AB "},
        {{0, -2, 0, 1E-05, 0, 0, 0, -0.125}, " R = - 2•A + 1E-05•C - 0.125•ABC "},
        {{0, 0.1 + 0.2, 0, 0, 0, 0, 0, 0}, " R = 0.3•A "}, // 15 digits, not rounded further
        {{0, 0, 0, 0, 0, 4.25, 0, 0}, " R = + 4.25•AC "},
    };
    for (const Case& c : cases) EXPECT_EQ(ModelLineText(c.coef), QString::fromUtf8(c.text));
}

TEST(ModelText, WrapsAfterTheTermThatPassesTheEdge) {
    const RunValues coef{0, 1, 2, 3, 4, 5, 6, 7};
    const auto width = [](const QString& t) { return 100.0 * t.size(); };
    // "1•A " is 400 wide, "+ 2•B " 600, "+ 4•AB " 700, "+ 7•ABC " 800; edge at 1000.
    const QStringList lines = WrapModelTerms(coef, 0, 1000, width);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromUtf8("1•A + 2•B + 3•C ")); // 1000 after B is not past it
    EXPECT_EQ(lines[1], QString::fromUtf8("+ 4•AB + 5•AC "));
    EXPECT_EQ(lines[2], QString::fromUtf8("+ 6•BC + 7•ABC ")); // 700 after BC: ABC follows
    EXPECT_EQ(lines.join(""), ModelLineText(coef).mid(5));

    // No term: one empty line after " R = "; a wide edge: one line.
    EXPECT_EQ(WrapModelTerms(RunValues{}, 0, 1000, width), QStringList{QString()});
    EXPECT_EQ(WrapModelTerms(coef, 0, 1E9, width).size(), 1);

    // A term that would run past the first graph starts a line, even before the wrap point.
    const QStringList edged = WrapModelTerms(coef, 0, 1E9, width, 1500);
    ASSERT_EQ(edged.size(), 4);
    EXPECT_EQ(edged[0], QString::fromUtf8("1•A + 2•B ")); // + 3•C would end at 1600
    EXPECT_EQ(edged.join(""), ModelLineText(coef).mid(5));
}

namespace {

// The factors of effect k (0 "none" .. 7 "ABC") and the sign of run j in it.
int EffectSign(int j, int k) {
    static const std::vector<int> factors[RunCount] = {{}, {0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}};
    int sign = 1;
    for (int f : factors[k]) sign *= RunCodes()[j][f] ? 1 : -1;
    return sign;
}

mpq_class ExactEffect(const RunValues& y, int k) {
    mpq_class sum = 0;
    for (int j = 0; j < RunCount; ++j) sum += EffectSign(j, k) * qv::testing::Exact(y[j]);
    return sum / 4;
}

// y - the model of the kept terms at run j, the mean and the effects taken exactly.
mpq_class ExactResidual(const RunValues& y, const RunValues& coefficient, int j) {
    mpq_class model = qv::testing::ExactMean(y);
    for (int k = 1; k < RunCount; ++k)
        if (coefficient[k] != 0) model += EffectSign(j, k) * ExactEffect(y, k) / 2;
    return qv::testing::Exact(y[j]) - model;
}

} // namespace

// Results near 1E6 + 1 that differ in their last five digits: the signed sums of eight such
// values, the specific effects, the mean and the residuals keep the digits the doubles carry,
// against exact rational arithmetic on the same doubles. With every term kept the model
// reproduces the results and every residual is exactly 0.
TEST(Effects, ResultsFarFromZeroKeepTheirDigits) {
    using qv::testing::CorrectDigits;
    using qv::testing::Exact;
    using qv::testing::ToLongDouble;
    const RunValues y{1000001.3071, 1000001.8124, 1000001.1597, 1000001.4461,
                      1000001.9283, 1000001.5512, 1000001.2238, 1000001.7745};
    const DesignGeometry d = PrepareDesign(SampleLow, SampleHigh);
    // 0 keeps every term; 0.05 keeps A, AB and AC (coded coefficients 0.24, 0.089, -0.077) and
    // drops B, C, BC and ABC (0.004 .. 0.026).
    for (double threshold : {0.0, 0.05}) {
        SCOPED_TRACE(threshold);
        const ReducedModel m = ComputeEffects(d, y, threshold);
        int dropped = 0;
        for (int k = 1; k < RunCount; ++k) {
            const mpq_class e = ExactEffect(y, k);
            EXPECT_GE(CorrectDigits(m.Effect[k], ToLongDouble(e)), 15) << k;
            // S = E 2^(m-1) over the product of the ranges of its m factors.
            mpq_class s = e;
            int factors = 0;
            for (int f = 0; f < FactorCount; ++f)
                if (EffectSign(f + 1, k) != EffectSign(0, k)) {
                    s /= Exact(d.Range[f]);
                    ++factors;
                }
            s *= 1 << (factors - 1);
            EXPECT_GE(CorrectDigits(m.Specific[k], ToLongDouble(s)), 15) << k;
            dropped += m.Coefficient[k] == 0;
        }
        EXPECT_EQ(dropped, threshold == 0 ? 0 : 4);
        EXPECT_GE(CorrectDigits(m.Constant, ToLongDouble(qv::testing::ExactMean(y))), 15);
        mpq_class squares = 0;
        for (int j = 0; j < RunCount; ++j) {
            const mpq_class r = ExactResidual(y, m.Coefficient, j);
            squares += r * r;
            if (threshold == 0)
                EXPECT_EQ(m.Residual[j], 0) << j;
            else
                EXPECT_GE(CorrectDigits(m.Residual[j], ToLongDouble(r)), 14) << j;
        }
        if (threshold == 0) {
            EXPECT_EQ(m.ResidualVariance, 0);
            EXPECT_EQ(m.ResidualStdDev, 0);
        } else {
            EXPECT_GE(CorrectDigits(m.ResidualVariance, ToLongDouble(squares / 7)), 14);
            EXPECT_GE(CorrectDigits(m.ResidualStdDev, std::sqrt(ToLongDouble(squares / 7))), 14);
        }
    }
}
