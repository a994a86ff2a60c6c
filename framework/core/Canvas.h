#pragma once
// The drawing target of every graph, printed page, clipboard picture and explanation text:
// the picture-box model with a user scale, a current position and text at character columns.
#include "Prompter.h"
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

// Colours in the classic 0x00BBGGRR form, so that documented values are used as written.
using Color = unsigned int;
inline constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
inline constexpr Color ColorBlack = 0x000000;
inline constexpr Color ColorWhite = 0xFFFFFF;
inline constexpr Color ColorLightCyan = 0xFFFFC0;
inline constexpr Color ColorPrintText = RGB(1, 1, 1);

enum class DrawStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5 };
enum class FillStyle : int { Solid = 0, Transparent = 1 };

// The lines a printed text holds (carriage returns dropped).
inline QStringList CanvasTextLines(const QString& text) {
    QString t = text;
    t.remove(QChar('\r'));
    return t.split(QChar('\n'));
}
// A text to print at a place, in user units (the place Print starts from).
struct PlacedText {
    double x = 0, y = 0;
    QString text;
};
// The two corners of a box, in user units.
struct BoxCorners {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The direction of a user axis: -1 where it runs against the device.
inline double AxisSign(double v) { return v < 0 ? -1.0 : 1.0; }

class Canvas {
public:
    virtual ~Canvas() = default;

    // User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right; y may point up.
    virtual void Scale(double x1, double y1, double x2, double y2) = 0;
    // Back to twips with the origin at the top left.
    virtual void ScaleTwips() = 0;
    virtual double ScaleLeft() const = 0;
    virtual double ScaleTop() const = 0;
    virtual double ScaleWidth() const = 0;  // signed, in user units
    virtual double ScaleHeight() const = 0; // signed, in user units

    double CurrentX = 0;
    double CurrentY = 0;
    Color ForeColor = ColorBlack;
    int DrawWidth = 1; // pixels on screen; on paper the caller converts
    qv::DrawStyle DrawStyle = qv::DrawStyle::Solid;
    qv::FillStyle FillStyle = qv::FillStyle::Transparent;
    Color FillColor = ColorBlack;
    bool FontTransparent = true;

    virtual void SetFont(const FontSpec& font) = 0;
    virtual FontSpec Font() const = 0;

    virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }
    // Line from the current position; leaves the position at the end point.
    void LineTo(double x2, double y2) {
        Line(CurrentX, CurrentY, x2, y2, ForeColor);
        CurrentX = x2;
        CurrentY = y2;
    }
    virtual void Box(double x1, double y1, double x2, double y2, Color color, bool filled) = 0;
    // Radius in units of the x axis.
    virtual void Circle(double x, double y, double radius, Color color) = 0;
    virtual void PSet(double x, double y, Color color) = 0;
    // A round mark of one radius (x units) at each centre, as Circle draws it with the present
    // styles. A picture on screen may draw the mark once and stamp it.
    virtual void Marks(const std::vector<QPointF>& centres, double radius, Color color) {
        for (const QPointF& c : centres) Circle(c.x(), c.y(), radius, color);
    }
    // Segments in user units, each as Line draws it with the present styles. A picture may draw
    // them in one go, which a redraw of thousands of points needs.
    virtual void Lines(const std::vector<QLineF>& segments, Color color) {
        for (const QLineF& l : segments) Line(l.x1(), l.y1(), l.x2(), l.y2(), color);
    }

    // Boxes filled in one colour, each as Box(..., color, true) draws it. A picture on screen may
    // fill them in one go.
    virtual void FillBoxes(const std::vector<BoxCorners>& boxes, Color color) {
        for (const BoxCorners& b : boxes) Box(b.x1, b.y1, b.x2, b.y2, color, true);
    }
    // Texts each printed from its place as Print(text, false) prints it there, in the present
    // font and colour; the position is left after the last. A picture on screen may stamp each
    // text from one drawn once: thousands of short texts (a count per cell) in one redraw.
    virtual void PrintTexts(const std::vector<PlacedText>& texts) {
        for (const PlacedText& t : texts) {
            CurrentX = t.x;
            CurrentY = t.y;
            Print(t.text, false);
        }
    }

    // Prints at the current position. With endLine the position moves to the start of the next
    // line, otherwise just right of the text.
    virtual void Print(const QString& text, bool endLine = true) = 0;
    // Moves to character column col (1-based); a column left of the position goes to the next line.
    virtual void Tab(int col) = 0;
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    virtual void Cls() = 0;

    // What is drawn from now on is cut at this rectangle, given in the present scale's units
    // (a panel's frame), until ClearClip or a new scale: marks near a frame's edge stay inside
    // their panel.
    virtual void SetClip(double x1, double y1, double x2, double y2) = 0;
    virtual void ClearClip() = 0;
};

} // namespace qv
