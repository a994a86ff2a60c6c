// The page arithmetic of printed tables: column blocks, row pages, their order, and where the
// cells and rules of a page lie.
#include "Paging.h"
#include <gtest/gtest.h>
#include <set>

using namespace qv;

namespace {

// Row headers 1000 wide, data columns 1500: with the gap of 40 a block of four is 7200 wide,
// five would be 8740. Three fixed rows and rows of 240: from a table top of 1500, a page of
// height 4620 holds the headers and ten data rows.
constexpr int kWidth = 8000;
constexpr int kHeight = 4620;
constexpr int kTop = 1500;
constexpr int kRow = 240;

GridSizeTable TenColumns(int dataRows) {
    GridSizeTable g = GridSizeTable::Uniform(11, 1500, 3 + dataRows, kRow, 3);
    g.ColWidths[0] = 1000;
    return g;
}

// The layout of the page that shows data columns first..last and data rows after firstRow.
TableLayout PageOf(const GridSizes& grid, int firstColumnBlock, int firstRow) {
    TableLayout t;
    t.FirstColumnBlock = firstColumnBlock;
    t.FirstRow = firstRow;
    FitColumnsToPage(t, grid, kWidth);
    t.TableBottom = FitRowsToPage(t, grid, grid.FixedRows(), kTop, kHeight);
    t.TableTop = kTop;
    PageSetup page;
    page.OffsetLeft = 500;
    page.PrintableWidth = kWidth;
    CentreTable(t, page);
    return t;
}

} // namespace

TEST(Paging, BlocksOfFourColumnsEachWithAllRowPages) {
    const GridSizeTable grid = TenColumns(25);
    const PagePlan plan = PlanTablePages(grid, kWidth, kHeight, kTop);
    EXPECT_EQ(plan.End, PagingEnd::Done);
    const std::vector<PlannedPage> expected = {
        {1, 4, 1, 10},  {1, 4, 11, 20}, {1, 4, 21, 25},  {5, 8, 1, 10},   {5, 8, 11, 20},
        {5, 8, 21, 25}, {9, 10, 1, 10}, {9, 10, 11, 20}, {9, 10, 21, 25},
    };
    ASSERT_EQ(plan.Pages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(plan.Pages[i], expected[i]) << "page " << i + 1;

    // Every cell of the table is on exactly one page.
    std::set<std::pair<int, int>> cells;
    for (const PlannedPage& p : plan.Pages)
        for (int col = p.FirstColumn; col <= p.LastColumn; ++col)
            for (int row = p.FirstRow; row <= p.LastRow; ++row) EXPECT_TRUE(cells.insert({col, row}).second);
    EXPECT_EQ(cells.size(), 10u * 25u);
}

TEST(Paging, AColumnOrRowFitsWhileItsEdgeIsWithinThePrintableArea) {
    const GridSizeTable grid = TenColumns(25);
    struct Case {
        int width, height;
        int lastColumn, lastRow;
    };
    const Case cases[] = {
        {7200, kHeight, 4, 10},      // the fourth column ends on the printable width
        {7199, kHeight, 3, 10},      // one twip less
        {20000, kHeight, 10, 10},    // all columns
        {kWidth, kHeight - 1, 4, 9}, // the tenth row ends one twip below
        {kWidth, 99999, 4, 25},      // all rows
    };
    for (const Case& c : cases) {
        TableLayout t;
        FitColumnsToPage(t, grid, c.width);
        EXPECT_EQ(t.ColumnGap, 40);
        EXPECT_EQ(t.LastColumn, c.lastColumn) << c.width;
        EXPECT_EQ(t.TableWidth, 1040 + 1540 * c.lastColumn) << c.width;
        EXPECT_EQ(PageCutsColumns(t, grid), c.lastColumn < 10);
        // The rows are counted from the printable origin: the table top is part of the height.
        const int bottom = FitRowsToPage(t, grid, 3, kTop + 0.4, c.height);
        EXPECT_EQ(t.LastRow, c.lastRow) << c.height;
        EXPECT_EQ(bottom, kTop + (3 + c.lastRow) * kRow);
    }
}

TEST(Paging, TablesThatCannotAdvanceEndAfterOnePass) {
    // Row headers so wide that no data column fits beside them: one pass over the rows with the
    // row headers alone, then the end (and not the same pass again and again).
    GridSizeTable wide = TenColumns(25);
    wide.ColWidths[0] = 7000;
    PagePlan plan = PlanTablePages(wide, kWidth, kHeight, kTop);
    EXPECT_EQ(plan.End, PagingEnd::NoColumnFits);
    const std::vector<PlannedPage> rowHeadersOnly = {{1, 0, 1, 10}, {1, 0, 11, 20}, {1, 0, 21, 25}};
    EXPECT_EQ(plan.Pages, rowHeadersOnly);

    // A block after which no data column fits, with one that did fit before it.
    GridSizeTable oneTooWide = TenColumns(5);
    oneTooWide.ColWidths[6] = 9000;
    plan = PlanTablePages(oneTooWide, kWidth, kHeight, kTop);
    EXPECT_EQ(plan.End, PagingEnd::NoColumnFits);
    const std::vector<PlannedPage> untilTheWideOne = {{1, 4, 1, 5}, {5, 5, 1, 5}, {6, 5, 1, 5}};
    EXPECT_EQ(plan.Pages, untilTheWideOne);

    // Headers that fill the page: not one data row fits, so no page could ever advance.
    plan = PlanTablePages(TenColumns(25), kWidth, kTop + 3 * kRow + kRow - 1, kTop);
    EXPECT_EQ(plan.End, PagingEnd::NoRowFits);
    EXPECT_TRUE(plan.Pages.empty());

    // A grid of header rows alone prints one page per column block.
    plan = PlanTablePages(TenColumns(0), kWidth, kHeight, kTop);
    EXPECT_EQ(plan.End, PagingEnd::Done);
    EXPECT_EQ(plan.Pages.size(), 3u);
}

TEST(Paging, ABlockStartingAtTheLastColumnHoldsNothingMore) {
    const GridSizeTable grid = TenColumns(5);
    TableLayout t;
    t.FirstColumnBlock = 10;
    FitColumnsToPage(t, grid, kWidth);
    EXPECT_EQ(t.LastColumn, 10);
    EXPECT_EQ(t.TableWidth, 1040);
    t.LastRow = 5;
    EXPECT_EQ(AdvanceTablePage(t, grid), NextPage::Done);
}

TEST(Paging, RulesLie20TwipsAboveTheBoundariesTheyMark) {
    const GridSizeTable grid = TenColumns(25);
    const TableLayout t = PageOf(grid, 0, 10); // columns 1-4, data rows 11-20
    ASSERT_EQ(t.LastRow, 20);
    EXPECT_EQ(t.TableBottom, kTop + 13 * kRow);

    const auto frame = TableFrame(t);
    EXPECT_EQ(frame[0], (RuleSegment{t.TableLeft, kTop - 20, t.TableRight, kTop - 20}));
    EXPECT_EQ(frame[2].Y1, t.TableBottom - 20);
    EXPECT_EQ(frame[3].X1, t.TableLeft);

    // Thin rules under the ten data rows; the last lies on the frame.
    const std::vector<int> ys = GridRowRuleYs(t, grid);
    ASSERT_EQ(ys.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ys[i], kTop + (4 + i) * kRow - 20);
    EXPECT_EQ(ys.back(), frame[2].Y1);

    // Thick rules under fixed rows and under a data row of this page only.
    EXPECT_EQ(RowRuleY(t, grid, 0), kTop + kRow - 20);
    EXPECT_EQ(RowRuleY(t, grid, 2), kTop + 3 * kRow - 20);
    EXPECT_EQ(RowRuleY(t, grid, 13), kTop + 4 * kRow - 20); // data row 11, the page's first
    EXPECT_EQ(RowRuleY(t, grid, 22), t.TableBottom - 20);   // data row 20, the page's last
    EXPECT_EQ(RowRuleY(t, grid, 12), std::nullopt);         // data row 10: the page before
    EXPECT_EQ(RowRuleY(t, grid, 23), std::nullopt);         // data row 21: the page after

    // The top of data row 11 is right under the fixed rows.
    EXPECT_EQ(DataRowTop(t, grid, 11), kTop + 3 * kRow);
    EXPECT_TRUE(PageDataRows(t, 1, 10).Empty());
    EXPECT_TRUE(PageDataRows(t, 21, 25).Empty());
    const DataRowRange part = PageDataRows(t, 15, 25);
    EXPECT_EQ(part.First, 15);
    EXPECT_EQ(part.Last, 20);
}

TEST(Paging, ColumnRulesAndMergedRunsAreCutToTheBlock) {
    const GridSizeTable grid = TenColumns(25);
    const TableLayout first = PageOf(grid, 0, 0);  // columns 1-4
    const TableLayout second = PageOf(grid, 4, 0); // columns 5-8
    const TableLayout third = PageOf(grid, 8, 0);  // columns 9-10
    ASSERT_EQ(first.LastColumn, 4);
    ASSERT_EQ(second.LastColumn, 8);
    ASSERT_EQ(third.LastColumn, 10);
    // The table is centred between the margins: 500 + (8000 - 7200) / 2.
    EXPECT_EQ(first.TableLeft, 900);
    EXPECT_EQ(first.TableRight, 8100);

    // A header merged over columns 4 and 5 takes the part of its run on each page.
    EXPECT_EQ(MergedRunWidth(first, grid, 4, 5), 1540);
    EXPECT_EQ(MergedRunWidth(second, grid, 4, 5), 1540);
    EXPECT_EQ(MergedRunWidth(third, grid, 4, 5), 0);
    EXPECT_EQ(MergedRunWidth(second, grid, 4, 9), 4 * 1540);

    // The rule after column 5 on the second page is where column 6's cell starts.
    const int afterHeaders = second.TableLeft + 1040;
    EXPECT_EQ(ColumnRuleX(second, grid, 0), afterHeaders);
    EXPECT_EQ(ColumnRuleX(second, grid, 5), afterHeaders + 1540);
    EXPECT_EQ(ColumnRuleX(second, grid, 8), second.TableRight);
    EXPECT_EQ(ColumnRuleX(second, grid, 4), std::nullopt);
    EXPECT_EQ(ColumnRuleX(second, grid, 9), std::nullopt);

    // A span from row 1: through the fixed rows below row 0, then through the page's rows.
    const int top = second.TableTop - 20;
    const std::vector<RuleSegment> span = ColumnRuleSpan(second, grid, 5, 1, grid.Rows() - 1);
    const int x = afterHeaders + 1540;
    const std::vector<RuleSegment> expected = {{x, top + kRow, x, top + 3 * kRow},
                                               {x, top + 3 * kRow, x, top + 13 * kRow}};
    EXPECT_EQ(span, expected);
    // The block's last column is closed by the frame; columns of other blocks draw nothing.
    EXPECT_TRUE(ColumnRuleSpan(second, grid, 8, 0, grid.Rows() - 1).empty());
    EXPECT_TRUE(ColumnRuleSpan(second, grid, 3, 0, grid.Rows() - 1).empty());
    // Rows of other pages are left out.
    const TableLayout lastRows = PageOf(grid, 4, 20);                              // data rows 21-25
    const std::vector<RuleSegment> cut = ColumnRuleSpan(lastRows, grid, 5, 0, 12); // up to data row 10
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].Y2 - cut[0].Y1, 3 * kRow);
}
