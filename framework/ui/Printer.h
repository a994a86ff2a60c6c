#pragma once
// The program's printer: paper and printable area in twips, orientation, the printer's own
// set-up dialog, and a Canvas for the page being prepared. Every page is a print job of its own:
// EndPage sends it, KillDoc drops it. With no printer installed the pages go into PDF files in a
// folder: the pages of one command (BeginCommand .. EndCommand) into one file named after the
// program and the command, a page printed outside a command into a file of its own.
#include "Canvas.h"
#include "PrintTarget.h"
#include "SharedState.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QPainter;
class QPicture;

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
    void SetClip(double x1, double y1, double x2, double y2) override;
    void ClearClip() override;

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
    // after each file which file it is.
    void UsePdfFolder(const QString& folder, bool announce = false);
    bool PrintsToFiles() const { return toFiles_; }
    // Pages go to the named installed printer through Spool, one job a page.
    void UsePrinter(const QString& printerName);
    QString Folder() const { return folder_; }
    // The installed printer in use ("" when printing to files).
    QString PrinterName() const;
    // The standard documents folder + "/Quorvane prints".
    static QString DefaultPrintFolder();
    // The files written so far, in order.
    const QStringList& WrittenFiles() const { return written_; }
    // The pages sent so far (to files or to the printer).
    int PagesPrinted() const { return pagesPrinted_; }

    // One print command: until EndCommand the pages printed to files go into one document, its
    // name made of the document name and command (the menu item's caption). Toward a printer
    // every page stays a job of its own. Commands nest; the outermost one counts.
    void BeginCommand(const QString& command);
    // Writes the command's document (false, after a message, when it could not be written).
    bool EndCommand();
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
    // The page's drawing played onto a painter of a PDF job.
    void PlayPage(QPainter& target) const;
    // A PDF job of the print settings' layout writing to file; false when it cannot be begun.
    std::unique_ptr<QPrinter> MakeJob(const QString& file) const;
    bool Deliver(const QString& pdf, QString& error);
    bool AddToDocument(QString& error);
    QString NextFileName(const QString& command) const;
    void Fail(const QString& text);
    void Announce(const QString& file);

    SharedState& state_;
    std::unique_ptr<QPrinter> settings_;
    bool toFiles_ = false;
    QString printerName_; // the printer the jobs go to
    QString folder_;
    bool announce_ = false;
    QString docName_;
    QStringList written_;
    int counter_ = 0;

    int pagesPrinted_ = 0;

    // The open page, recorded at the job's resolution until it is sent or dropped.
    std::unique_ptr<QPicture> picture_; // measures only
    std::vector<std::function<void(QPainter&)>> ops_;
    std::unique_ptr<PainterCanvas> page_;
    PrinterCanvas canvas_;

    // The command's document while pages are printed to files.
    int commandDepth_ = 0;
    QString command_;
    std::unique_ptr<QPrinter> document_;
    std::unique_ptr<QPainter> documentPainter_;
    QString documentScratch_;
    int documentPages_ = 0;
};

} // namespace qv
