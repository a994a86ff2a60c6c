/*
 * Turns clicks on the data grid into column choices. A click passes ChooseVector's range check and
 * goes to KeepdateProgram::ColumnClicked; the window itself keeps no record of the choice.
 */
#include "keepdate/frmDataKeep.h"
#include "FlexGrid.h"
#include "Program.h"
#include "keepdate/Keepdate.h"

namespace qv::keepdate {

frmDataKeep::frmDataKeep(KeepdateProgram& keepdate) : frmData(keepdate.program()), keepdate_(keepdate) {}

void frmDataKeep::AfterLoad() {
    frmData::AfterLoad();
    if (program().state().InputStatus != "Error") SetProceed("Select column for independent variable x (time)");
}

void frmDataKeep::GridClick() { ChooseVector(grdData->Col()); }

void frmDataKeep::ChooseVector(int c) {
    if (c < 1 || c > program().state().Table.ColumnCount) return; // the row numbers are no data
    keepdate_.ColumnClicked(c);
}

} // namespace qv::keepdate
