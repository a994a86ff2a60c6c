#pragma once
// The regression program's computation: the pairs of the two chosen columns, the weights from the
// user's standard-deviation formula, the least-squares line with its statistics, and the
// computational parts of the commands that change the fit. No window is touched here: the
// windows call these functions and show what they return.
#include "LineFit.h"
#include "NumberText.h" // PlainNumberText
#include "SharedState.h"
#include "Statistics.h"
#include "UserFunction.h"
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace qv::straightfit {

// The program's own records beside the shared state. The weighting switch is the shared
// state's Weighted, the regression graph's scale its Scale.
struct StraightfitState {
    RegressionState Regression;
    // RowCount entries each, of which the first Regression.n are used.
    std::vector<double> X, Y, Weights;
    std::vector<double> CentredX, CentredY; // X - xm and Y - ym of the fit
    double WeightFactor = 1;                // n divided by the sum of the raw weights
    double WeightSum = 0;                   // the sum of the final weights (n)
    // Floor of the standard deviation the weights are computed from; kept for the whole process.
    double MinimumWeightSd = 0;
    double Lod = LimitNotCalculated, Loq = LimitNotCalculated;
    UserFunction WeightFunction;
    // Problem-specific specification limits in x units; 0 = none.
    double LowerSpecLimit = 0, UpperSpecLimit = 0;
    // The residual plot: residuals times the factor drawn from the base line (y units); a
    // factor of 0 = no plot.
    double ResidualFactor = 0, ResidualBase = 0;
};

// Sum of values[i] * weights[i] over the first n entries, divided by n (the weights sum to n).
// 0 for n < 1.
double WeightedMean(std::span<const double> values, std::span<const double> weights, int n);

struct WeightSet {
    std::vector<double> Weights; // as many entries as st.X, the first n used
    double WeightFactor = 1;
    double WeightSum = 0;
};
// The weights of the first st.Regression.n pairs: 1 each when not weighted, otherwise 1/s^2 with
// s the formula's value at X(i), floored at MinimumWeightSd, all scaled to sum to n.
// When the formula fails at a point, or leaves no standard deviation above 0 there (a floor of
// 0 or below), shows "Calculation error for x = ... Function must be changed", sets InputStatus =
// "Error" and returns nullopt; nothing of st is changed.
std::optional<WeightSet> ComputeWeights(SharedState& state, StraightfitState& st, bool weighted);

enum class FitOutcome { Done, WeightingFailed, SxxZero };

// Refits the pairs in st, weighted or not. Only a fit that succeeds is kept: then the line, the
// weights, the centred vectors and state.Weighted = weighted are stored together. On failure
// nothing changes, InputStatus = "Error" (the weighting's message has been shown; a degenerate
// line, x without spread, shows none, the caller does).
FitOutcome ComputeRegression(SharedState& state, StraightfitState& st, bool weighted);
// The same with the current weighting; the probability dialog's recompute. The detection
// limits stay as they are.
FitOutcome ComputeRegression(SharedState& state, StraightfitState& st);

// What the data window must do after the last column was confirmed.
struct ColumnChoiceOutcome {
    bool Success = false; // show the graph window
    // On refusal (its warning shown): the step the choice goes back to (1 abscissa, 2 ordinate;
    // also stored in state.DataWindowStep) and the instruction lblProceed shows again.
    int DataWindowStep = 0;
    QString ProceedText;
};
// Gathers the complete pairs of state.XColumn and state.YColumn, sets the graph scale and fits the
// line unweighted. A new choice of columns clears the weighting formula and switches the
// weighting off with it; the detection limits become not calculated.
ColumnChoiceOutcome SelectVectorsAndCompute(SharedState& state, StraightfitState& st);

// Asks for MinimumWeightSd until a value above 0 is given or the answer is empty. Returns true
// when a value above 0 was stored by this question.
bool AskMinimalStdDev(SharedState& state, StraightfitState& st);

enum class WeightCommandOutcome { ShowEditor, ShowGraph };
// The Weighted Regression command's question: Yes wants the function editor; No switches the
// weighting off and refits (then the graph window is shown again).
WeightCommandOutcome WeightedRegressionCommand(SharedState& state, StraightfitState& st);

// The function editor's Continue: asks the minimal SD and fits weighted. true: the weighted fit
// is in place (unload the editor, show the graph window). false: the fit failed, its message was
// shown and the status cleared; the previous fit and weighting stay (hide Continue).
bool WeightedRegressionContinue(SharedState& state, StraightfitState& st);

// The LOD Calculation command: Yes computes Lod and Loq (not calculated when the line refuses),
// No removes them. The graph window is shown again in either case.
void LodCalculationCommand(SharedState& state, StraightfitState& st);

// Choose Vectors: the detection limits not calculated, no specification limits.
void ResetForChooseVectors(StraightfitState& st);

} // namespace qv::straightfit
