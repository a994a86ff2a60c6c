/*
 * Sets the printer's scale and colour, then leaves the window and the paging of its grid to
 * PrintRawDataTable.
 */
#include "PrintRawDataPages.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"

namespace qv {

bool PrintRawDataPages(Program& program, const QString& windowName, const QString& gridName) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    return PrintRawDataTable(program, windowName, gridName, GridPrintWidthQuestion());
}

} // namespace qv
