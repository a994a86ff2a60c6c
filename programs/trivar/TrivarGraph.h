#pragma once
// The four graphs of the design, one drawing for screen, paper and clipboard: per factor (and
// for the target) the eight runs at y = 1 .. 8 over the factor's level (or the result), a line
// at 8.5, the steps of the walk at 8 + j and, while interpolating, the chosen point at 8.5. The
// caller gives the canvas the scale (start, 19)-(end, -2) of the graph's window.
#include "Canvas.h"

namespace qv::trivar {

struct TrivarState;

struct GraphPen {
    int Width = 1;
    Color Fore = ColorBlack;
};

// Factor k: 0 A, 1 B, 2 C.
void DrawFactorGraph(Canvas& target, const TrivarState& st, int factor, bool interpolating, const GraphPen& pen = {});
void DrawTargetGraph(Canvas& target, const TrivarState& st, bool interpolating, const GraphPen& pen = {});

} // namespace qv::trivar
