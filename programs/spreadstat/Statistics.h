#pragma once
// Spreadstat's computation: the values of the chosen column, their mean and standard deviation,
// the six t and chi-square values and the confidence limits at p = 0.002 that set the two graph
// scales. No window is touched: the data window shows what ComputeSpreadstat returns.
#include "DataTable.h"
#include "Distributions.h"
#include "SharedState.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::spreadstat {

// The six levels are 1-based in the documents; level k is at index k - 1 of every array.
struct SampleStatistics {
    int Column = 0;
    std::vector<double> Values; // RowCount entries, the first N used
    int N = 0;
    int DegreesOfFreedom = 0;
    double Mean = 0;
    double StdDev = 0;
    std::array<double, SixLevelCount> ProbabilityLevels{};
    std::array<double, SixLevelCount> StudentT{};
    std::array<double, SixLevelCount> ChiSquareUpper{}; // at 1 - p/2
    std::array<double, SixLevelCount> ChiSquareLower{}; // at p/2
    // Single-value limits and limits of s at p = 0.002.
    double PopulationLimitLow = 0, PopulationLimitHigh = 0;
    double StdvLimitLow = 0, StdvLimitHigh = 0;
};

// The program's own records beside the shared state.
struct SpreadstatState {
    SampleStatistics Stats;
    GraphScale MeanGraphScale; // population and mean, abscissa in the column's unit
    GraphScale StdvGraphScale; // standard deviation, abscissa from 0
    // Specification limits in the column's unit; 0 = none.
    double LowerSpecLimit = 0, UpperSpecLimit = 0;
};

// The ViewMode values: the graph and table of population and mean, or of the standard deviation.
inline const QString ViewMean = QStringLiteral("Mean");
inline const QString ViewStdv = QStringLiteral("Stdv");

// The question of the data window's click for column c.
QString ConfirmColumnQuestion(int column);
inline const QString SelectColumnText = QStringLiteral("Select column (vector) for analysis");

// What the data window does after ComputeSpreadstat.
struct SpreadstatOutcome {
    bool Success = false; // unload the data window and show the graph window
    // On refusal: the warning (exclamation icon) and, when not empty, the data window's new prompt.
    QString Message;
    QString ProceedText;
};

// Mean, s and, when s is not 0, the six chi-square and t values of the first N values.
void ComputeSampleStatistics(SampleStatistics& stats);

// Computes everything for st.Stats.Column of state.Table. On success both graph scales are set
// and state.ViewMode = "Mean". Fewer than two values: "Less than 2 data points" / "Choose other
// vectors", the statistics emptied as at the start, nothing else changed. A standard deviation of
// 0, or a span of the mean graph that cannot be told from the rounding of the values
// (RangeIsNegligible against their largest magnitude, so the same column in other units gets the
// same answer): the abscissa message and the prompt SelectColumnText. A column whose statistics,
// limits or graph scales are beyond the range of numbers (values near 1E308): LimitsNotFinite and
// the same prompt. After a refusal the scales stay as they were, so no graph is drawn from the
// refused column.
SpreadstatOutcome ComputeSpreadstat(SharedState& state, SpreadstatState& st);
inline const QString LimitsNotFinite = QStringLiteral(
    "Confidence limits beyond the range of numbers, end of calculations, select other abscissa vector !");

// Choose Vectors: both specification limits removed before the column is chosen again.
void ResetForChooseVectors(SpreadstatState& st);

// The data window's refusal of a table: "" when it has more than one row, else its message.
QString DataRowsMessage(const DataTable& table);

// A short tick of the standard-deviation graph at a whole multiple of s.
struct SigmaTick {
    double Value = 0; // Multiple * s
    long long Multiple = 0;
    QString Label; // the multiple with a leading blank for its sign
};
// More sigma ticks than this are not drawn one by one: the graph is 5 to 10 cm wide.
inline constexpr int MaxSigmaTicks = 100;
// The sigma ticks k * s, k = 1, 2, ..., with XStart <= k * s <= XEnd, each computed as a product
// (no sum that drifts from the multiple its label names). When more than MaxSigmaTicks would fall
// in the scale, only every m-th multiple is kept, m the smallest of 1, 2, 5, 10, 20, ... that
// brings the count down to MaxSigmaTicks. None for s not above 0 or a scale that is not finite.
std::vector<SigmaTick> SigmaTicks(const GraphScale& scale, double s);

// Spreadstat's printed graph lines: 5 w - 3 wide for the page setup's line width w.
int PrintedGraphLineWidth(const PageSetup& page);

} // namespace qv::spreadstat
