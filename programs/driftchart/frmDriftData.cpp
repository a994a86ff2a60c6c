/*
 * Turns clicks on the data grid into the choice of x and then y, with DataWindowStep in the shared
 * state recording which of the two is due. Each click asks for confirmation, and a refusal changes
 * nothing. The second confirmed column hands control to the module's ColumnsChosen, which may set
 * the step back.
 */
#include "driftchart/frmDriftData.h"
#include "FlexGrid.h"
#include "Program.h"
#include "driftchart/Driftchart.h"

namespace qv::driftchart {

frmDriftData::frmDriftData(DriftchartProgram& driftchart) : frmData(driftchart.program()), driftchart_(driftchart) {}

void frmDriftData::AfterLoad() {
    SharedState& s = program().state();
    if (s.Table.RowCount < 5) {
        s.MsgBox(QString("Less than 5 data rows.") + "\n" + "Choose other file", Exclamation);
        s.InputStatus = "Error";
        return;
    }
    SetProceed(XPromptText());
    s.DataWindowStep = 1;
}

void frmDriftData::GridClick() { ChooseColumnOrRow(Grid().Col()); }

void frmDriftData::ChooseColumnOrRow(int c) {
    SharedState& s = program().state();
    // Both ends are valid columns: with two data columns 0, 1 and 2 pass, while -1 and 3 are
    // ignored.
    if (c < 0 || c > s.Table.ColumnCount) return;
    const QString column = QString::number(c);
    if (s.DataWindowStep == 1) {
        if (s.MsgBox("Confirm column " + column + " as independent variable x", YesNo | Question) != AnswerYes) return;
        s.XColumn = c;
        s.DataWindowStep = 2;
        SetProceed(YPromptText(c));
    } else if (s.DataWindowStep == 2) {
        if (c == s.XColumn) {
            s.MsgBox("The stochastic variable cannot be the same as the independent variable", Exclamation);
            return;
        }
        if (s.MsgBox("Confirm column " + column + " as stochastic variable y", YesNo | Question) != AnswerYes) return;
        s.YColumn = c;
        // Has to stay the last action here: when the series loads, the call unloads this very
        // window.
        driftchart_.ColumnsChosen();
    }
}

} // namespace qv::driftchart
