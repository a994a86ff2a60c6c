#pragma once
// The graph window: the measured and the new points with the residual bars, the results grid,
// and while a new vector waits the buttons for another simulation and for the attach.
#include "Form.h"
#include "TableDescription.h"

class QPushButton;

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::vuvuvor {

class VuvuvorProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(VuvuvorProgram& vu);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    PictureBox& Picture() { return *picGraph; }
    QPushButton* NewButton() const { return cmdNew; }
    QPushButton* AttachButton() const { return cmdAdd; }

private:
    VuvuvorProgram& vu_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    QPushButton* cmdNew;
    QPushButton* cmdAdd;
};

// The results grid of the graph and values windows, described once.
TableDescription ZadavarResultsTable(const VuvuvorProgram& vu);

} // namespace qv::vuvuvor
