#pragma once
// The results grid that the computed-column windows show under their file label: two columns of
// names and values, built from rows, in the main font and fitted to its texts.
#include "TableDescription.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QWidget;

namespace qv {

class FlexGrid;
class Form;

// A hidden two-column grid without fixed rows or scroll bars; the window's load places it.
FlexGrid* MakeTwoColumnGrid(QWidget* parent, const QString& name, int rows);

// The hidden values grid of a values window (fixedRows header rows, the row titles fixed) that
// follows its scroll bars as the window asks.
FlexGrid* MakeValuesGrid(Form* window, int rows, int cols, int fixedRows);

// The filled values grid sized to its columns and the window, centred and shown.
void ShowValuesGrid(Form& window, FlexGrid& grid);

// Name/value rows as a centred results table.
TableDescription ResultsTableOfRows(const std::vector<std::pair<QString, QString>>& rows);

// Text rows as a centred table whose first column is right-aligned; the caller rules it.
TableDescription ValuesTableOfRows(const std::vector<std::vector<QString>>& rows, int cols, int fixedRows);

// Rows of cells as wide as the longest row (short rows end in empty cells), centred, the
// first column right-aligned; the caller rules it.
TableDescription ValuesTableOfCells(const QList<QStringList>& cells, int fixedRows);

// The grid in MainFont (the window's measuring picture too), under lblFile, filled from the
// table and sized to its two columns.
void FillResultsBelowFile(Form& window, FlexGrid& grid, const TableDescription& table);

} // namespace qv
