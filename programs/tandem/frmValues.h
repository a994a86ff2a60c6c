#pragma once
// The values window: the results of the chosen range and one table of the matrix by the view
// (the columns' means and standard deviations, or the pairs' r, t, P or sums of squares), with
// the view's comment.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::tandem {

class TandemProgram;
struct ValueTable;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(TandemProgram& module);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    const FlexGrid& Values() const { return *grdValues; }
    QLabel& Comment() { return *lblComment; }
    const TableDescription* Table(const QString& grid) const override;

private:
    TandemProgram& module_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblComment;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// A view's table described once (shown, printed, copied): framed, thin rules under the value
// rows and after every column, thick rules after the row names and under the dimensions (and,
// for the means table, under the column numbers).
TableDescription PairTableDescription(const ValueTable& values, const QString& view);

} // namespace qv::tandem
