/*
 * Gives a form positions and sizes in twips, whether it stands alone or sits in an MDI sub-window,
 * and offers the same twips helpers for plain widgets and labels. When sub_ is set, moves and
 * titles go to the sub-window, while sizes mean the form's client area. The drawing surface and
 * the text measure are made on first use; from then on the surface follows the form's size and
 * back colour. The label functions keep the requested font as properties beside the real one, so
 * that it can be read back.
 */
#include "Form.h"
#include "Fonts.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "Twips.h"
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <cmath>

namespace qv {

// The arguments are plain numbers, so filling the markers one after the other can't bring in a new
// marker.
QString ColorCss(Color c) { return QString("rgb(%1,%2,%3)").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)); }

Form::Form(Program& program, const QString& name, Frame frame) : program_(program), frame_(frame) {
    setObjectName(name);
    setAttribute(Qt::WA_StyledBackground, true);
    SetBackColor(backColor_);
}

// measure_ has no parent and must be deleted here; surface_ is a child widget, which Qt deletes
// with the form.
Form::~Form() { delete measure_; }

const TableDescription* Form::Table(const QString&) const { return nullptr; }

void Form::Deactivated() {}

// Inside a sub-window the form's own x is just its offset within the frame, so the sub-window's
// position counts. The cast gives both branches of the ?: one type.
int Form::LeftTwips() const { return LeftTwipsOf(sub_ ? static_cast<const QWidget*>(sub_) : this); }
int Form::TopTwips() const { return TopTwipsOf(sub_ ? static_cast<const QWidget*>(sub_) : this); }
int Form::WidthTwips() const { return kept_.Width(*this); }
int Form::HeightTwips() const { return kept_.Height(*this); }

void Form::SetGeometryTwips(int left, int top, int width, int height) {
    SetSizeTwips(width, height);
    MoveTwips(left, top);
}

// Stores the twips asked for before resizing, since pixels are whole numbers and could not give
// them back exactly.
void Form::SetSizeTwips(int width, int height) {
    kept_.width = width;
    kept_.height = height;
    QSize inner(TwipsToPixelsX(width), TwipsToPixelsY(height));
    if (sub_) {
        // The form's size is its client area; the sub-window adds its own frame around it.
        QStyleOptionTitleBar opt;
        opt.initFrom(sub_);
        int border = sub_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub_);
        int title = (sub_->windowFlags() & Qt::FramelessWindowHint)
                        ? 0
                        : sub_->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub_);
        if (sub_->windowFlags() & Qt::FramelessWindowHint) border = 0;
        resize(inner);
        // The frame has a border on both sides and below, and the title bar on top. For a client
        // area of 400 x 300, a border of 4 and a title of 20, the sub-window becomes 408 x 324.
        sub_->resize(inner + QSize(2 * border, title + border));
        if (sub_->widget() && sub_->widget()->size() != inner) {
            // A style that frames differently: correct by what it did.
            QSize frame = sub_->size() - sub_->widget()->size();
            // If the client area came out as 400 x 298 in that example, the real frame is 8 x 26,
            // and the second resize asks for 408 x 326.
            sub_->resize(inner + frame);
        }
    } else {
        resize(inner);
    }
}

void Form::MoveTwips(int left, int top) {
    QWidget* w = sub_ ? static_cast<QWidget*>(sub_) : this;
    w->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void Form::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (sub_) sub_->setWindowTitle(caption);
}

// The surface covers the whole form, so it must get the colour too or the change would stay hidden
// behind it.
void Form::SetBackColor(Color c) {
    backColor_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    setPalette(pal);
    setAutoFillBackground(true);
    if (surface_) surface_->SetBackColor(c);
}

// Takes over the colour and size the form has by now; later changes arrive through SetBackColor
// and resizeEvent. It is lowered so that it doesn't cover the controls already on the form, and
// shown explicitly because Qt doesn't show a child added to a visible parent.
PictureBox& Form::Surface() {
    if (!surface_) {
        surface_ = new PictureBox(this);
        surface_->setObjectName(objectName() + "_surface");
        surface_->SetBorderStyle(0); // the form's own background, no frame of its own
        surface_->SetBackColor(backColor_);
        surface_->setGeometry(rect());
        surface_->lower();
        surface_->show();
    }
    return *surface_;
}

Canvas& Form::DrawingCanvas() { return Surface().canvas(); }

// The form keeps ownership; the reference holds until the form is destroyed.
TextMeasure& Form::Picture1() {
    if (!measure_) measure_ = new TextMeasure;
    return *measure_;
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (surface_) surface_->setGeometry(rect());
}

// Negative sizes are cut to 0, while left and top may be negative.
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), std::max(0, TwipsToPixelsX(width)),
                   std::max(0, TwipsToPixelsY(height)));
}
int LeftTwipsOf(const QWidget* w) { return static_cast<int>(std::lround(PixelsToTwipsX(w->x()))); }
int TopTwipsOf(const QWidget* w) { return static_cast<int>(std::lround(PixelsToTwipsY(w->y()))); }
int WidthTwipsOf(const QWidget* w) { return static_cast<int>(std::lround(PixelsToTwipsX(w->width()))); }
int HeightTwipsOf(const QWidget* w) { return static_cast<int>(std::lround(PixelsToTwipsY(w->height()))); }
// The other coordinate stays in pixels, so it can't drift through a conversion to twips and back.
void SetLeftTwips(QWidget* w, int left) { w->move(TwipsToPixelsX(left), w->y()); }
void SetTopTwips(QWidget* w, int top) { w->move(w->x(), TwipsToPixelsY(top)); }
void SetWidthTwips(QWidget* w, int width) { w->resize(std::max(0, TwipsToPixelsX(width)), w->height()); }
void SetHeightTwips(QWidget* w, int height) { w->resize(w->width(), std::max(0, TwipsToPixelsY(height))); }

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->show();
    return l;
}

// The label's QFont holds the substitutes, such as "Liberation Sans" for "Arial", so the requested
// values are kept as properties for LabelFont.
void SetLabelFont(QLabel* label, const FontSpec& font) {
    label->setFont(ToQFont(font));
    label->setProperty("qvFontName", font.Name);
    label->setProperty("qvFontSize", font.Size);
    label->setProperty("qvFontBold", font.Bold);
    label->setProperty("qvFontItalic", font.Italic);
}

FontSpec LabelFont(const QLabel* label) {
    FontSpec f;
    // The name property stands for the whole set, as SetLabelFont writes them together. A label
    // that never went through it reports its actual Qt font.
    if (label->property("qvFontName").isValid()) {
        f.Name = label->property("qvFontName").toString();
        f.Size = label->property("qvFontSize").toDouble();
        f.Bold = label->property("qvFontBold").toBool();
        f.Italic = label->property("qvFontItalic").toBool();
    } else {
        f.Name = label->font().family();
        f.Size = label->font().pointSizeF();
        f.Bold = label->font().bold();
        f.Italic = label->font().italic();
    }
    return f;
}

void StyleLabel(QLabel* label, Color back, Color fore, const FontSpec& font, Qt::Alignment align, bool wordWrap,
                bool transparent) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(RedOf(fore), GreenOf(fore), BlueOf(fore)));
    pal.setColor(QPalette::Window, QColor(RedOf(back), GreenOf(back), BlueOf(back)));
    label->setPalette(pal);
    // For a transparent label the back colour stays in the palette but is not painted.
    label->setAutoFillBackground(!transparent);
    label->setAlignment(align);
    label->setWordWrap(wordWrap);
    // Goes through SetLabelFont, not setFont, so that LabelFont returns the font given here.
    SetLabelFont(label, font);
}

} // namespace qv
