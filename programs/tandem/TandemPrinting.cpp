/*
 * Prints the correlation results and copies them to the clipboard, taking tables, legend and fonts
 * from the program's windows so that the output follows the screen. The overview and table
 * printouts write the shared ViewMode, have the window built and pass its grid to the paging code
 * with callbacks for what surrounds the table. The graph is drawn straight onto the printer canvas
 * with a scale of its own. For the clipboard, one function opens the dialog and another, run on
 * OK, rebuilds the chosen window and copies a picture. ViewMode keeps the view last printed or
 * copied.
 */
#include "tandem/TandemPrinting.h"
#include "ClipboardPictures.h"
#include "DrawOneHeaderTable.h"
#include "FlexGrid.h"
#include "Form.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "PrintCommentBelowTable.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "tandem/PairGraph.h"
#include "tandem/Symbols.h"
#include "tandem/Tables.h"
#include "tandem/Tandem.h"
#include "tandem/frmGraph.h"
#include "tandem/frmOverview.h"
#include "tandem/frmValues.h"
#include <QGroupBox>
#include <QRadioButton>

namespace qv::tandem {

namespace {

// A symbol's outline on paper as thick as on screen: the page documents' 600 dots per inch
// against the screen's 96.
constexpr int kPrintedWidthUnit = 6;

// Sets units and colour anew for each job, so that a page does not depend on what an earlier one,
// such as a graph with its own scale, left on the canvas.
void PreparePrinter(Printer& printer) {
    printer.canvas().ScaleTwips();
    printer.canvas().ForeColor = ColorPrintText;
}

// pointSizeF() gives -1 for a font whose size was set in pixels, so the widget's font must have
// been set in points.
FontSpec FontOfWidget(const QWidget& w) {
    const QFont f = w.font();
    return {f.family(), f.pointSizeF(), f.bold(), f.italic()};
}

// The legend as on screen: the caption centred, then two lines of three classes, each label
// followed by its filled and its empty symbol.
void PrintLegend(Canvas& c, const PageSetup& page, const QGroupBox& legend) {
    // Twips from the left edge of the legend. In each of the three columns the filled symbol
    // stands 1344 right of the label and the empty one 288 further right, so a shifted column
    // needs all three numbers changed.
    static constexpr int labelLeft[] = {96, 2400, 4896};
    static constexpr int filledLeft[] = {1440, 3744, 6240};
    static constexpr int emptyLeft[] = {1728, 4032, 6528};
    const FontSpec before = c.Font();
    c.SetFont(FontOfWidget(legend));
    const QString caption = LegendCaption();
    c.CurrentX = page.OffsetLeft + (page.PrintableWidth - c.TextWidth(caption)) / 2;
    c.Print(caption);
    c.CurrentY += 100;
    // Centres a block as wide as the legend on screen between the page margins.
    const double x0 = page.OffsetLeft + (page.PrintableWidth - WidthTwipsOf(&legend)) / 2.0;
    for (int line = 0; line < 2; ++line) {
        for (int column = 0; column < 3; ++column) {
            // Classes run down the columns: the first line shows 1, 3 and 5, the second 2, 4 and
            // 6. The empty symbol of a class has the number of the filled one plus 6, so class 3
            // pairs symbols 3 and 9.
            const int cls = 2 * column + line + 1;
            const double y = c.CurrentY;
            c.CurrentX = x0 + labelLeft[column];
            c.Print(ClassLabel(cls), false);
            DrawSymbol(c, cls, x0 + filledLeft[column] + 50, y - 48, kPrintedWidthUnit);
            DrawSymbol(c, cls + 6, x0 + emptyLeft[column] + 50, y - 48, kPrintedWidthUnit);
            // Brings the next column back to the same height, whatever the label and the symbols
            // did to CurrentY; the line feed follows once, after the inner loop.
            c.CurrentY = y;
        }
        c.CurrentY += 300;
    }
    c.CurrentY += 500;
    // The same canvas goes on to the table, which must not inherit the legend's font.
    c.SetFont(before);
}

} // namespace

// A symbol number of 0 means an empty cell. For a column 1000 twips wide that starts at 2000, a
// shift of 110 puts the symbol's left edge at 2000 + 500 - 110 = 2390.
bool PrintSymbolCell(Canvas& printer, const TableLayout& t, const FlexGrid& grid, const PairMatrix& m, int row,
                     int col) {
    // Left of the diagonal stays blank; every symbol in its own column.
    if (const int symbol = OverviewSymbol(m, row, col))
        DrawSymbol(printer, symbol, t.CursorX + grid.ColWidth(col) / 2 - SymbolCellShift, printer.CurrentY,
                   kPrintedWidthUnit);
    return true;
}

bool PrintOverviewPage(TandemProgram& module) { return PrintOverviewPage(module, module.program().printer()); }

// Takes any PrintTarget, so the page can go to something other than the program's printer; the
// overload above passes that printer. The window must be shown before the grid is read, because
// opening it computes the matrix anew.
bool PrintOverviewPage(TandemProgram& module, PrintTarget& printer) {
    Program& p = module.program();
    SharedState& s = p.state();
    printer.canvas().ScaleTwips();
    printer.canvas().ForeColor = ColorPrintText;
    s.ViewMode = ViewOverview;
    auto* window = qobject_cast<frmOverview*>(ShowFormForPrint(p, "frmOverview"));
    if (!window) return false;
    const TableDescription* head = window->Table("grdResults");
    const TableDescription* table = window->Table("grdOverview");
    if (!head || !table) return false;
    const FlexGrid& grid = window->Overview();
    const PairMatrix& m = module.st.Matrix;
    PagedTableHead paged{&window->Results(), head};
    // This callback and the next hold references to locals and to the window's grid, so they may
    // be used only while PrintPagedTable() runs below.
    paged.BeforeTable = [&](Canvas& c) { PrintLegend(c, s.Page, window->Legend()); };
    paged.PaintCell = [&](Canvas& c, const TableLayout& t, int row, int col) {
        return PrintSymbolCell(c, t, grid, m, row, col);
    };
    paged.AfterTable = PrintCommentBelowTable(s.Page, OverviewComment(), LabelFont(&window->Comment()));
    PrintPagedTable(s, printer, *window, grid, *table, paged);
    return true;
}

// The view is needed twice: in ViewMode before the window is rebuilt, and again for the comment
// below the table.
bool PrintPairTablePage(TandemProgram& module, const QString& view) {
    Program& p = module.program();
    SharedState& s = p.state();
    Printer& printer = p.printer();
    PreparePrinter(printer);
    s.ViewMode = view;
    auto* window = qobject_cast<frmValues*>(ShowFormForPrint(p, "frmValues"));
    if (!window) return false;
    const TableDescription* head = window->Table("grdResults");
    const TableDescription* table = window->Table("grdValues");
    if (!head || !table) return false;
    PagedTableHead paged{&window->Results(), head};
    paged.AfterTable = PrintCommentBelowTable(s.Page, ValuesComment(view), LabelFont(&window->Comment()));
    PrintPagedTable(s, printer, *window, window->Values(), *table, paged);
    return true;
}

bool PrintPairGraphPage(TandemProgram& module) {
    Program& p = module.program();
    SharedState& s = p.state();
    p.SwitchMainWindow("frmGraph");
    auto* window = p.Get<frmGraph>("frmGraph");
    // A window that exists but did not become visible counts as failed, and the job ends before
    // anything is drawn.
    if (!window || !window->isVisible()) return false;
    Printer& printer = p.printer();
    PreparePrinter(printer);
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleAndFileLabels(c, s.Page, *window);
    SetGraphPrintFont(printer, s.Page);
    // The title and file labels are already on the page here, so a scale that cannot be set
    // discards the document instead of printing a page without its graph.
    if (!SetPrinterGraphScale(printer, s.Page, s.Scale, s.PrinterScale)) {
        printer.KillDoc();
        return false;
    }
    DrawPairGraph(c, s.Scale, s.Table, module.st, s.ViewMode, PrintedLineWidth(s.Page));
    // The graph was drawn in the units of its axes; twips are restored before the page ends.
    c.ScaleTwips();
    return printer.EndPage();
}

bool PrintRawDataPages(TandemProgram& module) {
    Program& p = module.program();
    PreparePrinter(p.printer());
    return PrintRawDataTable(p, "frmData", "grdData");
}

// Needs the layout that DrawOneHeaderTable() has just left in state.Layout. Rows start at 1, below
// the header row. x advances for cells without a symbol too, or later symbols would slip left:
// with TableLeft 100 and widths 600 and 900 the second column starts at 700, and a shift of 110
// puts its symbol at 1040.
void RenderGridRowsWithSymbols(const SharedState& state, const FlexGrid& grid, const PairMatrix& m, Canvas& picture) {
    const TableLayout& t = state.Layout;
    picture.ForeColor = ColorBlack;
    double y = t.TableTop + grid.RowHeight(0);
    for (int r = 1; r < grid.Rows(); ++r) {
        double x = t.TableLeft;
        for (int c = 0; c < grid.Cols(); ++c) {
            if (const int symbol = OverviewSymbol(m, r, c))
                DrawSymbol(picture, symbol, x + grid.ColWidth(c) / 2.0 - SymbolCellShift, y + t.RuleOffset);
            x += grid.ColWidth(c);
        }
        y += grid.RowHeight(r);
    }
}

bool DrawPairTable(SharedState& state, const frmValues& window, PictureBox& picture) {
    const TableDescription* table = window.Table("grdValues");
    return table && DrawTablePicture(state, window.Values(), *table, picture);
}

void TandemClipboardCommand(TandemProgram& module) {
    Program& p = module.program();
    const Form* current = p.CurrentMainWindow();
    // Noted before the dialog opens, so that opening it cannot change the answer. No current
    // window counts as not being the graph.
    const bool fromGraph = current && current->Name() == "frmGraph";
    ClipboardCommand(p);
    if (Form* dialog = p.Find("frmClipboard"))
        if (auto* graph = dialog->findChild<QRadioButton*>("optClipboard(1)")) graph->setEnabled(fromGraph);
}

// Sets ViewMode, closes the main window, shows the one chosen and copies from it, in this order,
// so that the window is built in the new view. If it cannot be shown or drawn, the dialog still
// returns, but without its completion notice.
void TandemClipboardOk(TandemProgram& module, frmClipboard& dialog) {
    Program& p = module.program();
    SharedState& s = p.state();
    const int choice = dialog.SelectedOption();
    s.ClipboardChoice = choice;
    // Also guards the array below: choices 3 to 7 become the indexes 0 to 4.
    if (choice < 1 || choice > 7) {
        // The message is all: a later window load must not see an error.
        s.MsgBox("No option selected, try again !", Exclamation);
        s.InputStatus.clear();
        return;
    }
    static const QString tables[] = {ViewMeanStdv, ViewCoefficients, ViewT, ViewP, ViewSquares};
    if (choice == 1) {
        // A graph already shown with row numbers is copied that way; coming from another view,
        // circles are used.
        if (s.ViewMode != ViewCircles && s.ViewMode != ViewIndex) s.ViewMode = ViewCircles;
    } else {
        s.ViewMode = choice == 2 ? ViewOverview : tables[choice - 3];
    }
    p.Unload(p.CurrentMainWindow());
    dialog.Picture().Cls();
    bool copied = false;
    if (choice == 1) {
        if (auto* g = qobject_cast<frmGraph*>(p.Show("frmGraph"))) {
            CopyPictureToClipboard(p, g->Picture());
            copied = true;
        }
    } else if (choice == 2) {
        if (auto* o = qobject_cast<frmOverview*>(p.Show("frmOverview"))) {
            if (DrawOneHeaderTable(s, o->Overview(), dialog.Picture())) {
                RenderGridRowsWithSymbols(s, o->Overview(), module.st.Matrix, dialog.Picture().canvas());
                CopyPictureToClipboard(p, dialog.Picture());
                copied = true;
            }
        }
    } else if (auto* v = qobject_cast<frmValues*>(p.Show("frmValues"))) {
        if (DrawPairTable(s, *v, dialog.Picture())) {
            CopyPictureToClipboard(p, dialog.Picture());
            copied = true;
        }
    }
    // Showing the main window may have covered the dialog, so it is shown again, after a failed
    // copy as well.
    p.Show(dialog.Name());
    if (copied) dialog.ShowComplete();
}

} // namespace qv::tandem
