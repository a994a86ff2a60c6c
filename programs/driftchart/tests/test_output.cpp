// The three printouts into PDF pages and the two clipboard objects.
#include "DriftchartSession.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "driftchart/frmValues.h"
#include "frmClipboard.h"

using namespace qv;
using namespace qv::driftchart;

namespace {

// Runs the print and clipboard commands through the program's own menus and checks what comes out.
// Each print test triggers a menu item, collects the PDF files, one per printed page, and looks
// for expected words in their text. PageWords passes on a missing text as nullopt, on which the
// tests skip instead of failing. The clipboard test compares the images received with the windows
// they come from.
struct Output : DriftchartSession {
    std::optional<QStringList> PageWords(const QString& file) {
        auto text = PdfText(file);
        if (!text) return std::nullopt;
        return Words(*text);
    }
};

} // namespace

TEST_F(Output, TheGraphPagePrintsTheChartAndTheResultLines) {
    Example();
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 1);
    // The page count is optional too, so it is checked only where it can be read.
    if (auto pages = PdfPageCount(files[0])) {
        EXPECT_EQ(*pages, 1);
    }
    const auto words = PageWords(files[0]);
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    for (const char* w : {"Tallyline", "Chart", "level", "[mg/l]", "abscissa", "driftchart", "0.66"})
        EXPECT_TRUE(words->contains(w)) << w;
    EXPECT_TRUE(words->join(" ").contains("example.dat"));
    // One colon for each of the six result rows; a colon anywhere else on the page would also
    // break this count.
    EXPECT_EQ(words->join(" ").count(":"), 6) << words->join(" ").toStdString();
}

TEST_F(Output, TheValuesPrintRepeatsTheResultsOnEveryPage) {
    QByteArray f = "90,2\r\n\"x\",\"[d]\",\"level\",\"[mg/l]\"\r\n";
    // y cycles from 10 to 10.6, because a column with no range is refused before any chart exists.
    for (int i = 1; i <= 90; ++i) f += QByteArray::number(i) + "," + QByteArray::number(10 + (i % 7) * 0.1) + "\r\n";
    Open(f);
    ChooseColumns(1, 2);
    MeanOver("1", "90");
    Trigger("mnuPrintValuesItem");
    EXPECT_EQ(program().CurrentMainWindow(), values());
    const QStringList files = PrintedPages(fx.printer());
    // With a single page the loop below could not show that the headings repeat.
    ASSERT_GE(files.size(), 2);
    for (const QString& file : files) {
        const auto words = PageWords(file);
        if (!words) GTEST_SKIP() << "the poppler tools are not installed";
        for (const char* w : {"Tallyline", "mean", "Driftchart(i)", "Ordinate"}) EXPECT_TRUE(words->contains(w)) << w;
    }
    // Relies on the loop above having skipped the test when no text can be read.
    EXPECT_TRUE(PageWords(files.last())->contains("90"));
}

TEST_F(Output, TheRawDataPrintsFromTheDataWindow) {
    Open(ExampleFile());
    Trigger("mnuPrintDataItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 1);
    EXPECT_NE(data(), nullptr);
    const auto words = PageWords(files[0]);
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    for (const char* w : {"Tallyline", "Raw", "level", "[mg/l]"}) EXPECT_TRUE(words->contains(w)) << w;
}

// The values table has no summary rows under its points: thick rules under the header only.
TEST_F(Output, TheValuesTableIsRuledUnderItsHeaderOnly) {
    Example();
    const TableDescription t = DriftValuesTable(state(), dc().st);
    // Rows 0 to 2 are the header, with the units in row 2; the points start at row 3.
    EXPECT_EQ(t.ThickRowRules, (std::vector<int>{0, 2}));
}

TEST_F(Output, TheClipboardTakesTheGraphOrTheTableOfResults) {
    Example();
    Trigger("mnuClipboardItem");
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    // The refusal must leave no error status and put nothing on the clipboard.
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

    dialog->SelectOption(2);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    // Images accumulate, so the table is the second entry.
    ASSERT_EQ(clipboard.size(), 2u);
    ASSERT_NE(values(), nullptr);
    EXPECT_GT(clipboard[1].width(), 0);
    // Three header rows plus five points; an image 400 wide must be over 40 high.
    EXPECT_GT(clipboard[1].height(), clipboard[1].width() / 10); // 8 rows of 4 columns
    EXPECT_TRUE(dialog->CompleteShown());
}
