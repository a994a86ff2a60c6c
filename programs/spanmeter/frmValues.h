#pragma once
// The table window: the legend of the groups and below it the table of means (per dimension)
// or the table of distances (per object), by ViewMode "Means" or "Dist".
#include "Form.h"
#include "TableDescription.h"
#include "spanmeter/Tables.h"

namespace qv {
class FlexGrid;
} // namespace qv

namespace qv::spanmeter {

class SpanmeterProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(SpanmeterProgram& spanmeter);
    void Load() override;

    FlexGrid& Legend() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    const TableDescription* Table(const QString& grid) const override;

private:
    SpanmeterProgram& spanmeter_;
    TableDescription legend_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// The table of means: two header rows over the dimensions, ruled as a two-header table.
TableDescription MeansTableDescription(const GroupResults& results);
// The table of distances: three header rows with the merged group headers, then the objects
// of A and of B, a thick rule between the two groups.
TableDescription DistanceTableDescription(const GroupSelection& groups, const GroupResults& results);

// Each column first .. last as wide as the larger of "88888" and its widest text from row 2 on,
// plus 200 twips: the headers above are fitted over the columns afterwards.
void FitGridColumnsBelowHeaders(Form& window, FlexGrid& grid, int firstCol, int lastCol);

} // namespace qv::spanmeter
