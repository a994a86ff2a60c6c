#include "tandem/PairMatrix.h"
#include "AccurateSums.h"
#include "ColumnStatistics.h"
#include "Distributions.h"
#include "NumberText.h"
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <latch>
#include <utility>

namespace qv::tandem {

namespace {

size_t PairIndex(const PairMatrix& m, int j, int k) {
    const size_t size = static_cast<size_t>(m.LastColumn) + 1;
    return static_cast<size_t>(std::min(j, k)) * size + static_cast<size_t>(std::max(j, k));
}

// A column's cells read once: whether each row holds a value, and its numeric value; its values
// side by side with their spread and largest magnitude, which every pair of columns with the same
// empty cells shares.
struct ColumnValues {
    std::vector<char> present;
    std::vector<double> value;
    std::vector<double> values;
    Spread spread;
    double largest = 0;
};

ColumnValues ReadColumn(const DataTable& table, int column) {
    ColumnValues v;
    v.present.resize(static_cast<size_t>(table.RowCount));
    v.value.resize(static_cast<size_t>(table.RowCount));
    for (int row = 1; row <= table.RowCount; ++row) {
        const Cell& cell = table.At(column, row);
        const size_t i = static_cast<size_t>(row - 1);
        v.present[i] = !cell.IsMissing();
        v.value[i] = v.present[i] ? NumericValue(cell) : 0;
        if (v.present[i]) v.values.push_back(v.value[i]);
    }
    if (!v.values.empty()) v.spread = AccurateSpread(v.values);
    for (const double x : v.values) v.largest = std::max(v.largest, std::fabs(x));
    return v;
}

struct Values {
    std::vector<double> x, y;
};

// The rows in which both columns hold a value.
Values CompleteRows(const ColumnValues& a, const ColumnValues& b) {
    Values v;
    for (size_t i = 0; i < a.present.size(); ++i) {
        if (!a.present[i] || !b.present[i]) continue;
        v.x.push_back(a.value[i]);
        v.y.push_back(b.value[i]);
    }
    return v;
}

double LargestMagnitude(const std::vector<double>& values) {
    double largest = 0;
    for (const double v : values) largest = std::max(largest, std::fabs(v));
    return largest;
}

// No spread that can be told from the values' rounding, at any scale: the root-mean-square
// deviation (scale sqrt(scaledSquares / n)) of n values against their largest magnitude.
bool NoSpread(int n, double largest, double scale, double scaledSquares) {
    return RangeIsNegligible(scale * std::sqrt(scaledSquares / static_cast<double>(n)), largest);
}

PairStatistics PairOf(const ColumnValues& a, const ColumnValues& b) {
    PairStatistics p;
    // Centred sums, each column divided by a power of two near its magnitude: r comes from the
    // scaled sums, so columns near 1E98 or 1E-99 neither overflow nor underflow. Columns with
    // the same empty cells pair all their values: their spreads are the columns' own.
    const bool sameRows = a.present == b.present;
    const Values v = sameRows ? Values{} : CompleteRows(a, b);
    const std::vector<double>& x = sameRows ? a.values : v.x;
    const std::vector<double>& y = sameRows ? b.values : v.y;
    const int n = static_cast<int>(x.size());
    p.PairCount = n;
    if (n <= 2) return p; // R 0, T 0, P 1
    const PairSpread sums = sameRows ? AccuratePairSpread(x, y, a.spread, b.spread) : AccuratePairSpread(x, y);
    p.Sxy = sums.Sxy();
    const double largestX = sameRows ? a.largest : LargestMagnitude(x);
    const double largestY = sameRows ? b.largest : LargestMagnitude(y);
    if (NoSpread(n, largestX, sums.XScale, sums.ScaledSxx) || NoSpread(n, largestY, sums.YScale, sums.ScaledSyy)) {
        p.P = 0.5;
        return p;
    }
    // Past the test above each scaled sum lies between about 1E-28 and 4 n, so their product
    // neither overflows nor underflows and one square root serves: identical columns then give
    // exactly 1 (the square root of a rounded square is the number itself), not 1 - 1E-16.
    p.R = std::clamp(sums.ScaledSxy / std::sqrt(sums.ScaledSxx * sums.ScaledSyy), -1.0, 1.0);
    const double r = std::fabs(p.R);
    if (!(r < 1)) {
        p.T = PerfectT;
        p.P = PerfectP;
        return p;
    }
    // 1 - R^2 as (1 - |R|)(1 + |R|): no cancellation for |R| near 1.
    p.T = r * std::sqrt((n - 2) / ((1 - r) * (1 + r)));
    p.P = StudentTProbability(p.T, n - 2);
    return p;
}

} // namespace

const PairStatistics& PairMatrix::Pair(int j, int k) const { return Pairs[PairIndex(*this, j, k)]; }
PairStatistics& PairMatrix::Pair(int j, int k) { return Pairs[PairIndex(*this, j, k)]; }

double StudentTProbability(double t, int nu) { return TTailProbability(t, nu, TTailFloor); }

PairMatrix ComputePairMatrix(const DataTable& table, int first, int last) {
    PairMatrix m;
    m.FirstColumn = first;
    m.LastColumn = last;
    const size_t size = static_cast<size_t>(last) + 1;
    m.Count.assign(size, 0);
    m.Mean.assign(size, 0);
    m.StdDev.assign(size, 0);
    m.Pairs.assign(size * size, PairStatistics{});
    for (int c = first; c <= last; ++c) {
        const size_t i = static_cast<size_t>(c);
        m.Mean[i] = ColumnMeanAndCount(table, c, m.Count[i]);
        m.StdDev[i] = ColumnStdDev(table, c, m.Mean[i], m.Count[i]);
    }
    std::vector<ColumnValues> columns;
    for (int c = first; c <= last; ++c) columns.push_back(ReadColumn(table, c));
    std::vector<std::pair<int, int>> pairs;
    for (int j = first; j <= last; ++j)
        for (int k = j + 1; k <= last; ++k) pairs.emplace_back(j, k);
    const auto compute = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const auto [j, k] = pairs[i];
            m.Pair(j, k) = PairOf(columns[static_cast<size_t>(j - first)], columns[static_cast<size_t>(k - first)]);
        }
    };
    // Each pair is its own sum over the rows, written to its own place: a large table's pairs
    // are shared among the pool's threads, each pair computed as by one.
    const size_t work = pairs.size() * static_cast<size_t>(table.RowCount);
    const size_t threads = std::min<size_t>(pairs.size(), std::max(1, QThreadPool::globalInstance()->maxThreadCount()));
    if (work < 200000 || threads < 2) {
        compute(0, pairs.size());
        return m;
    }
    const size_t chunks = std::min<size_t>(pairs.size(), 4 * threads); // pairs differ in their rows
    std::latch done(static_cast<std::ptrdiff_t>(chunks));
    std::atomic<bool> failed = false;
    for (size_t c = 0; c < chunks; ++c) {
        const size_t from = pairs.size() * c / chunks, to = pairs.size() * (c + 1) / chunks;
        const auto task = [&compute, &done, &failed, from, to] {
            try {
                compute(from, to);
            } catch (...) {
                failed = true; // computed again below, where a failure reaches the caller
            }
            done.count_down();
        };
        if (!QThreadPool::globalInstance()->tryStart(task)) task();
    }
    done.wait();
    if (failed) compute(0, pairs.size());
    return m;
}

QList<QStringList> PairResultsRows(const PairMatrix& m) {
    int lo = 0, hi = 0;
    for (int c = m.FirstColumn; c <= m.LastColumn; ++c) {
        const int n = m.Count[static_cast<size_t>(c)];
        lo = c == m.FirstColumn ? n : std::min(lo, n);
        hi = c == m.FirstColumn ? n : std::max(hi, n);
    }
    const QString count = lo == hi ? QString::number(lo) : QString::number(lo) + " ... " + QString::number(hi);
    return {
        {"first column", QString::number(m.FirstColumn)},
        {"last column", QString::number(m.LastColumn)},
        {"number of data points", count},
    };
}

int ProbabilityClass(double p) {
    const double c = std::floor(std::log(100 * p) / std::log(2.0)) + 2;
    if (!(c >= 1)) return 1; // also a probability of 0, whose logarithm has no value
    return c > 5 ? 6 : static_cast<int>(c);
}

int SymbolNumber(const PairStatistics& pair) { return ProbabilityClass(pair.P) + (pair.R < 0 ? 6 : 0); }

} // namespace qv::tandem
