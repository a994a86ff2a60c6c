/*
 * Decides which click on the data grid completes a range of groups. The range is stored by
 * LoadGroups before ComputeGroupStatistics reads it back from st, so the two calls cannot be
 * swapped.
 */
#include "homoset/ColumnChoice.h"
#include "RangeChoice.h"
#include "homoset/Groups.h"

namespace qv::homoset {

QString DataFileMessage(const DataTable& table) {
    if (table.ColumnCount <= 1) return QString("Only one data column") + "\n" + "Choose other file";
    if (table.RowCount <= 2) return QString("Less than 3 data rows") + "\n" + "Choose other file";
    return QString();
}

ColumnChoiceOutcome ChooseGroupColumn(SharedState& state, HomosetState& st, int c) {
    const RangeClickOutcome click = ClickRangeColumn(state, st.Range.FirstColumn, c, RangeChoiceTexts{});
    if (click.Result == RangeClick::Unchanged) return {};
    if (click.Result == RangeClick::FirstChosen) return {ChoiceStep::NextPrompt, click.ProceedText};

    // Both ends count: columns 3 to 5 give 5 - 3 + 1 = 3 groups.
    const GroupRange range{st.Range.FirstColumn, click.LastColumn, click.LastColumn - st.Range.FirstColumn + 1};
    GroupOutcome out = LoadGroups(state.Table, range, st, state.Scale);
    if (out.Success) {
        // The old test results belong to the replaced range, so they lapse even if the statistics
        // then fail.
        st.BartlettDone = st.AnovaDone = st.RangeTestDone = false;
        state.ViewMode = ViewMeansGraph;
        out = ComputeGroupStatistics(state.Table, st);
        if (out.Success) return {ChoiceStep::ShowGraph, QString()};
    }
    state.MsgBox(out.Message, Exclamation);
    state.InputStatus.clear();
    state.DataWindowStep = 1;
    return {ChoiceStep::BackToFirst, RangeFirstPrompt()};
}

} // namespace qv::homoset
