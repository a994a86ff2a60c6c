#pragma once
// A table whose row 0 is one title over all value columns (column 0 keeps its own cell), row 1
// the column headings, then the values: the rules of such a table, and its clipboard picture.
#include "SharedState.h"
#include "TableDescription.h"

namespace qv {

class FlexGrid;
class PictureBox;

// Row 0 merged over columns 1 to the last; thin rules under every row from row 2 on and after
// every column but the last from row 1 down (none through the title); thick rules under rows 0
// and 1 and after column 0. The picture writes row 0 on the frame's top line.
void RuleAsMergedTitleTable(TableDescription& table);
// A grid's texts with these rules.
TableDescription MergedTitleTableOf(const FlexGrid& grid);

// The grid's table drawn into the picture with these rules (the caller puts the picture on the
// clipboard). false, after the overflow message, when the table is too big for a picture.
bool DrawMergedTitleTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);

} // namespace qv
