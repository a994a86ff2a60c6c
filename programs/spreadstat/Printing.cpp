/*
 * Prints the graph page of the current view and leaves the pages of values to the program's own
 * print command. The graph page goes from top to bottom through one canvas: title and file labels
 * in twips, the graph in its own scale, then legend and results in the scale left by the origin
 * shift. The graph window is switched to first because labels, legend font and results are taken
 * from it.
 */
#include "spreadstat/Printing.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "NameValueLines.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "spreadstat/Graphs.h"
#include "spreadstat/Spreadstat.h"
#include "spreadstat/Tables.h"
#include "spreadstat/frmGraph.h"

namespace qv::spreadstat {

bool PrintMeanSdGraphPage(SpreadstatProgram& module) {
    Program& p = module.program();
    SharedState& s = p.state();
    p.SwitchMainWindow(module.GraphWindow());
    auto* window = p.Get<frmGraph>(module.GraphWindow());
    if (!window) return false;

    Printer& printer = p.printer();
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleAndFileLabels(c, s.Page, *window);
    SetGraphPrintFont(printer, s.Page);

    const bool mean = s.ViewMode == ViewMean;
    const GraphScale& scale = mean ? module.st.MeanGraphScale : module.st.StdvGraphScale;
    // The title is already on the page by now, so a scale that can't be set discards the document
    // as well as returning false.
    if (!SetPrinterGraphScale(printer, s.Page, scale, s.PrinterScale)) {
        printer.KillDoc();
        return false;
    }
    const int width = PrintedGraphLineWidth(s.Page);
    if (mean)
        DrawMeanGraph(c, module.st, s.Table, width);
    else
        DrawSdGraph(c, module.st, s.Table, width);
    ShiftPrinterOriginAfterGraph(printer, scale, s.PrinterScale);

    FontSpec font = c.Font();
    // Without a label of this name the legend is printed in the font the canvas already has.
    if (auto* file = window->findChild<QLabel*>("lblFile")) CopyFont(LabelFont(file), font);
    c.SetFont(font);
    // The scale left by the shift has its y axis up.
    c.CurrentY += 300;
    for (const QString& line : PrintedLegendLines(s.ViewMode)) {
        c.CurrentX = 0;
        c.Print(line);
    }
    // With y pointing up, subtracting moves down, which sets the results 200 units further below
    // the legend.
    c.CurrentY -= 200;
    font = c.Font();
    CopyFont(s.MainFont, font);
    c.SetFont(font);
    PrintNameValueRows(c, s.Layout, window->Results());
    c.ScaleTwips();
    return printer.EndPage();
}

void PrintMeanSdValuesPages(SpreadstatProgram& module) { module.program().PrintValuesCommand(); }

} // namespace qv::spreadstat
