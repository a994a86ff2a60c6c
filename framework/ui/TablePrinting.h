#pragma once
// The paging engine: a grid printed page by page, by column blocks that fit the printable width
// and row pages that fit its height, all row pages of a block before the next block, the row
// headers and the fixed rows repeated on every page, each page headed by the window's title
// block and sent as a print job of its own. Also the two table printouts every program has:
// the data window's raw data and the regression's table of detailed results.
#include "Canvas.h"
#include "Paging.h"
#include "PrintTarget.h"
#include "SharedState.h"
#include "TableDescription.h"
#include <QString>
#include <functional>

class QWidget;

namespace qv {

class FlexGrid;
class Form;
class Program;

// The question before a page whose block does not reach the last column, and the messages that
// end a printout that cannot make progress.
QString PrintWidthQuestion();
// The same question as the programs with a computed column ask it.
QString GridPrintWidthQuestion();
QString NoColumnFitsMessage();
QString NoRowFitsMessage();

// A new printout starts at the first block's first row, with solid lines.
void StartTablePrint(TableLayout& t, Canvas& printer);
// Makes the window whose grid is printed the shown one: unloads the current main window, shows
// the window (which loads and fills it) and starts a new printout. nullptr when it cannot be shown.
Form* ShowFormForPrint(Program& program, const QString& windowName);

// The page's heading from the top offset: the window's lblTitle centred in its font, then
// (except for the explanation window frmComment) lblFile 100 twips below, a label of several lines
// line by line; then 400 twips down.
void PrintTitleBlock(Canvas& printer, const PageSetup& page, const QWidget& window);
// The same heading with the file line always (the data windows' printouts).
void PrintTitleAndFileLabels(Canvas& printer, const PageSetup& page, const QWidget& window);
// One centred line in the font, then 100 twips down.
void PrintCenteredLine(Canvas& printer, const PageSetup& page, const FontSpec& font, const QString& text);
// The same in a control's font (a label's or a grid's).
void PrintCenteredLine(Canvas& printer, const PageSetup& page, const QWidget& control, const QString& text);

// Prepares one page of the grid below the printer's CurrentY: the grid's font, the column block
// and the rows that fit, the table centred, the cursor at its top left. Before a page whose block
// is not the last the width question is asked; Yes drops the page and sets the input status
// "SetupPrinter". A page that holds no data row is dropped with a message and the same status.
// false when printing stops.
bool BeginGridPage(SharedState& state, PrintTarget& printer, const FlexGrid& grid);
// Where a program's page differs: the width question's text, and the right shift of the printer's
// origin (OriginX, twips) that the table's left edge makes up for, so that it stays centred on the
// paper after the origin has moved.
// The rows that fit the page (FitRowsToPage's contract); none: FitRowsToPage.
using FitRowsRule =
    std::function<int(TableLayout& t, const GridSizes& grid, int fixedRows, double currentY, int printableHeight)>;
struct GridPageOptions {
    QString Question = PrintWidthQuestion();
    int OriginX = 0;
    FitRowsRule FitRows = {};
};
bool BeginGridPage(SharedState& state, PrintTarget& printer, const FlexGrid& grid, const GridPageOptions& options);

// A table printed whole at the head of every page of a paged table (the main results above the
// detailed results); none: the pages are headed by the window's title and file labels.
struct PagedTableHead {
    const FlexGrid* Grid = nullptr; // its widths, heights and font
    const TableDescription* Table = nullptr;
    QString WidthQuestion = {}; // BeginGridPage's question (empty: its own)
    // Printed on every page under its table (a comment), the table's layout given; none: nothing.
    std::function<void(Canvas& printer, const TableLayout& table)> AfterTable = {};
    // Printed on every page between the head table and the paged table (a legend); CurrentY
    // is left where the paged table starts. None: nothing.
    std::function<void(Canvas& printer)> BeforeTable = {};
    // A data cell painted by the caller instead of its text (a symbol), its left edge and
    // CurrentY given; false prints the text. The cursor moves on by the cell's room either way.
    std::function<bool(Canvas& printer, const TableLayout& table, int row, int col)> PaintCell = {};
    // Printed on every page between the heading and the head table (a comment); none: nothing.
    std::function<void(Canvas& printer)> BeforeHeadTable = {};
    // Where a table ends its row pages otherwise than FitRowsToPage (a block kept together).
    FitRowsRule FitRows = {};
    // The head table's thin rules after the columns its description names are printed too.
    bool ThinColumnRules = false;
    // The lighter rules (PrintThinRules.h) for the head table and the paged one.
    bool ThinRules = false;
    // The first fixed rows of the paged table stand above its frame (a title over the columns):
    // the frame and the rules after whole columns start under them; the rows and the other rules
    // keep their places.
    int RowsAboveFrame = 0;
    // Without a head table: the text of the heading's file line in place of the window's lblFile
    // (a window that shows one table under the labels of two files); empty: lblFile's text.
    QString FileText = {};
    // Column 0 printed centred like the other columns (a table whose grid centres it) instead of
    // right-aligned as row numbers are.
    bool CentreColumn0 = false;
    // The description's thin row rules also under its fixed rows, from ThinRowRulesFrom on (a row
    // with a thick rule has that one only), as the grid and the picture show them.
    bool ThinRulesUnderFixedRows = false;
};

// A described table on as many pages as it needs, at the grid's widths and heights: column
// blocks that fit the printable width and row pages that fit its height, the row headers and
// fixed rows on every page; under each page's heading (and the head table, when there is one).
// The window is shown already (ShowFormForPrint).
void PrintPagedTable(SharedState& state, PrintTarget& printer, const QWidget& window, const FlexGrid& grid,
                     const TableDescription& table, const PagedTableHead& head = {});

// A data window's grid (column numbers, headers, dimensions as fixed rows; row numbers in
// column 0) on as many pages as it needs. The window is shown already (ShowFormForPrint).
void PrintRawDataTable(SharedState& state, PrintTarget& printer, const QWidget& window, const FlexGrid& grid);
// The Output menu's raw-data printout: shows the window and prints its grid. false when the
// window or its grid is not there. fileText: the heading's file line (PagedTableHead::FileText).
bool PrintRawDataTable(Program& program, const QString& windowName = "frmData", const QString& gridName = "grdData",
                       const QString& widthQuestion = {}, const QString& fileText = {});

// The regression's table of detailed results: the results grid (two columns) whole at the head of
// every page, the values grid 300 twips below it paged as above, its row-0 header merged over
// columns 4 and 5 and a weight column 6 when the fit is weighted. The window is shown already.
void PrintDetailedResultsTable(SharedState& state, PrintTarget& printer, const QWidget& window,
                               const FlexGrid& resultsGrid, const FlexGrid& valuesGrid);
// Shows the window and prints its grdResults and grdValues. false when they are not there.
bool PrintDetailedResultsTable(Program& program, const QString& windowName = "frmValues");

} // namespace qv
