/*
 * Prints a grid over several pages, keeping its place in the shared TableLayout: first row, column
 * block, table edges and cursor. PrintPagedTable runs the loop: heading or head table,
 * BeginGridPage to fit columns and rows, cells, rules, then NextTablePage, which ends the page and
 * moves the layout on. A head table uses the same layout fields, so it has to be finished before
 * BeginGridPage sets them for the paged grid. A page that is refused kills its document and ends
 * the loop, and the "SetupPrinter" status set on the way is cleared at the end.
 */
#include "TablePrinting.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "Paging.h"
#include "PrintThinRules.h"
#include "PrintedTable.h"
#include "Printer.h"
#include "Program.h"
#include <QLabel>
#include <algorithm>

namespace qv {

QString PrintWidthQuestion() {
    return QString("Printable width to small for printing all columns on same page") + "\n" +
           "Do you like to adjust margins or paper orientation";
}

QString GridPrintWidthQuestion() {
    return QString("Printable width to small for printing all columns on same page") + "\n\n" +
           "          Do you like to adjust margins or paper orientation ?";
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

// Grids and labels are asked through their own font readers; another control is read from its
// QFont, with the size in points.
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
    // With OffsetLeft 1000, PrintableWidth 9000 and a text 3000 wide, CurrentX is 4000. A text
    // wider than the page starts left of OffsetLeft.
    printer.CurrentX = page.OffsetLeft + (page.PrintableWidth - printer.TextWidth(text)) / 2;
    printer.Print(text);
}

// A label's text line by line, each centred (a long path is broken into lines beside a graph).
void PrintCenteredLines(Canvas& printer, const PageSetup& page, const QString& text) {
    for (const QString& line : text.split('\n')) PrintCentered(printer, page, line);
}

// The document is dropped before the message opens, so no job stays open while the user reads it.
void StopPrinting(SharedState& state, PrintTarget& printer, const QString& message) {
    printer.KillDoc();
    state.MsgBox(message, Exclamation, "Print");
    state.InputStatus = "SetupPrinter";
}

// Ends the page and moves on to the next; false when the printout is over.
bool NextTablePage(SharedState& state, PrintTarget& printer, const FlexGrid& grid) {
    Canvas& c = printer.canvas();
    // The layout is kept in twips, and a hook of the caller may have left another scale.
    c.ScaleTwips();
    if (!printer.EndPage()) return false; // the printer has said why; the rest would fail alike
    switch (AdvanceTablePage(state.Layout, FlexGridSizes(grid))) {
    case NextPage::SameBlock:
    case NextPage::NextBlock:
        // The next page is a print job of its own, so scale and colour are set again before
        // anything is printed on it.
        c.ScaleTwips();
        c.ForeColor = ColorPrintText;
        return true;
    case NextPage::NoColumnFits:
        // Every further pass would print the row headers alone again.
        state.MsgBox(NoColumnFitsMessage(), Exclamation, "Print");
        return false;
    case NextPage::Done: break;
    }
    return false;
}

// A status other than "SetupPrinter" is left as it is.
void EndTablePrint(SharedState& state) {
    // The user now adjusts margins or orientation with the setup commands.
    if (state.InputStatus == "SetupPrinter") state.InputStatus.clear();
}

// A null window gives nullptr, so the result of ShowFormForPrint can be passed on without a test.
FlexGrid* GridOf(Form* window, const QString& name) { return window ? window->findChild<FlexGrid*>(name) : nullptr; }

} // namespace

void StartTablePrint(TableLayout& t, Canvas& printer) {
    t.FirstRow = 0;
    t.FirstColumnBlock = 0;
    printer.DrawStyle = DrawStyle::Solid;
}

// The current main window is unloaded before the new one is shown, and the layout is reset even
// when no window comes back; callers find that out through GridOf.
Form* ShowFormForPrint(Program& program, const QString& windowName) {
    program.Unload(program.CurrentMainWindow());
    Form* window = program.Show(windowName);
    StartTablePrint(program.state().Layout, program.printer().canvas());
    return window;
}

// A missing label leaves out its text but not its spacing: the 100 twips before the file line and
// the 400 at the end are still added. fileText replaces the text of lblFile but still needs that
// label, as its font is used.
static void PrintHeading(Canvas& printer, const PageSetup& page, const QWidget& window, bool withFile,
                         const QString& fileText = {}) {
    printer.CurrentY = page.OffsetTop;
    if (auto* title = window.findChild<QLabel*>("lblTitle")) {
        SetPrinterFont(printer, LabelFont(title));
        PrintCenteredLines(printer, page, title->text());
    }
    if (withFile) {
        printer.CurrentY += 100;
        if (auto* file = window.findChild<QLabel*>("lblFile")) {
            SetPrinterFont(printer, LabelFont(file));
            PrintCenteredLines(printer, page, fileText.isEmpty() ? file->text() : fileText);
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

// Unlike the heading's labels, the text is not split at line breaks here.
void PrintCenteredLine(Canvas& printer, const PageSetup& page, const FontSpec& font, const QString& text) {
    SetPrinterFont(printer, font);
    PrintCentered(printer, page, text);
    printer.CurrentY += 100;
}

void PrintCenteredLine(Canvas& printer, const PageSetup& page, const QWidget& control, const QString& text) {
    PrintCenteredLine(printer, page, FontOf(control), text);
}

bool BeginGridPage(SharedState& state, PrintTarget& printer, const FlexGrid& grid) {
    return BeginGridPage(state, printer, grid, GridPageOptions{});
}

// Fits the columns, then the rows, and refuses the page before anything of the grid is printed.
// The table's edges and the cursor are set last, for a page that goes ahead.
bool BeginGridPage(SharedState& state, PrintTarget& printer, const FlexGrid& grid, const GridPageOptions& options) {
    Canvas& c = printer.canvas();
    TableLayout& t = state.Layout;
    const PageSetup& page = state.Page;
    const FlexGridSizes sizes(grid);
    SetPrinterFont(c, grid.GridFont());
    FitColumnsToPage(t, sizes, page.PrintableWidth);
    // The rows are fitted from CurrentY down, so the heading and whatever else stands above the
    // table must be printed already.
    const int bottom = options.FitRows ? options.FitRows(t, sizes, grid.FixedRows(), c.CurrentY, page.PrintableHeight)
                                       : FitRowsToPage(t, sizes, grid.FixedRows(), c.CurrentY, page.PrintableHeight);
    // Tested before the width question, as a page without a row is dropped whatever the user would
    // answer.
    if (PageHoldsNoRow(t, sizes)) {
        // Another page would start at the same row again, and so on for ever.
        StopPrinting(state, printer, NoRowFitsMessage());
        return false;
    }
    // MsgBox is reached only when columns are cut. Any answer but Yes goes on with the columns of
    // this block, and the others follow in later blocks.
    if (PageCutsColumns(t, sizes) && state.MsgBox(options.Question, YesNo | Question, "Print") == AnswerYes) {
        state.InputStatus = "SetupPrinter";
        printer.KillDoc();
        return false;
    }
    CentreTable(t, page);
    // With the origin moved 500 to the right, a TableLeft of 1700 becomes 1200 and still lands at
    // 1700 on the paper.
    t.TableLeft -= options.OriginX;
    t.TableRight -= options.OriginX;
    t.TableBottom = bottom;
    // Rounded once here, so that cells and rules start from the same whole number.
    t.TableTop = WholeTwips(c.CurrentY);
    t.CursorY = t.TableTop;
    t.CursorX = t.TableLeft;
    return true;
}

namespace {

// One row of the described table at CursorY: the row header right-aligned, the block's cells
// centred, a merged run's text once over its part in the block; the line ended.
void PrintDescribedRow(Canvas& printer, TableLayout& t, const FlexGrid& grid, const TableDescription& table, int row,
                       const PagedTableHead* head = nullptr) {
    // The row's height on the page comes from CursorY, not from where the last Print left the
    // canvas, so the caller has to move CursorY on after each row.
    printer.CurrentY = t.CursorY;
    t.CursorX = t.TableLeft;
    if (head && head->CentreColumn0)
        PrintCellCentered(printer, t, grid, table.Text(row, 0), 0);
    else
        PrintCellRight(printer, t, grid, table.Text(row, 0), 0);
    // FirstColumnBlock is the number of the column before the block: with 4 and a LastColumn of 7,
    // columns 5, 6 and 7 follow the row header.
    for (int col = t.FirstColumnBlock + 1; col <= t.LastColumn; ++col) {
        // A run is written once, at its first column within the block. For columns 4 to 5 that is
        // column 4, or column 5 when the block begins there, as max(4, 5) is 5; the run's other
        // columns print nothing.
        const MergedRun* run = table.RunAt(row, col);
        // Fixed rows are not offered to PaintCell. When it has painted, the cursor is moved on
        // here, so that the next column keeps its place.
        if (head && head->PaintCell && row >= grid.FixedRows() && head->PaintCell(printer, t, row, col))
            t.CursorX += CellRoom(t, FlexGridSizes(grid), col);
        else if (!run)
            PrintCellCentered(printer, t, grid, table.Text(row, col), col);
        else if (col == std::max(run->FirstCol, t.FirstColumnBlock + 1))
            PrintMergedText(printer, t, grid, table.Text(row, run->FirstCol), row, run->FirstCol, run->LastCol);
    }
    printer.Print(QString());
}

// The page's fixed rows, then its data rows, each at its place below them.
void PrintDescribedRows(Canvas& printer, TableLayout& t, const FlexGrid& grid, const TableDescription& table,
                        const PagedTableHead* head = nullptr) {
    for (int row = 0; row < grid.FixedRows(); ++row) {
        PrintDescribedRow(printer, t, grid, table, row, head);
        t.CursorY += grid.RowHeight(row);
    }
    // Data rows are counted from 1: with 3 fixed rows, k = 1 is grid row 3, which is why the loop
    // adds FixedRows and takes off 1.
    const DataRowRange rows = PageDataRows(t, 1, grid.Rows() - grid.FixedRows());
    if (rows.Empty()) return;
    t.CursorY = DataRowTop(t, FlexGridSizes(grid), rows.First);
    for (int k = rows.First; k <= rows.Last; ++k) {
        PrintDescribedRow(printer, t, grid, table, k + grid.FixedRows() - 1, head);
        // Data rows move on by the height of grid row 1, so they are taken to be equally high; the
        // fixed rows above use their own heights.
        t.CursorY += grid.RowHeight(1);
    }
}

// The page's rules: the frame, thin rules under the data rows and after the columns (a column
// with a thick rule has only that), the thick rules after columns and under rows. The frame and
// the thick column rules start under the rows above the frame.
void PrintDescribedRules(Canvas& printer, TableLayout& t, const FlexGrid& grid, const TableDescription& table,
                         bool thin, int rowsAboveFrame, bool fixedRowRules = false) {
    // The top is lowered in a copy, because the row rules still count from the real TableTop. With
    // one row above the frame and a row height of 300, a top of 2000 becomes 2300 for the frame.
    TableLayout framed = t;
    framed.TableTop += std::max(0, rowsAboveFrame) * grid.RowHeight(1);
    if (thin)
        PrintThinTableFrame(printer, framed);
    else
        PrintTableFrame(printer, framed);
    // The offset the frame was left with is carried back, so that rules placed from t line up with
    // it.
    t.RuleOffset = framed.RuleOffset;
    if (table.ThinRowRulesFrom >= 0) PrintGridRowRules(printer, t, grid);
    // With ThinRowRulesFrom 0, 3 fixed rows and thick rules under rows 0 and 2, row 1 alone gets a
    // thin rule here.
    if (fixedRowRules && table.ThinRowRulesFrom >= 0)
        for (int row = table.ThinRowRulesFrom; row < grid.FixedRows(); ++row) {
            const auto& thickRows = table.ThickRowRules;
            if (std::find(thickRows.begin(), thickRows.end(), row) != thickRows.end()) continue;
            // A row for which RowRuleY gives no place gets no line.
            if (auto y = RowRuleY(t, FlexGridSizes(grid), row)) printer.Line(t.TableLeft, *y, t.TableRight, *y);
        }
    const auto thick = [&table](int col) {
        return std::find(table.ThickColumnRules.begin(), table.ThickColumnRules.end(), col) !=
               table.ThickColumnRules.end();
    };
    for (int col = 0; col < table.Cols; ++col) {
        if (thick(col)) continue;
        // Touching or overlapping rules of a column are one span; a gap between them stays open.
        std::vector<std::pair<int, int>> spans;
        for (const ColumnRule& rule : table.ThinColumnRules)
            if (rule.Col == col && rule.FirstRow <= rule.LastRow) spans.emplace_back(rule.FirstRow, rule.LastRow);
        // Sorting by first row lets one pass join the spans. Rows 0 to 0 and 1 to 11 become one
        // rule from 0 to 11, since 1 <= 0 + 1; rows 0 to 0 and 2 to 11 stay two, with row 1 open.
        std::sort(spans.begin(), spans.end());
        for (size_t i = 0; i < spans.size();) {
            int first = spans[i].first, last = spans[i].second;
            // The larger end is kept, as a span may lie wholly inside the one before it.
            for (++i; i < spans.size() && spans[i].first <= last + 1; ++i) last = std::max(last, spans[i].second);
            PrintColumnRuleSpan(printer, t, grid, col, first, last);
        }
    }
    for (int col : table.ThickColumnRules)
        if (thin)
            PrintThinColumnRule(printer, framed, grid, col);
        else
            PrintColumnRule(printer, framed, grid, col);
    for (int row : table.ThickRowRules)
        if (thin)
            PrintThinRowRule(printer, t, grid, row);
        else
            PrintRowRule(printer, t, grid, row);
}

// A described table whole from the printer's CurrentY: centred, every cell centred, framed,
// thin rules between the rows and thick ones after the columns named.
void PrintWholeTable(Canvas& c, TableLayout& t, const PageSetup& page, const FlexGrid& grid,
                     const TableDescription& table, bool thinColumnRules, bool thin) {
    // Works in the layout the paged table uses later and leaves TableBottom for the caller to go
    // on from. Nothing is split here, so the table has to leave room on the page for the rows
    // below it.
    SetPrinterFont(c, grid.GridFont());
    const int rowHeight = grid.RowHeight(1);
    t.TableWidth = 0;
    // The gap is counted once per column: widths of 2000 and 1500 with a gap of 100 make 3700.
    for (int col = 0; col < grid.Cols(); ++col) t.TableWidth += grid.ColWidth(col) + t.ColumnGap;
    CentreTable(t, page);
    t.TableTop = WholeTwips(c.CurrentY);
    t.TableBottom = t.TableTop + grid.Rows() * rowHeight;
    for (int r = 0; r < grid.Rows(); ++r) {
        t.CursorX = t.TableLeft;
        // Text gives an empty string outside the description, so a grid larger than its
        // description prints blank cells there.
        for (int col = 0; col < grid.Cols(); ++col) PrintCellCentered(c, t, grid, table.Text(r, col), col);
        c.CurrentY += grid.RowHeight(r);
    }
    if (thin)
        PrintThinTableFrame(c, t);
    else
        PrintTableFrame(c, t);
    if (table.ThinRowRulesFrom >= 0) {
        int y = t.TableTop + t.RuleOffset;
        for (int r = std::max(1, table.ThinRowRulesFrom); r < grid.Rows(); ++r) {
            y += grid.RowHeight(r);
            c.Line(t.TableLeft, y, t.TableRight, y);
        }
    }
    if (thinColumnRules)
        for (const ColumnRule& rule : table.ThinColumnRules) {
            int x = t.TableLeft;
            // Adds up the columns through rule.Col, gaps included, to reach its right edge; a
            // column number past the grid stops at the last column.
            for (int k = 0; k <= rule.Col && k < grid.Cols(); ++k) x += grid.ColWidth(k) + t.ColumnGap;
            // LastRow is included, hence the + 1: rows 0 to 2 at a height of 300 give a line from
            // 0 to 900 below the top.
            c.Line(x, t.TableTop + t.RuleOffset + rule.FirstRow * rowHeight, x,
                   t.TableTop + t.RuleOffset + (rule.LastRow + 1) * rowHeight);
        }
    c.DrawWidth = thin ? kLightThickRuleWidth : kThickRuleWidth;
    for (int col : table.ThickColumnRules) {
        int x = t.TableLeft;
        for (int k = 0; k <= col && k < grid.Cols(); ++k) x += grid.ColWidth(k) + t.ColumnGap;
        c.Line(x, t.TableTop + t.RuleOffset, x, t.TableBottom + t.RuleOffset);
    }
    // The thin width is put back so that later lines on the page do not come out thick.
    c.DrawWidth = thin ? kLightThinRuleWidth : kThinRuleWidth;
}

// The window's own description of its grid, or the grid's texts with the rules of its kind.
TableDescription TableOf(const Form& window, const QString& name, const FlexGrid& grid,
                         TableDescription (*kind)(const FlexGrid&)) {
    // The window's own description comes first because it can hold runs and rules that the grid's
    // texts do not show; kind is called only without one.
    if (const TableDescription* own = window.Table(name)) return *own;
    return kind(grid);
}

} // namespace

// Headings, head table and hooks are printed anew on each pass, so a hook must be ready to run
// once per page. BeginGridPage decides whether the page goes ahead, and NextTablePage whether
// another follows.
void PrintPagedTable(SharedState& state, PrintTarget& printer, const QWidget& window, const FlexGrid& grid,
                     const TableDescription& table, const PagedTableHead& head) {
    Canvas& c = printer.canvas();
    TableLayout& t = state.Layout;
    // Resets the layout even after ShowFormForPrint has done so, so a second printout of a shown
    // window starts at the first row again.
    StartTablePrint(t, c);
    do {
        // Both pointers are needed; with one of them missing, the page gets the title and file
        // labels instead.
        if (head.Grid && head.Table) {
            PrintTitleBlock(c, state.Page, window);
            if (head.BeforeHeadTable) head.BeforeHeadTable(c);
            PrintWholeTable(c, t, state.Page, *head.Grid, *head.Table, head.ThinColumnRules, head.ThinRules);
            c.CurrentY = t.TableBottom + 300;
        } else {
            PrintHeading(c, state.Page, window, true, head.FileText);
        }
        if (head.BeforeTable) head.BeforeTable(c);
        GridPageOptions options;
        if (!head.WidthQuestion.isEmpty()) options.Question = head.WidthQuestion;
        options.FitRows = head.FitRows;
        // The document has been killed by then, so the loop is left without ending the page.
        if (!BeginGridPage(state, printer, grid, options)) break;
        PrintDescribedRows(c, t, grid, table, &head);
        PrintDescribedRules(c, t, grid, table, head.ThinRules, head.RowsAboveFrame, head.ThinRulesUnderFixedRows);
        // Has to come before NextTablePage, which ends the page and moves the layout on to other
        // rows.
        if (head.AfterTable) head.AfterTable(c, t);
    } while (NextTablePage(state, printer, grid));
    EndTablePrint(state);
}

void PrintRawDataTable(SharedState& state, PrintTarget& printer, const QWidget& window, const FlexGrid& grid) {
    // The rules are worked out from the grid here; a description held by the window is not asked
    // for.
    PrintPagedTable(state, printer, window, grid, DataTableOf(grid));
}

bool PrintRawDataTable(Program& program, const QString& windowName, const QString& gridName,
                       const QString& widthQuestion, const QString& fileText) {
    Form* window = ShowFormForPrint(program, windowName);
    FlexGrid* grid = GridOf(window, gridName);
    // A grid that was found also proves that the window exists, so *window can be used below.
    if (!grid) return false;
    PagedTableHead head;
    head.WidthQuestion = widthQuestion;
    head.FileText = fileText;
    PrintPagedTable(program.state(), program.printer(), *window, *grid, TableOf(*window, gridName, *grid, DataTableOf),
                    head);
    return true;
}

void PrintDetailedResultsTable(SharedState& state, PrintTarget& printer, const QWidget& window,
                               const FlexGrid& resultsGrid, const FlexGrid& valuesGrid) {
    // The head keeps a pointer to this description and reads it on each page, so it must live
    // until PrintPagedTable returns.
    const TableDescription results = ResultsTableOf(resultsGrid);
    PrintPagedTable(state, printer, window, valuesGrid, ValuesTableOf(valuesGrid), {&resultsGrid, &results});
}

bool PrintDetailedResultsTable(Program& program, const QString& windowName) {
    Form* window = ShowFormForPrint(program, windowName);
    FlexGrid* results = GridOf(window, "grdResults");
    FlexGrid* values = GridOf(window, "grdValues");
    // Nothing has been printed at this point, but the main window has already been changed.
    if (!results || !values) return false;
    const TableDescription head = TableOf(*window, "grdResults", *results, ResultsTableOf);
    PrintPagedTable(program.state(), program.printer(), *window, *values,
                    TableOf(*window, "grdValues", *values, ValuesTableOf), {results, &head});
    return true;
}

} // namespace qv
