/*
 * Converts between twips and pixels of the primary screen. Both directions use one whole number of
 * twips per pixel for each axis, held in a file-wide record that is filled again on the next
 * request after the screen or its resolution has changed. KeptGeometry uses the same conversions
 * to decide whether a control's remembered twips still describe its pixels.
 */
#include "Twips.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Without a screen (no application object yet) the classic 96 dpi is assumed.
QScreen* Primary() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }

int TwipsPerPixel(double dpi) {
    if (dpi <= 0) dpi = 96;
    // 96 dpi gives 15 and 144 dpi gives 10; 110 dpi gives 13.09, rounded to 13. The lower bound of
    // 1 keeps the divisions in TwipsToPixelsX and TwipsToPixelsY from meeting a zero.
    return std::max(1, qRound(1440.0 / dpi));
}

} // namespace

// Asked for every cell and row of a large grid: the screen's answer is kept until the primary
// screen or its resolution changes.
namespace {
struct ScreenTwips {
    QScreen* screen = nullptr;
    bool valid = false;
    int x = 15, y = 15;
} kept;

const ScreenTwips& KeptScreenTwips() {
    QScreen* s = Primary();
    if (!kept.valid || kept.screen != s) {
        kept.screen = s;
        kept.x = TwipsPerPixel(s ? s->logicalDotsPerInchX() : 96);
        kept.y = TwipsPerPixel(s ? s->logicalDotsPerInchY() : 96);
        kept.valid = true;
        if (s) QObject::connect(s, &QScreen::logicalDotsPerInchChanged, s, [] { kept.valid = false; });
    }
    return kept;
}
} // namespace

int TwipsPerPixelX() { return KeptScreenTwips().x; }

int TwipsPerPixelY() { return KeptScreenTwips().y; }

int TwipsToPixelsX(double twips) { return qRound(twips / TwipsPerPixelX()); }
int TwipsToPixelsY(double twips) { return qRound(twips / TwipsPerPixelY()); }
double PixelsToTwipsX(double pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(double pixels) { return pixels * TwipsPerPixelY(); }

int ScreenWidthTwips() {
    QScreen* s = Primary();
    return (s ? s->geometry().width() : 1280) * TwipsPerPixelX();
}

int ScreenHeightTwips() {
    QScreen* s = Primary();
    return (s ? s->geometry().height() : 1024) * TwipsPerPixelY();
}

// With 15 twips per pixel, 1000 twips become 67 pixels. While the control is 67 pixels the answer
// stays 1000, where converting back would give 1005. A negative kept value goes straight to the
// conversion.
static int Kept(int kept, int pixels, int (*toPixels)(double), double (*toTwips)(double)) {
    if (kept >= 0 && std::max(0, toPixels(kept)) == pixels) return kept;
    return static_cast<int>(std::lround(toTwips(pixels)));
}
int KeptGeometry::Left(const QWidget& w) const { return Kept(left, w.x(), TwipsToPixelsX, PixelsToTwipsX); }
int KeptGeometry::Top(const QWidget& w) const { return Kept(top, w.y(), TwipsToPixelsY, PixelsToTwipsY); }
int KeptGeometry::Width(const QWidget& w) const { return Kept(width, w.width(), TwipsToPixelsX, PixelsToTwipsX); }
int KeptGeometry::Height(const QWidget& w) const { return Kept(height, w.height(), TwipsToPixelsY, PixelsToTwipsY); }

} // namespace qv
