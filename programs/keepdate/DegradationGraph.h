#pragma once
// Keepdate's graph, one drawing for screen, paper and clipboard: the series with its line, the
// one-sided bound dotted, both limits with their storage lives' drop lines, and the residual bars.
#include "Canvas.h"
#include "FittedLine.h"
#include "keepdate/ShelfLifeSearch.h"

namespace qv::keepdate {

struct ResidualPlot {
    double Factor = 0, Position = 0; // factor 0: none
};

// pixelColumns: the width of the target in device pixels, the bound's finest segment.
void DrawDegradationGraph(Canvas& target, GraphTarget kind, const PageSetup& page, const DataTable& table,
                          const KeepdateState& st, const ResidualPlot& residuals, int pixelColumns);

} // namespace qv::keepdate
