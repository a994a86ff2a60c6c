#pragma once
// The values window: the results grid over the table of the points, the formula's values and
// the residuals, with the attach button.
#include "Form.h"
#include "TableDescription.h"
#include "curvematch/Model.h"

class QPushButton;

namespace qv {
class FlexGrid;
}

namespace qv::curvematch {

class CurvematchProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(CurvematchProgram& cm);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    QPushButton* AttachButton() const { return cmdAdd; }

private:
    CurvematchProgram& cm_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
    QPushButton* cmdAdd;
};

// The table of values, described once: shown, printed and copied.
TableDescription FitValuesTable(const SharedState& state, const CurvematchState& cm);

} // namespace qv::curvematch
