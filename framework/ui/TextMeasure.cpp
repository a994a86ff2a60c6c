/*
 * Measures text in the font last set and returns twips, by taking pixel widths and heights and
 * scaling them with the screen's twips per pixel. Whole texts get fresh font metrics on each call.
 * Cell texts add up a table of 128 advances, which is refilled once the font differs from the one
 * it was made for.
 */
#include "TextMeasure.h"
#include "Fonts.h"
#include "Twips.h"
#include <QFontMetricsF>
#include <QStringList>

namespace qv {

void TextMeasure::SetFont(const FontSpec& font) { font_ = font; }

double TextMeasure::TextWidth(const QString& text) const {
    QFontMetricsF fm(ToQFont(font_));
    double w = 0;
    for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return PixelsToTwipsX(w);
}

double TextMeasure::TextHeight(const QString& text) const {
    QFontMetricsF fm(ToQFont(font_));
    // A trailing line feed opens a line of its own: "a\n" is two lines high.
    qsizetype lines = text.isEmpty() ? 1 : text.count('\n') + 1;
    return PixelsToTwipsY(fm.height() * static_cast<double>(lines));
}

void TextMeasure::CacheAdvances() const {
    if (!cacheValid_ || !(cachedFor_ == font_)) {
        QFontMetricsF fm(ToQFont(font_));
        for (int c = 0; c < 128; ++c) advance_[c] = fm.horizontalAdvance(QChar(c));
        cachedFor_ = font_;
        cacheValid_ = true;
    }
}

double TextMeasure::CellTextWidth(const char* latin1, qsizetype n) const {
    CacheAdvances();
    double px = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const auto u = static_cast<unsigned char>(latin1[k]);
        // One character outside 32..127 drops the running sum and has the whole text measured
        // instead, so a line feed yields the widest line.
        if (u >= 128 || u < 32) return TextWidth(QString::fromLatin1(latin1, n));
        px += advance_[u];
    }
    return PixelsToTwipsX(px);
}

double TextMeasure::CellTextWidth(QStringView text) const {
    CacheAdvances();
    double px = 0;
    for (QChar ch : text) {
        ushort u = ch.unicode();
        if (u >= 128 || u < 32) return TextWidth(text.toString());
        px += advance_[u];
    }
    return PixelsToTwipsX(px);
}

} // namespace qv
