#pragma once
// The texts of Zodez's results: the rows of the results grid, the precision line of the
// validation legend, and the two value tables (one row per pair, one row per replicate group).
// The graph window, the table window, the printed pages and the clipboard pictures all show
// these texts as they are; Logcheck takes the same routines with its own row count and columns.
#include "Canvas.h"
#include "SharedState.h"
#include "zodez/Validation.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qv::zodez {

// The text of a value the tables cannot compute.
inline const QString NotCalculated = QStringLiteral("not calc.");
// The text of a search that ends without finding its point.
inline const QString NotReached = QStringLiteral("not reached");

struct ResultRow {
    QString Label, Value;
    bool operator==(const ResultRow&) const = default;
};

// Rows 0 to 3 of every results grid: the two columns, the number of pairs and Student's t.
std::vector<ResultRow> ResultsHeaderRows(int xColumn, int yColumn, const RegressionState& line);

// The row counts of the results grid: all 19 rows with the half-signal search (Zodez's graph
// view), cut to 16 without r^2 (Zodez's other views), 17 with r^2 and no search (Logcheck).
inline constexpr int GraphResultRows = 19;
inline constexpr int CutResultRows = 16;
inline constexpr int LogResultRows = 17;

// Rows 4 to rowCount - 1 of the results grid: slope and intercept with their standard
// deviations and limits, the residual standard deviation, r^2 and the two rows of the
// half-signal search, whose value is halfSignalValue. A relative limit of a slope or intercept
// of exactly 0 is taken over 1E-30 rather than dividing by 0.
std::vector<ResultRow> RegressionResultRows(const RegressionState& line, int rowCount,
                                            const QString& halfSignalValue = {});

// The value of the half-signal row: the x with the x column's dimension, or "not reached".
QString HalfSignalText(const std::optional<double>& x, const QString& xDimension);

// The rows the graph view appends: an empty row, then the specification limits, the detection
// limits (only withDetectionLimits and while they are calculated) and the residual factor,
// each only when set. None when nothing is set.
std::vector<ResultRow> OptionalResultRows(const ValidationState& v, bool withDetectionLimits);

// Zodez's results grid for a view: rows 0 to 18 in the view "Graph" (with the half-signal
// search on the calibration scale and the optional rows), rows 0 to 15 in every other view.
std::vector<ResultRow> ZodezResultRows(const SharedState& state, const ValidationState& v);

// The legend's line under " Sigma(Y) in [%]": " is <= 15 % at x >= " and the limit with the x
// column's dimension, or "not reached".
QString PrecisionLegendLine(const std::optional<double>& limit, const QString& xDimension);

// 100 GroupSD / GroupMean (withT: times GroupT) of group g (0-based), signed; nullopt for a
// group mean of 0 (or one so near 0 that the quotient is not finite). The validation graph's
// chains take its magnitude.
std::optional<double> RelativeGroupLimit(const ReplicateGroups& groups, int g, bool withT);

// What the value tables take from the chosen columns: headers, dimensions and the text of a
// data value (x and y of the pairs, x of the groups).
struct TableColumns {
    QString XHeader, YHeader, XDimension, YDimension;
    std::function<QString(double)> DataValue;
};
// Zodez's: the data file's headers and dimensions, data values as the table's rounding shows them.
TableColumns ZodezTableColumns(const SharedState& state);

// The background of the point table's two summary rows in columns 1 to 8.
inline constexpr Color SummaryRowColor = 0xC0FFFF;

// A value table: Rows[r][c] for grid row r (rows 0 to 2 the header), the column spans of
// row 0 whose equal titles are merged, and the rows shown on SummaryRowColor.
struct ValueTable {
    std::vector<QStringList> Rows;
    std::vector<std::pair<int, int>> MergedTitles;
    std::vector<int> SummaryRows;
};

// The point table: 9 columns, N + 5 rows (pair i in row i + 2, the means and the residual
// standard deviation in rows N + 3 and N + 4).
ValueTable PointTable(const ValidationState& v, const TableColumns& columns);
// The group table: 8 columns, GroupCount + 3 rows (group g in row g + 2).
ValueTable GroupTable(const ValidationState& v, const TableColumns& columns);

} // namespace qv::zodez
