#pragma once
// "Define Limits for Optimization": the limits of A, B, C and of the target variable in force
// and the new ones. Brings itself back to the front; OK takes all eight only when every field
// is readable and every pair rises, then the walk is done anew.
#include "Form.h"
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv::trivar {

class TrivarProgram;

class frmDefScale : public Form {
    Q_OBJECT
public:
    explicit frmDefScale(TrivarProgram& module);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // true when the limits were taken (the dialog is gone then).
    bool Ok();
    void Exit();
    QLineEdit* Box(const QString& name) const;

private:
    TrivarProgram& module_;
    QGroupBox* fraOld;
    QGroupBox* fraNew;
    std::array<QLabel*, 8> rowLabels_{};
    std::array<QLineEdit*, 8> old_{}, new_{};
    QLabel* lblComment;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv::trivar
