#pragma once
// The number parser of the programs that ask, at an unreadable entry, whether reading is to go
// on: the scan and the canonical result of ParseNumber, only the message differs.
#include "NumberText.h"

namespace qv {

QString AskContinueText(const QString& entry);

// nullopt: nothing entered; "": refused or blank; otherwise the canonical number text. A refused
// entry asks AskContinueText (Yes/No): Yes leaves MessageAnswer 0, No leaves AnswerNo; either way
// InputStatus becomes "InputError".
ParseResult ParseNumberAskContinue(const QString& text, SharedState& state);

} // namespace qv
