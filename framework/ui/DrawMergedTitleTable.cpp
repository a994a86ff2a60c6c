/*
 * Describes a grid's texts, gives the description the rules of a table with a title row, and
 * passes it to DrawTablePicture.
 */
#include "DrawMergedTitleTable.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"

namespace qv {

void RuleAsMergedTitleTable(TableDescription& table) {
    const int last = table.Rows - 1;
    table.Merged.clear();
    // A table of one column has nothing to merge the title over.
    if (table.Cols > 1) table.Merged.push_back({0, 1, table.Cols - 1});
    table.ThinRowRulesFrom = 2;
    table.ThinColumnRules.clear();
    // With 4 columns the rules follow columns 1 and 2; column 0 has the thick rule.
    for (int c = 1; c <= table.Cols - 2; ++c) table.ThinColumnRules.push_back({c, 1, last});
    table.ThickRowRules = {0, 1};
    table.ThickColumnRules = {0};
    table.PictureTextOnFrame = true;
}

TableDescription MergedTitleTableOf(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    RuleAsMergedTitleTable(t);
    return t;
}

bool DrawMergedTitleTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    return DrawTablePicture(state, grid, MergedTitleTableOf(grid), picture);
}

} // namespace qv
