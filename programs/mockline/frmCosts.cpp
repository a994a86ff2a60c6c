/*
 * Shows the cost factors as a grid with one input box beside each row, and prints the cost results
 * below. Load fills the grid from the fixed row table, restores accepted values and lays
 * everything out from the fitted grid size. Ok passes the box texts to AcceptCostFactors with the
 * design of the accepted assumptions and draws the results only when that succeeds. Row table,
 * factor values and input boxes share one order, which has to be kept when a factor is added or
 * moved.
 */
#include "mockline/frmCosts.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "mockline/Mockline.h"
#include <QLabel>
#include <QPushButton>

namespace qv::mockline {

const std::array<CostFactorRow, CostFactorCount>& CostFactorRows() {
    static const std::array<CostFactorRow, CostFactorCount> rows = {{
        {"Costs: Capital", "interest, depreciation of equipment", "CU/hour"},
        {"Costs: Material", "reagents, filters, paper, consumables", "CU/calibration"},
        {"Costs: Material", "reagents, filters, paper, consumables", "CU/sample"},
        {"Costs: Infrastructure", "energy, water, wastes", "CU/hour"},
        {"Costs: Personnel", "salaries, expenses, overhead", "CU/hour"},
        {"Operator Time: Calibration solution", "preparation of set of calibration solutions", "min/calibration"},
        {"Operator Time: Sample solution", "preparation of one sample solution", "min/sample"},
        {"Operator Time: Prep. of equipment", "set up, maintenance, tests", "min/day"},
        {"Operator Time: Other", "evaluation, documentation, cleaning", "min/sample"},
        {"Machine Time: Prep. time", "set up, maintenance, tests", "min/day"},
        {"Machine Time: Idle time", "warm up, stabilization of base line", "min/day"},
        {"Machine Time: Time per single run", "time for analysis incl. pre/post run conditioning", "minutes"},
        {"Number: Calibrations per day", "number of full calibrations (n solutions, m repeats) per day", "#/day"},
        {"Number: Samples per day", "number of samples analyzed per day", "#/day"},
    }};
    return rows;
}

namespace {

// The order must match CostFactorRows. Index 5, for instance, is the operator time per set of
// calibration solutions in both, and it is shown in txtInput(6), because box 0 is the heading.
std::array<double, CostFactorCount> FactorValues(const CostFactors& f) {
    return {f.CapitalRate,
            f.MaterialPerCalibration,
            f.MaterialPerSample,
            f.InfrastructureRate,
            f.PersonnelRate,
            f.OperatorCalibrationMinutes,
            f.OperatorSampleMinutes,
            f.OperatorEquipmentMinutes,
            f.OperatorOtherMinutes,
            f.MachinePrepMinutes,
            f.MachineIdleMinutes,
            f.MachineRunMinutes,
            double(f.CalibrationsPerDay),
            double(f.SamplesPerDay)};
}

} // namespace

frmCosts::frmCosts(MocklineProgram& ml) : Form(ml.program(), "frmCosts"), ml_(ml) {
    SetBackColor(ColorLightCyan);
    SetCaption("Costs");
    setFont(ToQFont({"Arial", 9, false, false}));
    grdCosts = new FlexGrid(this);
    grdCosts->setObjectName("grdCosts");
    grdCosts->SetScrollBars(0);
    // Box 0 is a grey, read-only heading that cannot take the focus; boxes 1 to CostFactorCount
    // take the input.
    for (int i = 0; i <= CostFactorCount; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("txtInput(%1)").arg(i));
        box->setStyleSheet("QLineEdit { background-color: " + ColorCss(i == 0 ? Color(0xC0C0C0) : ColorYellow) + "; }");
        if (i == 0) {
            box->setText(" Value [CU]");
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::NoFocus);
        }
        txtInput[size_t(i)] = box;
    }
    cmdOk = MakeOkButton(this, "cmdOk");
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    cmdExit = MakeExitButton(this, "cmdExit");
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
    lblCU = MakeLabel(this, "lblCU", " CU: local currency units, e.g. $, \u00A3, DM, Fr");
    picCosts = new PictureBox(this);
    picCosts->setObjectName("picCosts");
    picCosts->SetBackColor(ColorWhite);
    picCosts->hide();
}

void frmCosts::Load() {
    FlexGrid& g = *grdCosts;
    g.SetGridFont(Picture1().Font());
    g.SetRows(CostFactorCount + 1);
    g.SetCols(3);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTextMatrix(0, 0, "Cost Category");
    g.SetTextMatrix(0, 1, "Example");
    g.SetTextMatrix(0, 2, "Unit");
    for (int i = 1; i <= CostFactorCount; ++i) {
        const CostFactorRow& r = CostFactorRows()[size_t(i - 1)];
        g.SetTextMatrix(i, 0, r.Category);
        g.SetTextMatrix(i, 1, r.Example);
        g.SetTextMatrix(i, 2, r.Unit);
    }
    // Only factors accepted before are put back; otherwise the boxes are left as they are.
    if (ml_.ms.CostsAccepted == "Costs") {
        const auto v = FactorValues(ml_.ms.Factors);
        for (int i = 1; i <= CostFactorCount; ++i) txtInput[size_t(i)]->setText(PlainNumberText(v[size_t(i - 1)]));
    }
    // A provisional size for fitting the grid; the final one is set at the end, once the grid's
    // measurements are known.
    SetGeometryTwips(0, 0, 16000, 7000);
    g.SetLeft(100);
    g.SetTop(100);
    FitGridColumnsAll(*this, g, 0, 2);
    FitGridSize(g);
    FitGridToForm(*this, g);
    // Equal rows of 300 twips match the spacing of the input boxes. The changed heights make a
    // second FitGridSize necessary.
    for (int r = 0; r <= CostFactorCount; ++r) g.SetRowHeight(r, 300);
    FitGridSize(g);
    // The boxes overlap the right edge of the grid by 30 twips, and at 310 high on a spacing of
    // 300 they overlap each other by 10, so no gaps show.
    const int left = g.Left() + g.Width() - 30;
    for (int i = 0; i <= CostFactorCount; ++i) {
        PlaceTwips(txtInput[size_t(i)], left, g.Top() + 300 * i, 1400, 310);
        txtInput[size_t(i)]->show();
    }
    const int labelTop = g.Top() + g.Height() + 100;
    Picture1().SetFont({"Arial", 9, false, false});
    const int labelWidth = int(Picture1().TextWidth(lblCU->text())) + 200;
    // Right-aligned with the input boxes, whose right edge is at left + 1400.
    PlaceTwips(lblCU, left + 1400 - labelWidth, labelTop, labelWidth, 300);
    lblCU->show();
    // The buttons run leftwards from the label: with the label at 8000, OK starts at 6500 and Exit
    // at 5100.
    PlaceTwips(cmdOk, LeftTwipsOf(lblCU) - 200 - 1300, labelTop, 1300, 450);
    PlaceTwips(cmdExit, LeftTwipsOf(cmdOk) - 100 - 1300, labelTop, 1300, 450);
    // Under the buttons: at their height the three lines would not fit beside them.
    picCosts->Move(g.Left(), labelTop + 550, 7000, 1000);
    cmdOk->raise();
    cmdExit->raise();
    const int width = left + 1400 + 200;
    // Repeats the 550 offset and 1000 height of picCosts and adds 500 below; change them together.
    const int height = labelTop + 550 + 1000 + 500;
    // Centred horizontally: a width of 12000 on a screen of 15000 starts at 1500. A form wider
    // than the screen starts at 0, so its left edge stays visible.
    SetGeometryTwips(std::max(0, (program().state().ScreenWidth - width) / 2), 0, width, height);
    txtInput[1]->setFocus();
}

void frmCosts::Ok() {
    std::array<QString, CostFactorCount> boxes;
    // Shifts from box numbers starting at 1 to factor indexes starting at 0.
    for (int i = 1; i <= CostFactorCount; ++i) boxes[size_t(i - 1)] = txtInput[size_t(i)]->text();
    const SimulationAssumptions& a = ml_.ms.Assumptions;
    const std::optional<CostResults> r =
        AcceptCostFactors(boxes, ml_.ms.Factors, ml_.ms.CostsAccepted, program().state(), a.SolutionCount,
                          a.RepeatsPerSolution, a.RepeatsPerSample);
    // Without a result the stored costs and any lines already drawn stay as they were.
    if (!r) return;
    ml_.ms.Costs = *r;
    picCosts->show();
    // Clears the lines of an earlier OK, which the new ones would otherwise overprint.
    picCosts->Cls();
    Canvas& c = picCosts->canvas();
    c.ScaleTwips();
    c.SetFont({"Arial", 9, false, false});
    c.ForeColor = ColorBlack;
    c.CurrentX = 0;
    c.CurrentY = 100;
    for (const CostLine& line : CostResultLines(*r)) {
        c.Print(line.Label, false);
        // Starts each value at the same column, whatever the length of its label.
        c.Tab(35);
        c.Print(line.Value);
    }
    picCosts->update();
}

void frmCosts::Exit() {
    program().Unload(this);
    // The current main window is looked up only after this form is unloaded, and both are gone
    // before the graph is shown.
    program().Unload(program().CurrentMainWindow());
    program().Show("frmGraph");
    SharedState& s = program().state();
    // Drops only a leftover "Error"; any other status is kept.
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

} // namespace qv::mockline
