/*
 * Turns rows of text into table descriptions and fills a results grid from such a description. The
 * builders set texts, alignment and fixed parts, and leave the rules of the values tables to their
 * caller.
 */
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "ResultsGrid.h"
#include <algorithm>

namespace qv {

TableDescription ResultsTableOfRows(const std::vector<std::pair<QString, QString>>& rows) {
    TableDescription t = TwoColumnResultsTable(static_cast<int>(rows.size()), [&rows](int r, int c) {
        const auto& row = rows[static_cast<size_t>(r)];
        return c == 0 ? row.first : row.second;
    });
    t.FixedCols = 0;
    return t;
}

// Each row must hold at least cols texts, since the cells are read by index without a check.
TableDescription ValuesTableOfRows(const std::vector<std::vector<QString>>& rows, int cols, int fixedRows) {
    TableDescription t(static_cast<int>(rows.size()), cols, fixedRows, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < cols; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    return t;
}

TableDescription ValuesTableOfCells(const QList<QStringList>& cells, int fixedRows) {
    const int rows = static_cast<int>(cells.size());
    // Starting from 1 gives an empty list a table of one column and no rows.
    int cols = 1;
    for (const QStringList& row : cells) cols = std::max(cols, static_cast<int>(row.size()));
    TableDescription t(rows, cols, fixedRows, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) t.SetText(r, c, cells[r].value(c));
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    return t;
}

// The order matters: the columns are fitted to texts that must already be in the grid, and the
// grid's size follows from the fitted columns.
void FillResultsBelowFile(Form& window, FlexGrid& grid, const TableDescription& table) {
    PlaceResultsGridBelowFile(window, grid);
    FillGrid(grid, table);
    FitGridColumnsAll(window, grid, 0, 1);
    FitGridSize(grid);
}

} // namespace qv
