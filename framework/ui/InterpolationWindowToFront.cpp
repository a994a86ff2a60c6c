#include "InterpolationWindowToFront.h"
#include "Form.h"
#include "PictureBox.h"
#include "Program.h"
#include <QEvent>
#include <QMouseEvent>

namespace qv {

namespace {

class FrontOnPress : public QObject {
public:
    FrontOnPress(Program& program, Form& window, InterpolationFrontFlags flags, QString name)
        : QObject(&window), program_(program), window_(window), flags_(std::move(flags)), name_(std::move(name)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && OnBackground(watched, static_cast<QMouseEvent*>(event)) &&
            InterpolationWindowComesToFront(flags_))
            program_.Show(name_);
        return QObject::eventFilter(watched, event);
    }

private:
    // A press that a label or another control let through to the window is not one on its background.
    bool OnBackground(QObject* watched, const QMouseEvent* e) const {
        if (watched != &window_) return true; // the drawing surface
        const QWidget* child = window_.childAt(e->position().toPoint());
        return !child || child == &window_.Surface();
    }

    Program& program_;
    Form& window_;
    InterpolationFrontFlags flags_;
    QString name_;
};

} // namespace

bool InterpolationWindowComesToFront(const InterpolationFrontFlags& flags) {
    return flags.Mode && flags.Ready && flags.Mode() > 0 && flags.Ready();
}

void InterpolationWindowToFront(Program& program, Form& graphWindow, InterpolationFrontFlags flags,
                                const QString& interpolationWindow) {
    auto* filter = new FrontOnPress(program, graphWindow, std::move(flags), interpolationWindow);
    graphWindow.installEventFilter(filter);
    // The window's drawing surface lies under its controls and takes the presses on its background.
    graphWindow.Surface().installEventFilter(filter);
}

} // namespace qv
