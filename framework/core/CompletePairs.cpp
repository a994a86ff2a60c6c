#include "CompletePairs.h"
#include "NumberText.h"
#include <algorithm>

namespace qv {

CompletePairs CollectCompletePairs(const DataTable& table, int xColumn, int yColumn, bool rowNumberAbscissa) {
    CompletePairs pairs;
    const size_t rows = static_cast<size_t>(std::max(table.RowCount, 0));
    pairs.X.assign(rows, 0);
    pairs.Y.assign(rows, 0);
    pairs.Rows.assign(rows, 0);
    const bool rowNumber = rowNumberAbscissa && xColumn == 0;
    const auto validColumn = [&](int c) { return c >= 1 && c <= table.ColumnCount; };
    if ((!rowNumber && !validColumn(xColumn)) || !validColumn(yColumn)) return pairs;
    int n = 0;
    for (int row = 1; row <= table.RowCount; ++row) {
        // A real that is not finite counts as missing, like an empty cell.
        const std::optional<double> x =
            rowNumber ? std::optional<double>(row) : FiniteValue(table.At(xColumn, row));
        const std::optional<double> y = FiniteValue(table.At(yColumn, row));
        if (!x || !y) continue;
        pairs.X[n] = *x;
        pairs.Y[n] = *y;
        pairs.Rows[n] = row;
        ++n;
    }
    pairs.Count = n;
    return pairs;
}

} // namespace qv
