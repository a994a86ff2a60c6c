#pragma once
// A canvas whose print lines start at a left margin: a text drawn line by line with character
// columns (an explanation page) on a target whose scale begins left of the margin, as a printed
// page's does at the printer's printable origin. Everything else goes to the target unchanged.
#include "RelayCanvas.h"

namespace qv {

class MarginCanvas : public RelayCanvas {
public:
    // left: x of the margin in the target's units. The position starts as the target's.
    // fontZoom: every font is set in the target at this fraction of its size (Font() gives the
    // size as set here); a page drawn smaller on a target whose units are as much smaller keeps
    // all its proportions.
    MarginCanvas(Canvas& target, double left, double fontZoom = 1);

    void SetFont(const FontSpec& font) override;
    FontSpec Font() const override { return fontZoom_ == 1 ? target_.Font() : font_; }

    using Canvas::Line;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
    void Circle(double x, double y, double radius, Color color) override;
    void PSet(double x, double y, Color color) override;

    // A new line, in the text or at its end, starts at the margin.
    void Print(const QString& text, bool endLine = true) override;
    // Columns count from the margin.
    void Tab(int col) override;
    void Cls() override;
    void SetClip(double x1, double y1, double x2, double y2) override { target_.SetClip(x1, y1, x2, y2); }
    void ClearClip() override { target_.ClearClip(); }

protected:
    // The drawing state goes to the target too.
    void Push() override;

private:
    double left_;
    double fontZoom_;
    FontSpec font_; // as last set, before the zoom
};

} // namespace qv
