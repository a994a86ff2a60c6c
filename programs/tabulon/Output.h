#pragma once
// Tabulon's printouts and clipboard pictures: the page arithmetic of the tables of values, the
// graph page's results lines, the table printouts, and the clipboard's objects per function.
#include "Canvas.h"
#include "Paging.h"
#include "SharedState.h"
#include <QString>
#include <QStringList>

namespace qv {
class FlexGrid;
class Program;
class frmClipboard;
} // namespace qv

namespace qv::tabulon {

class TabulonProgram;

// The F table's two blocks: p = 0.05 in grid rows 1 .. 20, the blank row 21, p = 0.025 from
// row 22 (its header) to row 41.
inline constexpr int FBlankRow = 21;
inline constexpr int FLastRow = 41;

// FitRowsToPage; for the F table a page that starts before row 20 and would end after it, but
// not with the whole rest of the table, ends after the blank row 21, so that the 0.025 block
// begins on a page of its own. Returns the table's bottom.
int FitValueRowsToPage(TableLayout& t, const GridSizes& grid, int fixedRows, double currentY, int printableHeight,
                       bool fTable);

// The graph page's results: row 0's headers (the first centred in column 0's width, three
// blanks, the second), then every row's name right-aligned in column 0's width with " : " and
// its value when it has one; an empty row an empty line. From x = 0 at the printer's CurrentY.
void PrintResultsLines(Canvas& printer, const FlexGrid& grid);

// The accuracy printout's refusal when the reference block is wider than the page.
inline const QString ReferenceTooWide = QStringLiteral("Printable width to small for printing reference on same "
                                                       "page\n\n          Adjust font, margins or paper orientation !");

// The clipboard dialog's options for a function (graph, results or values, accuracy, values,
// F's 0.025 values).
QStringList ClipboardOptions(const QString& function);
// Its OK: the object of the selected option on the clipboard.
void CopyTabulonObject(TabulonProgram& module, frmClipboard& dialog);

} // namespace qv::tabulon
