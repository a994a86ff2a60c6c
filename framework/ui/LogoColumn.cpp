#include "LogoColumn.h"
#include "Canvas.h"
#include "Fonts.h"
#include "Form.h"
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {
struct LogoLabel {
    const char* name;
    int top, height;
    Color back, fore;
    FontSpec font;
    bool wordWrap;
};
} // namespace

LogoColumn BuildLogoColumn(QWidget* page, const QString& suiteTitle, const QString& programName) {
    const FontSpec arial975{"Arial", 9.75, false, false};
    const LogoLabel specs[] = {
        {"lblLogo", 0, 1164, 0xFF0000, 0x00FF00, {"Lucida Handwriting", 48, false, false}, false},
        {"lblLogo2", 1164, 1164, 0xFF0000, 0x00FF00, {"Lucida Handwriting", 48, false, false}, false},
        {"lblTitle", 2328, 550, 0xFF0000, 0x00FF00, {"Bookman Old Style", 8.25, true, true}, false},
        {"lblName", 2844, 624, 0x00FF00, 0xFF0000, {"Arial", 27.75, false, false}, true},
        {"lblblau1", 3468, 132, 0xC00000, 0xC0C000, arial975, false},
        {"lblCredits1", 3600, 564, 0xC00000, 0xC0C000, arial975, true},
        {"lblblau2", 4164, 132, 0x800000, 0xC0C000, arial975, false},
        {"lblCredits2", 4296, 1500, 0x800000, 0xFFFF00, arial975, true},
        {"lblblau3", 5790, 132, 0x400000, 0xC0C000, arial975, false},
        {"lblCredits3", 5900, 300, 0x400000, 0x00FF00, {"Arial", 9, false, false}, true},
    };
    LogoColumn c{};
    QLabel** targets[] = {&c.lblLogo,     &c.lblLogo2, &c.lblTitle,    &c.lblName,  &c.lblblau1,
                          &c.lblCredits1, &c.lblblau2, &c.lblCredits2, &c.lblblau3, &c.lblCredits3};
    for (size_t i = 0; i < std::size(specs); ++i) {
        QLabel* l = MakeLabel(page, specs[i].name);
        StyleLabel(l, specs[i].back, specs[i].fore, specs[i].font, Qt::AlignCenter, specs[i].wordWrap);
        PlaceTwips(l, 0, specs[i].top, LogoColumnWidth, specs[i].height);
        *targets[i] = l;
    }
    c.lblLogo->setText("TA");
    c.lblLogo2->setText("LV");
    c.lblTitle->setText(suiteTitle);
    c.lblName->setText(programName);
    // A long name in capitals would be cut at the column's edges: its font shrinks to fit.
    // The largest size in steps of 0.75 down from the designed one that fits, found from the
    // designed size's width (a text's width follows its size) and checked at its neighbours:
    // each size measured is a font loaded before the title page can show.
    FontSpec nameFont = LabelFont(c.lblName);
    const double designed = nameFont.Size;
    const int room = TwipsToPixelsX(LogoColumnWidth - 120);
    const auto fits = [&](double size) {
        FontSpec f = nameFont;
        f.Size = size;
        return QFontMetrics(ToQFont(f)).horizontalAdvance(programName) <= room;
    };
    const int width = QFontMetrics(ToQFont(nameFont)).horizontalAdvance(programName);
    if (width > room && designed > 12) {
        double size = designed - 0.75 * std::ceil((designed - designed * room / width) / 0.75);
        size = std::max(size, designed - 0.75 * std::ceil((designed - 12) / 0.75));
        while (size > 12 && !fits(size)) size -= 0.75;
        while (size + 0.75 < designed && fits(size + 0.75)) size += 0.75;
        nameFont.Size = size;
        SetLabelFont(c.lblName, nameFont);
    }
    return c;
}

} // namespace qv
