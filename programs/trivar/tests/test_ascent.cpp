// The limits dialog's check, the walk of steepest ascent and the interpolation entry.
#include "ScriptedPrompter.h"
#include "TrivarFixtures.h"
#include "trivar/Ascent.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::trivar;
using namespace qv::trivar::testing;

namespace {

struct Trivar : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
};

// The best of the 11 x 11 x 11 grid over a box, by enumerating the 1331 points in A, B, C order
// and keeping the first strict maximum.
struct GridBest {
    Deviation Point;
    double R;
};
GridBest BruteForce(const ReducedModel& m, const std::array<double, 3>& lo, const std::array<double, 3>& hi) {
    GridBest best{{}, -INFINITY};
    for (int n = 0; n < 11 * 11 * 11; ++n) {
        const int idx[] = {n / 121, n / 11 % 11, n % 11};
        double v[3];
        for (int k = 0; k < 3; ++k) v[k] = lo[k] + (hi[k] - lo[k]) * idx[k] / 10.0;
        const double r = ModelValue(m, Deviation{v[0], v[1], v[2]});
        if (r > best.R) best = {{v[0], v[1], v[2]}, r};
    }
    return best;
}

// Checks every step of a walk against the brute force over its box.
void ExpectEveryStepIsTheBoxMaximum(const AscentOutcome& walk, const ReducedModel& m, const DesignGeometry& d,
                                    const OptimizationLimits& l) {
    std::array<double, 3> point{};
    for (size_t s = 0; s < walk.Steps.size(); ++s) {
        std::array<double, 3> lo, hi;
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::max(point[k] - d.Half[k], l.Lower[k] - d.Centre[k]);
            hi[k] = std::min(point[k] + d.Half[k], l.Upper[k] - d.Centre[k]);
        }
        const GridBest b = BruteForce(m, lo, hi);
        const AscentStep& step = walk.Steps[s];
        EXPECT_NEAR(step.A, b.Point.A + d.Centre[0], 1e-9) << "step " << s + 1;
        EXPECT_NEAR(step.B, b.Point.B + d.Centre[1], 1e-9) << "step " << s + 1;
        EXPECT_NEAR(step.C, b.Point.C + d.Centre[2], 1e-9) << "step " << s + 1;
        EXPECT_NEAR(step.R, b.R, 1e-9) << "step " << s + 1;
        for (int k = 0; k < 3; ++k) {
            const double level = k == 0 ? step.A : k == 1 ? step.B : step.C;
            EXPECT_GE(level, l.Lower[k] - 1e-9);
            EXPECT_LE(level, l.Upper[k] + 1e-9);
        }
        point = {step.A - d.Centre[0], step.B - d.Centre[1], step.C - d.Centre[2]};
    }
    ASSERT_FALSE(walk.Steps.empty());
    EXPECT_LE(walk.Steps.size(), 10u);
}

} // namespace

TEST_F(Trivar, LimitsAreCommittedOnlyAsAWholeRisingSet) {
    const LimitFields good{"60", "90", "4", "7", "10", "20", "55", "75"};
    const LimitsOutcome ok = ReadLimitFields(state, good);
    ASSERT_TRUE(ok.Accepted);
    EXPECT_EQ(ok.Limits.Lower, (FactorValues{60, 4, 10}));
    EXPECT_EQ(ok.Limits.Upper, (FactorValues{90, 7, 20}));
    EXPECT_EQ(ok.Limits.TargetLower, 55);
    EXPECT_EQ(ok.Limits.TargetUpper, 75);

    struct Case {
        int field;
        const char* text;
        int focus;
        const char* message;
    };
    const Case cases[] = {
        {0, "", 0, nullptr},
        {5, "2O", 5, nullptr}, // unreadable: ParseNumber's warning, then the focus
        {1, "60", -1, "Upper limit for parameter A is not higher than lower limit. Try again"},
        {3, "3", -1, "Upper limit for parameter B is not higher than lower limit. Try again"},
        {5, "10", -1, "Upper limit for parameter C is not higher than lower limit. Try again"},
        {7, "50", -1, "Upper limit for experimental measurements is not higher than lower limit. Try again"},
    };
    for (const Case& c : cases) {
        LimitFields f = good;
        f[c.field] = c.text;
        if (c.focus >= 0 && QString(c.text) != "") prompter.ExpectMessage("Entry '*");
        if (c.message) prompter.ExpectMessage(c.message);
        const LimitsOutcome out = ReadLimitFields(state, f);
        EXPECT_FALSE(out.Accepted) << c.field;
        EXPECT_EQ(out.FocusField, c.focus) << c.field;
        EXPECT_EQ(out.Message, c.message ? QString(c.message) : QString());
        if (c.message) {
            EXPECT_EQ(prompter.LastTitle(), "Define Limits");
        }
        // Nothing read before the refusal comes back as a limit.
        EXPECT_EQ(out.Limits.Lower, FactorValues{});
        EXPECT_EQ(out.Limits.Upper, FactorValues{});
        EXPECT_EQ(state.InputStatus, "");
    }
}

TEST(LimitWindows, TwentiethMargins) {
    const AxisWindow w = LimitWindow(60, 80);
    EXPECT_DOUBLE_EQ(w.Start, 59);
    EXPECT_DOUBLE_EQ(w.End, 81);
    EXPECT_DOUBLE_EQ(w.Range, 22);
    EXPECT_FALSE(w.Contains(59));
    EXPECT_FALSE(w.Contains(81));
    EXPECT_TRUE(w.Contains(80.99));
    const OptimizationLimits l = DesignLimits(SampleLow, SampleHigh, SampleYields);
    EXPECT_EQ(l.TargetLower, 57.03);
    EXPECT_EQ(l.TargetUpper, 70.49);
    const GraphWindows all = LimitWindows(l);
    EXPECT_DOUBLE_EQ(all.Factor[1].Start, 3.9);
    EXPECT_DOUBLE_EQ(all.Factor[2].End, 20.5);
    EXPECT_DOUBLE_EQ(all.Target.Start, 57.03 - (70.49 - 57.03) / 20);
}

// The sample's reduced model (A, B, AB, all rising) peaks at the corner of high A and B; C is not
// in the model, so its first value, the lower edge of its side, is kept.
TEST(SteepestAscent, CornerMaximumRepeatedToStepTen) {
    const DesignGeometry d = PrepareDesign(SampleLow, SampleHigh);
    const ReducedModel m = ComputeEffects(d, SampleYields, SignificanceThreshold(0.5));
    const OptimizationLimits l = DesignLimits(SampleLow, SampleHigh, SampleYields);
    const AxisWindow target = LimitWindow(l.TargetLower, l.TargetUpper);
    const AscentOutcome walk = SearchSteepestAscent(m, d, l, l.TargetUpper, target);
    ASSERT_EQ(walk.Steps.size(), 10u);
    ExpectEveryStepIsTheBoxMaximum(walk, m, d, l);
    for (const AscentStep& s : walk.Steps) {
        EXPECT_DOUBLE_EQ(s.A, 80);
        EXPECT_DOUBLE_EQ(s.B, 6);
        EXPECT_DOUBLE_EQ(s.C, 10);
        EXPECT_NEAR(s.R, 62.03 + 4.1325 + 2.3325 + 1.865, 1e-12); // 70.36, below 70.49
    }
    EXPECT_DOUBLE_EQ(walk.Final.R, walk.Steps.back().R);
    EXPECT_EQ(walk.WorkingUpperTarget, 70.49);
    EXPECT_EQ(walk.TargetWindow.End, target.End);
}

TEST(SteepestAscent, FirstValueAboveTheTargetEndsTheWalkAndWidensItsGraph) {
    const DesignGeometry d = PrepareDesign(SampleLow, SampleHigh);
    const ReducedModel m = ComputeEffects(d, SampleYields, SignificanceThreshold(0.5));
    OptimizationLimits l = DesignLimits(SampleLow, SampleHigh, SampleYields);
    l.Upper = {100, 10, 20};
    const AxisWindow target = LimitWindow(l.TargetLower, 75);
    const AscentOutcome walk = SearchSteepestAscent(m, d, l, 75, target);
    ExpectEveryStepIsTheBoxMaximum(walk, m, d, l);
    ASSERT_EQ(walk.Steps.size(), 2u); // 70.36 after step 1, then (90, 7): 62.03 + 8.265 + 4.665 + 7.46
    EXPECT_LE(walk.Steps[0].R, 75);
    EXPECT_NEAR(walk.Final.R, 82.42, 1e-10);
    EXPECT_DOUBLE_EQ(walk.Final.A, 90);
    EXPECT_DOUBLE_EQ(walk.Final.B, 7);
    EXPECT_EQ(walk.WorkingUpperTarget, walk.Final.R);
    EXPECT_DOUBLE_EQ(walk.TargetWindow.Start, target.Start);
    EXPECT_NEAR(walk.TargetWindow.End, 82.42 + (82.42 - 57.03) / 20, 1e-10);
    EXPECT_DOUBLE_EQ(walk.TargetWindow.Range, walk.TargetWindow.End - walk.TargetWindow.Start);
}

// Without a kept term every grid value is the constant: each step keeps the lower corner of its
// box, so the walk goes down by half a range per step until the limits stop it.
TEST(SteepestAscent, NoTermKeepsTheLowerCorner) {
    const DesignGeometry d = PrepareDesign({0, 0, 0}, {2, 2, 2});
    const ReducedModel m = ComputeEffects(d, OnlyAMatters(), 100);
    OptimizationLimits l;
    l.Lower = {-3, 0, -1};
    l.Upper = {2, 2, 2};
    const AscentOutcome walk = SearchSteepestAscent(m, d, l, 12, LimitWindow(10, 14));
    ASSERT_EQ(walk.Steps.size(), 10u);
    ExpectEveryStepIsTheBoxMaximum(walk, m, d, l);
    const double a[] = {0, -1, -2, -3, -3, -3, -3, -3, -3, -3};
    const double c[] = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int s = 0; s < 10; ++s) {
        EXPECT_DOUBLE_EQ(walk.Steps[s].A, a[s]) << s;
        EXPECT_DOUBLE_EQ(walk.Steps[s].B, 0) << s;
        EXPECT_DOUBLE_EQ(walk.Steps[s].C, c[s]) << s;
        EXPECT_EQ(walk.Steps[s].R, 12);
    }
}

// A side of zero width (C's upper limit on its low level) is scanned as its single value, and a
// side reaches its upper edge exactly: from 0 to 0.6 in steps of 0.06 an accumulated value
// passes 0.6 by rounding after ten values and misses the edge.
TEST(SteepestAscent, ZeroWidthSideEndsAndSidesReachTheirEdges) {
    const DesignGeometry d = PrepareDesign({0, 0, 0}, {1.2, 1, 1});
    const ReducedModel m = ComputeEffects(d, OnlyAMatters(), 0); // rising in A only
    OptimizationLimits l;
    l.Lower = {0.6, 0, -1};
    l.Upper = {1.2, 1, 0};
    const AscentOutcome walk = SearchSteepestAscent(m, d, l, 100, LimitWindow(10, 14));
    ASSERT_EQ(walk.Steps.size(), 10u);
    ExpectEveryStepIsTheBoxMaximum(walk, m, d, l);
    // C is not in the model: after its single value at step 1 it keeps the lower corner.
    const double c[] = {0, -0.5, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int s = 0; s < 10; ++s) {
        EXPECT_DOUBLE_EQ(walk.Steps[s].A, 1.2) << s;
        EXPECT_DOUBLE_EQ(walk.Steps[s].C, c[s]) << s;
        EXPECT_DOUBLE_EQ(walk.Steps[s].R, 14) << s;
    }
}

TEST_F(Trivar, InterpolationValues) {
    const OptimizationLimits l = DesignLimits(SampleLow, SampleHigh, SampleYields);
    using Kind = InterpolationEntry::Kind;
    struct Case {
        int factor;
        const char* text;
        Kind kind;
        double value;
    };
    const Case cases[] = {
        {0, "60", Kind::Accepted, 60},       {0, "80", Kind::Accepted, 80},         {1, "4,5", Kind::Accepted, 4.5},
        {2, "20.5", Kind::OutOfRange, 20.5}, {0, "59.99", Kind::OutOfRange, 59.99}, {1, "", Kind::Unreadable, 0},
        {1, "pH", Kind::Unreadable, 0},
    };
    for (const Case& c : cases) {
        if (c.kind == Kind::OutOfRange) prompter.ExpectMessage("Value for Time out of range. Enter other value !");
        if (QString(c.text) == "pH") prompter.ExpectMessage("Entry '*");
        const InterpolationEntry e = ReadInterpolationValue(state, c.text, c.factor, l, "Time");
        EXPECT_EQ(e.Result, c.kind) << c.text;
        if (c.kind != Kind::Unreadable) {
            EXPECT_EQ(e.Value, c.value) << c.text;
        }
        EXPECT_EQ(state.InputStatus, "");
    }

    const DesignGeometry d = PrepareDesign(SampleLow, SampleHigh);
    const ReducedModel m = ComputeEffects(d, SampleYields, SignificanceThreshold(0.5));
    EXPECT_NEAR(InterpolateModel(m, d, {70, 5, 15}), 62.03, 1e-12);
    EXPECT_NEAR(InterpolateModel(m, d, {80, 6, 10}), 70.36, 1e-12);
    EXPECT_NEAR(InterpolateModel(m, d, {75, 4, 10}), 62.03 + 0.41325 * 5 - 2.3325 - 0.1865 * 5, 1e-12);
}

// The sample with its levels, results and s scaled by 1E-60 and by 1E60 keeps every decision
// (the terms kept, the steps and where the walk stops) and gives every result scaled: effects,
// constant, residuals and steps by the factor, specific effects of one, two and three factors by
// 1, 1/factor and 1/factor^2.
TEST(ScaleFree, TheSampleScaledKeepsItsDecisionsAndScalesItsResults) {
    struct Analysis {
        ReducedModel Model;
        AscentOutcome Walk;
    };
    const auto analyse = [](double f) {
        FactorValues low, high;
        RunValues y;
        for (int k = 0; k < FactorCount; ++k) low[k] = SampleLow[k] * f, high[k] = SampleHigh[k] * f;
        for (int j = 0; j < RunCount; ++j) y[j] = SampleYields[j] * f;
        const DesignGeometry d = PrepareDesign(low, high);
        Analysis a;
        a.Model = ComputeEffects(d, y, SignificanceThreshold(0.5 * f));
        OptimizationLimits l = DesignLimits(low, high, y);
        l.Upper = {100 * f, 10 * f, 20 * f}; // room to pass the upper target 75
        a.Walk = SearchSteepestAscent(a.Model, d, l, 75 * f, LimitWindow(l.TargetLower, 75 * f));
        return a;
    };
    const Analysis plain = analyse(1);
    ASSERT_EQ(plain.Walk.Steps.size(), 2u);
    const auto near = [](double scaled, double value, double f, double magnitude) {
        return std::fabs(scaled - value * f) <= 1e-13 * std::fabs(magnitude * f);
    };
    for (double f : {1E-60, 1E60}) {
        SCOPED_TRACE(f);
        const Analysis a = analyse(f);
        for (int k = 1; k < RunCount; ++k) {
            EXPECT_EQ(a.Model.Coefficient[k] == 0, plain.Model.Coefficient[k] == 0) << k;
            EXPECT_TRUE(near(a.Model.Effect[k], plain.Model.Effect[k], f, plain.Model.Effect[k])) << k;
            const double unit = k < 4 ? 1 : k < 7 ? 1 / f : 1 / f / f;
            EXPECT_TRUE(near(a.Model.Specific[k], plain.Model.Specific[k], unit, plain.Model.Specific[k])) << k;
        }
        EXPECT_TRUE(near(a.Model.Constant, plain.Model.Constant, f, plain.Model.Constant));
        for (int j = 0; j < RunCount; ++j)
            EXPECT_TRUE(near(a.Model.Residual[j], plain.Model.Residual[j], f, plain.Model.ResidualStdDev)) << j;
        EXPECT_TRUE(near(a.Model.ResidualStdDev, plain.Model.ResidualStdDev, f, plain.Model.ResidualStdDev));
        ASSERT_EQ(a.Walk.Steps.size(), plain.Walk.Steps.size());
        for (size_t s = 0; s < a.Walk.Steps.size(); ++s) {
            const AscentStep &p = plain.Walk.Steps[s], &q = a.Walk.Steps[s];
            EXPECT_TRUE(near(q.A, p.A, f, p.A) && near(q.B, p.B, f, p.B) && near(q.C, p.C, f, p.C)) << s;
            EXPECT_TRUE(near(q.R, p.R, f, p.R)) << s;
        }
        EXPECT_TRUE(near(a.Walk.WorkingUpperTarget, plain.Walk.WorkingUpperTarget, f, plain.Walk.WorkingUpperTarget));
        EXPECT_TRUE(near(a.Walk.TargetWindow.Range, plain.Walk.TargetWindow.Range, f, plain.Walk.TargetWindow.Range));
    }
}

// Eight equal results: limits and window widened by a twentieth of their value, at any scale.
TEST(LimitWindows, EqualLimitsAreWidenedToTheirOwnScale) {
    for (double v : {5.0, -5E-60, 5E60}) {
        const LimitPair l = WidenedLimits(v, v);
        EXPECT_DOUBLE_EQ(l.Lower, v - std::fabs(v) / 20) << v;
        EXPECT_DOUBLE_EQ(l.Upper, v + std::fabs(v) / 20) << v;
        const AxisWindow w = LimitWindow(v, v);
        EXPECT_TRUE(w.Contains(v)) << v;
        EXPECT_NEAR(w.Range, 1.1 * std::fabs(v) / 10, 1e-14 * std::fabs(v)) << v;
    }
    EXPECT_EQ(WidenedLimits(0, 0).Lower, -0.5);
    EXPECT_EQ(WidenedLimits(0, 0).Upper, 0.5);
    // Limits that differ are kept, however close.
    EXPECT_EQ(WidenedLimits(1E-60, 1.5E-60).Upper, 1.5E-60);
}
