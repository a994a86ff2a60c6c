/*
 * Copies a table between a grid and a plain description and sets the rules for three kinds of
 * table. The data and values rules are computed from the row and column counts, so they must be
 * set after the size, as the functions that call DescribeGrid first do.
 */
#include "TableDescription.h"
#include <algorithm>

namespace qv {

TableDescription::TableDescription(int rows, int cols, int fixedRows, int fixedCols)
    : FixedRows(fixedRows), FixedCols(fixedCols) {
    Resize(rows, cols);
}

// Negative sizes become 0. Texts and alignments are lost even when the table grows, while merged
// runs, colours, rules and the fixed counts stay.
void TableDescription::Resize(int rows, int cols) {
    Rows = std::max(rows, 0);
    Cols = std::max(cols, 0);
    Texts.assign(static_cast<size_t>(Rows) * Cols, QString());
    Align.assign(Cols, CellAlign::General);
    FixedAlign.assign(Cols, CellAlign::General);
}

QString TableDescription::Text(int row, int col) const {
    if (row < 0 || row >= Rows || col < 0 || col >= Cols) return {};
    return Texts[static_cast<size_t>(row) * Cols + col];
}

void TableDescription::SetText(int row, int col, const QString& text) {
    if (row < 0 || row >= Rows || col < 0 || col >= Cols) return;
    Texts[static_cast<size_t>(row) * Cols + col] = text;
}

void TableDescription::AlignAll(CellAlign a) {
    std::fill(Align.begin(), Align.end(), a);
    std::fill(FixedAlign.begin(), FixedAlign.end(), a);
}

// The pointer leads into Merged and holds until that vector changes. Where runs overlap, the first
// one added wins.
const MergedRun* TableDescription::RunAt(int row, int col) const {
    for (const MergedRun& m : Merged)
        if (m.Row == row && col >= m.FirstCol && col <= m.LastCol) return &m;
    return nullptr;
}

TableDescription DescribeGrid(const FlexGrid& grid) {
    TableDescription t(grid.Rows(), grid.Cols(), grid.FixedRows(), grid.FixedCols());
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Cols; ++c) t.SetText(r, c, grid.TextMatrix(r, c));
    for (int c = 0; c < t.Cols; ++c) {
        t.Align[c] = grid.ColAlignment(c);
        t.FixedAlign[c] = grid.FixedAlignment(c);
    }
    return t;
}

void FillGrid(FlexGrid& grid, const TableDescription& table) {
    grid.SetRows(table.Rows);
    grid.SetCols(table.Cols);
    grid.SetFixedRows(table.FixedRows);
    grid.SetFixedCols(table.FixedCols);
    for (int r = 0; r < table.Rows; ++r)
        for (int c = 0; c < table.Cols; ++c) {
            // With the run {0, 4, 5}, cell (0, 5) gets the text of (0, 4).
            const MergedRun* run = table.RunAt(r, c);
            grid.SetTextMatrix(r, c, table.Text(r, run ? run->FirstCol : c));
        }
    for (int c = 0; c < table.Cols; ++c) {
        // Both vectors are indexed without a test, so Cols has to be changed through Resize, which
        // keeps their lengths equal to it.
        grid.SetColAlignment(c, table.Align[c]);
        grid.SetFixedAlignment(c, table.FixedAlign[c]);
    }
    for (const CellColor& color : table.Colors) grid.SetCellBackColor(color.Row, color.Col, color.Back);
}

void RuleAsResultsTable(TableDescription& table) {
    table.ThinRowRulesFrom = 0;
    table.ThickColumnRules = {0};
    table.PictureTextOnFrame = true;
}

void RuleAsDataTable(TableDescription& table) {
    table.ThinRowRulesFrom = table.FixedRows;
    table.ThinColumnRules.clear();
    // The last column gets no rule, as the frame closes it: 5 columns give rules after columns 0
    // to 3.
    for (int c = 0; c <= table.Cols - 2; ++c) table.ThinColumnRules.push_back({c, 0, table.Rows - 1});
    table.ThickRowRules = {0, table.FixedRows - 1};
    table.ThickColumnRules = {0};
}

// With 7 columns and 12 rows, row 0 has thin rules after columns 0 to 3 and 5, rows 1 to 11 after
// columns 0 to 5, and the thick rules lie under rows 0, 2 and 9, leaving rows 10 and 11 as the
// summary.
void RuleAsValuesTable(TableDescription& table) {
    const bool weighted = table.Cols > 6;
    const int last = table.Rows - 1;
    table.Merged.clear();
    if (table.Cols > 5) table.Merged.push_back({0, 4, 5});
    table.ThinRowRulesFrom = 3;
    table.ThinColumnRules.clear();
    // Through the header row after columns 0 to 3 (and 5 before the weight), not inside the run.
    for (int c = 0; c <= 3 && c < table.Cols - 1; ++c) table.ThinColumnRules.push_back({c, 0, 0});
    if (weighted) table.ThinColumnRules.push_back({5, 0, 0});
    for (int c = 0; c <= table.Cols - 2; ++c) table.ThinColumnRules.push_back({c, 1, last});
    // Under the header rows, and under the last point above the two summary rows.
    table.ThickRowRules = {0, 2, table.Rows - 3};
    table.ThickColumnRules = {0};
}

TableDescription ResultsTableOf(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    RuleAsResultsTable(t);
    return t;
}

TableDescription DataTableOf(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    RuleAsDataTable(t);
    return t;
}

TableDescription ValuesTableOf(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    RuleAsValuesTable(t);
    return t;
}

} // namespace qv
