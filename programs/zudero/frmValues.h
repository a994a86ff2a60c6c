#pragma once
// The values window: the results grid over the table of the points, their smoothed values and
// residuals, with the attach button.
#include "Form.h"
#include "TableDescription.h"

class QPushButton;

namespace qv {
class FlexGrid;
}

namespace qv::zudero {

class ZuderoProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(ZuderoProgram& zu);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    QPushButton* AttachButton() const { return cmdAdd; }

private:
    ZuderoProgram& zu_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
    QPushButton* cmdAdd;
};

// The table of values, described once: shown, printed and copied. "original" and "after
// smoothing" are merged over their column pairs; thick rules under rows 0, 1 and 3 and after
// columns 0 and 2.
TableDescription SmoothValuesTable(const ZuderoProgram& zu);

} // namespace qv::zudero
