#pragma once
// The graph window: the view's graph ("MeansG" or "Grouped") in a square picture at the right,
// the title, file label, the three group results and the conclusions at the left.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::homoset {

class HomosetProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(HomosetProgram& module);
    void Load() override;
    // The scale dialog describes the graph in view: it goes with it.
    void Unloading() override;

    PictureBox& Picture() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    const TableDescription* Table(const QString& grid) const override;

private:
    HomosetProgram& module_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
};

// The three group results (columns, N, grand mean) into a window's grid in MainFont, 200 twips
// under its lblFile; their description.
TableDescription FillGroupResultsGrid(Form& window, FlexGrid& grid, const HomosetProgram& module);

} // namespace qv::homoset
