/*
 * Runs the typing of a new column's header and dimension: BeginHeaderEntry marks the header cell,
 * then each Enter goes through EnterHeaderOrDimension, which stores the text by the step in
 * SharedState and moves or ends the entry.
 */
#include "HeaderAndDimensionEntry.h"
#include "ComputedColumn.h"
#include "FlexGrid.h"
#include <QLineEdit>

namespace qv {

namespace {
// With CurrentCell the passed row and column are replaced by the grid's selection, so this must
// run before the selection moves to the dimension cell.
void GiveMarkBack(FlexGrid& grid, int row, int column, EntryCellReset reset) {
    if (reset == EntryCellReset::CurrentCell) {
        row = grid.Row();
        column = grid.Col();
    }
    grid.SetCellBackColor(row, column, grid.BackColorFixed());
}
} // namespace

void BeginHeaderEntry(FlexGrid& grid, QLineEdit& box, int column) {
    grid.SetRow(1);
    grid.SetCol(column);
    grid.SetCellBackColor(1, column, EntryCellColor);
    box.clear();
    box.show();
    box.setFocus();
}

QString EnterHeaderOrDimension(SharedState& state, FlexGrid& grid, QLineEdit& box, const QString& text,
                               EntryCellReset reset) {
    if (state.RoadState != "Added") return {};
    const int j = state.Table.ColumnCount;
    // Read before the state is handed to EnterColumnDescription, so the branch goes by the step
    // the text was typed in.
    const int step = state.DataWindowStep;
    const QString proceed = EnterColumnDescription(state, text);
    if (step == 1) {
        grid.SetTextMatrix(1, j, state.Table.Header(j));
        GiveMarkBack(grid, 1, j, reset);
        grid.SetRow(2);
        grid.SetCol(j);
        grid.SetCellBackColor(2, j, EntryCellColor);
        box.clear();
        box.setFocus();
    } else {
        grid.SetTextMatrix(2, j, state.Table.Dimension(j));
        GiveMarkBack(grid, 2, j, reset);
        box.hide();
    }
    return proceed;
}

} // namespace qv
