/*
 * Runs one entry through ScanNumber and asks the user whether to go on only when the scan refuses
 * it.
 */
#include "ParseNumberAskContinue.h"
#include "Prompter.h"
#include "SharedState.h"

namespace qv {

QString AskContinueText(const QString& entry) {
    return "Entry '" + entry + "' is not a readable number." + "\n" +
           " Do you like to continue reading data (this entry will be omitted anyway) ?";
}

ParseResult ParseNumberAskContinue(const QString& text, SharedState& state) {
    QString canonical;
    switch (ScanNumber(text, canonical)) {
    case NumberScan::Missing: return std::nullopt;
    case NumberScan::Number: return canonical;
    // Blank returns the same empty text as a refusal but leaves InputStatus alone, which is how a
    // caller can tell them apart.
    case NumberScan::Blank: return QString();
    case NumberScan::Refused: break;
    }
    if (state.MsgBox(AskContinueText(text), YesNo | Question) == AnswerYes) state.MessageAnswer = 0;
    state.InputStatus = "InputError";
    return QString();
}

} // namespace qv
