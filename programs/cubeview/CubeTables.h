#pragma once
// The program's two tables, each described once: the six result rows (graph and table window)
// and the table of values with the three-dimensional and the projected coordinates of every
// point. The grids, the printed pages and the clipboard pictures are made from these.
#include "SharedState.h"
#include "TableDescription.h"
#include "cubeview/CubeGeometry.h"

class QLabel;

namespace qv {
class Form;
class FlexGrid;
} // namespace qv

namespace qv::cubeview {

// The six rows: the three columns, the number of points, an empty row and the rotation angle.
TableDescription CubeResultsTable(const CubeviewState& cube);
// The results grid of a window filled from the table: MainFont, 200 below the file label,
// columns fitted, the grid sized and its rows as high as a header cell.
void FillCubeResultsGrid(Form& window, QLabel& fileLabel, FlexGrid& grid, const TableDescription& table);

// A point's x, y or z as the table shows it: rounded as the data window shows it when rounding
// is on, otherwise the value's canonical number text.
QString CubeValueText(const DataTable& table, double value);

// The table of values: four fixed rows (the merged "3-dim" and "2-dim" headers, the column
// names, the chosen columns' headers and dimensions), then every point, also those outside the
// windows, with its projection at the current angle. Ruled as printed.
TableDescription CubeValuesTable(const SharedState& state, const CubeviewState& cube);
// The same table with the rules of its clipboard picture: thin rules between all columns below
// the merged headers and after column 3 through them, thick rules under rows 0, 1 and 3 and after
// column 0, thin rules under the points.
TableDescription CubeValuesPictureRules(TableDescription table);

} // namespace qv::cubeview
