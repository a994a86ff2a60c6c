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

} // namespace qv
