#pragma once
// What the poppler tools read from a printed PDF page. nullopt when the tool is not installed,
// so a test can skip what it cannot check.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

class Printer;

// Standard output of a poppler tool run with args.
std::optional<QString> Poppler(const QString& tool, const QStringList& args);
// The document's page count (0 when pdfinfo reports none).
std::optional<int> PdfPageCount(const QString& pdf);
// The text with its layout kept: one printed line per text line.
std::optional<QString> PdfText(const QString& pdf);
// The text of every page of the files, in order: one entry per printed page (layout kept).
std::optional<QStringList> PdfPageTexts(const QStringList& pdfs);

// Every page the printer has written, in order, each as a PDF file of one page: a file of one
// page as it is, the pages of a command's document separated (pdfseparate) into files beside
// it. Without the poppler tools, the written files as they are.
QStringList PrintedPages(const Printer& printer);

// A printed word and its box in points from the page's top left.
struct PdfWord {
    QString Text;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};
// Every word of the document in reading order.
std::optional<QList<PdfWord>> PdfWords(const QString& pdf);

} // namespace qv
