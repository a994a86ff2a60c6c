#include "spanmeter/frmDataSpan.h"
#include "FlexGrid.h"
#include "spanmeter/Spanmeter.h"

namespace qv::spanmeter {

frmDataSpan::frmDataSpan(SpanmeterProgram& spanmeter) : frmData(spanmeter.program()), spanmeter_(spanmeter) {}

void frmDataSpan::AfterLoad() {
    SharedState& s = program().state();
    // Every load starts the choice anew; the results of the last complete one stay.
    spanmeter_.ss.Choice = {};
    if (!CheckGroupTableShape(s, s.Table).isEmpty()) return;
    SetProceed(FirstGroupPrompt());
    s.DataWindowStep = 1;
}

void frmDataSpan::GridClick() { ChooseColumn(grdData->Col()); }

void frmDataSpan::ChooseColumn(int c) {
    if (c < 1 || c > program().state().Table.ColumnCount) return; // the row numbers are no object
    spanmeter_.ClickGroupColumn(c);
}

} // namespace qv::spanmeter
