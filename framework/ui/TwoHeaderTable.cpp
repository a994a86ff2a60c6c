/*
 * Takes the description of a grid, replaces its rules with those of a table with two header rows,
 * and hands it to the picture drawing.
 */
#include "TwoHeaderTable.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"

namespace qv {

void RuleAsTwoHeaderTable(TableDescription& t) {
    t.ThinRowRulesFrom = 2;
    t.ThinColumnRules.clear();
    // The last column gets no rule after it: with 4 columns the rules belong to columns 0, 1 and
    // 2.
    for (int c = 0; c < t.Cols - 1; ++c) t.ThinColumnRules.push_back({c, 0, t.Rows - 1});
    t.ThickRowRules = {1};
    t.ThickColumnRules = {0};
}

TableDescription TwoHeaderTableOf(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    RuleAsTwoHeaderTable(t);
    return t;
}

bool DrawTwoHeaderTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    return DrawTablePicture(state, grid, TwoHeaderTableOf(grid), picture);
}

} // namespace qv
