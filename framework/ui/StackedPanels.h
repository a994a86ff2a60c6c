#pragma once
// Two graph pictures stacked at the right of a window, each twice as wide as high, as the
// windows that show a graph above another have them.
#include "Canvas.h"
#include "SharedState.h"
#include <functional>

namespace qv {

class Form;
class PictureBox;

// Both pictures placed in the window's present size; the left edge of the pictures is returned
// (the labels and the results grid are centred in the part left of it).
int PlaceStackedPanels(Form& window, PictureBox& top, PictureBox& bottom);
// The picture cleared, its stacked user scale set, drawn and shown.
void DrawStackedPanel(PictureBox& picture, const GraphScale& scale, const std::function<void(Canvas&)>& draw);

} // namespace qv
