/*
 * Checks a loaded table for at least three columns and three rows, then opens the column choice at
 * step 1. Grid clicks are range-checked here and passed to the callback given at construction.
 */
#include "cubeview/frmCubeData.h"
#include "FlexGrid.h"
#include "Program.h"
#include "cubeview/CubeGeometry.h"

namespace qv::cubeview {

frmCubeData::frmCubeData(Program& program, std::function<void(int)> click)
    : qv::frmData(program), click_(std::move(click)) {}

void frmCubeData::AfterLoad() {
    SharedState& s = program().state();
    const DataTable& t = s.Table;
    const auto refuse = [&s](const QString& text) {
        s.MsgBox(text + "\n" + "Choose other file", Exclamation);
        s.InputStatus = "Error";
    };
    // Columns are tested first: a 2 by 2 table gets only the column message.
    if (t.ColumnCount < 3) {
        refuse("Less than 3 data columns.");
    } else if (t.RowCount < 3) {
        refuse("Less than 3 data rows.");
    } else {
        SetProceed(AbscissaInstruction());
        s.DataWindowStep = 1;
    }
}

void frmCubeData::GridClick() { ClickColumn(grdData->Col()); }

void frmCubeData::ClickColumn(int c) {
    if (c < 1 || c > program().state().Table.ColumnCount) return; // the row numbers are no column
    click_(c);
}

} // namespace qv::cubeview
