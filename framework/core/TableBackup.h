#pragma once
// A copy of a table's headers, dimensions and cells, taken before the table changes its size and
// copied back into the resized table.
#include "DataTable.h"
#include <QStringList>
#include <vector>

namespace qv {

struct TableBackup {
    int RowCount = 0;
    int ColumnCount = 0;
    QStringList Headers;
    QStringList Dimensions;
    std::vector<Cell> Cells; // column-major, as in DataTable
    const Cell& At(int column, int row) const {
        return Cells[static_cast<size_t>(column - 1) * static_cast<size_t>(RowCount) + static_cast<size_t>(row - 1)];
    }
};

// Sizes the backup to rows x columns and copies headers, dimensions and cells into it.
void SaveTableBackup(TableBackup& backup, const DataTable& table, int rows, int columns);
// Copies headers, dimensions and cells of columns 1..columns, rows 1..rows back into the table
// (as far as both hold them).
void RestoreTableBackup(const TableBackup& backup, DataTable& table, int rows, int columns);

} // namespace qv
