/*
 * Records what is drawn on the printer canvas page by page and turns it into PDF files, which go
 * to the lp spooler or into a folder. The first call that draws or measures opens a page; its
 * calls are kept in ops_ until EndPage plays them on a real QPrinter. Between BeginCommand and
 * EndCommand, file output gathers the pages in one document, delivered when the outermost command
 * ends; otherwise each page is a job of its own. The canvas keeps font, scale and position itself,
 * so they can be set before a page is open. KillDoc drops the open page, not those already in the
 * document.
 */
#include "Printer.h"
#include "PainterCanvas.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

namespace qv {

namespace {

// Resolution of the page documents: that of the classic laser printer, so that a drawing width
// in device dots prints as it did.
constexpr int kJobResolution = 600;

// The page being prepared is measured as the job measures: a device of the job's resolution and
// printable area (nothing is painted on it; the page's drawing is kept as calls).
class PagePicture : public QPicture {
public:
    explicit PagePicture(QSize pixels) : pixels_(pixels) {}

protected:
    // Text measured while recording has to come out as wide as in the job, so the picture reports
    // the job's dots. A width of 4960 dots is 4960 * 25.4 / 600 = 209.97, reported as 210 mm.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return pixels_.width();
        case PdmHeight: return pixels_.height();
        case PdmWidthMM: return static_cast<int>(std::lround(pixels_.width() * 25.4 / kJobResolution));
        case PdmHeightMM: return static_cast<int>(std::lround(pixels_.height() * 25.4 / kJobResolution));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kJobResolution;
        default: return QPicture::metric(m);
        }
    }

private:
    QSize pixels_;
};

// An inch is 1440 twips or 25.4 mm: 210 mm gives 11905.5, rounded to 11906.
int MmToTwips(double mm) { return static_cast<int>(std::lround(mm * 1440.0 / 25.4)); }

QPageSize LocalPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

// Blocks the caller until lp ends, at most 10 seconds for its start and 60 for its work. On false,
// error holds a text for the user.
bool SpoolWithLp(const QString& pdf, const QString& printerName, QString& error) {
    const QString lp = QStandardPaths::findExecutable("lp");
    if (lp.isEmpty()) {
        error = "The print spooler (lp) is not installed.";
        return false;
    }
    QProcess proc;
    proc.start(lp, {"-d", printerName, pdf});
    if (!proc.waitForStarted(10000)) {
        error = "The print spooler could not be started.";
        return false;
    }
    if (!proc.waitForFinished(60000)) {
        // The process is killed and waited for, so that proc is not destroyed while lp still runs.
        proc.kill();
        proc.waitForFinished(1000);
        error = "The print spooler did not answer.";
        return false;
    }
    // A crash counts as a refusal too. The message lp wrote is preferred; the fixed text serves
    // when it wrote none.
    if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        error = QString::fromLocal8Bit(proc.readAllStandardError()).trimmed();
        if (error.isEmpty()) error = "The print spooler refused the page.";
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// PrinterCanvas

PrinterCanvas::PrinterCanvas(Printer& printer) : printer_(printer) {}
PrinterCanvas::~PrinterCanvas() = default;

// Callers set CurrentX, ForeColor and the like as plain fields, so they are copied to the page
// before each call that uses it. Font and scale are not: SetFont and Scale pass them to an open
// page, and OpenPage gives them to a new one.
PainterCanvas& PrinterCanvas::Page() const {
    PainterCanvas& c = printer_.OpenPage();
    c.CurrentX = CurrentX;
    c.CurrentY = CurrentY;
    c.ForeColor = ForeColor;
    c.DrawWidth = DrawWidth;
    c.DrawStyle = DrawStyle;
    c.FillStyle = FillStyle;
    c.FillColor = FillColor;
    c.FontTransparent = FontTransparent;
    return c;
}

// Drawing moves the page's position; without this copy the next Page() would set it back to the
// old one.
void PrinterCanvas::PullPosition() {
    if (!printer_.page_) return;
    CurrentX = printer_.page_->CurrentX;
    CurrentY = printer_.page_->CurrentY;
}

// The next page starts at the origin in twips with nothing drawn; font, colours and drawing width
// carry over.
void PrinterCanvas::PageClosed() {
    userScale_ = false;
    CurrentX = 0;
    CurrentY = 0;
    drawn_ = false;
}

void PrinterCanvas::Scale(double x1, double y1, double x2, double y2) {
    // A flat or endless scale maps nothing; the printer keeps the one it has.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) || x1 == x2 || y1 == y2)
        return;
    // Kept even when no page is open, for OpenPage to apply. A reversed axis is accepted: y1 = 10,
    // y2 = 0 makes ScaleHeight -10.
    userScale_ = true;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    if (printer_.page_) printer_.page_->Scale(x1, y1, x2, y2);
}

void PrinterCanvas::ScaleTwips() {
    userScale_ = false;
    if (printer_.page_) printer_.page_->ScaleTwips();
}

double PrinterCanvas::ScaleLeft() const { return userScale_ ? x1_ : 0; }
double PrinterCanvas::ScaleTop() const { return userScale_ ? y1_ : 0; }
double PrinterCanvas::ScaleWidth() const { return userScale_ ? x2_ - x1_ : printer_.ScaleWidth(); }
double PrinterCanvas::ScaleHeight() const { return userScale_ ? y2_ - y1_ : printer_.ScaleHeight(); }

void PrinterCanvas::SetFont(const FontSpec& font) {
    font_ = font;
    if (printer_.page_) printer_.page_->SetFont(font);
}

void PrinterCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
    Page().Line(x1, y1, x2, y2, color);
    PullPosition();
    Drawn();
}

void PrinterCanvas::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
    Page().Box(x1, y1, x2, y2, color, filled);
    PullPosition();
    Drawn();
}

void PrinterCanvas::Circle(double x, double y, double radius, Color color) {
    Page().Circle(x, y, radius, color);
    PullPosition();
    Drawn();
}

void PrinterCanvas::PSet(double x, double y, Color color) {
    Page().PSet(x, y, color);
    PullPosition();
    Drawn();
}

void PrinterCanvas::Print(const QString& text, bool endLine) {
    Page().Print(text, endLine);
    PullPosition();
    // Blank text moves the position but does not count as drawing, so EndPage drops a page that
    // holds nothing else.
    if (!text.trimmed().isEmpty()) Drawn();
}

void PrinterCanvas::Tab(int col) {
    Page().Tab(col);
    PullPosition();
}

// Measuring needs the page's device and so opens a page, but does not mark it as drawn; if nothing
// follows, EndPage prints no sheet for it.
double PrinterCanvas::TextWidth(const QString& text) const { return Page().TextWidth(text); }
double PrinterCanvas::TextHeight(const QString& text) const { return Page().TextHeight(text); }

void PrinterCanvas::SetClip(double x1, double y1, double x2, double y2) { Page().SetClip(x1, y1, x2, y2); }

void PrinterCanvas::ClearClip() {
    if (printer_.page_) printer_.page_->ClearClip();
}

void PrinterCanvas::Cls() {
    // Paper cannot be wiped: what is on the page is dropped, as the classic printer did.
    printer_.KillDoc();
}

// ---------------------------------------------------------------------------------------------
// Printer

Printer::Printer(SharedState& state)
    : state_(state), settings_(std::make_unique<QPrinter>(QPrinter::HighResolution)), canvas_(*this) {
    Init();
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    if (installed.isEmpty()) {
        UsePdfFolder(DefaultPrintFolder(), true);
    } else {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // Printers can be installed with none of them set as the default; the first one then
        // serves.
        if (info.isNull()) info = installed.first();
        settings_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printerName_ = info.printerName();
        toFiles_ = false;
    }
}

Printer::Printer(SharedState& state, const QString& pdfFolder)
    : state_(state), settings_(std::make_unique<QPrinter>(QPrinter::HighResolution)), canvas_(*this) {
    Init();
    UsePdfFolder(pdfFolder, false);
}

void Printer::Init() {
    docName_ = QCoreApplication::applicationName();
    Spool = SpoolWithLp;
    SetupDialog = [](QPrinter& printer) {
        QPageSetupDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    };
}

Printer::~Printer() {
    // The open page is lost, but pages already in a command's document are still delivered by the
    // EndCommand calls that follow. These may show a message, so the shared state must still exist
    // here.
    KillDoc();
    while (commandDepth_ > 0) EndCommand();
}

QString Printer::DefaultPrintFolder() {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return docs + "/Quorvane prints";
}

// New settings are made only when changing from a printer to files, keeping the orientation. A
// later call changes just the folder and the announcing, so paper chosen in the setup dialog
// stays.
void Printer::UsePdfFolder(const QString& folder, bool announce) {
    if (!toFiles_) {
        // A file printer has no unprintable border: the page is the printable area.
        auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setPageLayout(QPageLayout(LocalPaper(), settings_->pageLayout().orientation(), QMarginsF(0, 0, 0, 0),
                                       QPageLayout::Millimeter));
        settings_ = std::move(pdf);
    }
    toFiles_ = true;
    folder_ = folder;
    announce_ = announce;
}

// Starts from fresh settings: unlike UsePdfFolder, it does not take over the former orientation.
void Printer::UsePrinter(const QString& printerName) {
    settings_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    settings_->setPrinterName(printerName);
    printerName_ = printerName;
    toFiles_ = false;
}

QString Printer::PrinterName() const { return toFiles_ ? QString() : printerName_; }

int Printer::PaperWidth() const { return MmToTwips(settings_->pageLayout().fullRect(QPageLayout::Millimeter).width()); }
int Printer::PaperHeight() const {
    return MmToTwips(settings_->pageLayout().fullRect(QPageLayout::Millimeter).height());
}
int Printer::ScaleWidth() const {
    return MmToTwips(settings_->pageLayout().paintRect(QPageLayout::Millimeter).width());
}
int Printer::ScaleHeight() const {
    return MmToTwips(settings_->pageLayout().paintRect(QPageLayout::Millimeter).height());
}

int Printer::Orientation() const { return settings_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1; }

// To be set before the page opens: OpenPage takes the page's size at that moment, while MakeJob
// reads the layout when the job is made.
void Printer::SetOrientation(int orientation) {
    settings_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PaperInfo Printer::Paper() const {
    PaperInfo p;
    p.PaperWidth = PaperWidth();
    p.PaperHeight = PaperHeight();
    p.ScaleWidth = ScaleWidth();
    p.ScaleHeight = ScaleHeight();
    p.Orientation = Orientation();
    return p;
}

bool Printer::ShowSetupDialog() { return SetupDialog ? SetupDialog(*settings_) : false; }

// Returns the open page if there is one, so every canvas call can go through here. A new page
// takes the font and scale the canvas was given while none was open.
PainterCanvas& Printer::OpenPage() {
    if (page_) return *page_;
    const QRect area = settings_->pageLayout().paintRectPixels(kJobResolution);
    picture_ = std::make_unique<PagePicture>(area.size());
    ops_.clear();
    page_ = std::make_unique<PainterCanvas>(picture_.get());
    page_->SetRecorder(&ops_);
    page_->SetArea(QSizeF(area.size()));
    page_->SetFont(canvas_.font_);
    if (canvas_.userScale_)
        page_->Scale(canvas_.x1_, canvas_.y1_, canvas_.x2_, canvas_.y2_);
    else
        page_->ScaleTwips();
    return *page_;
}

void Printer::ClosePage() {
    // The page's canvas points to both ops_ and picture_, so it goes before them.
    page_.reset();
    ops_.clear();
    picture_.reset();
    canvas_.PageClosed();
}

// A command's pages share one painter; save and restore keep the pen, clip and transform of one
// page from reaching the next.
void Printer::PlayPage(QPainter& target) const {
    // Recorded in the job's own dots, as the target draws; every call sets what it draws with.
    target.save();
    for (const PainterCanvas::PaintOp& op : ops_) op(target);
    target.restore();
}

// The job is a PDF for a real printer too, since the spooler is handed a file. Resolution and
// layout have to match those OpenPage measured with, or the recorded dots would land elsewhere on
// the sheet.
std::unique_ptr<QPrinter> Printer::MakeJob(const QString& file) const {
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job->setOutputFormat(QPrinter::PdfFormat);
    job->setOutputFileName(file);
    job->setResolution(kJobResolution);
    job->setFullPage(false);
    job->setPageLayout(settings_->pageLayout());
    job->setDocName(docName_.isEmpty() ? QString("Quorvane") : docName_);
    job->setCreator("Quorvane");
    return job;
}

// The process id keeps two running programs apart, the counter two jobs of one program.
static QString ScratchFile() {
    static int scratchCounter = 0;
    return QDir(QDir::tempPath())
        .filePath(QString("quorvane-page-%1-%2.pdf").arg(QCoreApplication::applicationPid()).arg(++scratchCounter));
}

// Without an open page the canvas is still reset, so a scale or position set beforehand does not
// reach the next page.
void Printer::KillDoc() {
    if (page_)
        ClosePage();
    else
        canvas_.PageClosed();
}

QString Printer::NextFileName(const QString& command) const {
    QString stem = docName_.isEmpty() ? QString("Quorvane") : docName_;
    // The command's caption without its accelerator and dots, and nothing a file name cannot hold.
    QString what = command;
    // The ampersand is removed, not made a blank, which would split a word: "&Print Graph..."
    // becomes "Print Graph".
    what.remove('&');
    what.replace(QRegularExpression("[^\\w -]+"), " ");
    what = what.simplified();
    if (!what.isEmpty()) stem += " " + what;
    stem += " " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
    QDir dir(folder_);
    // With counter_ at 0 the first try ends in 001; names already on disk are passed over. Only a
    // successful Deliver raises the counter.
    for (int n = counter_ + 1;; ++n) {
        QString name = dir.filePath(QString("%1 %2.pdf").arg(stem).arg(n, 3, 10, QChar('0')));
        if (!QFileInfo::exists(name)) return name;
    }
}

void Printer::Fail(const QString& text) { state_.MsgBox(text, Exclamation, "Print"); }

void Printer::Announce(const QString& file) {
    if (!announce_) return;
    state_.MsgBox("There is no printer installed. The printed pages are saved as the PDF file\n" +
                      QDir::toNativeSeparators(file),
                  Information, "Print");
}

bool Printer::Deliver(const QString& pdf, QString& error) {
    if (!toFiles_) return Spool && Spool(pdf, printerName_, error);
    if (!QDir().mkpath(folder_)) {
        error = "The folder for the printed pages cannot be made:\n" + QDir::toNativeSeparators(folder_);
        return false;
    }
    const QString target = NextFileName(command_);
    // A copy is tried when the rename fails. It leaves the scratch file behind, which the callers
    // remove in either case.
    if (!QFile::rename(pdf, target) && !QFile::copy(pdf, target)) {
        error = "The file cannot be written:\n" + QDir::toNativeSeparators(target);
        return false;
    }
    ++counter_;
    // The callers announce the last entry of this list, so it is added before true is returned.
    written_.append(target);
    return true;
}

bool Printer::AddToDocument(QString& error) {
    if (!document_) {
        documentScratch_ = ScratchFile();
        document_ = MakeJob(documentScratch_);
        documentPainter_ = std::make_unique<QPainter>();
        // On failure all parts of the document are reset: the next page tries a new one, and
        // EndCommand finds none to deliver.
        if (!documentPainter_->begin(document_.get())) {
            error = "The page document could not be made in " + QDir::toNativeSeparators(QDir::tempPath()) + ".";
            documentPainter_.reset();
            document_.reset();
            QFile::remove(documentScratch_);
            documentScratch_.clear();
            return false;
        }
        documentPages_ = 0;
    } else if (!document_->newPage()) {
        error = "The page document could not be continued.";
        return false;
    }
    // A new QPrinter document already has its first page, so newPage is called only from the
    // second one on.
    PlayPage(*documentPainter_);
    ++documentPages_;
    return true;
}

bool Printer::EndPage() {
    // A page with nothing drawn prints no sheet and is not counted, yet it is no failure.
    if (!page_ || !canvas_.drawn_) {
        KillDoc();
        return true;
    }
    QString error;
    bool ok = false;
    // Only file output gathers pages; for a real printer each page is spooled at once, even within
    // a command.
    if (toFiles_ && commandDepth_ > 0) {
        ok = AddToDocument(error);
    } else {
        // A job of its own: one page in a document of its own.
        const QString scratch = ScratchFile();
        {
            // The inner block ends the painter and then the job before Deliver, so the PDF is
            // complete when it is moved or spooled.
            std::unique_ptr<QPrinter> job = MakeJob(scratch);
            QPainter p;
            if (!p.begin(job.get())) {
                error = "The page document could not be made in " + QDir::toNativeSeparators(QDir::tempPath()) + ".";
            } else {
                PlayPage(p);
                if (!p.end()) error = "The page document could not be finished.";
            }
        }
        ok = error.isEmpty() && Deliver(scratch, error);
        QFile::remove(scratch);
        if (ok && toFiles_) Announce(written_.last());
    }
    // Closed after a failure as well; the page is not kept for another try.
    ClosePage();
    if (!ok) {
        Fail("The page could not be printed.\n" + error);
        return false;
    }
    // Within a file command this counts a page whose document is still to be delivered.
    ++pagesPrinted_;
    return true;
}

void Printer::BeginCommand(const QString& command) {
    // Commands may nest; the outermost caption names the file.
    if (commandDepth_++ == 0) command_ = command;
}

bool Printer::EndCommand() {
    if (commandDepth_ == 0) return true;
    // An inner end only lowers the depth; the document waits for the outermost one.
    if (--commandDepth_ > 0) return true;
    bool ok = true;
    if (document_) {
        QString error;
        if (documentPainter_ && !documentPainter_->end()) error = "The page document could not be finished.";
        // The painter goes before the printer it paints on, and both before Deliver, which needs
        // the finished file.
        documentPainter_.reset();
        document_.reset();
        ok = error.isEmpty() && Deliver(documentScratch_, error);
        QFile::remove(documentScratch_);
        documentScratch_.clear();
        documentPages_ = 0;
        if (ok)
            Announce(written_.last());
        else
            Fail("The pages could not be printed.\n" + error);
    }
    command_.clear();
    return ok;
}

} // namespace qv
