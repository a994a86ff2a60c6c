#pragma once
// The pairs a two-column computation works on: the rows where neither cell is missing.
#include "DataTable.h"
#include "SharedState.h"
#include <span>
#include <vector>

namespace qv {

struct CompletePairs {
    // As many entries as the table has rows, of which the first Count are the pairs in row order.
    std::vector<double> X, Y;
    int Count = 0;
    // The table row each pair was taken from (as many entries as X).
    std::vector<int> Rows;
};

// The complete pairs of columns xColumn and yColumn (1-based); none when either column is not
// in the table.
// With rowNumberAbscissa, xColumn 0 means the row number as x (rows skipped only for y).
CompletePairs CollectCompletePairs(const DataTable& table, int xColumn, int yColumn, bool rowNumberAbscissa = false);

// The complete rows of three columns (1-based) into x, y, z, which hold a value per table row;
// a missing cell or a real that is not finite leaves its row out. The count of rows taken.
int CollectCompleteTriples(const DataTable& table, int xColumn, int yColumn, int zColumn, std::vector<double>& x,
                           std::vector<double>& y, std::vector<double>& z);

// Which axis of a pair graph has no spread to draw.
enum class PairScaleFault { None, Abscissa, Ordinate };

// The graph scale of the pairs (as many as the shorter span holds): their extremes, each axis widened by a twentieth of
// its span, the tick rule's intervals and tick lengths of a fiftieth of the range. An axis whose range is negligible
// for its values stops the scale there (the abscissa is judged first), and the caller refuses the columns with its own
// message.
PairScaleFault ScaleForPairs(GraphScale& g, std::span<const double> x, std::span<const double> y);

} // namespace qv
