#pragma once
// "Input of Specification Limits": the limits as two values or as a centre and a deviation, and
// the tick interval of the abscissa. Brings itself back to the front; OK checks every field
// before anything changes.
#include "Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv::countplan {

class CountplanProgram;

class frmLimits : public Form {
    Q_OBJECT
public:
    explicit frmLimits(CountplanProgram& module);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    void Ok();
    void Exit();
    // The option clicks: the mode and its two labels and fields.
    void ChooseMode(const QString& mode);

    QLineEdit& Field(int index); // 1 txt1, 2 txt2, 3 txtXInterval
    QRadioButton& Option(const QString& name);

private:
    void FillFields();

    CountplanProgram& module_;
    QGroupBox* fraSpecLimits;
    QGroupBox* fraInterval;
    QLabel *lblComment, *lbl1, *lbl2, *lblAbscissa2;
    QRadioButton *optIndivid, *optPercent;
    QLineEdit *txt1, *txt2, *txtXInterval;
    QPushButton *cmdOk, *cmdExit;
};

} // namespace qv::countplan
