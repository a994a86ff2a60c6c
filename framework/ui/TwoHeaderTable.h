#pragma once
// A table with two header rows over its points and one fixed column: thin rules under every row
// from the third one on and between all columns, a thick rule under the second header row and
// after column 0. Described once, so the clipboard picture and the window's grid agree.
#include "SharedState.h"
#include "TableDescription.h"

namespace qv {

class FlexGrid;
class PictureBox;

// The rules of such a table.
void RuleAsTwoHeaderTable(TableDescription& table);
// A grid's texts with those rules.
TableDescription TwoHeaderTableOf(const FlexGrid& grid);

// The grid drawn as that ruled table into the picture (the clipboard picture). false, after the
// overflow message, when the picture would be too large; nothing is drawn then.
bool DrawTwoHeaderTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);

} // namespace qv
