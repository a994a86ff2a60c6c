/*
 * Sizes two pictures from the window's height and draws one through a callback, which must not be
 * empty.
 */
#include "StackedPanels.h"
#include "Form.h"
#include "PictureBox.h"
#include "StackedGraphScale.h"

namespace qv {

int PlaceStackedPanels(Form& window, PictureBox& top, PictureBox& bottom) {
    // With a height of 8480, 8000 / 2.01 gives 3980 and a width of 7999; the lower picture ends at
    // 8030.
    const int height = static_cast<int>((window.HeightTwips() - 30 - 450) / 2.01);
    const int width = static_cast<int>(2.01 * height);
    const int left = window.WidthTwips() - width - 130;
    top.Move(left, 30, width, height);
    bottom.Move(left, 30 + height + 40, width, height);
    return left;
}

void DrawStackedPanel(PictureBox& picture, const GraphScale& scale, const std::function<void(Canvas&)>& draw) {
    picture.Cls();
    SetStackedGraphScale(picture.canvas(), scale);
    draw(picture.canvas());
    picture.show();
    picture.update();
}

} // namespace qv
