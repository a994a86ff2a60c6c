#pragma once
// The computation of the tests on two means: a REFERENCE normal distribution against a TEST
// one, the critical limit(s) that the error probability alpha sets on the reference and the
// risk beta of the second kind that follows from the test distribution. The parameters are typed
// in or are the means and standard deviations of two columns of the data file. No window is
// touched here: the windows call these functions and show what they return.
#include "SharedState.h"
#include <QString>
#include <vector>

namespace qv::durovodave {

// The alternative hypotheses H1.
enum HypothesisTestKind : int {
    NoTest = 0,
    TestGreater = 1, // {µTest > µRef}
    TestLess = 2,    // {µTest < µRef}
    TestDiffers = 3, // {µTest <> µRef}
};

// One per process; the title page does not reset it, so the values survive a closed file.
struct HypothesisInput {
    int Test = NoTest;
    double Alpha = 0;
    double RefMean = 0, RefStdDev = 0;
    double TestMean = 0, TestStdDev = 0;
    int RefColumn = 0, TestColumn = 0;
    // The non-empty cells of the two columns in row order; RefCount and TestCount are used.
    std::vector<double> RefValues, TestValues;
    int RefCount = 0, TestCount = 0;
};

struct HypothesisResult {
    double TailProbability = 0;        // 1 - alpha for test 1, alpha for test 2
    double LowerTailProbability = 0;   // test 3: alpha/2
    double UpperTailProbability = 0;   // test 3: 1 - alpha/2
    double CriticalLimit = 0;          // test 1 upper limit, test 2 lower limit, test 3 L1
    double UpperCriticalLimit = 0;     // test 3: L2
    double Beta = 0;                   // tests 1, 2: beta; test 3: Phi of the test at L1
    double TestCumulativeUpper = 0;    // test 3: Phi of the test at L2
    QString BetaText, BetaPercentText; // beta and 100 beta as shown
};

// The program's own records beside the shared state. The two graphs share the abscissa.
// The texts of frmData2's fields.
struct ParameterTexts {
    int Test = NoTest;
    QString Probab, RefMean, TestMean, RefStdDev, TestStdDev;
};

struct DurovodaveState {
    HypothesisInput Input;
    // The texts the parameter dialog showed for values from a file: such a text accepted as it
    // stands is the file's value with all its digits.
    ParameterTexts Shown;
    // The parameters in force are a file's columns' as computed (not typed, none changed).
    bool FileValues = false;
    HypothesisResult Result;
    GraphScale DensityScale;
    GraphScale CumulativeScale;
};

// The file path that marks typed-in parameters.
inline const QString TypedInPath = QStringLiteral("none");

// The limits and probabilities of the chosen test (alpha, means and standard deviations as
// checked by ValidateHypothesisInput), with BetaText and BetaPercentText. Test 0 gives an empty
// result.
HypothesisResult ComputeTypeTwoRisk(const HypothesisInput& in);

// beta as the results show it: Beta for tests 1 and 2, TestCumulativeUpper - Beta for test 3.
double ShownBeta(int test, const HypothesisResult& r);
// beta in 3 significant digits, ">0.999" where that reads 1; 100 beta, ">99.9" where that
// reads 100.
QString BetaText(double beta);
QString BetaPercentText(double beta);

// The shared abscissa of both graphs (the wider of mean -/+ 3.2 SD of the two distributions),
// the density ordinate up to 0.5 over the smaller SD and the cumulative ordinate 0 to 1. Both
// standard deviations must be above 0.
void SetHypothesisScales(const HypothesisInput& in, GraphScale& density, GraphScale& cumulative);

// What the data window does after a click or after the TEST column was confirmed.
struct VectorChoiceOutcome {
    bool Success = false; // the parameter dialog frmData2 is wanted
    // The step of the choice (also in state.DataWindowStep) and lblProceed's text; an empty
    // text leaves the label as it is.
    int DataWindowStep = 0;
    QString ProceedText;
};

// lblProceed's two instructions.
QString ReferenceInstruction();
QString TestInstruction(int refColumn);

// The table was accepted: the choice starts at the REFERENCE column.
VectorChoiceOutcome StartVectorChoice(SharedState& state);

// A click on column n of the data grid: at step 1 the question for the REFERENCE column, at
// step 2 a warning when n is the REFERENCE column again, else the question for the TEST column
// and, on Yes, ReadRefTestVectors.
VectorChoiceOutcome ChooseDataColumn(SharedState& state, DurovodaveState& st, int column);

// After the TEST column was confirmed: the non-empty cells of RefColumn and TestColumn, their
// means and standard deviations by the accurate sums. Nothing of st changes unless both columns
// pass. A REFERENCE column with fewer than 3 values or no spread (none that can be told from
// the values' rounding, judged against their own magnitude) sends the choice back to step 1, a
// TEST column with either back to step 2, each after its warning. With typed-in parameters (path "none")
// nothing is read and the dialog is wanted at once.
VectorChoiceOutcome ReadRefTestVectors(SharedState& state, DurovodaveState& st);

// Warns that the file's parameters were changed by hand and sets the file path to "none".
void DropFileName(SharedState& state);

// The texts frmData2 shows. Parameters from a file are shown rounded (means to 5 significant
// digits, standard deviations to 3, also in exponent form; beyond the formatter's magnitudes
// written out in digits, so that every text can be read back); the stored values keep their
// digits. Typed-in ones are shown in the plain text.
ParameterTexts LoadParameterTexts(const SharedState& state, const HypothesisInput& in);
// A value of a file's column as the dialog shows it with `digits` significant digits.
QString FileValueText(double value, int digits);
// A mean (5 digits) or standard deviation (3) as the results and the comment show it: a file's
// value as its dialog showed it, a typed one as typed.
QString ParameterText(const DurovodaveState& st, double value, int digits);

// What frmData2 holds when its OK is pressed.
struct HypothesisEntry {
    int Test = NoTest; // the selected optTest option, 0 none
    QString Probab;    // txtProbab
    QString Mean1;     // txtMean1, µRef
    QString Mean2;     // txtMean2, µTest
    QString Stdv1;     // txtStdv1, σRef
    QString Stdv2;     // txtStdv2, σTest
};

struct HypothesisEntryOutcome {
    bool Accepted = false;
    // The field that was empty or unreadable: the dialog clears it and puts the focus there.
    QString FieldToClear;
};

// The OK of frmData2. Every field is read and checked first; only when all pass are the test,
// alpha, the means and standard deviations stored together with the scales and the result (and
// a file value changed by hand drops the file name). On refusal its warning has been shown
// (an unreadable number by the number parser, whose input status is cleared) and st is as before.
HypothesisEntryOutcome ValidateHypothesisInput(SharedState& state, DurovodaveState& st, const HypothesisEntry& entry);

} // namespace qv::durovodave
