#pragma once
// The results grid beside a graph: its font and place, and the description of its name and
// value rows, shared by the graph windows that show one.
#include "TableDescription.h"
#include <QString>
#include <functional>

class QWidget;

namespace qv {

class FlexGrid;
class Form;

// grdResults: two columns, no scroll bars, hidden until the load fills it.
FlexGrid* MakeResultsGrid(QWidget* window, int rows);

// The grid in the main font (the window measures its texts in it too), its top 200 twips below
// `above` when there is one.
void PlaceResultsGrid(Form& window, FlexGrid& grid, const QWidget* above);
// The same below the window's file label.
void PlaceResultsGridBelowFile(Form& window, FlexGrid& grid);

// The filled grid's columns fitted to their texts, its rows to the results, centred in the first
// `room` twips of the window and shown.
void ShowResultsGrid(Form& window, FlexGrid& grid, int room);

// Rows of a name and a value as a results table: both columns centred, the names fixed.
TableDescription TwoColumnResultsTable(int rows, const std::function<QString(int row, int col)>& cell);

} // namespace qv
