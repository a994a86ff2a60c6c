#pragma once
// A two-column results grid printed as lines of "name : value" below a printed graph: the names
// from the table cursor's start, the " : " of every row after the name column's width, a row
// without a value as its name alone, an empty row as an empty line.
#include "Canvas.h"
#include "SharedState.h"

namespace qv {

class FlexGrid;

void PrintNameValueRows(Canvas& printer, TableLayout& t, const FlexGrid& grid);

} // namespace qv
