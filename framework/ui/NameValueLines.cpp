/*
 * Prints a grid's first two columns as "name : value" lines, handing the horizontal position back
 * and forth between layout and canvas.
 */
#include "NameValueLines.h"
#include "FlexGrid.h"
#include "Paging.h"
#include "PrintedTable.h"

namespace qv {

void PrintNameValueRows(Canvas& c, TableLayout& t, const FlexGrid& grid) {
    for (int r = 0; r < grid.Rows(); ++r) {
        t.CursorX = 0;
        PrintCellLeft(c, t, grid, grid.TextMatrix(r, 0), 0);
        const QString value = grid.TextMatrix(r, 1);
        // An empty value leaves the name without a colon.
        if (!value.isEmpty()) {
            c.CurrentX = t.CursorX;
            c.Print(" : ", false);
            t.CursorX = WholeTwips(c.CurrentX);
            PrintCellLeft(c, t, grid, value, 1);
        }
        c.Print(QString());
    }
}

} // namespace qv
