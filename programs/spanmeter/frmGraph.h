#pragma once
// The graph window in one of two views: "RawData" (the measurements over their dimensions) or
// "Dist" (the projection plane above the contributions); the legend of the groups at the left.
#include "Form.h"
#include "TableDescription.h"
#include "spanmeter/Tables.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::spanmeter {

class SpanmeterProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(SpanmeterProgram& spanmeter);
    void Load() override;

    PictureBox& Picture() { return *picGraph; }
    PictureBox& LowerPicture() { return *picGraph2; }
    FlexGrid& Legend() { return *grdResults; }
    const TableDescription* Table(const QString& grid) const override;

private:
    SpanmeterProgram& spanmeter_;
    TableDescription legend_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    PictureBox* picGraph2;
    FlexGrid* grdResults;
};

// The six legend rows filled into the grid in MainFont, 200 twips below the window's lblFile,
// fitted to their texts; the description it was filled from.
TableDescription FillGroupLegend(Form& window, FlexGrid& grid, const TableTexts& rows);

} // namespace qv::spanmeter
