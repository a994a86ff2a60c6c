// New Simulation, New Check and the weighting switch on an accepted design.
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "mockline/Commands.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::mockline;

namespace {

// Runs Mockline's commands on a design that has already been accepted, without windows. Session's
// constructor fills a draft and its texts and accepts them, so each test starts with a simulated
// and fitted calibration in ms. The commands then change ms in place, drawing random numbers from
// the source tied to state. Dialogs are scripted on the prompter before the command that asks
// them, in the order they appear.
const QString Title = "Weighted Straightfit";
const QString WeightQuestion = "Perform weighted regression\nclick YES for calculation, NO for removing";
const QString FloorPrompt = "If a std. dev. being used for calculating the weights is near zero or negative*";

struct Session {
    // Declaration order matters: state is built on prompter and uniforms on state, and members are
    // initialised in the order they are declared.
    ScriptedPrompter prompter;
    SharedState state{prompter};
    MocklineState ms;
    UniformSource uniforms = ProcessUniforms(state);

    explicit Session(int noise = ConstantCvNoise) {
        // Seeded before the acceptance below makes the first draws, so the EXPECT_NE comparisons
        // of simulated values give the same result on each run.
        state.Random.seed(3);
        SimulationAssumptions& a = ms.Draft;
        a.Spacing = Equidistant;
        SetSolutionCount(a, 4, 1, 8, state);
        a.NoiseModel = noise;
        AssumptionTexts t;
        t.NumberCS = "4";
        t.RepeatCS = "2";
        t.RepeatSample = "3";
        t.Intercept = "0";
        t.Slope = "1";
        t.Clip = "5";
        t.Lowest = "1";
        t.Highest = "8";
        t.ConstCv = "10";
        t.ConstSd = "0.1";
        EXPECT_EQ(AcceptAssumptions(ms, t, state, uniforms).Result, AcceptOutcome::ShowGraph);
    }
};

} // namespace

TEST(MocklineCommands, NewSimulationAndNewCheck) {
    Session s;
    const MocklineState before = s.ms;
    ASSERT_TRUE(NewSimulation(s.ms, s.state, s.uniforms, false, true)); // New Check
    EXPECT_EQ(s.ms.Calibration.Y, before.Calibration.Y);
    EXPECT_EQ(s.ms.Regression.b, before.Regression.b);
    EXPECT_NE(s.ms.Calibration.CheckSignals, before.Calibration.CheckSignals);

    // The limits once computed are computed again with the new line.
    ASSERT_TRUE(ComputeDetectionLimits(s.ms.Regression, s.ms.Lod, s.ms.Loq, s.state));
    const double lod = s.ms.Lod;
    const auto check = s.ms.Calibration.CheckSignals;
    // With the flags swapped the points are redrawn and refitted while the check signals stay. The
    // concentrations belong to the design and stay too.
    ASSERT_TRUE(NewSimulation(s.ms, s.state, s.uniforms, true, false)); // the values window's
    EXPECT_EQ(s.ms.Calibration.X, before.Calibration.X);
    EXPECT_NE(s.ms.Calibration.Y, before.Calibration.Y);
    EXPECT_NE(s.ms.Regression.b, before.Regression.b);
    EXPECT_NE(s.ms.Lod, lod);
    EXPECT_EQ(s.ms.Calibration.CheckSignals, check);
}

TEST(MocklineCommands, WeightingSwitchesOnOnlyWithAFloor) {
    Session s;
    ASSERT_FALSE(s.ms.Assumptions.Weighted);
    // Yes, then no floor: nothing is switched on, so nothing can divide by a floor of 0 later.
    s.prompter.ExpectMessage(WeightQuestion, AnswerYes)
        .ExpectMessage("Weighted regression is performed according to current CV")
        .ExpectInput(FloorPrompt, "");
    EXPECT_EQ(WeightedStraightfitCommand(s.ms, s.state), WeightCommandOutcome::Ended);
    EXPECT_FALSE(s.ms.Assumptions.Weighted);
    EXPECT_EQ(s.ms.Assumptions.MinimumWeightSd, 0);

    s.prompter.ExpectMessage(WeightQuestion, AnswerYes)
        .ExpectMessage("Weighted regression is performed according to current CV")
        .ExpectInput(FloorPrompt, "0")
        .ExpectMessage("Entry for minimal std. dev. is to small (<= 0) ! Try again")
        .ExpectInput(FloorPrompt, "0.05");
    // One call uses up the whole script: the entry 0 is refused and asked again, and 0.05 then
    // switches the weighting on.
    EXPECT_EQ(WeightedStraightfitCommand(s.ms, s.state), WeightCommandOutcome::ShowGraph);
    EXPECT_EQ(s.prompter.LastTitle(), "");
    EXPECT_TRUE(s.ms.Assumptions.Weighted);
    EXPECT_EQ(s.ms.Assumptions.MinimumWeightSd, 0.05);
    // CV/100 x on 1..8: the weights fall with the concentration.
    EXPECT_GT(s.ms.Calibration.Weights.front(), 10 * s.ms.Calibration.Weights.back());

    s.prompter.ExpectMessage(WeightQuestion, AnswerNo);
    EXPECT_EQ(WeightedStraightfitCommand(s.ms, s.state), WeightCommandOutcome::ShowGraph);
    EXPECT_EQ(s.prompter.LastTitle(), Title);
    EXPECT_FALSE(s.ms.Assumptions.Weighted);
    // Answering No must also reset the weights to 1, not just clear the flag.
    for (double w : s.ms.Calibration.Weights) EXPECT_EQ(w, 1);
    EXPECT_TRUE(s.prompter.Done());
}

TEST(MocklineCommands, ConstantSdOffersToChangeTheNoiseModel) {
    Session s(ConstantSdNoise);
    s.prompter.ExpectMessage(WeightQuestion, AnswerYes)
        .ExpectMessage("Weighted regression is not performed in case of homoscedacitiy !\n"
                       "Do you like to change type of standard deviation ?",
                       AnswerYes);
    // With a constant SD no floor is asked for; Yes to the second question leads back to the
    // assumptions.
    EXPECT_EQ(WeightedStraightfitCommand(s.ms, s.state), WeightCommandOutcome::ShowAssumptions);
    EXPECT_TRUE(s.prompter.Done());
}
