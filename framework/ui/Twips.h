#pragma once
// Screen lengths in twips (1440 per inch) with the screen's logical DPI.
#include <QFont>
#include "Prompter.h"

namespace qv {

int TwipsPerPixelX();
int TwipsPerPixelY();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);
// Screen size in twips.
int ScreenWidthTwips();
int ScreenHeightTwips();

} // namespace qv
