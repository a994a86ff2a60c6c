#pragma once
// The class table of the analysed vector (observed against expected counts under a normal
// distribution of its mean and standard deviation, with a chi-square term per class and per
// tail) and the results grid beside the histogram. The window, the printout and the clipboard
// show these texts as they are.
#include "binner/Binning.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::binner {

// What a relative quantity shows for a mean of 0.
inline const QString NotCalculated = QStringLiteral("not calc.");

// One row of the class table in numbers: a class, or a tail (lower -inf / upper +inf).
struct ClassRow {
    double Lower = 0, Upper = 0; // boundaries as shown (the offset rounded to 4 digits first)
    int Observed = 0;
    double Percent = 0, CumulativePercent = 0;
    double ZLower = 0, ZUpper = 0; // of the exact boundaries
    double DeltaCp = 0;            // the normal probability of the row
    double Expected = 0;           // n * DeltaCp
    double ChiSquare = 0;          // (O - E)^2 / E, 0 when E is 0
};

struct ClassSums {
    int Observed = 0;
    double Percent = 0, DeltaCp = 0, Expected = 0, ChiSquare = 0;
};

struct ClassTable {
    std::vector<ClassRow> Classes;
    ClassSums ClassTotals; // the classes alone
    ClassRow Left, Right;  // the tails
    ClassSums GrandTotals; // the classes and both tails
};

// The class table of the last vector; the table must be binned (BinTable::IsBinned) with a
// standard deviation above 0.
ClassTable ComputeClassTable(const BinTable& t);

// The class grid's texts: 11 columns, Bins + 8 rows (two header rows, the classes, "sum", an
// empty row, the contributions line, "left", "right", "sum"); only the headers for a table that
// is not binned.
std::vector<QStringList> ClassTableTexts(const BinTable& t);

// The rows of the results grid (column 0 the label, column 1 the value): the 4 header rows, then
// rows 4 to 12, and in stack mode 4 more. The relative limits of a mean of 0 are NotCalculated.
// No rows for a table that is not binned.
std::vector<QStringList> BinnerResultRows(const BinnerState& st);

} // namespace qv::binner
