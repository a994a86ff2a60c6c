#pragma once
// The values window: the group results, and under them the table of the view (means and
// standard deviations, or one of the three parts of the range test with its comment and
// Continue).
#include "Form.h"
#include "TableDescription.h"

class QPushButton;

namespace qv {
class FlexGrid;
}

namespace qv::homoset {

class HomosetProgram;
struct ValueTable;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(HomosetProgram& module);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    QLabel& Comment() { return *lblComment; }
    QPushButton& ContinueButton() { return *cmdContinue; }
    const TableDescription* Table(const QString& grid) const override;

private:
    HomosetProgram& module_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblComment;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
    QPushButton* cmdContinue;
};

// The table of a view described once (shown, printed and copied): the means table with the rules
// of a data table; the differences and q-values with thick rules under the column numbers, the
// dimensions and the means; the groups under one centred header.
TableDescription ValuesDescription(const ValueTable& values, const QString& view);

} // namespace qv::homoset
