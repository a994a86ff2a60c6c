/*
 * Prints one page in a fixed order: head, graph in its own scale, then the name and value lines in
 * MainFont.
 */
#include "PrintGraphAndResults.h"
#include "GraphPrimitives.h"
#include "NameValueLines.h"
#include "Printer.h"
#include "Program.h"

namespace qv {

bool PrintGraphAndResults(Program& program, const FlexGrid& grid, const GraphAndResultsPage& page) {
    SharedState& s = program.state();
    Printer& printer = program.printer();
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    if (page.Head) page.Head(c);
    SetGraphPrintFont(printer, s.Page);
    if (!page.Scale || !SetPrinterGraphScale(printer, s.Page, *page.Scale, s.PrinterScale)) {
        // The head is already on the page by now; KillDoc drops it, so no page with a head alone
        // comes out.
        printer.KillDoc();
        return false;
    }
    if (page.Draw) page.Draw(c);
    ShiftPrinterOriginAfterGraph(printer, *page.Scale, s.PrinterScale);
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
