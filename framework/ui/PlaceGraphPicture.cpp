/*
 * Sizes the square from the window's height alone: 6000 twips high gives a side of 5520.
 */
#include "PlaceGraphPicture.h"
#include "Form.h"
#include "PictureBox.h"

namespace qv {

int PlaceGraphPicture(Form& window, PictureBox& picture) {
    const int side = window.HeightTwips() - 30 - 450;
    picture.Move(window.WidthTwips() - side - 130, 30, side, side);
    picture.show();
    return side;
}

} // namespace qv
