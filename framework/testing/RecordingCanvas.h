#pragma once
// A Canvas for tests: records every call in user units and measures text with fixed metrics
// (a character 100 twips wide and a line 200 twips high at size 10, both proportional to the
// size), so graph routines are checked without a screen.
#include "Canvas.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace qv {

class RecordingCanvas : public Canvas {
public:
    enum class Kind { Scale, ScaleTwips, Font, Line, Box, Circle, PSet, Print, Tab, Cls, Clip };

    struct Call {
        Kind kind;
        // Line, Box: the two corners. Circle: centre (x1, y1), radius x2. PSet: the point.
        // Print: the position before (x1, y1) and after (x2, y2). Tab: before and after.
        // Scale: the two corners. Clip: the rectangle's corners (ClearClip: a Clip call with
        // cleared set).
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QString text;   // Print
        int column = 0; // Tab
        bool endLine = false;
        bool filled = false; // Box drawn filled in its colour
        bool cleared = false; // Clip lifted
        // The clip in force when the call was made (user units of its scale), if any.
        std::optional<std::array<double, 4>> clip;
        Color color = ColorBlack;
        int width = 1;
        qv::DrawStyle style = qv::DrawStyle::Solid;
        qv::FillStyle fillStyle = qv::FillStyle::Transparent;
        Color fillColor = ColorBlack;
        bool transparent = true; // FontTransparent at a Print
        FontSpec font;
    };

    static constexpr double CharWidthTwipsAt10 = 100;
    static constexpr double LineHeightTwipsAt10 = 200;

    // The drawable area in twips (a graph picture, a page).
    explicit RecordingCanvas(double widthTwips = 9000, double heightTwips = 6000);

    std::vector<Call> calls;

    std::vector<Call> Of(Kind kind) const;
    std::vector<Call> Lines() const { return Of(Kind::Line); }
    std::vector<Call> Texts() const { return Of(Kind::Print); }
    std::vector<Call> Points() const { return Of(Kind::PSet); }
    std::vector<Call> Circles() const { return Of(Kind::Circle); }
    std::vector<Call> Boxes() const { return Of(Kind::Box); }
    QStringList TextStrings() const;
    int Count(Kind kind) const;
    // The first Print of exactly this text, or nullptr.
    const Call* FindText(const QString& text) const;
    void Clear() { calls.clear(); }

    double AreaWidthTwips() const { return areaW_; }
    double AreaHeightTwips() const { return areaH_; }

    void Scale(double x1, double y1, double x2, double y2) override;
    void ScaleTwips() override;
    double ScaleLeft() const override { return left_; }
    double ScaleTop() const override { return top_; }
    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }

    void SetFont(const FontSpec& font) override;
    FontSpec Font() const override { return font_; }

    using Canvas::Line;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
    void Circle(double x, double y, double radius, Color color) override;
    void PSet(double x, double y, Color color) override;
    void Print(const QString& text, bool endLine = true) override;
    void Tab(int col) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Cls() override;
    void SetClip(double x1, double y1, double x2, double y2) override;
    void ClearClip() override;
    // A call drawn inside the clip that was in force (or with none): for a Circle its centre,
    // for a Line both ends, for a Print its position.
    static bool InsideClip(const Call& c);

private:
    Call Make(Kind kind) const;
    double UnitsPerTwipX() const { return width_ / areaW_; } // signed
    double UnitsPerTwipY() const { return height_ / areaH_; }
    double LineUnits() const; // signed, down the page

    double areaW_, areaH_;
    double left_ = 0, top_ = 0, width_, height_;
    FontSpec font_;
    std::optional<std::array<double, 4>> clip_;
};

// Queries over recorded lines, in user units with a tolerance.
bool Near(double a, double b, double tol = 1e-6);
// A line between the two points, drawn either way.
bool IsLine(const RecordingCanvas::Call& c, double x1, double y1, double x2, double y2, double tol = 1e-6);
std::optional<RecordingCanvas::Call> FindLine(const std::vector<RecordingCanvas::Call>& lines, double x1, double y1,
                                              double x2, double y2, double tol = 1e-6);
// A line exactly from (x1, y1) to (x2, y2) in this width.
bool HasLine(const std::vector<RecordingCanvas::Call>& lines, double x1, double y1, double x2, double y2, int width);
// The calls drawn in this style.
std::vector<RecordingCanvas::Call> Styled(const std::vector<RecordingCanvas::Call>& calls, DrawStyle style);

} // namespace qv
