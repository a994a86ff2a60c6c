/*
 * Puts the module's graph or tables on paper and copies its six objects to the clipboard. The
 * shared ViewMode decides what is drawn: the print functions read it as they find it, while the
 * clipboard path sets it from the chosen option before it opens a window. Each path then takes its
 * content from the window that the program has just shown, so showing the window must come before
 * any drawing. The range test must be done before the objects that rest on it can be copied.
 */
#include "homoset/HomosetPrinting.h"
#include "ClipboardPictures.h"
#include "DrawCentredHeaderTable.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "PrintCommentBelowTable.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "TextMeasure.h"
#include "frmClipboard.h"
#include "homoset/Groups.h"
#include "homoset/Homoset.h"
#include "homoset/MeansGraph.h"
#include "homoset/RangeTest.h"
#include "homoset/frmGraph.h"
#include "homoset/frmValues.h"

namespace qv::homoset {

QString RangeTestNotDoneMessage() {
    return QStringLiteral("Output not possible because MULTIPLE RANGE test not yet done") + "\n" +
           "perform necessary tests";
}

bool PrintMeansGraphPage(HomosetProgram& module) {
    Program& p = module.program();
    SharedState& s = p.state();
    p.SwitchMainWindow(module.GraphWindow());
    auto* window = p.Get<frmGraph>(module.GraphWindow());
    // Nothing has been sent to the printer yet, so a window that is absent or hidden ends the job
    // without a page to discard.
    if (!window || !window->isVisible()) return false;

    Printer& printer = p.printer();
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleAndFileLabels(c, s.Page, *window);
    SetGraphPrintFont(printer, s.Page);
    if (!SetPrinterGraphScale(printer, s.Page, s.Scale, s.PrinterScale)) {
        // The titles are already on the page at this point, so a scale that cannot be set discards
        // the document instead of ending it half drawn.
        printer.KillDoc();
        return false;
    }
    const GraphWidths widths = PrintedWidths(s.Page);
    if (s.ViewMode == ViewMeansGraph)
        DrawMeansGraph(c, s.Scale, s.Table, module.st, widths);
    else
        DrawGroupedMeansGraph(c, s.Scale, s.Table, module.st, widths);
    ShiftPrinterOriginAfterGraph(printer, s.Scale, s.PrinterScale);
    c.SetFont(s.MainFont);
    const FlexGrid& results = window->Results();
    for (int r = 0; r < results.Rows(); ++r) {
        const QString value = results.TextMatrix(r, 1);
        c.CurrentX = 0;
        // A row with an empty second column is printed as its label alone, without the " : ".
        c.Print(value.isEmpty() ? results.TextMatrix(r, 0) : results.TextMatrix(r, 0) + " : " + value);
    }
    PrintConclusionLines(c, module.st, s.ViewMode);
    // The graph has left the canvas in its own scale; twips are restored before the page ends.
    c.ScaleTwips();
    return printer.EndPage();
}

bool PrintResultsAndTablePage(HomosetProgram& module) {
    Program& p = module.program();
    SharedState& s = p.state();
    Printer& printer = p.printer();
    printer.canvas().ScaleTwips();
    printer.canvas().ForeColor = ColorPrintText;
    Form* shown = ShowFormForPrint(p, module.ValuesWindow());
    auto* window = qobject_cast<frmValues*>(shown);
    // The cast also gives null when the form shown is of another class, so this one test covers
    // both cases.
    if (!window) return false;
    const TableDescription* head = window->Table("grdResults");
    const TableDescription* table = window->Table("grdValues");
    if (!head || !table) return false;
    PagedTableHead paged{&window->Results(), head};
    paged.AfterTable = PrintCommentBelowTable(s.Page, RangeTestComment(s.ViewMode), LabelFont(&window->Comment()));
    PrintPagedTable(s, printer, *window, window->Values(), *table, paged);
    return true;
}

bool DrawRangeTestTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    TableDescription t = DescribeGrid(grid);
    // The grid has four fixed rows: column numbers, headers, dimensions and means. Thin rules
    // therefore start at row 4, and the thick ones follow rows 0, 2 and 3.
    t.ThinRowRulesFrom = 4;
    for (int c = 0; c <= t.Cols - 2; ++c) t.ThinColumnRules.push_back({c, 0, t.Rows - 1});
    t.ThickRowRules = {0, 2, 3};
    t.ThickColumnRules = {0};
    return DrawTablePicture(state, grid, t, picture);
}

void ClipboardOk(HomosetProgram& module, frmClipboard& dialog) {
    Program& p = module.program();
    SharedState& s = p.state();
    const int choice = dialog.SelectedOption();
    s.ClipboardChoice = choice;
    // This check also guards the array below, which has exactly six entries and is indexed by
    // choice - 1.
    if (choice < 1 || choice > 6) {
        // The message is all: a later window load must not see an error.
        s.MsgBox("No option selected, try again !", Exclamation);
        s.InputStatus.clear();
        return;
    }
    // Options 2, 4, 5 and 6 show the range test's results; 1 and 3 need only the means.
    const bool rangeObject = choice == 2 || choice >= 4;
    if (rangeObject && !module.st.RangeTestDone) {
        // Refused before anything is closed, so the window in front stays.
        s.MsgBox(RangeTestNotDoneMessage(), Exclamation);
        return;
    }
    static const QString views[] = {ViewMeansGraph, ViewGrouped,    ViewMeansTable,
                                    ViewRangePart1, ViewRangePart2, ViewRangePart3};
    s.ViewMode = views[choice - 1];
    p.Unload(p.CurrentMainWindow());
    dialog.Picture().Cls();
    Form* window = p.Show(WindowOfView(s.ViewMode));
    bool copied = false;
    // Options 1 and 2 copy the graph window's own picture; the tables are first drawn into the
    // dialog's picture, cleared above.
    if (choice <= 2) {
        if (auto* g = qobject_cast<frmGraph*>(window)) {
            CopyPictureToClipboard(p, g->Picture());
            copied = true;
        }
    } else if (auto* v = qobject_cast<frmValues*>(window)) {
        FlexGrid& grid = v->Values();
        const bool drawn = choice == 3   ? DrawDataTable(s, grid, dialog.Picture())
                           : choice == 6 ? DrawCentredHeaderTable(s, grid, dialog.Picture(), 0)
                                         : DrawRangeTestTable(s, grid, dialog.Picture());
        if (drawn) {
            CopyPictureToClipboard(p, dialog.Picture());
            copied = true;
        }
    }
    p.Show(dialog.Name());
    if (copied) dialog.ShowComplete();
}

} // namespace qv::homoset
