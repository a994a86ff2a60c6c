/*
 * Copies the X and Y of a simulation into a data table, either as its whole content or as two
 * columns behind the existing ones, and marks the table as modified.
 */
#include "mockline/AddData.h"
#include "TableBackup.h"
#include <algorithm>

namespace qv::mockline {

void MakeSimulatedTable(DataTable& table, const SimulatedCalibration& c) {
    table.FilePath.clear();
    table.Resize(c.TotalPoints, 2);
    for (int p = 1; p <= c.TotalPoints; ++p) {
        table.At(1, p) = Cell::FromReal(c.X[size_t(p - 1)]);
        table.At(2, p) = Cell::FromReal(c.Y[size_t(p - 1)]);
    }
    table.Modified = true;
}

void AddDataToOpenedTable(DataTable& table, const MocklineState& ms) {
    const SimulatedCalibration& c = ms.Calibration;
    const SimulationAssumptions& a = ms.Assumptions;
    const int rows = table.RowCount, cols = table.ColumnCount;
    TableBackup backup;
    SaveTableBackup(backup, table, rows, cols);
    const QString path = table.FilePath;
    const bool rounding = table.RoundingOn;
    const int digits = table.RoundingDigits;
    // The old cells are put back from the backup after the resize, and path and rounding from
    // local copies, so all of them must be saved before this line.
    table.Resize(std::max(rows, c.TotalPoints), cols + 2);
    RestoreTableBackup(backup, table, rows, cols);
    table.FilePath = path;
    table.RoundingOn = rounding;
    table.RoundingDigits = digits;
    for (int p = 1; p <= c.TotalPoints; ++p) {
        table.At(cols + 1, p) = Cell::FromReal(c.X[size_t(p - 1)]);
        table.At(cols + 2, p) = Cell::FromReal(c.Y[size_t(p - 1)]);
    }
    table.Header(cols + 1) = a.ConcHeader;
    table.Header(cols + 2) = a.SignalHeader;
    // Header counts columns from 1 and Dimensions from 0: with three old columns the new x has
    // Header(4) and Dimensions[3].
    table.Dimensions[cols] = a.ConcDimension;
    table.Dimensions[cols + 1] = a.SignalDimension;
    table.Modified = true;
}

} // namespace qv::mockline
