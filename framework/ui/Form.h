#pragma once
// A child window of the program's main window. Load builds everything from the shared state;
// Unload destroys it; showing an unloaded form loads it first.
#include "Canvas.h"
#include "Twips.h"
#include <QLabel>
#include <QString>
#include <QWidget>

class QMdiSubWindow;

namespace qv {

class Program;
class PictureBox;
class TextMeasure;
struct TableDescription;

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Frame { Caption, Borderless };
    Form(Program& program, const QString& name, Frame frame = Frame::Caption);
    ~Form() override;

    Program& program() { return program_; }
    const Program& program() const { return program_; }
    QString Name() const { return objectName(); }

    // Called once by Program::Show on a fresh form.
    virtual void Load() {}
    // Called by Program::Show after a fresh form is shown and brought to the front.
    virtual void AfterShow() {}
    // Called by Program::Unload before the form goes.
    virtual void Unloading() {}
    // A dialog that brings itself back to the front when another window is activated.
    virtual bool KeepsInFront() const { return false; }
    // Called when another window took the front while this one was loaded.
    virtual void Deactivated();
    // The description the window filled one of its grids from (by the grid's name), which its
    // printouts and clipboard pictures are made from; nullptr when the window has none.
    virtual const TableDescription* Table(const QString& grid) const;

    // Client geometry in twips, relative to the MDI area.
    int LeftTwips() const;
    int TopTwips() const;
    int WidthTwips() const;
    int HeightTwips() const;
    void SetGeometryTwips(int left, int top, int width, int height);
    void SetSizeTwips(int width, int height);
    void MoveTwips(int left, int top);
    void SetCaption(const QString& caption);
    void SetBackColor(Color c);
    Color BackColor() const { return backColor_; }

    // The persistent drawing surface under the controls (created on first use).
    PictureBox& Surface();
    Canvas& DrawingCanvas();
    // The hidden measuring picture of the form.
    TextMeasure& Picture1();

    QMdiSubWindow* SubWindow() const { return sub_; }
    void AttachSubWindow(QMdiSubWindow* sub) { sub_ = sub; }
    Frame FrameKind() const { return frame_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Program& program_;
    Frame frame_;
    QMdiSubWindow* sub_ = nullptr;
    PictureBox* surface_ = nullptr;
    TextMeasure* measure_ = nullptr;
    Color backColor_ = 0xFFFFFF;
    KeptGeometry kept_;
};

// Places and sizes any control in twips.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);
int LeftTwipsOf(const QWidget* w);
int TopTwipsOf(const QWidget* w);
int WidthTwipsOf(const QWidget* w);
int HeightTwipsOf(const QWidget* w);
void SetLeftTwips(QWidget* w, int left);
void SetTopTwips(QWidget* w, int top);
void SetWidthTwips(QWidget* w, int width);
void SetHeightTwips(QWidget* w, int height);

// A label with the classic styling knobs.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption = {});
void StyleLabel(QLabel* label, Color back, Color fore, const FontSpec& font, Qt::Alignment align = Qt::AlignCenter,
                bool wordWrap = false, bool transparent = false);
void SetLabelFont(QLabel* label, const FontSpec& font);
FontSpec LabelFont(const QLabel* label);
QString ColorCss(Color c);

} // namespace qv
