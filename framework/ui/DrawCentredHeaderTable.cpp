/*
 * Describes a grid's texts, replaces the description's rules with those of a table under one
 * centred header, and passes the result to DrawTablePicture.
 */
#include "DrawCentredHeaderTable.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"

namespace qv {

void RuleAsCentredHeaderTable(TableDescription& table, int thickRuleRow) {
    table.Merged.clear();
    if (table.Cols > 1) table.Merged.push_back({0, 1, table.Cols - 1});
    table.ThinRowRulesFrom = 1;
    table.ThinColumnRules.clear();
    // The rules start at row 1 and so stay out of the header. With 4 columns and 5 rows they
    // follow columns 1 and 2, over rows 1 to 4.
    for (int c = 1; c <= table.Cols - 2; ++c) table.ThinColumnRules.push_back({c, 1, table.Rows - 1});
    table.ThickRowRules = {thickRuleRow};
    table.ThickColumnRules = {0};
    table.PictureTextOnFrame = false;
}

TableDescription CentredHeaderTableOf(const FlexGrid& grid, int thickRuleRow) {
    TableDescription t = DescribeGrid(grid);
    RuleAsCentredHeaderTable(t, thickRuleRow);
    return t;
}

bool DrawCentredHeaderTable(SharedState& state, const FlexGrid& grid, PictureBox& picture, int thickRuleRow) {
    return DrawTablePicture(state, grid, CentredHeaderTableOf(grid, thickRuleRow), picture);
}

} // namespace qv
