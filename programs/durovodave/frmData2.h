#pragma once
// The parameter dialog: the test, alpha and the mean and standard deviation of REFERENCE and
// TEST, typed in or shown as computed from the file's columns. Keeps itself in front.
#include "Form.h"
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv::durovodave {

class DurovodaveProgram;

class frmData2 : public Form {
    Q_OBJECT
public:
    explicit frmData2(DurovodaveProgram& program);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // OK: true when the parameters were taken (the dialog is gone then).
    bool Ok();
    void Exit();
    void SelectTest(int test); // 0 none
    QLineEdit* Box(const QString& name) const;

private:
    void PrintCaptions();

    DurovodaveProgram& duro_;
    QLabel* lblTitle;
    std::array<QRadioButton*, 3> optTest{};
    QLineEdit* txtProbab;
    QLineEdit* txtMean1;
    QLineEdit* txtStdv1;
    QLineEdit* txtMean2;
    QLineEdit* txtStdv2;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv::durovodave
