#pragma once
// The table window: the results grid over the point table (view "Values") or over the group
// table with the regression results (view "Results").
#include "Form.h"
#include "TableDescription.h"
#include "zodez/Results.h"

namespace qv {
class FlexGrid;
class PictureBox;
class Program;
} // namespace qv

namespace qv::zodez {

class ZodezProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(ZodezProgram& z);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    const TableDescription* Table(const QString& grid) const override;

private:
    ZodezProgram& z_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// A value table described for the grid, the printed pages and the clipboard picture: three
// fixed header rows and the number column, the equal titles merged, thin rules between the rows
// and columns (through row 0 only between different titles), thick rules under rows 0 and 2
// (and under the last pair when the table has summary rows) and after column 0.
TableDescription DescribeValueTable(const ValueTable& table);

// The table window's values grid into a clipboard picture, drawn from its description (the
// point table in the view "Values", the group table in the view "Results"). false when nothing
// was drawn (a picture too large has given its message).
bool RenderPointTable(Program& program, frmValues& window, PictureBox& picture);
bool RenderGroupTable(Program& program, frmValues& window, PictureBox& picture);

// Print Results and Print Values: the table window shown in the current view, its results
// table at the head of every page and its values table paged below it.
bool PrintValueTables(Program& program, const QString& windowName = "frmValues");

} // namespace qv::zodez
