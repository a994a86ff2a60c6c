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

} // namespace qv
