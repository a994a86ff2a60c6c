#include "frmBackground.h"
#include "PictureBox.h"
#include "Program.h"
#include <QEvent>
#include <QTimer>
#include <cmath>
#include <random>

namespace qv {

static const FontSpec kBackgroundFont{"Lucida Handwriting", 12, true, false};

BackgroundText DrawBackgroundText(Form& target) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    auto& rng = target.program().state().Random;
    BackgroundText text;
    for (int i = 0; i < 20; ++i) text.draws.push_back(uniform(rng));
    return text;
}

void PaintBackgroundText(Form& target, const BackgroundText& text) {
    Canvas& c = target.DrawingCanvas();
    FontSpec font = kBackgroundFont;
    c.ForeColor = ColorWhite;
    c.FontTransparent = true;
    c.SetFont(font);
    c.CurrentX = 0;
    c.CurrentY = 0;
    for (const double r : text.draws) {
        font.Size = 20 + 48 * r;
        c.SetFont(font);
        c.Tab(std::max(1, static_cast<int>(std::lround(50 * r))));
        c.Print("TALV", false);
    }
}

void PaintBackgroundText(Form& target) { PaintBackgroundText(target, DrawBackgroundText(target)); }

namespace {

// Watches the form's background for its first paint (or its hiding), then paints the text
// once that paint is over; it goes with the form.
class DeferredBackgroundText : public QObject {
public:
    DeferredBackgroundText(Form& target, BackgroundText text)
        : QObject(&target), target_(target), text_(std::move(text)) {
        target.Surface().installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!scheduled_ && (type == QEvent::Paint || type == QEvent::Hide)) {
            scheduled_ = true;
            QTimer::singleShot(0, this, [this] {
                PaintBackgroundText(target_, text_);
                target_.Surface().update();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Form& target_;
    BackgroundText text_;
    bool scheduled_ = false;
};

} // namespace

void PaintBackgroundTextAfterFirstPaint(Form& target) {
    new DeferredBackgroundText(target, DrawBackgroundText(target));
}

frmBackground::frmBackground(Program& program) : Form(program, "frmBackground", Frame::Borderless) {
    SetBackColor(ColorLightCyan);
}

void frmBackground::Load() {
    const SharedState& s = program().state();
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    // The draws are taken now, in their place in the random sequence; the text, which loads a
    // font size for each, is painted once the title page is on the screen.
    pending_ = DrawBackgroundText(*this);
    painted_ = scheduled_ = false;
}

void frmBackground::AfterShow() {
    Form* title = program().Show("frmTitlePage");
    if (!title) {
        PaintPending();
        return;
    }
    // The form is covered by what it holds: its first paint is that of a part of it.
    title->installEventFilter(this);
    for (QWidget* part : title->findChildren<QWidget*>()) part->installEventFilter(this);
}

bool frmBackground::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!painted_ && !scheduled_ && (type == QEvent::Paint || type == QEvent::Hide || type == QEvent::Destroy)) {
        // After the paint itself, not inside it.
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] { PaintPending(); });
    }
    return Form::eventFilter(watched, event);
}

void frmBackground::PaintPending() {
    if (painted_) return;
    painted_ = true;
    // What the start left for after the title page's first paint.
    program().RunPrinterWork();
    PaintBackgroundText(*this, pending_);
    Surface().update();
}

} // namespace qv
