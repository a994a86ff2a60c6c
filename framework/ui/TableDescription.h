#pragma once
// A table described once: its cells (texts and alignment), fixed rows and columns, merged header
// runs, thick and thin rules and cell colours. The grid window is filled from it, the paging
// engine prints it and the clipboard picture is drawn from it; each target keeps its own
// measures (rule widths, insets), but what is ruled, merged and written comes from here.
#include "Canvas.h"
#include "FlexGrid.h"
#include <QString>
#include <vector>

namespace qv {

struct MergedRun {
    int Row = 0, FirstCol = 0, LastCol = 0; // the first column's text centred over the run
};

// A thin rule after a column, through rows FirstRow .. LastRow.
struct ColumnRule {
    int Col = 0, FirstRow = 0, LastRow = 0;
};

struct CellColor {
    int Row = 0, Col = 0;
    Color Back = ColorWhite;
};

struct TableDescription {
    int Rows = 0, Cols = 0, FixedRows = 0, FixedCols = 0;
    std::vector<QString> Texts;        // Rows x Cols, row by row
    std::vector<CellAlign> Align;      // per column, non-fixed cells
    std::vector<CellAlign> FixedAlign; // per column, fixed cells
    std::vector<MergedRun> Merged;
    std::vector<CellColor> Colors;

    // The frame is always drawn. Thin rules under every row from this one on (-1: none).
    int ThinRowRulesFrom = -1;
    std::vector<ColumnRule> ThinColumnRules;
    std::vector<int> ThickRowRules;    // under these rows
    std::vector<int> ThickColumnRules; // after these columns, over the table's height
    // The picture writes the first row on the frame's top line instead of just under it.
    bool PictureTextOnFrame = false;

    TableDescription() = default;
    TableDescription(int rows, int cols, int fixedRows = 0, int fixedCols = 0);
    void Resize(int rows, int cols);

    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    // Every column's alignment (fixed and not).
    void AlignAll(CellAlign a);
    // The run that row/col lies in, or nullptr.
    const MergedRun* RunAt(int row, int col) const;
};

// The texts, sizes, fixed rows and columns and alignments a grid holds now (no rules).
TableDescription DescribeGrid(const FlexGrid& grid);
// The grid filled from the description: its size, fixed rows and columns, texts (a merged run's
// text in each of its cells), alignments and cell colours. Widths and heights stay the window's.
void FillGrid(FlexGrid& grid, const TableDescription& table);

// The rules of the suite's three kinds of table.
// Name and value pairs: thin rules under every row, a thick one after the names.
void RuleAsResultsTable(TableDescription& table);
// A data window's table (column numbers, headers, dimensions as fixed rows): thin rules under
// every value row and between the columns, thick rules under the column numbers and the
// dimensions and after the row numbers.
void RuleAsDataTable(TableDescription& table);
// The regression's table of detailed results: three header rows, the points, two summary rows;
// the residuals header merged over columns 4 and 5, a weight column 6 when there are 7 columns.
void RuleAsValuesTable(TableDescription& table);

// A grid's texts with the rules of one of these kinds.
TableDescription ResultsTableOf(const FlexGrid& grid);
TableDescription DataTableOf(const FlexGrid& grid);
TableDescription ValuesTableOf(const FlexGrid& grid);

} // namespace qv
