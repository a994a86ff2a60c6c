#pragma once
// The formula against the data: the points of the chosen columns, the method's standard
// deviation, the formula's values and residuals, the results rows and the comment. No windows.
#include "Canvas.h"
#include "ComputedColumn.h"
#include "SharedState.h"
#include "UserFunction.h"
#include <QString>
#include <span>
#include <utility>
#include <vector>

namespace qv::curvematch {

struct CurvematchState {
    int PointCount = 0;
    // The points in row order, the table row each came from, and the formula's value there.
    std::vector<double> PointX, PointY, ComputedY;
    std::vector<int> PointRow;
    double MethodStdDev = 0; // kept across files
    double ResidualVariance = 0;
    // Its root, formed from the scaled residuals: finite where the variance itself would overflow.
    double ResidualSD = 0;
    double ResidualPosition = 0, ResidualFactor = 1;
    UserFunction Function;
};

// The x prompt of the column choice.
QString XPromptText();

// The points of state.XColumn (0: the row number) and state.YColumn, the graph scale, the
// residual plot's defaults; the formula starts empty. On a refusal the box has been shown and
// Proceed is the data window's text (empty: it stays), Step its step.
struct PairsOutcome {
    bool Success = false;
    QString Proceed;
    int Step = 2;
};
PairsOutcome CollectPairs(SharedState& state, CurvematchState& cm);

// The question for the method's standard deviation. An empty answer keeps the value in force,
// also after a refused one: a value is stored only when it passes.
void AskMethodDeviation(SharedState& state, CurvematchState& cm);

// The formula at every point and the residual variance (divided by N - 1); RoadState "Calc".
// On a point where the formula fails, or its residual leaves the number range, the box names its
// x, InputStatus stays "Error" and the values and the variance of the last evaluation stay.
bool EvaluateModel(SharedState& state, CurvematchState& cm);

// sum of r^2 / divisor and its root, the residuals divided by a power of two near the largest
// of them and their squares summed with compensation: no square overflows or underflows, and the
// root is finite for any finite residuals (the mean square itself may overflow).
struct MeanSquare {
    double Value = 0, Root = 0;
};
MeanSquare MeanSquareOver(std::span<const double> residuals, double divisor);

double ResidualStdDev(const CurvematchState& cm);

// The nine rows of the results grid: label, value.
std::vector<std::pair<QString, QString>> FitResultRows(const SharedState& state, const CurvematchState& cm);

// The verdict: strictly lower method deviation than the residual one asks for a better fit.
struct FitComment {
    QString Text;
    Color Back = 0;
};
FitComment CommentFor(const CurvematchState& cm);

// The formula's values with the rows of their points, for the attach.
std::vector<ComputedValue> ComputedValuesOf(const CurvematchState& cm);

// The values table: 5 columns, PointCount + 3 rows, as texts.
std::vector<std::vector<QString>> ValuesTableTexts(const SharedState& state, const CurvematchState& cm);

} // namespace qv::curvematch
