#pragma once
// Homoset's two graphs, one drawing each for screen and paper: every group's values with its
// mean and standard deviation, and the ordered means with the bars of the range test's groups.
#include "Canvas.h"
#include "DataTable.h"
#include "SharedState.h"
#include "homoset/HomosetState.h"
#include <QStringList>

namespace qv::homoset {

// The widths of a drawing: lines, mean marks and group bars (screen 1, 2, 4; paper from the
// page's LineWidth).
struct GraphWidths {
    int Line = 1, Mean = 2, Bar = 4;
};
GraphWidths ScreenWidths();
GraphWidths PrintedWidths(const PageSetup& page);

void DrawMeansGraph(Canvas& c, GraphScale& g, const DataTable& table, const HomosetState& st, GraphWidths w);
void DrawGroupedMeansGraph(Canvas& c, GraphScale& g, const DataTable& table, const HomosetState& st, GraphWidths w);

// The lines under the results: the tests done so far and, in the grouped view, what the bars
// mean.
QStringList ConclusionLines(const HomosetState& st, const QString& viewMode);
// Printed one a line from x 0 at the canvas's CurrentY.
void PrintConclusionLines(Canvas& c, const HomosetState& st, const QString& viewMode);

} // namespace qv::homoset
