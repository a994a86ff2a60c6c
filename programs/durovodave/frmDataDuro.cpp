#include "durovodave/frmDataDuro.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "durovodave/Durovodave.h"

namespace qv::durovodave {

frmDataDuro::frmDataDuro(DurovodaveProgram& program) : frmData(program.program()), duro_(program) {
    // The grid is refitted to the window as it scrolls.
    disconnect(grdData, &FlexGrid::Scroll, nullptr, nullptr);
    connect(grdData, &FlexGrid::Scroll, this, [this] { FitGridToContents(*this, *grdData); });
}

void frmDataDuro::AfterLoad() {
    frmData::AfterLoad(); // one column or fewer than 3 rows refused
    SharedState& s = program().state();
    if (s.InputStatus == "Error") return;
    const VectorChoiceOutcome start = StartVectorChoice(s);
    SetProceed(start.ProceedText);
}

void frmDataDuro::GridClick() { ChooseVector(grdData->Col()); }

void frmDataDuro::ChooseVector(int c) {
    if (c < 1 || c > program().state().Table.ColumnCount) return; // the row numbers are no data
    duro_.ChooseColumn(c);
}

} // namespace qv::durovodave
