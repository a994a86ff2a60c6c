#pragma once
// The graph window: the degradation graph at the right, the results grid at the left.
#include "Form.h"
#include "TableDescription.h"
#include "keepdate/ShelfLifeSearch.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::keepdate {

class KeepdateProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(KeepdateProgram& keepdate);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    PictureBox& Picture() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }

private:
    KeepdateProgram& keepdate_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    FlexGrid* grdInterpol;
};

// The results grid from its rows in MainFont, 200 twips below the window's lblFile; the
// description it was filled from.
TableDescription FillResultsGrid(Form& window, FlexGrid& grid, const std::vector<ResultRow>& rows);

} // namespace qv::keepdate
