#pragma once
// The graph window: the formula against the data, the results grid, the comment and the
// attach button.
#include "Form.h"
#include "TableDescription.h"
#include "curvematch/Model.h"

class QPushButton;

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::curvematch {

class CurvematchProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(CurvematchProgram& cm);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    PictureBox& Picture() { return *picGraph; }
    QLabel* Comment() const { return lblComment; }
    QPushButton* AttachButton() const { return cmdAdd; }

private:
    CurvematchProgram& cm_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    QPushButton* cmdAdd;
    QLabel* lblComment;
};

// The results grid of the graph and values windows, described once.
TableDescription FitResultsTable(const SharedState& state, const CurvematchState& cm);

} // namespace qv::curvematch
