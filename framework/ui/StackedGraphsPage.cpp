/*
 * Prints one page downwards: title block, upper graph, lower graph, result rows, then EndPage.
 * Each graph brings its own user scale, so the place reached is handed on through CurrentY. A
 * missing or impossible scale kills the document and gives false.
 */
#include "StackedGraphsPage.h"
#include "GraphPrimitives.h"
#include "NameValueLines.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"

namespace qv {

bool PrintStackedGraphsPage(Program& program, const QWidget& window, const FlexGrid& grid, const StackedGraph& upper,
                            const StackedGraph& lower) {
    SharedState& s = program.state();
    Printer& printer = program.printer();
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleBlock(c, s.Page, window);

    SetGraphPrintFont(printer, s.Page);
    PrinterGraphScale first;
    if (!upper.Scale || !lower.Scale || !SetPrinterGraphScale(printer, s.Page, *upper.Scale, first)) {
        printer.KillDoc();
        return false;
    }
    if (upper.Draw) upper.Draw(c);
    // The lower graph starts below the upper one: the position under it in the upper graph's
    // units, carried over into twips across the reset of the scale.
    const GraphScale& g = *upper.Scale;
    const double below = g.YStart - 0.3 * g.YRange;
    // A share of the height holds in both units, and a negative ScaleHeight cancels out: with
    // ScaleTop 10, ScaleHeight -20 and below 0 it is 0.5, half way down.
    const double share = (below - c.ScaleTop()) / c.ScaleHeight();
    c.ScaleTwips();
    c.CurrentY = c.ScaleTop() + share * c.ScaleHeight();
    // This scale goes into the shared state, since the origin shift after the drawing reads it
    // there.
    if (!SetPrinterGraphScale(printer, s.Page, *lower.Scale, s.PrinterScale)) {
        printer.KillDoc();
        return false;
    }
    if (lower.Draw) lower.Draw(c);
    ShiftPrinterOriginAfterGraph(printer, *lower.Scale, s.PrinterScale);
    FontSpec font = c.Font();
    font.Name = s.MainFont.Name;
    font.Size = s.MainFont.Size;
    font.Bold = s.MainFont.Bold;
    c.SetFont(font);
    PrintNameValueRows(c, s.Layout, grid);
    c.ScaleTwips();
    return printer.EndPage();
}

} // namespace qv
