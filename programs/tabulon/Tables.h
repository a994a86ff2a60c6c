#pragma once
// The texts of Tabulon's two table windows: the table of values (Chi, F, T, P over the standard
// degrees of freedom) and the fixed table of the accuracy of the approximations with its
// reference block. The windows, the printout and the clipboard show these cells as they are.
#include "tabulon/Functions.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::tabulon {

// Cells merged across columns FirstColumn .. LastColumn of one row.
struct MergedCells {
    int Row = 0, FirstColumn = 0, LastColumn = 0;
    bool operator==(const MergedCells&) const = default;
};

struct TextTable {
    QString Title;
    int FixedRows = 0;
    std::vector<QStringList> Rows; // every row as many cells as the table has columns
    std::vector<MergedCells> Merged;
    QStringList Reference; // the accuracy window's reference block, one text per line
};

// Which functions have which table: values for Chi, F, T and P; accuracy for all but PD, whose
// "Display Accuracy" shows the box PdAccuracyText instead of a window.
bool HasValuesTable(const QString& code);
bool HasAccuracyWindow(const QString& code);

// The table of values of Chi, F, T or P; an empty table for the other functions.
TextTable ValuesTable(const TabulonState& st);

// The accuracy table of the function (its literal body); empty for PD, which has none.
TextTable AccuracyTable(const QString& code);

// "Display Accuracy" with PD: the information box instead of the window.
inline const QString PdAccuracyTitle = QStringLiteral("Determine PD: Accuracy");
QString PdAccuracyText();

} // namespace qv::tabulon
