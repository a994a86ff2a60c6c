#pragma once
// Duomean's computation: the F-test of the two variances, the t-test variants it selects, the
// two data sets read from the data file or typed in. No window is touched: the windows show
// what these functions return.
#include "DataTable.h"
#include "SharedState.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace qv::duomean {

// Standard deviations below this are refused: there is no spread to test.
inline constexpr double MinimumSd = 1E-14;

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

// One t-test variant; Vd = 0 means the variant was not computed in the last run.
struct TestRow {
    int Df = 0;
    double Vd = 0;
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
    bool Computed(int k) const { return TestTable[static_cast<size_t>(k - 1)].Vd != 0; }
};

// The variance of the difference and the degrees of freedom of variant k (1..7) for two data
// sets; the same rule serves the tests and the scan. Variants 5 and 6 subtract 2 and are kept at
// 1 or above; variant 7 subtracts nothing.
struct VariantBasis {
    double Vd = 0;
    int Df = 0;
};
VariantBasis VariantVdDf(int k, int n1, int n2, double s1, double s2);

// The variants to compute: 5, 6, 7 when F > FCrit; else 4 alone when n1 = n2; else 1, 2, 3.
std::vector<int> ApplicableVariants(const FTestValues& f, int n1, int n2);

// The F-test of the two standard deviations. FCrit takes N1 - 1 first whichever variance is the
// larger: the degrees of freedom are not exchanged when the ratio is inverted.
FTestValues FTest(int n1, int n2, double s1, double s2);

// Completes row k (Vd and Df set): TCrit, T, the verdict (Score += 2 for H1), TestCount, P.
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

// The prompts of the two steps of the column choice.
QString FirstSetPrompt();
QString SecondSetPrompt(int firstColumn);

// Reads st.FirstColumn and st.SecondColumn of state.Table (at least 3 values and a standard
// deviation of at least MinimumSd each) and runs the tests. Only a pair that passes both checks
// is stored: on refusal DuomeanInput, the values and the results stay as they were. A refused
// first column puts the choice back to step 1, a refused second one keeps step 2. On success
// state.ViewMode = "" (no scan) and the data are no longer typed ones (ManualEntry false).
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
// N2 > 1 ("Illegal operation: Number too small") and S1, S2 >= MinimumSd ("Illegal operation:
// standard deviation = 0"). Only when all pass are the six values stored and the tests run
// (state.ViewMode = ""); a refusal changes neither the input nor the results.
ManualEntryOutcome ReadManualEntry(SharedState& state, DuomeanState& st, const ManualEntryTexts& fields);

} // namespace qv::duomean
