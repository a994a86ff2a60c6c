/*
 * Relays drawing to a target canvas while text lines begin at a margin and font sizes are scaled.
 * Drawing calls share one sequence: Push hands this object's position and drawing state to the
 * target, the target draws, then Pull runs. Fonts skip that sequence and reach the target as soon
 * as they are set.
 */
#include "MarginCanvas.h"

namespace qv {

MarginCanvas::MarginCanvas(Canvas& target, double left, double fontZoom)
    : RelayCanvas(target), left_(left), fontZoom_(fontZoom), font_(target.Font()) {
    // Starting from the target's own values keeps the first Push from replacing its pen and fill
    // with defaults.
    ForeColor = target.ForeColor;
    DrawWidth = target.DrawWidth;
    DrawStyle = target.DrawStyle;
    FillStyle = target.FillStyle;
    FillColor = target.FillColor;
}

void MarginCanvas::SetFont(const FontSpec& font) {
    // Kept unscaled, so setting again what Font() returned does not zoom twice.
    font_ = font;
    FontSpec zoomed = font;
    zoomed.Size *= fontZoom_;
    target_.SetFont(zoomed);
}

void MarginCanvas::Push() {
    target_.CurrentX = CurrentX;
    target_.CurrentY = CurrentY;
    target_.ForeColor = ForeColor;
    target_.DrawWidth = DrawWidth;
    target_.DrawStyle = DrawStyle;
    target_.FillStyle = FillStyle;
    target_.FillColor = FillColor;
    target_.FontTransparent = FontTransparent;
}

void MarginCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
    Push();
    target_.Line(x1, y1, x2, y2, color);
    Pull();
}

void MarginCanvas::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
    Push();
    target_.Box(x1, y1, x2, y2, color, filled);
    Pull();
}

void MarginCanvas::Circle(double x, double y, double radius, Color color) {
    Push();
    target_.Circle(x, y, radius, color);
    Pull();
}

void MarginCanvas::PSet(double x, double y, Color color) {
    Push();
    target_.PSet(x, y, color);
    Pull();
}

void MarginCanvas::Print(const QString& text, bool endLine) {
    const QStringList lines = CanvasTextLines(text);
    Push();
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            target_.Print(QString(), true);
            // The next piece must start at the margin, not at the target's own line start.
            target_.CurrentX = left_;
        }
        target_.Print(lines[i], false);
    }
    if (endLine) {
        target_.Print(QString(), true);
        target_.CurrentX = left_;
    }
    Pull();
}

void MarginCanvas::Tab(int col) {
    // The target counts columns from its scale's left edge: move there by the margin's offset
    // and back.
    const double shift = left_ - target_.ScaleLeft();
    Push();
    // With left_ 500 and ScaleLeft -100 the shift is 600: x 1700 is column-counted as 1100, then
    // moved back by 600.
    target_.CurrentX = CurrentX - shift;
    target_.Tab(col);
    target_.CurrentX += shift;
    Pull();
}

void MarginCanvas::Cls() {
    Push();
    target_.Cls();
    Pull();
}

} // namespace qv
