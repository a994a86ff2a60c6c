#pragma once
// Keeping a simulation: its X and Y as two new columns of a data table, so that the other
// programs can analyse it once saved.
#include "SharedState.h"
#include "mockline/Accept.h"

namespace qv::mockline {

// A table of just the two columns, with empty headers and dimensions; no name yet.
void MakeSimulatedTable(DataTable& table, const SimulatedCalibration& c);
// Two columns appended (headers and dimensions from the assumptions); the rows grow to N when
// the table is shorter, the old columns' new rows empty. Marks the table modified.
void AddDataToOpenedTable(DataTable& table, const MocklineState& ms);

} // namespace qv::mockline
