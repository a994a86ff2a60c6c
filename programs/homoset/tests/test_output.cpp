// Homoset's output through the real forms: the ordinate-only Define Scale, the printed graph and
// table pages, the range test's three print jobs, and the clipboard's six objects.
#include "HomosetSession.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "frmClipboard.h"
#include "frmSetupPrintRanges.h"
#include "homoset/frmDefScale.h"
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::homoset;

namespace {

struct Output : HomosetSession {
    void SetUp() override {
        HomosetSession::SetUp();
        Open();
        Choose(1, 3);
        ASSERT_NE(graph(), nullptr);
    }
    frmDefAxisScale* Scale() { return program().Get<frmDefAxisScale>("frmDefScale"); }
    frmClipboard* Clip() { return program().Get<frmClipboard>("frmClipboard"); }
    void Type(const char* box, const QString& text) { Scale()->Box(box)->setText(text); }
    std::optional<QString> PageText(size_t file) {
        auto text = PdfText(PrintedPages(fx.printer()).at(static_cast<qsizetype>(file)));
        if (!text) return std::nullopt;
        return Words(*text).join(" ").replace(QRegularExpression(" ?: ?"), " : ");
    }
    void Copy(int option) {
        Trigger("mnuClipboardItem");
        ASSERT_NE(Clip(), nullptr);
        if (option) Clip()->SelectOption(option);
        Clip()->Ok();
        ProgramFixture::ProcessEvents();
    }
};

} // namespace

TEST_F(Output, DefineScaleTakesTheOrdinateOnly) {
    Trigger("mnuScaleItem");
    ASSERT_NE(Scale(), nullptr);
    EXPECT_EQ(Scale()->findChild<QLineEdit*>("txtXStart"), nullptr);
    EXPECT_EQ(Scale()->Box("txtYmin")->text(), FormatSignificant(1, 4, 9));
    EXPECT_EQ(Scale()->Box("txtYmax")->text(), FormatSignificant(9, 4, 9));
    const GraphScale before = state().Scale;
    struct Case {
        const char *from, *to, *tick, *message;
    };
    const Case refusals[] = {
        {"5", "5", "1", "Entry for ORDINATE TO is to small. Try again"},
        {"0", "10", "0.4", "Entry for TIC INTERVAL ORDINATE is to small or to high. Try again"},
        {"0", "10", "11", "Entry for TIC INTERVAL ORDINATE is to small or to high. Try again"},
    };
    for (const Case& c : refusals) {
        Type("txtYStart", c.from);
        Type("txtYEnd", c.to);
        Type("txtYInterval", c.tick);
        fx.prompter.ExpectMessage(c.message);
        EXPECT_FALSE(Scale()->Ok()) << c.message;
        EXPECT_EQ(state().Scale.YEnd, before.YEnd);
    }
    // A twentieth of the range is accepted; the abscissa keeps the column numbers.
    Type("txtYInterval", "0.5");
    EXPECT_TRUE(Scale()->Ok());
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Scale(), nullptr);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().Scale.YStart, 0);
    EXPECT_EQ(state().Scale.YRange, 10);
    EXPECT_EQ(state().Scale.YTick, 0.5);
    EXPECT_EQ(state().Scale.XStart, before.XStart);
    EXPECT_EQ(state().Scale.XEnd, before.XEnd);
}

// The scale dialog describes the graph in view and goes with it to another window.
TEST_F(Output, DefineScaleGoesWithItsGraph) {
    Trigger("mnuScaleItem");
    ASSERT_NE(Scale(), nullptr);
    Trigger("mnuDispMeansTableItem");
    EXPECT_EQ(Scale(), nullptr);
    ASSERT_NE(values(), nullptr);
    EXPECT_FALSE(On("mnuScaleItem"));
}

TEST_F(Output, EveryPrintCommandPrints) {
    Trigger("mnuPrintMeansGraphItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1u);
    EXPECT_NE(graph(), nullptr);
    Trigger("mnuPrintMeansTableItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 2u);
    EXPECT_NE(values(), nullptr);
    EXPECT_EQ(state().ViewMode, "MeansT");
    EXPECT_FALSE(On("mnuPrintMultipleItem"));
    RunTests();
    const size_t before = PrintedPages(fx.printer()).size();
    Trigger("mnuPrintMultipleItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), before + 3) << "one job per part";
    EXPECT_EQ(state().ViewMode, "Homoset3");
    Trigger("mnuPrintGroupedItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), before + 4);
    EXPECT_EQ(state().ViewMode, "Grouped");

    auto graphPage = PageText(0);
    if (!graphPage) GTEST_SKIP() << "the poppler tools are not installed";
    EXPECT_TRUE(graphPage->contains("columns : 1 ... 3 number of data points : 9")) << graphPage->toStdString();
    EXPECT_TRUE(graphPage->contains("Number of Column")) << graphPage->toStdString();
    EXPECT_FALSE(graphPage->contains("BARTLETT TEST")) << "no test done yet";
    const QString table = *PageText(1);
    EXPECT_TRUE(table.contains("rel. std. dev. [%]")) << table.toStdString();
    EXPECT_TRUE(table.contains("N")) << table.toStdString();
    EXPECT_TRUE(PageText(before)->contains("Part 1 : absolute differences between ordered means"));
    EXPECT_TRUE(PageText(before + 1)->contains("Qred_tbl.dat"));
    EXPECT_TRUE(PageText(before + 2)->contains("means which can be grouped together"));
    const QString grouped = *PageText(before + 3);
    EXPECT_TRUE(grouped.contains("BARTLETT TEST : standard deviations are not distinguishable (H0)"))
        << grouped.toStdString();
    EXPECT_TRUE(grouped.contains("ANALYSIS OF VARIANCE (ANOVA) : means belong to two or more populations (H1)"));
    EXPECT_TRUE(grouped.contains("Explanation : the bars above the abscissa indicate which means can be grouped"));
}

TEST_F(Output, TheClipboardRefusesWhatIsNotThereAndCopiesAllSixObjects) {
    // No option: the message, and the next graph load is not stopped by a left-over error.
    fx.prompter.ExpectMessage("No option selected, try again !");
    Copy(0);
    EXPECT_TRUE(state().InputStatus.isEmpty());
    EXPECT_TRUE(clipboard.empty());
    Clip()->Exit();
    // A range-test object before the test: the message, the graph still there.
    for (int option : {2, 4, 5, 6}) {
        fx.prompter.ExpectMessage(
            "Output not possible because MULTIPLE RANGE test not yet done\nperform necessary tests");
        Copy(option);
        EXPECT_NE(graph(), nullptr) << option;
        EXPECT_FALSE(Clip()->CompleteShown());
        Clip()->Exit();
    }
    EXPECT_TRUE(clipboard.empty());
    RunTests();
    const char* views[] = {"MeansG", "Grouped", "MeansT", "Homoset1", "Homoset2", "Homoset3"};
    for (int option = 1; option <= 6; ++option) {
        Copy(option);
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_EQ(state().ViewMode, views[option - 1]);
        EXPECT_EQ(state().ClipboardChoice, option);
        EXPECT_TRUE(Clip()->CompleteShown());
        EXPECT_GT(clipboard.back().width(), 50);
        EXPECT_GT(clipboard.back().height(), 20);
        Clip()->Exit();
    }
    // The grouped means' table is three rows high: narrower and lower than the q-values'.
    EXPECT_LT(clipboard[5].height(), clipboard[4].height());
}

TEST_F(Output, ThePrintJobSetupShowsTheColumnsFormattedAndTheOrdinatePlain) {
    Trigger("mnuSetupPrintItem");
    auto* setup = program().Get<frmSetupPrintRanges>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    const GraphScale& g = state().Scale;
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtXScale")->text(),
              "Scaled range:  " + FormatSignificant(g.XStart, 4, 9) + " - " + FormatSignificant(g.XEnd, 4, 9));
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtYScale")->text(),
              "Scaled range:  " + PlainNumberText(g.YStart) + " - " + PlainNumberText(g.YEnd));
    // columns 1 to 3: the abscissa from 0 to 4; the ordinate 1 - 0.4 to 9 + 0.4
    EXPECT_TRUE(setup->findChild<QLineEdit*>("txtXScale")->text().contains(FormatSignificant(0, 4, 9)));
    EXPECT_TRUE(setup->findChild<QLineEdit*>("txtYScale")->text().endsWith(" - 9.4"))
        << setup->findChild<QLineEdit*>("txtYScale")->text().toStdString();
}

namespace {

// Rows of white pixels between a printed word's lowest ink and the rule under it, on the page
// rendered at 300 dpi: 0 when the word touches or crosses the rule.
int InkGapUnder(const QImage& page, const PdfWord& w) {
    const double px = 300.0 / 72;
    const int x0 = static_cast<int>(w.XMin * px) + 1, x1 = static_cast<int>(w.XMax * px) - 1;
    const auto dark = [&](int y) {
        int n = 0;
        for (int x = x0; x <= x1; ++x) n += qGray(page.pixel(x, y)) < 128;
        return n;
    };
    int rule = static_cast<int>((w.YMin + w.YMax) / 2 * px);
    while (rule < page.height() - 1 && dark(rule) < (x1 - x0 + 1) * 4 / 5) ++rule;
    int gap = 0;
    while (gap < rule && dark(rule - 1 - gap) == 0) ++gap;
    return gap;
}

} // namespace

// The printed results block above the means table: its rows as high as the table's, so the last
// row's descenders keep clear of the block's thick bottom line as the others' do of their rules.
TEST_F(Output, ThePrintedResultsBlockKeepsItsLastRowClearOfTheFrame) {
    Trigger("mnuPrintMeansTableItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1u);
    const QString pdf = PrintedPages(fx.printer())[0];
    const auto words = PdfWords(pdf);
    QTemporaryDir dir;
    if (!words ||
        !Poppler("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, dir.filePath("page")}))
        GTEST_SKIP() << "the poppler tools are not installed";
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    const auto word = [&](const QString& text) {
        for (const PdfWord& w : *words)
            if (w.Text == text) return w;
        ADD_FAILURE() << text.toStdString();
        return PdfWord{};
    };
    const int points = InkGapUnder(page, word("points")), grand = InkGapUnder(page, word("grand"));
    EXPECT_GE(grand, 2);
    EXPECT_GE(points, 2);
    EXPECT_EQ(values()->Results().RowHeight(2), values()->Values().RowHeight(4));
}
