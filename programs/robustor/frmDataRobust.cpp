/*
 * Turns a click on the data grid into a column choice: the table is checked on loading, then a
 * click passes its column to RobustorProgram::ChooseVector, which asks and scans.
 */
#include "robustor/frmDataRobust.h"
#include "FlexGrid.h"
#include "robustor/Robustor.h"

namespace qv::robustor {

frmDataRobust::frmDataRobust(RobustorProgram& robustor) : frmData(robustor.program()), robustor_(robustor) {}

void frmDataRobust::AfterLoad() {
    if (AcceptRobustTable(program().state())) SetProceed(ColumnInstruction());
}

void frmDataRobust::GridClick() { ChooseVector(grdData->Col()); }

void frmDataRobust::ChooseVector(int c) {
    if (c < 1 || c > program().state().Table.ColumnCount) return; // the row numbers are no data
    robustor_.ChooseVector(c);
}

} // namespace qv::robustor
