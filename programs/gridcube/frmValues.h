#pragma once
// The table window: the results and, by ViewMode, the statistics of the occupied cells
// ("values"), the chosen points with their cells ("data") or the cell file ("new file").
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::gridcube {

class GridcubeProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(GridcubeProgram& gc);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;
    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }

private:
    GridcubeProgram& gc_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

} // namespace qv::gridcube
