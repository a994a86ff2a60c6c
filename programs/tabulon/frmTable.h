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

// The table's texts as the grid, the printout and the clipboard take them: one column of f at
// the left, the header rows fixed, the merged header runs.
TableDescription DescribeTextTable(const TextTable& table);

class frmTable : public Form {
    Q_OBJECT
public:
    // accuracy: the accuracy window, else the values window.
    frmTable(TabulonProgram& module, bool accuracy);
    void Load() override;

    FlexGrid& Grid() { return *grdTable; }
    const TableDescription* Table(const QString& grid) const override;
    const TextTable& Texts() const { return texts_; }

private:
    TabulonProgram& module_;
    bool accuracy_;
    TextTable texts_;
    TableDescription table_;
    QLabel* lblTitle;
    QLabel* lblRef;
    FlexGrid* grdTable;
};

} // namespace qv::tabulon
