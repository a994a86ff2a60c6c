#pragma once
// "Create New Reze File": the number of rows of a new file; it stays in front until OK or Exit.
#include "Canvas.h"
#include "Form.h"

class QLineEdit;
class QPushButton;

namespace qv::noisemaker {

class NoisemakerProgram;

class frmNewFile : public Form {
    Q_OBJECT
public:
    explicit frmNewFile(NoisemakerProgram& nm);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    void Ok();
    void Exit();
    QLineEdit* RowsBox() const { return txtEnterRows; }
    // The colour the box shows: yellow, red after a refusal.
    Color BoxColor() const;

private:
    NoisemakerProgram& nm_;
    QLabel* lblTitle;
    QLabel* lblRows;
    QLineEdit* txtEnterRows;
    QPushButton* cmdOK;
    QPushButton* cmdExit;
};

} // namespace qv::noisemaker
