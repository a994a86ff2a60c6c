/*
 * Draws the frame and the thick rules at width 3, each routine leaving width 1 set for the thin
 * rules after it.
 */
#include "PrintThinRules.h"
#include "Paging.h"
#include "PrintedTable.h"

namespace qv {

void PrintThinTableFrame(Canvas& printer, TableLayout& t) {
    // PrintThinColumnRule shifts its ends by this offset, so the frame is drawn before the column
    // rules.
    t.RuleOffset = -20;
    printer.DrawWidth = kLightThickRuleWidth;
    for (const RuleSegment& s : TableFrame(t)) printer.Line(s.X1, s.Y1, s.X2, s.Y2);
    printer.DrawWidth = kLightThinRuleWidth;
}

void PrintThinColumnRule(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int col) {
    printer.DrawWidth = kLightThickRuleWidth;
    // A column without a rule position draws nothing, yet the width still goes to 1.
    if (auto x = ColumnRuleX(t, FlexGridSizes(grid), col))
        printer.Line(*x, t.TableTop + t.RuleOffset, *x, t.TableBottom + t.RuleOffset);
    printer.DrawWidth = kLightThinRuleWidth;
}

void PrintThinRowRule(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int row) {
    printer.DrawWidth = kLightThickRuleWidth;
    if (auto y = RowRuleY(t, FlexGridSizes(grid), row)) printer.Line(t.TableLeft, *y, t.TableRight, *y);
    printer.DrawWidth = kLightThinRuleWidth;
}

} // namespace qv
