#pragma once
// The main results of a fitted line as name and value texts: the header rows that open both
// result windows, the rows of the graph window's grid, and the rows of the interpolation grid.
#include "FittedLine.h"
#include "Layout.h"
#include "SharedState.h"
#include "TableDescription.h"
#include <QString>
#include <vector>

namespace qv {

class FlexGrid;
class Form;

struct ResultRow {
    QString Name;
    QString Value;
    bool operator==(const ResultRow&) const = default;
};

// Columns, point count, probability and t.
std::vector<ResultRow> MainResultsHeaderRows(const SharedState& state, const FittedLine& line);
// The header rows and the line's results: 17 rows with two empty separators, then the
// specification limits, detection limits and residual factor when they are set.
std::vector<ResultRow> MainResultsRows(const SharedState& state, const FittedLine& line);
// " ±" and the half-width in per cent of the value, or "not calc." for a value of 0.
QString RelativeLimitText(double halfWidth, double value);

// The interpolation grid's labels for the mode that is on (six rows).
std::vector<QString> InterpolationLabels(const InterpolationState& ip);
// Its rows for the values of the last interpolation: Y from x, or X from y* with the labels that
// tell why limits are missing near the detection limits. Empty values before any interpolation.
std::vector<ResultRow> InterpolationRows(const InterpolationState& ip, const FittedLine& line);

// The rows into a two-column grid.
void SetResultRows(FlexGrid& grid, const std::vector<ResultRow>& rows);
// Rows of names and values as a results table: both columns centred, the names fixed.
TableDescription ResultsTable(const std::vector<ResultRow>& rows);
// The grid's font, place and its first five rows (both result windows); their description.
TableDescription FillMainResultsHeader(Form& window, FlexGrid& grid, const FittedLine& line);
// All the rows (graph window only); their description.
TableDescription FillMainResults(Form& window, FlexGrid& grid, const FittedLine& line);

} // namespace qv
