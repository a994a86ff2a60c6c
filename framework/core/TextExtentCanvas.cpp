/*
 * Moves a position on by the measured width of each text line and remembers the furthest x
 * reached, while line ends and column stops are carried out by the target between Push and Pull.
 */
#include "TextExtentCanvas.h"
#include <algorithm>

namespace qv {

TextExtentCanvas::TextExtentCanvas(Canvas& target) : RelayCanvas(target), widest_(target.ScaleLeft()) {}

void TextExtentCanvas::Print(const QString& text, bool endLine) {
    const QStringList lines = CanvasTextLines(text);
    const double sign = AxisSign(ScaleWidth());
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // The target ends the line: an empty text draws nothing.
            Push();
            target_.Print(QString(), true);
            Pull();
        }
        CurrentX += sign * target_.TextWidth(lines[i]);
        // With a negative sign texts run towards smaller x, so their furthest end is the minimum.
        if (!lines[i].isEmpty()) widest_ = sign > 0 ? std::max(widest_, CurrentX) : std::min(widest_, CurrentX);
    }
    if (endLine) {
        Push();
        target_.Print(QString(), true);
        Pull();
    }
}

void TextExtentCanvas::Tab(int col) {
    Push();
    target_.Tab(col);
    Pull();
}

} // namespace qv
