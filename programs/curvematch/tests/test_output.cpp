// The three printouts into PDF pages and the two clipboard objects.
#include "CurvematchSession.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "curvematch/frmValues.h"
#include "frmClipboard.h"

using namespace qv;
using namespace qv::curvematch;

namespace {

struct Output : CurvematchSession {
    std::optional<QStringList> PageWords(const QString& file) {
        auto text = PdfText(file);
        if (!text) return std::nullopt;
        return Words(*text);
    }
    // A table of 40 columns of 5 rows: wider than any page.
    static QByteArray WideFile() {
        QByteArray f = "5,40\r\n";
        for (int j = 1; j <= 40; ++j) f += "\"column" + QByteArray::number(j) + "\",\"[unit]\",";
        f.chop(1);
        f += "\r\n";
        for (int i = 1; i <= 5; ++i) {
            for (int j = 1; j <= 40; ++j) f += QByteArray::number(i * 1000 + j + 0.123456) + (j < 40 ? "," : "");
            f += "\r\n";
        }
        return f;
    }
};

} // namespace

TEST_F(Output, TheGraphPagePrintsGraphAndResultLines) {
    Example();
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 1);
    if (auto pages = PdfPageCount(files[0])) {
        EXPECT_EQ(*pages, 1);
    }
    const auto words = PageWords(files[0]);
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    for (const char* w : {"Test", "Fit", "signal", "[mAU]", "abscissa", "column", "2*x", "Factor"})
        EXPECT_TRUE(words->contains(w)) << w;
    // The empty rows 3 and 7 print no " : ".
    EXPECT_EQ(words->join(" ").count(":"), 7);
}

TEST_F(Output, TheValuesPrintRepeatsTheResultsOnEveryPage) {
    // 80 points: the values take more than one page.
    QByteArray f = "80,2\r\n\"x\",\"[s]\",\"signal\",\"[mAU]\"\r\n";
    for (int i = 1; i <= 80; ++i) f += QByteArray::number(i) + "," + QByteArray::number(2 * i + (i % 3) * 0.1) + "\r\n";
    Open(f);
    ChooseColumns(1, 2);
    Formula({"2", "*", "x"});
    Trigger("mnuPrintValuesItem");
    EXPECT_EQ(program().CurrentMainWindow(), values());
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_GE(files.size(), 2);
    for (const QString& file : files) {
        const auto words = PageWords(file);
        if (!words) GTEST_SKIP() << "the poppler tools are not installed";
        for (const char* w : {"Test", "residual", "Estim.", "Residuals"}) EXPECT_TRUE(words->contains(w)) << w;
    }
    const auto last = PageWords(files.last());
    EXPECT_TRUE(last->contains("80"));
}

TEST_F(Output, TheRawDataPrintAsksItsWidthQuestion) {
    Open(WideFile());
    // Yes to the margins question stops the printout and leaves no status behind.
    fx.prompter.ExpectMessage(GridPrintWidthQuestion(), AnswerYes);
    Trigger("mnuPrintDataItem");
    EXPECT_EQ(fx.prompter.LastTitle(), "Print");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
    EXPECT_EQ(state().InputStatus, "");
    // No prints the column blocks page by page.
    // (more answers than blocks; those left over are taken below)
    for (int k = 0; k < 20; ++k) fx.prompter.ExpectMessage(GridPrintWidthQuestion(), AnswerNo);
    Trigger("mnuPrintDataItem");
    const int asked = 20 - static_cast<int>(fx.prompter.Pending());
    // Every block but the last asks; each block of 5 rows is one page.
    EXPECT_EQ(static_cast<int>(PrintedPages(fx.printer()).size()), asked + 1);
    EXPECT_GE(asked, 2);
    while (!fx.prompter.Done()) fx.prompter.MsgBox(GridPrintWidthQuestion(), 0, {});
}

// The values table has no summary rows under its points: thick rules under the header only.
TEST_F(Output, TheValuesTableIsRuledUnderItsHeaderOnly) {
    Example();
    const TableDescription t = FitValuesTable(state(), fx.module<CurvematchProgram>().st);
    EXPECT_EQ(t.ThickRowRules, (std::vector<int>{0, 2}));
}

TEST_F(Output, TheClipboardTakesTheGraphOrTheTableOfValues) {
    Example();
    Trigger("mnuClipboardItem");
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    // No option: the message, and no error left for the next window.
    fx.prompter.ExpectMessage("No option selected, try again !");
    dialog->Ok();
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_TRUE(clipboard.empty());

    dialog->SelectOption(1);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(clipboard[0].size(), graph()->Picture().Image().size());
    EXPECT_TRUE(dialog->CompleteShown());

    dialog->SelectOption(2);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 2u);
    ASSERT_NE(values(), nullptr);
    EXPECT_GT(clipboard[1].width(), 0);
    EXPECT_GT(clipboard[1].height(), clipboard[1].width() / 10); // 8 rows of 5 columns
}
