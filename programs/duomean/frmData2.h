#pragma once
// The manual-entry window: mean, standard deviation and number of measurements of the two data
// sets. Brings itself back to the front; OK takes the six values only when all pass.
#include "Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv::duomean {

class DuomeanProgram;

class frmData2 : public Form {
    Q_OBJECT
public:
    explicit frmData2(DuomeanProgram& module);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // New data sets: every field empty (the stored input stays for Exit).
    void ShowEmpty();
    // true when the values were taken (the window is gone then).
    bool Ok();
    void Exit();
    QLineEdit* Field(const QString& name) const;

private:
    DuomeanProgram& module_;
    QLabel* lblTitle;
    QGroupBox* fraFirst;
    QGroupBox* fraSecond;
    QLineEdit* txtXBar1;
    QLineEdit* txtStdv1;
    QLineEdit* txtNumber1;
    QLineEdit* txtXBar2;
    QLineEdit* txtStdv2;
    QLineEdit* txtNumber2;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv::duomean
