/*
 * Switches the main window to the graph window and hands its results grid, a title head and the
 * drawing callback to PrintGraphAndResults.
 */
#include "PrintFitGraphPage.h"
#include "FlexGrid.h"
#include "Form.h"
#include "PrintGraphAndResults.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"

namespace qv {

bool PrintFitGraphPage(Program& program, const QString& windowName, const std::function<void(Canvas&)>& draw) {
    SharedState& s = program.state();
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    program.SwitchMainWindow(windowName);
    Form* window = program.Find(windowName);
    const FlexGrid* grid = window ? window->findChild<FlexGrid*>("grdResults") : nullptr;
    // This comes after SwitchMainWindow, so a false return does not bring the former main window
    // back.
    if (!grid) return false;
    GraphAndResultsPage page;
    page.Head = [&s, window](Canvas& printer) { PrintTitleAndFileLabels(printer, s.Page, *window); };
    page.Scale = &s.Scale;
    page.Draw = draw;
    return PrintGraphAndResults(program, *grid, page);
}

} // namespace qv
