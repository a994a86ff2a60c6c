#pragma once
// The results column of the typed design and of corrections: the header, the dimension and the
// eight results typed one after the other in the state "New", then corrections of single
// results by clicking their cells ("not Corr", "Corr", "Change"). The window shows what these
// return: the cell's new text, the marked row and the prompt.
#include "SharedState.h"
#include "trivar/Effects.h"
#include <QString>
#include <array>
#include <optional>

namespace qv::trivar {

// Grid rows of the results column: 1 header, 2 dimension, 3 .. 10 the results of runs 1 .. 8.
inline constexpr int FirstResultRow = 3;
inline constexpr int LastResultRow = 10;

struct TypedEntry {
    QString EntryState = "New"; // "New", "not Corr", "Corr" or "Change"
    int Row = 1;                // the row the next Enter goes to; 0 none
    int MarkedRow = 1;          // the marked cell of the results column; 0 none
    QString Header, Dimension;  // of the results; the dimension with its brackets
    std::array<std::optional<double>, RunCount> Results;
};

// The entry of a new typed design (state "New", the header cell marked).
TypedEntry NewTypedEntry();
// Corrections of known results in the state "Change": no cell marked until one is clicked.
TypedEntry CorrectionEntry(const QString& header, const QString& dimension, const RunValues& results);

// The prompt the window shows when it opens.
QString TypedEntryPrompt(const TypedEntry& entry);

struct EntryStep {
    bool Accepted = false; // false: an unreadable number (clear the box, keep the focus) or no row
    int CellRow = 0;       // the results cell to show CellText in
    QString CellText;
    QString ProceedText; // the new prompt; "" keeps the one shown
};
// Enter in the entry box. A result is read by ParseNumber and, with rounding on, kept as the value
// of its rounded text. Enter while no row is marked (input complete, no cell clicked) does nothing.
EntryStep EnterTypedText(SharedState& state, TypedEntry& entry, const QString& text, bool roundingOn, int digits);

// A click on a grid cell outside the state "New": a result cell is marked and its prompt
// returned; any other cell gives "" and changes nothing.
QString ClickTypedCell(TypedEntry& entry, int row, int column);

// OK: every result must be typed (otherwise "Datafield for experiment j is empty" and nothing
// changes); then "not Corr" and "Corr" become "New" and the eight results are returned.
std::optional<RunValues> AcceptTypedEntry(SharedState& state, TypedEntry& entry);

} // namespace qv::trivar
