/*
 * Draws the axes and then each simulated value lying inside the frame.
 */
#include "noisemaker/NoiseGraph.h"
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"

namespace qv::noisemaker {

void DrawNoiseGraph(Canvas& c, bool onPaper, SharedState& state, const NoisemakerState& nm) {
    GraphScale& g = state.Scale;
    const int lineWidth = onPaper ? PrintedLineWidth(state.Page) : 1;
    DrawGraphAxes(c, g, "Reze point", NoiseOrdinateTitle(state.Table, nm.AttachedColumn), lineWidth);
    c.FillStyle = FillStyle::Transparent;
    const int n = static_cast<int>(nm.SimulatedY.size());
    for (int i = 1; i <= n; ++i) {
        const double y = nm.SimulatedY[i - 1];
        // The value's position, counted from 1, is its x. The radius follows the x range: 400
        // across gives 2.
        if (IsInsideFrame(i, y, g)) c.Circle(i, y, g.XRange / 200, c.ForeColor);
    }
}

} // namespace qv::noisemaker
