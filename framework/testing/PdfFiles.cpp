#include "PdfFiles.h"
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qv {

std::optional<QString> Poppler(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(30000)) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::optional<int> PdfPageCount(const QString& pdf) {
    auto info = Poppler("pdfinfo", {pdf});
    if (!info) return std::nullopt;
    QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(*info);
    return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::optional<int>(0);
}

std::optional<QString> PdfText(const QString& pdf) { return Poppler("pdftotext", {"-layout", pdf, "-"}); }

std::optional<QList<PdfWord>> PdfWords(const QString& pdf) {
    auto html = Poppler("pdftotext", {"-bbox", pdf, "-"});
    if (!html) return std::nullopt;
    static const QRegularExpression word(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    for (auto it = word.globalMatch(*html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&apos;", "'")
            .replace("&amp;", "&");
        words.append({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()});
    }
    return words;
}

} // namespace qv
