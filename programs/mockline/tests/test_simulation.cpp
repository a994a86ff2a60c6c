// The simulation core with injected points and uniform numbers: the cut to decimals, the draws
// from the one generator, the unweighted and weighted fits with their worked figures, and the
// check read back through the fitted line.
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "mockline/Accept.h"
#include <cmath>
#include <deque>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::mockline;

namespace {

struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    SimulationAssumptions a;
    SimulatedCalibration c;
    RegressionState line;
};

// Uniforms taken in turn from a list.
UniformSource Fixed(std::deque<double> u) {
    return [u]() mutable {
        const double v = u.front();
        u.pop_front();
        u.push_back(v);
        return v;
    };
}

// Points typed in as if simulated: n solutions of m repeats.
void InjectPoints(Session& s, int m, std::vector<double> x, std::vector<double> y) {
    const int N = static_cast<int>(x.size());
    s.a.RepeatsPerSolution = m;
    s.a.SolutionCount = N / m;
    s.c.TotalPoints = N;
    s.c.X = std::move(x);
    s.c.Y = std::move(y);
    s.c.Weights.assign(size_t(N), 1);
    s.c.SolutionSd.assign(size_t(N / m), 0);
}

UserFunction Formula(std::initializer_list<const char*> tokens) {
    UserFunction fn;
    for (const char* t : tokens) fn.Tokens[size_t(fn.Count++)] = t;
    return fn;
}

} // namespace

TEST(MocklineSimulation, NoisyValueCutsToDecimalsDownwards) {
    const struct {
        double signal;
        int d;
        double expected;
    } cases[] = {{1.239, 2, 1.23}, {-1.231, 2, -1.24}, {4.99, 0, 4}, {-0.01, 0, -1}, {2.5, 13, 2.5}};
    for (const auto& k : cases) {
        SimulationAssumptions a;
        a.Intercept = k.signal;
        a.Slope = 1;
        a.DecimalPlaces = k.d;
        // sd 0: the quantile adds nothing, only the cut acts.
        EXPECT_DOUBLE_EQ(NoisyValue(a, 0, 0, Fixed({0.3})), k.expected) << k.signal << " d=" << k.d;
    }
    // With noise: the signal plus the quantile of the uniform times the SD, then cut.
    SimulationAssumptions a;
    a.Intercept = 1;
    a.Slope = 2;
    a.DecimalPlaces = 3;
    const double expected = std::floor((1 + 2 * 3 + NormalQuantile(float(0.975)) * 0.5) * 1000) / 1000;
    EXPECT_DOUBLE_EQ(NoisyValue(a, 3, 0.5, Fixed({0.975})), expected);
    EXPECT_NEAR(expected, 7 + 1.96 * 0.5, 3E-3);
}

TEST(MocklineSimulation, TenThousandDrawsFromTheOneGeneratorHaveTheAssumedMeanAndSd) {
    Session s;
    s.state.Random.seed(20261226);
    s.a.Intercept = 0.5;
    s.a.Slope = 2;
    s.a.DecimalPlaces = 6;
    const UniformSource uniforms = ProcessUniforms(s.state);
    const int n = 10000;
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(NoisyValue(s.a, 3, 0.2, uniforms));
    const double mean = MeanOfValues(v, n), sd = StdDevOfValues(v, mean, n);
    // 5 standard errors of the mean and of the SD; a generator seeded again per draw within a
    // clock tick repeats its value and has no spread at all.
    EXPECT_NEAR(mean, 6.5, 5 * 0.2 / std::sqrt(n));
    EXPECT_NEAR(sd, 0.2, 5 * 0.2 / std::sqrt(2.0 * n));
    std::sort(v.begin(), v.end());
    EXPECT_GT(std::unique(v.begin(), v.end()) - v.begin(), n * 9 / 10);
}

TEST(MocklineSimulation, UnweightedExampleThroughWeightedRegression) {
    Session s;
    InjectPoints(s, 1, {1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1});
    ASSERT_EQ(WeightedRegression(s.c, s.a, s.line, s.state), FitOutcome::Done);
    EXPECT_NEAR(s.line.b, 1.99, 1E-12);
    EXPECT_NEAR(s.line.a, 0.05, 1E-12);
    EXPECT_NEAR(s.line.s2, 0.035667, 5E-7);
    EXPECT_NEAR(s.line.r2, 0.99731, 5E-6);
    EXPECT_EQ(s.line.f, 3);
    EXPECT_NEAR(s.line.t, 3.1773, 5E-5);
    EXPECT_NEAR(s.line.CIb, 0.18976, 5E-6);
    EXPECT_NEAR(s.line.CIa, 0.62935, 5E-6);
    EXPECT_DOUBLE_EQ(s.c.WeightFactor, 1);
    EXPECT_DOUBLE_EQ(s.c.WeightSum, 5);
    EXPECT_NEAR(s.c.CentredX[0], -2, 1E-15);
    double lod = LimitNotCalculated, loq = LimitNotCalculated;
    ASSERT_TRUE(ComputeDetectionLimits(s.line, lod, loq, s.state));
    EXPECT_NEAR(lod, 0.31626, 5E-6);
    EXPECT_NEAR(loq, 0.60554, 5E-6);
}

TEST(MocklineSimulation, WeightedExampleWithTheSdOfConstantCv) {
    // SD 0.1 x: a constant CV of 10 % on the instrument line 0 + 1 x. The weights come from the
    // instrument's signal, not from a slope of an earlier fit.
    Session s;
    InjectPoints(s, 2, {1, 1, 2, 2, 4, 4}, {2.0, 2.2, 4.1, 3.9, 8.3, 7.7});
    s.a.Intercept = 0;
    s.a.Slope = 1;
    s.a.NoiseModel = ConstantCvNoise;
    s.a.ConstantCv = 10;
    s.a.Weighted = true;
    s.a.MinimumWeightSd = 0.001;
    ASSERT_EQ(WeightedRegression(s.c, s.a, s.line, s.state), FitOutcome::Done);
    const double w[] = {2.285714, 0.571429, 0.142857};
    for (int p = 0; p < 6; ++p) EXPECT_NEAR(s.c.Weights[size_t(p)], w[p / 2], 5E-7) << p;
    EXPECT_NEAR(s.c.WeightSum, 6, 1E-12);
    // N over the sum of the raw weights 1/s^2: 2 (100 + 25 + 6.25).
    EXPECT_NEAR(s.c.WeightFactor, 6 / 262.5, 1E-15);
    EXPECT_NEAR(s.line.b, 1.95, 1E-12);
    EXPECT_NEAR(s.line.a, 0.142857, 5E-7);
    EXPECT_NEAR(s.line.s2, 0.0215306, 5E-8);
    EXPECT_NEAR(s.line.r2, 0.992623, 5E-7);
    EXPECT_NEAR(s.line.Vb, 0.00706473, 5E-9);
    EXPECT_NEAR(s.line.Va, 0.0161480, 5E-8);
    EXPECT_NEAR(s.line.CIb, 0.233091, 5E-7);
    EXPECT_NEAR(s.line.CIa, 0.352400, 5E-7);

    // The user function 0.1 * x gives the same fit; the tokens written for the CV model
    // evaluate to the SD the model gives.
    Session f;
    InjectPoints(f, 2, {1, 1, 2, 2, 4, 4}, {2.0, 2.2, 4.1, 3.9, 8.3, 7.7});
    f.a.NoiseModel = FunctionNoise;
    f.a.SdFunction = Formula({"0.1", "*", "x"});
    f.a.Weighted = true;
    f.a.MinimumWeightSd = 0.001;
    ASSERT_EQ(WeightedRegression(f.c, f.a, f.line, f.state), FitOutcome::Done);
    EXPECT_NEAR(f.line.CIa, s.line.CIa, 1E-12);
    s.a.Intercept = -0.25;
    s.a.Slope = 3;
    SetModelSdFunction(s.a);
    for (double x : {0.5, 2.0, 7.0})
        EXPECT_NEAR(EvaluateUserFunction(s.a.SdFunction, x, s.state), *NoiseSd(s.a, x, s.state), 1E-12) << x;
}

TEST(MocklineSimulation, WeightsFloorAndFailures) {
    // Every SD below the floor: all weights 1, the fit equals the unweighted one.
    Session s;
    InjectPoints(s, 1, {1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1});
    s.a.NoiseModel = FunctionNoise;
    s.a.SdFunction = Formula({"0.01", "*", "x"});
    s.a.Weighted = true;
    s.a.MinimumWeightSd = 1;
    ASSERT_EQ(WeightedRegression(s.c, s.a, s.line, s.state), FitOutcome::Done);
    for (double w : s.c.Weights) EXPECT_DOUBLE_EQ(w, 1);
    EXPECT_NEAR(s.line.b, 1.99, 1E-12);

    // An SD of 0 with no floor, and a function failing at a point: reported at that x, and the
    // fit and weights in place stay.
    const struct {
        std::initializer_list<const char*> tokens;
        double floor;
        const char* message;
    } cases[] = {
        {{"3", "-", "x"}, 0, "Calculation error for x = 3. Function must be changed"},
        {{"ln", "(", "x", "-", "2", ")"}, 0.5, "Calculation error for x = 1. Function must be changed"},
    };
    for (const auto& k : cases) {
        const RegressionState before = s.line;
        const std::vector<double> weights = s.c.Weights;
        s.a.SdFunction = Formula(k.tokens);
        s.a.MinimumWeightSd = k.floor;
        s.prompter.ExpectMessage(k.message);
        EXPECT_EQ(WeightedRegression(s.c, s.a, s.line, s.state), FitOutcome::WeightingFailed) << k.message;
        EXPECT_EQ(s.state.InputStatus, "Error");
        EXPECT_EQ(s.prompter.LastTitle(), "Define Function");
        EXPECT_EQ(s.line.b, before.b);
        EXPECT_EQ(s.c.Weights, weights);
        s.state.InputStatus.clear();
    }
    EXPECT_TRUE(s.prompter.Done());

    // All concentrations equal: no line.
    Session z;
    InjectPoints(z, 1, {2, 2, 2}, {1, 2, 3});
    EXPECT_EQ(WeightedRegression(z.c, z.a, z.line, z.state), FitOutcome::SxxZero);
}

TEST(MocklineSimulation, CalibrationDesignAndCheck) {
    Session s;
    s.a.SolutionCount = s.a.AllocatedSolutionCount = 3;
    s.a.Concentrations = {1, 5, 10};
    s.a.RepeatsPerSolution = 2;
    s.a.RepeatsPerSample = 3;
    s.a.Intercept = 0;
    s.a.Slope = 2;
    s.a.DecimalPlaces = 4;
    s.a.NoiseModel = ConstantCvNoise;
    s.a.ConstantCv = 5;
    const UniformSource u = Fixed({0.5, 0.9, 0.1, 0.7, 0.3, 0.6});
    SimulationOutcome sim = SimulateCalibration(s.a, s.state, u);
    ASSERT_TRUE(sim.Ok);
    const SimulatedCalibration& c = sim.Calibration;
    EXPECT_EQ(c.TotalPoints, 6);
    EXPECT_EQ(c.X, (std::vector<double>{1, 1, 5, 5, 10, 10}));
    EXPECT_EQ(c.SolutionSd, (std::vector<double>{0.1, 0.5, 1})); // 5 % of 2 c
    const double u6[] = {0.5, 0.9, 0.1, 0.7, 0.3, 0.6};
    for (int p = 0; p < 6; ++p)
        EXPECT_DOUBLE_EQ(c.Y[size_t(p)], NoisyValue(s.a, c.X[size_t(p)], c.SolutionSd[size_t(p / 2)], Fixed({u6[p]})));
    // The scale spans the points with a twentieth of their range on either side.
    EXPECT_DOUBLE_EQ(c.Scale.XStart, 1 - 9.0 / 20);
    EXPECT_DOUBLE_EQ(c.Scale.XEnd, 10 + 9.0 / 20);
    EXPECT_GT(c.Scale.XTick, 0);

    // The check around the fitted line, read back through it.
    s.c = c;
    ASSERT_EQ(WeightedRegression(s.c, s.a, s.line, s.state), FitOutcome::Done);
    SimulateCheck(s.c, s.a, s.line, Fixed({0.2, 0.8, 0.4}));
    ASSERT_EQ(s.c.CheckSignals.size(), 3u);
    ASSERT_EQ(s.c.CheckSignals[2].size(), 3u);
    const double y = YFromX(s.line, 10) + 1 * NormalQuantile(float(0.8));
    EXPECT_DOUBLE_EQ(s.c.CheckSignals[2][1], y);
    EXPECT_DOUBLE_EQ(s.c.CheckConcentrations[2][1], (y - s.line.a) / s.line.b);

    // A function failing at a concentration names it.
    s.a.NoiseModel = FunctionNoise;
    s.a.SdFunction = Formula({"log", "(", "x", "-", "4", ")"});
    sim = SimulateCalibration(s.a, s.state, u);
    EXPECT_FALSE(sim.Ok);
    EXPECT_EQ(sim.FailedX, 1);
    EXPECT_EQ(s.state.InputStatus, "Error");
}

TEST(MocklineSimulation, TheSameCalibrationScaledBy1EMinus60And1E60) {
    // The weighted example (constant CV of 10 % on y = x) with concentrations, signals and
    // intercept scaled: the same weights and slope, the intercept, residual SD and limits scaled.
    const auto run = [](double f, Session& s) {
        std::vector<double> x = {1, 1, 2, 2, 4, 4}, y = {2.0, 2.2, 4.1, 3.9, 8.3, 7.7};
        for (double& v : x) v *= f;
        for (double& v : y) v *= f;
        InjectPoints(s, 2, x, y);
        s.a.Intercept = 0;
        s.a.Slope = 1;
        s.a.NoiseModel = ConstantCvNoise;
        s.a.ConstantCv = 10;
        s.a.Weighted = true;
        s.a.MinimumWeightSd = 1E-3 * f;
        return WeightedRegression(s.c, s.a, s.line, s.state);
    };
    const auto near = [](double value, double expected) {
        return std::fabs(value - expected) <= 1E-12 * std::fabs(expected);
    };
    Session plain;
    ASSERT_EQ(run(1, plain), FitOutcome::Done);
    double lod = 0, loq = 0;
    ASSERT_TRUE(ComputeDetectionLimits(plain.line, lod, loq, plain.state));
    for (const double f : {1E-60, 1E60}) {
        SCOPED_TRACE(f);
        Session s;
        ASSERT_EQ(run(f, s), FitOutcome::Done);
        for (size_t p = 0; p < 6; ++p) EXPECT_TRUE(near(s.c.Weights[p], plain.c.Weights[p])) << p;
        EXPECT_NEAR(s.c.WeightSum, 6, 1E-12);
        EXPECT_TRUE(near(s.line.b, plain.line.b));
        EXPECT_TRUE(near(s.line.a, plain.line.a * f));
        EXPECT_TRUE(near(std::sqrt(s.line.s2), std::sqrt(plain.line.s2) * f));
        EXPECT_TRUE(near(s.line.CIb, plain.line.CIb));
        EXPECT_TRUE(near(s.line.r2, plain.line.r2));
        double l = 0, q = 0;
        ASSERT_TRUE(ComputeDetectionLimits(s.line, l, q, s.state));
        EXPECT_TRUE(near(l, lod * f));
        EXPECT_TRUE(near(q, loq * f));
    }
    // The weights alone where the squares of the SDs (1E-170) or their inverses (1E170) leave
    // the doubles: the same weights.
    for (const double f : {1E-170, 1E170}) {
        SCOPED_TRACE(f);
        Session s;
        run(f, s);
        ASSERT_TRUE(ComputeSimulationWeights(s.c, s.a, s.state));
        for (size_t p = 0; p < 6; ++p) EXPECT_TRUE(near(s.c.Weights[p], plain.c.Weights[p])) << p;
    }
}
