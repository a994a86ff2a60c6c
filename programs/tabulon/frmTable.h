#pragma once
// The two table windows: the table of values (frmValues) and the table of accuracy
// (frmAccuracy) with its reference block below; both show a table described once.
#include "Form.h"
#include "TableDescription.h"
#include "tabulon/Tables.h"

namespace qv {
class FlexGrid;
}

namespace qv::tabulon {

class TabulonProgram;

// Where a table's rules go: the printed pages and the clipboard picture rule the same table
// differently.
enum class RuleTarget { Paper, Picture };

// The table's texts as the grid, the printout and the clipboard take them (one column of f at
// the left, the header rows fixed, the merged header runs), with the rules of the function's
// table of values or of accuracy on that target.
TableDescription DescribeTextTable(const TextTable& table, const QString& function, bool accuracy, RuleTarget target);

class frmTable : public Form {
    Q_OBJECT
public:
    // accuracy: the accuracy window, else the values window.
    frmTable(TabulonProgram& module, bool accuracy);
    void Load() override;

    FlexGrid& Grid() { return *grdTable; }
    // The table as the clipboard picture rules it.
    const TableDescription* Table(const QString& grid) const override;
    // The table as the printed pages rule it.
    const TableDescription& PrintedTable() const { return printed_; }
    const TextTable& Texts() const { return texts_; }

private:
    TabulonProgram& module_;
    bool accuracy_;
    TextTable texts_;
    TableDescription table_, printed_;
    QLabel* lblTitle;
    QLabel* lblRef;
    FlexGrid* grdTable;
};

} // namespace qv::tabulon
