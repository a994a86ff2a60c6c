#pragma once
// The twelve symbols of the overview: six sizes of probability class, squares and circles in
// turn, filled for a positive and empty for a negative correlation. One drawing for the legend,
// the grid's cell pictures, the printer and the clipboard.
#include <QImage>
#include <QString>
#include <array>

namespace qv {
class Canvas;
}

namespace qv::tandem {

// Each symbol's picture is 300 x 300 twips, its shape centred in it.
inline constexpr int SymbolSize = 300;
// A symbol picture's left edge lies this far left of its column's centre.
inline constexpr int SymbolCellShift = 110;

// The legend's label of a class 1..6 ("0.00 <= p < 0.01" ...).
QString ClassLabel(int probabilityClass);
QString LegendCaption();

// Symbol 1..12 drawn on a canvas in twips with the picture's top left at (left, top); the
// width of a line is widthUnit per line-width step (1 on screen pixels, a printer's pen otherwise).
void DrawSymbol(Canvas& target, int symbol, double left, double top, int widthUnit = 1);

// The twelve pictures drawn once on white and kept (index symbol - 1), at the screen's size.
const std::array<QImage, 12>& SymbolPictures();

} // namespace qv::tandem
