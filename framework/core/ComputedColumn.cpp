/*
 * Carries a file from reading through computing to a new last column with its header and
 * dimension. The string in RoadState ties the steps together: reading, attaching and describing
 * move it, and the window texts and button checks read it. The column must be attached before it
 * is described, since the description goes to whatever column is last.
 */
#include "ComputedColumn.h"
#include "NumberText.h"
#include "RezeFile.h"
#include "TableBackup.h"

namespace qv {

const std::vector<RoadStep>& RoadTable() {
    static const std::vector<RoadStep> table = {
        {"*", RoadEvent::FileRead, "Open"},
        {"*", RoadEvent::ChooseVectors, "Open"},
        {"*", RoadEvent::FileClosed, ""},
        {"Open", RoadEvent::Computed, "Calc"},
        {"Calc", RoadEvent::Computed, "Calc"},
        {"Added", RoadEvent::Computed, "Calc"},
        {"Complete", RoadEvent::Computed, "Calc"},
        {"Calc", RoadEvent::Attached, "Added"},
        {"Added", RoadEvent::Described, "Complete"},
    };
    return table;
}

// An event with no matching row changes nothing: Computed at "" stays "", and Described counts
// only at "Added". No state and event match two rows, so row order does not matter; keep it so, as
// the first match wins.
QString NextRoadState(const QString& from, RoadEvent event) {
    for (const RoadStep& step : RoadTable())
        if (step.Event == event && (step.From == "*" || step.From == from)) return step.To;
    return from;
}

void MoveRoad(SharedState& state, RoadEvent event) { state.RoadState = NextRoadState(state.RoadState, event); }

bool ReadEditableDataFile(SharedState& state, const QString& path) {
    if (!OpenDataFile(state, path)) return false;
    MoveRoad(state, RoadEvent::FileRead);
    return true;
}

QString ComputedValueText(const DataTable& table, double value) {
    if (table.RoundingOn) return FormatSignificant(value, table.RoundingDigits, table.RoundingDigits + 5);
    return FormatSignificant(value, 5, 10);
}

void AttachComputedColumn(SharedState& state, const std::vector<ComputedValue>& values, AttachDigits digits) {
    DataTable& t = state.Table;
    TableBackup backup;
    // Resize empties headers, dimensions and cells, so the old contents must be saved before it.
    SaveTableBackup(backup, t, t.RowCount, t.ColumnCount);
    t.Resize(t.RowCount, t.ColumnCount + 1);
    // ColumnCount already includes the new column here, so the old count is one less.
    RestoreTableBackup(backup, t, t.RowCount, t.ColumnCount - 1);
    for (const ComputedValue& v : values) {
        // At indexes without a bounds check, so rows outside 1 to RowCount must be dropped here.
        // If a row occurs twice, the later value stays.
        if (!v.Value || v.Row < 1 || v.Row > t.RowCount) continue;
        const QString text =
            digits == AttachDigits::FixedDigits ? FormatSignificant(*v.Value, 5, 10) : ComputedValueText(t, *v.Value);
        t.At(t.ColumnCount, v.Row) = Cell::FromText(text);
    }
    t.Modified = true;
    state.RoadState = "Added";
}

QString ColumnChoicePrompt(const QString& xPrompt) { return xPrompt + "\n" + "(choose col. 0 if x is index 1 ... N)"; }

DataWindowEntry DataWindowOnLoad(const SharedState& state, const QString& xPrompt, bool colonBeforeReminder) {
    const QString column = "New data vector in column " + QString::number(state.Table.ColumnCount);
    if (state.RoadState == "Open") return {ColumnChoicePrompt(xPrompt), false, 1};
    if (state.RoadState == "Added") return {column + ":" + "\n" + "Enter HEADER and press ENTER", true, 1};
    if (state.RoadState == "Complete" && state.ExitStatus == "Saved") return {column, false, 0};
    return {column + (colonBeforeReminder ? ":" : "") + "\n" + "Remember to save the file", false, 0};
}

QString EnterColumnDescription(SharedState& state, const QString& text) {
    DataTable& t = state.Table;
    const QString column = "New data vector in column " + QString::number(t.ColumnCount) + ":";
    // Without a column, Header would index entry -1.
    if (t.ColumnCount < 1) return {};
    if (state.DataWindowStep == 1) {
        t.Header(t.ColumnCount) = text;
        // The road stays at "Added" until the dimension is entered too.
        state.DataWindowStep = 2;
        return column + "\n" + "Enter DIMENSION and press ENTER" + "\n" + "Brackets [ ] are added automatically";
    }
    t.Dimension(t.ColumnCount) = "[" + text + "]";
    MoveRoad(state, RoadEvent::Described);
    return column + "\n" + "Remember to save the file";
}

// Attaching moves "Calc" to "Added", which withdraws the offer until the next computation.
bool AttachOffered(const QString& road) { return road == "Calc"; }
bool DataFileOffered(const QString& road) { return road == "Added" || road == "Complete"; }

} // namespace qv
