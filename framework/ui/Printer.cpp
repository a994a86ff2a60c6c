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

int MmToTwips(double mm) { return static_cast<int>(std::lround(mm * 1440.0 / 25.4)); }

QPageSize LocalPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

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
        proc.kill();
        proc.waitForFinished(1000);
        error = "The print spooler did not answer.";
        return false;
    }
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

void PrinterCanvas::PullPosition() {
    if (!printer_.page_) return;
    CurrentX = printer_.page_->CurrentX;
    CurrentY = printer_.page_->CurrentY;
}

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
    if (!text.trimmed().isEmpty()) Drawn();
}

void PrinterCanvas::Tab(int col) {
    Page().Tab(col);
    PullPosition();
}

double PrinterCanvas::TextWidth(const QString& text) const { return Page().TextWidth(text); }
double PrinterCanvas::TextHeight(const QString& text) const { return Page().TextHeight(text); }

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
        if (info.isNull()) info = installed.first();
        settings_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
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

Printer::~Printer() { KillDoc(); }

QString Printer::DefaultPrintFolder() {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return docs + "/Quorvane prints";
}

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

QString Printer::PrinterName() const { return toFiles_ ? QString() : settings_->printerName(); }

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

PainterCanvas& Printer::OpenPage() {
    if (page_) return *page_;
    openError_.clear();
    static int scratchCounter = 0;
    scratch_ =
        QDir(QDir::tempPath())
            .filePath(QString("quorvane-page-%1-%2.pdf").arg(QCoreApplication::applicationPid()).arg(++scratchCounter));
    job_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job_->setOutputFormat(QPrinter::PdfFormat);
    job_->setOutputFileName(scratch_);
    job_->setResolution(kJobResolution);
    job_->setFullPage(false);
    job_->setPageLayout(settings_->pageLayout());
    job_->setDocName(docName_.isEmpty() ? QString("Quorvane") : docName_);
    job_->setCreator("Quorvane");
    painter_ = std::make_unique<QPainter>();
    if (painter_->begin(job_.get())) {
        page_ = std::make_unique<PainterCanvas>(painter_.get());
    } else {
        // Draw on nothing of the page's size, so that the layout goes on; EndPage reports it.
        openError_ = "The page document could not be made in " + QDir::toNativeSeparators(QDir::tempPath()) + ".";
        painter_.reset();
        job_.reset();
        page_ = std::make_unique<PainterCanvas>();
        static QImage nothing = [] {
            QImage img(1, 1, QImage::Format_RGB32);
            img.setDotsPerMeterX(static_cast<int>(std::lround(kJobResolution / 0.0254)));
            img.setDotsPerMeterY(static_cast<int>(std::lround(kJobResolution / 0.0254)));
            return img;
        }();
        page_->SetDevice(&nothing);
        page_->SetArea(QSizeF(ScaleWidth() * kJobResolution / 1440.0, ScaleHeight() * kJobResolution / 1440.0));
    }
    page_->SetFont(canvas_.font_);
    if (canvas_.userScale_)
        page_->Scale(canvas_.x1_, canvas_.y1_, canvas_.x2_, canvas_.y2_);
    else
        page_->ScaleTwips();
    return *page_;
}

void Printer::ClosePage() {
    page_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    job_.reset();
    if (!scratch_.isEmpty()) QFile::remove(scratch_);
    scratch_.clear();
    canvas_.PageClosed();
}

void Printer::KillDoc() {
    if (page_)
        ClosePage();
    else
        canvas_.PageClosed();
}

QString Printer::NextFileName() const {
    const QString stem = (docName_.isEmpty() ? QString("Quorvane") : docName_) + " " +
                         QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
    QDir dir(folder_);
    for (int n = counter_ + 1;; ++n) {
        QString name = dir.filePath(QString("%1 %2.pdf").arg(stem).arg(n, 3, 10, QChar('0')));
        if (!QFileInfo::exists(name)) return name;
    }
}

void Printer::Fail(const QString& text) { state_.MsgBox(text, Exclamation, "Print"); }

bool Printer::Deliver(const QString& pdf, QString& error) {
    if (!toFiles_) return Spool && Spool(pdf, settings_->printerName(), error);
    if (!QDir().mkpath(folder_)) {
        error = "The folder for the printed pages cannot be made:\n" + QDir::toNativeSeparators(folder_);
        return false;
    }
    const QString target = NextFileName();
    if (!QFile::rename(pdf, target) && !QFile::copy(pdf, target)) {
        error = "The file cannot be written:\n" + QDir::toNativeSeparators(target);
        return false;
    }
    ++counter_;
    written_.append(target);
    return true;
}

bool Printer::EndPage() {
    if (!page_ || !canvas_.drawn_) {
        KillDoc();
        return true;
    }
    QString error = openError_;
    page_.reset();
    if (painter_ && !painter_->end() && error.isEmpty()) error = "The page document could not be finished.";
    painter_.reset();
    job_.reset();
    bool ok = error.isEmpty() && Deliver(scratch_, error);
    ClosePage();
    if (!ok) {
        Fail("The page could not be printed.\n" + error);
        return false;
    }
    if (toFiles_ && announce_ && !announced_) {
        announced_ = true;
        state_.MsgBox("There is no printer installed. Printed pages are saved as PDF files in the folder\n" +
                          QDir::toNativeSeparators(folder_),
                      Information, "Print");
    }
    return true;
}

} // namespace qv
