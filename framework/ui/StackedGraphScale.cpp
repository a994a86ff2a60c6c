/*
 * Works out the corners of the stacked window first and applies them only when drawable.
 */
#include "StackedGraphScale.h"
#include "GraphArithmetic.h"

namespace qv {

void SetStackedGraphScale(Canvas& picture, const GraphScale& g) {
    const ScaleCorners s = StackedGraphWindow(g);
    if (IsDrawableScale(s)) picture.Scale(s.Left, s.Top, s.Right, s.Bottom);
}

} // namespace qv
