#pragma once
// "Table of Values": the table of levels over the table of the walk's steps ("Opt") or of the
// effects ("Effects").
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::trivar {

class TrivarProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(TrivarProgram& module);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;
    FlexGrid& Levels() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }

private:
    TrivarProgram& module_;
    TableDescription levels_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

} // namespace qv::trivar
