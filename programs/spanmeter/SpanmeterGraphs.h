#pragma once
// The three graphs, one drawing each for the screen and the printer: the raw data over the
// dimension numbers, the projection plane with every object's triangle, and the contributions
// of the dimensions to the distance and of the single measurements to their group means.
#include "Canvas.h"
#include "FittedLine.h" // GraphTarget
#include "SharedState.h"
#include "spanmeter/Distances.h"

namespace qv::spanmeter {

// Every value of both groups at its dimension: group A as filled circles just left of the
// dimension, group B as empty ones just right of it.
void DrawRawDataGraph(Canvas& target, GraphTarget kind, const PageSetup& page, const DataTable& table,
                      const GroupSelection& groups, const GroupResults& results);
// The plane: the means at (-D/2, 0) and (D/2, 0), every object at (p, h) joined to both.
void DrawDistanceGraph(Canvas& target, GraphTarget kind, const PageSetup& page, const GroupSelection& groups,
                       const GroupResults& results);
// Boxes at the squared mean gaps, circles at the squared deviations of the single values from
// their group mean. The y axis has no ticks (only the heights relative to each other count),
// and nothing is clipped: circles above the axis lie outside the frame.
void DrawContributionGraph(Canvas& target, GraphTarget kind, const PageSetup& page, const DataTable& table,
                           const GroupSelection& groups, const GroupResults& results);

// A caption centred under the span from the smaller x data extreme to the axis end, at the
// height of the abscissa title.
void PrintCaptionBelowAxis(Canvas& target, const GraphScale& scale, const QString& text);

// The printed line widths of these graphs for the page's line width w: 5w - 3 and 5w.
int PrintedFineWidth(const PageSetup& page);
int PrintedHeavyWidth(const PageSetup& page);

} // namespace qv::spanmeter
