#pragma once
// The rows of a two-column results grid printed as lines of a name, " : " and a value (nothing
// after a name whose value is empty), the " : " all under each other after column 0's width.
#include "Canvas.h"
#include "SharedState.h"

namespace qv {

class FlexGrid;

void PrintNameValueRows(Canvas& printer, TableLayout& t, const FlexGrid& grid);

} // namespace qv
