#pragma once
// The file shell of the programs that add a column of their own results to a data file: the
// road of one file (RoadState), the reader that starts it, the attach of the computed values as
// a new last column, and the entry of that column's header and dimension. No windows here.
#include "SharedState.h"
#include <QString>
#include <optional>
#include <vector>

namespace qv {

// What moves RoadState on.
enum class RoadEvent { FileRead, ChooseVectors, Computed, Attached, Described, FileClosed };

// One step of the road: from a state ("*" any) on an event to the next state.
struct RoadStep {
    QString From;
    RoadEvent Event;
    QString To;
};
// The road "" -> "Open" -> "Calc" -> "Added" -> "Complete", with the new computation after an
// attach, Choose Vectors and a new read from anywhere, and Close File back to "".
const std::vector<RoadStep>& RoadTable();
// The state after the event; the state itself when the road has no such step.
QString NextRoadState(const QString& from, RoadEvent event);
// Applies the event to state.RoadState.
void MoveRoad(SharedState& state, RoadEvent event);

// Open's reader: FilePath = path, the table read (OpenDataFile: rounding and Modified off).
// Every read that produced a table starts the road anew at "Open", also one the user stopped
// after an unreadable entry, so that no header entry of an earlier file goes on over it.
bool ReadEditableDataFile(SharedState& state, const QString& path);

// One computed value and the table row its point was taken from; no value leaves that cell
// of the new column Empty.
struct ComputedValue {
    int Row = 0;
    std::optional<double> Value;
};
// The text a computed value is written as: FormatSignificant(v, digits, digits + 5) with the
// table's rounding on, else (5, 10).
QString ComputedValueText(const DataTable& table, double value);
// Appends the values as a new last column (empty header and dimension), each in the row its
// point came from; rows without a value stay Empty. Modified on, RoadState "Added".
// FixedDigits writes every value FormatSignificant(v, 5, 10), the table's rounding ignored.
enum class AttachDigits { FollowRounding, FixedDigits };
void AttachComputedColumn(SharedState& state, const std::vector<ComputedValue>& values,
                          AttachDigits digits = AttachDigits::FollowRounding);

// What the data window shows as it loads, by RoadState: the x prompt of the column choice at
// "Open" (step 1), the header entry at "Added" (step 1, the entry box shown), else the note on
// the new column, with the reminder to save unless it was saved after the entry.
struct DataWindowEntry {
    QString Proceed;
    bool Entering = false; // the header and dimension are typed now
    int Step = 0;          // DataWindowStep to set; 0 leaves it
};
// colonBeforeReminder: "New data vector in column C:", the reminder on the next line.
DataWindowEntry DataWindowOnLoad(const SharedState& state, const QString& xPrompt, bool colonBeforeReminder = false);
// "(choose col. 0 if x is index 1 ... N)" under the program's x prompt.
QString ColumnChoicePrompt(const QString& xPrompt);

// Enter in the entry box: at step 1 the text becomes the new column's header, at step 2 the
// dimension in brackets and the road goes on to "Complete". Returns the next proceed text.
QString EnterColumnDescription(SharedState& state, const QString& text);

// The attach buttons are offered only while fresh values wait; the data file is shown from the
// result windows only once a column was attached.
bool AttachOffered(const QString& road);
bool DataFileOffered(const QString& road);

} // namespace qv
