#pragma once
// The graph window: both point sets, both lines with their bands, the cumulative overlap curve
// and the crossing's confidence interval at the right; title, file labels and main results left.
#include "Canvas.h"
#include "FittedLine.h"
#include "Form.h"
#include "SharedState.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::vivuvadov {

class VivuvadovProgram;
struct VivuvadovState;

// The graph on a picture (in its screen scale already) or on the printer (in its graph scale).
void DrawRidedizozionGraph(Canvas& target, GraphTarget kind, const SharedState& state, const VivuvadovState& vs);

// The main results as a described table: the header's 9 rows or all 22.
TableDescription RidedizozionResultsTable(const SharedState& state, const VivuvadovState& vs, bool headerOnly);
// The header (rows 0-8) into the grid in MainFont, 200 twips below the window's lower file label.
TableDescription FillRegressionHeader(Form& window, FlexGrid& grid, const VivuvadovState& vs);
TableDescription FillRidedizozionResults(Form& window, FlexGrid& grid, const VivuvadovState& vs);

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(VivuvadovProgram& vivuvadov);
    void Load() override;

    PictureBox& Graph() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    const TableDescription* Table(const QString& grid) const override;

private:
    VivuvadovProgram& vivuvadov_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblFile2;
    PictureBox* picGraph;
    FlexGrid* grdResults;
};

} // namespace qv::vivuvadov
