#pragma once
// Thermorate's two graphs, one drawing each for screen, paper and clipboard: the assay of every
// set against time with its line and the 95 % and 90 % lines (right), and ln|b| with its limits
// against 1/(273.16 + T) with the rate-temperature line (left).
#include "Canvas.h"
#include "FittedLine.h"
#include "thermorate/Stability.h"

namespace qv::thermorate {

// Sets the screen picture's scale of one of the two graphs.
void SetStabilityPictureScale(Canvas& picture, const GraphScale& g);

// On the printer the lines are 3 x the page's line width - 1.
void DrawAssayTimeGraph(Canvas& target, GraphTarget kind, const PageSetup& page, const DataTable& table,
                        const ThermorateState& st);
// Its two layers: the axes, every set's points and line and the 95 % and 90 % lines; and over
// them the interpolation's line and time points (nothing while no interpolation is shown). The
// screen keeps the first while a temperature is chosen with the mouse.
void DrawAssayTimeData(Canvas& target, GraphTarget kind, const PageSetup& page, const DataTable& table,
                       const ThermorateState& st);
void DrawAssayTimeInterpolation(Canvas& target, GraphTarget kind, const PageSetup& page, const ThermorateState& st);
// Also forms st.ActivationEnergy's value shown in its text.
void DrawRateTemperatureGraph(Canvas& target, GraphTarget kind, const PageSetup& page, const ThermorateState& st);

// The activation energy's text in the rate graph.
QString ActivationEnergyText(const ThermorateState& st);

} // namespace qv::thermorate
