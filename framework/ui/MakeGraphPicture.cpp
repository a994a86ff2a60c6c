/*
 * Creates a graph's drawing surface as a child of the given parent, with its canvas font preset.
 */
#include "MakeGraphPicture.h"
#include "PictureBox.h"

namespace qv {

PictureBox* MakeGraphPicture(QWidget* parent, const char* name, Color back) {
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    p->SetBackColor(back);
    p->canvas().SetFont({"Arial", 9, false, false});
    return p;
}

} // namespace qv
