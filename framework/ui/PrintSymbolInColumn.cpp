/*
 * Finds the column's two edges by tabbing, prints the symbol from the first and pulls an overrun
 * back to the second.
 */
#include "PrintSymbolInColumn.h"
#include "GraphPrimitives.h"

namespace qv {

void PrintSymbolInColumn(int column, int code, Canvas& target, const FontSpec& textFont) {
    target.Tab(column);
    const double start = target.CurrentX;
    target.Tab(column + 1);
    const double next = target.CurrentX;
    target.CurrentX = start;
    PrintSymbolAt(column, code, target, textFont);
    // From 100 to 200, a symbol ending at 230 gives 30 * 100 > 0 and goes back to 200.
    if ((target.CurrentX - next) * (next - start) > 0) target.CurrentX = next;
}

} // namespace qv
