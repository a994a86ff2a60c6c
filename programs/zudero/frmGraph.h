#pragma once
// The graph window: the raw points and the filter's trace, the results grid, the attach button
// and, while an interpolation mode is on, the interpolation grid.
#include "Form.h"
#include "TableDescription.h"

class QPushButton;

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::zudero {

class ZuderoProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(ZuderoProgram& zu);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    // The picture drawn anew and the interpolation grid filled from the state.
    void ShowInterpolation();

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Interpol() { return *grdInterpol; }
    PictureBox& Picture() { return *picGraph; }
    QPushButton* AttachButton() const { return cmdAdd; }

private:
    void Redraw();
    void FillInterpolation();
    // Its height from its rows, limited to the room below its top.
    void FitInterpolationGrid();

    ZuderoProgram& zu_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    FlexGrid* grdInterpol;
    QPushButton* cmdAdd;
};

// The results grid of the graph and values windows, described once.
TableDescription SmoothResultsTable(const ZuderoProgram& zu);

} // namespace qv::zudero
