#pragma once
// "Select Function for Simulation": the six models; it stays in front until OK or Exit.
#include "Form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv::noisemaker {

class NoisemakerProgram;

class frmSetFunction : public Form {
    Q_OBJECT
public:
    explicit frmSetFunction(NoisemakerProgram& nm);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    void SelectOption(int model); // 1..6
    int SelectedOption() const;   // 0 none
    void Ok();
    void Exit();

private:
    NoisemakerProgram& nm_;
    QGroupBox* fraFunction;
    QRadioButton* optFunction[6];
    QPushButton* cmdOk;
    QPushButton* cmdExit;
};

} // namespace qv::noisemaker
