/*
 * Rings one point with the canvas set to solid lines, then gives it back its former style.
 */
#include "DrawMarkRing.h"
#include "GraphArithmetic.h"

namespace qv {

void DrawMarkRing(Canvas& c, const GraphScale& g, double x, double y) {
    if (!IsInsideFrame(x, y, g)) return;
    const DrawStyle style = c.DrawStyle;
    c.DrawStyle = DrawStyle::Solid;
    c.Circle(x, y, g.XRange / 200, c.ForeColor);
    c.DrawStyle = style;
}

} // namespace qv
