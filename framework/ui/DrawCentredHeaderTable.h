#pragma once
// A table whose row 0 is one header centred over the value columns: no thin rule crosses the
// header, a thick rule after column 0 and one under the given row.
#include "SharedState.h"
#include "TableDescription.h"

namespace qv {

class FlexGrid;
class PictureBox;

// The rules and the merged header of such a table; thickRuleRow is the row the thick rule runs
// under (0 under the header; a table with a second header row names 1).
void RuleAsCentredHeaderTable(TableDescription& table, int thickRuleRow);
TableDescription CentredHeaderTableOf(const FlexGrid& grid, int thickRuleRow);

// The grid drawn into the picture with these rules. false, after the overflow message, when the
// table is too big for a picture.
bool DrawCentredHeaderTable(SharedState& state, const FlexGrid& grid, PictureBox& picture, int thickRuleRow);

} // namespace qv
