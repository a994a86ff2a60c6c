#pragma once
// The square graph picture at the right of a graph-and-results window, as high as the window
// leaves room for; the part left of it holds the labels and the results.

namespace qv {

class Form;
class PictureBox;

// The picture moved to the window's right edge and shown; returns its side in twips.
int PlaceGraphPicture(Form& window, PictureBox& picture);

} // namespace qv
