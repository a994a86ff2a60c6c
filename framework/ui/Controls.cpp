/*
 * Builds the frames, buttons, captions and entry boxes shared by the windows, and translates Qt's
 * mouse buttons into number codes. The more special makers rest on the general ones: OK and Exit
 * buttons go through MakeButton, and a placed frame through MakeFrame. The widgets are made with
 * the given parent, which then owns them.
 */
#include "Controls.h"
#include "Fonts.h"
#include "Form.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace qv {

void PaintBackground(QWidget* w, Color back) {
    QPalette pal = w->palette();
    // A Color holds red in its lowest byte (ColorRed is 0x0000FF), so it is taken apart here
    // instead of being passed to QColor whole.
    const QColor c(RedOf(back), GreenOf(back), BlueOf(back));
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    // Without this Qt would leave a child widget's background unpainted and the palette colour
    // would not show.
    w->setAutoFillBackground(true);
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, Color back) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    PaintBackground(g, back);
    // A child added to a parent that is already visible stays hidden until it is shown.
    g->show();
    return g;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, Color back,
                        const FontSpec& font) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(ToQFont(font));
    b->setStyleSheet("QPushButton { background-color: " + ColorCss(back) + "; }");
    return b;
}

QPushButton* MakeOkButton(QWidget* parent, const QString& name, const QString& caption) {
    return MakeButton(parent, name, caption, ColorGreen);
}

QPushButton* MakeExitButton(QWidget* parent, const QString& name, const QString& caption) {
    return MakeButton(parent, name, caption, ColorRed);
}

int MouseButtonCode(Qt::MouseButtons b) {
    // The codes are bits and add up: left and middle held together give 1 + 4 = 5.
    int code = 0;
    if (b & Qt::LeftButton) code |= 1;
    if (b & Qt::RightButton) code |= 2;
    if (b & Qt::MiddleButton) code |= 4;
    return code;
}

QGroupBox* MakePlacedFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                           int height) {
    QGroupBox* g = MakeFrame(parent, name, caption, ColorCyan);
    PlaceTwips(g, left, top, width, height);
    return g;
}

QLabel* MakePlacedCaption(QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* l = MakeLabel(parent, {}, text);
    PlaceTwips(l, left, top, width, 280);
    return l;
}

QLineEdit* MakeEntryBox(QWidget* parent, const QString& name, int left, int top, int width, int height, bool locked) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (locked) {
        box->setReadOnly(true);
        box->setFrame(false);
        // A read-only box would still take the focus by click or Tab.
        box->setFocusPolicy(Qt::NoFocus);
    }
    PlaceTwips(box, left, top, width, height);
    return box;
}

} // namespace qv
