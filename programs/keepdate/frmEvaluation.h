#pragma once
// "Calculation of Shelf-Life": the content is the main component or an impurity.
#include "Form.h"
#include <optional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv::keepdate {

class KeepdateProgram;

class frmEvaluation : public Form {
    Q_OBJECT
public:
    explicit frmEvaluation(KeepdateProgram& keepdate);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // MainComponent, Impurity or nullopt.
    std::optional<int> SelectedMode() const;
    void SelectMode(int mode);
    void Ok();
    void Exit();

private:
    KeepdateProgram& keepdate_;
    QGroupBox* fraCalculate;
    QRadioButton* optMain;
    QRadioButton* optImpurity;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
};

} // namespace qv::keepdate
