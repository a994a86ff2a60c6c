#pragma once
// Thermorate's tables, each described once for the values window, its printout and the
// clipboard: the main results of all temperatures side by side, and per temperature the set's
// fit results and its table of values and residuals.
#include "TableDescription.h"
#include "thermorate/Stability.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::thermorate {

// The view "Results": 22 rows, one column per set under a merged "storage temperature".
TableDescription StabilityResultsTable(const ThermorateState& st);
// The set's fit results (9 rows of name and value).
TableDescription SetResultsTable(const ThermorateState& st, int set);
// The set's values and residuals: three header rows, then one row per complete pair.
TableDescription StabilityValuesTable(const DataTable& table, const ThermorateState& st, int set);
// The same for any time and content column, their pairs and the line a + b x, with room for
// extraRows rows below the pairs.
TableDescription ValuesAndResidualsTable(const DataTable& table, int timeColumn, int assayColumn, const PairList& pairs,
                                         double a, double b, int extraRows = 0);
// The rules of that table: the residuals header merged over columns 4 and 5, thin rules between
// the header cells of row 0 and between all columns below it, thick rules under rows 0 and 2
// and after column 0.
void RuleAsStabilityValuesTable(TableDescription& table);
// A values grid drawn into the picture with those rules. false after the overflow message.
bool RenderStabilityValuesTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);

} // namespace qv::thermorate
