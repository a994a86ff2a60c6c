#pragma once
// The chart window: the cumulative-sum chart and the results grid.
#include "Form.h"
#include "TableDescription.h"
#include "driftchart/Drift.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::driftchart {

class DriftchartProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(DriftchartProgram& driftchart);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    PictureBox& Picture() { return *picGraph; }

private:
    DriftchartProgram& driftchart_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
};

// The results grid of the graph and values windows, described once.
TableDescription DriftResultsTable(const SharedState& state, const DriftchartState& d);

} // namespace qv::driftchart
