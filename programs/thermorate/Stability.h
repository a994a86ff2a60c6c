#pragma once
// Thermorate's computation up to the rate-temperature line: the stability file, the data
// window's checks and temperature entry, the pairs of one temperature, the straight line with
// its one-sided t, the table of per-temperature results, the line ln|b| against 1/(273.16 + T)
// and both graph scales. No window is touched: the windows show what these return.
#include "SharedState.h"
#include "Statistics.h"
#include "TimeUnit.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace qv::thermorate {

// Celsius to kelvin as the program has it in every formula.
inline constexpr double KelvinOffset = 273.16;
// The gas constant in kJ per mol and kelvin, with these digits.
inline constexpr double GasConstant = 0.008317;

// Complete (time, content) pairs of two columns in row order.
struct PairList {
    std::vector<double> Time, Assay;
    int PairCount() const { return int(Time.size()); }
};

// Columns of a row of the results table (1-based, as the tables show them).
enum StabilityColumn : int {
    ColN = 1,
    ColIntercept,
    ColSlope,
    ColS2,
    ColVb,
    ColVa,
    ColT95,
    ColLnRate,
    ColLnRatePlus,
    ColLnRateMinus,
    ColLife95,
    ColLife90,
    ColSxx,
    ColMeanTime,
    ColInverseKelvin
};
inline constexpr int StabilityColumnCount = 15;

// One row of 15 values per temperature set.
struct StabilityResultTable {
    std::vector<std::array<double, StabilityColumnCount>> Rows;
    int SetCount() const { return int(Rows.size()); }
    double& At(int set, int column) { return Rows[size_t(set - 1)][size_t(column - 1)]; }
    double At(int set, int column) const { return Rows[size_t(set - 1)][size_t(column - 1)]; }
};

struct ThermorateState {
    int SetCount = 0;                        // ColumnCount / 2
    std::vector<double> StorageTemperatures; // °C, set i at index i - 1
    int TemperatureSetIndex = 1;             // the set the entry asks for next
    PairList Pairs;
    RegressionState Line; // the current line, its t the one-sided t
    StabilityResultTable Results;
    double RateSlope = 0, RateIntercept = 0; // B and A of ln|b| = A + B / (273.16 + T)
    GraphScale AssayTimeScale, RateTemperatureScale;
    double DataMaxTime = 0;
    TimeUnit Unit;
    double StorageLife95 = 0, StorageLife90 = 0;
    int ValuesTimeColumn = 0; // time column of the set last shown in the values view; 0 none
    // Interpolation of the storage lives at any temperature.
    std::vector<double> InterpolationTimes; // in the order typed
    double SelectedTemperature = 0, InterpolatedSlope = 0, MeanIntercept = 0;
    double InterpolationEndTime = 0, InterpolationEndValue = 0;
    int InterpolationMode = 0;  // 0 off, 1 on, 2 on with a report page open
    int InterpolationReady = 0; // -1 when a temperature may be chosen
    int ValuesSetIndex = 0;     // the set the values view shows (and the clipboard copied last)
};

// ReadDataFile, and the set count with the temperatures sized from the counts read: also when
// the user stops reading after an unreadable entry, so that the sets always match the table.
// On a refused file (message shown, InputStatus "Error") nothing of st changes.
bool ReadStabilityDataFile(SharedState& state, ThermorateState& st);
// The sets of a table just read: their count, their temperatures (0 °C each) and the entry at set 1.
void StartStabilitySets(const DataTable& table, ThermorateState& st);

// The data window's checks: the refusal's text ending in "Choose other file", or nullopt.
std::optional<QString> StabilityTableRefusal(const DataTable& table);

// The prompt of the temperature entry at set 1.
QString FirstTemperaturePrompt();

// The complete pairs of two columns (1-based) in row order; a missing or non-finite cell in
// either column leaves the row out.
PairList ExtractColumnPair(const DataTable& table, int timeColumn, int assayColumn);

// How a line fit of a set ended.
enum class StabilityFit {
    Fitted,
    NoSpread,   // fewer than 3 pairs, or times without a spread the fit can tell from their rounding
    BeyondRange // a sum or a result of the line is not a number (values near the ends of a double's range)
};
// Fits the pairs by the suite's line fit, with t the one-sided 95 % t and its half-widths.
// n, the means and the sums are always stored in line. Times without spread are those the line
// fit itself refuses: Sxx not above NegligibleSpread^2 times the sum of the squared times, the
// same at every scale of the times. On NoSpread and BeyondRange the other results keep their
// former values.
StabilityFit FitStabilityLine(const PairList& pairs, RegressionState& line);

// The refusal of a set whose line cannot be calculated in doubles.
QString BeyondRangeRefusal(int set);

// The rate abscissa's tick interval: p = 10^Int(log10(span)/1.0000001), r = span/p: p/2 for
// 1 <= r <= 2, 2p for 5 <= r <= 10, else p. 0 for a span that has no ticks.
double RateTickInterval(double span);

// |B| times the gas constant, kJ/Mol.
double ActivationEnergy(double rateSlope);

// The refusal of a set's slope b (0) or of one of its limits b +/- halfWidth (0), with the
// set's number in the text; nullopt when all three have a logarithm.
std::optional<QString> SlopeRefusal(int set, double b, double halfWidth);

// What the data window does after a computation. Every refusal's box has been shown.
struct RateFitOutcome {
    bool Success = false;               // the time-unit dialog comes to the front
    std::optional<QString> ProceedText; // the data window's new prompt
    bool RestartEntry = false;          // entry back at set 1 with the box emptied
};

// Fills the results table, the rate-temperature line and both graph scales from the table and
// the typed temperatures; empties the time unit's name. On the refusals that send the entry back
// to set 1 (a slope or a slope limit of 0, all temperatures or rate limits equal, results beyond
// the range of numbers) InputStatus is "Error"; the others (fewer than 3 pairs, a range of 0,
// times without spread) set no status. Every "range of 0" test is scale-free (RangeIsNegligible).
RateFitOutcome ComputeRateTemperatureFit(SharedState& state, ThermorateState& st);

// Refusal of a temperature that has no kelvin value above 0; nullopt when it is one.
std::optional<QString> TemperatureRefusal(double celsius);

// Enter in the temperature box.
struct TemperatureEntryOutcome {
    bool ClearBox = false; // empty the box (it keeps the focus)
    QString ProceedText;   // "" leaves the prompt shown
    bool ShowTimeDialog = false;
};
// Stores the typed temperature of the current set (empty counts as 0), moves to the next set,
// and after the last one computes at once. An unreadable entry (the parser's warning, status
// cleared) or a temperature at or below -273.16 °C (refused with its box) waits for the same set.
// A computation that ends with "Error" clears it and restarts the entry at set 1.
TemperatureEntryOutcome EnterTemperature(SharedState& state, ThermorateState& st, const QString& text);

} // namespace qv::thermorate
