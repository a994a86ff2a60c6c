// The design rules of the assumptions window and its Accept: spacing, the arbitrary entry, the
// refusals and what stays stored after them.
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "mockline/Accept.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::mockline;

namespace {

const QString Mandatory = "Mandatory input field with yellow background is empty. Enter value !";

// Everything AcceptAssumptions needs, without a window. The order of the members matters: state is
// built on prompter, and uniforms on state. The constructor fills in a design that is accepted as
// it stands, so a test changes only what it is about. The fixed seed keeps the random numbers the
// same from run to run.
struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    MocklineState ms;
    UniformSource uniforms = ProcessUniforms(state);
    AssumptionTexts boxes;

    Session() {
        state.Random.seed(7);
        boxes.ConcHeader = "Cd";
        boxes.ConcDim = "mg/l";
        boxes.SignalHeader = "Abs";
        boxes.SignalDim = "AU";
        boxes.NumberCS = "5";
        boxes.RepeatCS = "3";
        boxes.RepeatSample = "2";
        boxes.Intercept = "0.1";
        boxes.Slope = "2";
        boxes.Clip = "4";
        boxes.Lowest = "1";
        boxes.Highest = "10";
        boxes.ConstCv = "5";
        boxes.ConstSd = "0.05";
        Design(5, Equidistant, 1, 10);
        ms.Draft.NoiseModel = ConstantCvNoise;
    }
    // The spacing is set first, because SetSolutionCount fills the concentrations by the spacing
    // in force. A failed ASSERT_TRUE leaves only this method; the calling test goes on.
    void Design(int n, int spacing, double lo, double hi) {
        ms.Draft.Spacing = spacing;
        ASSERT_TRUE(SetSolutionCount(ms.Draft, n, lo, hi, state));
    }
    AcceptOutcome Accept() { return AcceptAssumptions(ms, boxes, state, uniforms); }
};

std::vector<double> List(const SimulationAssumptions& a) { return a.Concentrations; }

} // namespace

TEST(MocklineAssumptions, SpacingRules) {
    Session s;
    SimulationAssumptions& a = s.ms.Draft;
    // Equal steps on the log scale: the factor is the square root of 100, so 1, 10, 100.
    s.Design(3, Logarithmic, 1, 100);
    EXPECT_EQ(List(a), (std::vector<double>{1, 10, 100}));

    // n from 5 to 6 refills between the typed bounds.
    s.Design(5, Logarithmic, 1, 1000);
    s.Design(6, Logarithmic, 1, 1000);
    // Five steps over three decades give a factor of 1000^(1/5) = 3.98107. The comparison is made
    // on the ratio, so the tolerance is relative and as strict at 1 as at 1000.
    const double six[] = {1, 3.98107, 15.8489, 63.0957, 251.189, 1000};
    ASSERT_EQ(a.Concentrations.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(a.Concentrations[size_t(i)] / six[i], 1, 5E-6) << i;
    // Texts longer than 8 characters are shortened to 5 significant digits.
    EXPECT_EQ(ConcentrationListText(a), " -- 1 --  3.9811 --  15.849 --  63.096 --  251.19 -- 1000");

    s.Design(3, Equidistant, 1, 2);
    EXPECT_EQ(ConcentrationListText(a), " -- 1 -- 1.5 -- 2");
    // A line too wide for the label wraps without the separator.
    EXPECT_EQ(ConcentrationListText(a, [](const QString& t) { return t.size() <= 12; }), " -- 1 -- 1.5\n2");

    // The refusals of the bounds: nothing computed.
    s.prompter.ExpectMessage("Lower or upper level is <= 0 !. Change corresponding value");
    // The spacing is assigned directly, which leaves the list at 1, 1.5, 2. The middle value then
    // tells whether a refused bound has recomputed anything.
    a.Spacing = Logarithmic;
    TakeLowestConcentration(a, 0, false, s.state);
    EXPECT_EQ(a.Concentrations[1], 1.5);
    s.prompter.ExpectMessage("Upper level is equal or smaller than lower level. Try again");
    a.Spacing = Equidistant;
    TakeLowestConcentration(a, 1, false, s.state);
    // An upper level equal to the lower one, here 1 and 1, is refused just as a smaller one is.
    TakeHighestConcentration(a, 1, false, s.state);
    EXPECT_EQ(a.Concentrations[1], 1.5);
    // n below 3 keeps the earlier n.
    s.prompter.ExpectMessage("Number of calibration solutions is to small (<3). Change entry !");
    EXPECT_FALSE(SetSolutionCount(a, 2, 1, 2, s.state));
    EXPECT_EQ(a.SolutionCount, 3);
    EXPECT_TRUE(s.prompter.Done());
}

TEST(MocklineAssumptions, ArbitraryEntryRestartsAtSolutionOne) {
    Session s;
    SimulationAssumptions& a = s.ms.Draft;
    // Arbitrary spacing has no use for bounds, so 0 and 0 are accepted here.
    s.Design(4, Arbitrary, 0, 0);
    ASSERT_TRUE(ChooseSpacing(a, Arbitrary, s.state));
    // The label returned names the solution to be entered next, not the one just taken.
    EXPECT_EQ(TakeArbitraryConcentration(a, 1).LowestLabel, "sol. 2");
    TakeArbitraryConcentration(a, 2);
    TakeArbitraryConcentration(a, 4);
    // Three of four solutions are entered; the fourth is left out of the text, and the Accept
    // below is refused because of it.
    EXPECT_EQ(ConcentrationListText(a), " -- 1 -- 2 -- 4");
    s.prompter.ExpectMessage("Input of arbitrary concentrations not yet complete. Continue !");
    s.ms.Draft.NoiseModel = ConstantCvNoise;
    EXPECT_EQ(s.Accept().Result, AcceptOutcome::Refused);

    // A smaller n while the entry stood at solution 4: the entry starts again at 1 and the list
    // holds the new n entries only, none of them entered.
    ASSERT_TRUE(SetSolutionCount(a, 3, 0, 0, s.state));
    EXPECT_EQ(a.ArbitraryEntryIndex, 1);
    EXPECT_EQ(a.Concentrations, (std::vector<double>(3, NotEntered)));
    s.prompter.ExpectMessage("Input of arbitrary concentrations not yet complete. Continue !");
    // Accept reads the number of solutions from the box as well, so the box has to follow the 3
    // set in the draft.
    s.boxes.NumberCS = "3";
    EXPECT_EQ(s.Accept().Result, AcceptOutcome::Refused);
    for (double c : {1.0, 2.0, 3.0}) TakeArbitraryConcentration(a, c);
    EXPECT_EQ(a.Concentrations, (std::vector<double>{1, 2, 3}));
    // Choosing arbitrary again restarts at solution 1.
    ASSERT_TRUE(ChooseSpacing(a, Arbitrary, s.state));
    EXPECT_EQ(TakeArbitraryConcentration(a, 7).LowestLabel, "sol. 2");
    // The old 2 and 3 stay in the list although the entry has restarted. A list without gaps
    // therefore does not mean a finished entry.
    EXPECT_EQ(a.Concentrations, (std::vector<double>{7, 2, 3}));
    // The entry counts again from there: every solution must be entered anew.
    s.prompter.ExpectMessage("Input of arbitrary concentrations not yet complete. Continue !");
    EXPECT_EQ(s.Accept().Result, AcceptOutcome::Refused);
    TakeArbitraryConcentration(a, 8);
    EXPECT_TRUE(TakeArbitraryConcentration(a, 9).Complete);
    EXPECT_EQ(s.Accept().Result, AcceptOutcome::ShowGraph);
    // Each concentration appears once per repeat, grouped by solution: 3 solutions times 3 repeats
    // make 9 points.
    EXPECT_EQ(s.ms.Calibration.X, (std::vector<double>{7, 7, 7, 8, 8, 8, 9, 9, 9}));
    EXPECT_TRUE(s.prompter.Done());
}

// One accepted simulation supplies the values to compare with. Each case then changes a single
// box, expects its one message and a refusal, and puts the boxes back, so that no case builds on
// the one before.
TEST(MocklineAssumptions, AcceptRefusalsStoreNothing) {
    Session s;
    s.state.Interpolation.K = 7; // the interpolation window's k is its own
    ASSERT_EQ(s.Accept().Result, AcceptOutcome::ShowGraph);
    EXPECT_EQ(s.state.Interpolation.K, 7);
    EXPECT_TRUE(s.ms.Assumptions.Simulated);
    EXPECT_EQ(s.state.ViewMode, "calib");
    // The box holds "mg/l"; the brackets are added on the way into the assumptions.
    EXPECT_EQ(s.ms.Assumptions.ConcDimension, "[mg/l]");
    // 5 solutions times 3 repeats. The check signals are grouped by solution instead, with 2
    // determinations in each group.
    EXPECT_EQ(s.ms.Calibration.TotalPoints, 15);
    EXPECT_EQ(s.ms.Calibration.CheckSignals.size(), 5u);
    EXPECT_EQ(s.ms.Calibration.CheckSignals[0].size(), 2u);
    // Accept leaves the detection limits uncalculated; the values window computes them when its
    // check view needs them.
    EXPECT_EQ(s.ms.Lod, LimitNotCalculated);
    const SimulatedCalibration accepted = s.ms.Calibration;

    // The box is a pointer to member, so one loop can change whichever field a case names. Some
    // limits depend on two entries: 7000 repeats are below 32767, but 5 times 7000 is 35000
    // points. An upper level of 1 is refused only because the lower one is 1 too.
    const struct {
        QString AssumptionTexts::*box;
        QString text;
        QString message;
    } cases[] = {
        {&AssumptionTexts::RepeatCS, "0", "Number of repeat detns. per CS is to small (<1). Change entry !"},
        {&AssumptionTexts::RepeatCS, "", Mandatory},
        {&AssumptionTexts::RepeatCS, "7000", "Number of calibration points (n*m) is to high (>32767). Change entry !"},
        {&AssumptionTexts::RepeatSample, "0.4", "Number of repeat detns. per sample is to small (<1). Change entry !"},
        {&AssumptionTexts::RepeatSample, "40000",
         "Number of repeat detns. per sample is to high (>32767). Change entry !"},
        {&AssumptionTexts::Loq, "0", "LOQ is to small (<=0). Change entry !"},
        {&AssumptionTexts::Intercept, "", Mandatory},
        {&AssumptionTexts::Slope, "0", "simulated slope is 0, which makes no sense. Change entry !"},
        {&AssumptionTexts::Clip, "-1", "Number of displayed decimal places is to small (<0). Change entry !"},
        {&AssumptionTexts::Clip, "14", "Number of displayed digits is to high (>13). Change entry !"},
        {&AssumptionTexts::Highest, "", Mandatory},
        {&AssumptionTexts::Highest, "1", "Upper level is equal or smaller than lower level. Try again"},
        {&AssumptionTexts::ConstCv, "0", "Entry for constant CV is to small (<= 0) ! Try again"},
        {&AssumptionTexts::NumberCS, "2", "Number of calibration solutions is to small (<3). Change entry !"},
    };
    for (const auto& k : cases) {
        AssumptionTexts keep = s.boxes;
        s.boxes.*k.box = k.text;
        s.prompter.ExpectMessage(k.message);
        EXPECT_EQ(s.Accept().Result, AcceptOutcome::Refused) << k.message.toStdString();
        EXPECT_TRUE(s.prompter.Done()) << k.message.toStdString();
        EXPECT_EQ(s.state.InputStatus, "") << k.message.toStdString();
        // What the last simulation used stays in force.
        const SimulationAssumptions& a = s.ms.Assumptions;
        EXPECT_EQ(a.RepeatsPerSolution, 3);
        EXPECT_EQ(a.RepeatsPerSample, 2);
        EXPECT_EQ(a.PreviousLoq, LimitNotCalculated);
        EXPECT_EQ(a.Slope, 2);
        EXPECT_EQ(a.DecimalPlaces, 4);
        EXPECT_EQ(a.ConstantCv, 5);
        EXPECT_EQ(a.SolutionCount, 5);
        // Equal signals show that no new noise has reached the stored calibration.
        EXPECT_EQ(s.ms.Calibration.Y, accepted.Y);
        s.boxes = keep;
    }
    // Logarithmic spacing re-checks its bounds at the Accept.
    s.ms.Draft.Spacing = Logarithmic;
    s.boxes.Lowest = "0";
    s.prompter.ExpectMessage("Lower or upper level is <= 0 !. Change corresponding value");
    EXPECT_EQ(s.Accept().Result, AcceptOutcome::Refused);
    // The draft already says logarithmic, while the spacing in force is still that of the last
    // accepted simulation.
    EXPECT_EQ(s.ms.Assumptions.Spacing, Equidistant);
    s.boxes.Lowest = "1";
    s.ms.Draft.Spacing = Equidistant;
    // Accepted: d = 13 and a previous LOQ.
    s.boxes.Clip = "13";
    s.boxes.Loq = "0.5";
    ASSERT_EQ(s.Accept().Result, AcceptOutcome::ShowGraph);
    EXPECT_EQ(s.ms.Assumptions.DecimalPlaces, 13);
    EXPECT_EQ(s.ms.Assumptions.PreviousLoq, 0.5);
    // An unreadable LOQ: the box is emptied and focused, the parser has warned.
    s.boxes.Loq = "x1";
    // The star leaves the wording of the parser's warning open; what counts is the box named in
    // the outcome.
    s.prompter.ExpectMessage("*");
    EXPECT_EQ(s.Accept().EmptyBox, "txtLOQ");
    EXPECT_EQ(s.state.InputStatus, "");
}

// The floor is asked for inside Accept, and asked again until the answer is usable or empty. An
// empty answer ends the Accept with nothing simulated. The noise model is the constant CV set by
// the session, for which the weighting stays on.
TEST(MocklineAssumptions, WeightedAcceptAsksForAFloorAboveZero) {
    Session s;
    s.ms.Assumptions.Weighted = true;
    const QString prompt = "If a std. dev. being used for calculating the weights is near zero or negativ*";
    s.prompter.ExpectInput(prompt, "abc").ExpectMessage("*"); // unreadable: asked again
    s.prompter.ExpectInput(prompt, "0").ExpectMessage("Entry for minimal std. dev. is to small (<= 0) ! Try again");
    s.prompter.ExpectInput(prompt, ""); // empty: the Accept ends
    EXPECT_EQ(s.Accept().Result, AcceptOutcome::Refused);
    EXPECT_FALSE(s.ms.Assumptions.Simulated);
    EXPECT_EQ(s.ms.Calibration.TotalPoints, 0);
    // The refusal has left the weighting on, so the second Accept puts the question again.
    s.prompter.ExpectInput(prompt, "0.02");
    ASSERT_EQ(s.Accept().Result, AcceptOutcome::ShowGraph);
    EXPECT_TRUE(s.prompter.Done());
    EXPECT_EQ(s.ms.Assumptions.MinimumWeightSd, 0.02);
    // Weights from CV/100 (a + b x): larger at low concentrations, summing to N.
    const SimulatedCalibration& c = s.ms.Calibration;
    // With a CV of 5, intercept 0.1 and slope 2 the SD is 0.05 * 2.1 = 0.105 at x = 1 and 0.05 *
    // 20.1 = 1.005 at x = 10. Both lie above the floor of 0.02, so the floor does not level out
    // the weights.
    EXPECT_GT(c.Weights.front(), c.Weights.back());
    EXPECT_NEAR(c.WeightSum, 15, 1E-9);
    // Constant SD switches the weighting off: no question.
    s.ms.Draft.NoiseModel = ConstantSdNoise;
    ASSERT_EQ(s.Accept().Result, AcceptOutcome::ShowGraph);
    EXPECT_FALSE(s.ms.Assumptions.Weighted);
    EXPECT_EQ(s.ms.Calibration.SolutionSd, std::vector<double>(5, 0.05));
}

TEST(MocklineAssumptions, FailingSdFunctionReopensTheEditor) {
    Session s;
    s.ms.Draft.NoiseModel = FunctionNoise;
    UserFunction& fn = s.ms.Draft.SdFunction;
    // Count serves as the next free slot and ends as the number of tokens, 6. They spell ln(x-3),
    // which has no value at the lowest concentration: x = 1 gives ln(-2).
    for (const char* t : {"ln", "(", "x", "-", "3", ")"}) fn.Tokens[size_t(fn.Count++)] = t;
    s.prompter.ExpectMessage("Calculation error for x = 1. Function must be changed");
    // A function that fails has its own outcome instead of Refused, so that the caller can bring
    // up the editor.
    EXPECT_EQ(s.Accept().Result, AcceptOutcome::ShowFunctionEditor);
    EXPECT_EQ(s.prompter.LastTitle(), "Define Function");
    EXPECT_EQ(s.state.InputStatus, "");
    EXPECT_FALSE(s.ms.Assumptions.Simulated);
}

// The costs are recomputed by Accept only once CostsAccepted is set; the first Accept leaves them
// at 0 although the factors are already there.
TEST(MocklineAssumptions, AcceptRecomputesAcceptedCosts) {
    Session s;
    s.ms.Factors.MachinePrepMinutes = s.ms.Factors.MachineIdleMinutes = 60;
    s.ms.Factors.MachineRunMinutes = 1;
    s.ms.Factors.CalibrationsPerDay = 1;
    s.ms.Factors.SamplesPerDay = 10;
    ASSERT_EQ(s.Accept().Result, AcceptOutcome::ShowGraph);
    EXPECT_EQ(s.ms.Costs.MachineHoursPerSample, 0); // no cost computation has run yet
    s.ms.CostsAccepted = "Costs";
    ASSERT_EQ(s.Accept().Result, AcceptOutcome::ShowGraph);
    // 60 + 60 minutes of preparation and idling, 15 calibration runs and 20 sample runs of one
    // minute make 155 minutes. Divided by 60 and by 10 samples that is about 0.258 hours per
    // sample.
    EXPECT_NEAR(s.ms.Costs.MachineHoursPerSample, (120 + 5 * 3 + 10 * 2) / 60.0 / 10, 1E-12);
    // The new number goes into both the draft and the box, since Accept works with both. The 8
    // solutions add 9 runs: 164 minutes, or about 0.273 hours per sample.
    ASSERT_TRUE(SetSolutionCount(s.ms.Draft, 8, 1, 10, s.state));
    s.boxes.NumberCS = "8";
    ASSERT_EQ(s.Accept().Result, AcceptOutcome::ShowGraph);
    EXPECT_NEAR(s.ms.Costs.MachineHoursPerSample, (120 + 8 * 3 + 10 * 2) / 60.0 / 10, 1E-12);
}
