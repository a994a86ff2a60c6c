#pragma once
// The levels window of a typed design: header, dimension and the two levels of each factor.
// Brings itself back to the front; OK takes the three factors only when all pass.
#include "Form.h"
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv::trivar {

class TrivarProgram;

class frmData2 : public Form {
    Q_OBJECT
public:
    explicit frmData2(TrivarProgram& module);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // true when the levels were taken (the window is gone then).
    bool Ok();
    void Exit();
    QLineEdit* Field(const QString& name) const;

private:
    TrivarProgram& module_;
    QLabel* lblTitle;
    QLabel* lblComment;
    std::array<QGroupBox*, 3> fraFactor{};
    std::array<QLineEdit*, 3> txtHeader{}, txtDim{}, txtHigh{}, txtLow{};
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv::trivar
