/*
 * Checks once per load that the table has enough rows, then sets the instruction and passes clicks
 * on real data columns to the program object.
 */
#include "binner/frmDataBinner.h"
#include "FlexGrid.h"
#include "binner/Binner.h"

namespace qv::binner {

frmDataBinner::frmDataBinner(BinnerProgram& binner) : frmData(binner.program()), binner_(binner) {}

void frmDataBinner::AfterLoad() {
    SharedState& s = program().state();
    // Four rows are refused and five pass; a refusal returns before step and instruction are set.
    if (s.Table.RowCount <= 4) {
        s.MsgBox(QString("Less than 5 data rows.") + "\n" + "Choose other file", Exclamation);
        s.InputStatus = "Error";
        return;
    }
    if (binner_.bs.StackMode == StackStacked) s.DataWindowStep = 1;
    SetProceed(ProceedInstruction(binner_.bs));
}

void frmDataBinner::GridClick() { ChooseColumn(grdData->Col()); }

void frmDataBinner::ChooseColumn(int c) {
    if (c < 1 || c > program().state().Table.ColumnCount) return; // the row numbers are no data
    binner_.ChooseColumn(c);
}

} // namespace qv::binner
