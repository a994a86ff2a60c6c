#pragma once
// Driftchart's data window: at least 5 rows, and the choice of x (column 0: the row number) and
// y by confirmed clicks on the grid.
#include "frmData.h"

namespace qv::driftchart {

class DriftchartProgram;

class frmDriftData : public frmData {
    Q_OBJECT
public:
    explicit frmDriftData(DriftchartProgram& driftchart);
    // One step of the column choice on grid column c (0 is the row number).
    void ChooseColumnOrRow(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    DriftchartProgram& driftchart_;
};

} // namespace qv::driftchart
