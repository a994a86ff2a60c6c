#pragma once
// The tables of the computed-column windows built from rows, and their results grid under the
// file label: two columns of names and values, in the main font and fitted to its texts.
#include "TableDescription.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace qv {

class FlexGrid;
class Form;

// Name/value rows as a centred results table whose names are not fixed.
TableDescription ResultsTableOfRows(const std::vector<std::pair<QString, QString>>& rows);

// Text rows as a centred table whose first column is right-aligned; the caller rules it.
TableDescription ValuesTableOfRows(const std::vector<std::vector<QString>>& rows, int cols, int fixedRows);

// Rows of cells as wide as the longest row (short rows end in empty cells), centred, the
// first column right-aligned; the caller rules it.
TableDescription ValuesTableOfCells(const QList<QStringList>& cells, int fixedRows);

// The grid placed as the results grid below lblFile, filled from the table and sized to its two
// columns; its rows keep their heights and the caller places and shows it.
void FillResultsBelowFile(Form& window, FlexGrid& grid, const TableDescription& table);

} // namespace qv
