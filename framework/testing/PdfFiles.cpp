/*
 * Runs the poppler command-line tools on PDF files and turns the results into page counts, texts,
 * word boxes and one-page files. Poppler starts the tool and hands back its output for the other
 * functions to parse. Its nullopt passes up through them, except in PrintedPages, which then lists
 * the written file itself.
 */
#include "PdfFiles.h"
#include "Printer.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qv {

std::optional<QString> Poppler(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(exe, args);
    // A tool that fails to start or is not done within 30 seconds gives nullopt too, just like one
    // that is not found.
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

std::optional<QStringList> PdfPageTexts(const QStringList& pdfs) {
    QStringList pages;
    for (const QString& pdf : pdfs) {
        const std::optional<QString> text = PdfText(pdf);
        if (!text) return std::nullopt;
        // pdftotext ends every page with a form feed.
        QStringList parts = text->split(QChar('\f'));
        // The closing form feed leaves an empty part: "a\fb\f" splits into "a", "b" and "". Only
        // the last part is dropped, so a blank page before it keeps its entry.
        if (!parts.isEmpty() && parts.last().trimmed().isEmpty()) parts.removeLast();
        pages << parts;
    }
    return pages;
}

QStringList PrintedPages(const Printer& printer) {
    QStringList pages;
    for (const QString& file : printer.WrittenFiles()) {
        const std::optional<int> count = PdfPageCount(file);
        if (!count || *count <= 1) {
            pages << file;
            continue;
        }
        const QFileInfo info(file);
        const QString folder = info.dir().filePath(".pages");
        QDir().mkpath(folder);
        const QString pattern = QDir(folder).filePath(info.completeBaseName() + " page %d.pdf");
        const auto pageFile = [&](int i) { return QString(pattern).replace("%d", QString::number(i)); };
        // pdfseparate puts the page number in place of %d, as pageFile does: a three-page job.pdf
        // gives "job page 1.pdf" to "job page 3.pdf". When the last of them exists the tool is not
        // run again.
        if (!QFileInfo::exists(pageFile(*count))) Poppler("pdfseparate", {file, pattern});
        for (int i = 1; i <= *count; ++i) pages << pageFile(i);
    }
    return pages;
}

std::optional<QList<PdfWord>> PdfWords(const QString& pdf) {
    auto html = Poppler("pdftotext", {"-bbox", pdf, "-"});
    if (!html) return std::nullopt;
    static const QRegularExpression word(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    for (auto it = word.globalMatch(*html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        // The ampersand is decoded last, so that "&amp;lt;" ends as the printed "&lt;" and not as
        // "<".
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
