#pragma once
// The graph window: the densities above the cumulative distributions at the right, the title,
// file label, the test's subtitle and the results at the left.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::durovodave {

class DurovodaveProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(DurovodaveProgram& program);
    void Load() override;

    PictureBox& DensityPicture() { return *picGraph; }
    PictureBox& CumulativePicture() { return *picGraph2; }
    FlexGrid& Results() { return *grdResults; }
    const TableDescription* Table(const QString& grid) const override;

private:
    DurovodaveProgram& duro_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblSubtitle;
    PictureBox* picGraph;
    PictureBox* picGraph2;
    FlexGrid* grdResults;
};

} // namespace qv::durovodave
