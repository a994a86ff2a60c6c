#pragma once
// The graph window: the graph of the view (population and mean, or the standard deviation) in a
// square picture at the right, the title, file label, main results and legend at the left.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::spreadstat {

class SpreadstatProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(SpreadstatProgram& module);
    void Load() override;

    PictureBox& Picture() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    const TableDescription* Table(const QString& grid) const override;

private:
    SpreadstatProgram& module_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
};

// The main results into the grid of the graph or table window: the grid's font and place under
// the window's lblFile, its rows (the specification limits only in the "Mean" view); their
// description.
TableDescription FillMeanSdResults(Form& window, FlexGrid& grid, SpreadstatProgram& module);

} // namespace qv::spreadstat
