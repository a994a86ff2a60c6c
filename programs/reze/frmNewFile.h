#pragma once
// "Create New Reze File": the size of a new table and how to fill it.
#include "Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv::reze {

class RezeProgram;

class frmNewFile : public Form {
    Q_OBJECT
public:
    explicit frmNewFile(RezeProgram& reze);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    void OptionClick(int index); // 1 Row by Row, 2 Column by Column, 3 Leave empty
    void Ok();
    void Exit();
    // The colour a box shows (yellow, or red when its value was refused).
    static Color BoxColor(const QLineEdit* box);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    RezeProgram& reze_;
    QLabel* lblTitle;
    QLabel* lblRows;
    QLabel* lblColumns;
    QLineEdit* txtEnterRows;
    QLineEdit* txtEnterColumns;
    QGroupBox* fraInput;
    QRadioButton* optInput[3];
    QPushButton* cmdOK;
    QPushButton* cmdExit;
};

} // namespace qv::reze
