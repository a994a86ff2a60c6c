#pragma once
// "Define Scale" for one axis: locked boxes with the extreme values, then start, end and tick
// interval of the axis the user may set (the other one is set by the program). Brings itself back
// to the front, so it acts as a modal dialog. The program says which axis, which extreme values,
// where the frames sit and what OK does; OK shows the graph window again once the scale is taken.
#include "Form.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

struct SharedState;

// What the boxes hold: the extreme values in the order of AxisScaleParams::Extremes, then the
// three boxes that can be edited.
struct AxisScaleTexts {
    std::vector<QString> Extremes;
    QString Start, End, Interval;
};

// The answer of an OK.
struct AxisScaleTaken {
    bool Accepted = false;
    QString FocusField;      // on refusal the box to focus
    bool ClearField = false; // and to empty first
    QString Message;         // a warning titled "Define Scale"; "" when there is none to show
};

struct AxisScaleExtreme {
    QString Caption; // "Xmin:"
    QString Box;     // "txtXmin"
};

struct AxisScaleParams {
    QString Axis = "X"; // the boxes txt<Axis>Start, txt<Axis>End, txt<Axis>Interval
    QString AxisCaption = "Abscissa";
    QString ScaleFrameCaption = "Scale";
    std::vector<AxisScaleExtreme> Extremes;
    // The "Extreme Values" frame: its size, its captions' width, its boxes' left and the distance
    // between rows; the other frames sit 120 twips right of it.
    int ExtremeFrameWidth = 2200;
    int ExtremeFrameHeight = 1150;
    int ExtremeCaptionWidth = 650;
    int ExtremeBoxLeft = 850;
    int ExtremeRowPitch = 400;
    int ButtonsLeft = 120; // cmdExit; cmdOk 1200 twips right of it
    int ButtonsTop = 1450;
    std::optional<QString> Note;           // lblComment below the frames, when the program has one
    std::function<AxisScaleTexts()> Texts; // shown by the load
    std::function<AxisScaleTaken(SharedState&, const AxisScaleTexts&)> Take;   // the OK
    std::function<QString()> GraphWindow = [] { return QString("frmGraph"); }; // shown again by OK
};

class frmDefAxisScale : public Form {
    Q_OBJECT
public:
    frmDefAxisScale(Program& program, AxisScaleParams params);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // OK: true when the scale was taken (the dialog is gone then).
    bool Ok();
    void Exit();

    QLineEdit* Box(const QString& name) const;

private:
    QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked);
    AxisScaleTexts Entries() const;

    AxisScaleParams params_;
    QGroupBox* fraExtreme;
    QGroupBox* fraScale;
    QGroupBox* fraInterval;
    QLabel* lblComment = nullptr;
    std::vector<QLineEdit*> extremes_;
    QLineEdit* start_;
    QLineEdit* end_;
    QLineEdit* interval_;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv
