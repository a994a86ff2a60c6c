#pragma once
// The hidden picture every window carries to measure text in twips.
#include "Prompter.h"
#include <QFont>
#include <QString>

namespace qv {

class TextMeasure {
public:
    void SetFont(const FontSpec& font);
    const FontSpec& Font() const { return font_; }
    double TextWidth(const QString& text) const;  // twips
    double TextHeight(const QString& text) const; // twips; an empty text has one line's height
    // Sum of the characters' advances, cached per font: what grid columns of a million cells
    // are fitted with. Equal to TextWidth for texts without kerning pairs.
    double CellTextWidth(QStringView text) const;
    double CellTextWidth(const char* latin1, qsizetype n) const;
    // The cached advances in pixels of the characters 0..127 (those below 32 unused).
    const double* CellAdvances() const {
        CacheAdvances();
        return advance_;
    }

private:
    void CacheAdvances() const;
    FontSpec font_{"Arial", 9, false, false};
    mutable FontSpec cachedFor_{};
    mutable double advance_[128] = {};
    mutable bool cacheValid_ = false;
};

} // namespace qv
