#pragma once
// Thermorate's printouts: the page heading, the raw data, both graphs on one page, and the
// tables (the main results, or a group of pages per temperature).
#include "Canvas.h"
#include "SharedState.h"
#include <QString>
#include <optional>

class QWidget;

namespace qv::thermorate {

class ThermorateProgram;

// The window's title and file labels centred from the top offset, then 300 twips down.
void PrintStabilityPageHeader(Canvas& printer, const PageSetup& page, const QWidget& window);

// The data window's grid (the data window is shown anew, which restarts the temperature entry).
bool PrintStabilityRawData(ThermorateProgram& thermorate);

// The limits of the printed graph lengths that leave room for two graphs on one page, twips:
// the width / 1.3 and the height / 2.5 in portrait, the width / 2.4 and the height / 1.3 in
// landscape.
struct TwoGraphLimits {
    double X = 0, Y = 0;
};
TwoGraphLimits TwoGraphPageLimits(const PageSetup& page, int orientation);
// Refusal of graph lengths beyond those limits; nullopt when both graphs fit.
std::optional<QString> TwoGraphFitRefusal(const PageSetup& page, int orientation);

// After the first graph: the printer's scale for the second, its frame's top-left corner under
// the first graph a fifth of its y range below its x axis (portrait), or a fifth of its x range
// right of it at its top (landscape); both at the printed graph lengths. false (plain twips) when
// a scale cannot be made.
bool SetPrinterScaleForSecondGraph(Canvas& printer, int orientation, const PageSetup& page, const GraphScale& first,
                                   const GraphScale& second);

// Both graphs on one page from the graph window (shown first when another is in front). Refused
// with a message when the two would not fit at the printed graph lengths. false when nothing was
// printed.
bool PrintStabilityGraphs(ThermorateProgram& thermorate);

// The values window's table in the current view: "Results" on as many pages as it needs, or
// "Values" from the current set to the last, each set a group of pages headed by its results.
bool PrintStabilityTables(ThermorateProgram& thermorate);

} // namespace qv::thermorate
