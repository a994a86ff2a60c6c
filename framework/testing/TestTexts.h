#pragma once
// Qt texts in failure messages as text, and a text split into its words.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest finds these by the argument's namespace (Qt's types are global).
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "{\"" << l.join("\", \"").toStdString() << "\"}"; }

namespace qv {

// The words of a text, split at every run of blanks and line ends.
inline QStringList Words(const QString& text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }

} // namespace qv
