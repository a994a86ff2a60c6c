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

// The symbols of the overview grid's pair cells drawn over its table picture (drawn by
// DrawOneHeaderTable, whose layout is in state.Layout).
void RenderGridRowsWithSymbols(const SharedState& state, const FlexGrid& grid, const PairMatrix& m, Canvas& picture);

// Output "Copy to Clipboard": the dialog in front, "current graph" only from the graph window.
void TandemClipboardCommand(TandemProgram& module);
// The dialog's OK with its seven objects.
void TandemClipboardOk(TandemProgram& module, frmClipboard& dialog);

} // namespace qv::tandem
