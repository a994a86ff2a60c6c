#pragma once
// "Setup Print Job": the page unit, the margins, the paper size, the printed graph lengths with
// their limits and the printed line width. Brings itself back to the front, so it acts as a
// modal dialog; Exit puts back what it found.
#include "Form.h"
#include <QLineEdit>
#include <QStringList>

class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv {

// A text box with the classic LostFocus: raised whenever the box loses the focus to another
// control of the program (not when a message box or another program takes it).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}
signals:
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

class frmSetupPrint : public Form {
    Q_OBJECT
public:
    explicit frmSetupPrint(Program& program);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;
    void Unloading() override;

    // Recomputes the printable area and fills the boxes from the page setup.
    void ShowPageSettings();

    // The events, as the controls raise them.
    void UnitClick(const QString& unitName);
    void MarginLostFocus(TextBox* box);
    void LengthLostFocus(TextBox* box);
    void LineWidthChange();
    void OkClick();
    void ExitClick();

    // Border width of the sample line.
    int SampleLineWidth() const { return sampleWidth_; }

protected:
    // The abscissa's and the ordinate's "Scaled range" texts of the load. Programs whose dialog
    // shows other ranges, or none (an empty list hides both), register a form that overrides it.
    virtual QStringList ScaledRangeTexts();
    // The printed page stacks this many graphs of length Y: the y length's limit is shared.
    void SetStackedGraphs(int count) { stackedGraphs_ = count; }

private:
    TextBox* MakeBox(QWidget* parent, const QString& name, int left, int top, int width, bool locked);
    QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width);
    int* MarginOf(TextBox* box);
    void SetSampleWidth(int width);
    // Twips a box needs to show the text whole.
    int BoxWidthFor(const QLineEdit* box, const QString& text) const;
    // Sizes the "Scaled range" boxes to their texts and moves what lies right of them.
    void FitScaledRanges();
    void Refuse(TextBox* box);

    QGroupBox* fraUnits;
    QRadioButton* optInch;
    QRadioButton* optmm;
    QRadioButton* optcm;
    QGroupBox* fraMargins;
    TextBox* txtTop;
    TextBox* txtBottom;
    TextBox* txtLeft;
    TextBox* txtRight;
    QGroupBox* fraPaper;
    TextBox* txtPaperHeight;
    TextBox* txtPaperWidth;
    QGroupBox* fraGraph;
    TextBox* txtXScale;
    TextBox* txtYScale;
    QLabel* lblXLength;
    QLabel* lblYLength;
    QLabel* lblXLimit;
    QLabel* lblYLimit;
    TextBox* txtXLength;
    TextBox* txtYLength;
    TextBox* txtXLimit;
    TextBox* txtYLimit;
    TextBox* txtLineWidth;
    QFrame* linSample;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
    int sampleWidth_ = 1;
    int stackedGraphs_ = 1;
    bool busy_ = false; // a handler is running: its own message or refocus is no new event
};

} // namespace qv
