/*
 * Keeps drawing calls in a list instead of painting them. Each drawing method takes a snapshot of
 * the current pen, fill, font and clip through Make, adds its own coordinates and appends the
 * result to calls. Scale and ScaleTwips set the user units, from which the text metrics, Print and
 * Tab work out how far the current position moves. Tests then search the list with the query
 * methods and the free functions at the end.
 */
#include "RecordingCanvas.h"
#include <algorithm>
#include <cmath>

namespace qv {

RecordingCanvas::RecordingCanvas(double widthTwips, double heightTwips)
    : areaW_(std::max(1.0, widthTwips)), areaH_(std::max(1.0, heightTwips)), width_(areaW_), height_(areaH_) {}

RecordingCanvas::Call RecordingCanvas::Make(Kind kind) const {
    Call c;
    c.kind = kind;
    // This is the colour a Print keeps; Line, Box, Circle and PSet replace it with their own
    // argument.
    c.color = ForeColor;
    c.width = DrawWidth;
    c.style = DrawStyle;
    c.fillStyle = FillStyle;
    c.fillColor = FillColor;
    c.transparent = FontTransparent;
    c.font = font_;
    c.clip = clip_;
    return c;
}

std::vector<RecordingCanvas::Call> RecordingCanvas::Of(Kind kind) const {
    std::vector<Call> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [kind](const Call& c) { return c.kind == kind; });
    return out;
}

QStringList RecordingCanvas::TextStrings() const {
    QStringList out;
    for (const Call& c : calls)
        if (c.kind == Kind::Print) out << c.text;
    return out;
}

int RecordingCanvas::Count(Kind kind) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

// The pointer leads into calls, so it is valid only until the next recorded call or Clear.
const RecordingCanvas::Call* RecordingCanvas::FindText(const QString& text) const {
    for (const Call& c : calls)
        if (c.kind == Kind::Print && c.text == text) return &c;
    return nullptr;
}

void RecordingCanvas::Scale(double x1, double y1, double x2, double y2) {
    // The clip is held in the units of the old scale and would mean another rectangle in the new
    // one. It is dropped before Make, so the Scale call itself carries no clip.
    clip_.reset();
    Call c = Make(Kind::Scale);
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    calls.push_back(c);
    if (x1 == x2 || y1 == y2) return; // as the painter canvas: the old scale stays
    left_ = x1;
    top_ = y1;
    // Width and height keep their sign: Scale(0, 100, 10, 0) gives a height of -100, an axis that
    // grows upwards.
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void RecordingCanvas::ScaleTwips() {
    clip_.reset();
    calls.push_back(Make(Kind::ScaleTwips));
    left_ = top_ = 0;
    width_ = areaW_;
    height_ = areaH_;
}

void RecordingCanvas::SetFont(const FontSpec& font) {
    // Set before Make, so that the recorded call carries the new font.
    font_ = font;
    calls.push_back(Make(Kind::Font));
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
    Call c = Make(Kind::Line);
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    c.color = color;
    calls.push_back(c);
}

void RecordingCanvas::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
    Call c = Make(Kind::Box);
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    c.color = color;
    c.filled = filled;
    calls.push_back(c);
}

void RecordingCanvas::Circle(double x, double y, double radius, Color color) {
    Call c = Make(Kind::Circle);
    c.x1 = x, c.y1 = y, c.x2 = radius;
    c.color = color;
    calls.push_back(c);
}

void RecordingCanvas::PSet(double x, double y, Color color) {
    Call c = Make(Kind::PSet);
    c.x1 = x, c.y1 = y;
    c.color = color;
    calls.push_back(c);
}

double RecordingCanvas::TextWidth(const QString& text) const {
    qsizetype longest = 0;
    for (const QString& line : CanvasTextLines(text)) longest = std::max(longest, line.size());
    // The longest line counts. Five characters at size 12 are 5 * 100 * 12 / 10 = 600 twips; on an
    // area 9000 twips wide scaled to 90 units that makes 6 units. The absolute value keeps the
    // width positive on a reversed axis.
    return longest * CharWidthTwipsAt10 * font_.Size / 10 * std::abs(UnitsPerTwipX());
}

double RecordingCanvas::TextHeight(const QString& text) const {
    return CanvasTextLines(text).size() * LineHeightTwipsAt10 * font_.Size / 10 * std::abs(UnitsPerTwipY());
}

// TextHeight has no direction, so the sign of the axis is put back here to move down the page on
// either kind of scale.
double RecordingCanvas::LineUnits() const { return TextHeight(QString()) * AxisSign(height_); }

void RecordingCanvas::Print(const QString& text, bool endLine) {
    Call c = Make(Kind::Print);
    c.text = text;
    c.endLine = endLine;
    c.x1 = CurrentX, c.y1 = CurrentY;
    const QStringList lines = CanvasTextLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        // Lines after the first start at the left edge of the scale, not below the point where the
        // text began.
        if (i > 0) {
            CurrentX = left_;
            CurrentY += LineUnits();
        }
        CurrentX += TextWidth(lines[i]) * AxisSign(width_);
    }
    // Without endLine the position stays behind the last character, so the next Print continues
    // there. In twips at size 10, "ab" printed from (0, 0) ends at (200, 0), or at (0, 200) with
    // endLine.
    if (endLine) {
        CurrentX = left_;
        CurrentY += LineUnits();
    }
    c.x2 = CurrentX, c.y2 = CurrentY;
    calls.push_back(c);
}

void RecordingCanvas::Tab(int col) {
    Call c = Make(Kind::Tab);
    c.column = col;
    c.x1 = CurrentX, c.y1 = CurrentY;
    const double column = CharWidthTwipsAt10 * font_.Size / 10 * UnitsPerTwipX();
    // Columns count from 1, and smaller numbers are taken as 1. At size 10 in twips, Tab(5) goes
    // to left + 400.
    const double target = left_ + (std::max(1, col) - 1) * column;
    // A position already past the column moves to the next line first: from x = 500, Tab(5) ends
    // at 400 one line down. The small tolerance keeps rounding errors from causing a line break.
    if ((CurrentX - target) * AxisSign(width_) > 1e-9 * std::abs(width_)) CurrentY += LineUnits();
    CurrentX = target;
    c.x2 = CurrentX, c.y2 = CurrentY;
    calls.push_back(c);
}

void RecordingCanvas::SetClip(double x1, double y1, double x2, double y2) {
    // Stored before Make, so the Clip call already carries the new rectangle.
    clip_ = std::array<double, 4>{x1, y1, x2, y2};
    Call c = Make(Kind::Clip);
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    calls.push_back(c);
}

void RecordingCanvas::ClearClip() {
    clip_.reset();
    Call c = Make(Kind::Clip);
    c.cleared = true;
    calls.push_back(c);
}

bool RecordingCanvas::InsideClip(const Call& c) {
    if (!c.clip) return true;
    const auto [a, b, e, f] = *c.clip;
    const auto in = [&](double x, double y) {
        // The corners may come in either order, as on a scale that grows upwards, so each axis is
        // compared by its smaller and larger value.
        return x >= std::min(a, e) - 1e-9 && x <= std::max(a, e) + 1e-9 && y >= std::min(b, f) - 1e-9 &&
               y <= std::max(b, f) + 1e-9;
    };
    if (c.kind == Kind::Line || c.kind == Kind::Box) return in(c.x1, c.y1) && in(c.x2, c.y2);
    return in(c.x1, c.y1);
}

void RecordingCanvas::Cls() {
    // Earlier calls stay in the list; only Clear empties it.
    calls.push_back(Make(Kind::Cls));
    CurrentX = 0;
    CurrentY = 0;
}

bool Near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

bool IsLine(const RecordingCanvas::Call& c, double x1, double y1, double x2, double y2, double tol) {
    return (Near(c.x1, x1, tol) && Near(c.y1, y1, tol) && Near(c.x2, x2, tol) && Near(c.y2, y2, tol)) ||
           (Near(c.x1, x2, tol) && Near(c.y1, y2, tol) && Near(c.x2, x1, tol) && Near(c.y2, y1, tol));
}

std::optional<RecordingCanvas::Call> FindLine(const std::vector<RecordingCanvas::Call>& lines, double x1, double y1,
                                              double x2, double y2, double tol) {
    for (const RecordingCanvas::Call& c : lines)
        if (IsLine(c, x1, y1, x2, y2, tol)) return c;
    return std::nullopt;
}

// Unlike IsLine, this compares without tolerance and in one direction, so the same line drawn from
// its other end is not found.
bool HasLine(const std::vector<RecordingCanvas::Call>& lines, double x1, double y1, double x2, double y2, int width) {
    for (const RecordingCanvas::Call& l : lines)
        if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.width == width) return true;
    return false;
}

std::vector<RecordingCanvas::Call> Styled(const std::vector<RecordingCanvas::Call>& calls, DrawStyle style) {
    std::vector<RecordingCanvas::Call> out;
    for (const RecordingCanvas::Call& c : calls)
        if (c.style == style) out.push_back(c);
    return out;
}

} // namespace qv
