/*
 * Turns two confirmed clicks into a range of columns. state.DataWindowStep tells which end a click
 * is for, and the caller keeps firstColumn between the two calls. Step 1 sets both; step 2 tests
 * the click against firstColumn and hands the last column back in the outcome.
 */
#include "RangeChoice.h"

namespace qv {

QString RangeFirstPrompt() {
    return QStringLiteral("Over which range of columns is the analysis to be carried out ?") + "\n" +
           "Click on first column";
}

QString RangeLastPrompt(int firstColumn) {
    return "Column " + QString::number(firstColumn) + " is first vector." + "\n" + "Select column for last vector";
}

RangeClickOutcome ClickRangeColumn(SharedState& state, int& firstColumn, int column, const RangeChoiceTexts& texts) {
    RangeClickOutcome out;
    if (column < 1 || column > state.Table.ColumnCount) return out; // the row-number column
    const QString c = QString::number(column);
    if (state.DataWindowStep == 1) {
        if (column == state.Table.ColumnCount) {
            state.MsgBox("The first vector can not be the last column", Exclamation);
            return out;
        }
        if (state.MsgBox(texts.FirstQuestion + c + " as first vector", YesNo | Question) != AnswerYes) return out;
        firstColumn = column;
        state.DataWindowStep = 2;
        out.Result = RangeClick::FirstChosen;
        out.ProceedText = RangeLastPrompt(column);
        return out;
    }
    if (state.DataWindowStep != 2) return out;
    QString refusal;
    // With firstColumn 3, column 22 differs by 19, making 20 columns, and passes; 23 is too many.
    // A column to the left differs negatively and reaches the last test.
    if (column == firstColumn)
        refusal = "The last vector can not be the same as the first one";
    else if (column - firstColumn >= MaxRangeColumns)
        refusal = texts.TooMany;
    else if (column == firstColumn + 1)
        refusal = "Too few vectors (<3).  Choose again";
    else if (column < firstColumn)
        refusal = "The column number of the last vector can not be smaller than that of the first one";
    // Empty means accepted, so texts.TooMany must not be empty.
    if (!refusal.isEmpty()) {
        state.MsgBox(refusal, Exclamation);
        return out;
    }
    if (state.MsgBox("Confirm column " + c + " as last vector", YesNo | Question) != AnswerYes) return out;
    // The step stays 2: the caller has to move it on.
    out.Result = RangeClick::LastChosen;
    out.LastColumn = column;
    return out;
}

} // namespace qv
