#include "Twips.h"
#include <QGuiApplication>
#include <QScreen>
#include <QtMath>
#include <algorithm>

namespace qv {

namespace {

// Without a screen (no application object yet) the classic 96 dpi is assumed.
QScreen* Primary() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }

int TwipsPerPixel(double dpi) {
    if (dpi <= 0) dpi = 96;
    return std::max(1, qRound(1440.0 / dpi));
}

} // namespace

int TwipsPerPixelX() {
    QScreen* s = Primary();
    return TwipsPerPixel(s ? s->logicalDotsPerInchX() : 96);
}

int TwipsPerPixelY() {
    QScreen* s = Primary();
    return TwipsPerPixel(s ? s->logicalDotsPerInchY() : 96);
}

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

} // namespace qv
