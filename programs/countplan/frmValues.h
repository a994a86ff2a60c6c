#pragma once
// "Table of Values": the comment, the results grid and the table of the distance d with the
// means that pass for a list of N.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::countplan {

class CountplanProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(CountplanProgram& module);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    FontSpec CommentFont() const;

private:
    CountplanProgram& module_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblComment;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// The table of values as the grid, the printout and the clipboard take it: the title merged
// over the value columns, N right-aligned.
TableDescription DescribeValuesTable(const std::vector<QStringList>& texts);

} // namespace qv::countplan
