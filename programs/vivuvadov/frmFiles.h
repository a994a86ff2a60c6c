#pragma once
// "Files for Regressions": both regressions from one data file or from two.
#include "Form.h"
#include "vivuvadov/Files.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv::vivuvadov {

class VivuvadovProgram;

class frmFiles : public Form {
    Q_OBJECT
public:
    explicit frmFiles(VivuvadovProgram& vivuvadov);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    FileChoice Choice() const;
    void Choose(FileChoice choice);
    void Ok();
    void Exit();

private:
    VivuvadovProgram& vivuvadov_;
    QGroupBox* fraFiles;
    QRadioButton* optSame;
    QRadioButton* optSeparate;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
};

} // namespace qv::vivuvadov
