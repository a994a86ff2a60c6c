#pragma once
// The two panels of the scan, each drawn by one routine on any target (a graph picture or the
// printed page, already in the panel's user units), and the explanation text. The upper panel
// shows the values before and after the robust elimination with the limits of both rules, the
// lower one the share of values that each cut-off would retain.
#include "Canvas.h"
#include "SharedState.h"
#include "robustor/RobustScan.h"

namespace qv::robustor {

// On paper lines are drawn with the printed widths of the page setup.
enum class GraphTarget { Screen, Printer };

// On TopScale (its tick lengths are set here).
void DrawTopPanel(Canvas& target, GraphTarget kind, const SharedState& state, RobustorState& rs);
// On BottomScale (its tick lengths are set here).
void DrawBottomPanel(Canvas& target, GraphTarget kind, const SharedState& state, RobustorState& rs);

// The explanation of both panels, line by line from the current print position.
void DrawRobustComment(Canvas& target, const RobustScanState& scan);
// The line the explanation window's width is measured by.
QString RobustCommentWidthLine();

} // namespace qv::robustor
