/*
 * Turns away tables that are too small and turns clicks on columns into a stored range.
 * ClickRangeColumn judges each click against st.FirstColumn; once it reports a complete range, the
 * columns are checked here for enough values. Only a range that passes is written to st.
 */
#include "tandem/ColumnChoice.h"
#include "RangeChoice.h"

namespace qv::tandem {

// Columns are tested first, so a table short of both gets the column message alone.
QString DataFileMessage(const DataTable& table) {
    if (table.ColumnCount <= 2) return QString("Less than 3 data columns.") + "\n" + "Choose other file";
    if (table.RowCount <= 2) return QString("Less than 3 data rows.") + "\n" + "Choose other file";
    return QString();
}

ColumnChoiceOutcome ChooseRangeColumn(SharedState& state, TandemState& st, int c) {
    static const RangeChoiceTexts texts{"Confirm Column ", "Too many vectors (>20).  Choose again"};
    const RangeClickOutcome click = ClickRangeColumn(state, st.FirstColumn, c, texts);
    if (click.Result == RangeClick::Unchanged) return {};
    if (click.Result == RangeClick::FirstChosen) return {ChoiceStep::NextPrompt, click.ProceedText};

    for (int column = st.FirstColumn; column <= click.LastColumn; ++column) {
        int values = 0;
        // Counting stops at the second value; a column with a single filled cell is read to its
        // end and refused.
        for (int row = 1; row <= state.Table.RowCount && values < 2; ++row)
            if (!state.Table.At(column, row).IsMissing()) ++values;
        if (values < 2) {
            state.MsgBox("Column " + QString::number(column) + " contains less than 2 values. Select other columns",
                         Exclamation);
            state.DataWindowStep = 1;
            return {ChoiceStep::BackToFirst, RangeFirstPrompt()};
        }
    }
    st.LastColumn = click.LastColumn;
    // Both ends belong to the range: columns 3 to 7 make 5.
    st.GroupCount = st.LastColumn - st.FirstColumn + 1;
    return {ChoiceStep::ShowOverview, QString()};
}

} // namespace qv::tandem
