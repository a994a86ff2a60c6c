// Tabulon's printouts and clipboard objects through the real forms: the F table's 0.025 block on
// a page of its own, the width question, the accuracy table's reference block, the graph page's
// comment and results, and the clipboard's options per function.
#include "FlexGrid.h"
#include "PageSetup.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "TablePrinting.h"
#include "TriggerItem.h"
#include "frmClipboard.h"
#include "tabulon/Output.h"
#include "tabulon/Tabulon.h"
#include "tabulon/frmGraph.h"
#include "tabulon/frmTable.h"
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::tabulon;

namespace {

struct Output : ::testing::Test {
    ProgramFixture fx{TabulonParams(), MakeModule<TabulonProgram>()};
    Program& program() { return *fx.program; }
    void SetUp() override { fx.Start(); }
    void Trigger(const QString& item) { TriggerItem(program(), item); }
    QStringList Texts() {
        QStringList texts;
        for (const QString& f : fx.printer().WrittenFiles()) texts << PdfText(f).value_or(QString());
        return texts;
    }
};

TEST_F(Output, FTableKeepsItsSecondBlockOnAPageOfItsOwn) {
    // All columns on a landscape page in a small font; the rows 0 .. 30 or so below the title.
    fx.state.MainFont.Size = 6;
    fx.printer().SetOrientation(2);
    fx.state.Paper = fx.printer().Paper();
    ComputePrintableArea(fx.state.Page, fx.state.Paper);
    Trigger("mnuFItem");
    Trigger("mnuDispValuesItem");
    const int rowHeight = program().Get<frmTable>("frmValues")->Grid().RowHeight(1);
    fx.state.Page.PrintableHeight = 1000 + 31 * rowHeight;
    Trigger("mnuPrintValuesItem");
    const QStringList pages = Texts();
    ASSERT_EQ(pages.size(), 2);
    if (pages[0].isEmpty()) GTEST_SKIP() << "the poppler tools are not installed";
    EXPECT_TRUE(pages[0].contains("probability of error = 0.05"));
    EXPECT_FALSE(pages[0].contains("probability of error = 0.025"));
    EXPECT_TRUE(pages[1].contains("probability of error = 0.025"));
    EXPECT_FALSE(pages[1].contains(QRegularExpression("probability of error = 0\\.05(?!\\d)")));
    // Page 1 ends with the last row of the 0.05 block (f1 = 200), page 2 repeats the f2 header.
    EXPECT_TRUE(pages[1].contains("f1\\f2"));
}

TEST_F(Output, WidthQuestionYesStopsThePrintout) {
    Trigger("mnuFItem");
    Trigger("mnuDispValuesItem");
    fx.state.Page.PrintableWidth = 6000;
    fx.prompter.ExpectMessage(GridPrintWidthQuestion(), AnswerYes);
    Trigger("mnuPrintValuesItem");
    EXPECT_TRUE(fx.printer().WrittenFiles().isEmpty());
    EXPECT_TRUE(fx.state.InputStatus.isEmpty());
}

TEST_F(Output, AccuracyTableCarriesItsReferenceOrIsRefused) {
    Trigger("mnuTItem");
    Trigger("mnuPrintAccuracyItem");
    const QStringList pages = Texts();
    ASSERT_EQ(pages.size(), 1);
    if (pages[0].isEmpty()) GTEST_SKIP() << "the poppler tools are not installed";
    EXPECT_TRUE(pages[0].contains("Reference: none"));
    EXPECT_TRUE(pages[0].contains("namely those for"));

    fx.state.Page.PrintableWidth = 2000;
    fx.prompter.ExpectMessage(ReferenceTooWide);
    Trigger("mnuPrintAccuracyItem");
    EXPECT_EQ(fx.printer().WrittenFiles().size(), 1);
}

TEST_F(Output, GraphPageHasTheCommentAndTheResults) {
    Trigger("mnuChiItem");
    Trigger("mnuPrintGraphItem");
    const QStringList pages = Texts();
    ASSERT_EQ(pages.size(), 1);
    if (pages[0].isEmpty()) GTEST_SKIP() << "the poppler tools are not installed";
    FlexGrid& results = program().Get<frmGraph>("frmGraph")->Results();
    for (int r = 1; r < results.Rows(); ++r) {
        const QString name = results.TextMatrix(r, 0).trimmed();
        if (!name.isEmpty()) {
            EXPECT_TRUE(pages[0].contains(name)) << name.toStdString();
        }
    }
    const QString comment = GraphTexts(fx.module<TabulonProgram>().t).Comment.split('\n').first().trimmed();
    EXPECT_TRUE(pages[0].contains(comment.left(20))) << comment.toStdString();
}

TEST_F(Output, ClipboardOptionsFollowTheFunction) {
    const struct {
        const char* item;
        int options;
    } cases[] = {{"mnuChiItem", 4}, {"mnuFItem", 5}, {"mnuCPItem", 3}, {"mnuPDItem", 2}, {"mnuZItem", 3}};
    std::vector<QImage> clipboard;
    program().PutPictureOnClipboard = [&clipboard](const QImage& image) { clipboard.push_back(image); };
    for (const auto& c : cases) {
        Trigger(c.item);
        if (program().IsLoaded("frmClipboard")) program().Unload("frmClipboard");
        Trigger("mnuClipboardItem");
        auto* d = program().Get<frmClipboard>("frmClipboard");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChildren<QRadioButton*>().size(), c.options) << c.item;
        EXPECT_EQ(d->findChild<QLabel*>("lblComment2")->text(),
                  "Currently calulated is: ***" + fx.module<TabulonProgram>().t.SelectedFunction + "***");
        clipboard.clear();
        for (int option = 1; option <= c.options; ++option) {
            d->SelectOption(option);
            d->Ok();
            ProgramFixture::ProcessEvents();
            ASSERT_EQ(clipboard.size(), static_cast<size_t>(option)) << c.item << " " << option;
            EXPECT_GT(clipboard.back().height(), 50) << c.item << " " << option;
        }
        if (QString(c.item) == "mnuFItem") {
            // The two blocks: the same header row and 20 rows each, well under the whole table.
            const QImage& upper = clipboard[3];
            const QImage& lower = clipboard[4];
            EXPECT_EQ(upper.size(), lower.size());
            const FlexGrid& grid = program().Get<frmTable>("frmValues")->Grid();
            EXPECT_LT(upper.height(), TwipsToPixelsY(30 * grid.RowHeight(1)));
            EXPECT_GT(upper.height(), TwipsToPixelsY(20 * grid.RowHeight(1)));
            EXPECT_NE(upper, lower);
        }
    }
}

} // namespace
