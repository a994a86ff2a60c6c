#pragma once
// The one number parser and the one number formatter of the suite.
#include "DataTable.h"
#include "SharedState.h"
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>
#include <string_view>

namespace qv {

// nullopt: missing (nothing entered); "": refused; otherwise the canonical number text.
using ParseResult = std::optional<QString>;

// The warning that text is not a readable number ("Entry '" ... "' is not a readable number.",
// a very long entry quoted by its start), and InputStatus "InputError".
void ReportUnreadableEntry(const QString& text, SharedState& state);

// Parses a typed or read number. On refusal shows the warning through the prompter,
// sets state.InputStatus = "InputError" and returns "".
ParseResult ParseNumber(const QString& text, SharedState& state);
// The same scan without any message or status; refused -> "".
ParseResult ParseNumberQuiet(const QString& text);

// What the scan behind ParseNumber found. Blank is a text of blanks only (two or more),
// which gives the empty text without a message; Refused is an entry ParseNumber warns about.
enum class NumberScan { Missing, Number, Blank, Refused };
// The scan itself, for callers that must tell Blank from Refused (the file reader).
// canonical receives the canonical text when the result is Number.
NumberScan ScanNumber(QStringView text, QString& canonical);
// The same scan over Latin-1 bytes (the reader's fields); the canonical text is left in buf
// from start to its end.
NumberScan ScanNumberLatin1(std::string_view text, QVarLengthArray<char, 64>& buf, qsizetype& start);

// The number the longest numeric beginning of text spells; 0 when there is none.
// Leading blanks are skipped (formatted numbers begin with one).
double LeadingNumberValue(QStringView text);

// Formats value with `digits` significant digits in at most maxLength characters. Two kinds of
// result may be longer: the fixed texts ("0", "NaN", "> 1E+99", "< -1E+99" and the 10-character
// text for magnitudes below 1E-99), and the one-digit exponent form (at most 8 characters) when
// not even one digit fits.
QString FormatSignificant(double value, int digits, int maxLength);
QString FormatSignificant(const QString& numberText, int digits, int maxLength); // "" -> ""
QString FormatSignificant(const Cell& cell, int digits, int maxLength);          // missing -> ""

double Log10(double x);

// The shortest text of a number as messages and printed lines show it: up to 15 significant
// digits, no leading blank, an exponent as "E-05" ("0.05", "-2.3", "1E-05").
QString PlainNumberText(double value);

// The value of a cell that is not missing (a missing cell gives 0).
double NumericValue(const Cell& cell);
// The value of a cell as the routines that collect pairs take it: nullopt for a missing cell
// and for one whose value is not finite (a computed NaN or infinity is no measurement), so
// such a cell leaves its row out like a missing one.
std::optional<double> FiniteValue(const Cell& cell);

// A data value in a program's table: FormatSignificant(value, d, d + 5) while the table's
// rounding to d digits is on, else the value's canonical number text.
QString DataValueText(const DataTable& table, double value);

} // namespace qv
