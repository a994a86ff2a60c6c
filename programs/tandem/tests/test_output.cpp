// Tandem's output through the real forms: Define Scale with its wording and commit-or-nothing,
// every print command, the paged overview of 20 columns with its symbols, and the clipboard's
// seven objects.
#include "NumberText.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "RecordingPrinter.h"
#include "TablePrinting.h"
#include "TandemSession.h"
#include "frmClipboard.h"
#include "frmDefScale.h"
#include "tandem/Symbols.h"
#include "tandem/TandemPrinting.h"
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using namespace qv;
using namespace qv::tandem;

namespace {

struct Output : TandemSession {
    void SetUp() override {
        TandemSession::SetUp();
        Open();
        Choose(1, 5);
        ASSERT_NE(overview(), nullptr);
    }
    frmDefScale* Scale() { return program().Get<frmDefScale>("frmDefScale"); }
    frmClipboard* Clip() { return program().Get<frmClipboard>("frmClipboard"); }
    std::optional<QString> PageText(size_t file) {
        auto text = PdfText(PrintedPages(fx.printer()).at(static_cast<qsizetype>(file)));
        if (!text) return std::nullopt;
        return Words(*text).join(" ");
    }
    void Copy(int option) {
        Trigger("mnuClipboardItem");
        ASSERT_NE(Clip(), nullptr);
        if (option) Clip()->SelectOption(option);
        Clip()->Ok();
        ProgramFixture::ProcessEvents();
    }
};

TEST_F(Output, DefineScaleTestsEveryEntryBeforeTakingAny) {
    Trigger("mnuDispGraphItem");
    Trigger("mnuScaleItem");
    ASSERT_NE(Scale(), nullptr);
    const GraphScale before = state().Scale;
    struct Case {
        const char *xs, *xe, *ys, *ye, *xt, *yt, *message;
    };
    const Case refusals[] = {
        {"0", "6", "1", "1", "1", "1", "Entry for ORDINATE TO to small. Try again"},
        {"6", "0", "0", "6", "1", "1", "Entry for ABSCISSA TO is to small. Try again"},
        {"0", "6", "0", "6", "0.1", "1",
         "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again"},
        {"0", "6", "0", "6", "1", "7",
         "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again"},
    };
    const auto type = [&](const Case& c) {
        Scale()->Box("txtXStart")->setText(c.xs);
        Scale()->Box("txtXEnd")->setText(c.xe);
        Scale()->Box("txtYStart")->setText(c.ys);
        Scale()->Box("txtYEnd")->setText(c.ye);
        Scale()->Box("txtXInterval")->setText(c.xt);
        Scale()->Box("txtYInterval")->setText(c.yt);
    };
    for (const Case& c : refusals) {
        type(c);
        fx.prompter.ExpectMessage(c.message);
        EXPECT_FALSE(Scale()->Ok()) << c.message;
        // Nothing of a refused OK is in force, also the entries before the refused one.
        EXPECT_EQ(state().Scale.XStart, before.XStart) << c.message;
        EXPECT_EQ(state().Scale.XEnd, before.XEnd) << c.message;
        EXPECT_EQ(state().Scale.YStart, before.YStart) << c.message;
    }
    type({"0", "6", "0", "6", "1", "0.5", ""});
    EXPECT_TRUE(Scale()->Ok());
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Scale(), nullptr);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().Scale.XEnd, 6);
    EXPECT_EQ(state().Scale.YTick, 0.5);
    // A new pair takes its scale from the data again.
    graph()->Columns().ClickCell(5, 2);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(st().PairYColumn, 5);
    EXPECT_NE(state().Scale.YEnd, 6);
}

// The scale dialog describes the graph in view and goes with it: after another pair, another
// view of the graph or another window no dialog of the old graph stays in front.
TEST_F(Output, DefineScaleGoesWithItsGraph) {
    Trigger("mnuDispGraphItem");
    const std::function<void()> leave[] = {
        [&] { graph()->Columns().ClickCell(5, 2); },
        [&] { graph()->Index().click(); },
        [&] { Trigger("mnuDispTItem"); },
    };
    for (const auto& away : leave) {
        if (!graph()) Trigger("mnuDispGraphItem");
        Trigger("mnuScaleItem");
        ASSERT_NE(Scale(), nullptr);
        away();
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(Scale(), nullptr);
    }
    EXPECT_NE(values(), nullptr);
}

TEST_F(Output, EveryPrintCommandPrints) {
    struct Case {
        const char* item;
        const char* window;
        const char* view;
        const char* text; // on the page
    };
    const Case cases[] = {
        {"mnuPrintOverviewItem", "frmOverview", "Overview", "Legend (single-tailed test, p = alpha / 2)"},
        {"mnuPrintMeanStdvItem", "frmValues", "MeanStdv", "rel. std. dev."},
        {"mnuPrintTandemCoeffItem", "frmValues", "TandemCoeff", "0.7746"},
        {"mnuPrintTItem", "frmValues", "T", "9999.00"},
        {"mnuPrintPItem", "frmValues", "P", "0.003 N"},
        {"mnuPrintSquaresItem", "frmValues", "Squares", "A large sum of squares signals"},
    };
    size_t pages = 0;
    for (const Case& c : cases) {
        Trigger(c.item);
        ASSERT_EQ(PrintedPages(fx.printer()).size(), ++pages) << c.item;
        EXPECT_EQ(state().ViewMode, c.view);
        EXPECT_EQ(program().CurrentMainWindow()->Name(), c.window) << c.item;
    }
    Trigger("mnuDispGraphItem");
    Trigger("mnuPrintGraphItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), ++pages);
    EXPECT_NE(graph(), nullptr);
    Trigger("mnuChooseItem");
    Trigger("mnuPrintDataItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), ++pages);

    if (!PageText(0)) GTEST_SKIP() << "the poppler tools are not installed";
    for (size_t k = 0; k < std::size(cases); ++k) {
        const QString text = *PageText(k);
        EXPECT_TRUE(text.contains(Words(cases[k].text).join(" "))) << cases[k].item << ": " << text.toStdString();
        EXPECT_TRUE(text.contains("number of data points 5")) << cases[k].item << ": " << text.toStdString();
    }
    EXPECT_TRUE(PageText(0)->contains("A filled symbol indicates a positive"));
    EXPECT_TRUE(PageText(6)->contains("Correlations")) << PageText(6)->toStdString();
    const QString raw = *PageText(7);
    EXPECT_TRUE(raw.contains("Correlations: Raw Reze")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("0.1")) << "the values, whatever was shown last";
}

// 20 columns page through column blocks: every page repeats the results and the legend, and each
// symbol stands in the column whose header the page prints above it.
TEST_F(Output, TwentyColumnsOfSymbolsPageThroughColumnBlocks) {
    Trigger("mnuCloseFileItem");
    Open("wide.dat");
    Choose(1, 20);
    ASSERT_NE(overview(), nullptr);
    RecordingPrinter printer;
    // Before each page whose block stops short of the last column: No goes on printing. The
    // number of such pages follows the fonts' widths; the answers not asked for are taken back.
    constexpr int kAnswers = 60;
    for (int k = 0; k < kAnswers; ++k) fx.prompter.ExpectMessage(PrintWidthQuestion(), AnswerNo);
    ASSERT_TRUE(PrintOverviewPage(module(), printer));
    const auto asked =
        std::count(fx.prompter.Transcript().begin(), fx.prompter.Transcript().end(), fx.prompter.Transcript().last());
    ASSERT_LT(fx.prompter.Pending(), size_t(kAnswers)) << "the width question was asked";
    while (!fx.prompter.Done()) fx.prompter.MsgBox(PrintWidthQuestion(), 0, QString());
    ASSERT_GE(printer.Sent.size(), 2u);
    const auto cutPages = std::count_if(printer.Sent.begin(), printer.Sent.end(), [](const RecordingCanvas& page) {
        return !page.TextStrings().contains("impurity20");
    });
    EXPECT_EQ(asked, cutPages) << "asked before each page whose block stops short of the last column";
    const PairMatrix& m = st().Matrix;
    int expected = 0;
    for (int j = 1; j <= 20; ++j)
        for (int k = j + 1; k <= 20; ++k) expected += m.Pair(j, k).T != 0;
    int printed = 0;
    std::set<QString> headers;
    for (const RecordingCanvas& page : printer.Sent) {
        const QStringList texts = page.TextStrings();
        EXPECT_TRUE(texts.contains("number of data points"));
        EXPECT_TRUE(texts.contains("Legend (single-tailed test, p = alpha / 2)"));
        // The column headers of the page's block, with their centres.
        std::vector<std::pair<double, double>> columns; // centre x, half width
        double headerY = 1e9;
        for (const auto& call : page.Texts())
            if (call.text.startsWith("impurity")) headerY = std::min(headerY, call.y1);
        for (const auto& call : page.Texts())
            if (call.text.startsWith("impurity") && call.y1 == headerY) {
                columns.emplace_back((call.x1 + call.x2) / 2, (call.x2 - call.x1) / 2);
                headers.insert(call.text);
            }
        ASSERT_FALSE(columns.empty());
        int symbols = 0;
        for (const auto& shape : page.calls) {
            if (shape.kind != RecordingCanvas::Kind::Box && shape.kind != RecordingCanvas::Kind::Circle) continue;
            const double x = shape.kind == RecordingCanvas::Kind::Box ? (shape.x1 + shape.x2) / 2 : shape.x1;
            const double y = shape.kind == RecordingCanvas::Kind::Box ? (shape.y1 + shape.y2) / 2 : shape.y1;
            if (y <= headerY) continue; // the legend's
            ++symbols;
            bool inColumn = false;
            for (const auto& [centre, half] : columns) inColumn |= std::fabs(x - centre) < half + 100;
            EXPECT_TRUE(inColumn) << "a symbol at x " << x << " outside the page's columns";
        }
        printed += symbols;
    }
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(headers.size(), 19u) << "every column's header on some page";
}

TEST_F(Output, TheClipboardCopiesAllSevenObjects) {
    // No option: the message, and no error left behind.
    fx.prompter.ExpectMessage("No option selected, try again !");
    Copy(0);
    EXPECT_TRUE(state().InputStatus.isEmpty());
    EXPECT_TRUE(clipboard.empty());
    // "current graph" only from the graph window.
    EXPECT_FALSE(Clip()->findChild<QRadioButton*>("optClipboard(1)")->isEnabled());
    Clip()->Exit();
    Trigger("mnuDispGraphItem");
    Trigger("mnuClipboardItem");
    EXPECT_TRUE(Clip()->findChild<QRadioButton*>("optClipboard(1)")->isEnabled());
    Clip()->Exit();

    const char* views[] = {"Circles", "Overview", "MeanStdv", "TandemCoeff", "T", "P", "Squares"};
    const char* windows[] = {"frmGraph",  "frmOverview", "frmValues", "frmValues",
                             "frmValues", "frmValues",   "frmValues"};
    for (int option = 1; option <= 7; ++option) {
        EXPECT_TRUE(option > 1 || graph()) << "the graph window is in front for the first";
        Copy(option);
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_EQ(state().ViewMode, views[option - 1]);
        EXPECT_EQ(program().CurrentMainWindow()->Name(), windows[option - 1]);
        EXPECT_TRUE(Clip()->CompleteShown());
        EXPECT_GT(clipboard.back().width(), 50);
        EXPECT_GT(clipboard.back().height(), 20);
        Clip()->Exit();
    }
    // The overview's picture holds its symbols: dark pixels in the first pair cell.
    const QImage& picture = clipboard[1];
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(dark, 200) << "symbols as well as rules";
    // The means table: 7 rows; the pair tables: 6.
    EXPECT_GT(clipboard[2].height(), clipboard[3].height());
    // A new choice of vectors closes the dialog, which offered the windows of the old one.
    Trigger("mnuDispGraphItem");
    Trigger("mnuClipboardItem");
    ASSERT_TRUE(program().IsLoaded("frmClipboard"));
    Trigger("mnuChooseItem");
    EXPECT_FALSE(program().IsLoaded("frmClipboard"));
    EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmData");
}

} // namespace
