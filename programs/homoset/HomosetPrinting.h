#pragma once
// Homoset's printed pages and its clipboard objects.
#include "SharedState.h"

namespace qv {
class FlexGrid;
class PictureBox;
class frmClipboard;
} // namespace qv

namespace qv::homoset {

class HomosetProgram;

// The graph window rebuilt in the current view and printed on one page: labels, the graph,
// the results as "label : value" lines and the conclusions. false when nothing was printed.
bool PrintMeansGraphPage(HomosetProgram& module);
// The values window's results and its table of the current view, paged, with the view's comment
// under the table of every page (not for the means table).
bool PrintResultsAndTablePage(HomosetProgram& module);

// The differences or q-values grid as a picture: thick rules under the column numbers, the
// dimensions and the means, and after the means column.
bool DrawRangeTestTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);

// The clipboard window's OK with its six objects.
void ClipboardOk(HomosetProgram& module, frmClipboard& dialog);

// "Output not possible because MULTIPLE RANGE test not yet done" with its second line.
QString RangeTestNotDoneMessage();

} // namespace qv::homoset
