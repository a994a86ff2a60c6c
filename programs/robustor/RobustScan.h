#pragma once
// The outlier scan of one data column by two rules side by side: the robust rule (a value
// farther from the median than K times the median absolute deviation is eliminated) and the
// classical one (mean +- 2 or 3 standard deviations), with the statistics before and after the
// robust elimination. No window is touched here: the windows call these functions and show what
// they return.
#include "SharedState.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::robustor {

// The cut-off factor of every new scan.
inline constexpr double DefaultK = 3.5;

// One scan. The vectors hold exactly N (or NR) entries, 0-based, in the order named.
struct RobustScanState {
    int Column = 0;
    int N = 0;
    std::vector<double> Values;       // row order
    std::vector<double> SortedValues; // ascending
    double Mean = 0, SD = 0;          // of all values, SD with N - 1
    double Median = 0, MAD = 0;       // MAD without a normalising factor
    std::vector<double> Deviations;   // |Values(i) - Median|, row order
    std::vector<double> Scores;       // Deviations(i) / MAD, row order
    std::vector<double> SortedScores;
    std::vector<double> SortedClassical; // |Values(i) - Mean| / SD, ascending
    std::vector<int> Eliminated;         // 1 where Scores(i) > K
    int NR = 0;
    std::vector<double> Retained;       // row order
    std::vector<double> RetainedSorted; // ascending
    double RetainedMean = 0, RetainedSD = 0;
    double RetainedMedian = 0, RetainedMAD = 0;
    std::vector<double> RetainedClassical; // |Retained(i) - RetainedMean| / RetainedSD, ascending
    double K = DefaultK;
    // The classical factors that accept the most distant point: K times its classical score
    // over its robust score, for all values and for the retained ones.
    double EqAll = 0, EqRetained = 0;
};

// The program's own records beside the shared state: the scan and the two panels' scales
// (TopScale the data, BottomScale the retention).
struct RobustorState {
    RobustScanState Scan;
    GraphScale TopScale;
    GraphScale BottomScale;
};

// The median rule: of ascending values, the middle one for an odd count, the mean of the two
// middle ones for an even count; 0 for none.
double MedianOfSorted(const std::vector<double>& sorted);

// lblProceed's instruction in the data window.
QString ColumnInstruction();

// The data window's check of the table: more than 4 rows. Otherwise warns "Less than 5 data
// rows." and sets InputStatus = "Error" (the open command then returns to the title page).
bool AcceptRobustTable(SharedState& state);

struct ScanStartOutcome {
    bool Success = false; // the data window is unloaded and the graph window shown
    QString ProceedText;  // on refusal lblProceed's text; "" leaves it as it is
};

// The column choice's question; Yes starts the scan of that column.
ScanStartOutcome ChooseRobustColumn(SharedState& state, RobustorState& rs, int column);

// Collects the non-empty cells of the column, their mean and SD, the top panel's scale (the
// values' span widened by a twentieth each side and at least to mean -+ 3.1 SD) and K = 3.5,
// then scans. A column with fewer than 5 values, no spread (a span that cannot be told from the
// rounding of the values, RangeIsNegligible against their largest magnitude) or a MAD of 0 is
// refused here, while the data window is still open, with its warning; so is one whose span is
// beyond the range of numbers ("Reze range beyond the range of numbers, ..."). Nothing of rs
// changes then.
ScanStartOutcome StartRobustScan(SharedState& state, RobustorState& rs, int column);

enum class ScanOutcome {
    Done,
    // Fewer than 2 values are retained: the retained SD, the classical scores of the retained
    // values and EqRetained are 0 (the mean and median are those of what is left, 0 for none).
    FewRetained,
    // Refused and nothing changed: no values, a MAD of 0 or a K not above 0.
    Refused,
};

// The robust statistics for the current Column data and K, started afresh at every run (it runs
// on every load of the graph and values windows), and the bottom panel's scale. A MAD of 0 warns
// "Reze range is 0, ..." (StartRobustScan refuses such a column before).
ScanOutcome RobustScan(SharedState& state, RobustorState& rs);

// Number of values a cut-off k retains (scores <= k).
int RetainedCount(const RobustScanState& scan, double k);

// "Choose new k": asks until a number above 0 or an empty answer is given (an unreadable one
// has been warned by the parser). true: K is the new value and the current window is to be shown
// again, which scans anew; a K that retains fewer than 2 values has been warned about.
bool ChooseNewK(SharedState& state, RobustorState& rs);

// The two columns of a results row.
struct ResultRow {
    QString Label, Value;
    bool operator==(const ResultRow&) const = default;
};
// Rows 0 to 4 of a results grid (also the values window's).
std::vector<ResultRow> RobustResultsHeaderRows(const RobustScanState& scan);
// All rows of the graph window's results: 13, or 18 when values were eliminated.
std::vector<ResultRow> RobustResultsRows(const RobustScanState& scan);

// The values table: two header rows, then one row per value in the column's order (empty cells
// skipped, so i counts the values): i, the value (rounded as the data window rounds), its
// residual from the mean, its t-value, its deviation from the median, its robust score and
// whether the robust rule retains it.
inline constexpr int ValuesColumnCount = 7;
using ValuesRow = std::array<QString, ValuesColumnCount>;
std::vector<ValuesRow> RobustValuesRows(const DataTable& table, const RobustScanState& scan);

// The top panel's abscissa title: the column's header, two blanks, its dimension.
QString ColumnAxisTitle(const DataTable& table, int column);

} // namespace qv::robustor
