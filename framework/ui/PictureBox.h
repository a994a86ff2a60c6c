#pragma once
// A picture box with a persistent image: what is drawn on its canvas stays and the widget
// repaints from the image, which can be handed on (to the clipboard, to another picture).
#include "PainterCanvas.h"
#include "Twips.h"
#include <QImage>
#include <QWidget>

namespace qv {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Draws on the persistent image in the box's user scale.
    // Plain QWidget resizes of a hidden box reach the image here, before anything is drawn.
    Canvas& canvas() { return painterCanvas(); }
    PainterCanvas& painterCanvas() {
        FitImage();
        return canvas_;
    }

    Color BackColor() const { return canvas_.BackColor(); }
    // As with the classic control, a new background colour clears the picture.
    void SetBackColor(Color c);
    void Cls();

    // The persistent image (the inner area, without the border).
    QImage Image() const {
        FitImage();
        canvas_.EndPainting(); // a copy shares the pixels
        return image_;
    }
    // Puts an image in the box (drawn at the top left; the rest keeps the background).
    void SetImage(const QImage& image);

    // 0 none, 1 a fixed single border (the default).
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int style);

    // Geometry in twips, relative to the parent.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(int leftTwips, int topTwips, int widthTwips, int heightTwips);
    // The inner area in twips (the canvas' ScaleWidth/ScaleHeight in twips).
    int InnerWidth() const;
    int InnerHeight() const;

signals:
    // Button: 1 left, 2 right, 4 middle (for moves: the buttons held). x, y in the canvas' units.
    void MouseDown(int button, double x, double y);
    void MouseMove(int button, double x, double y);
    void MouseUp(int button, double x, double y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void FitImage() const;
    void FitDrawnImage() const;
    QPointF ToUser(const QPointF& widgetPos) const;
    mutable QImage image_;
    mutable PainterCanvas canvas_;
    int border_ = 1;
    KeptGeometry kept_;
};

} // namespace qv
