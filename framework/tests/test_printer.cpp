// The printer: one PDF document per page, KillDoc, the paper in twips, failures as messages.
#include "GraphPrimitives.h"
#include "PageSetup.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace qv;

namespace {

// The members are built in the order they stand: the state refers to the prompter, the folder path
// comes from the temporary directory, and the printer takes both state and path. Reordering them
// would hand on objects that do not exist yet. The folder is only a path here; nothing in the
// fixture creates it.
struct PrinterTest : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    QTemporaryDir dir;
    QString folder = dir.filePath("prints");
    Printer printer{state, folder};

    QStringList Files() const { return QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    // Runs even when a test body ended early by a failed ASSERT or a skip, so a scripted message
    // that was not shown fails the test in either case.
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
};

} // namespace

TEST_F(PrinterTest, EachPageIsADocumentOfItsOwn) {
    EXPECT_TRUE(printer.PrintsToFiles());
    Canvas& c = printer.canvas();
    c.SetFont({"Arial", 12, false, false});
    c.CurrentX = 1440;
    c.CurrentY = 1440;
    c.Print("First page of the regression");
    c.Line(1440, 2000, 5000, 2000);
    EXPECT_TRUE(printer.PageHasOutput());
    ASSERT_TRUE(printer.EndPage());
    ASSERT_EQ(Files().size(), 1);
    EXPECT_FALSE(printer.PageHasOutput());

    c.CurrentX = 1440;
    c.CurrentY = 1440;
    c.Print("Second page");
    ASSERT_TRUE(printer.EndPage());

    ASSERT_EQ(printer.WrittenFiles().size(), 2);
    EXPECT_EQ(Files().size(), 2);
    // Two pages ended one right after the other need different names, or the second would
    // overwrite the first.
    EXPECT_NE(printer.WrittenFiles()[0], printer.WrittenFiles()[1]);
    for (const QString& f : printer.WrittenFiles()) {
        EXPECT_TRUE(QFileInfo(f).fileName().endsWith(".pdf"));
        if (auto pages = PdfPageCount(f)) {
            EXPECT_EQ(*pages, 1) << f.toStdString();
        }
    }
    auto first = PdfText(printer.WrittenFiles()[0]);
    auto second = PdfText(printer.WrittenFiles()[1]);
    if (!first || !second) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(first->contains("First page of the regression")) << first->toStdString();
    EXPECT_FALSE(first->contains("Second page"));
    EXPECT_TRUE(second->contains("Second page"));
}

TEST_F(PrinterTest, TwipsCountFromThePrintableOrigin) {
    printer.SetOrientation(1);
    Canvas& c = printer.canvas();
    c.SetFont({"Arial", 10, false, false});
    c.CurrentX = 2880; // 2 inch = 144 pt
    c.CurrentY = 1440; // 1 inch = 72 pt
    c.Print("Origin");
    ASSERT_TRUE(printer.EndPage());
    // With -bbox, pdftotext lists each word with its box in points, measured from the top left of
    // the page. One point is 20 twips, so 2880 twips come out as 144.
    auto bbox = Poppler("pdftotext", {"-bbox", printer.WrittenFiles().value(0), "-"});
    if (!bbox) GTEST_SKIP() << "pdftotext is not installed";
    QRegularExpressionMatch m = QRegularExpression(R"re(xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Origin<)re").match(*bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox->toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 144, 2);
    // yMin is the top edge of the word's box, so CurrentY names the top of the text and not its
    // baseline; with the baseline at 72 points, 10-point text would have its yMin well above that.
    EXPECT_NEAR(m.captured(2).toDouble(), 72, 3);
}

TEST_F(PrinterTest, KillDocDropsThePageBeingPrepared) {
    Canvas& c = printer.canvas();
    c.Print("This page is cancelled");
    c.Box(100, 100, 900, 900, ColorBlack, true);
    printer.KillDoc();
    EXPECT_FALSE(printer.PageHasOutput());
    EXPECT_TRUE(printer.EndPage()); // nothing left to send
    EXPECT_TRUE(Files().isEmpty());

    c.Print("Printed after the cancel");
    ASSERT_TRUE(printer.EndPage());
    ASSERT_EQ(Files().size(), 1);
    if (auto text = PdfText(printer.WrittenFiles()[0])) {
        EXPECT_TRUE(text->contains("Printed after the cancel"));
        EXPECT_FALSE(text->contains("cancelled"));
    }
}

TEST_F(PrinterTest, SettingUpWithoutDrawingPrintsNothing) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = RGB(1, 1, 1);
    c.CurrentY = 1134;
    c.SetFont({"Arial", 9, true, false});
    EXPECT_GT(c.TextWidth("width"), 0);
    c.Print("");
    EXPECT_TRUE(printer.EndPage());
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_FALSE(QDir(folder).exists()); // the folder is made with the first page
}

TEST_F(PrinterTest, PropertiesOutliveThePageButThePositionAndScaleDoNot) {
    Canvas& c = printer.canvas();
    c.SetFont({"Courier New", 11, true, false});
    c.ForeColor = RGB(1, 1, 1);
    c.DrawWidth = 5;
    c.Scale(0, 10, 10, 0);
    c.CurrentX = 3;
    c.CurrentY = 4;
    c.Line(0, 0, 5, 5);
    ASSERT_TRUE(printer.EndPage());
    EXPECT_EQ(c.Font(), (FontSpec{"Courier New", 11, true, false}));
    EXPECT_EQ(c.ForeColor, RGB(1, 1, 1));
    EXPECT_EQ(c.DrawWidth, 5);
    // Position and scale belong to the page: EndPage puts the position back to 0,0 and the scale
    // back to twips over the printable width, so a caller with a scale of its own has to set it
    // again for the next page.
    EXPECT_EQ(c.CurrentX, 0);
    EXPECT_EQ(c.CurrentY, 0);
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), printer.ScaleWidth());
}

TEST_F(PrinterTest, PaperInTwipsTurnsWithTheOrientation) {
    printer.Settings().setPageSize(QPageSize(QPageSize::A4));
    printer.SetOrientation(1);
    PaperInfo portrait = printer.Paper();
    EXPECT_EQ(portrait.Orientation, 1);
    // 210 mm / 25.4 * 1440 = 11905.5 and 297 mm / 25.4 * 1440 = 16837.8, rounded to the nearest
    // twip. Counting from whole points (595 by 842) would give 11900 and 16840 instead.
    EXPECT_EQ(portrait.PaperWidth, 11906);
    EXPECT_EQ(portrait.PaperHeight, 16838);
    // A file has no unprintable border.
    EXPECT_EQ(portrait.ScaleWidth, 11906);
    EXPECT_EQ(portrait.ScaleHeight, 16838);

    printer.SetOrientation(2);
    PaperInfo landscape = printer.Paper();
    EXPECT_EQ(landscape.Orientation, 2);
    EXPECT_EQ(landscape.PaperWidth, 16838);
    EXPECT_EQ(landscape.PaperHeight, 11906);

    // A printer's border is what lies outside its printable area.
    printer.SetOrientation(1);
    printer.Settings().setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    // 5 mm off each side leave 200 mm: 200 / 25.4 * 1440 = 11338.6, rounded to 11339. The paper
    // width keeps its full 210 mm.
    EXPECT_EQ(printer.ScaleWidth(), 11339);
    EXPECT_EQ(printer.PaperWidth(), 11906);
    EXPECT_DOUBLE_EQ(printer.canvas().ScaleWidth(), 11339);
}

TEST_F(PrinterTest, ThePrinterDialogIsBehindAFunction) {
    printer.SetupDialog = [](QPrinter& p) {
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    EXPECT_TRUE(printer.ShowSetupDialog());
    EXPECT_EQ(printer.Orientation(), 2);
}

TEST_F(PrinterTest, AFolderThatCannotBeMadeIsReportedNotFatal) {
    // A plain file sits where a parent folder would have to be, so making the folder fails
    // whatever rights the user has.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    printer.UsePdfFolder(dir.filePath("blocker/prints"));
    printer.canvas().Print("Lost page");
    // The script is set after UsePdfFolder because the folder is first needed when the page is
    // written. The star stands for the reason that follows the fixed text.
    prompter.ExpectMessage("The page could not be printed.*");
    EXPECT_FALSE(printer.EndPage());
    // The failed page is dropped rather than kept for another try, which is why the later count is
    // 1 and not 2.
    EXPECT_FALSE(printer.PageHasOutput());
    // The next page goes out once the folder can be made.
    printer.UsePdfFolder(folder);
    printer.canvas().Print("Next page");
    EXPECT_TRUE(printer.EndPage());
    EXPECT_EQ(Files().size(), 1);
}

TEST_F(PrinterTest, AFailedJobOnAnInstalledPrinterIsReported) {
    Printer system(state); // the default printer, or files when none is installed
    if (system.PrintsToFiles()) GTEST_SKIP() << "no printer installed";
    // Spooling is the part that reaches the system; here it refuses.
    system.Spool = [](const QString& pdf, const QString&, QString& error) {
        EXPECT_TRUE(QFileInfo::exists(pdf));
        error = "printer offline";
        return false;
    };
    system.canvas().Print("Offline");
    prompter.ExpectMessage("The page could not be printed.\nprinter offline");
    EXPECT_FALSE(system.EndPage());
}

TEST_F(PrinterTest, TowardAPrinterEveryPageOfACommandIsAJobOfItsOwn) {
    printer.UsePrinter("lab printer");
    QList<int> pagesPerJob;
    printer.Spool = [&](const QString& pdf, const QString& name, QString&) {
        EXPECT_EQ(name, "lab printer");
        pagesPerJob << PdfPageCount(pdf).value_or(1);
        return true;
    };
    printer.BeginCommand("Print Values");
    for (int i = 0; i < 3; ++i) {
        printer.canvas().Print("Page " + QString::number(i));
        EXPECT_TRUE(printer.EndPage());
    }
    // The three jobs are out before the command ends: toward a printer, pages are not gathered
    // into one document as they are toward a file.
    EXPECT_EQ(pagesPerJob, (QList<int>{1, 1, 1}));
    EXPECT_TRUE(printer.EndCommand());
    EXPECT_EQ(pagesPerJob.size(), 3);
    EXPECT_TRUE(printer.WrittenFiles().isEmpty());
}

TEST_F(PrinterTest, TheFileOfEachPrintIsNamed) {
    // With true as second argument each saved document is announced to the user; the tests that
    // leave it out get their files without a message.
    printer.UsePdfFolder(folder, true);
    printer.SetDocumentName("Prog");
    // Outside a command a page is a file of its own, and the user is told which.
    prompter.ExpectMessage("There is no printer installed. The printed pages are saved as the PDF file\n*");
    printer.canvas().Print("Alone");
    EXPECT_TRUE(printer.EndPage());
    ASSERT_EQ(Files().size(), 1);
    // One command's pages go into one file, said once, named after the program and command.
    printer.BeginCommand("Print &Values...");
    for (int i = 0; i < 3; ++i) {
        printer.canvas().Print("Page " + QString::number(i));
        EXPECT_TRUE(printer.EndPage());
    }
    // A page dropped in the middle leaves no trace in the document.
    printer.canvas().Print("Dropped");
    // Within a command KillDoc takes back only the page being drawn; the three pages already ended
    // stay in the document.
    printer.KillDoc();
    EXPECT_EQ(Files().size(), 1) << "the document is written when the command ends";
    prompter.ExpectMessage("There is no printer installed. The printed pages are saved as the PDF file\n*");
    EXPECT_TRUE(printer.EndCommand());
    ASSERT_EQ(Files().size(), 2);
    const QString file = printer.WrittenFiles().last();
    // The menu text loses its ampersand and its dots: Print &Values... becomes Print Values after
    // the document name Prog.
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("Prog Print Values ")) << file.toStdString();
    EXPECT_EQ(printer.PagesPrinted(), 4);
    if (auto pages = PdfPageTexts({file})) {
        ASSERT_EQ(pages->size(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(pages->at(i).contains("Page " + QString::number(i)));
        EXPECT_FALSE(pages->join("").contains("Dropped"));
    }
    // A command that prints nothing writes nothing.
    printer.BeginCommand("Print Graph");
    EXPECT_TRUE(printer.EndCommand());
    EXPECT_EQ(Files().size(), 2);
    EXPECT_TRUE(Printer::DefaultPrintFolder().endsWith("/Quorvane prints"));
}

TEST_F(PrinterTest, AGraphPagePutsTheFrameWhereThePageSetupSays) {
    printer.Settings().setPageSize(QPageSize(QPageSize::A4));
    printer.SetOrientation(1);
    PageSetup page;
    SetPageDefaults(page, printer.Paper(), true, 5670);
    // The ranges are filled by hand and must agree with the ends: 50 - 0 = 50 and 1 - (-1) = 2.
    // The tick steps give the labels 20 and -0.5 looked for below.
    GraphScale g;
    g.XStart = 0;
    g.XEnd = 50;
    g.XRange = 50;
    g.XTick = 10;
    g.YStart = -1;
    g.YEnd = 1;
    g.YRange = 2;
    g.YTick = 0.5;

    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = RGB(1, 1, 1);
    c.CurrentY = page.OffsetTop;
    c.SetFont({"Arial", 12, true, false});
    c.CurrentX = page.OffsetLeft;
    c.Print("Linear Regression");
    c.CurrentY += 400;
    SetGraphPrintFont(printer, page);
    EXPECT_EQ(c.Font().Name, "Arial");
    EXPECT_EQ(c.Font().Size, 9);
    PrinterGraphScale p;
    // The call fills p, which ShiftPrinterOriginAfterGraph takes once the graph is drawn, so the
    // drawing has to lie between the two calls.
    ASSERT_TRUE(SetPrinterGraphScale(printer, page, g, p));
    DrawGraphAxes(c, g, "concentration  [mg/l]", "signal  [mV]", PrintedLineWidth(page));
    // The line runs past the frame at both ends. It rises 4 over 70 units, so within y -1 to 1
    // only the part from x = 7.5 to 42.5 remains.
    DrawClippedLine(c, g, -10, -2, 60, 2);
    ShiftPrinterOriginAfterGraph(printer, g, p);
    c.SetFont({"Arial", 9, false, false});
    c.Print("Results under the graph");
    c.ScaleTwips();
    ASSERT_TRUE(printer.EndPage());
    ASSERT_EQ(Files().size(), 1);

    auto bbox = Poppler("pdftotext", {"-bbox", printer.WrittenFiles()[0], "-"});
    if (!bbox) GTEST_SKIP() << "pdftotext is not installed";
    // Gives xMin, yMin, xMax and yMax of the first match in points. The word is escaped because
    // [mg/l] would otherwise be read as a character class. A word not found fails the test but
    // still returns four zeros, so the lambda can be called for the check alone.
    auto word = [&](const QString& w) {
        QRegularExpressionMatch m =
            QRegularExpression(QString(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">%1<)re")
                                   .arg(QRegularExpression::escape(w)))
                .match(*bbox);
        EXPECT_TRUE(m.hasMatch()) << w.toStdString();
        return std::array<double, 4>{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                     m.captured(4).toDouble()};
    };
    // Portrait: the graph is centred on XStart + 0.4 XRange; the frame is GraphLengthX wide. The
    // x title ends at XEnd; the tick label "20" (0.4 XRange) sits on the middle of the page.
    const double middle = (page.OffsetLeft + page.PrintableWidth / 2.0) / 20; // points
    const auto label20 = word("20");
    EXPECT_NEAR((label20[0] + label20[2]) / 2, middle, 2);
    const auto title = word("[mg/l]");
    // The middle lies at 0.4 of the axis, so XEnd is 0.6 of its length further right. The tool
    // splits the title at blanks, and [mg/l] is its last word, whose right edge is the title's
    // end.
    EXPECT_NEAR(title[2], middle + 0.6 * page.GraphLengthX / 20, 3);
    for (const char* t : {"Linear", "signal", "-0.5", "Results"}) word(t);
    // The text under the graph starts at the left end of the x axis.
    const auto results = word("Results");
    EXPECT_NEAR(results[0], middle - 0.4 * page.GraphLengthX / 20, 3);
}

TEST_F(PrinterTest, SymbolCharactersPrintAsTheirLetters) {
    Canvas& c = printer.canvas();
    const FontSpec textFont{"Courier New", 10, false, false};
    c.SetFont(textFont);
    c.CurrentX = 1440;
    c.CurrentY = 1440;
    c.Print("p = ", false);
    // The codes are those of the Symbol font, where 0x61 is alpha. The text font is passed along
    // so that it is in force again after the symbol, as the check after printing shows.
    PrintSymbolAt(8, 0x61, c, textFont);  // alpha
    PrintSymbolAt(10, 0xB1, c, textFont); // plus-minus
    c.Print(" 0.05");
    EXPECT_EQ(c.Font(), textFont);
    ASSERT_TRUE(printer.EndPage());
    auto text = PdfText(printer.WrittenFiles().value(0));
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text->contains(QString::fromUtf8("\u03B1"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QString::fromUtf8("\u00B1"))) << text->toStdString();
    EXPECT_FALSE(text->contains("a ")) << text->toStdString();
}

namespace {

// The top left of the page, inches by inches, rendered by pdftoppm at dpi without smoothing; a
// null image when the tool is not installed.
QImage Rendered(const QString& pdf, int dpi, const QString& stem, double inchesWide, double inchesHigh) {
    const QString w = QString::number(static_cast<int>(inchesWide * dpi));
    const QString h = QString::number(static_cast<int>(inchesHigh * dpi));
    // Smoothing is off so that a pixel is either line or paper; gray edges would blur the count of
    // runs. With -singlefile the tool writes stem.png without a page number.
    if (!Poppler("pdftoppm", {"-r", QString::number(dpi), "-aa", "no", "-aaVector", "no", "-gray", "-png", "-x", "0",
                              "-y", "0", "-W", w, "-H", h, "-singlefile", pdf, stem}))
        return {};
    return QImage(stem + ".png");
}

// Dark runs and the dark share along the darkest row near y (pixels) from x0 to x1.
std::pair<int, double> DarkRuns(const QImage& img, int y, int x0, int x1) {
    int bestRow = y, bestDark = -1;
    // Up to 9 rows around y are tried, kept inside the image, since a thin line may land a pixel
    // or two beside the computed row. The first row counts even without a dark pixel, because
    // bestDark starts at -1.
    for (int r = std::max(0, y - 4); r <= std::min(img.height() - 1, y + 4); ++r) {
        int dark = 0;
        for (int x = x0; x < x1; ++x) dark += qGray(img.pixel(x, r)) < 128;
        if (dark > bestDark) bestDark = dark, bestRow = r;
    }
    int runs = 0;
    bool in = false;
    for (int x = x0; x < x1; ++x) {
        const bool d = qGray(img.pixel(x, bestRow)) < 128;
        // A run is counted where a dark pixel follows a light one: dark, dark, light, dark gives
        // 2.
        runs += d && !in;
        in = d;
    }
    return {runs, double(bestDark) / (x1 - x0)};
}

} // namespace

TEST_F(PrinterTest, DotsAndDashesKeepTheirSizeOnPaperAtAnyResolution) {
    // A printed band (dotted) and a dashed line, 4 inches long, in the printed line width.
    Canvas& c = printer.canvas();
    c.DrawWidth = 2;
    c.DrawStyle = DrawStyle::Dot;
    c.Line(1440, 1440, 5 * 1440, 1440);
    c.DrawStyle = DrawStyle::Dash;
    c.Line(1440, 2880, 5 * 1440, 2880);
    ASSERT_TRUE(printer.EndPage());
    const QString pdf = printer.WrittenFiles().value(0);
    std::map<int, std::pair<std::pair<int, double>, std::pair<int, double>>> seen;
    for (int dpi : {150, 600}) {
        const QImage img = Rendered(pdf, dpi, dir.filePath(QString("page%1").arg(dpi)), 5.2, 2.2);
        if (img.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
        // A tenth of an inch is left off at both ends, so the line's ends do not count: at 150 dpi
        // this takes the pixels from 165 to 735, which is 3.8 inches.
        const int x0 = dpi + dpi / 10, x1 = 5 * dpi - dpi / 10;
        const auto dots = DarkRuns(img, dpi, x0, x1);
        const auto dashes = DarkRuns(img, 2 * dpi, x0, x1);
        // As on a 96-dpi screen: a dot every 3 screen pixels, a dash every 6.
        EXPECT_NEAR(dots.first, 3.8 * 96 / 3, 15) << dpi << " dpi";
        // 3.8 inches are 364.8 screen pixels, so about 122 dots and 61 dashes are expected at
        // either resolution.
        EXPECT_NEAR(dashes.first, 3.8 * 96 / 6, 8) << dpi << " dpi";
        EXPECT_GT(dots.second, 0.2) << dpi;
        EXPECT_LT(dots.second, 0.6) << dpi << " dpi: the band must not look solid";
        EXPECT_GT(dashes.second, 0.5) << dpi;
        EXPECT_LT(dashes.second, 0.8) << dpi;
        seen[dpi] = {dots, dashes};
    }
    EXPECT_NEAR(seen[150].first.first, seen[600].first.first, 3) << "the same pattern at both resolutions";
}
