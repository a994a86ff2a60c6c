#include "ColumnStatistics.h"
#include "NumberText.h"
#include <cmath>

namespace qv {

double ColumnMeanAndCount(const DataTable& table, int column, int& count) {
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

double ColumnStdDev(const DataTable& table, int column, double mean, int count) {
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

QList<QStringList> ColumnSummaryRows(const DataTable& table, int first, int last, std::span<const double> mean,
                                     std::span<const double> sd, std::span<const int> count,
                                     const QString& relativeLabel) {
    QStringList number{QString()}, header{QString()}, dimension{QString()}, means{"mean"}, sds{"std. dev."},
        relative{relativeLabel}, n{"N"};
    for (int g = first; g <= last; ++g) {
        const size_t i = static_cast<size_t>(g);
        number << QString::number(g);
        header << table.Headers.value(g - 1);
        dimension << table.Dimensions.value(g - 1);
        means << FormatSignificant(mean[i], 5, 10);
        sds << FormatSignificant(sd[i], 3, 8);
        relative << (mean[i] == 0 ? QStringLiteral("not calc.") : FormatSignificant(sd[i] / mean[i] * 100, 3, 8));
        n << QString::number(count[i]);
    }
    return {number, header, dimension, means, sds, relative, n};
}

} // namespace qv
