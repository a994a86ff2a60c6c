/*
 * Gathers the non-empty cells of a table column, takes their spread with the accurate sums and
 * formats the results of several columns as text rows. Nothing is kept between calls, so each mean
 * or standard deviation reads its column again.
 */
#include "ColumnStatistics.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

namespace {

std::vector<double> ColumnValues(const DataTable& table, int column) {
    std::vector<double> v;
    // A negative RowCount would turn into a huge size in the cast, hence the floor of 0.
    v.reserve(static_cast<size_t>(std::max(0, table.RowCount)));
    for (int row = 1; row <= table.RowCount; ++row) {
        const Cell& cell = table.At(column, row);
        if (!cell.IsMissing()) v.push_back(NumericValue(cell));
    }
    return v;
}

} // namespace

Spread ColumnSpread(const DataTable& table, int column) { return AccurateSpread(ColumnValues(table, column)); }

Spread ColumnSpread(const DataTable& table, int column, double centre) {
    return AccurateSpread(ColumnValues(table, column), centre);
}

double ColumnMeanAndCount(const DataTable& table, int column, int& count) {
    const Spread s = ColumnSpread(table, column);
    count = s.Count;
    return s.Mean;
}

double ColumnStdDev(const DataTable& table, int column, double mean, int count) {
    if (count < 2) return 0;
    // The passed mean is only the reference point: the spread corrects for its distance from the
    // true mean, so its rounding does not inflate the result. The divisor comes from the cells
    // counted here, not from count.
    return ColumnSpread(table, column, mean).StdDev();
}

QList<QStringList> ColumnSummaryRows(const DataTable& table, int first, int last, std::span<const double> mean,
                                     std::span<const double> sd, std::span<const int> count,
                                     const QString& relativeLabel) {
    // Each row opens with its label cell, so column g stands at position g - first + 1.
    QStringList number{QString()}, header{QString()}, dimension{QString()}, means{"mean"}, sds{"std. dev."},
        relative{relativeLabel}, n{"N"};
    for (int g = first; g <= last; ++g) {
        const size_t i = static_cast<size_t>(g);
        number << QString::number(g);
        header << table.Headers.value(g - 1);
        dimension << table.Dimensions.value(g - 1);
        means << FormatSignificant(mean[i], 5, 10);
        sds << FormatSignificant(sd[i], 3, 8);
        // A mean of 0, or one so near 0 that the quotient leaves the range of numbers: no value.
        const double rel = mean[i] == 0 ? HUGE_VAL : sd[i] / mean[i] * 100;
        // Mean 4 with deviation 0.5 gives 12.5; HUGE_VAL fails the finite test and so selects the
        // text.
        relative << (std::isfinite(rel) ? FormatSignificant(rel, 3, 8) : QStringLiteral("not calc."));
        n << QString::number(count[i]);
    }
    return {number, header, dimension, means, sds, relative, n};
}

} // namespace qv
