#pragma once
// The overview window: the results of the chosen range, the legend of the twelve symbols, and
// the triangular table with one symbol per pair of columns, with its comment.
#include "DataTable.h"
#include "Form.h"
#include "TableDescription.h"

class QGroupBox;

namespace qv {
class FlexGrid;
}

namespace qv::tandem {

class TandemProgram;
struct PairMatrix;

class frmOverview : public Form {
    Q_OBJECT
public:
    explicit frmOverview(TandemProgram& module);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Overview() { return *grdOverview; }
    QGroupBox& Legend() { return *fraLegend; }
    QLabel& Comment() { return *lblComment; }
    const TableDescription* Table(const QString& grid) const override;

private:
    TandemProgram& module_;
    TableDescription results_, overview_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblComment;
    QGroupBox* fraLegend;
    FlexGrid* grdResults;
    FlexGrid* grdOverview;
};

// The first and last column and the number of data points into a window's grid in MainFont,
// 200 twips under its lblFile; their description.
TableDescription FillPairResultsGrid(Form& window, FlexGrid& grid, const TandemProgram& module);
// The results grid fitted over its two columns and centred in the window.
void PlaceResultsGrid(Form& window, FlexGrid& grid);

// The overview's texts: row 0 the headers of the columns FirstColumn + 1.., column 0 those of
// FirstColumn..LastColumn - 1, the pair cells empty (their symbols are pictures).
TableDescription OverviewDescription(const DataTable& table, const PairMatrix& m);
// The symbol of the pair in grid cell (row, col), 0 for none (left of the diagonal, or T = 0).
int OverviewSymbol(const PairMatrix& m, int row, int col);

// The comment under the overview.
QString OverviewComment();

} // namespace qv::tandem
