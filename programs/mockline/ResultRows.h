#pragma once
// The rows of the main results grid: the assumptions the simulation was made with (also the
// head of the table window) and the fitted line's results with the costs and limits set.
#include "LineResults.h"
#include "mockline/Accept.h"
#include <vector>

namespace qv::mockline {

struct ResultExtras {
    double LowerSpec = 0, UpperSpec = 0, ResidualFactor = 0;
};

// Rows 0..7: assumed slope and intercept, the noise, n, m, N, p and t.
std::vector<ResultRow> AssumptionRows(const SharedState& state, const MocklineState& ms);
// Rows 8..19 (8 and 13 empty), then the costs, specification limits, detection limits and the
// residual factor when they are set.
std::vector<ResultRow> FitResultRows(const MocklineState& ms, const ResultExtras& extras);

// The grid's font and place under lblFile, its rows 0..7; their description.
TableDescription FillAssumptionRows(Form& window, FlexGrid& grid, const MocklineState& ms);
// Every row (graph window); their description.
TableDescription FillFitResultRows(Form& window, FlexGrid& grid, const MocklineState& ms, const ResultExtras& extras);

} // namespace qv::mockline
