#pragma once
// The values window: the results grid over the table of the points and their cumulative sums.
#include "Form.h"
#include "TableDescription.h"
#include "driftchart/Drift.h"

namespace qv {
class FlexGrid;
}

namespace qv::driftchart {

class DriftchartProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(DriftchartProgram& driftchart);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }

private:
    DriftchartProgram& driftchart_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// The table of values, described once: shown, printed and copied.
TableDescription DriftValuesTable(const SharedState& state, const DriftchartState& d);

} // namespace qv::driftchart
