#pragma once
// The system's font names mapped to installed families, and the Symbol font's characters.
#include "Prompter.h"
#include <QFont>
#include <QString>

class QFontMetricsF;

namespace qv {

// "Arial" -> Liberation Sans, "Courier New" -> Liberation Mono, "Arial Narrow" -> Liberation
// Sans Narrow, "Lucida Handwriting" -> a script face, "Bookman Old Style" -> URW Bookman.
QString MapFontFamily(const QString& systemName);
QFont ToQFont(const FontSpec& spec);
// The average character width of a face as the system's fonts declare it, in the metrics' units:
// the lowercase letters and the blank weighted by their frequency in text. Character columns
// are this wide. The installed faces declare an average over all their glyphs instead, which
// for the face standing in for "Arial" is a third wider than Arial's own, so columns counted
// with it ran wide; from their widths, which match the originals', the classic rule gives the
// originals' averages.
double AverageCharWidth(const QFontMetricsF& metrics);
// Leaves out of the font configuration each Type 1 face that is also installed as an OpenType or
// TrueType face of the same family and style (the base fonts come both ways): the Type 1 copy
// loads and draws slower, and Qt would otherwise take it. Call before the first text is measured.
// Returns how many faces were left out.
int LeaveOutType1Twins();
// Text written for the "Symbol" font turned into the Unicode characters it shows.
QString SymbolToUnicode(const QString& symbolText);
QChar SymbolToUnicode(QChar c);

} // namespace qv
