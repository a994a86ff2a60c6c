// Tabulon's printouts and clipboard objects through the real forms: the F table's 0.025 block on
// a page of its own, the width question, the accuracy table's reference block, the graph page's
// comment and results, the rules of the printed and copied tables, and the clipboard's options per
// function.
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "PageSetup.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "RecordingPrinter.h"
#include "ScriptedPrompter.h"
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
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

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
        for (const QString& f : PrintedPages(fx.printer())) texts << PdfText(f).value_or(QString());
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

// Every print command of every function prints at the default page setup: a table wider than
// the page asks the column-block question, whose No prints the blocks; none is refused.
TEST_F(Output, EveryPrintCommandOfEveryFunctionPrintsAtTheDefaultPage) {
    ScriptedPrompter::Fallback answers;
    answers.message = [](const QString& text, int) {
        return text == GridPrintWidthQuestion() ? int(AnswerNo) : int(AnswerOk);
    };
    fx.prompter.SetFallback(answers);
    int commands = 0;
    for (const char* function :
         {"mnuChiItem", "mnuFItem", "mnuTItem", "mnuPItem", "mnuCPItem", "mnuPDItem", "mnuZItem"})
        for (const char* item : {"mnuPrintGraphItem", "mnuPrintValuesItem", "mnuPrintAccuracyItem"}) {
            Trigger(function);
            if (!program().IsEnabled(item)) continue;
            fx.prompter.ClearMessages();
            const int before = fx.printer().PagesPrinted();
            Trigger(item);
            EXPECT_GT(fx.printer().PagesPrinted(), before) << function << " " << item;
            for (const auto& m : fx.prompter.Messages())
                EXPECT_TRUE(m.text == GridPrintWidthQuestion())
                    << function << " " << item << ": " << m.text.toStdString();
            ++commands;
        }
    // The graph of all seven, the values of four, the accuracy of all but PD.
    EXPECT_EQ(commands, 7 + 4 + 6);
}

TEST_F(Output, WidthQuestionYesStopsThePrintout) {
    Trigger("mnuFItem");
    Trigger("mnuDispValuesItem");
    fx.state.Page.PrintableWidth = 6000;
    fx.prompter.ExpectMessage(GridPrintWidthQuestion(), AnswerYes);
    Trigger("mnuPrintValuesItem");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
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
    EXPECT_EQ(PrintedPages(fx.printer()).size(), 1);
}

// The page must be as wide as the reference block in the window: one twip less and nothing is
// printed, whatever the printer's font makes of its lines.
TEST_F(Output, AccuracyTableNeedsTheReferenceBlocksWidth) {
    fx.state.Page.PrintableHeight = 40000;
    // Chi's and T's blocks are wider than their tables (no width question).
    for (const char* item : {"mnuChiItem", "mnuTItem"}) {
        Trigger(item);
        Trigger("mnuDispAccuracyItem");
        const int width = WidthTwipsOf(program().Get<frmTable>("frmAccuracy")->findChild<QLabel*>("lblRef"));
        for (const int printable : {width - 1, width}) {
            fx.state.Page.PrintableWidth = printable;
            if (printable < width) fx.prompter.ExpectMessage(ReferenceTooWide);
            RecordingPrinter printer;
            fx.module<TabulonProgram>().PrintTable("frmAccuracy", printer);
            EXPECT_TRUE(fx.prompter.Done()) << item << " " << printable;
            EXPECT_EQ(printer.Sent.size(), printable < width ? 0u : 1u) << item << " " << printable;
        }
    }
}

// The rules of a printed page or a picture: the column boundaries (after columns 0 .. n - 2) and
// the row boundaries (under rows 0 .. n - 2) with a line of one width on them.
struct Rules {
    std::set<int> columns, rows;
};
Rules RulesOf(const std::vector<RecordingCanvas::Call>& lines, int width, const std::vector<double>& columnX,
              const std::vector<double>& rowY) {
    const auto at = [](const std::vector<double>& edges, double v) {
        for (size_t k = 0; k < edges.size(); ++k)
            if (std::fabs(edges[k] - v) < 1) return static_cast<int>(k);
        return -1;
    };
    Rules r;
    for (const auto& l : lines) {
        if (l.width != width) continue;
        if (l.x1 == l.x2 && at(columnX, l.x1) >= 0) r.columns.insert(at(columnX, l.x1));
        if (l.y1 == l.y2 && at(rowY, l.y1) >= 0) r.rows.insert(at(rowY, l.y1));
    }
    return r;
}
std::set<int> AllBut(int boundaries, const std::set<int>& these) {
    std::set<int> rest;
    for (int k = 0; k < boundaries; ++k)
        if (!these.count(k)) rest.insert(k);
    return rest;
}

// The tables of values and of accuracy on paper (all columns and rows on one page) and in the
// clipboard picture: thick rules after f and between the column groups, under the headers and
// (F) around its two blocks; a thin rule on every other column boundary.
TEST_F(Output, TablesAreRuledOnPaperAndInThePicture) {
    fx.state.Page.PrintableWidth = 40000;
    fx.state.Page.PrintableHeight = 40000;
    const struct {
        const char* item;
        const char* window;
        const char* grid;
        std::set<int> paperColumns, paperRows;     // Chi, T, P: under row 0 the frame's top
        std::set<int> pictureColumns, pictureRows; // no picture: F's values go as two blocks
        bool picture;
    } cases[] = {
        {"mnuChiItem", "frmValues", "grdValues", {0, 6}, {0, 1}, {0, 6}, {0, 1}, true},
        {"mnuTItem", "frmValues", "grdValues", {0}, {0, 1}, {0}, {1}, true},
        {"mnuPItem", "frmValues", "grdValues", {0}, {0, 1}, {0}, {1}, true},
        {"mnuFItem", "frmValues", "grdValues", {0}, {0, 1, 20, 21, 22}, {}, {}, false},
        {"mnuChiItem", "frmAccuracy", "grdAccuracy", {0, 1, 3, 4, 6}, {2}, {0}, {2}, true},
        {"mnuTItem", "frmAccuracy", "grdAccuracy", {0, 1, 3, 4, 6}, {2}, {0}, {2}, true},
        {"mnuZItem", "frmAccuracy", "grdAccuracy", {0, 1, 3, 4, 6}, {2}, {0}, {2}, true},
        {"mnuFItem", "frmAccuracy", "grdAccuracy", {0}, {0}, {0}, {0}, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.item) + " " + c.window;
        Trigger(c.item);
        RecordingPrinter printer;
        fx.module<TabulonProgram>().PrintTable(c.window, printer);
        ASSERT_EQ(printer.Sent.size(), 1u) << name;
        auto* window = program().Get<frmTable>(c.window);
        ASSERT_NE(window, nullptr) << name;
        const FlexGrid& g = window->Grid();
        const TableLayout& t = fx.state.Layout;
        std::vector<double> columnX, rowY;
        double x = t.TableLeft;
        for (int col = 0; col + 1 < g.Cols(); ++col) columnX.push_back(x += g.ColWidth(col) + t.ColumnGap);
        for (int row = 0; row + 1 < g.Rows(); ++row)
            rowY.push_back(t.TableTop + t.RuleOffset + (row + 1) * g.RowHeight(1));
        const std::vector<RecordingCanvas::Call> paper = printer.Sent[0].Lines();
        const Rules thick = RulesOf(paper, 5, columnX, rowY);
        EXPECT_EQ(thick.columns, c.paperColumns) << name;
        EXPECT_EQ(thick.rows, c.paperRows) << name;
        EXPECT_EQ(RulesOf(paper, 2, columnX, rowY).columns, AllBut(g.Cols() - 1, c.paperColumns)) << name;
        if (!c.picture) continue;

        RecordingCanvas canvas(40000, 40000);
        TablePicture picture{canvas, [](int, int) {}};
        ASSERT_TRUE(DrawTablePicture(fx.state, g, *window->Table(c.grid), picture)) << name;
        columnX.clear();
        rowY.clear();
        x = t.TableLeft;
        for (int col = 0; col + 1 < g.Cols(); ++col) columnX.push_back(x += g.ColWidth(col));
        double y = t.TableTop + t.RuleOffset;
        for (int row = 0; row + 1 < g.Rows(); ++row) rowY.push_back(y += g.RowHeight(row));
        const std::vector<RecordingCanvas::Call> copied = canvas.Lines();
        const Rules thickCopied = RulesOf(copied, 2, columnX, rowY);
        EXPECT_EQ(thickCopied.columns, c.pictureColumns) << name;
        EXPECT_EQ(thickCopied.rows, c.pictureRows) << name;
        EXPECT_EQ(RulesOf(copied, 1, columnX, rowY).columns, AllBut(g.Cols() - 1, c.pictureColumns)) << name;
    }
}

// On paper the titles over Chi's, T's and P's value columns stand above the frame, which starts at
// the row of levels; F's values and the accuracy tables are framed from their first row.
TEST_F(Output, ValuesTitlesStandAboveTheFrame) {
    fx.state.Page.PrintableWidth = 40000;
    fx.state.Page.PrintableHeight = 40000;
    const struct {
        const char* item;
        const char* window;
        bool above;
    } cases[] = {
        {"mnuChiItem", "frmValues", true}, {"mnuTItem", "frmValues", true},      {"mnuPItem", "frmValues", true},
        {"mnuFItem", "frmValues", false},  {"mnuChiItem", "frmAccuracy", false},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.item) + " " + c.window;
        Trigger(c.item);
        RecordingPrinter printer;
        fx.module<TabulonProgram>().PrintTable(c.window, printer);
        ASSERT_EQ(printer.Sent.size(), 1u) << name;
        const FlexGrid& g = program().Get<frmTable>(c.window)->Grid();
        const TableLayout& t = fx.state.Layout;
        const double frameTop = t.TableTop + t.RuleOffset + (c.above ? g.RowHeight(1) : 0);
        // The frame's top and every thick rule after a column start there.
        double top = 1e9;
        for (const auto& l : printer.Sent[0].Lines())
            if (l.width == 5) top = std::min({top, l.y1, l.y2});
        EXPECT_DOUBLE_EQ(top, frameTop) << name;
        for (const auto& l : printer.Sent[0].Lines())
            if (l.width == 5 && l.x1 == l.x2) {
                EXPECT_DOUBLE_EQ(std::min(l.y1, l.y2), frameTop) << name;
            }
        // Row 0's texts above it, row 1's below.
        const RecordingCanvas::Call* title = printer.Sent[0].FindText(g.TextMatrix(0, 1));
        ASSERT_NE(title, nullptr) << name;
        EXPECT_EQ(title->y1 < frameTop, c.above) << name;
        const RecordingCanvas::Call* level = printer.Sent[0].FindText(g.TextMatrix(1, 1));
        ASSERT_NE(level, nullptr) << name;
        EXPECT_GT(level->y1, frameTop) << name;
    }
}

// No to the width question: the columns go on in blocks, each level of the chi-square table on
// one page only, f at the left of every page.
TEST_F(Output, WidthQuestionNoPrintsTheColumnsInBlocks) {
    Trigger("mnuChiItem");
    fx.state.Page.PrintableWidth = 6000;
    fx.state.Page.PrintableHeight = 40000;
    constexpr int kAnswers = 20;
    for (int k = 0; k < kAnswers; ++k) fx.prompter.ExpectMessage(GridPrintWidthQuestion(), AnswerNo);
    RecordingPrinter printer;
    fx.module<TabulonProgram>().PrintTable("frmValues", printer);
    const size_t asked = kAnswers - fx.prompter.Pending();
    while (!fx.prompter.Done()) fx.prompter.MsgBox(GridPrintWidthQuestion(), 0, QString());
    ASSERT_GE(printer.Sent.size(), 2u);
    // Asked before every page but the last block's.
    EXPECT_EQ(asked, printer.Sent.size() - 1);
    const QStringList levels = ValuesTable(fx.module<TabulonProgram>().t).Rows[1].mid(1);
    std::map<QString, int> pagesOf;
    for (const RecordingCanvas& page : printer.Sent) {
        const QStringList texts = page.TextStrings();
        EXPECT_TRUE(texts.contains("150")) << texts.join('|').toStdString();
        for (const QString& level : levels) pagesOf[level] += texts.contains(level) ? 1 : 0;
    }
    for (const QString& level : levels) EXPECT_EQ(pagesOf[level], 1) << level.toStdString();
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
