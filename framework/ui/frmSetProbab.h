#pragma once
// "Select probability or error": the ProbabilityIndex of the nine error probabilities. Brings
// itself back to the front; OK stores the index, runs the program's recompute and rebuilds the
// current main window.
#include "Form.h"
#include <functional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv {

class frmSetProbab : public Form {
    Q_OBJECT
public:
    frmSetProbab(Program& program, std::function<void()> recompute);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    void Ok();
    void Exit();

    // 1..9; 0 when none is selected.
    int SelectedOption() const;
    void SelectOption(int index);

private:
    std::function<void()> recompute_;
    QGroupBox* fraP;
    QRadioButton* optP[9];
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv
