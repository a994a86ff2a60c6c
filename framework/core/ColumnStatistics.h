#pragma once
// The count, mean and standard deviation of one data column over its non-empty cells, for the
// programs that treat every chosen column as a group of its own.
#include "AccurateSums.h"
#include "DataTable.h"
#include <QList>
#include <QStringList>
#include <span>

namespace qv {

// The accurate spread of column's non-empty cells (rows 1..RowCount), about their own mean or
// about a centre the caller gives.
Spread ColumnSpread(const DataTable& table, int column);
Spread ColumnSpread(const DataTable& table, int column, double centre);

// The number of non-empty cells of column (rows 1..RowCount) into count, and the mean of their
// numeric values; 0 when the column has no value.
double ColumnMeanAndCount(const DataTable& table, int column, int& count);

// sqrt(sum of (value - mean)^2 over the column's non-empty cells / (count - 1)) by the accurate
// sums (mean, the column's rounded mean, serves as their centre); count is the caller's count of
// those cells. The callers refuse columns of fewer than 2 values before this
// is reached; such a count gives 0 rather than a division by 0.
double ColumnStdDev(const DataTable& table, int column, double mean, int count);

// The seven rows of a table of the columns first..last, one table column each: number, header,
// dimension, "mean" (FormatSignificant 5, 10), "std. dev." (3, 8), the relative standard
// deviation in percent under relativeLabel (3, 8; "not calc." for a mean of 0, which has no
// relative spread, and where the quotient leaves the range of numbers) and "N". mean, sd and
// count are indexed by column number.
QList<QStringList> ColumnSummaryRows(const DataTable& table, int first, int last, std::span<const double> mean,
                                     std::span<const double> sd, std::span<const int> count,
                                     const QString& relativeLabel);

} // namespace qv
