/*
 * Adapts the shared line graph window to the simulation. Title, subtitle and button text depend on
 * the view mode, which is read afresh at each call instead of being kept. The button is created
 * hidden and placed only in Built, because its position depends on the result grid.
 */
#include "mockline/frmGraph.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Form.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "mockline/Mockline.h"
#include "mockline/ResultRows.h"
#include <QPushButton>

namespace qv::mockline {

frmGraph::frmGraph(MocklineProgram& ml) : LineGraphWindow(ml.program(), ml), ml_(ml) {
    cmdNew = MakeButton(this, "cmdNew", "New Simulation", ColorGreen);
    cmdNew->hide();
    connect(cmdNew, &QPushButton::clicked, this, [this] { ml_.NewSimulationCommand(false); });
}

bool frmGraph::Check() const { return ml_.program().state().ViewMode == "check"; }

QString frmGraph::GraphTitle() const { return Check() ? "Check Simulated Calibration" : "Simulate Calibration"; }

void frmGraph::PlaceSubtitle(QLabel* label) {
    QString caption = ml_.ms.Assumptions.Weighted ? "Weighted Linear Regression" : "Linear Regression";
    if (Check())
        caption = " " + QString::number(ml_.ms.Assumptions.RepeatsPerSample) + " determinations per simulated conc.";
    PlaceSubtitleLabel(*this, label, caption, 1);
}

TableDescription frmGraph::FillResults(FlexGrid& grid) {
    return FillFitResultRows(*this, grid, ml_.ms, {ml_.LowerSpec, ml_.UpperSpec, ml_.ResidualFactorValue});
}

void frmGraph::Built() {
    FlexGrid& g = Results();
    cmdNew->setText(Check() ? "New Check" : "New Simulation");
    // Centres the button under the grid: a grid at 1000 and 4400 wide gives 1000 + (4400 - 2400) /
    // 2 = 2000.
    PlaceTwips(cmdNew, g.Left() + (g.Width() - 2400) / 2, g.Top() + g.Height() + 100, 2400, 450);
    cmdNew->setVisible(!program().state().Interpolation.On());
    // isVisible() is also false while the window itself is hidden, so no focus is set then.
    if (cmdNew->isVisible()) cmdNew->setFocus();
}

} // namespace qv::mockline
