#pragma once
// A canvas that draws nothing and measures: texts and columns go through the target's fonts,
// so the right end of the widest text of a drawing is known before anything of it is printed.
// Lines, boxes and points are dropped.
#include "RelayCanvas.h"

namespace qv {

class TextExtentCanvas : public RelayCanvas {
public:
    // The position starts as the target's; the target's position is used for its columns.
    explicit TextExtentCanvas(Canvas& target);

    // The largest x a printed text reached, in the target's units (its left edge before any).
    double Widest() const { return widest_; }

    void SetFont(const FontSpec& font) override { target_.SetFont(font); }
    FontSpec Font() const override { return target_.Font(); }

    using Canvas::Line;
    void Line(double, double, double, double, Color) override {}
    void Box(double, double, double, double, Color, bool) override {}
    void Circle(double, double, double, Color) override {}
    void PSet(double, double, Color) override {}

    void Print(const QString& text, bool endLine = true) override;
    void Tab(int col) override;
    void Cls() override {}
    void SetClip(double, double, double, double) override {}
    void ClearClip() override {}

private:
    double widest_;
};

} // namespace qv
