#pragma once
// The scale dialog's OK of the programs whose graph window is redrawn from six values (start,
// end and tick interval of both axes): every box is read and tested first and the scale takes
// all six together, so a refused entry never stays in force.
#include "frmDefScale.h"

namespace qv {

// The ordinate message of most programs; Tandem's lacks the "is".
QString OrdinateToSmallMessage();

// Reads XStart, XEnd, YStart, YEnd, the x and the y tick interval. An empty or unreadable box
// is emptied and gets the focus (InputStatus ""), no further message; an end not above its
// start or a tick interval outside range/20 .. range gets its message ("Define Scale") and the
// focus. In either case nothing of the scale changes and the dialog stays. All accepted: the
// scale takes the six values and both ranges, the dialog is unloaded and the graph window
// shown anew. true when the scale was taken.
bool SixValueScaleOk(frmDefScale& dialog, GraphScale& scale, const QString& graphWindow,
                     const QString& ordinateMessage = OrdinateToSmallMessage());

// The dialog's parameters with that OK.
DefScaleParams SixValueScaleParams(const QString& graphWindow = "frmGraph",
                                   const QString& ordinateMessage = OrdinateToSmallMessage());

} // namespace qv
