/*
 * Draws the overview's symbols and supplies the legend's texts. DrawSymbol takes form, size and
 * outline from one table and draws in the canvas's foreground colour, so each target shows the
 * same shapes. SymbolPictures runs it once per symbol on a white image and keeps the results for
 * later calls.
 */
#include "tandem/Symbols.h"
#include "Canvas.h"
#include "PainterCanvas.h"
#include "Twips.h"
#include <QPainter>
#include <algorithm>

namespace qv::tandem {

QString ClassLabel(int c) {
    static const char* const labels[] = {"0.00 <= p < 0.01", "0.01 <= p < 0.02", "0.02 <= p < 0.04",
                                         "0.04 <= p < 0.08", "0.08 <= p < 0.16", "0.16 <= p < 0.50"};
    return c >= 1 && c <= 6 ? QString(labels[c - 1]) : QString();
}

QString LegendCaption() { return "Legend (single-tailed test, p = alpha / 2)"; }

namespace {

struct Shape {
    bool square;
    double half; // half the side, or the radius
    int width;   // outline width (0: filled)
};

Shape ShapeOf(int symbol) {
    // The last six entries repeat the forms of the first six as outlines, so symbol + 6 is the
    // empty counterpart: symbol 1 is a filled square of half side 100, symbol 7 an outlined one of
    // 90.
    static const Shape shapes[] = {
        {true, 100, 0}, {false, 75, 0}, {true, 50, 0}, {false, 40, 0}, {true, 25, 0}, {false, 10, 0},
        {true, 90, 3},  {false, 65, 3}, {true, 45, 2}, {false, 35, 2}, {true, 25, 1}, {false, 10, 1},
    };
    return shapes[std::clamp(symbol, 1, 12) - 1];
}

} // namespace

void DrawSymbol(Canvas& c, int symbol, double left, double top, int widthUnit) {
    if (symbol < 1 || symbol > 12) return;
    const Shape s = ShapeOf(symbol);
    // With left at 0 the centre is at 150, and symbol 1 reaches from 50 to 250.
    const double cx = left + SymbolSize / 2.0, cy = top + SymbolSize / 2.0;
    // Pen width and fill are kept here and put back after drawing, since the caller goes on using
    // the same canvas.
    const int drawWidth = c.DrawWidth;
    const FillStyle fillStyle = c.FillStyle;
    const Color fillColor = c.FillColor;
    c.DrawStyle = DrawStyle::Solid;
    if (s.width == 0) {
        c.DrawWidth = 1;
        c.FillStyle = FillStyle::Solid;
        c.FillColor = c.ForeColor;
    } else {
        // A widthUnit of 4 makes the outline of symbol 7 12 wide.
        c.DrawWidth = s.width * widthUnit;
        c.FillStyle = FillStyle::Transparent;
    }
    if (s.square)
        c.Box(cx - s.half, cy - s.half, cx + s.half, cy + s.half, c.ForeColor, s.width == 0);
    else
        c.Circle(cx, cy, s.half, c.ForeColor);
    c.DrawWidth = drawWidth;
    c.FillStyle = fillStyle;
    c.FillColor = fillColor;
}

const std::array<QImage, 12>& SymbolPictures() {
    // Built on the first call; the language guarantees that this happens once even if threads call
    // together.
    static const std::array<QImage, 12> pictures = [] {
        std::array<QImage, 12> made;
        const int w = TwipsToPixelsX(SymbolSize), h = TwipsToPixelsY(SymbolSize);
        for (int k = 0; k < 12; ++k) {
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                // The inner block ends the canvas before the image is stored, so nothing is still
                // painting on it when it is copied.
                PainterCanvas canvas(&image);
                canvas.Scale(0, 0, SymbolSize, SymbolSize);
                canvas.ForeColor = ColorBlack;
                DrawSymbol(canvas, k + 1, 0, 0);
            }
            made[static_cast<size_t>(k)] = image;
        }
        return made;
    }();
    return pictures;
}

} // namespace qv::tandem
