#pragma once
// The program's printer: paper and printable area in twips, orientation, the printer's own
// set-up dialog, and a Canvas for the page being prepared. Every page is a print job of its own:
// EndPage sends it, KillDoc drops it. With no printer installed each page becomes a PDF file in
// a folder the user is told about once.
#include "Canvas.h"
#include "PrintTarget.h"
#include "SharedState.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QPainter;

namespace qv {

class PainterCanvas;
class Printer;

// The page canvas of the printer. It keeps the classic printer's properties between pages (font,
// colours, drawing width and style) and opens the page only when something needs the device, so
// setting the printer up prints nothing.
class PrinterCanvas : public Canvas {
public:
    explicit PrinterCanvas(Printer& printer);
    ~PrinterCanvas() override;

    void Scale(double x1, double y1, double x2, double y2) override;
    void ScaleTwips() override;
    double ScaleLeft() const override;
    double ScaleTop() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    void SetFont(const FontSpec& font) override;
    FontSpec Font() const override { return font_; }

    using Canvas::Line;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
    void Circle(double x, double y, double radius, Color color) override;
    void PSet(double x, double y, Color color) override;
    void Print(const QString& text, bool endLine = true) override;
    void Tab(int col) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Cls() override;

private:
    friend class Printer;
    // The canvas of the open page, opening one when none is; properties pushed down.
    PainterCanvas& Page() const;
    void PullPosition();
    void Drawn() { drawn_ = true; }
    // The page is gone: the next one starts in twips at the origin.
    void PageClosed();

    Printer& printer_;
    FontSpec font_{"Arial", 9, false, false};
    bool userScale_ = false;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool drawn_ = false;
};

class Printer : public PrintTarget {
public:
    // The system's default printer; with none installed, PDF files in DefaultPrintFolder().
    explicit Printer(SharedState& state);
    // A printer that writes every page as a PDF file into folder (tests).
    Printer(SharedState& state, const QString& pdfFolder);
    ~Printer() override;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Pages go as PDF files into folder (made when the first page is printed). announce: say
    // once where they are.
    void UsePdfFolder(const QString& folder, bool announce = false);
    bool PrintsToFiles() const { return toFiles_; }
    QString Folder() const { return folder_; }
    // The installed printer in use ("" when printing to files).
    QString PrinterName() const;
    // The standard documents folder + "/Quorvane prints".
    static QString DefaultPrintFolder();
    // The files written so far, in order.
    const QStringList& WrittenFiles() const { return written_; }
    // Name of the documents and the start of the file names (the program's name).
    void SetDocumentName(const QString& name) { docName_ = name; }

    // Paper and printable area in twips for the current orientation.
    int PaperWidth() const;
    int PaperHeight() const;
    int ScaleWidth() const;
    int ScaleHeight() const;
    // 1 portrait, 2 landscape.
    int Orientation() const;
    void SetOrientation(int orientation);
    PaperInfo Paper() const;

    // The printer's set-up dialog (paper, orientation); false when cancelled. Tests replace it.
    std::function<bool(QPrinter&)> SetupDialog;
    bool ShowSetupDialog();
    // How a page reaches an installed printer (by default the spooler's lp); false with an
    // error text when it failed. Tests replace it.
    std::function<bool(const QString& pdfFile, const QString& printerName, QString& error)> Spool;

    // The page being prepared, in twips from the printable origin until a scale is set.
    Canvas& canvas() override { return canvas_; }
    // Something has been drawn on the page being prepared.
    bool PageHasOutput() const { return canvas_.drawn_; }
    // Sends the page as one job. A page with nothing on it sends nothing. false (after a message)
    // when the page could not be printed.
    bool EndPage() override;
    // Drops the page being prepared: nothing of it is printed.
    void KillDoc() override;

    // The settings the jobs are made from.
    QPrinter& Settings() { return *settings_; }

private:
    friend class PrinterCanvas;
    void Init();
    PainterCanvas& OpenPage();
    void ClosePage();
    bool Deliver(const QString& pdf, QString& error);
    QString NextFileName() const;
    void Fail(const QString& text);

    SharedState& state_;
    std::unique_ptr<QPrinter> settings_;
    bool toFiles_ = false;
    QString folder_;
    bool announce_ = false;
    bool announced_ = false;
    QString docName_;
    QStringList written_;
    int counter_ = 0;

    // The open page: its own PDF document in a scratch file.
    std::unique_ptr<QPrinter> job_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterCanvas> page_;
    QString scratch_;
    QString openError_;
    PrinterCanvas canvas_;
};

} // namespace qv
