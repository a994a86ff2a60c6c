#pragma once
// Spreadstat's "Define Scale": the abscissa of the shown graph only (the ordinate of both graphs
// is fixed). Brings itself back to the front; OK takes the entries only when both graphs can be
// drawn with them and shows the graph window again.
#include "Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv::spreadstat {

class SpreadstatProgram;

class frmDefScale : public Form {
    Q_OBJECT
public:
    explicit frmDefScale(SpreadstatProgram& module);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // true when the scale was taken (the dialog is gone then).
    bool Ok();
    void Exit();
    QLineEdit* Box(const QString& name) const;

private:
    QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked);

    SpreadstatProgram& module_;
    QGroupBox* fraExtreme;
    QGroupBox* fraScale;
    QGroupBox* fraInterval;
    QLineEdit* txtXmin;
    QLineEdit* txtXmax;
    QLineEdit* txtXStart;
    QLineEdit* txtXEnd;
    QLineEdit* txtXInterval;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv::spreadstat
