#pragma once
// The graph window: the simulated calibration (view "calib") or its check (view "check") in
// the line family's graph window, with the main results and the New Simulation / New Check
// button under them.
#include "LineGraph.h"

class QPushButton;

namespace qv::mockline {

class MocklineProgram;

class frmGraph : public LineGraphWindow {
    Q_OBJECT
public:
    explicit frmGraph(MocklineProgram& ml);

protected:
    QString GraphTitle() const override;
    void PlaceSubtitle(QLabel* label) override;
    TableDescription FillResults(FlexGrid& grid) override;
    void Built() override;

private:
    bool Check() const;
    MocklineProgram& ml_;
    QPushButton* cmdNew;
};

} // namespace qv::mockline
