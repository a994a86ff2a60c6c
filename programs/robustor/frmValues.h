#pragma once
// The values window: for every value of the column its residual, t-value, deviation from the
// median, robust score and whether the robust rule keeps it, under the head of the results.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
struct DataTable;
} // namespace qv

namespace qv::robustor {

class RobustorProgram;
struct RobustScanState;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(RobustorProgram& robustor);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    const TableDescription* Table(const QString& grid) const override;

private:
    RobustorProgram& robustor_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// The values table described once: two header rows, one row per value, 7 columns.
TableDescription RobustValuesTable(const DataTable& table, const RobustScanState& scan);

} // namespace qv::robustor
