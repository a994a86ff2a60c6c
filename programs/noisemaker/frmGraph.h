#pragma once
// "Display Graph and Results": the simulation, its results grid, and the buttons for a new
// simulation and for the attach.
#include "Form.h"
#include "TableDescription.h"
#include "noisemaker/Simulation.h"

class QPushButton;

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::noisemaker {

class NoisemakerProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(NoisemakerProgram& nm);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    PictureBox& Picture() { return *picGraph; }
    QPushButton* NewButton() const { return cmdNew; }
    QPushButton* AttachButton() const { return cmdAdd; }

private:
    NoisemakerProgram& nm_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    QPushButton* cmdNew;
    QPushButton* cmdAdd;
};

// The results grid described once: five rows of label and value.
TableDescription NoiseResultsTable(const NoisemakerState& nm);

} // namespace qv::noisemaker
