#pragma once
// "Costs": fourteen cost factors typed into yellow boxes beside their table, and what one
// result costs under the simulated design.
#include "Form.h"
#include "mockline/Costs.h"
#include <QLineEdit>
#include <array>

class QLabel;
class QPushButton;

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::mockline {

class MocklineProgram;

// The table's rows: category, example and unit of each factor.
struct CostFactorRow {
    QString Category, Example, Unit;
};
const std::array<CostFactorRow, CostFactorCount>& CostFactorRows();

class frmCosts : public Form {
    Q_OBJECT
public:
    explicit frmCosts(MocklineProgram& ml);
    void Load() override;
    bool KeepsInFront() const override { return true; }

    void Ok();
    void Exit();
    QLineEdit* Input(int i) const { return txtInput[size_t(i)]; }
    PictureBox& Results() { return *picCosts; }

private:
    MocklineProgram& ml_;
    FlexGrid* grdCosts;
    std::array<QLineEdit*, CostFactorCount + 1> txtInput{};
    QPushButton *cmdOk, *cmdExit;
    QLabel* lblCU;
    PictureBox* picCosts;
};

} // namespace qv::mockline
