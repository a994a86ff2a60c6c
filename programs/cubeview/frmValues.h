#pragma once
// The table window: the six result rows, and every point with its three-dimensional values and
// its projected coordinates at the current angle.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::cubeview {

class CubeviewProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(CubeviewProgram& cv);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }

private:
    CubeviewProgram& cv_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

} // namespace qv::cubeview
