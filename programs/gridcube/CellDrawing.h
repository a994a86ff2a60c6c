#pragma once
// The grid of cells with its counts and bars, one drawing for the screen and the paper.
#include "Canvas.h"
#include "SharedState.h"
#include "gridcube/Cells.h"

namespace qv::gridcube {

// The graph picture's user scale: room for the ticks and titles around the x-y window.
void SetCellGraphScale(Canvas& picture, const GraphScale& g);

// A bar's width in abscissa units for a picture of the given width: a sixth of the cell's share
// of the picture, in whole screen pixels.
double ScreenBarWidth(const GraphScale& g, int n, double pictureWidthTwips, int twipsPerPixel);

// Frame, ticks and titles, the grid lines, the dotted bar zones, then per cell the count, the
// black mean bar and the grey SD bar as switched on. Empty cells draw no bars. widthTwips is the
// target's width (the text size follows the cell width); lineWidth the solid lines' width.
void DrawCellGrid(Canvas& c, SharedState& s, const GridcubeState& grid, double barWidth, double widthTwips,
                  int lineWidth);

// A bar's height as a share of the cell height: 1 above End, 0 below Start (or without a range).
double BarShare(double value, const BarScale& scale);

} // namespace qv::gridcube
