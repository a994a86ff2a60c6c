#include "TablePrinting.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "Paging.h"
#include "PrintedTable.h"
#include "Printer.h"
#include "Program.h"
#include <QLabel>

namespace qv {

QString PrintWidthQuestion() {
    return QString("Printable width to small for printing all columns on same page") + "\n" +
           "Do you like to adjust margins or paper orientation";
}

QString NoColumnFitsMessage() {
    return QString("Not one column of the table fits beside the row numbers on the printable width.") + "\n" +
           "Printing is ended. Adjust margins or paper orientation and print again";
}

QString NoRowFitsMessage() {
    return QString("Not one row of the table fits below its headers on the printable height.") + "\n" +
           "Printing is ended. Adjust margins or paper orientation and print again";
}

namespace {

FontSpec FontOf(const QWidget& control) {
    if (auto* grid = qobject_cast<const FlexGrid*>(&control)) return grid->GridFont();
    if (auto* label = qobject_cast<const QLabel*>(&control)) return LabelFont(label);
    const QFont f = control.font();
    return {f.family(), f.pointSizeF(), f.bold(), f.italic()};
}

// The printer's font takes the name, size and weight of font.
void SetPrinterFont(Canvas& printer, const FontSpec& font) {
    FontSpec f = printer.Font();
    CopyFont(font, f);
    printer.SetFont(f);
}

void PrintCentered(Canvas& printer, const PageSetup& page, const QString& text) {
    printer.CurrentX = page.OffsetLeft + (page.PrintableWidth - printer.TextWidth(text)) / 2;
    printer.Print(text);
}

void StopPrinting(SharedState& state, PrintTarget& printer, const QString& message) {
    printer.KillDoc();
    state.MsgBox(message, Exclamation, "Print");
    state.InputStatus = "SetupPrinter";
}

// Ends the page and moves on to the next; false when the printout is over.
bool NextTablePage(SharedState& state, PrintTarget& printer, const FlexGrid& grid) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    if (!printer.EndPage()) return false; // the printer has said why; the rest would fail alike
    switch (AdvanceTablePage(state.Layout, FlexGridSizes(grid))) {
    case NextPage::SameBlock:
    case NextPage::NextBlock:
        c.ScaleTwips();
        c.ForeColor = ColorPrintText;
        return true;
    case NextPage::NoColumnFits:
        // Every further pass would print the row headers alone again.
        state.MsgBox(NoColumnFitsMessage(), Exclamation, "Print");
        return false;
    case NextPage::Done:
        break;
    }
    return false;
}

void EndTablePrint(SharedState& state) {
    // The user now adjusts margins or orientation with the setup commands.
    if (state.InputStatus == "SetupPrinter") state.InputStatus.clear();
}

FlexGrid* GridOf(Form* window, const QString& name) {
    return window ? window->findChild<FlexGrid*>(name) : nullptr;
}

} // namespace

void StartTablePrint(TableLayout& t, Canvas& printer) {
    t.FirstRow = 0;
    t.FirstColumnBlock = 0;
    printer.DrawStyle = DrawStyle::Solid;
}

Form* ShowFormForPrint(Program& program, const QString& windowName) {
    program.Unload(program.CurrentMainWindow());
    Form* window = program.Show(windowName);
    StartTablePrint(program.state().Layout, program.printer().canvas());
    return window;
}

static void PrintHeading(Canvas& printer, const PageSetup& page, const QWidget& window, bool withFile) {
    printer.CurrentY = page.OffsetTop;
    if (auto* title = window.findChild<QLabel*>("lblTitle")) {
        SetPrinterFont(printer, LabelFont(title));
        PrintCentered(printer, page, title->text());
    }
    if (withFile) {
        printer.CurrentY += 100;
        if (auto* file = window.findChild<QLabel*>("lblFile")) {
            SetPrinterFont(printer, LabelFont(file));
            PrintCentered(printer, page, file->text());
        }
    }
    printer.CurrentY += 400;
}

void PrintTitleBlock(Canvas& printer, const PageSetup& page, const QWidget& window) {
    PrintHeading(printer, page, window, window.objectName() != "frmComment");
}

void PrintTitleAndFileLabels(Canvas& printer, const PageSetup& page, const QWidget& window) {
    PrintHeading(printer, page, window, true);
}

void PrintCenteredLine(Canvas& printer, const PageSetup& page, const FontSpec& font, const QString& text) {
    SetPrinterFont(printer, font);
    PrintCentered(printer, page, text);
    printer.CurrentY += 100;
}

void PrintCenteredLine(Canvas& printer, const PageSetup& page, const QWidget& control, const QString& text) {
    PrintCenteredLine(printer, page, FontOf(control), text);
}

bool BeginGridPage(SharedState& state, PrintTarget& printer, const FlexGrid& grid) {
    Canvas& c = printer.canvas();
    TableLayout& t = state.Layout;
    const PageSetup& page = state.Page;
    const FlexGridSizes sizes(grid);
    SetPrinterFont(c, grid.GridFont());
    FitColumnsToPage(t, sizes, page.PrintableWidth);
    const int bottom = FitRowsToPage(t, sizes, grid.FixedRows(), c.CurrentY, page.PrintableHeight);
    if (PageHoldsNoRow(t, sizes)) {
        // Another page would start at the same row again, and so on for ever.
        StopPrinting(state, printer, NoRowFitsMessage());
        return false;
    }
    if (PageCutsColumns(t, sizes) && state.MsgBox(PrintWidthQuestion(), YesNo | Question, "Print") == AnswerYes) {
        state.InputStatus = "SetupPrinter";
        printer.KillDoc();
        return false;
    }
    CentreTable(t, page);
    t.TableBottom = bottom;
    t.TableTop = WholeTwips(c.CurrentY);
    t.CursorY = t.TableTop;
    t.CursorX = t.TableLeft;
    return true;
}

void PrintRawDataTable(SharedState& state, PrintTarget& printer, const QWidget& window, const FlexGrid& grid) {
    Canvas& c = printer.canvas();
    TableLayout& t = state.Layout;
    StartTablePrint(t, c);
    const int dataRows = grid.Rows() - grid.FixedRows();
    do {
        PrintTitleAndFileLabels(c, state.Page, window);
        if (!BeginGridPage(state, printer, grid)) break;
        for (int row = 0; row < grid.FixedRows(); ++row) PrintGridRow(c, t, grid, row);
        PrintGridRowRange(c, t, grid, 1, dataRows);

        PrintTableFrame(c, t);
        PrintGridRowRules(c, t, grid);
        for (int col = 1; col <= grid.Cols() - 2; ++col) PrintColumnRuleSpan(c, t, grid, col, 0, grid.Rows() - 1);
        PrintColumnRule(c, t, grid, 0);
        // Thick rules under the column numbers and under the dimensions.
        PrintRowRule(c, t, grid, 0);
        PrintRowRule(c, t, grid, grid.FixedRows() - 1);
    } while (NextTablePage(state, printer, grid));
    EndTablePrint(state);
}

bool PrintRawDataTable(Program& program, const QString& windowName, const QString& gridName) {
    Form* window = ShowFormForPrint(program, windowName);
    FlexGrid* grid = GridOf(window, gridName);
    if (!grid) return false;
    PrintRawDataTable(program.state(), program.printer(), *window, *grid);
    return true;
}

namespace {

// The results grid, whole, from the printer's CurrentY: centred, framed, thin rules between
// the rows and a thick one after column 0.
void PrintResultsTable(Canvas& c, TableLayout& t, const PageSetup& page, const FlexGrid& results) {
    SetPrinterFont(c, results.GridFont());
    const int rowHeight = results.RowHeight(1);
    t.TableWidth = results.ColWidth(0) + results.ColWidth(1) + 2 * t.ColumnGap;
    CentreTable(t, page);
    t.TableTop = WholeTwips(c.CurrentY);
    t.TableBottom = t.TableTop + results.Rows() * rowHeight;
    for (int r = 0; r < results.Rows(); ++r) {
        t.CursorX = t.TableLeft;
        PrintCellCentered(c, t, results, results.TextMatrix(r, 0), 0);
        PrintCellCentered(c, t, results, results.TextMatrix(r, 1), 1);
        c.CurrentY += results.RowHeight(r);
    }
    PrintTableFrame(c, t);
    int y = t.TableTop + t.RuleOffset;
    for (int r = 1; r < results.Rows(); ++r) {
        y += results.RowHeight(r);
        c.Line(t.TableLeft, y, t.TableRight, y);
    }
    c.DrawWidth = kThickRuleWidth;
    const int x = t.TableLeft + results.ColWidth(0) + t.ColumnGap;
    c.Line(x, t.TableTop + t.RuleOffset, x, t.TableBottom + t.RuleOffset);
    c.DrawWidth = kThinRuleWidth;
}

} // namespace

void PrintDetailedResultsTable(SharedState& state, PrintTarget& printer, const QWidget& window,
                               const FlexGrid& resultsGrid, const FlexGrid& valuesGrid) {
    Canvas& c = printer.canvas();
    TableLayout& t = state.Layout;
    StartTablePrint(t, c);
    const FlexGrid& values = valuesGrid;
    // Rows: three headers, n points, the means and the residual standard deviation.
    const int points = values.Rows() - values.FixedRows() - 2;
    const bool weighted = state.Weighted && values.Cols() > 6;
    do {
        PrintTitleBlock(c, state.Page, window);
        PrintResultsTable(c, t, state.Page, resultsGrid);
        c.CurrentY = t.TableBottom + 300;
        if (!BeginGridPage(state, printer, values)) break;

        c.CurrentY = t.CursorY;
        t.CursorX = t.TableLeft;
        PrintCellRight(c, t, values, values.TextMatrix(0, 0), 0);
        for (int col = 1; col <= 3; ++col)
            if (ColumnOnPage(t, col)) PrintCellCentered(c, t, values, values.TextMatrix(0, col), col);
        PrintMergedCell(c, t, values, 0, 4, 5);
        if (weighted && ColumnOnPage(t, 6)) PrintCellCentered(c, t, values, values.TextMatrix(0, 6), 6);
        c.Print(QString());
        t.CursorY = t.TableTop + values.RowHeight(0);
        PrintGridRow(c, t, values, 1);
        PrintGridRow(c, t, values, 2);
        PrintGridRowRange(c, t, values, 1, points + 2);

        PrintTableFrame(c, t);
        PrintGridRowRules(c, t, values);
        const int lastRow = values.Rows() - 1;
        for (int col = 1; col <= 3; ++col) PrintColumnRuleSpan(c, t, values, col, 0, lastRow);
        // Not through the merged header, except that the rule after column 5 closes it against
        // the weight column.
        PrintColumnRuleSpan(c, t, values, 4, 1, lastRow);
        PrintColumnRuleSpan(c, t, values, 5, weighted ? 0 : 1, lastRow);
        PrintColumnRule(c, t, values, 0);
        PrintRowRule(c, t, values, 0);
        PrintRowRule(c, t, values, 2);
        PrintRowRule(c, t, values, points + 2); // under the last point, above the summary rows
    } while (NextTablePage(state, printer, values));
    EndTablePrint(state);
}

bool PrintDetailedResultsTable(Program& program, const QString& windowName) {
    Form* window = ShowFormForPrint(program, windowName);
    FlexGrid* results = GridOf(window, "grdResults");
    FlexGrid* values = GridOf(window, "grdValues");
    if (!results || !values) return false;
    PrintDetailedResultsTable(program.state(), program.printer(), *window, *results, *values);
    return true;
}

} // namespace qv
