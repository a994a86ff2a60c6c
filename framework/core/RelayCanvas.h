#pragma once
// The common ground of the canvases that stand in front of another: the scale and the text
// measures are the target's, and the position goes to the target before each call it relays
// and comes back after it.
#include "Canvas.h"

namespace qv {

class RelayCanvas : public Canvas {
public:
    explicit RelayCanvas(Canvas& target) : target_(target) {
        CurrentX = target.CurrentX;
        CurrentY = target.CurrentY;
        FontTransparent = target.FontTransparent;
    }

    void Scale(double x1, double y1, double x2, double y2) override {
        Push();
        target_.Scale(x1, y1, x2, y2);
        Pull();
    }
    void ScaleTwips() override {
        Push();
        target_.ScaleTwips();
        Pull();
    }
    double ScaleLeft() const override { return target_.ScaleLeft(); }
    double ScaleTop() const override { return target_.ScaleTop(); }
    double ScaleWidth() const override { return target_.ScaleWidth(); }
    double ScaleHeight() const override { return target_.ScaleHeight(); }
    double TextWidth(const QString& text) const override { return target_.TextWidth(text); }
    double TextHeight(const QString& text) const override { return target_.TextHeight(text); }

protected:
    // The state a relayed call needs in the target; the position alone by default.
    virtual void Push() {
        target_.CurrentX = CurrentX;
        target_.CurrentY = CurrentY;
    }
    void Pull() {
        CurrentX = target_.CurrentX;
        CurrentY = target_.CurrentY;
    }

    Canvas& target_;
};

} // namespace qv
