#pragma once
// The page arithmetic of Tabulon's printed tables of values.
#include "Paging.h"
#include "SharedState.h"

namespace qv::tabulon {

// The F table's two blocks: p = 0.05 in grid rows 1 .. 20, the blank row 21, p = 0.025 from
// row 22 (its header) to row 41.
inline constexpr int FBlankRow = 21;
inline constexpr int FLastRow = 41;

// FitRowsToPage; for the F table a page that starts before row 20 and would end after it, but
// not with the whole rest of the table, ends after the blank row 21, so that the 0.025 block
// begins on a page of its own. Returns the table's bottom.
int FitValueRowsToPage(TableLayout& t, const GridSizes& grid, int fixedRows, double currentY, int printableHeight,
                       bool fTable);

} // namespace qv::tabulon
