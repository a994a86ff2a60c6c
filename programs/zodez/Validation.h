#pragma once
// The validation of a straight-line calibration measured with replicate determinations at each
// level: the pairs sorted by x, the groups of equal x, the unweighted line at p = 0.05 and every
// point read back through it. Plain functions over one record, so Logcheck runs the same steps
// on the logarithms of its data and the windows only show what comes back.
#include "SharedState.h"
#include "Statistics.h"
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace qv::zodez {

// The pairs of one run, sorted by ascending x (equal x in the order of their table rows). The
// per-point results are nullopt where they cannot be computed ("not calc." in the tables).
struct ValidationPoints {
    int N = 0;
    std::vector<double> X, Y;
    // 100 (y - Y(x)) / Y(x); nullopt where the fitted Y(x) is 0 (or the quotient not finite).
    std::vector<std::optional<double>> RelativeResidual;
    // 100 x_back / x in -1000 .. 1000 (below 0 moved down by 100, so that a back-calculated x
    // of the wrong sign never reads like a small recovery); 1000 for x = 0; nullopt for a
    // slope of 0, where no x can be read back.
    std::vector<std::optional<double>> RelativeBackCalc;
    // The relative standard deviation in per cent of the x read back from one determination;
    // nullopt for x = 0, for a slope of 0 and where the quotient is not finite.
    std::vector<std::optional<double>> BackCalcCov;
};

// The groups of equal x, in ascending x; every group has at least two determinations.
struct ReplicateGroups {
    int GroupCount = 0;
    std::vector<double> GroupX;
    std::vector<int> GroupN;
    std::vector<double> GroupMean, GroupSD, GroupT;
};

// Everything one validation run leaves behind for the graphs, tables and interpolations.
struct ValidationState {
    RegressionState Regression;
    ValidationPoints Points;
    ReplicateGroups Groups;
    double Lod = LimitNotCalculated, Loq = LimitNotCalculated;
    // Specification limits in x units (0 = none) and the residual plot (factor 0 = no plot).
    double LowerSpecLimit = 0, UpperSpecLimit = 0;
    double ResidualFactor = 0, ResidualBase = 0;
};

// The probability index of p = 0.05: validation has no other level.
inline constexpr int ValidationProbabilityIndex = 4;

// The validation graph's scale: the calibration scale's abscissa over a fixed ordinate of
// -30 .. 30 per cent (ticks every 10), with both tick lengths a fiftieth of their range.
GraphScale ValidationScale(const GraphScale& calibration);

// Sorts the first n pairs by ascending x in place; pairs of equal x keep their order.
void SortPairsByX(std::span<double> x, std::span<double> y, int n);

// Splits the sorted points into groups of exactly equal x. A group of a single pair refuses
// the run: shows "Only one abscissa value in data group<g>. Validation not possible." and its
// two further lines, sets InputStatus = "Error" and returns false (groups then not to be used).
bool GroupReplicates(SharedState& state, ValidationState& v);

// The unweighted line through the points with t = StudentT95(N - 2), through the suite's one
// line fit, and the relative residuals. false, with nothing of v changed, when the points give
// no line (x without spread).
bool FitLine(ValidationState& v);

// Every point's x read back through the fitted line: RelativeBackCalc and BackCalcCov.
void BackCalculate(ValidationState& v);

// What the data window does after the y column was confirmed.
struct ValidationOutcome {
    bool Success = false; // show the graph window in the view "Graph"
    // On refusal (its warning shown): the step the choice goes back to (1 abscissa, 2 ordinate;
    // also in state.DataWindowStep) and the instruction lblProceed shows.
    int DataWindowStep = 0;
    QString ProceedText;
};

// Validates the pairs (x[i], y[i]) as collected by the program: refuses fewer than 3 pairs, an
// abscissa or ordinate without spread, a group of one pair and a line without spread (with
// sxxMessage), each with its warning. On success the calibration scale (state.Scale) and v's
// regression, points and groups are replaced together and ViewMode is "Graph"; on refusal
// neither changes and InputStatus is "" (a refusal is reported once, by its warning).
ValidationOutcome ValidatePairs(SharedState& state, ValidationState& v, std::vector<double> x, std::vector<double> y,
                                const QString& sxxMessage);

// The run after the y column was confirmed: the complete pairs of state.XColumn and
// state.YColumn in row order (rows with a missing or non-finite cell left out), validated as
// above. A successful run starts without detection limits.
ValidationOutcome RunValidation(SharedState& state, ValidationState& v);

// The instructions of the data window's two steps.
QString AbscissaInstruction();
QString OrdinateInstruction(int xColumn);

} // namespace qv::zodez
