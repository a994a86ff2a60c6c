// Cubeview's output: the graph page and the paged table of values (PDF pages), the raw data, both
// clipboard objects, and the close command back to the launcher.
#include "CubeSession.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "frmClipboard.h"
#include <QDir>
#include <QLabel>
#include <QRadioButton>

using namespace qv;
using namespace qv::cubeview;

namespace {

// The helpers compare printed pages word by word, so line breaks and spacing in labels or PDF text
// do not matter.
struct Output : CubeSession {
    static QStringList Heading(const QWidget& window) {
        return Words(window.findChild<QLabel*>("lblTitle")->text()) +
               Words(window.findChild<QLabel*>("lblFile")->text());
    }
    // The words of one printed file; nullopt without the PDF tools.
    static std::optional<QStringList> PageWords(const QString& file) {
        // Without the tools there is no count and the check is passed over. The function returns a
        // value, so it can use EXPECT but not ASSERT, which returns nothing.
        if (auto pages = PdfPageCount(file)) {
            EXPECT_EQ(*pages, 1) << file.toStdString();
        }
        auto text = PdfText(file);
        if (!text) return std::nullopt;
        return Words(*text);
    }
    frmClipboard& OpenClipboard() {
        Trigger("mnuClipboardItem");
        auto* d = program().Get<frmClipboard>("frmClipboard");
        // A fatal assertion is not possible in a function that returns a reference, so a missing
        // form is only reported here before it is dereferenced.
        EXPECT_NE(d, nullptr);
        return *d;
    }
};

TEST_F(Output, TheGraphPageHoldsHeadingCubeAndResultLinesButNoDial) {
    Choose();
    // The table window is brought up first, so printing the graph has to bring the graph window
    // back.
    Trigger("mnuDispValuesItem");
    Trigger("mnuPrintGraphItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph()) << "the graph window is shown for its page";
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 1);
    const auto words = PageWords(files[0]);
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    const QStringList heading = Heading(*graph());
    EXPECT_EQ(words->mid(0, heading.size()), heading);
    // The word "abscissa" opens the result lines, so what stands between it and the heading
    // belongs to the cube.
    const int results = words->indexOf("abscissa");
    ASSERT_GT(results, heading.size());
    // The tick labels of the three axes: 60 .. 80 by 5, 4 .. 6 by 0.5, 58 .. 64 by 2.
    const QStringList cubeWords = words->mid(heading.size(), results - heading.size());
    // Searching only the cube's words keeps numbers in the heading or the results from passing as
    // tick labels.
    for (const char* w : {"60", "80", "4.5", "5.5", "58", "64"}) EXPECT_TRUE(cubeWords.contains(w)) << w;
    EXPECT_FALSE(words->contains("+90")) << "the dial is not printed";
    // The one blank after " : " is too narrow for the PDF reader to see a gap.
    EXPECT_EQ(words->mid(results).join(" ").replace(QRegularExpression(" ?: ?"), " : "),
              "abscissa is column : 1 ordinate is column : 2 height is column : 3 number of data points : 4 "
              "rotation angle : 20 °");
}

TEST_F(Output, ALongTableRepeatsTitleAndResultsOnEveryPage) {
    // 150 rows are more than one page holds. The row number runs without repeats, so a lost or
    // doubled row can be told apart.
    std::vector<QByteArray> x, y, z;
    for (int i = 1; i <= 150; ++i) {
        x.push_back(QByteArray::number(i));
        y.push_back(QByteArray::number(i % 7));
        z.push_back(QByteArray::number(i * 0.5));
    }
    Choose(CubeFile({x, y, z}));
    Trigger("mnuPrintValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), values());
    EXPECT_EQ(state().InputStatus, "");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_GE(files.size(), 2);
    const QStringList heading = Heading(*values());
    QStringList numbers; // the row numbers, page by page
    for (const QString& file : files) {
        const auto words = PageWords(file);
        if (!words) GTEST_SKIP() << "the poppler tools are not installed";
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(words->mid(0, heading.size()), heading);
        const int results = words->indexOf("abscissa");
        // The results follow the heading directly on every page, with nothing between them.
        ASSERT_EQ(results, heading.size());
        EXPECT_EQ(words->mid(results, 4).join(" "), "abscissa is column 1");
        const int header = words->indexOf("3-dim");
        ASSERT_GT(header, results);
        EXPECT_EQ(words->mid(header, 4).join(" "), "3-dim Coordinates 2-dim Coordinates");
        // After the headers (the chosen columns' names and dimensions) each row begins with i.
        const int first = words->indexOf("[uc]") + 1;
        // A row is six words: i, the three data values and the two projected ones. The step of 6
        // holds only while no cell is empty or contains a blank.
        for (int w = first; w < words->size(); w += 6) numbers << words->at(w);
    }
    QStringList expected;
    for (int i = 1; i <= 150; ++i) expected << QString::number(i);
    // Comparing with 1 .. 150 finds rows lost, repeated or swapped where one page ends and the
    // next begins.
    EXPECT_EQ(numbers, expected) << "every point once, in order";
}

TEST_F(Output, TheRawRezePrintsFromTheDataWindow) {
    Open(FixtureFile());
    // No columns have been chosen yet: the raw data can be printed as soon as the file is open.
    Trigger("mnuPrintDataItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 1);
    const auto words = PageWords(files[0]);
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    EXPECT_EQ(words->mid(0, 5).join(" "), "Display 3-Dimensional Reze: Raw Reze");
    EXPECT_TRUE(words->contains("62.25"));
}

TEST_F(Output, TheClipboardTakesTheGraphOrTheTableOfValues) {
    Choose();
    frmClipboard& d = OpenClipboard();
    EXPECT_EQ(d.findChild<QRadioButton*>("optClipboard(1)")->text(), "graph");
    EXPECT_EQ(d.findChild<QRadioButton*>("optClipboard(2)")->text(), "table of values");
    // OK without an option reports the refusal and copies nothing. The dialog stays usable for the
    // choices below.
    fx.prompter.ExpectMessage("No option selected, try again !");
    d.Ok();
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(state().InputStatus, "") << "the refusal is cleared once reported";

    d.findChild<QRadioButton*>("optClipboard(1)")->click();
    EXPECT_EQ(state().ClipboardChoice, 1) << "the click stores the choice";
    d.Ok();
    ASSERT_EQ(clipboard.size(), 1u);
    ASSERT_NE(graph(), nullptr);
    // The copy is pixel for pixel the picture shown in the graph window.
    EXPECT_EQ(clipboard[0], graph()->Picture().Image());
    EXPECT_TRUE(d.CompleteShown());

    d.findChild<QRadioButton*>("optClipboard(2)")->click();
    // A new choice takes back the notice of completion, which would otherwise refer to the earlier
    // copy.
    EXPECT_FALSE(d.CompleteShown());
    d.Ok();
    ASSERT_EQ(clipboard.size(), 2u);
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), values());
    const FlexGrid& g = values()->Values();
    int width = 0, height = 0;
    // The sums run over all columns and rows, headers included, so the copied picture must hold
    // the whole table and not just its visible part.
    for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
    for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
    // The table 70 and 90 twips in, and the picture 100 twips beyond it.
    const QImage& table = clipboard[1];
    // Two pixels are allowed for rounding between twips and pixels.
    EXPECT_NEAR(table.width(), TwipsToPixelsX(70 + width + 100), 2);
    EXPECT_NEAR(table.height(), TwipsToPixelsY(90 + height + 100), 2);
    EXPECT_TRUE(d.CompleteShown());
}

TEST_F(Output, CloseNamesTheLauncherItCouldNotStartAndEnds) {
    Choose();
    const QString tried = QDir::cleanPath(QDir(program().LauncherFolder).filePath("talv"));
    // The test needs a launcher that is missing. If one were found, the scripted message would not
    // be raised.
    ASSERT_FALSE(QFile::exists(tried));
    fx.prompter.ExpectMessage("The program " + tried + " could not be started.");
    Trigger("mnuCloseCubeviewItem");
    // The program ends even though the launcher did not start.
    EXPECT_TRUE(fx.quitCalled);
}

} // namespace
