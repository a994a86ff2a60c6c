#include "ColumnStatistics.h"
#include "NumberText.h"
#include <cmath>

namespace qv {

double ColumnMeanAndCount(const DataTable& table, int column, int& count)
{
    count = 0;
    double sum = 0;
    for (int row = 1; row <= table.RowCount; ++row) {
        const Cell& cell = table.At(column, row);
        if (cell.IsMissing()) continue;
        ++count;
        sum += NumericValue(cell);
    }
    return count > 0 ? sum / count : 0;
}

double ColumnStdDev(const DataTable& table, int column, double mean, int count)
{
    if (count < 2) return 0;
    double squares = 0;
    for (int row = 1; row <= table.RowCount; ++row) {
        const Cell& cell = table.At(column, row);
        if (cell.IsMissing()) continue;
        const double d = NumericValue(cell) - mean;
        squares += d * d;
    }
    return std::sqrt(squares / (count - 1));
}

} // namespace qv
