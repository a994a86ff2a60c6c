#pragma once
// "Interpolation of Shelf Life", the result: how to choose a temperature (mouse in the left-hand
// graph or typed into the green box), the two interpolated storage lives, and the report blocks
// sent to one printed page until the form feed.
#include "Form.h"

class QLineEdit;
class QPushButton;

namespace qv::thermorate {

class ThermorateProgram;

class frmInterpolation2 : public Form {
    Q_OBJECT
public:
    explicit frmInterpolation2(ThermorateProgram& thermorate);
    void Load() override;

    // The last interpolation's results in the boxes, Send shown.
    void ShowResult();
    // Enter in txtTemp (every other key only stops the mouse).
    void TemperatureEntered();
    void TemperatureKey();
    // "Click here for sending results to printer" and "Click again for form feed".
    void Send();
    void FormFeed();
    // The report page was ended (by the form feed or before another printout): Send again.
    void PageEnded();
    void ChangeTime();
    void Exit();

    QLineEdit& TemperatureBox() { return *txtTemp; }
    QLineEdit& Life95Box() { return *txtKeepdate95; }
    QLineEdit& Life90Box() { return *txtKeepdate90; }
    QPushButton& SendButton() { return *cmdSend; }
    QPushButton& FormFeedButton() { return *cmdPrint; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ThermorateProgram& thermorate_;
    QLabel* lblComment;
    QLabel* lblTemp;
    QLineEdit* txtTemp;
    QLabel* lblKeepdate95;
    QLineEdit* txtKeepdate95;
    QLabel* lblKeepdate90;
    QLineEdit* txtKeepdate90;
    QPushButton* cmdSend;
    QPushButton* cmdPrint;
    QPushButton* cmdChangeTime;
    QPushButton* cmdExit;
};

// The report block of the last interpolation, line by line as printed (a tab to column 27 as
// "\t27").
QStringList InterpolationReportLines(const ThermorateProgram& thermorate);

} // namespace qv::thermorate
