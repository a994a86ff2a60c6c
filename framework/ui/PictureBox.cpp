/*
 * Keeps what is drawn in image_, which canvas_ draws on and paintEvent copies to the widget.
 * Resizes, border changes and repaints go through FitDrawnImage, which leaves an undrawn box
 * without an image, while SetImage calls FitImage, which creates one. Both read the widget's
 * present size, so geometry and border are changed before they are called. The canvas may hold a
 * painter open on the image, so EndPainting comes before the image is replaced, filled or shown.
 */
#include "PictureBox.h"
#include "Controls.h"
#include "Twips.h"
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qv {

namespace {

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The image gets the screen's resolution, so twips on the canvas are twips on the screen.
void SetScreenResolution(QImage& image) {
    // Twips per pixel to dots per metre: at 15 twips a pixel, 1440 / 15 = 96 dots per inch, /
    // 0.0254 gives 3780.
    image.setDotsPerMeterX(qRound(1440.0 / TwipsPerPixelX() / 0.0254));
    image.setDotsPerMeterY(qRound(1440.0 / TwipsPerPixelY() / 0.0254));
}

} // namespace

// The canvas keeps the address of image_, so a new image must be assigned into that member. The
// opaque attribute stops Qt from erasing the background, so paintEvent has to cover the whole
// widget.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(&image_) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureBox::FitImage() const {
    // At least one pixel each way, because a QImage of zero width or height is null and could not
    // be drawn on.
    const QSize inner(std::max(1, width() - 2 * border_), std::max(1, height() - 2 * border_));
    if (image_.size() == inner) return;
    canvas_.EndPainting();
    // What was drawn stays where it was; new parts get the background colour.
    QImage next(inner, QImage::Format_RGB32);
    SetScreenResolution(next);
    next.fill(ToQColor(BackColor()));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

// A box nothing was drawn on has no image yet: it shows its background colour, and a window's
// background costs no image of the window's size until something is drawn on it.
void PictureBox::FitDrawnImage() const {
    if (!image_.isNull()) FitImage();
}

void PictureBox::SetBackColor(Color c) {
    canvas_.SetBackColor(c);
    Cls();
}

void PictureBox::Cls() {
    FitDrawnImage();
    canvas_.Cls();
    update();
}

void PictureBox::SetImage(const QImage& image) {
    FitImage();
    canvas_.EndPainting();
    image_.fill(ToQColor(BackColor()));
    QPainter p(&image_);
    p.drawImage(0, 0, image);
    p.end();
    update();
}

void PictureBox::SetBorderStyle(int style) {
    border_ = style ? 1 : 0;
    FitDrawnImage();
    update();
}

int PictureBox::Left() const { return kept_.Left(*this); }
int PictureBox::Top() const { return kept_.Top(*this); }
int PictureBox::Width() const { return kept_.Width(*this); }
int PictureBox::Height() const { return kept_.Height(*this); }
void PictureBox::SetLeft(int twips) {
    // The twips are kept beside the pixel position, which cannot hold them exactly: at 15 twips a
    // pixel, 100 lies between pixels 6 and 7.
    kept_.left = twips;
    move(TwipsToPixelsX(twips), y());
}
void PictureBox::SetTop(int twips) {
    kept_.top = twips;
    move(x(), TwipsToPixelsY(twips));
}
void PictureBox::SetWidth(int twips) {
    kept_.width = std::max(0, twips);
    resize(std::max(0, TwipsToPixelsX(twips)), height());
    // Qt holds back the resize event of a hidden widget, so the image is fitted here without
    // waiting for resizeEvent.
    FitDrawnImage();
}
void PictureBox::SetHeight(int twips) {
    kept_.height = std::max(0, twips);
    resize(width(), std::max(0, TwipsToPixelsY(twips)));
    FitDrawnImage();
}

void PictureBox::Move(int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    kept_ = {leftTwips, topTwips, std::max(0, widthTwips), std::max(0, heightTwips)};
    setGeometry(TwipsToPixelsX(leftTwips), TwipsToPixelsY(topTwips), std::max(0, TwipsToPixelsX(widthTwips)),
                std::max(0, TwipsToPixelsY(heightTwips)));
    FitDrawnImage();
}

int PictureBox::InnerWidth() const { return qRound(PixelsToTwipsX(std::max(1, width() - 2 * border_))); }
int PictureBox::InnerHeight() const { return qRound(PixelsToTwipsY(std::max(1, height() - 2 * border_))); }

void PictureBox::paintEvent(QPaintEvent*) {
    canvas_.EndPainting();
    FitDrawnImage();
    QPainter p(this);
    p.fillRect(rect(), ToQColor(BackColor()));
    if (!image_.isNull()) p.drawImage(border_, border_, image_);
    if (border_) {
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        // A one pixel outline reaches one pixel past its rectangle at the right and bottom, hence
        // the -1 to stay inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    FitDrawnImage();
    QWidget::resizeEvent(e);
}

QPointF PictureBox::ToUser(const QPointF& widgetPos) const {
    // The image starts inside the border: with a border of 1, widget pixel 1 is image pixel 0.
    return canvas_.FromDevice(widgetPos - QPointF(border_, border_));
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    const QPointF u = ToUser(e->position());
    emit MouseDown(MouseButtonCode(e->button()), u.x(), u.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF u = ToUser(e->position());
    // A move has no button of its own in Qt, so the held buttons are passed.
    emit MouseMove(MouseButtonCode(e->buttons()), u.x(), u.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF u = ToUser(e->position());
    emit MouseUp(MouseButtonCode(e->button()), u.x(), u.y());
}

} // namespace qv
