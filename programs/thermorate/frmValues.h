#pragma once
// The values window: the main results of all temperatures side by side (view "Results"), or one
// temperature's fit results above its values and residuals (view "Values"), stepped with
// "Continue for next temperature".
#include "Form.h"
#include "TableDescription.h"

class QPushButton;

namespace qv {
class FlexGrid;
}

namespace qv::thermorate {

class ThermorateProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(ThermorateProgram& thermorate);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    FlexGrid& ResultsGrid() { return *grdResults; }
    FlexGrid& ValuesGrid() { return *grdValues; }
    QPushButton& ContinueButton() { return *cmdContinue; }
    // "Continue for next temperature".
    void Continue();

private:
    ThermorateProgram& thermorate_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
    QPushButton* cmdContinue;
};

} // namespace qv::thermorate
