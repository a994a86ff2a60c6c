#pragma once
// The graph window: the grid of cells at the right; title, file label, the display check boxes,
// the results and, after a click on a cell with values, that cell's values at the left.
#include "Form.h"
#include "TableDescription.h"

class QCheckBox;

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::gridcube {

class GridcubeProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(GridcubeProgram& gc);
    void Load() override;
    void Unloading() override;
    const TableDescription* Table(const QString& grid) const override;

    PictureBox& Picture() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    FlexGrid& CellGrid() { return *grdCell; }
    bool CellShown() const;
    QCheckBox* Check(const QString& name) const;

    // A click at (x, y) in the graph's scale; false when it was outside the cells.
    bool ClickAt(double x, double y);
    void DrawGraph();

private:
    void CheckClicked();

    GridcubeProgram& gc_;
    TableDescription results_, cell_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblCell;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    FlexGrid* grdCell;
    QCheckBox *chkNumber, *chkMean, *chkStdv;
};

} // namespace qv::gridcube
