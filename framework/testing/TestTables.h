#pragma once
// Data for tests: tables from their columns and the text of small data files.
#include "DataTable.h"
#include <QByteArray>
#include <initializer_list>
#include <vector>

namespace qv {

// A table from its columns (cell texts as the number parser reads them); nullptr is a missing
// cell. Headers "c1", "c2", ..., dimensions "[u1]", "[u2]", ...
DataTable TableOf(std::initializer_list<std::vector<const char*>> columns);

// A data file of two columns "conc" [mg/l] and "signal" [mAU].
QByteArray TwoColumnFile(const std::vector<double>& x, const std::vector<double>& y);

// A data file of the named columns (dimension "[mg]") of the cell texts given, every number with
// its decimal point moved shift places (right for a shift above 0) and the exponent appended:
// "E-60", or a shift of -60, gives the same file in units 1E60 times larger; a shift of 200,
// numbers near 1E200 written out in digits. Shorter columns end in empty cells.
QByteArray ShiftedColumnsFile(const std::vector<QByteArray>& names,
                              const std::vector<std::vector<const char*>>& columns, const QByteArray& exponent,
                              int shift = 0);

} // namespace qv
