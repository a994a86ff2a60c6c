#include "PlaceGraphPicture.h"
#include "Canvas.h"
#include "Form.h"
#include "PictureBox.h"

namespace qv {

PictureBox* MakeGraphPicture(QWidget* window) {
    auto* picture = new PictureBox(window);
    picture->setObjectName("picGraph");
    picture->SetBackColor(ColorWhite);
    picture->canvas().SetFont({"Arial", 9, false, false});
    return picture;
}

int PlaceGraphPicture(Form& window, PictureBox& picture) {
    const int side = window.HeightTwips() - 30 - 450;
    picture.Move(window.WidthTwips() - side - 130, 30, side, side);
    picture.show();
    return side;
}

} // namespace qv
