#pragma once
// The system's font names mapped to installed families, and the Symbol font's characters.
#include "Prompter.h"
#include <QFont>
#include <QString>

namespace qv {

// "Arial" -> Liberation Sans, "Courier New" -> Liberation Mono, "Arial Narrow" -> Liberation
// Sans Narrow, "Lucida Handwriting" -> a script face, "Bookman Old Style" -> URW Bookman.
QString MapFontFamily(const QString& systemName);
QFont ToQFont(const FontSpec& spec);
// Text written for the "Symbol" font turned into the Unicode characters it shows.
QString SymbolToUnicode(const QString& symbolText);
QChar SymbolToUnicode(QChar c);

} // namespace qv
