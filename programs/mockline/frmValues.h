#pragma once
// "Table of Values": the detailed calibration (view "calib", one row per point with the means
// and the residual SD) or the check (view "check", one row per solution) under the assumptions.
#include "Form.h"
#include "TableDescription.h"
#include "mockline/Accept.h"

class QLabel;
class QPushButton;

namespace qv {
class FlexGrid;
class Program;
} // namespace qv

namespace qv::mockline {

class MocklineProgram;

inline constexpr Color SummaryRowColor = 0xC0FFFF;

// The two tables as the window, the printout and the clipboard show them.
TableDescription CheckTable(const MocklineState& ms);
TableDescription DetailedTable(const MocklineState& ms);

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(MocklineProgram& ml);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

private:
    MocklineProgram& ml_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
    QPushButton* cmdNew;
};

// The table window's printout in the view set: the assumptions at the head of every page, the
// values paged below them.
void PrintValuesPages(Program& program);

} // namespace qv::mockline
