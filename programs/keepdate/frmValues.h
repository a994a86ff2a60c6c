#pragma once
// The values window: the limit results above the table of values and residuals, with the means
// and the residual standard deviation below the pairs.
#include "DataTable.h"
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::keepdate {

class KeepdateProgram;
struct KeepdateState;

// The values table with its two summary rows and their rules.
TableDescription DegradationValuesTable(const DataTable& table, const KeepdateState& st);
// The rules of that table (those of Thermorate's values table, and a thick rule above the means).
TableDescription DegradationValuesTableOf(const FlexGrid& grid);
void RuleAsDegradationValuesTable(TableDescription& table);

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(KeepdateProgram& keepdate);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;
    FlexGrid& ResultsGrid() { return *grdResults; }
    FlexGrid& ValuesGrid() { return *grdValues; }

private:
    KeepdateProgram& keepdate_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

} // namespace qv::keepdate
