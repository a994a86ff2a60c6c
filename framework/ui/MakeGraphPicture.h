#pragma once
// The picture box a graph window draws in: white unless said otherwise, its texts in Arial 9.
#include "Canvas.h"

class QWidget;

namespace qv {

class PictureBox;

PictureBox* MakeGraphPicture(QWidget* parent, const char* name, Color back = ColorWhite);

} // namespace qv
