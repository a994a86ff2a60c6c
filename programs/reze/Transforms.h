#pragma once
// The twelve column transforms of the editor's Transform menu.
#include "DataTable.h"
#include "RandomNumbers.h"
#include <QString>
#include <optional>
#include <random>
#include <vector>

namespace qv::reze {

struct TransformSpec {
    const char* Mode;           // EditMode while the transform runs
    const char* Item;           // menu item
    const char* Caption;        // menu caption
    const char* Title;          // lblTitle
    const char* Description;    // second line of the prompt; the constant follows where it has one
    const char* ConstantPrompt; // nullptr: no constant is asked
};
// In menu order.
const std::vector<TransformSpec>& TransformSpecs();
const TransformSpec* FindTransform(const QString& mode);

// The transform of one value u; nullopt outside the function's domain or where the result is
// no finite real. c1: the constant (10 to the digit for Clip, the mean for ND), c2: the spread
// (ND), meanRest: what the exact mean has beyond c1's last digit (ND: u - c1 - meanRest, so the
// normalised values of data far from 0 keep their digits). Noise draws from rng.
std::optional<double> ColumnTransform(const QString& mode, double u, double c1, double c2, std::mt19937_64& rng,
                                      double meanRest = 0);

// u cut down (towards minus infinity) to a multiple of 10^-digit, on its shortest decimal
// form: 2.3 at two decimals stays 2.3, 2.57 at one gives 2.5, -2.57 gives -2.6.
double ClipToDigit(double u, int digit);

// The digit Clip is asked for, as a whole number the constant 10^digit can hold.
int ClipDigit(double typed);

// How a computed value is shown and stored: the general number form, or, when that is longer
// than 12 characters, 6 significant digits; Value is what the shown text says.
struct ComputedCell {
    QString Text;
    double Value = 0;
};
ComputedCell ComputedCellOf(double v);

// The values of the non-empty cells of a column, in row order.
std::vector<double> ColumnValues(const DataTable& table, int column);

// Fills column `result` from column `source` by mode; empty source cells and values outside the
// domain give empty cells. Returns false, with nothing changed, for ND of a column without
// values or without spread; `why` says which.
bool TransformColumn(DataTable& table, const QString& mode, int source, int result, double& c1, double& c2,
                     std::mt19937_64& rng, QString* why = nullptr);

// Why ND cannot normalise a column ("" when it can): no values, or a spread that cannot be told
// from the values' rounding, whatever their scale. mean and spread (by the accurate sums) are set
// when it can, and meanRest, when given, to what the exact mean has beyond mean's last digit.
QString NormalizeRefusal(const DataTable& table, int column, double& mean, double& spread, double* meanRest = nullptr);

} // namespace qv::reze
