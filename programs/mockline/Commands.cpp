/*
 * Draws simulated signals again and repeats the fit for the graph and table windows. Both commands
 * work on copies of the calibration and the regression and write them back after the fit has
 * succeeded, so a failure leaves the displayed results intact. The caller then rebuilds the window
 * according to the returned outcome.
 */
#include "mockline/Commands.h"
#include "NumberText.h"

namespace qv::mockline {

bool NewSimulation(MocklineState& ms, SharedState& state, const UniformSource& uniforms, bool calibration,
                   bool newCheck) {
    SimulationAssumptions& a = ms.Assumptions;
    if (!a.Simulated || ms.Calibration.TotalPoints < 1) return false;
    SimulatedCalibration c = ms.Calibration;
    RegressionState line = ms.Regression;
    double lod = ms.Lod, loq = ms.Loq;
    if (calibration) {
        const int m = a.RepeatsPerSolution;
        // The points lie solution by solution, m to each, so p / m finds the solution's SD: with m
        // = 3, points 0 to 2 use entry 0 and point 4 uses entry 1. X stays as designed.
        for (int p = 0; p < c.TotalPoints; ++p)
            c.Y[size_t(p)] = NoisyValue(a, c.X[size_t(p)], c.SolutionSd[size_t(p / m)], uniforms);
        switch (WeightedRegression(c, a, line, state)) {
        case FitOutcome::WeightingFailed: state.InputStatus.clear(); return false;
        case FitOutcome::SxxZero: state.MsgBox("Sxx=0, End of calculations"); return false;
        case FitOutcome::Done: break;
        }
        // Limits that cannot be computed for the new line are both dropped, but the new simulation
        // is still kept.
        if (lod != LimitNotCalculated && !ComputeDetectionLimits(line, lod, loq, state)) lod = loq = LimitNotCalculated;
    }
    // The check has to follow the fit, because it reads its signals back through the new line.
    if (newCheck) SimulateCheck(c, a, line, uniforms);
    ms.Calibration = std::move(c);
    ms.Regression = line;
    ms.Lod = lod;
    ms.Loq = loq;
    return true;
}

WeightCommandOutcome WeightedStraightfitCommand(MocklineState& ms, SharedState& state) {
    const QString title = "Weighted Straightfit";
    SimulationAssumptions a = ms.Assumptions;
    // Captures a by reference, so it fits with the Weighted and MinimumWeightSd set just before
    // the call. The draft receives the same two values, which keeps the assumptions window in step
    // with the accepted state.
    const auto fit = [&]() {
        SimulatedCalibration c = ms.Calibration;
        RegressionState line = ms.Regression;
        if (WeightedRegression(c, a, line, state) != FitOutcome::Done) {
            state.InputStatus.clear();
            return WeightCommandOutcome::Ended;
        }
        ms.Assumptions = a;
        ms.Draft.Weighted = a.Weighted;
        ms.Draft.MinimumWeightSd = a.MinimumWeightSd;
        ms.Calibration = std::move(c);
        ms.Regression = line;
        return WeightCommandOutcome::ShowGraph;
    };
    if (state.MsgBox(QString("Perform weighted regression") + "\n" + "click YES for calculation, NO for removing",
                     YesNo | Question, title) != AnswerYes) {
        // Removing the weights needs a fresh fit too, since they have shaped the current line.
        a.Weighted = false;
        return fit();
    }
    if (a.NoiseModel == ConstantCvNoise) {
        state.MsgBox("Weighted regression is performed according to current CV", Information, title);
    } else if (a.NoiseModel == ConstantSdNoise) {
        if (state.MsgBox(QString("Weighted regression is not performed in case of homoscedacitiy !") + "\n" +
                             "Do you like to change type of standard deviation ?",
                         YesNo | Question, title) == AnswerYes) {
            // The next Accept with another noise model fits weighted; it asks for the floor.
            ms.Assumptions.Weighted = ms.Draft.Weighted = true;
            return WeightCommandOutcome::ShowAssumptions;
        }
    } else {
        state.MsgBox("Weighted regression is performed according to current function for standard deviation",
                     Information, title);
    }
    const QString prompt = QString("If a std. dev. being used for calculating the weights is near zero or negative, "
                                   "this results in a bias for the respective data points.") +
                           "\n" + "For this case enter the minimal std. deviation in units of " + "\n" +
                           a.SignalDimension;
    for (;;) {
        const ParseResult r =
            ParseNumber(state.Ask().InputBox(prompt, QString(), PlainNumberText(a.MinimumWeightSd)), state);
        // An unreadable entry ends the command with ms untouched. An empty one is asked for again,
        // as is a value of 0 or below, including an offered default of 0.
        if (!r) return WeightCommandOutcome::Ended;
        if (r->isEmpty()) {
            state.InputStatus.clear();
            continue;
        }
        const double v = r->toDouble();
        if (v > 0) {
            a.MinimumWeightSd = v;
            break;
        }
        state.MsgBox("Entry for minimal std. dev. is to small (<= 0) ! Try again", Exclamation);
    }
    a.Weighted = true;
    return fit();
}

} // namespace qv::mockline
