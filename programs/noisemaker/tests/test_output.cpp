// The equation sheet, the printed pages, the scale dialog's load and the clipboard picture.
#include "MainWindow.h"
#include "NoisemakerSession.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RecordingCanvas.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmDefScale.h"
#include "frmSetupPrint.h"
#include "noisemaker/ModelEquations.h"
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextStream>

using namespace qv;
using namespace qv::noisemaker;

namespace {

struct Output : NoisemakerSession {
    // A new file of 200 rows with a GC peak at 5 % attached as "peak [mV]".
    void Example() {
        New("200");
        Choose(GcPeaks, "5");
        Attach("peak", "mV");
        Trigger("mnuDispGraphItem");
        ASSERT_NE(graph(), nullptr);
    }
    std::optional<QString> OnlyPageText() {
        const QStringList files = PrintedPages(fx.printer());
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1) return std::nullopt;
        if (auto pages = PdfPageCount(files[0])) {
            EXPECT_EQ(*pages, 1);
        }
        return PdfText(files[0]);
    }
};

// The sheet as lines of "y x font text" for every Print, positions in whole twips.
QStringList SheetLines(bool onPrinter) {
    RecordingCanvas c(12000, 9000);
    c.ScaleTwips();
    c.CurrentX = 0;
    c.CurrentY = 600;
    const FontSpec courier{"Courier New", 9, false, false};
    DrawModelEquations(c, onPrinter, courier);
    QStringList lines;
    for (const auto& call : c.Texts()) {
        if (call.text.isEmpty()) continue;
        QString text = call.text;
        if (call.font.Name == "Symbol") text = "#" + QString::number(text.at(0).unicode());
        lines << QString("%1 %2 %3%4%5 %6")
                     .arg(qRound(call.y1))
                     .arg(qRound(call.x1))
                     .arg(call.font.Name)
                     .arg(call.font.Bold ? " bold" : "")
                     .arg(call.font.Underline ? " underlined" : "")
                     .arg(text);
    }
    return lines;
}

QStringList ReferenceLines(const QString& name) {
    QFile f(QUORVANE_TEST_DATA "/" + name);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// The sheet against its recorded drawing: every text, font and place (character columns of the
// fixed metrics, the moves above and below the fraction lines).
TEST(NoisemakerEquations, SheetMatchesTheRecordedDrawing) {
    for (auto [onPrinter, name] : {std::pair{false, "equations_screen.txt"}, std::pair{true, "equations_paper.txt"}}) {
        const QStringList lines = SheetLines(onPrinter);
        if (qEnvironmentVariableIsSet("QUORVANE_RECORD_REFERENCE")) {
            QFile f(QString(QUORVANE_TEST_DATA) + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
            f.write((lines.join('\n') + '\n').toUtf8());
            continue;
        }
        const QStringList reference = ReferenceLines(name);
        ASSERT_FALSE(reference.isEmpty()) << name;
        EXPECT_EQ(lines.size(), reference.size()) << name;
        for (qsizetype k = 0; k < std::min(lines.size(), reference.size()); ++k)
            EXPECT_EQ(lines[k].toStdString(), reference[k].toStdString()) << name << " line " << k;
    }
}

// What the reference holds, checked by hand: the bracket pieces at their columns, in the Symbol
// font, and the fixed-pitch text after the general symbols.
TEST(NoisemakerEquations, BracketPiecesAtTheirColumns) {
    RecordingCanvas c(12000, 9000);
    c.ScaleTwips();
    DrawModelEquations(c, false, {"Courier New", 9, false, false});
    std::vector<std::pair<int, int>> pieces; // column, code
    int lastColumn = 0;
    for (const auto& call : c.calls) {
        if (call.kind == RecordingCanvas::Kind::Tab) lastColumn = call.column;
        if (call.kind == RecordingCanvas::Kind::Print && call.font.Name == "Symbol")
            pieces.push_back({lastColumn, call.text.at(0).unicode()});
    }
    const std::vector<std::pair<int, int>> sawTeeth = {{30, 234}, {34, 250}, {30, 233},
                                                       {34, 249}, {30, 235}, {34, 251}};
    ASSERT_GE(pieces.size(), 24u);
    const std::vector<std::pair<int, int>> first(pieces.begin(), pieces.begin() + 6);
    EXPECT_EQ(first, sawTeeth);
    EXPECT_EQ(pieces.size(), 6u + 6u + 12u);
    const auto* gc = c.FindText(" GC-peaks");
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->font.Name, "Courier New");
    const auto* general = c.FindText("   General symbols:");
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->font.Name, "Arial");
    const auto* heading = c.FindText("FUNCTION:");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font.Bold);
}

TEST_F(Output, EquationsWindowAndItsPage) {
    Example();
    Trigger("mnuDispCommentItem");
    auto* sheet = program().Get<frmComment>("frmComment");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->findChild<QLabel*>("lblTitle")->text(), "Simulate Noisy Reze: Equations used");
    // A click elsewhere closes it.
    sheet->Deactivated();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmComment"));
    // The sheet is wider than a portrait page between the usual margins: at the default page it
    // prints set smaller, every word between the margins.
    Trigger("mnuPrintCommentItem");
    const auto text = OnlyPageText();
    if (!text) GTEST_SKIP() << "the poppler tools are not installed";
    for (const char* expected : {"Simulate Noisy Reze: Equations used", "General symbols:", "Sine waves", "GC-peaks",
                                 "c4 = value for peak position", "Therefore constant terms are supressed."})
        EXPECT_TRUE(text->contains(expected)) << expected;
    const auto words = PdfWords(PrintedPages(fx.printer()).last());
    ASSERT_TRUE(words);
    const PageSetup& page = state().Page;
    for (const PdfWord& w : *words) {
        EXPECT_GE(w.XMin, page.OffsetLeft / 20.0 - 0.5) << w.Text.toStdString();
        EXPECT_LE(w.XMax, (page.OffsetLeft + page.PrintableWidth) / 20.0 + 0.5) << w.Text.toStdString();
    }
}

// Every text of the sheet lies inside the window, the bold heading "Additional symbols:" at its
// column of the wider font as well.
TEST_F(Output, TheEquationsWindowHoldsItsWidestText) {
    Example();
    Trigger("mnuDispCommentItem");
    auto* sheet = program().Get<frmComment>("frmComment");
    ASSERT_NE(sheet, nullptr);
    Canvas& c = sheet->DrawingCanvas();
    c.CurrentX = 0;
    const double widest = DrawModelEquations(c, false, state().TextFont);
    EXPECT_GE(sheet->WidthTwips(), widest + 300);
}

TEST_F(Output, ANarrowPageRefusesTheEquations) {
    Example();
    Trigger("mnuDispCommentItem");
    // Margins of 5 cm: not even three quarters of the sheet's size would fit.
    state().Page.PrintableWidth = fx.printer().PaperWidth() - 2 * 2835;
    fx.prompter.ExpectMessage(QString("Printable width to small for printing text on same page") + "\n\n" +
                              "          Adjust font, margins or paper orientation !");
    Trigger("mnuPrintCommentItem");
    EXPECT_EQ(fx.prompter.LastTitle(), "Print");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
}

TEST_F(Output, TheGraphPagePrintsGraphAndResultLines) {
    Example();
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    const auto text = OnlyPageText();
    if (!text) GTEST_SKIP() << "the poppler tools are not installed";
    // Spacing as the text tool reads it: the words without blanks.
    const QString flat = Words(*text).join("");
    for (const char* expected : {"Simulate Noisy Reze", "Reze point", "peak [mV]", "data column : 1",
                                 "function : GC-peak", "number of data points : 200", "noise : 5 %"})
        EXPECT_TRUE(flat.contains(Words(expected).join(""))) << expected << "\n" << flat.toStdString();
}

TEST_F(Output, TheRawDataTablePrints) {
    Example();
    Trigger("mnuDispDataItem");
    Trigger("mnuPrintDataItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 5); // 200 rows, a page for every 50 or so
    const auto text = PdfText(files[0]);
    if (!text) GTEST_SKIP() << "the poppler tools are not installed";
    EXPECT_TRUE(text->contains("Simulate Noisy Reze: Raw Reze"));
    EXPECT_TRUE(text->contains("peak"));
}

TEST_F(Output, TheScaleDialogShowsTheSimulation) {
    New("200");
    Choose(StepFunction, "0", 2);
    Trigger("mnuScaleItem");
    auto* dialog = program().Get<frmDefScale>("frmDefScale");
    ASSERT_NE(dialog, nullptr);
    // The abscissa's numbers plain, the ordinate's with four significant digits.
    const std::pair<const char*, QString> shown[] = {{"txtXmin", "1"},
                                                     {"txtXmax", "200"},
                                                     {"txtXStart", "0"},
                                                     {"txtXEnd", "201"},
                                                     {"txtXInterval", "50"},
                                                     {"txtYmin", FormatSignificant(0.0, 4, 9)},
                                                     {"txtYmax", FormatSignificant(1.0, 4, 9)},
                                                     {"txtYStart", FormatSignificant(-0.05, 4, 9)},
                                                     {"txtYEnd", FormatSignificant(1.05, 4, 9)},
                                                     {"txtYInterval", FormatSignificant(0.2, 4, 9)}};
    for (const auto& [box, text] : shown) EXPECT_EQ(dialog->Box(box)->text(), text) << box;
    dialog->Box("txtYEnd")->setText("2");
    dialog->Box("txtYInterval")->setText("0.5");
    ASSERT_TRUE(dialog->Ok());
    ProgramFixture::ProcessEvents();
    EXPECT_DOUBLE_EQ(state().Scale.YEnd, 2);
    EXPECT_DOUBLE_EQ(state().Scale.YRange, 2.05);
    ASSERT_NE(graph(), nullptr);
}

TEST_F(Output, TheClipboardTakesTheGraph) {
    Example();
    Trigger("mnuClipboardItem");
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    fx.prompter.ExpectMessage("No option selected, try again !");
    dialog->Ok();
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_TRUE(clipboard.empty());
    dialog->SelectOption(1);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 1u);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(clipboard[0].size(), graph()->Picture().Image().size());
    EXPECT_FALSE(clipboard[0].isNull());
    EXPECT_TRUE(dialog->CompleteShown());
}

TEST_F(Output, CloseReturnsToTheLauncherAfterTheSaveQuestion) {
    Example();
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerNo);
    Trigger("mnuCloseNoisemakerItem");
    EXPECT_TRUE(fx.quitCalled);
}

// The equations, closed by the print job's dialog that takes the focus, and that dialog closed:
// the graph comes back to the front, not the background the area activates of its own accord.
TEST_F(Output, TheGraphStaysOverTheBackgroundWhenTheDialogsClose) {
    Example();
    Trigger("mnuDispCommentItem");
    ASSERT_TRUE(program().IsLoaded("frmComment"));
    Trigger("mnuSetupPrintItem");
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmComment"));
    auto* setup = program().Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    setup->OkClick();
    ProgramFixture::ProcessEvents();
    QMdiArea* area = program().Main().Area();
    EXPECT_EQ(area->activeSubWindow(), graph()->SubWindow());
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), graph()->SubWindow());
}

TEST_F(Output, ThePrintJobSetupShowsNoScaledRanges) {
    Example();
    Trigger("mnuSetupPrintItem");
    auto* setup = program().Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    for (const char* box : {"txtXScale", "txtYScale"})
        EXPECT_FALSE(setup->findChild<QLineEdit*>(box)->text().contains("Scaled range")) << box;
}
