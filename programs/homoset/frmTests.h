#pragma once
// The tests window: the Bartlett test or the analysis of variance with its interpretation; it
// stays in front until Exit, which shows the graph with the Tests menu brought up to date.
#include "Form.h"
#include "TableDescription.h"

class QPushButton;

namespace qv {
class FlexGrid;
}

namespace qv::homoset {

class HomosetProgram;

class frmTests : public Form {
    Q_OBJECT
public:
    explicit frmTests(HomosetProgram& module);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;
    void Exit();

    FlexGrid& Results() { return *grdResults; }
    // The printed lines under the grid: the bold interpretation and, for the ANOVA, the F-test line.
    QStringList Lines() const { return lines_; }
    const TableDescription* Table(const QString& grid) const override;

private:
    HomosetProgram& module_;
    TableDescription results_;
    QStringList lines_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    QPushButton* cmdExit;
};

} // namespace qv::homoset
