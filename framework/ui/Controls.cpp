#include "Controls.h"
#include "Fonts.h"
#include "Form.h"
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>

namespace qv {

void PaintBackground(QWidget* w, Color back) {
    QPalette pal = w->palette();
    const QColor c(RedOf(back), GreenOf(back), BlueOf(back));
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, Color back) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    PaintBackground(g, back);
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
    int code = 0;
    if (b & Qt::LeftButton) code |= 1;
    if (b & Qt::RightButton) code |= 2;
    if (b & Qt::MiddleButton) code |= 4;
    return code;
}

} // namespace qv
