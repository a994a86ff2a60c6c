#include "tabulon/Output.h"

namespace qv::tabulon {

int FitValueRowsToPage(TableLayout& t, const GridSizes& grid, int fixedRows, double currentY, int printableHeight,
                       bool fTable) {
    const int bottom = FitRowsToPage(t, grid, fixedRows, currentY, printableHeight);
    if (!fTable) return bottom;
    const int firstRow = t.FirstRow + 1;
    if (firstRow < 20 && t.LastRow > 20 && t.LastRow != FLastRow) {
        t.LastRow = FBlankRow;
        return WholeTwips(currentY) + (22 - t.FirstRow) * grid.RowHeight(1);
    }
    return bottom;
}

} // namespace qv::tabulon
