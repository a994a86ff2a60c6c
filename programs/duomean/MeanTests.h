#pragma once
// Duomean's computation: the F-test of the two variances, the t-test variants it selects, the
// two data sets read from the data file or typed in. No window is touched: the windows show
// what these functions return.
#include "DataTable.h"
#include "Distributions.h"
#include "SharedState.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace qv::duomean {

// A standard deviation that is no spread to test: 0 or below, or one that cannot be told from
// the rounding of values near the mean (not above NegligibleSpread times the larger of |mean|
// and itself). Scale-free: data near 1E-60 with a real spread pass as their copy near 1 does.
bool NoSpreadToTest(double sd, double mean);

// The six values of the two data sets. Counts are whole numbers of a data file or typed field
// (at most 32767); the degrees of freedom derived from them are computed in int.
struct DuomeanInput {
    int N1 = 0, N2 = 0;
    double Mean1 = 0, Mean2 = 0;
    double S1 = 0, S2 = 0;
    bool operator==(const DuomeanInput&) const = default;
};

// F is the larger variance over the smaller (at least 1); FCrit = FCritical95(N1 - 1, N2 - 1).
struct FTestValues {
    double F = 0;
    double FCrit = 0;
};

inline constexpr int VariantCount = 7;

// One t-test variant; Vd = 0 and Sd = 0 mean the variant was not computed in the last run.
struct TestRow {
    int Df = 0;
    double Vd = 0;
    double Sd = 0; // sqrt(Vd), formed without the squares, so finite for any finite input
    double T = 0;
    double TCrit = 0;
    double P = 0;    // one-tailed probability of T
    QString Verdict; // "H0" or "H1"
    QString Refs;
};

// The result of one run of the tests; variant k is TestTable[k - 1].
struct DuomeanResults {
    FTestValues FTest;
    std::array<TestRow, VariantCount> TestTable{};
    int Score = 0;     // 2 for every variant with verdict H1
    int TestCount = 0; // variants computed
    // By Sd, which is above 0 for every computed variant (Vd underflows for data near 1E-170).
    bool Computed(int k) const { return TestTable[static_cast<size_t>(k - 1)].Sd != 0; }
};

// True when every number the results window shows of these results is finite: F, FCrit, each
// computed variant's Sd, T, TCrit and P, the difference of the means and both sets' limits.
bool ResultsAreFinite(const DuomeanInput& input, const DuomeanResults& results);

// The standard deviation of the mean of n values of standard deviation s, sqrt(s^2 / n),
// without forming s^2.
double SdOfMean(double s, int n);

// The 95 % confidence limits of a data set's mean, mean -/+ StudentT95(n - 1) SdOfMean, and of
// its standard deviation, s sqrt(f / ChiSquare025(f)) and s sqrt(f / ChiSquare95(f)).
struct SetLimits {
    double MeanUpper = 0, MeanLower = 0;
    double SdUpper = 0, SdLower = 0;
};
SetLimits LimitsOfSet(int n, double mean, double s);

// The variance of the difference and the degrees of freedom of variant k (1..7) for two data
// sets; the same rule serves the tests and the scan. Variants 5 and 6 subtract 2 and are kept at
// 1 or above; variant 7 subtracts nothing. The standard deviations are divided by a power of
// two near the larger one first (exact), so the squares neither overflow nor underflow: Sd and
// Df are finite for any finite, positive standard deviations (Vd itself overflows only where
// the true variance does).
struct VariantBasis {
    double Vd = 0;
    double Sd = 0; // sqrt(Vd)
    int Df = 0;
};
VariantBasis VariantVdDf(int k, int n1, int n2, double s1, double s2);

// The variants to compute: 5, 6, 7 when F > FCrit; else 4 alone when n1 = n2; else 1, 2, 3.
std::vector<int> ApplicableVariants(const FTestValues& f, int n1, int n2);

// The F-test of the two standard deviations. FCrit takes N1 - 1 first whichever variance is the
// larger: the degrees of freedom are not exchanged when the ratio is inverted.
FTestValues FTest(int n1, int n2, double s1, double s2);

// Completes row k (Vd, Sd and Df set): TCrit, T, the verdict (Score += 2 for H1), TestCount,
// P (TTailFloor where the series leaves none above 0).
void EvaluateVariant(const DuomeanInput& input, DuomeanResults& results, int k);

// The F-test and every applicable variant, each evaluated right after its row is filled.
DuomeanResults RunDuomeanTests(const DuomeanInput& input);

// The program's own records beside the shared state.
struct DuomeanState {
    DuomeanInput Input;
    DuomeanResults Results;
    int FirstColumn = 0, SecondColumn = 0;
    std::vector<double> Values1, Values2; // the non-empty cells of the two columns, in row order
    // The six values were typed in ("Enter Reze Manually"); a file's path stays in FilePath.
    bool ManualEntry = false;
};

// The scan view mode after every new result: no scan chosen.
inline const QString NoScan = QString();

// What the data window does after its second confirmed column. On refusal: the warning
// (exclamation box without title), the step the choice goes back to (also stored in
// state.DataWindowStep) and the data window's new prompt.
struct LoadOutcome {
    bool Success = false; // unload the data and results windows, show the results
    QString Message;
    int DataWindowStep = 0;
    QString ProceedText;
};

// The refusals of results that are not all finite numbers: of two columns and of typed values.
QString ResultsOutOfRangeMessage();
QString TypedResultsOutOfRangeMessage();

// The prompts of the two steps of the column choice.
QString FirstSetPrompt();
QString SecondSetPrompt(int firstColumn);

// Reads st.FirstColumn and st.SecondColumn of state.Table (at least 3 values and a spread that
// is not negligible against their magnitude each, by the accurate sums) and runs the tests. Only
// a pair that passes both checks is stored: on refusal DuomeanInput, the values and the results
// stay as they were. A refused first column puts the choice back to step 1, a refused second
// one keeps step 2. Results that are not all finite numbers (data near the largest numbers) are
// refused with ResultsOutOfRangeMessage and step 1. On success state.ViewMode = "" (no scan) and
// the data are no longer typed ones (ManualEntry false).
LoadOutcome LoadTwoColumns(SharedState& state, DuomeanState& st);

// The fields of the manual-entry window in the order they are read.
enum class EntryField { None, Mean1, Mean2, Stdv1, Stdv2, Number1, Number2 };
struct ManualEntryTexts {
    QString Mean1, Mean2, Stdv1, Stdv2, Number1, Number2;
    bool operator==(const ManualEntryTexts&) const = default;
};

// The texts the manual-entry window opens with: empty for new data sets (the stored input is
// kept, so that Exit shows the previous results again); else means by FormatSignificant 5 in
// 10, standard deviations 3 in 8, or the plain texts of typed data; counts plain.
ManualEntryTexts ManualEntryTextsFor(const DuomeanState& st, bool empty);

// The OK of the manual-entry window.
struct ManualEntryOutcome {
    bool Success = false;                // unload the window and the current main window, show the results
    QString Message;                     // an exclamation box to show; empty when there is none to show
    EntryField Focus = EntryField::None; // the field to focus
    bool ClearField = false;             // empty the focused field first
};
// Reads the six fields into temporaries in the window's order. An empty or unreadable field (the
// number parser has warned) clears the input status, is emptied and focused. A count beyond
// 32767 is refused with "Illegal operation: Number too large" and focused. Then N1 > 1 and
// N2 > 1 ("Illegal operation: Number too small") and S1, S2 a spread against their means
// (NoSpreadToTest: "Illegal operation: standard deviation = 0"), and results that are all finite
// (TypedResultsOutOfRangeMessage). Only when all pass are the six values stored and the tests
// run (state.ViewMode = ""); a refusal changes neither the input nor the results.
ManualEntryOutcome ReadManualEntry(SharedState& state, DuomeanState& st, const ManualEntryTexts& fields);

} // namespace qv::duomean
