/*
 * Prints the values grid as a paged table with the results grid at the head, using the window's
 * own table descriptions where it has them.
 */
#include "PrintResultsAndValues.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"

namespace qv {

bool PrintResultsAndValues(Program& program, const QString& windowName, bool thinRules) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    Form* window = ShowFormForPrint(program, windowName);
    const FlexGrid* results = window ? window->findChild<FlexGrid*>("grdResults") : nullptr;
    const FlexGrid* values = window ? window->findChild<FlexGrid*>("grdValues") : nullptr;
    if (!results || !values) return false;
    const TableDescription* ownResults = window->Table("grdResults");
    const TableDescription* ownValues = window->Table("grdValues");
    // Each description falls back to one derived from the grid. Both are local copies, so the
    // address of head put into paged holds until PrintPagedTable returns.
    const TableDescription head = ownResults ? *ownResults : ResultsTableOf(*results);
    const TableDescription table = ownValues ? *ownValues : ValuesTableOf(*values);
    PagedTableHead paged{results, &head, GridPrintWidthQuestion()};
    paged.ThinRules = thinRules;
    PrintPagedTable(program.state(), program.printer(), *window, *values, table, paged);
    return true;
}

} // namespace qv
