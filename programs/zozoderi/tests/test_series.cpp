#include "Distributions.h"
#include "ExactArithmetic.h"
#include "GraphArithmetic.h"
#include "RandomNumbers.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "Statistics.h"
#include "zozoderi/Series.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::zozoderi;

namespace {

struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    SeriesState z;
    Session() { state.Random.seed(20261226); }
};

// Everything that depends on the series, to tell whether a command changed it.
struct Snapshot {
    int N;
    std::vector<double> X, M, S, T, ChiLo, ChiHi, MeanUpper, SdUpper;
    explicit Snapshot(const SeriesState& z)
        : N(z.N), X(z.X), M(z.M), S(z.S), T(z.T), ChiLo(z.ChiLoN), ChiHi(z.ChiHiN), MeanUpper(z.MeanUpper),
          SdUpper(z.SdUpper) {}
    bool operator==(const Snapshot&) const = default;
};

TEST(Start, DefaultsAxisAndNoStatisticsForOneValue) {
    Session s;
    Start(s.z, s.state.Random);
    EXPECT_EQ(s.z.N, 20);
    EXPECT_EQ(s.z.ProbabilityIndex, 3);
    EXPECT_EQ(s.z.p, 0.05);
    EXPECT_EQ(s.z.Scale.XStart, 0);
    EXPECT_EQ(s.z.Scale.XEnd, 21);
    EXPECT_EQ(TickValues(s.z.Scale.XStart, s.z.Scale.XEnd, s.z.Scale.XTick), (std::vector<double>{0, 5, 10, 15, 20}));
    ASSERT_EQ(s.z.X.size(), 21u);
    EXPECT_EQ(s.z.M[1], 0);
    EXPECT_EQ(s.z.S[1], 0);
    EXPECT_EQ(s.z.MeanUpper[1], 0);
    EXPECT_FALSE(s.z.MeanOut[1]);
    EXPECT_FALSE(s.z.SdOut[1]);
    for (int n = 2; n <= 20; ++n) {
        EXPECT_DOUBLE_EQ(s.z.T[n], StudentTSixLevels(n - 1).StudentT[2]);
        EXPECT_LE(s.z.MeanLower[n], s.z.MeanUpper[n]);
        EXPECT_LE(s.z.SdLower[n], s.z.SdUpper[n]);
    }
}

// A series starting -1, 1: m(2) = 0, s(2) = sqrt 2; the mean limits use the table's t for f = 1
// (12.7057661; exact 12.7062), the SD limits the suite's chi-square polynomials. Exact chi-square
// quantiles for f = 1 (mpmath) give 0.6237 ... 45.128, a sanity band for the polynomials.
TEST(RunningLimits, TwoValues) {
    SeriesState z;
    z.N = 2;
    z.Raw = {0, -1, 1};
    std::mt19937_64 rng(1);
    DigitizeSeries(z, rng);
    RunningStatistics(z);
    LimitTables(z);
    RunningLimits(z);
    EXPECT_EQ(z.M[2], 0);
    EXPECT_NEAR(z.S[2], 1.414214, 5E-7);
    EXPECT_NEAR(z.MeanUpper[2], 12.7057661, 5E-8);
    EXPECT_NEAR(z.MeanLower[2], -12.7057661, 5E-8);
    EXPECT_NEAR(z.SdLower[2], 0.631260, 5E-7);
    EXPECT_NEAR(z.SdUpper[2], 44.948220, 5E-6);
    EXPECT_NEAR(z.SdUpper[2] / z.S[2], 31.78, 0.005);
    EXPECT_NEAR(z.SdUpper[2], 45.128, 0.2);
    EXPECT_NEAR(z.SdLower[2], 0.6237, 0.01);
    EXPECT_FALSE(z.MeanOut[2]);
    EXPECT_FALSE(z.SdOut[2]);
}

TEST(RunningLimits, OutFlagsAtTheirBounds) {
    struct Case {
        double lower, upper;
        bool meanOut, sdOut;
    };
    const Case cases[] = {
        {-0.5, 0.5, false, true},     {0, 0.5, false, true}, {-0.5, 0, false, true}, {1E-12, 0.5, true, true},
        {-0.5, -1E-12, true, true},   {0.5, 1, true, false}, {1, 2, true, false},    {1 + 1E-12, 2, true, true},
        {0.5, 1 - 1E-12, true, true}, {0, 0, false, true}, // s(n) = 0: SD limits 0, out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeanIsOut(c.lower, c.upper), c.meanOut) << c.lower << " " << c.upper;
        EXPECT_EQ(SdIsOut(c.lower, c.upper), c.sdOut) << c.lower << " " << c.upper;
    }
}

TEST(NewSeries, KeepsTheTables) {
    Session s;
    Start(s.z, s.state.Random);
    const Snapshot before(s.z);
    NewSeries(s.z, s.state.Random);
    const Snapshot after(s.z);
    EXPECT_NE(after.X, before.X); // the generator goes on, it is not seeded anew
    EXPECT_NE(after.M, before.M);
    EXPECT_NE(after.S, before.S);
    EXPECT_NE(after.MeanUpper, before.MeanUpper);
    EXPECT_NE(after.SdUpper, before.SdUpper);
    EXPECT_EQ(after.T, before.T);
    EXPECT_EQ(after.ChiLo, before.ChiLo);
    EXPECT_EQ(after.ChiHi, before.ChiHi);
}

// Every prefix's mean (to the data's magnitude) and standard deviation (relative) against exact
// arithmetic on the same doubles: the
// simulated series, the same far from 0 (a coarse digitizer's readings near 1E9), a series whose
// first value is an outlier, and equal values, which have no spread at all.
TEST(RunningStatistics, EachPrefixAgainstExactArithmetic) {
    std::mt19937_64 rng(11);
    std::vector<double> normal(201), far(201), outlier(201), equal(201, 0.25);
    for (int i = 1; i <= 200; ++i) {
        normal[i] = NormalQuantile(UniformOpen01(rng));
        far[i] = 1E9 + 1E-3 * normal[i];
        outlier[i] = i == 1 ? 1E4 : normal[i];
    }
    struct Case {
        const char* name;
        std::vector<double> x;
        double meanDigits, sdDigits;
    };
    // The outlier costs what its distance from the mean takes from the sums of deviations from it.
    for (const Case& c : {Case{"normal", normal, 15.5, 15}, Case{"1E9 + 1E-3 z", far, 15.5, 15},
                          Case{"first value 1E4", outlier, 15, 13}, Case{"equal", equal, 99, 99}}) {
        SCOPED_TRACE(c.name);
        SeriesState z;
        z.N = 200;
        z.X = c.x;
        RunningStatistics(z);
        for (int n = 2; n <= 200; ++n) {
            const std::span<const double> prefix(c.x.data() + 1, static_cast<size_t>(n));
            const long double mean = qv::testing::ToLongDouble(qv::testing::ExactMean(prefix));
            const long double sd =
                std::sqrt(qv::testing::ToLongDouble(qv::testing::ExactSumOfSquares(prefix)) / (n - 1));
            // A mean near 0 is told to the data's own magnitude.
            const long double largest = std::fabs(*std::max_element(
                prefix.begin(), prefix.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); }));
            const long double error = std::fabs(z.M[n] - mean) / largest;
            ASSERT_GE(error == 0 ? 99.0 : -std::log10(static_cast<double>(error)), c.meanDigits) << n;
            ASSERT_GE(qv::testing::CorrectDigits(z.S[n], sd), c.sdDigits) << n;
        }
    }
}

// An injected generator gives the series of its draws: NormalQuantile of open uniforms.
TEST(SimulateSeries, DrawsFromTheInjectedGenerator) {
    SeriesState z;
    z.N = 200;
    std::mt19937_64 rng(7), copy(7);
    SimulateSeries(z, rng);
    for (int i = 1; i <= 200; ++i) ASSERT_EQ(z.Raw[i], NormalQuantile(UniformOpen01(copy))) << i;
    for (int i = 1; i <= 200; ++i) EXPECT_TRUE(std::isfinite(z.X[i]));
    EXPECT_NEAR(z.M[200], 0, 0.3);
    EXPECT_NEAR(z.S[200], 1, 0.2);
}

TEST(Digitize, GridOffsetAndBackToRaw) {
    Session s;
    Start(s.z, s.state.Random);
    const std::vector<double> raw = s.z.Raw;
    s.prompter.ExpectInput(DigitizePrompt(), "0.137");
    EXPECT_EQ(Digitize(s.state, s.z), CommandResult::Done);
    EXPECT_TRUE(s.z.Digitizing);
    EXPECT_EQ(s.z.Raw, raw);
    EXPECT_LT(std::fabs(s.z.Offset), 0.137 / 2);
    for (int i = 1; i <= s.z.N; ++i) {
        const double steps = (s.z.X[i] - s.z.Offset) / 0.137;
        EXPECT_NEAR(steps, std::round(steps), 1E-9) << i;
        EXPECT_LT(std::fabs(s.z.X[i] - raw[i]), 0.137 * 1.5);
    }
    const double m20 = s.z.M[20];
    for (const QString& off : {QString("0"), QString("-1")}) {
        s.prompter.ExpectInput(DigitizePrompt(), off);
        EXPECT_EQ(Digitize(s.state, s.z), CommandResult::Done);
        EXPECT_FALSE(s.z.Digitizing);
        EXPECT_EQ(s.z.X, raw);
    }
    EXPECT_NE(s.z.M[20], m20);
    // Unreadable asks again; empty (or Cancel) changes nothing.
    const Snapshot before(s.z);
    s.prompter.ExpectInput(DigitizePrompt(), "x").ExpectMessage("Entry 'x' is not a readable number.*");
    s.prompter.ExpectInput(DigitizePrompt(), "");
    EXPECT_EQ(Digitize(s.state, s.z), CommandResult::Unchanged);
    EXPECT_EQ(Snapshot(s.z), before);
    EXPECT_EQ(s.state.InputStatus, "");
    EXPECT_TRUE(s.prompter.Done());
}

TEST(ChooseNumberOfMeasurements, AcceptedAndRefused) {
    struct Case {
        QStringList answers; // the entries in turn
        QString message;     // "" when none
        CommandResult result;
        int n; // N afterwards
    };
    const Case cases[] = {
        {{"201"}, "Value for n out of limit: > 200\nTry again !", CommandResult::Refused, 20},
        {{"0"}, "Value for n out of limit: < 1\nTry again !", CommandResult::Refused, 20},
        {{"-3"}, "Value for n out of limit: < 1\nTry again !", CommandResult::Refused, 20},
        {{"200"}, "", CommandResult::Done, 200},
        {{"1"}, "", CommandResult::Done, 1},
        {{"2.5"}, "", CommandResult::Done, 2},
        {{"", "", "50"}, "", CommandResult::Done, 50}, // empty or Cancel asks again
    };
    for (const Case& c : cases) {
        Session s;
        Start(s.z, s.state.Random);
        const Snapshot before(s.z);
        for (const QString& a : c.answers) s.prompter.ExpectInput(NumberPrompt, a);
        if (!c.message.isEmpty()) s.prompter.ExpectMessage(c.message);
        SCOPED_TRACE(c.answers.join(",").toStdString());
        EXPECT_EQ(ChooseNumberOfMeasurements(s.state, s.z), c.result);
        EXPECT_EQ(s.z.N, c.n);
        EXPECT_EQ(s.state.InputStatus, ""); // nothing stale stops a later command
        EXPECT_TRUE(s.prompter.Done());
        if (c.result == CommandResult::Refused) {
            EXPECT_EQ(Snapshot(s.z), before);
        }
        if (c.result == CommandResult::Done) {
            EXPECT_EQ(s.z.X.size(), static_cast<size_t>(c.n) + 1);
            EXPECT_EQ(s.z.Scale.XEnd, c.n + 1);
        }
    }
    // An unreadable entry is warned and asked again.
    Session s;
    Start(s.z, s.state.Random);
    s.prompter.ExpectInput(NumberPrompt, "abc").ExpectMessage("Entry 'abc' is not a readable number.*");
    s.prompter.ExpectInput(NumberPrompt, "30");
    EXPECT_EQ(ChooseNumberOfMeasurements(s.state, s.z), CommandResult::Done);
    EXPECT_EQ(s.z.N, 30);
}

TEST(ChooseProbability, LevelsActAtOnce) {
    Session s;
    Start(s.z, s.state.Random);
    const std::vector<double> x = s.z.X;
    ChooseProbability(s.z, 6);
    EXPECT_EQ(s.z.p, 0.002);
    EXPECT_EQ(s.z.X, x);
    const ChiSquareValues q = ChiSquareQuantiles(4);
    EXPECT_EQ(s.z.T[5], StudentTSixLevels(4).StudentT[5]);
    EXPECT_EQ(s.z.ChiLoN[5], q.ChiSquareLower[5]);
    EXPECT_EQ(s.z.ChiHiN[5], q.ChiSquareUpper[5]);
    EXPECT_DOUBLE_EQ(s.z.SdUpper[5], s.z.S[5] * std::sqrt(4 / q.ChiSquareLower[5]));
}

} // namespace
