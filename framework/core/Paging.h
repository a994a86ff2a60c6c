#pragma once
// The page arithmetic of printed tables: which columns (a block that fits the printable width)
// and which rows (a page that fits the printable height) go on a page, the order of the pages
// (all row pages of a block before the next block), and where the cells and rules of a page lie.
// Everything in printer twips; rows are taken to have the height of grid row 1 wherever a
// position is computed from a row count.
#include "SharedState.h"
#include <array>
#include <optional>
#include <vector>

namespace qv {

// What the arithmetic reads of the grid being printed.
class GridSizes {
public:
    virtual ~GridSizes() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int ColWidth(int col) const = 0;  // twips; 0 outside the grid
    virtual int RowHeight(int row) const = 0; // twips; 0 outside the grid
};

// Sizes held in vectors.
struct GridSizeTable : GridSizes {
    std::vector<int> ColWidths;
    std::vector<int> RowHeights;
    int FixedRowCount = 0;

    // cols columns of colWidth, rows rows of rowHeight.
    static GridSizeTable Uniform(int cols, int colWidth, int rows, int rowHeight, int fixedRows);

    int Rows() const override { return static_cast<int>(RowHeights.size()); }
    int Cols() const override { return static_cast<int>(ColWidths.size()); }
    int FixedRows() const override { return FixedRowCount; }
    int ColWidth(int col) const override;
    int RowHeight(int row) const override;
};

// A length as whole twips: the nearest, halves to even.
int WholeTwips(double twips);

// ColumnGap, TableWidth and LastColumn: the block after FirstColumnBlock holds every column that
// fits beside the row headers, each with its gap, within printableWidth. The row headers are
// always on the page, even when no data column fits.
void FitColumnsToPage(TableLayout& t, const GridSizes& grid, int printableWidth);
// LastRow: the data rows after FirstRow that fit below the fixed rows when the table starts at
// currentY (from the printable origin, compared with printableHeight). Returns the table's bottom.
int FitRowsToPage(TableLayout& t, const GridSizes& grid, int fixedRows, double currentY, int printableHeight);
// The page's block does not reach the grid's last column.
bool PageCutsColumns(const TableLayout& t, const GridSizes& grid);
// Data rows remain for this block, but not one fits on the page.
bool PageHoldsNoRow(const TableLayout& t, const GridSizes& grid);
// TableLeft and TableRight: the table centred between the margins.
void CentreTable(TableLayout& t, const PageSetup& page);

enum class NextPage {
    SameBlock,    // the next row page of this block
    NextBlock,    // the next column block, from its first row
    Done,         // every column and row printed
    NoColumnFits, // the block held no data column: another pass would print the same again
};
// Moves FirstRow and FirstColumnBlock on after a page.
NextPage AdvanceTablePage(TableLayout& t, const GridSizes& grid);

// The pages of a whole table when every page's table starts at tableTop, in print order.
struct PlannedPage {
    int FirstColumn = 0; // first data column (FirstColumnBlock + 1)
    int LastColumn = 0;
    int FirstRow = 0; // first and last data row (FirstRow + 1 .. LastRow)
    int LastRow = 0;
    bool operator==(const PlannedPage&) const = default;
};
enum class PagingEnd { Done, NoColumnFits, NoRowFits };
struct PagePlan {
    std::vector<PlannedPage> Pages;
    PagingEnd End = PagingEnd::Done;
};
PagePlan PlanTablePages(const GridSizes& grid, int printableWidth, int printableHeight, int tableTop);

// Positions on the page laid out in t.

// ColWidth(col) + ColumnGap: the room of one printed cell.
int CellRoom(const TableLayout& t, const GridSizes& grid, int col);
// col is one of the page's block (FirstColumnBlock + 1 .. LastColumn).
bool ColumnOnPage(const TableLayout& t, int col);
// Grid row on this page: a fixed row, or a data row of this row page.
bool GridRowOnPage(const TableLayout& t, const GridSizes& grid, int row);

// The data rows of first .. last (data row numbers) that lie on this page; empty when none.
struct DataRowRange {
    int First = 1;
    int Last = 0;
    bool Empty() const { return Last < First; }
};
DataRowRange PageDataRows(const TableLayout& t, int first, int last);
// Top of data row k on this page, below the fixed rows.
int DataRowTop(const TableLayout& t, const GridSizes& grid, int dataRow);
// The width of a merged run of columns cut to the page's block; 0 when none of it is there.
int MergedRunWidth(const TableLayout& t, const GridSizes& grid, int firstCol, int lastCol);

struct RuleSegment {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const RuleSegment&) const = default;
};
// The outer frame: top, right, bottom and left side, RuleOffset above the table's edges.
std::array<RuleSegment, 4> TableFrame(const TableLayout& t);
// y of the thin rules under the page's data rows (the last lies on the frame).
std::vector<int> GridRowRuleYs(const TableLayout& t, const GridSizes& grid);
// y of the rule under a grid row; nullopt for a data row of another page.
std::optional<int> RowRuleY(const TableLayout& t, const GridSizes& grid, int row);
// x of the rule after a column: column 0 or a column of the block; nullopt otherwise.
std::optional<int> ColumnRuleX(const TableLayout& t, const GridSizes& grid, int col);
// The rule after col through grid rows firstRow .. lastRow, cut to the page: one part through
// the fixed rows, one through the page's data rows. Nothing for a column outside the block or
// for the block's last column (the frame closes the table there).
std::vector<RuleSegment> ColumnRuleSpan(const TableLayout& t, const GridSizes& grid, int col, int firstRow,
                                        int lastRow);

} // namespace qv
