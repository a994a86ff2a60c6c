/*
 * Describes a grid's texts, gives the description the rules of a table with one header row, and
 * passes it to DrawTablePicture.
 */
#include "DrawOneHeaderTable.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"

namespace qv {

void RuleAsOneHeaderTable(TableDescription& table) {
    table.Merged.clear();
    table.ThinRowRulesFrom = 1;
    table.ThinColumnRules.clear();
    // The rules run through the header too. With 3 columns they follow columns 0 and 1, and the
    // last column ends at the frame.
    for (int c = 0; c <= table.Cols - 2; ++c) table.ThinColumnRules.push_back({c, 0, table.Rows - 1});
    table.ThickRowRules = {0};
    table.ThickColumnRules = {0};
    table.PictureTextOnFrame = false;
}

TableDescription OneHeaderTableOf(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    RuleAsOneHeaderTable(t);
    return t;
}

bool DrawOneHeaderTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    return DrawTablePicture(state, grid, OneHeaderTableOf(grid), picture);
}

} // namespace qv
