#pragma once
// The cell display's tables, each described once: the results (the choice and the ranges), the
// statistics of every occupied cell, the chosen points with their cells, one cell's values, and
// the cell file (a data table of 7 columns and n x n rows) with its view.
#include "SharedState.h"
#include "TableDescription.h"
#include "gridcube/Cells.h"

namespace qv::gridcube {

// What the results and the bar dialog show for a range over no cell (no cell with a point, or
// none with two).
QString NotCalculatedText();

// The five rows of the choice; with the statistics rows the 14 rows of the graph window.
TableDescription CellResultsTable(const GridcubeState& grid, bool withStatistics);

// The SD as the tables show it: "not calc." texts only below two points; a genuine 0 is shown.
QString CellSDText(const CellStatistic& c, int digits, int maxLength, const QString& notCalculated);

// View "values": four fixed rows, one row per occupied cell (ix outer, iy inner).
TableDescription CellValuesTable(const SharedState& state, const GridcubeState& grid);
// View "data": three fixed rows, every point with its cell indices or "out left" ... "out top".
TableDescription SelectedDataTable(const SharedState& state, const GridcubeState& grid);
// The clicked cell: five fixed rows, then i and z of every point in it. Rows == 5 when empty.
TableDescription SelectedCellTable(const SharedState& state, const GridcubeState& grid, int ix, int iy);

// The cell file: n x n rows, cell (ix, iy) in row (ix - 1) n + iy.
DataTable MakeCellFile(const SharedState& state, const GridcubeState& grid);
// View "new file": the headers, dimensions and cells of the cell file with row numbers.
TableDescription CellFileTable(const DataTable& cells);

} // namespace qv::gridcube
