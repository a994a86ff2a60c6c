#pragma once
// Tandem's computation: for every pair of the chosen columns the number of complete rows, the
// correlation coefficient r, Student's t of r and its one-sided probability of error, with the
// per-column counts, means and standard deviations, and the symbol class of a probability.
#include "DataTable.h"
#include "Distributions.h"
#include <QList>
#include <QStringList>
#include <vector>

namespace qv::tandem {

// Stands for T when |r| reaches 1 (also through rounding), with its probability.
inline constexpr double PerfectT = 9999;
inline constexpr double PerfectP = 1E-9;

struct PairStatistics {
    int PairCount = 0; // rows in which both columns hold a value
    double R = 0, T = 0, P = 1, Sxy = 0;
};

struct PairMatrix {
    int FirstColumn = 0, LastColumn = 0;
    // Indexed by the file's column number (entries 0..LastColumn; the chosen ones are used).
    std::vector<int> Count;
    std::vector<double> Mean, StdDev;
    // The pair of columns j < k (either order may be asked for).
    const PairStatistics& Pair(int j, int k) const;
    PairStatistics& Pair(int j, int k);
    std::vector<PairStatistics> Pairs; // (LastColumn + 1)^2, the pair at [min * size + max]
};

// One-sided upper-tail probability of Student's t with nu degrees of freedom (t >= 0), the
// suite's series with pi = 3.14159; a probability the series leaves at or below 0 is 1E-10.
double StudentTProbability(double t, int nu);

// The matrix of the columns first..last, by the accurate sums (centred, scaled, compensated).
// The columns' statistics skip empty cells; a pair takes only the rows where both of its cells
// hold a value. n <= 2: R 0, T 0, P 1. A column without a spread that can be told from its
// rounding over the pair's rows: R 0, T 0, P 0.5 (Sxy 0 for a constant one). |R| >= 1: T 9999,
// P 1E-9. Else T = |R| sqrt((n - 2) / (1 - R^2)) and P = StudentTProbability(T, n - 2). The
// column choice guarantees at least 2 values per column.
PairMatrix ComputePairMatrix(const DataTable& table, int first, int last);

// The results grid above every table: first and last column and the number of data points,
// the common count of the chosen columns or "smallest ... largest".
QList<QStringList> PairResultsRows(const PairMatrix& m);

// The symbol class 1..6 of a probability of error: Int(ln(100 P) / ln 2) + 2 within 1..6, so
// P < 0.01 is class 1 (the largest symbol) and P >= 0.16 class 6.
int ProbabilityClass(double p);
// The symbol picture of a pair: its class, + 6 (the empty symbol) for a negative correlation.
int SymbolNumber(const PairStatistics& pair);

} // namespace qv::tandem
