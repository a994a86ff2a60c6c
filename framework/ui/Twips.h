#pragma once
// Screen lengths in twips (1440 per inch) with the screen's logical DPI.
#include <QFont>

class QWidget;
#include "Prompter.h"

namespace qv {

int TwipsPerPixelX();
int TwipsPerPixelY();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);
// The twips last given to a control, kept while its pixels still match them, so layout
// arithmetic in twips stays exact although the screen rounds to whole pixels. -1: never set.
struct KeptGeometry {
    int left = -1, top = -1, width = -1, height = -1;
    int Left(const QWidget& w) const;
    int Top(const QWidget& w) const;
    int Width(const QWidget& w) const;
    int Height(const QWidget& w) const;
};

// Screen size in twips.
int ScreenWidthTwips();
int ScreenHeightTwips();

} // namespace qv
