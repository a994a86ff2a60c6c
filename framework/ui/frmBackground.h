#pragma once
#include "Form.h"
#include <vector>

namespace qv {

// Decorates a window with the suite's short name at random columns and sizes.
void PaintBackgroundText(Form& target);

// The decoration's random draws, taken when the window loads, painted later.
struct BackgroundText {
    std::vector<double> draws;
};
BackgroundText DrawBackgroundText(Form& target);
void PaintBackgroundText(Form& target, const BackgroundText& text);
// Draws now and paints once the window has painted: a font size loaded per draw would hold up
// its first paint.
void PaintBackgroundTextAfterFirstPaint(Form& target);

class frmBackground : public Form {
    Q_OBJECT
public:
    explicit frmBackground(Program& program);
    void Load() override;
    void AfterShow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintPending();
    BackgroundText pending_;
    bool painted_ = false;
    bool scheduled_ = false;
};

} // namespace qv
