// Countplan through its real forms: the menus and their states, Start, the graph window with
// its typed and dragged mean, the three inputs, the values window, both prints, the clipboard
// and the close command.
#include "FlexGrid.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "TestTexts.h"
#include "TriggerItem.h"
#include "TypeAndReturn.h"
#include "countplan/Countplan.h"
#include "countplan/frmGraph.h"
#include "countplan/frmLimits.h"
#include "countplan/frmValues.h"
#include "frmClipboard.h"
#include "frmSetProbab.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::countplan;

namespace {

// Runs the whole program for one test. GoogleTest builds a new fixture for each test, so typed
// means, limits and loaded windows never carry over. SetUp stops at the started shell; a test that
// needs the graph window has to trigger mnuOpenItem itself.
struct Session : ::testing::Test {
    ProgramFixture fx{CountplanParams(), MakeModule<CountplanProgram>()};
    Program& program() { return *fx.program; }
    CountplanState& t() { return fx.module<CountplanProgram>().t; }
    // Looks the window up by name on each call, so no test holds a pointer across a step that may
    // load it anew.
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    void SetUp() override { fx.Start(); }
    void Trigger(const QString& item) { TriggerItem(program(), item); }
    void Type(QLineEdit& box, const QString& text) { TypeAndReturn(box, text); }
    QString Cell(FlexGrid& g, int row, int col) { return g.TextMatrix(row, col); }
    // The interpolation grid's selected x, N against SLL and against SLU.
    QStringList Selected() {
        // Column 1 holds the values. The x is trimmed because its cell may be padded; the two N
        // must match exactly.
        FlexGrid& g = graph()->Interpolation();
        return {Cell(g, 1, 1).trimmed(), Cell(g, 2, 1), Cell(g, 3, 1)};
    }
};

TEST_F(Session, StartShowsTheGraphWindowWithTheStartValues) {
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    // Before Start there is nothing to set, show or print, so these menus are off.
    for (const char* off : {"mnuOptions", "mnuDisplay", "mnuOutput"}) EXPECT_FALSE(program().IsEnabled(off)) << off;
    Trigger("mnuOpenItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_FALSE(program().IsEnabled("mnuOpenItem"));
    // The graph is already the main window, so its own menu item is off while the one for the
    // values is on.
    EXPECT_FALSE(program().IsEnabled("mnuDispGraphItem"));
    for (const char* on : {"mnuOptions", "mnuDisplay", "mnuOutput", "mnuDispValuesItem", "mnuCloseCountplanItem"})
        EXPECT_TRUE(program().IsEnabled(on)) << on;
    FlexGrid& r = graph()->Results();
    ASSERT_EQ(r.Rows(), 4);
    const char* results[4][2] = {{"experim. std. dev.", "0.3"},
                                 {"probab. of error", "0.05"},
                                 {"lower spec. limit SLL", "95"},
                                 {"upper spec. limit SLU", "100"}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) EXPECT_EQ(Cell(r, row, col), results[row][col]);
    EXPECT_EQ(Cell(graph()->Interpolation(), 0, 0), "Individual mean");
    // At N = 2 the distance is 1.34 with SD 0.3 and p = 0.05. The mean 98.5 gives 97.16 and 99.84,
    // both inside 95 to 100, so the smallest N passes on both sides.
    EXPECT_EQ(Selected(), QStringList({"98.50", "2", "2"}));
    EXPECT_EQ(graph()->Input().text(), "98.50");
    EXPECT_TRUE(graph()->findChild<QLabel*>("lblValue")->text().contains("type selected value into the green field"));
    EXPECT_EQ(graph()->findChild<QLabel*>("lblTitle")->text(), "Determine necessary N");
}

TEST_F(Session, TypedMeanIsStoredOrRefused) {
    Trigger("mnuOpenItem");
    // The cases run in order in one window, so each starts from the mean the one before left. The
    // two refused values therefore still expect 100, and the empty text keeps 95.2. For 99.0, N =
    // 2 reaches 100.34 and fails, while N = 3 reaches 99.506 and passes. A mean lying on the limit
    // itself passes for no N, which shows as "> 20".
    const struct {
        QString text, message;
        double mean;
        QStringList selected;
    } cases[] = {
        {"99.0", "", 99.0, {"99.00", "2", "3"}},
        {"99.8", "", 99.8, {"99.80", "2", "9"}},
        {"100", "", 100, {"100.0", "2", "> 20"}},
        {"100.01", "x-value out of specifications (95 \u00f7 100), input new value", 100, {"100.0", "2", "> 20"}},
        {"94", "x-value out of specifications (95 \u00f7 100), input new value", 100, {"100.0", "2", "> 20"}},
        {"95.2", "", 95.2, {"95.20", "9", "2"}},
        {"", "", 95.2, {"95.20", "9", "2"}},
    };
    for (const auto& c : cases) {
        // The expected message is queued before typing, because the refusal appears while the
        // Return key is being handled.
        if (!c.message.isEmpty()) fx.prompter.ExpectMessage(c.message);
        Type(graph()->Input(), c.text);
        EXPECT_EQ(t().Limits.SelectedMean, c.mean) << c.text.toStdString();
        EXPECT_EQ(Selected(), c.selected) << c.text.toStdString();
    }
}

TEST_F(Session, DragIsClampedToTheLimits) {
    Trigger("mnuOpenItem");
    graph()->DragMove(1, 99.6);
    // N = 3 would reach 99.6 + 0.506 = 100.106, past the limit; N = 4 reaches 99.953 and passes.
    EXPECT_EQ(Selected(), QStringList({"99.60", "2", "4"}));
    EXPECT_EQ(graph()->Input().text(), "99.60");
    // A drag beyond a limit stops at that limit without a message, unlike a typed value, which is
    // refused.
    graph()->DragMove(1, 250);
    EXPECT_EQ(t().Limits.SelectedMean, 100);
    EXPECT_EQ(Selected(), QStringList({"100.0", "2", "> 20"}));
    graph()->DragMove(1, -5);
    EXPECT_EQ(t().Limits.SelectedMean, 95);
    EXPECT_EQ(Selected(), QStringList({"95.00", "> 20", "2"}));
    // The position 98 would be valid, so an unchanged 95 shows that the button decided.
    graph()->DragMove(2, 98); // not the left button
    EXPECT_EQ(t().Limits.SelectedMean, 95);
}

TEST_F(Session, ProbabilityDialogOffersSevenLevels) {
    Trigger("mnuOpenItem");
    Trigger("mnuSetPItem");
    auto* d = program().Get<frmSetProbab>("frmSetProbab");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->OptionCount(), 7);
    // Index 3 is the start value, p = 0.05; the options count from 1.
    EXPECT_EQ(d->SelectedOption(), 3);
    EXPECT_EQ(d->findChild<QRadioButton*>("optP(7)")->text(), "0.001");
    d->SelectOption(7);
    d->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(fx.state.ProbabilityIndex, 7);
    EXPECT_FALSE(program().IsLoaded("frmSetProbab"));
    EXPECT_EQ(Cell(graph()->Results(), 1, 1), "0.001");
    // A larger t: the mean 99.0 now needs more than two.
    Type(graph()->Input(), "99");
    // Works out the expected N with the new index and stores it in the same limits the window
    // uses. The grid text compared next was already written when the mean was typed. With SD 0.3
    // the distance at N = 5 is about 0.96, so 99 passes there, well above the 3 needed at p =
    // 0.05.
    NecessaryN(t().Limits, 7, 99);
    EXPECT_EQ(Selected()[2], NText(t().Limits.UpperN));
    EXPECT_GT(t().Limits.UpperN, 3);
}

TEST_F(Session, StandardDeviationAboveZeroRebuildsTheWindow) {
    Trigger("mnuOpenItem");
    const QString prompt = SdPrompt(0.3);
    // The whole dialogue is queued first, since the menu item does not return until a value is
    // accepted. The second prompt still names 0.3, as the refused -1 was not stored.
    fx.prompter.ExpectInput(prompt, "-1").ExpectMessage(SdRefusal).ExpectInput(prompt, "0.1");
    Trigger("mnuSetStdItem");
    EXPECT_EQ(t().Limits.ExperimentalSD, 0.1);
    EXPECT_EQ(Cell(graph()->Results(), 0, 1), "0.1");
    // The smaller deviation shortens the distance, and N cannot fall below 2, so the selected row
    // stays the same.
    EXPECT_EQ(Selected(), QStringList({"98.50", "2", "2"}));
}

TEST_F(Session, LimitsDialogInBothModes) {
    Trigger("mnuOpenItem");
    Trigger("mnuSetSLItem");
    auto* d = program().Get<frmLimits>("frmLimits");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option("optIndivid").isChecked());
    EXPECT_EQ(d->findChild<QLabel*>("lbl1")->text(), "value for upper limit");
    // In this mode field 1 is the upper limit and field 2 the lower one, the reverse of their
    // order in the results grid.
    EXPECT_EQ(d->Field(1).text(), "100");
    EXPECT_EQ(d->Field(2).text(), "95");
    EXPECT_EQ(d->Field(3).text(), "1");

    // Refused: nothing changes and the dialog stays.
    d->Field(1).setText("94");
    // An upper limit of 94 lies below the lower limit 95, so the order check refuses it.
    fx.prompter.ExpectMessage(LimitsOrderRefusal);
    d->Ok();
    d->Field(1).setText("100");
    // Too fine for limits 5 apart: the smallest tick accepted there is 0.275.
    d->Field(3).setText("0.2");
    fx.prompter.ExpectMessage(TickRefusal);
    d->Ok();
    EXPECT_EQ(t().Limits.SpecLower, 95);
    EXPECT_EQ(t().Scale.XTick, 1);
    ASSERT_TRUE(program().IsLoaded("frmLimits"));

    d->Option("optPercent").click();
    ProgramFixture::ProcessEvents();
    // The click stores the mode at once, before OK, and refills both fields from the stored
    // limits.
    EXPECT_EQ(t().Limits.LimitMode, LimitPercent);
    EXPECT_EQ(d->findChild<QLabel*>("lbl1")->text(), "value for mean");
    EXPECT_EQ(d->findChild<QLabel*>("lbl2")->text(), "limits are mean \u00b1 ?");
    // The centre is the stored 98.5, not the midpoint 97.5 of the limits, and 1.5 is the way from
    // it to the upper limit 100.
    EXPECT_EQ(d->Field(1).text(), "98.5");
    EXPECT_EQ(d->Field(2).text(), "1.5");
    d->Field(1).setText("98");
    d->Field(2).setText("2");
    d->Field(3).setText("0.5");
    d->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmLimits"));
    EXPECT_EQ(t().Limits.SpecLower, 96);
    EXPECT_EQ(t().Limits.SpecUpper, 100);
    // The axis runs 5 % of the width past each limit: 98 ± 2 gives 96 to 100, and 4 * 0.05 = 0.2
    // on either side.
    EXPECT_NEAR(t().Scale.XStart, 95.8, 1E-12);
    EXPECT_NEAR(t().Scale.XEnd, 100.2, 1E-12);
    EXPECT_EQ(Cell(graph()->Results(), 2, 1), "96");

    // Opened again in "Percent": centre and deviation.
    Trigger("mnuSetSLItem");
    // OK unloaded the first dialog, so the old pointer must not be used again.
    d = program().Get<frmLimits>("frmLimits");
    EXPECT_TRUE(d->Option("optPercent").isChecked());
    EXPECT_EQ(d->Field(1).text(), "98");
    EXPECT_EQ(d->Field(2).text(), "2");
    d->Field(3).setText("");
    // An empty field ends OK without a message and without closing, so the dialog has to be left
    // through Exit.
    d->Ok();
    EXPECT_TRUE(d->Field(3).text().isEmpty());
    d->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmLimits"));
}

TEST_F(Session, ValuesWindowShowsTheTable) {
    Trigger("mnuOpenItem");
    Trigger("mnuDispValuesItem");
    auto* v = program().Get<frmValues>("frmValues");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), v);
    EXPECT_FALSE(program().IsEnabled("mnuDispValuesItem"));
    EXPECT_TRUE(program().IsEnabled("mnuDispGraphItem"));
    FlexGrid& g = v->Values();
    ASSERT_EQ(g.Rows(), 15);
    EXPECT_EQ(Cell(g, 0, 1), "p = 0.05       SD = \u00b10.3");
    EXPECT_EQ(Cell(g, 1, 2), "minimum value");
    // The means that pass lie one distance inside the limits: for N = 2, 95 + 1.34 = 96.34 and 100
    // - 1.34 = 98.66. For N = 30 the distance 0.0931 widens this to 95.09 and 99.91.
    const char* rows[][4] = {{"2", "1.34", "96.34", "98.66"}, {"30", "0.0931", "95.09", "99.91"}};
    for (const auto& row : rows) {
        // Two header rows come first, so N = 2 is in row 2 and N = 30 in row 14, the last of 15.
        const int r = QString(row[0]) == "2" ? 2 : 14;
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Cell(g, r, c).trimmed(), row[c]) << r << "," << c;
    }
    EXPECT_EQ(v->Results().Rows(), 4);
    auto* comment = v->findChild<QLabel*>("lblComment");
    EXPECT_TRUE(comment->text().startsWith("The table gives combinations of N and D"));
    // Its lines as the label sets them keep their indent from the frame on both sides.
    const int inner = comment->width() - 2 * (comment->frameWidth() + comment->indent());
    EXPECT_GE(inner, QFontMetrics(comment->font()).boundingRect(QRect(), Qt::AlignLeft, comment->text()).width());
    Trigger("mnuDispGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
}

TEST_F(Session, PrintsArePages) {
    Trigger("mnuOpenItem");
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    Trigger("mnuPrintValuesItem");
    EXPECT_EQ(program().CurrentMainWindow(), program().Find("frmValues"));
    // The files are expected in printing order, the graph first.
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 2);
    const auto graphText = PdfText(files[0]);
    const auto valuesText = PdfText(files[1]);
    // Without the tools no text can be read. GTEST_SKIP leaves the test here, so the page counts
    // and the narrow page below are then not checked either.
    if (!graphText || !valuesText) GTEST_SKIP() << "the poppler tools are not installed";
    for (const char* text :
         {"Determine necessary N", "minimal N", "SLU", "upper spec. limit SLU", "selected x", "minimum for N is 2"})
        EXPECT_TRUE(graphText->contains(text)) << text;
    for (const char* text : {"Determine necessary N", "The table gives combinations", "experim. std. dev.",
                             "minimum value", "96.34", "0.0931"})
        EXPECT_TRUE(valuesText->contains(text)) << text;
    // The interpolation table must appear on the page once, not repeated by a second drawing.
    EXPECT_EQ(graphText->count("Individual mean"), 1);
    EXPECT_EQ(PdfPageCount(files[0]).value_or(0), 1);
    EXPECT_EQ(PdfPageCount(files[1]).value_or(0), 1);

    // A page narrower than the comment prints nothing.
    fx.state.Page.PrintableWidth = 3000;
    fx.prompter.ExpectMessage(CommentTooWide);
    Trigger("mnuPrintValuesItem");
    // Still the two earlier files: the refused print added none.
    EXPECT_EQ(PrintedPages(fx.printer()).size(), 2);
}

TEST_F(Session, ClipboardGraphAndValues) {
    std::vector<QImage> clipboard;
    // Collects the pictures in the test instead of handing them to the system clipboard. The
    // vector is captured by reference and has to outlive each copy made below.
    program().PutPictureOnClipboard = [&clipboard](const QImage& image) { clipboard.push_back(image); };
    Trigger("mnuOpenItem");
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    // With no option chosen, OK reports it and copies nothing.
    fx.prompter.ExpectMessage("No option selected, try again !");
    d->Ok();
    EXPECT_TRUE(clipboard.empty());
    fx.state.InputStatus.clear();
    d->SelectOption(1);
    d->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 1u);
    // The copy must equal the graph picture pixel for pixel.
    EXPECT_EQ(clipboard[0], graph()->Graph().Image());
    // The dialog stays loaded after a copy, so the same pointer serves for the second option.
    d->SelectOption(2);
    d->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_EQ(clipboard.size(), 2u);
    // Copying the values loads their window and makes it the main one, although no menu item asked
    // for it.
    auto* v = program().Get<frmValues>("frmValues");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), v);
    // The whole table: at least its columns and rows.
    EXPECT_GE(clipboard[1].width(), TwipsToPixelsX(v->Values().ColWidth(0) + v->Values().ColWidth(3)));
    // All 15 rows count, headers included, so a picture of just a visible part would be too low.
    EXPECT_GE(clipboard[1].height(), TwipsToPixelsY(15 * v->Values().RowHeight(2)));
    EXPECT_TRUE(d->CompleteShown());
}

TEST_F(Session, CloseStartsTheLauncherAndEnds) {
    Trigger("mnuOpenItem");
    // The cleaned path has to match the path in the message character for character.
    const QString tried = QDir::cleanPath(QDir(program().LauncherFolder).filePath("talv"));
    // The test relies on a failing start, so it stops here if a launcher really exists at that
    // path.
    ASSERT_FALSE(QFile::exists(tried));
    fx.prompter.ExpectMessage("The program " + tried + " could not be started.");
    Trigger("mnuCloseCountplanItem");
    // The program ends even though the launcher could not be started.
    EXPECT_TRUE(fx.quitCalled);
}

} // namespace
