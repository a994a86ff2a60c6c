/*
 * Picks the table rows that have a finite number in every chosen column and packs them without
 * gaps, then fits graph axes to such values. A row lacking one value is dropped whole, so equal
 * indexes always belong to the same row. The scaling step works on plain spans and reports which
 * axis has too little spread to draw.
 */
#include "CompletePairs.h"
#include "GraphArithmetic.h"
#include "LineFit.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv {

CompletePairs CollectCompletePairs(const DataTable& table, int xColumn, int yColumn, bool rowNumberAbscissa) {
    CompletePairs pairs;
    const size_t rows = static_cast<size_t>(std::max(table.RowCount, 0));
    // Sized for all rows and filled with 0; only the first Count entries are pairs. Passing the
    // whole vectors on to scaling would let the zeros behind them pull the extremes towards 0.
    pairs.X.assign(rows, 0);
    pairs.Y.assign(rows, 0);
    pairs.Rows.assign(rows, 0);
    // Column 0 stands for the row number only when the caller allows it; otherwise it is refused
    // as invalid.
    const bool rowNumber = rowNumberAbscissa && xColumn == 0;
    const auto validColumn = [&](int c) { return c >= 1 && c <= table.ColumnCount; };
    if ((!rowNumber && !validColumn(xColumn)) || !validColumn(yColumn)) return pairs;
    int n = 0;
    for (int row = 1; row <= table.RowCount; ++row) {
        // A real that is not finite counts as missing, like an empty cell.
        const std::optional<double> x = rowNumber ? std::optional<double>(row) : FiniteValue(table.At(xColumn, row));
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

// The vectors are written by index and never resized, so the caller must size them beforehand;
// RowCount elements are enough. An invalid column returns 0 and leaves them untouched.
int CollectCompleteTriples(const DataTable& table, int xColumn, int yColumn, int zColumn, std::vector<double>& x,
                           std::vector<double>& y, std::vector<double>& z) {
    const auto validColumn = [&](int c) { return c >= 1 && c <= table.ColumnCount; };
    if (!validColumn(xColumn) || !validColumn(yColumn) || !validColumn(zColumn)) return 0;
    int n = 0;
    for (int row = 1; row <= table.RowCount; ++row) {
        const std::optional<double> a = FiniteValue(table.At(xColumn, row));
        const std::optional<double> b = FiniteValue(table.At(yColumn, row));
        const std::optional<double> c = FiniteValue(table.At(zColumn, row));
        if (!a || !b || !c) continue;
        const size_t i = static_cast<size_t>(n++);
        x[i] = *a;
        y[i] = *b;
        z[i] = *c;
    }
    return n;
}

PairScaleFault ScaleForPairs(GraphScale& g, std::span<const double> x, std::span<const double> y) {
    const size_t n = std::min(x.size(), y.size());
    if (n == 0) return PairScaleFault::Abscissa;
    const auto [xMin, xMax] = std::minmax_element(x.begin(), x.begin() + n);
    const auto [yMin, yMax] = std::minmax_element(y.begin(), y.begin() + n);
    g.XMin = *xMin;
    g.XMax = *xMax;
    g.YMin = *yMin;
    g.YMax = *yMax;

    const AxisSpan xs = WidenedByTwentieth(g.XMin, g.XMax);
    g.XStart = xs.Start;
    g.XEnd = xs.End;
    g.XRange = g.XEnd - g.XStart;
    // The limit grows with the data: at magnitude 1E6 a range of 1E-9 is refused (limit 1E-8), at
    // magnitude 1 it passes. On this return the y window and tick lengths in g keep their earlier
    // values.
    if (RangeIsNegligible(g.XRange, std::max(std::fabs(g.XMin), std::fabs(g.XMax)))) return PairScaleFault::Abscissa;
    g.XTick = TickInterval(g.XRange);

    const AxisSpan ys = WidenedByTwentieth(g.YMin, g.YMax);
    g.YStart = ys.Start;
    g.YEnd = ys.End;
    g.YRange = g.YEnd - g.YStart;
    if (RangeIsNegligible(g.YRange, std::max(std::fabs(g.YMin), std::fabs(g.YMax)))) return PairScaleFault::Ordinate;
    g.YTick = TickInterval(g.YRange);
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    return PairScaleFault::None;
}

} // namespace qv
