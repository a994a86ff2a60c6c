#pragma once
// "Interpolation of Shelf Life", the time points: the study's times per temperature beside a
// column for the assumed ones, typed into the green box one by one; Continue needs three that
// differ.
#include "Form.h"
#include <QSize>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv {
class FlexGrid;
}

namespace qv::thermorate {

class ThermorateProgram;

class frmInterpolation : public Form {
    Q_OBJECT
public:
    explicit frmInterpolation(ThermorateProgram& thermorate);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // Enter in txtTime.
    void TimeEntered();
    // false when refused (the window stays for more time points).
    bool Continue();
    void Exit();

    QLineEdit& Entry() { return *txtTime; }
    FlexGrid& Grid() { return *grdData; }
    int EnteredTimeCount() const { return entered_; }

private:
    // The window's size for the grid as it stands: wide enough for it and the buttons, as high as
    // its rows, at most the screen's room.
    QSize SizeForGrid() const;

    ThermorateProgram& thermorate_;
    int entered_ = 0;
    QGroupBox* fraComment;
    QLabel* lblComment;
    QLabel* lblTime;
    QLineEdit* txtTime;
    FlexGrid* grdData;
    QPushButton* cmdContinue;
    QPushButton* cmdExit;
};

} // namespace qv::thermorate
