// Zozoderi through its real forms: the menus and their states, the commands, the graph and
// values windows, the probability dialog, printing and the clipboard.
#include "FlexGrid.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmSetProbab.h"
#include "frmSetupPrint.h"
#include "frmTitlePage.h"
#include "zozoderi/Views.h"
#include "zozoderi/Zozoderi.h"
#include "zozoderi/frmGraph.h"
#include "zozoderi/frmValues.h"
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <map>

using namespace qv;
using namespace qv::zozoderi;

namespace {

// Runs the whole program for each test, with prompts answered by fx.prompter and clipboard
// pictures collected in a vector. The accessors look up the window or state at each call. Since
// z() refers to the live series, a test that compares before and after must copy the arrays first.
struct Session : ::testing::Test {
    ProgramFixture fx{ZozoderiParams(), MakeModule<ZozoderiProgram>()};
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    SeriesState& z() { return fx.module<ZozoderiProgram>().z; }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    void SetUp() override {
        fx.Start();
        // Set after the start, this takes the pictures in place of the system clipboard. They are
        // kept in order of copying, so the size of the vector counts the copies.
        program().PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    // Works a menu item as a user would, so a missing or disabled item fails the test. The
    // assertions leave only this helper, not the calling test, which is why callers check the
    // resulting window themselves. Events are processed at the end so that queued work is done
    // before the next check.
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        ASSERT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    void StartSeries() {
        Trigger("mnuOpenItem");
        ASSERT_NE(graph(), nullptr);
    }
    // Files count from 0 in the order of printing. The list is empty both for a file that was not
    // printed and when the words cannot be read, so a caller has to tell these cases apart.
    QStringList PrintedWords(int file) {
        const QStringList files = PrintedPages(fx.printer());
        if (file >= files.size()) return {};
        QStringList out;
        if (auto words = PdfWords(files[file]))
            for (const PdfWord& w : *words) out << w.Text;
        return out;
    }
};

// Goes from the title page to the graph, to the values and back, and compares the real menu items
// with the table at each window. Closing comes last because it ends the program.
TEST_F(Session, MenuStatesFollowTheWindowInFront) {
    // Each window's row of the one table, as the items stand while it is in front.
    const auto check = [this](const QString& view) {
        // The table is held in a local so that it outlives the row pointer taken from it. The qv::
        // is needed to name the type, as the views also have a function called MenuStateTable.
        const qv::MenuStateTable table = VareziviMenuStates();
        const MenuStateRow* row = FindMenuStates(table, view);
        ASSERT_NE(row, nullptr) << view.toStdString();
        for (const QString& item : row->On)
            EXPECT_TRUE(program().IsEnabled(item)) << view.toStdString() << " " << item.toStdString();
        for (const QString& item : row->Off)
            EXPECT_FALSE(program().IsEnabled(item)) << view.toStdString() << " " << item.toStdString();
    };
    check("frmTitlePage");
    EXPECT_FALSE(program().IsEnabled("mnuOutput"));
    StartSeries();
    check("frmGraph");
    EXPECT_FALSE(program().IsEnabled("mnuFontsItem"));
    EXPECT_FALSE(program().IsEnabled("mnuOpenItem"));
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), values());
    check("frmValues");
    EXPECT_FALSE(program().IsEnabled("mnuSetPItem"));
    Trigger("mnuDispGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(program().Item("mnuCloseVareziviItem")->text(), "Close ZOZODERI");
    Trigger("mnuCloseVareziviItem");
    EXPECT_TRUE(fx.quitCalled);
}

TEST_F(Session, StartAndNewSeriesRedrawTheGraph) {
    StartSeries();
    EXPECT_EQ(z().N, 20);
    EXPECT_EQ(z().p, 0.05);
    EXPECT_EQ(graph()->findChild<QLabel*>("lblFile")->text(), "for p = 0.05");
    // Copies, because the button changes the live arrays. A new series must bring other
    // measurements but leave T alone, since n and p stay the same.
    const std::vector<double> x = z().X, t = z().T;
    graph()->NewSeriesButton().click();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_NE(z().X, x);
    EXPECT_EQ(z().T, t);
    // Three panels stacked top to bottom, the bottom one 9/7.5 as tall.
    const PictureBox &top = graph()->Top(), &middle = graph()->Middle(), &bottom = graph()->Bottom();
    EXPECT_LT(top.Top(), middle.Top());
    EXPECT_LT(middle.Top(), bottom.Top());
    EXPECT_GE(middle.Top(), top.Top() + top.Height());
    // 9 / 7.5 is 1.2; the tolerance takes up the rounding of the heights to whole pixels.
    EXPECT_NEAR(static_cast<double>(bottom.Height()) / top.Height(), 9 / 7.5, 0.01);
    EXPECT_EQ(top.Width(), bottom.Width());
}

TEST_F(Session, NumberOfMeasurementsRefusedOutsideOneTo200) {
    StartSeries();
    const std::vector<double> x = z().X;
    struct Case {
        QString entry, message;
    };
    // The limits themselves are allowed, so 0 and 201 are the nearest refused entries. Each
    // refusal must leave the length, the measurements and the front window as they were, and the
    // input status empty, so that the next command starts clean.
    for (const Case& c : {Case{"201", "Value for n out of limit: > 200\nTry again !"},
                          Case{"0", "Value for n out of limit: < 1\nTry again !"},
                          Case{"-3", "Value for n out of limit: < 1\nTry again !"}}) {
        // Expected prompts are set up before the command, because the command asks for them while
        // it runs.
        fx.prompter.ExpectInput(NumberPrompt, c.entry);
        fx.prompter.ExpectMessage(c.message);
        Trigger("mnuChooseItem");
        EXPECT_EQ(z().N, 20) << c.entry.toStdString();
        EXPECT_EQ(z().X, x);
        EXPECT_EQ(state().InputStatus, "");
        EXPECT_EQ(program().CurrentMainWindow(), graph());
    }
    // An unreadable entry is asked again; 200 is accepted and the table has its rows.
    fx.prompter.ExpectInput(NumberPrompt, "");
    fx.prompter.ExpectInput(NumberPrompt, "200");
    Trigger("mnuChooseItem");
    EXPECT_EQ(z().N, 200);
    Trigger("mnuDispValuesItem");
    // 200 measurements and two header rows.
    EXPECT_EQ(values()->Values().Rows(), 202);
}

TEST_F(Session, DigitizeOnAndOffThroughTheMenu) {
    StartSeries();
    // Raw keeps the measurements as simulated. It has to survive digitizing unchanged, because
    // switching off restores X from the same values.
    const std::vector<double> raw = z().Raw;
    fx.prompter.ExpectInput(DigitizePrompt(), "0.5");
    Trigger("mnuDigitizeItem");
    ASSERT_TRUE(z().Digitizing);
    for (int i = 1; i <= z().N; ++i) {
        // A digitized value lies a whole number of steps from the offset. With an offset of 0.1,
        // for example, 1.6 is (1.6 - 0.1) / 0.5 = 3 steps away.
        const double steps = (z().X[i] - z().Offset) / 0.5;
        EXPECT_NEAR(steps, std::round(steps), 1e-9);
    }
    EXPECT_EQ(z().Raw, raw);
    // A negative resolution switches digitizing off.
    fx.prompter.ExpectInput(DigitizePrompt(), "-1");
    Trigger("mnuDigitizeItem");
    EXPECT_FALSE(z().Digitizing);
    // Element 0 is left out of the comparison, since the measurements start at index 1.
    EXPECT_EQ(std::vector<double>(z().X.begin() + 1, z().X.end()), std::vector<double>(raw.begin() + 1, raw.end()));
}

TEST_F(Session, ProbabilityOptionsActOnClick) {
    StartSeries();
    Trigger("mnuSetPItem");
    auto* dialog = program().Get<frmSetProbab>("frmSetProbab");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->OptionCount(), 6);
    // Option 3 is p = 0.05, the level the series starts with.
    EXPECT_EQ(dialog->SelectedOption(), 3);
    // There is no OK to press: a click on an option takes effect at once.
    EXPECT_FALSE(dialog->findChild<QPushButton*>("cmdOk")->isVisibleTo(dialog));
    // At the graph window's lower left corner.
    EXPECT_EQ(dialog->LeftTwips(), graph()->LeftTwips());
    // The lower edges are compared, top plus height, with 20 twips allowed for rounding.
    EXPECT_NEAR(dialog->TopTwips() + dialog->HeightTwips(), graph()->TopTwips() + graph()->HeightTwips(), 20);
    const double levels[6] = {0.2, 0.1, 0.05, 0.02, 0.01, 0.002};
    // Starting from option 3, the loop goes to 1 and then upwards, so each click changes the
    // selection. Option 1 is levels[0], 0.2, and option 6 is levels[5], 0.002.
    for (int option = 1; option <= 6; ++option) {
        const std::vector<double> x = z().X;
        dialog->findChild<QRadioButton*>(QString("optP(%1)").arg(option))->click();
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(z().p, levels[option - 1]);
        EXPECT_EQ(z().X, x); // the series stays; only the limits change
        ASSERT_NE(graph(), nullptr);
        EXPECT_EQ(graph()->findChild<QLabel*>("lblFile")->text(), "for p = " + QString::number(levels[option - 1]));
        // Looked up again after the click, so that the next round does not rest on an old pointer.
        dialog = program().Get<frmSetProbab>("frmSetProbab");
        ASSERT_NE(dialog, nullptr); // stays open
    }
    EXPECT_TRUE(graph()->findChild<QLabel*>("lblFile")->text().endsWith("0.002"));
    dialog->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmSetProbab"));
}

TEST_F(Session, ValuesWindowRows) {
    StartSeries();
    Trigger("mnuDispValuesItem");
    const FlexGrid& g = values()->Values();
    // Measurement i is in row i + 1, below two header rows: 20 measurements make 22 rows, and row
    // 2 holds the first one.
    ASSERT_EQ(g.Rows(), 22);
    ASSERT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.TextMatrix(0, 3), "CL(mean(i))");
    EXPECT_EQ(g.TextMatrix(0, 7), "CL(std. dev.(i))");
    EXPECT_EQ(g.TextMatrix(1, 4), "upper");
    EXPECT_EQ(g.TextMatrix(2, 1), FormatSignificant(z().X[1], 4, 9));
    // One measurement has no standard deviation and so no limits; the other cells of its row stay
    // empty.
    for (int c = 2; c < 10; ++c) EXPECT_EQ(g.TextMatrix(2, c), "") << c;
    // Row 3 belongs to n = 2, the first with limits. Its word must agree with the flag that also
    // sets the marks in the graph.
    const QString meanIn = z().MeanOut[2] ? "out" : "in";
    EXPECT_EQ(g.TextMatrix(3, 5), meanIn);
    EXPECT_EQ(values()->findChild<QLabel*>("lblTitle")->text(), "Simulation of measurements: Values");

    // Font redraws the table in the chosen font.
    fx.prompter.ExpectFont({"Arial", 12, true, false});
    Trigger("mnuFontsItem");
    ASSERT_NE(values(), nullptr);
    // The window is fetched anew, and the grid must carry the font chosen in the dialog, both size
    // and weight.
    EXPECT_EQ(values()->Values().GridFont().Size, 12);
    EXPECT_TRUE(values()->Values().GridFont().Bold);
}

TEST_F(Session, ValuesTableRulesLeaveTheMergedHeadersWhole) {
    StartSeries();
    Trigger("mnuDispValuesItem");
    const TableDescription* t = values()->Table("grdValues");
    ASSERT_NE(t, nullptr);
    // Each merged header spans a lower and an upper limit, columns 3 to 4 for the mean and 7 to 8
    // for the standard deviation.
    ASSERT_EQ(t->Merged.size(), 2u);
    EXPECT_EQ(
        (std::vector<int>{t->Merged[0].FirstCol, t->Merged[0].LastCol, t->Merged[1].FirstCol, t->Merged[1].LastCol}),
        (std::vector<int>{3, 4, 7, 8}));
    // Through row 0 after columns 0, 1, 2, 4, 5, 6 and 8; inside a merged header only from row 1.
    std::map<int, int> firstRow;
    // Maps a column to the first row of the rule after it. Columns 3 and 7 lie inside a merged
    // header, so their rules start at row 1; from row 0 they would cut through the header text.
    // Column 9 is the last and has no rule.
    for (const ColumnRule& r : t->ThinColumnRules) firstRow[r.Col] = r.FirstRow;
    EXPECT_EQ(firstRow, (std::map<int, int>{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}, {6, 0}, {7, 1}, {8, 0}}));
    // The thick rules part the two header rows and the number column from the values, and the thin
    // row rules begin with the first measurement in row 2.
    EXPECT_EQ(t->ThickRowRules, std::vector<int>{1});
    EXPECT_EQ(t->ThickColumnRules, std::vector<int>{0});
    EXPECT_EQ(t->ThinRowRulesFrom, 2);
}

TEST_F(Session, ThePrintsAndThePageSetup) {
    StartSeries();
    Trigger("mnuSetupPrintItem");
    auto* setup = program().Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    // The y limit is a quarter of the usual one: three panels and the legend share the page.
    const double limit = state().Page.PrintableHeight / 1.3 / 4 / state().Page.TwipsPerUnit;
    EXPECT_NEAR(setup->findChild<QLineEdit*>("txtYLimit")->text().toDouble(), limit, 0.1);
    // The x axis runs from 0 to n + 1, here 21 for 20 measurements.
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtXScale")->text(), "Scaled range:  0 - 21");
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtYScale")->text(), "Scaled range:  0 - 6");
    setup->ExitClick();
    ProgramFixture::ProcessEvents();

    // The order of the three prints fixes the file numbers used below: 0 is the graph, 1 the
    // values and 2 the comment.
    Trigger("mnuPrintGraphItem");
    Trigger("mnuPrintValuesItem");
    // Printing the values brings their window to the front, although the graph was there before.
    EXPECT_EQ(program().CurrentMainWindow(), values());
    Trigger("mnuDispCommentItem");
    Trigger("mnuPrintCommentItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 3);
    for (const QString& f : files)
        if (auto n = PdfPageCount(f)) {
            EXPECT_EQ(*n, 1) << f.toStdString();
        }
    const QStringList graphWords = PrintedWords(0);
    // Without readable words the remaining checks cannot be made, so the test ends here as
    // skipped; the number of files has been checked by then.
    if (graphWords.isEmpty()) GTEST_SKIP() << "the poppler tools are not installed";
    for (const char* w : {"Simulation", "0.05", "simulated", "measurements", "Warning", "panel"})
        EXPECT_TRUE(graphWords.contains(w)) << w;
    // The legend follows the three panels: below them in portrait, right of them in landscape.
    const auto words = PdfWords(files[0]);
    ASSERT_TRUE(words);
    const PdfWord *axisTitle = nullptr, *legend = nullptr;
    for (const PdfWord& w : *words) {
        // Each later match replaces the earlier one, so the last "15" on the page is kept, while
        // for "top" the first match stays. Both pointers lead into words, which must live as long
        // as they are used.
        if (w.Text == "15") axisTitle = &w; // a tick label of the bottom panel
        if (w.Text == "top" && !legend) legend = &w;
    }
    ASSERT_TRUE(axisTitle && legend);
    // Orientation 1 is portrait. The y values grow downwards, so a legend below the panels has a
    // YMin greater than the label's YMax.
    if (fx.printer().Orientation() == 1) {
        EXPECT_GT(legend->YMin, axisTitle->YMax);
    } else {
        EXPECT_GT(legend->XMin, axisTitle->XMax);
    }
    const QStringList valueWords = PrintedWords(1);
    for (const char* w : {"CL(mean(i))", "CL(std.", "lower", "upper", "20"}) EXPECT_TRUE(valueWords.contains(w)) << w;
    EXPECT_TRUE(PrintedWords(2).contains("UNACCEPTABLE"));
}

TEST_F(Session, ACommentWiderThanThePageIsNotPrinted) {
    StartSeries();
    Trigger("mnuDispCommentItem");
    Form* comment = program().Find("frmComment");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->findChild<QLabel*>("lblTitle")->text(), "Simulation of Measurements: Comment");
    // The page may be 200 narrower than the window at most, so a difference of 300 is refused. The
    // width is changed after the window has opened, because it is derived from the window's own.
    state().Page.PrintableWidth = comment->WidthTwips() - 300;
    fx.prompter.ExpectMessage(qv::ExplanationTooWideMessage());
    Trigger("mnuPrintCommentItem");
    EXPECT_EQ(fx.prompter.LastTitle(), "Print");
    // The message alone is not enough: no file may have been made.
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
}

// The title page's two explanations stand one above the other: "SD" under "CL" at column 18.
TEST_F(Session, TheTitlePageExplanationsStartInOneColumn) {
    auto* page = program().Get<frmTitlePage>("frmTitlePage");
    ASSERT_NE(page, nullptr);
    const QImage image = page->Surface().Image();
    // Only pixels darker than middle grey count as ink, so that the faint edges of smoothed
    // letters do not widen a band or a column.
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    const auto rowInk = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y)) return true;
        return false;
    };
    // The last two bands of text rows from the bottom: the two explanation lines.
    std::vector<std::pair<int, int>> bands;
    // Goes up from the bottom edge. With ink in rows 70 to 78 and 90 to 98, y stops at 98, top
    // climbs to 90 and {90, 98} is stored; the search goes on at 89 and finds {70, 78}. The lower
    // line therefore comes first.
    for (int y = image.height() - 1; y >= 0 && bands.size() < 2; --y) {
        if (!rowInk(y)) continue;
        int top = y;
        while (top > 0 && rowInk(top - 1)) --top;
        bands.push_back({top, y});
        y = top;
    }
    ASSERT_EQ(bands.size(), 2u);
    // The columns with ink in a band, left to right.
    const auto inkColumns = [&](std::pair<int, int> band) {
        // A column is taken once, at its first dark pixel, so the list rises strictly and its
        // differences are the gaps between letters.
        std::vector<int> xs;
        for (int x = 0; x < image.width(); ++x)
            for (int y = band.first; y <= band.second; ++y)
                if (dark(x, y)) {
                    xs.push_back(x);
                    break;
                }
        return xs;
    };
    const std::vector<int> sd = inkColumns(bands[0]), cl = inkColumns(bands[1]);
    ASSERT_FALSE(sd.empty());
    ASSERT_GE(cl.size(), 2u);
    // "CL" begins after the widest gap of the first line, the tab's.
    size_t after = 1;
    // With ink at 10, 11, 12, 60 and 61 the widest step is from 12 to 60, so after becomes 3 and
    // cl[3] = 60 is where the text behind the tab begins. At least two columns are needed, as
    // asserted above.
    for (size_t i = 1; i < cl.size(); ++i)
        if (cl[i] - cl[i - 1] > cl[after] - cl[after - 1]) after = i;
    // One pixel is allowed because the two letters may differ in their left edge.
    EXPECT_LE(std::abs(sd.front() - cl[after]), 1) << "SD at " << sd.front() << ", CL at " << cl[after];
}

// Copy to Clipboard over the explanation window: the dialog comes to the front and stays there
// while it is open, also after a copy has shown another window; then the explanation is in front
// again.
TEST_F(Session, TheClipboardDialogComesInFrontOfTheExplanation) {
    StartSeries();
    Trigger("mnuDispCommentItem");
    ASSERT_NE(program().Find("frmComment"), nullptr);
    const auto front = [&] { return fx.FrontWindow(); };
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    // The front window is compared as the MDI subwindow that holds the form, not as the form
    // itself.
    EXPECT_EQ(front(), d->SubWindow());
    d->SelectOption(4); // the values window comes up for the copy
    d->Ok();
    ProgramFixture::ProcessEvents();
    // Shows that the copy was really made, so that the next check concerns the state after it.
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(front(), d->SubWindow());
    d->Exit();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(program().Find("frmComment"), nullptr);
    EXPECT_EQ(front(), program().Find("frmComment")->SubWindow());
}

TEST_F(Session, EveryClipboardObjectIsAPicture) {
    StartSeries();
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    fx.prompter.ExpectMessage("No option selected, try again !");
    // With no option chosen the dialog gives the message, copies nothing and reports an error. It
    // stays open, and the loop below goes on using it.
    d->Ok();
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(state().InputStatus, "Error");
    for (int option = 1; option <= 4; ++option) {
        d->SelectOption(option);
        d->Ok();
        ProgramFixture::ProcessEvents();
        // Each Ok adds exactly one picture, so after option k there are k.
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_TRUE(d->CompleteShown());
        const QImage& image = clipboard.back();
        if (option <= 3) {
            // Options 1 to 3 are the panels from top to bottom, and the copy must equal the
            // picture in the window pixel for pixel.
            PictureBox* pictures[3] = {&graph()->Top(), &graph()->Middle(), &graph()->Bottom()};
            EXPECT_EQ(image, pictures[option - 1]->Image()) << option;
        } else {
            // Copying the table also leaves the values window in front.
            EXPECT_EQ(program().CurrentMainWindow(), values());
            EXPECT_GT(image.height(), image.width() / 4); // 22 rows of 10 columns
        }
    }
}

} // namespace
