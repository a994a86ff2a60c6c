#pragma once
// "Define Cell Bars": the extremes of the cell means and SDs, and the scales of the two bars. OK
// reads the three entries and takes them together only when all have passed.
#include "Form.h"

class QLineEdit;
class QPushButton;

namespace qv::gridcube {

class GridcubeProgram;

class frmBars : public Form {
    Q_OBJECT
public:
    explicit frmBars(GridcubeProgram& gc);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;
    // true when the bars took the entries (the dialog is gone then, the graph shown anew).
    bool Ok();
    void Exit();
    QLineEdit* Box(const QString& name) const;

private:
    bool Read(QLineEdit* box, double& value);
    GridcubeProgram& gc_;
    QLineEdit *txtMeanMin, *txtMeanMax, *txtSDmin, *txtSDmax, *txtMeanStart, *txtMeanEnd, *txtSDStart, *txtSDEnd;
    QPushButton *cmdOk, *cmdExit;
};

} // namespace qv::gridcube
