#pragma once
// The lighter rules of the printed tables of some programs: the frame and the thick rules drawn
// with width 3, and the thin rules after them with width 1 (instead of 5 and 2). Where they lie
// is the same as for the suite's other printed tables.
#include "Canvas.h"
#include "SharedState.h"

namespace qv {

class FlexGrid;

inline constexpr int kLightThinRuleWidth = 1;
inline constexpr int kLightThickRuleWidth = 3;

// The outer frame; sets RuleOffset; the drawing width is 1 afterwards.
void PrintThinTableFrame(Canvas& printer, TableLayout& t);
// The rule after column 0 or a column of the page's block, over the table's height.
void PrintThinColumnRule(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int col);
// The rule under a fixed row, or under a data row that lies on the page.
void PrintThinRowRule(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int row);

} // namespace qv
