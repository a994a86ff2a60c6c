#pragma once
// A table of one header row over the values, its row names in column 0: the rules of such a
// table, and its clipboard picture.
#include "SharedState.h"
#include "TableDescription.h"

namespace qv {

class FlexGrid;
class PictureBox;

// Thin rules under every row from row 1 on and after every column; thick rules under row 0 and
// after column 0. The picture writes row 0 just under the frame's top line.
void RuleAsOneHeaderTable(TableDescription& table);
// A grid's texts with these rules.
TableDescription OneHeaderTableOf(const FlexGrid& grid);

// The grid's table drawn into the picture with these rules (the caller puts the picture on the
// clipboard). false, after the overflow message, when the table is too big for a picture.
bool DrawOneHeaderTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);

} // namespace qv
