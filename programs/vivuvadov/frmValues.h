#pragma once
// The table window: the detailed results of regression 1 or 2 under the head of the main results.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::vivuvadov {

class VivuvadovProgram;
struct VivuvadovState;

// The six-column table of line k (1 or 2): three header rows, the points, means and residual SD.
TableDescription RegressionValuesTable(const VivuvadovState& vs, int k);

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(VivuvadovProgram& vivuvadov);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    const TableDescription* Table(const QString& grid) const override;

private:
    VivuvadovProgram& vivuvadov_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

} // namespace qv::vivuvadov
