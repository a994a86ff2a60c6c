#pragma once
// The count, mean and standard deviation of one data column over its non-empty cells, for the
// programs that treat every chosen column as a group of its own.
#include "DataTable.h"

namespace qv {

// The number of non-empty cells of column (rows 1..RowCount) into count, and the mean of their
// numeric values; 0 when the column has no value.
double ColumnMeanAndCount(const DataTable& table, int column, int& count);

// sqrt(sum of (value - mean)^2 over the column's non-empty cells / (count - 1)), count being the
// caller's count of those cells. The callers refuse columns of fewer than 2 values before this
// is reached; such a count gives 0 rather than a division by 0.
double ColumnStdDev(const DataTable& table, int column, double mean, int count);

} // namespace qv
