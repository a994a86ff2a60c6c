#pragma once
// A Symbol-font character (a bracket piece) printed at a character column and taking exactly one
// column, whatever the width of the face that shows it: a wider piece would push the next item
// of the line past its tab, onto another line.
#include "Canvas.h"

namespace qv {

void PrintSymbolInColumn(int column, int code, Canvas& target, const FontSpec& textFont);

} // namespace qv
