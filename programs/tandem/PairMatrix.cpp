#include "tandem/PairMatrix.h"
#include "ColumnStatistics.h"
#include "Distributions.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::tandem {

namespace {

size_t PairIndex(const PairMatrix& m, int j, int k) {
    const size_t size = static_cast<size_t>(m.LastColumn) + 1;
    return static_cast<size_t>(std::min(j, k)) * size + static_cast<size_t>(std::max(j, k));
}

// A column's cells read once: whether each row holds a value, and its numeric value.
struct ColumnValues {
    std::vector<char> present;
    std::vector<double> value;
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
    }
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

// The mean of values; exactly their common value when all are equal, so that a constant column
// has deviations of exactly 0 rather than the rounding left by summing (0.1 three times).
double MeanOf(const std::vector<double>& values) {
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    if (*lo == *hi) return *lo;
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

PairStatistics PairOf(const ColumnValues& a, const ColumnValues& b) {
    const Values v = CompleteRows(a, b);
    PairStatistics p;
    const int n = static_cast<int>(v.x.size());
    p.PairCount = n;
    if (n <= 2) return p; // R 0, T 0, P 1
    const double mx = MeanOf(v.x), my = MeanOf(v.y);
    double sxx = 0, syy = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
        const double dx = v.x[static_cast<size_t>(i)] - mx, dy = v.y[static_cast<size_t>(i)] - my;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    p.Sxy = sxy;
    if (sxx == 0 || syy == 0) {
        p.P = 0.5;
        return p;
    }
    p.R = sxy / std::sqrt(sxx * syy);
    if (std::fabs(p.R) >= 1) {
        p.T = PerfectT;
        p.P = PerfectP;
        return p;
    }
    p.T = std::fabs(p.R) * std::sqrt((n - 2) / (1 - p.R * p.R));
    p.P = StudentTProbability(p.T, n - 2);
    return p;
}

} // namespace

const PairStatistics& PairMatrix::Pair(int j, int k) const { return Pairs[PairIndex(*this, j, k)]; }
PairStatistics& PairMatrix::Pair(int j, int k) { return Pairs[PairIndex(*this, j, k)]; }

double StudentTProbability(double t, int nu) { return TTailProbability(t, nu, ProbabilityFloor); }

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
    for (int j = first; j <= last; ++j)
        for (int k = j + 1; k <= last; ++k)
            m.Pair(j, k) = PairOf(columns[static_cast<size_t>(j - first)], columns[static_cast<size_t>(k - first)]);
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
