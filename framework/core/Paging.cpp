/*
 * Splits a grid into printed pages and computes where cells and rules lie on each, with a
 * TableLayout carrying the state from step to step. For a page, FitColumnsToPage and FitRowsToPage
 * set its last column and row, PageHoldsNoRow tells whether it is worth printing, and
 * AdvanceTablePage then moves the start on. FirstColumnBlock and FirstRow name the last column and
 * data row before the page, so the page itself begins one after them. The position functions read
 * the fitted layout and must run before it is advanced.
 */
#include "Paging.h"
#include <algorithm>
#include <cmath>

namespace qv {

GridSizeTable GridSizeTable::Uniform(int cols, int colWidth, int rows, int rowHeight, int fixedRows) {
    GridSizeTable g;
    g.ColWidths.assign(static_cast<size_t>(std::max(0, cols)), colWidth);
    g.RowHeights.assign(static_cast<size_t>(std::max(0, rows)), rowHeight);
    g.FixedRowCount = fixedRows;
    return g;
}

int GridSizeTable::ColWidth(int col) const { return col >= 0 && col < Cols() ? ColWidths[col] : 0; }
int GridSizeTable::RowHeight(int row) const { return row >= 0 && row < Rows() ? RowHeights[row] : 0; }

int WholeTwips(double twips) { return static_cast<int>(std::nearbyint(twips)); }

// Column 0 is counted first, then columns are added while they fit. With a header of 1000, columns
// of 900 and a width of 3000, the sums are 1040, 1980 and 2920; a third column would need 3860, so
// the block holds two.
void FitColumnsToPage(TableLayout& t, const GridSizes& grid, int printableWidth) {
    t.ColumnGap = 40;
    t.TableWidth = grid.ColWidth(0) + t.ColumnGap;
    int col = std::max(0, t.FirstColumnBlock);
    // The guard on the last column also ends a block that starts at the grid's end.
    while (col < grid.Cols() - 1 && t.TableWidth + grid.ColWidth(col + 1) + t.ColumnGap <= printableWidth) {
        ++col;
        t.TableWidth += grid.ColWidth(col) + t.ColumnGap;
    }
    t.LastColumn = col;
}

int FitRowsToPage(TableLayout& t, const GridSizes& grid, int fixedRows, double currentY, int printableHeight) {
    int y = WholeTwips(currentY);
    for (int r = 0; r < fixedRows; ++r) y += grid.RowHeight(r);
    // r is a grid row, starting at the one just before the first candidate; data row k is grid row
    // k + fixedRows - 1. With one fixed row, heights of 300, a start at 0 and a limit of 1000, r
    // stops at 2 and LastRow is 2. If nothing fits, LastRow equals FirstRow.
    int r = t.FirstRow + fixedRows - 1;
    while (r < grid.Rows() - 1 && y + grid.RowHeight(r + 1) <= printableHeight) {
        ++r;
        y += grid.RowHeight(r);
    }
    t.LastRow = r - (fixedRows - 1);
    return y;
}

bool PageCutsColumns(const TableLayout& t, const GridSizes& grid) { return t.LastColumn < grid.Cols() - 1; }

// The second test excludes a grid without data rows, whose page of fixed rows alone is still
// planned.
bool PageHoldsNoRow(const TableLayout& t, const GridSizes& grid) {
    return t.LastRow <= t.FirstRow && t.FirstRow < grid.Rows() - grid.FixedRows();
}

void CentreTable(TableLayout& t, const PageSetup& page) {
    t.TableLeft = page.OffsetLeft + WholeTwips((page.PrintableWidth - t.TableWidth) / 2.0);
    t.TableRight = t.TableLeft + t.TableWidth;
}

NextPage AdvanceTablePage(TableLayout& t, const GridSizes& grid) {
    t.FirstRow = t.LastRow;
    if (t.FirstRow < grid.Rows() - grid.FixedRows()) return NextPage::SameBlock;
    const int lastCol = grid.Cols() - 1;
    // This must be checked before the block moves on: with LastColumn not past FirstColumnBlock,
    // the next pass would start at the same column and never end.
    if (t.LastColumn <= t.FirstColumnBlock && t.FirstColumnBlock < lastCol) return NextPage::NoColumnFits;
    t.FirstColumnBlock = t.LastColumn;
    if (t.FirstColumnBlock < lastCol) {
        t.FirstRow = 0;
        return NextPage::NextBlock;
    }
    return NextPage::Done;
}

PagePlan PlanTablePages(const GridSizes& grid, int printableWidth, int printableHeight, int tableTop) {
    PagePlan plan;
    TableLayout t;
    for (;;) {
        FitColumnsToPage(t, grid, printableWidth);
        FitRowsToPage(t, grid, grid.FixedRows(), tableTop, printableHeight);
        if (PageHoldsNoRow(t, grid)) {
            plan.End = PagingEnd::NoRowFits;
            return plan;
        }
        // The page is recorded before advancing, because AdvanceTablePage overwrites the starts. A
        // block in which no data column fits is therefore still listed once, with LastColumn below
        // FirstColumn, before the plan ends.
        plan.Pages.push_back({t.FirstColumnBlock + 1, t.LastColumn, t.FirstRow + 1, t.LastRow});
        switch (AdvanceTablePage(t, grid)) {
        case NextPage::SameBlock:
        case NextPage::NextBlock: break;
        case NextPage::Done: return plan;
        case NextPage::NoColumnFits: plan.End = PagingEnd::NoColumnFits; return plan;
        }
    }
}

int CellRoom(const TableLayout& t, const GridSizes& grid, int col) { return grid.ColWidth(col) + t.ColumnGap; }

bool ColumnOnPage(const TableLayout& t, int col) { return col > t.FirstColumnBlock && col <= t.LastColumn; }

bool GridRowOnPage(const TableLayout& t, const GridSizes& grid, int row) {
    const int fixed = grid.FixedRows();
    if (row >= 0 && row < fixed) return true;
    // With FirstRow 10, LastRow 20 and two fixed rows, the data rows 11 to 20 are grid rows 12 to
    // 21.
    return row >= t.FirstRow + fixed && row <= t.LastRow + fixed - 1;
}

DataRowRange PageDataRows(const TableLayout& t, int first, int last) {
    if (last <= t.FirstRow || first > t.LastRow) return {};
    return {std::max(first, t.FirstRow + 1), std::min(last, t.LastRow)};
}

// The first data row of the page, FirstRow + 1, lands exactly below the fixed rows. The row is not
// checked against the page, so callers pass one that PageDataRows has kept.
int DataRowTop(const TableLayout& t, const GridSizes& grid, int dataRow) {
    return t.TableTop + (dataRow - t.FirstRow + grid.FixedRows() - 1) * grid.RowHeight(1);
}

int MergedRunWidth(const TableLayout& t, const GridSizes& grid, int firstCol, int lastCol) {
    int width = 0;
    for (int c = std::max(firstCol, t.FirstColumnBlock + 1); c <= std::min(lastCol, t.LastColumn); ++c)
        width += CellRoom(t, grid, c);
    return width;
}

std::array<RuleSegment, 4> TableFrame(const TableLayout& t) {
    const int top = t.TableTop + t.RuleOffset;
    const int bottom = t.TableBottom + t.RuleOffset;
    return {{{t.TableLeft, top, t.TableRight, top},
             {t.TableRight, top, t.TableRight, bottom},
             {t.TableRight, bottom, t.TableLeft, bottom},
             {t.TableLeft, bottom, t.TableLeft, top}}};
}

std::vector<int> GridRowRuleYs(const TableLayout& t, const GridSizes& grid) {
    std::vector<int> ys;
    const int fixed = grid.FixedRows();
    // The fixed rows count with the height of row 1, but each data row below adds its own height.
    int y = t.TableTop + fixed * grid.RowHeight(1);
    for (int g = t.FirstRow + fixed; g <= t.LastRow + fixed - 1; ++g) {
        y += grid.RowHeight(g);
        ys.push_back(y + t.RuleOffset);
    }
    return ys;
}

std::optional<int> RowRuleY(const TableLayout& t, const GridSizes& grid, int row) {
    const int h = grid.RowHeight(1);
    // Fixed rows are tested first because GridRowOnPage accepts them too, and the data formula
    // would wrongly subtract FirstRow from their position.
    if (row >= 0 && row < grid.FixedRows()) return t.TableTop + t.RuleOffset + (row + 1) * h;
    if (GridRowOnPage(t, grid, row)) return t.TableTop + t.RuleOffset + (row + 1 - t.FirstRow) * h;
    return std::nullopt;
}

std::optional<int> ColumnRuleX(const TableLayout& t, const GridSizes& grid, int col) {
    int x = t.TableLeft + CellRoom(t, grid, 0);
    // Column 0 is answered before the block test, which does not count the row headers as part of
    // a block.
    if (col == 0) return x;
    if (!ColumnOnPage(t, col)) return std::nullopt;
    for (int c = t.FirstColumnBlock + 1; c <= col; ++c) x += CellRoom(t, grid, c);
    return x;
}

std::vector<RuleSegment> ColumnRuleSpan(const TableLayout& t, const GridSizes& grid, int col, int firstRow,
                                        int lastRow) {
    std::vector<RuleSegment> parts;
    // What passes this guard is column 0 or a column of the block, so ColumnRuleX has a value to
    // dereference.
    if (col >= t.LastColumn || (col != 0 && !ColumnOnPage(t, col))) return parts;
    const int x = *ColumnRuleX(t, grid, col);
    const int fixed = grid.FixedRows();
    const int h = grid.RowHeight(1);
    firstRow = std::max(0, firstRow);
    if (firstRow < fixed) {
        const int y = t.TableTop + t.RuleOffset + firstRow * h;
        parts.push_back({x, y, x, y + (fixed - firstRow) * grid.RowHeight(firstRow)});
    }
    // The data part is cut to the page's grid rows. With FirstRow 10, LastRow 20 and one fixed
    // row, a request for rows 5 to 14 gives a = 11 and b = 14: the rule starts one row height down
    // and runs for four.
    const int a = std::max(firstRow, t.FirstRow + fixed);
    const int b = std::min(lastRow, t.LastRow + fixed - 1);
    if (a <= b) {
        const int y = t.TableTop + t.RuleOffset + (a - t.FirstRow) * h;
        parts.push_back({x, y, x, y + (b - a + 1) * h});
    }
    return parts;
}

} // namespace qv
