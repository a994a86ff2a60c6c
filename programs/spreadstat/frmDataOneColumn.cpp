/*
 * Lets the user pick the one column to analyse by clicking in the data grid. AfterLoad refuses a
 * table with too few rows before any prompt is set; a confirmed click stores the column and starts
 * the computation through the module.
 */
#include "spreadstat/frmDataOneColumn.h"
#include "FlexGrid.h"
#include "Program.h"
#include "spreadstat/Spreadstat.h"

namespace qv::spreadstat {

frmDataOneColumn::frmDataOneColumn(SpreadstatProgram& module) : frmData(module.program()), module_(module) {}

void frmDataOneColumn::AfterLoad() {
    SharedState& s = program().state();
    const QString refusal = DataRowsMessage(s.Table);
    if (!refusal.isEmpty()) {
        s.MsgBox(refusal, Exclamation);
        s.InputStatus = "Error";
        return;
    }
    SetProceed(SelectColumnText);
    s.DataWindowStep = 1;
}

void frmDataOneColumn::GridClick() { ChooseVector(grdData->Col()); }

void frmDataOneColumn::ChooseVector(int c) {
    SharedState& s = program().state();
    if (c < 1 || c > s.Table.ColumnCount) return; // the row-number column is no data column
    if (s.MsgBox(ConfirmColumnQuestion(c), YesNo | Question) != AnswerYes) return;
    // Must come before ColumnsChosen, which takes the column from Stats.
    module_.st.Stats.Column = c;
    module_.ColumnsChosen();
}

} // namespace qv::spreadstat
