/*
 * Takes typed text through a fixed row order: the entry's state and row say where the next text
 * goes. EnterTypedText files the text and moves the row on, or sets it to 0 once a result is
 * corrected or the last one is in. ClickTypedCell then picks a row again, and AcceptTypedEntry
 * hands out the results at the end. Nothing here draws, so the caller must show what the returned
 * step and the entry say.
 */
#include "trivar/TypedEntry.h"
#include "NumberText.h"
#include "trivar/Design.h"

namespace qv::trivar {

TypedEntry NewTypedEntry() { return TypedEntry{}; }

TypedEntry CorrectionEntry(const QString& header, const QString& dimension, const RunValues& results) {
    TypedEntry e;
    e.EntryState = "Change";
    e.Row = 0;
    e.MarkedRow = 0;
    e.Header = header;
    e.Dimension = dimension;
    for (int j = 0; j < RunCount; ++j) e.Results[j] = results[j];
    return e;
}

QString TypedEntryPrompt(const TypedEntry& entry) {
    if (entry.EntryState == "New")
        return QString("Enter heading of what was measured (experimental results)") + "\n" + "and press ENTER";
    return "Click on cell in last column you want to change";
}

EntryStep EnterTypedText(SharedState& state, TypedEntry& entry, const QString& text, bool roundingOn, int digits) {
    EntryStep step;
    if (entry.EntryState == "not Corr") entry.EntryState = "Corr";
    const int row = entry.Row;
    // Row 0 stops here, and outside "New" rows 1 and 2 do too, so header and dimension can only be
    // typed once. Row and values stay as they were.
    if (row < 1 || row > LastResultRow || (entry.EntryState != "New" && row < FirstResultRow)) return step;

    if (entry.EntryState == "New" && row == 1) {
        entry.Header = text;
        step.CellText = text;
        step.ProceedText = "Enter dimension of experimental results and press ENTER";
    } else if (entry.EntryState == "New" && row == 2) {
        entry.Dimension = "[" + text + "]";
        step.CellText = entry.Dimension;
        step.ProceedText =
            "Enter experimental result for indicated combination of factors and levels, then press ENTER";
    } else {
        const ParseResult parsed = ParseNumber(text, state);
        // Cleared whether or not a number was read, so a refusal shows only in Accepted staying
        // false.
        if (state.InputStatus == "InputError") state.InputStatus = QString();
        if (!parsed || parsed->isEmpty()) return step;
        step.CellText = roundingOn ? FormatSignificant(*parsed, digits, digits + 5) : *parsed;
        // Row 3 fills Results[0] and row 10 fills Results[7].
        entry.Results[row - FirstResultRow] = LeadingNumberValue(step.CellText);
    }
    step.Accepted = true;
    step.CellRow = row;
    if (entry.EntryState != "New") { // a correction: back to waiting for a click
        entry.Row = entry.MarkedRow = 0;
        step.ProceedText = "For further corrections click on respective cell, otherwise click OK";
    } else if (row == LastResultRow) {
        entry.Row = entry.MarkedRow = 0;
        entry.EntryState = "not Corr";
        step.ProceedText = "Input complete: Click OK or in case of mistakes, click on respective cell, enter "
                           "correct value and press ENTER";
    } else {
        // After rows 3 to 9 ProceedText stays empty, so the prompt given at row 2 stands for all
        // eight results.
        entry.Row = entry.MarkedRow = row + 1;
    }
    return step;
}

QString ClickTypedCell(TypedEntry& entry, int row, int column) {
    if (entry.EntryState == "New" || column != 4 || row < FirstResultRow || row > LastResultRow) return {};
    entry.Row = entry.MarkedRow = row;
    // Row 3 holds run 1, so a click on row 7 asks for result number 5.
    return QString("correct result number %1").arg(row - 2) + "\n" + "and press ENTER";
}

std::optional<RunValues> AcceptTypedEntry(SharedState& state, TypedEntry& entry) {
    const std::optional<RunValues> results = CheckTypedResults(state, entry.Results);
    if (!results) return std::nullopt;
    // "Change" is kept, because frmDesignData::Ok tells corrections of known results by it.
    if (entry.EntryState == "not Corr" || entry.EntryState == "Corr") entry.EntryState = "New";
    return results;
}

} // namespace qv::trivar
