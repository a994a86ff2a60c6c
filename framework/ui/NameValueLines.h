#pragma once
// The results of a two-column grid printed as lines "name : value" under a printed graph, the
// " : " of every line after column 0's width, so that they stand under each other.
#include "Canvas.h"
#include "SharedState.h"

namespace qv {

class FlexGrid;

// Every row at the printer's CurrentY, one line each; a row without a value prints its name only.
void PrintNameValueRows(Canvas& printer, TableLayout& t, const FlexGrid& grid);

} // namespace qv
