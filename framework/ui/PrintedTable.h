#pragma once
// A grid's texts and the table's lines put on the printer, once the paging engine has fixed the
// page's column block, rows and table edges in TableLayout. Printer twips throughout; the
// caller has set the printer's colour and the grid's font. The frame and thick rules are drawn
// with width 5, everything else with 2; a routine that draws thick lines sets 2 back.
#include "Canvas.h"
#include "Paging.h"
#include "SharedState.h"
#include <QString>

namespace qv {

class FlexGrid;

inline constexpr int kThinRuleWidth = 2;
inline constexpr int kThickRuleWidth = 5;

// The sizes of a grid as the page arithmetic reads them.
class FlexGridSizes : public GridSizes {
public:
    explicit FlexGridSizes(const FlexGrid& grid) : grid_(grid) {}
    int Rows() const override;
    int Cols() const override;
    int FixedRows() const override;
    int ColWidth(int col) const override;
    int RowHeight(int row) const override;

private:
    const FlexGrid& grid_;
};

// Cells: printed at the printer's CurrentY without ending the line; CursorX moves to the next
// cell. A right-aligned text ends 40 twips before the cell's right edge.
void PrintCellLeft(Canvas& printer, TableLayout& t, const FlexGrid& grid, const QString& text, int col);
void PrintCellRight(Canvas& printer, TableLayout& t, const FlexGrid& grid, const QString& text, int col);
void PrintCellCentered(Canvas& printer, TableLayout& t, const FlexGrid& grid, const QString& text, int col);

// One grid row at CursorY: the row header right-aligned, the block's cells centred; CursorY
// moves under the row.
void PrintGridRow(Canvas& printer, TableLayout& t, const FlexGrid& grid, int row);
// Data rows first .. last (1 = the first row after the fixed rows), those of this page only,
// each at its place below the fixed rows.
void PrintGridRowRange(Canvas& printer, TableLayout& t, const FlexGrid& grid, int first, int last);
// The text of a merged run of columns centred over the part of the run in the page's block.
void PrintMergedCell(Canvas& printer, TableLayout& t, const FlexGrid& grid, int row, int firstCol, int lastCol);
void PrintMergedText(Canvas& printer, TableLayout& t, const FlexGrid& grid, const QString& text, int row, int firstCol,
                     int lastCol);

// The outer frame; sets RuleOffset.
void PrintTableFrame(Canvas& printer, TableLayout& t);
// Thin rules under the page's data rows.
void PrintGridRowRules(Canvas& printer, const TableLayout& t, const FlexGrid& grid);
// Thick rule under one grid row (nothing for a data row of another page).
void PrintRowRule(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int row);
// Thick rule after column 0 or a column of the block, over the table's height.
void PrintColumnRule(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int col);
// Thin rule after one column through grid rows firstRow .. lastRow, cut to the page.
void PrintColumnRuleSpan(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int col, int firstRow,
                         int lastRow);

} // namespace qv
