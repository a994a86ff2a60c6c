#pragma once
// Tandem's printed pages and clipboard objects.
#include "SharedState.h"
#include <QString>

namespace qv {
class Canvas;
class FlexGrid;
class PictureBox;
class PrintTarget;
class frmClipboard;
} // namespace qv

namespace qv::tandem {

class TandemProgram;
class frmValues;
struct PairMatrix;

// The overview rebuilt from a fresh matrix and printed: on every page the results, the legend,
// the page's part of the symbol table (each symbol in its own column, also on the pages of a
// later column block) and the comment.
bool PrintOverviewPage(TandemProgram& module);
bool PrintOverviewPage(TandemProgram& module, PrintTarget& printer);
// The values window rebuilt in the view and printed: results, table and the view's comment.
bool PrintPairTablePage(TandemProgram& module, const QString& view);
// The graph window's pair graph on one page under the title and file labels.
bool PrintPairGraphPage(TandemProgram& module);
// The data window's table ("PrintTable of Raw Reze").
bool PrintRawDataPages(TandemProgram& module);

// One data cell of the printed overview: the pair's symbol, its left edge 110 twips left of the
// column's centre at the printer's CurrentY; nothing left of the diagonal or for T = 0. Always
// true: the cell's text is never printed.
bool PrintSymbolCell(Canvas& printer, const TableLayout& t, const FlexGrid& grid, const PairMatrix& m, int row,
                     int col);

// The values window's table as a picture, ruled as described for the window. false on overflow.
bool DrawPairTable(SharedState& state, const frmValues& window, PictureBox& picture);

// The symbols of the overview grid's pair cells drawn over its table picture (drawn by
// DrawOneHeaderTable, whose layout is in state.Layout).
void RenderGridRowsWithSymbols(const SharedState& state, const FlexGrid& grid, const PairMatrix& m, Canvas& picture);

// Output "Copy to Clipboard": the dialog in front, "current graph" only from the graph window.
void TandemClipboardCommand(TandemProgram& module);
// The dialog's OK with its seven objects.
void TandemClipboardOk(TandemProgram& module, frmClipboard& dialog);

} // namespace qv::tandem
