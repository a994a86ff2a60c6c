// Gridcube's output: the printed pages (PDF) of the graph, the two tables and the chosen cell,
// and the five clipboard objects.
#include "GridSession.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RecordingPrinter.h"
#include "Twips.h"
#include "frmClipboard.h"
#include <QRadioButton>

using namespace qv;
using namespace qv::gridcube;

namespace {

// Drives the print and clipboard commands through the menu and examines what comes out. Printed
// pages are files whose words are read back, which needs the poppler tools; without them the tests
// concerned are skipped. Positions and thickness of rules cannot be seen in words, so the chosen
// cell is also printed to a printer that records its drawing calls. Clipboard objects are
// collected in the order of copying, and the size of a copied table is compared with the one
// TableSize works out from its grid.
struct Output : GridSession {
    std::optional<QStringList> AllWords(const QStringList& files) {
        QStringList all;
        for (const QString& f : files) {
            auto text = PdfText(f);
            // One unreadable file makes the whole result empty, so that a caller skips the test
            // instead of reporting words as absent.
            if (!text) return std::nullopt;
            all += Words(*text);
        }
        return all;
    }
    // Expected size of a copied table: all columns and rows, with borders of 70 and 100 twips
    // across and 90 and 100 down. The twips are summed first and converted once, so rounding does
    // not build up from column to column.
    static QSize TableSize(const FlexGrid& g) {
        int width = 0, height = 0;
        for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
        for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
        return {TwipsToPixelsX(70 + width + 100), TwipsToPixelsY(90 + height + 100)};
    }
};

TEST_F(Output, EveryPrintCommandPrintsItsPages) {
    Choose();
    // Chooses a cell while the graph is still shown; the next line then leaves for the table
    // window, so that the first print command starts from there.
    graph()->ClickAt(Centre(1, 1).x(), Centre(1, 1).y());
    Trigger("mnuDispValuesItem");
    const struct {
        const char* item;
        const char* window;
        std::vector<const char*> words;
    } prints[] = {
        // From the table window the graph is shown first, then printed.
        {"mnuPrintGraphItem", "frmGraph", {"Display", "3-Dim.", "abscissa", "total", "depicted"}},
        {"mnuPrintCellItem", "frmGraph", {"Cell", "index", "(x/y)", "Value(i)"}},
        {"mnuPrintValuesItem", "frmValues", {"Cell", "Indices", "X-Range", "Std.", "[mg/l]"}},
        {"mnuPrintSelDataItem", "frmValues", {"Abscissa", "x(i)", "Corresp.", "[mm]"}},
    };
    for (const auto& p : prints) {
        SCOPED_TRACE(p.item);
        // The table window has been shown since the first click, so the cell is chosen anew just
        // before its print, and the check makes sure that there is one.
        if (QString(p.item) == "mnuPrintCellItem") {
            graph()->ClickAt(Centre(1, 1).x(), Centre(1, 1).y());
            ASSERT_TRUE(graph()->CellShown());
        }
        // The list of pages grows with every command; remembering its length lets the pages of
        // this command be cut out below.
        const qsizetype before = PrintedPages(fx.printer()).size();
        // The eight columns of the cells' table are wider than a portrait page: printed in blocks.
        if (QString(p.item) == "mnuPrintValuesItem")
            fx.prompter.ExpectMessage("Printable width to small for printing all columns on same page\n"
                                      "Do you like to adjust margins or paper orientation",
                                      AnswerNo);
        Trigger(p.item);
        EXPECT_EQ(program().CurrentMainWindow()->Name(), p.window);
        const QStringList files = PrintedPages(fx.printer()).mid(before);
        ASSERT_GE(files.size(), 1);
        const auto words = AllWords(files);
        // Skipping leaves the whole test, not just this round, so the window and the number of
        // pages are checked before it.
        if (!words) GTEST_SKIP() << "the poppler tools are not installed";
        for (const char* w : p.words) EXPECT_TRUE(words->contains(w)) << w;
    }
}

TEST_F(Output, ALongSelectionRepeatsTheResultsOnEveryPage) {
    // The first line gives the rows and columns, then follow a name and a unit for each column,
    // then the rows. The y values i % 7 run 0 .. 6, so both axes have a spread.
    QByteArray f = "150,3\r\n\"x\",\"[mm]\"\r\n\"y\",\"[mm]\"\r\n\"z\",\"[g]\"\r\n";
    for (int i = 1; i <= 150; ++i) f += QByteArray::number(i) + "," + QByteArray::number(i % 7) + ",1\r\n";
    Choose(f);
    Trigger("mnuPrintSelDataItem");
    const QStringList files = PrintedPages(fx.printer());
    // With a single page the check of repetition would prove nothing.
    ASSERT_GE(files.size(), 2);
    for (const QString& file : files) {
        const auto words = AllWords({file});
        if (!words) GTEST_SKIP() << "the poppler tools are not installed";
        // The comparison heeds case, so the heading Abscissa of the value columns is not counted,
        // only the word in the results.
        EXPECT_EQ(words->count("abscissa"), 1) << file.toStdString();
    }
}

// The printed chosen cell as the screen shows it: its column 0 centred, thin rules under its
// first three rows and thick ones under the next two, thin ones between its values.
TEST_F(Output, ThePrintedCellTableIsRuledAndAlignedAsOnTheScreen) {
    QByteArray f = "6,3\r\n\"x\",\"[mm]\"\r\n\"y\",\"[mm]\"\r\n\"z\",\"[g]\"\r\n";
    // Four points share (1, 1) with z 3, 13, 23 and 33 and become rows 5 .. 8 of the list; the two
    // points added next give the axes their spread.
    for (int i = 0; i < 4; ++i) f += "1,1," + QByteArray::number(10 * i + 3) + "\r\n";
    f += "9,9,1\r\n5,9,2\r\n";
    Choose(f);
    ASSERT_TRUE(graph()->ClickAt(Centre(1, 1).x(), Centre(1, 1).y()));
    RecordingPrinter printer;
    PrintSelectedCellPages(state(), printer, *graph());
    ASSERT_EQ(printer.Sent.size(), 1u);
    const RecordingCanvas& page = printer.Sent[0];
    const TableLayout& t = state().Layout;
    const FlexGrid& cell = graph()->CellGrid();
    const int h = cell.RowHeight(1);
    // Row r's rule lies under it; rows 0 .. 4 are the five fixed rows, 5 .. 8 the values.
    const auto widthUnder = [&](int row) {
        // Rows are taken to be all as high as row 1. Only lines from the table's left edge to its
        // right edge count as rules; of several at one height the thickest decides, and 0 means
        // there is none.
        const double y = t.TableTop + t.RuleOffset + (row + 1) * h;
        int width = 0;
        for (const auto& l : page.Lines())
            if (l.y1 == y && l.y2 == y && l.x1 == t.TableLeft && l.x2 == t.TableRight) width = std::max(width, l.width);
        return width;
    };
    for (int row : {0, 1, 2, 5, 6, 7}) EXPECT_EQ(widthUnder(row), 2) << "thin rule under row " << row;
    for (int row : {3, 4}) EXPECT_EQ(widthUnder(row), 5) << "thick rule under row " << row;
    // Column 0's texts share one centre, as on the screen (right-aligned they would share an edge).
    const auto centreOf = [&](const QString& text) {
        const auto* call = page.FindText(text);
        // A text that was not printed gives -1, which fails the comparison below without a null
        // pointer being followed.
        return call ? call->x1 + page.TextWidth(text) / 2 : -1.0;
    };
    // The middle of column 0, whose printed width is that of the grid plus the gap between
    // columns. Texts as unlike in width as i and Number of Values can share it only if they are
    // centred.
    const double centre = t.TableLeft + (cell.ColWidth(0) + t.ColumnGap) / 2.0;
    for (const char* text : {"Cell index (x/y)", "Mean", "Number of Values", "i"})
        EXPECT_NEAR(centreOf(text), centre, 1) << text;
}

TEST_F(Output, TheFiveClipboardObjects) {
    Choose();
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    // Takes d by reference, so whoever opens the dialog again must assign d before the next
    // choice; the old pointer is dead once the dialog has been unloaded.
    const auto choose = [&](int option) {
        d->findChild<QRadioButton*>(QString("optClipboard(%1)").arg(option))->click();
        d->Ok();
        ProgramFixture::ProcessEvents();
    };
    EXPECT_EQ(d->findChild<QRadioButton*>("optClipboard(4)")->text(), "table of selectet raw data");
    fx.prompter.ExpectMessage("No cell selected, firstly select cell, then try again !");
    // Without a chosen cell option 5 copies nothing and closes the dialog, which is why it is
    // opened and looked up again below.
    choose(5);
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(program().Get<frmClipboard>("frmClipboard"), nullptr) << "the dialog is unloaded";

    Trigger("mnuClipboardItem");
    d = program().Get<frmClipboard>("frmClipboard");
    choose(1);
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(clipboard[0], graph()->Picture().Image());
    // The dialog stays after a successful copy, so the same d serves options 1 to 4.
    choose(2);
    ASSERT_EQ(clipboard.size(), 2u);
    EXPECT_EQ(clipboard[1].size(), TableSize(graph()->Results()));
    // These two options bring up the table window, in its values view or its data view, and copy
    // the grid found there. Each copy adds one object, so the number of objects equals the option.
    for (int option : {3, 4}) {
        choose(option);
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        ASSERT_NE(values(), nullptr);
        EXPECT_EQ(state().ViewMode, option == 3 ? "values" : "data");
        EXPECT_EQ(clipboard.back().size(), TableSize(values()->Values()));
    }
    Trigger("mnuDispGraphItem");
    graph()->ClickAt(Centre(1, 1).x(), Centre(1, 1).y());
    Trigger("mnuClipboardItem");
    d = program().Get<frmClipboard>("frmClipboard");
    // Kept for comparing the pointers: option 5 must work on the graph window that is there, since
    // a new one would have no chosen cell.
    frmGraph* shown = graph();
    choose(5);
    ASSERT_EQ(clipboard.size(), 5u);
    EXPECT_EQ(graph(), shown) << "the graph window and its cell stay";
    EXPECT_TRUE(graph()->CellShown());
    EXPECT_EQ(clipboard.back().size(), TableSize(graph()->CellGrid()));
    EXPECT_TRUE(d->CompleteShown());
}

} // namespace
