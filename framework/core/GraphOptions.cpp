/*
 * Asks for the settings of the residual plot and the specification limits in modal questions and
 * writes the answers straight into the caller's variables. AskNumber does the reading for both
 * commands and repeats a question by itself while the text is unreadable; range checks are left to
 * the loops around it. A false result means the user gave up, not that nothing has changed.
 */
#include "GraphOptions.h"
#include "NumberText.h"
#include <optional>

namespace qv {

namespace {

// Empty means the user gave up; value is then left untouched.
enum class Answer { Value, Empty };

// Asks until the answer is a readable number or empty.
Answer AskNumber(SharedState& state, const QString& prompt, const QString& title, double& value) {
    for (;;) {
        const QString text = state.Ask().InputBox(prompt, title);
        ParseResult r = ParseNumber(text, state);
        // The status sits in the shared state, so it is cleared before asking again rather than
        // left for later readers.
        if (state.InputStatus == "InputError") {
            state.InputStatus.clear();
            continue;
        }
        if (!r || r->isEmpty()) return Answer::Empty;
        value = LeadingNumberValue(*r);
        return Answer::Value;
    }
}

} // namespace

ResidualPrompts LowerCaseResidualPrompts() { return {"ordinate range ", "multiply residuals by factor ?"}; }

ResidualPrompts ResidualPlotPrompts() { return {"ordinate range ", "multiply residuals by factor ?", false}; }

bool AskResiduals(SharedState& state, const GraphScale& scale, double& factor, double& base,
                  const ResidualPrompts& prompts) {
    const QString title = "Residuals";
    const int answer = prompts.AsksOnOff
                           ? state.MsgBox(QString("Plot residuals") + "\n" + "click YES for plotting, NO for removing",
                                          YesNo | Question, title)
                           : AnswerYes;
    if (answer != AnswerYes) {
        // The factor alone switches the plot off; base keeps its height for the next time.
        factor = 0;
        return true;
    }
    const QString basePrompt = prompts.RangeText + PlainNumberText(scale.YStart) + " ... " +
                               PlainNumberText(scale.YEnd) + "\n" + "plot residuals at what height ?";
    const double baseBefore = base;
    for (;;) {
        double v = 0;
        if (AskNumber(state, basePrompt, title, v) == Answer::Empty) {
            base = baseBefore;
            return false;
        }
        // Stored before the check, which is why baseBefore is needed when an empty answer follows
        // a refused height.
        base = v;
        if (v >= scale.YStart && v <= scale.YEnd) break;
        state.MsgBox("Ordinate position of residual plot out of range ! Try again", Exclamation, title);
    }
    const double factorBefore = factor;
    for (;;) {
        double v = 0;
        if (AskNumber(state, prompts.FactorPrompt, title, v) == Answer::Empty) {
            // Only the factor goes back; the height accepted in the first loop stays.
            factor = factorBefore;
            return false;
        }
        factor = v;
        if (v >= 0) break;
        state.MsgBox("Negative multiplication factor ! Try again", Exclamation, title);
    }
    return true;
}

bool AskSpecificationLimits(SharedState& state, double& lower, double& upper) {
    const QString title = "Specification Limits";
    const QString head = QString("Add problem-specific specification limits for comparison") + "\n" +
                         "(enter ZERO for removing)" + "\n\n";
    double v = 0;
    if (AskNumber(state, head + "Set lower limit:", title, v) == Answer::Empty) return false;
    lower = v;
    for (;;) {
        if (AskNumber(state, head + "Set upper limit:", title, v) == Answer::Empty) return false;
        // Zero passes whatever the lower limit is. With lower = 5, an upper limit of 5 is refused,
        // 5.1 or 0 accepted.
        if (v == 0 || v > lower) break;
        state.MsgBox("Value must be ZERO or a number > lower specification limit", Exclamation, title);
    }
    // The upper limit is held in v until it passes, so giving up after a refusal leaves the old
    // one in place.
    upper = v;
    return true;
}

} // namespace qv
