/*
 * Copies the top left block of a table into a column-major buffer and later writes it back, each
 * time only as far as both sides reach.
 */
#include "TableBackup.h"
#include <algorithm>

namespace qv {

void SaveTableBackup(TableBackup& backup, const DataTable& table, int rows, int columns) {
    // The size stored is the size really copied: a request beyond the table is cut to it, a
    // negative one becomes 0.
    rows = std::clamp(rows, 0, table.RowCount);
    columns = std::clamp(columns, 0, table.ColumnCount);
    backup.RowCount = rows;
    backup.ColumnCount = columns;
    backup.Headers = table.Headers.mid(0, columns);
    backup.Dimensions = table.Dimensions.mid(0, columns);
    backup.Cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), Cell{});
    for (int j = 1; j <= columns; ++j)
        for (int i = 1; i <= rows; ++i)
            backup.Cells[static_cast<size_t>(j - 1) * static_cast<size_t>(rows) + static_cast<size_t>(i - 1)] =
                table.At(j, i);
}

void RestoreTableBackup(const TableBackup& backup, DataTable& table, int rows, int columns) {
    // Ten rows saved and a table shrunk to six restore rows 1 to 6; cells outside the common block
    // keep their contents.
    rows = std::min({rows, backup.RowCount, table.RowCount});
    columns = std::min({columns, backup.ColumnCount, table.ColumnCount});
    for (int j = 1; j <= columns; ++j) {
        table.Header(j) = backup.Headers.value(j - 1);
        table.Dimension(j) = backup.Dimensions.value(j - 1);
        for (int i = 1; i <= rows; ++i) table.At(j, i) = backup.At(j, i);
    }
}

} // namespace qv
