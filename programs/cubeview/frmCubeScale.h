#pragma once
// "Define Scale" for the three axes: the data extremes, from and to of each window and the tick
// intervals. OK reads the nine entries in order and changes the three windows together only when
// every one has passed; Exit changes nothing.
#include "AxisWindow.h"
#include "Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv::cubeview {

class CubeviewProgram;

class frmCubeScale : public Form {
    Q_OBJECT
public:
    explicit frmCubeScale(CubeviewProgram& cv);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // true when the windows were taken (the dialog is gone then and the graph shown anew).
    bool Ok();
    void Exit();
    QLineEdit* Box(const QString& name) const;

private:
    bool Read(QLineEdit* box, double& value);
    bool Refuse(QLineEdit* box, const QString& text);

    CubeviewProgram& cv_;
    QGroupBox* fraExtreme;
    QGroupBox* fraScale;
    QGroupBox* fraInterval;
    QLineEdit *txtXmin, *txtXmax, *txtYmin, *txtYmax, *txtZmin, *txtZmax;
    QLineEdit *txtXStart, *txtXEnd, *txtYStart, *txtYEnd, *txtZStart, *txtZEnd;
    QLineEdit *txtXInterval, *txtYInterval, *txtZInterval;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv::cubeview
