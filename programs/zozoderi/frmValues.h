#pragma once
// The table of values: every i with x(i), the running mean and standard deviation, their limits
// and whether the limits bracket the true values.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::zozoderi {

class ZozoderiProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(ZozoderiProgram& module);
    void Load() override;

    FlexGrid& Values() { return *grdValues; }
    const TableDescription* Table(const QString& grid) const override;

private:
    ZozoderiProgram& module_;
    TableDescription table_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdValues;
};

} // namespace qv::zozoderi
