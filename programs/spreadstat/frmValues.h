#pragma once
// The table window: the main results, and under them the confidence limits of the view at the
// six probabilities under one merged title.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::spreadstat {

class SpreadstatProgram;
struct ValuesTable;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(SpreadstatProgram& module);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    const TableDescription* Table(const QString& grid) const override;

private:
    SpreadstatProgram& module_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// The table of values of a view, described once: shown in grdValues, printed and copied. The
// title merged over the six level columns; in the "Mean" view the empty row between the
// population and the mean framed by thick rules.
TableDescription MeanSdValuesDescription(const ValuesTable& values, bool meanView);

} // namespace qv::spreadstat
