#pragma once
// Logcheck's run: Zodez's validation on the decimal logarithms of both columns, so a
// calibration over several decades is validated as log10 y = a + b log10 x. Every result is in
// log10 units; the data table keeps its raw values, and a run gives its two columns the log
// dimensions.
#include "SharedState.h"
#include "zodez/Results.h"
#include "zodez/Validation.h"
#include <QString>
#include <vector>

namespace qv::logcheck {

// The dimensions of the two axes after the transform.
inline const QString LogXDimension = QStringLiteral("[logX]");
inline const QString LogYDimension = QStringLiteral("[logY]");

// The run after the y column was confirmed: the complete pairs of state.XColumn and
// state.YColumn in row order, each value refused when not above 0 (the first such row, its x
// before its y: "Value " + the value + " is <=0! Select other vector for abscissa" or
// "... for ordinate", and the x column is asked again), then log10 of both validated by
// Zodez's steps with "Logarithmic data: Sxx=0, ..." for a line without spread. The scale is
// taken from the logarithms themselves, however large or small. A run that succeeds gives the
// two columns the dimensions LogXDimension and LogYDimension in state.Table; a refused one
// leaves the table as it was.
zodez::ValidationOutcome RunLogValidation(SharedState& state, zodez::ValidationState& v);

// The value tables' columns: "Log(" + header + ")", the log dimensions, and every data value
// as FormatSignificant(value, 5, 10) whatever the rounding.
zodez::TableColumns LogTableColumns(const SharedState& state);

// The results grid in every view: rows 0 to 16 (with r^2, without the half-signal search),
// in the view "Graph" followed by the specification limits and the residual factor when set.
std::vector<zodez::ResultRow> LogcheckResultRows(const SharedState& state, const zodez::ValidationState& v);

// LOD Calculation: only the warning "LOD not calculated because abscissa (x-axis) is
// logarithmically transformed" with the title "LOD".
void LodCalculationCommand(SharedState& state);
// Interpolate Y=F(x): the Y mode on and the view "Graph".
void InterpolateYCommand(SharedState& state);
// Interpolate X = F(y*): the LOD warning first, then the X mode on with k = 2 and the view
// "Graph".
void InterpolateXCommand(SharedState& state);

} // namespace qv::logcheck
