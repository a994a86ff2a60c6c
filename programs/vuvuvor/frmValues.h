#pragma once
// The values window: the results grid over the table of the points, the new vector and the
// residuals, with the buttons for another simulation and for the attach.
#include "Form.h"
#include "TableDescription.h"

class QPushButton;

namespace qv {
class FlexGrid;
}

namespace qv::vuvuvor {

class VuvuvorProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(VuvuvorProgram& vu);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    QPushButton* NewButton() const { return cmdNew; }
    QPushButton* AttachButton() const { return cmdAdd; }

private:
    VuvuvorProgram& vu_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
    QPushButton* cmdNew;
    QPushButton* cmdAdd;
};

// The table of values, described once: shown, printed and copied with the rules of a data table.
TableDescription ZadavarValuesTable(const VuvuvorProgram& vu);

} // namespace qv::vuvuvor
