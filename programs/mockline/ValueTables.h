#pragma once
// The texts of the table window's rows: the check (one row per calibration solution) and the
// detailed calibration (one row per simulated point).
#include "mockline/Accept.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::mockline {

// Columns 0..8 of the check row of solution i (1-based). The limits must have been computed.
QStringList CheckRowTexts(const MocklineState& ms, int i);

// Columns 0..5 (0..6 weighted) of the detailed row of point p (1-based).
QStringList DetailedRowTexts(const MocklineState& ms, int p);

// The fixed rows above the data: 4 of 9 columns for the check, 3 of 6 (7 weighted) for the
// detailed calibration.
std::vector<QStringList> CheckHeaderRows(const MocklineState& ms);
std::vector<QStringList> DetailedHeaderRows(const MocklineState& ms);
// The two shaded rows under the detailed table: "Means" and "resid. SD".
std::vector<QStringList> DetailedSummaryRows(const MocklineState& ms);

} // namespace qv::mockline
