// The program through its real forms: the data window's column choice, the graph window with
// its two panels and results, a new k, the values window and Define Scale.
#include "GraphArithmetic.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "RobustorSession.h"
#include "frmClipboard.h"
#include "frmDefAxisScale.h"
#include "frmTitlePage.h"
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace qv;
using namespace qv::robustor;

namespace {

using Session = RobustorSession;

// Shared by two different refusals, a column without spread and one whose median distance from the
// median is 0. The text is compared as it stands, so a change of wording in the program has to be
// made here too.
const QString kRangeZero = "Reze range is 0, end of calculations, select other data vector !";

} // namespace

TEST_F(Session, TitlePageDefaultsAndMenus) {
    // 5670 and 2835 twips are 100 and 50 mm at 1440 twips to the inch, a panel twice as wide as
    // high.
    EXPECT_DOUBLE_EQ(state().Page.GraphLengthX, 5670);
    EXPECT_DOUBLE_EQ(state().Page.GraphLengthY, 2835);
    // Counted over the menus together, so an item added to or dropped from one of them shows up
    // here.
    int items = 0;
    for (const MenuSpec& m : robustor().Menus()) items += static_cast<int>(m.items.size());
    EXPECT_EQ(items, 18);
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    // Without a file there is nothing to close, choose, display or print; opening one is the way
    // on.
    for (const char* off : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;
}

TEST_F(Session, TheGraphWindowShowsTheScanOfTheChosenColumn) {
    struct Case {
        std::vector<std::vector<QString>> columns;
        int column;
        QStringList rows; // the results, "name|value"
        double bottomYEnd;
    };
    const QString sd = QString::fromUtf8(" \u00D7 SD");
    // First case: the median is 3 and the scores are 2, 1, 0, 1 and 97, so at k = 3.5 the 100 goes
    // and the mean falls from 110 / 5 = 22 to 10 / 4 = 2.5. The y axis ends at 1.2 x 97 = 116.4.
    // In the second case the scores stay below k, so k sets the end: 1.2 x 3.5 = 4.2. With nothing
    // eliminated the block of results after elimination shrinks to one line.
    const Case cases[] = {
        {{{"1", "2", "3", "4", "100"}},
         1,
         {"abscissa is column|1", "Robustor's k|3.5", "|", "BEFORE ELIMINATION:|", "number of data points|5",
          "mean| 22.000", "standard deviation| 43.6", "|", "AFTER ELIMINATION:|", "number of data points|4",
          "mean| 2.5000", "standard deviation| 1.29", "|", "|", "equivalent classical rule|", "limit of acceptance|",
          "before elimination| 0.0645" + sd, "after elimination| 2.03" + sd},
         116.4},
        // Empty cells are skipped: the second column holds 1 .. 6 with gaps.
        {{{"7", "7", "7", "7", "7", "7", "7", "7"}, {"1", "", "2", "3", "", "4", "5", "6"}},
         2,
         {"abscissa is column|2", "Robustor's k|3.5", "|", "BEFORE ELIMINATION:|", "number of data points|6",
          "mean| 3.5000", "standard deviation| 1.87", "|", "NO POINTS ELIMINATED !|", "|", "|",
          "equivalent classical rule|", "limit of acceptance| 2.81" + sd},
         4.2},
    };
    for (const Case& c : cases) {
        Choose(ColumnsFile(c.columns), c.column);
        ASSERT_EQ(program().CurrentMainWindow(), graph());
        // The graph window takes the place of the data window, which is unloaded.
        EXPECT_FALSE(program().IsLoaded("frmData"));
        EXPECT_EQ(Rows(graph()->Results()), c.rows);
        EXPECT_NEAR(robustor().rs.BottomScale.YEnd, c.bottomYEnd, 1e-9);
        EXPECT_EQ(graph()->findChild<QLabel*>("lblTitle")->text(), "Robustor's Outlier-Test");
        EXPECT_TRUE(graph()->findChild<QLabel*>("lblFile")->text().contains("scan.dat"));
        // Closing the file brings the program back to where the next case can open its own.
        Trigger("mnuCloseFileItem");
    }
}

TEST_F(Session, TheTwoPanelsAreStackedAtTheRight) {
    Choose();
    const PictureBox& top = graph()->TopPicture();
    const PictureBox& bottom = graph()->BottomPicture();
    // The tolerances of 20 twips in this test leave room for rounding to whole pixels, a pixel
    // being 15 twips at 96 dpi.
    EXPECT_NEAR(top.Width(), 2.01 * top.Height(), 20);
    EXPECT_EQ(bottom.Left(), top.Left());
    EXPECT_EQ(bottom.Width(), top.Width());
    EXPECT_EQ(bottom.Height(), top.Height());
    EXPECT_NEAR(bottom.Top(), top.Top() + top.Height() + 40, 20);
    EXPECT_NEAR(top.Left() + top.Width(), graph()->WidthTwips() - 130, 20);
    // The results have to end before the panels begin, or the table would run under the upper
    // picture.
    EXPECT_LT(graph()->Results().Left() + graph()->Results().Width(), top.Left());
    // Each in the stacked graphs' user scale of its own panel scale.
    const std::pair<PictureBox*, const GraphScale*> panels[] = {
        {&graph()->TopPicture(), &robustor().rs.TopScale}, {&graph()->BottomPicture(), &robustor().rs.BottomScale}};
    // Both panels are compared with a window worked out from their own scale, so two pictures
    // drawn with one and the same scale would be noticed. The height is bottom minus top with its
    // sign, which keeps the direction of the y axis in the check.
    for (auto [picture, scale] : panels) {
        const ScaleCorners w = StackedGraphWindow(*scale);
        EXPECT_DOUBLE_EQ(picture->canvas().ScaleTop(), w.Top);
        EXPECT_DOUBLE_EQ(picture->canvas().ScaleLeft(), w.Left);
        EXPECT_NEAR(picture->canvas().ScaleHeight(), w.Bottom - w.Top, 1e-9);
    }
}

TEST_F(Session, MenuStatesFollowTheWindowInFront) {
    struct State {
        const char* item;
        bool data, graph, values;
    };
    // One row per menu item, with its state for the data, graph and values window in front. An
    // item that would show the window already in front is off: mnuDispGraphItem is on in the
    // values window alone, mnuDispValuesItem in the graph window alone. Opening is off in all
    // three columns, since the open file has to be closed first.
    const State states[] = {
        {"mnuOpenItem", false, false, false},      {"mnuCloseFileItem", true, true, true},
        {"mnuRoundItem", true, false, false},      {"mnuChooseItem", true, true, true},
        {"mnuFontsItem", true, true, true},        {"mnuScaleItem", false, true, false},
        {"mnuChooseKItem", false, true, true},     {"mnuDisplay", false, true, true},
        {"mnuDispGraphItem", false, false, true},  {"mnuDispCommentItem", false, true, true},
        {"mnuDispValuesItem", false, true, false}, {"mnuPrintDataItem", true, false, false},
        {"mnuPrintGraphItem", false, true, true},  {"mnuPrintCommentItem", false, true, true},
        {"mnuPrintValuesItem", false, true, true}, {"mnuClipboardItem", false, true, true},
    };
    // The three windows are visited in the order of the columns of the table, and the whole table
    // is checked at each stop, so an item left on or off by the window before is caught.
    Open(OutlierFile());
    for (const State& s : states) EXPECT_EQ(program().IsEnabled(s.item), s.data) << "data " << s.item;
    fx.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    data()->ChooseVector(1);
    for (const State& s : states) EXPECT_EQ(program().IsEnabled(s.item), s.graph) << "graph " << s.item;
    Trigger("mnuDispValuesItem");
    for (const State& s : states) EXPECT_EQ(program().IsEnabled(s.item), s.values) << "values " << s.item;
}

TEST_F(Session, RefusedFilesAndColumnsKeepTheDataWindow) {
    // Fewer than 5 rows: back to the title page.
    Open(OneColumnFile({"1", "2", "3", "4"}), QString("Less than 5 data rows.") + "\n" + "Choose other file");
    EXPECT_FALSE(program().IsLoaded("frmData"));
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));

    struct Case {
        std::vector<QString> values;
        QString message;
    };
    // In the first case the values do spread, but the median is 5 and the distances from it are 0,
    // 0, 0, 0, 1 and 2, whose median is 0. The third file has the five rows needed to open, yet
    // its empty cell leaves four points, so it is refused at the column choice.
    const Case cases[] = {
        {{"5", "5", "5", "5", "6", "7"}, kRangeZero}, // MAD 0
        {{"2", "2", "2", "2", "2"}, kRangeZero},      // no spread
        {{"1", "", "3", "4", "5"}, QString("Less than 5 data points") + "\n" + "Choose other vectors"},
    };
    for (const Case& c : cases) {
        Open(OneColumnFile(c.values));
        ASSERT_NE(data(), nullptr);
        EXPECT_EQ(data()->ProceedText(), "Select column (vector) for analysis");
        // The answers are queued in the order the boxes come: first the confirmation, then the
        // refusal, which shows that the scan starts after the Yes.
        fx.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes).ExpectMessage(c.message);
        data()->ChooseVector(1);
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(program().CurrentMainWindow(), data()) << c.message.toStdString();
        EXPECT_FALSE(program().IsLoaded("frmGraph"));
        // The prompt is back at its first text and the input status is empty, so the user can
        // choose again as if nothing had been clicked.
        EXPECT_EQ(data()->ProceedText(), "Select column (vector) for analysis");
        EXPECT_EQ(state().InputStatus, "");
        Trigger("mnuCloseFileItem");
    }
    // No: nothing happens.
    Open(OutlierFile());
    fx.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerNo);
    data()->ChooseVector(1);
    EXPECT_EQ(program().CurrentMainWindow(), data());
}

TEST_F(Session, ANewKScansAgainInTheWindowInFront) {
    Choose();
    // The refused 0 does not end the command: the same trigger asks again and takes 100.
    fx.prompter.ExpectInput("Old k-value is 3.5\n\nchoose new k-value !", "0")
        .ExpectMessage("k-value must be greater than 0, try again")
        .ExpectInput("*", "100");
    Trigger("mnuChooseKItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    // 13 rows instead of 18, because the four lines of the block after elimination become one line
    // and the two limits become one value beside the line above them.
    EXPECT_EQ(graph()->Results().Rows(), 13);
    EXPECT_EQ(graph()->Results().TextMatrix(1, 1), "100");
    EXPECT_EQ(graph()->Results().TextMatrix(8, 0), "NO POINTS ELIMINATED !");
    // The y axis reaches 1.2 K when K lies above every score.
    EXPECT_NEAR(robustor().rs.BottomScale.YEnd, 120, 1e-9);

    // Every window's load scans again: the counts do not grow.
    Trigger("mnuDispValuesItem");
    Trigger("mnuDispGraphItem");
    Trigger("mnuDispValuesItem");
    EXPECT_EQ(scan().NR, 5);
    EXPECT_EQ(scan().Retained.size(), 5u);
    // Column 6 holds yes or no; mid(2) skips the two heading rows.
    EXPECT_EQ(Column(values()->Values(), 6).mid(2), QStringList({"yes", "yes", "yes", "yes", "yes"}));

    // A k that keeps one value is warned about and shows what cannot be computed.
    fx.prompter.ExpectInput("Old k-value is 100*", "0.5").ExpectMessage("Less than 2 data points are retained*");
    Trigger("mnuChooseKItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(Column(values()->Values(), 6).mid(2), QStringList({"no", "no", "yes", "no", "no"}));
    Trigger("mnuDispGraphItem");
    EXPECT_EQ(graph()->Results().TextMatrix(17, 1), "not calc.");

    // An empty answer keeps K; a new column choice starts again at 3.5.
    fx.prompter.ExpectInput("*", "");
    Trigger("mnuChooseKItem");
    EXPECT_DOUBLE_EQ(scan().K, 0.5);
    // The way through the column choice matters: a new k lasts while the windows of one choice are
    // exchanged, and the choice itself sets it back to 3.5, where four points are retained again.
    Trigger("mnuChooseItem");
    fx.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    data()->ChooseVector(1);
    EXPECT_DOUBLE_EQ(scan().K, 3.5);
    EXPECT_EQ(scan().NR, 4);
}

TEST_F(Session, TheValuesWindowListsEveryPoint) {
    // The empty cell sits in the middle, so the points have to be numbered without a gap: 100 is
    // in the sixth row of the file but is point 5.
    Choose(OneColumnFile({"1", "2", "", "3", "4", "100"}));
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmGraph"));
    EXPECT_EQ(values()->findChild<QLabel*>("lblTitle")->text(), "Robustor's Outlier-Test: Values");
    // The table beside the values stops after the number of points; the means and limits belong to
    // the graph window.
    EXPECT_EQ(Rows(values()->Results()), QStringList({"abscissa is column|1", "Robustor's k|3.5", "|",
                                                      "BEFORE ELIMINATION:|", "number of data points|5"}));
    const FlexGrid& g = values()->Values();
    ASSERT_EQ(g.Cols(), 7);
    ASSERT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.FixedRows(), 2);
    // Worked with mean 22 and standard deviation 43.6: for 1 the residual is 1 - 22 = -21 and the
    // t-value -21 / 43.6 = -0.481; for 100 they are 78 and 1.79. The distances from the median 3
    // are -2 and 97.
    const QStringList rows[] = {
        {"i ", "Abscissa x(i)", "Residual", "Student's", "", "crtitical", "retained"},
        {"", "", "X(i) - mean", "t-value", "X(i)- median", "Robustor's k", "yes/no"},
        {"1", "1", "-21.0", "-0.481", "-2.00", " 2.00", "yes"},
        {"5", "100", " 78.0", " 1.79", " 97.0", " 97.0", "no"},
    };
    // Grid rows 0 and 1 are the headings, 2 the first point and 6 the last, which is entry 3 of
    // the expected rows.
    for (int r : {0, 1, 2, 6}) {
        QStringList cells;
        for (int c = 0; c < 7; ++c) cells << g.TextMatrix(r, c);
        EXPECT_EQ(cells, rows[r == 6 ? 3 : std::min(r, 2)]) << r;
    }
    EXPECT_EQ(Column(g, 5).mid(2), QStringList({" 2.00", " 1.00", "0", " 1.00", " 97.0"}));
    EXPECT_EQ(Column(g, 6).mid(2), QStringList({"yes", "yes", "yes", "yes", "no"}));
}

TEST_F(Session, DefineScaleTakesOnlyADrawableAbscissa) {
    Choose();
    // Copies, not references: the scales in force change further down, and the old values are
    // needed for comparison.
    const GraphScale before = robustor().rs.TopScale;
    const GraphScale bottom = robustor().rs.BottomScale;
    Trigger("mnuScaleItem");
    auto* d = program().Get<frmDefAxisScale>("frmDefScale");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Box("txtXMin")->text(), " 1.000");
    EXPECT_EQ(d->Box("txtXMax")->text(), " 100.0");
    // Mean minus and plus three standard deviations, here 22 - 130.9 and 22 + 130.9. The expected
    // text goes through the formatter with the same digits as the box, so the check does not
    // depend on how the number is rounded.
    EXPECT_EQ(d->Box("txtLowerSD")->text(), FormatSignificant(scan().Mean - 3 * scan().SD, 4, 9));
    EXPECT_EQ(d->Box("txtUpperSD")->text(), FormatSignificant(scan().Mean + 3 * scan().SD, 4, 9));
    EXPECT_EQ(d->Box("txtXStart")->text(), FormatSignificant(before.XStart, 4, 9));

    struct Refused {
        const char *start, *end, *tick;
        QString message; // "" none: the box is emptied
        const char* focus;
    };
    // In turn: an end below the start, a tic so small that it would cut the axis into 50 parts, a
    // tic wider than the axis, and an empty start. The case without a message has to come after
    // one with a message, because the title checked in the loop is the one left by the last box.
    const Refused refused[] = {
        {"10", "5", "1", "Entry for ABSCISSA TO is to small. Try again", "txtXEnd"},
        {"0", "50", "1", "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again",
         "txtXInterval"},
        {"0", "50", "60", "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again",
         "txtXInterval"},
        {"", "50", "10", "", "txtXStart"},
    };
    for (const Refused& r : refused) {
        d->Box("txtXStart")->setText(r.start);
        d->Box("txtXEnd")->setText(r.end);
        d->Box("txtXInterval")->setText(r.tick);
        if (!r.message.isEmpty()) fx.prompter.ExpectMessage(r.message);
        EXPECT_FALSE(d->Ok());
        EXPECT_EQ(fx.prompter.LastTitle(), "Define Scale");
        EXPECT_TRUE(program().IsLoaded("frmDefScale"));
        // Refusal is all or nothing. In the second case start and end are acceptable and the tic
        // is not, and still the start must not have reached the scale.
        EXPECT_EQ(robustor().rs.TopScale.XStart, before.XStart) << r.start << " " << r.end << " " << r.tick;
        EXPECT_EQ(robustor().rs.TopScale.XTick, before.XTick);
    }
    // Leaving after a refusal keeps the scale in force.
    d->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(robustor().rs.TopScale.XEnd, before.XEnd);

    Trigger("mnuScaleItem");
    // Fetched anew, since leaving unloaded the dialog and the old pointer no longer points to a
    // form.
    d = program().Get<frmDefAxisScale>("frmDefScale");
    d->Box("txtXStart")->setText("0");
    d->Box("txtXEnd")->setText("50");
    d->Box("txtXInterval")->setText("10");
    EXPECT_TRUE(d->Ok());
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmDefScale"));
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    const GraphScale& g = robustor().rs.TopScale;
    // The range is not entered but has to follow from the ends: 50 - 0 = 50.
    EXPECT_EQ(std::vector<double>({g.XStart, g.XEnd, g.XRange, g.XTick}), std::vector<double>({0, 50, 50, 10}));
    // The dialog sets the abscissa of the upper panel; the lower one keeps its scale through the
    // redrawing.
    EXPECT_EQ(robustor().rs.BottomScale.YEnd, bottom.YEnd);
    EXPECT_EQ(robustor().rs.BottomScale.XEnd, bottom.XEnd);
}

TEST_F(Session, DefineScaleDefaultsOfDataFarFromZeroAreTakenAsShown) {
    // Values a thousandth apart near 1E8: "from" and "to" read 1.000E+08 both, and OK refused them.
    Choose(OneColumnFile(
        {"100000000.001", "100000000.002", "100000000.003", "100000000.004", "100000000.005", "100000000.006"}));
    // The whole spread is 0.005 at 1E8, so four significant digits make one text of both ends. The
    // boxes need enough digits to keep the ends apart.
    const GraphScale before = robustor().rs.TopScale;
    Trigger("mnuScaleItem");
    auto* d = program().Get<frmDefAxisScale>("frmDefScale");
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->Box("txtXStart")->text(), d->Box("txtXEnd")->text());
    EXPECT_NE(d->Box("txtXMin")->text(), d->Box("txtXMax")->text());
    EXPECT_NE(d->Box("txtLowerSD")->text(), d->Box("txtUpperSD")->text());
    EXPECT_TRUE(d->Ok());
    EXPECT_TRUE(fx.prompter.Done());
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmDefScale"));
    const GraphScale& g = robustor().rs.TopScale;
    // The boxes hold rounded text, so the ends may move a little on the way through them, by at
    // most a hundredth of the range. The rounding must not cut off data: the axis still has to
    // take in the smallest and the largest value.
    EXPECT_NEAR(g.XStart, before.XStart, before.XRange / 100);
    EXPECT_NEAR(g.XEnd, before.XEnd, before.XRange / 100);
    EXPECT_LE(g.XStart, g.XMin);
    EXPECT_GE(g.XEnd, g.XMax);
}

// The explanation stays in front of the program's windows, but a dialog asked for after it
// (Define Scale, Copy to Clipboard) comes in front of it and stays there while it is open; on the
// desktop both fought for the front and the dialog's upper half lay under the explanation.
TEST_F(Session, ADialogAskedForAfterTheExplanationComesInFrontOfIt) {
    Choose();
    // Asked anew at each call, as the window in front changes with the commands between the
    // checks.
    const auto front = [&] { return fx.FrontWindow(); };
    for (const char* item : {"mnuScaleItem", "mnuClipboardItem"}) {
        SCOPED_TRACE(item);
        Trigger("mnuDispCommentItem");
        ASSERT_NE(program().Find("frmComment"), nullptr);
        EXPECT_EQ(front(), program().Find("frmComment")->SubWindow());
        Trigger(item);
        Form* dialog = program().Find(QString(item) == "mnuScaleItem" ? "frmDefScale" : "frmClipboard");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(front(), dialog->SubWindow());
        // The cast gives null for the scale dialog, which has nothing to copy. For the clipboard
        // dialog the copy brings up another window while the dialog is open, and that window must
        // not come to the front.
        if (auto* clipboard = qobject_cast<frmClipboard*>(dialog)) {
            clipboard->SelectOption(4); // the values window comes up for the copy
            clipboard->Ok();
            ProgramFixture::ProcessEvents();
            EXPECT_EQ(front(), dialog->SubWindow());
        }
        program().Unload(dialog);
        ProgramFixture::ProcessEvents();
        // The explanation is still open for its Exit.
        EXPECT_NE(program().Find("frmComment"), nullptr);
        // Closed at the end of the round, so that the next dialog starts with an explanation
        // opened after it was last used.
        program().Unload("frmComment");
    }
}

// Choose Vector closes the scale dialog of the old choice, whose OK showed the old graph again.
TEST_F(Session, ChooseVectorClosesTheScaleDialog) {
    Choose();
    // The dialog is left open on purpose when the column choice is asked for.
    Trigger("mnuScaleItem");
    ASSERT_TRUE(program().IsLoaded("frmDefScale"));
    Trigger("mnuChooseItem");
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmDefScale"));
    EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmData");
}

// A long path wraps in the part left of the panels instead of running under them.
TEST_F(Session, ALongFilePathStaysLeftOfThePanels) {
    fx.state.MainFont.Size = 12;
    // The file name alone has more than 60 characters without a blank, and at 12 points it can not
    // fit on one line beside the panels.
    const QString path = fx.WriteFile(QString(60, u'x') + "_scan_of_the_long_named_series.dat", OutlierFile());
    fx.prompter.ExpectOpenFile(path);
    program().OpenFileCommand();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    fx.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    data()->ChooseVector(1);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    const QWidget* file = graph()->findChild<QLabel*>("lblFile");
    ASSERT_NE(file, nullptr);
    // Both edges are checked: a label pushed out at the left would also end before the panels.
    EXPECT_GE(LeftTwipsOf(file), 0);
    EXPECT_LE(LeftTwipsOf(file) + WidthTwipsOf(file), LeftTwipsOf(graph()->findChild<QWidget*>("picGraph")));
}

TEST_F(Session, CloseReturnsToTheLauncher) {
    // The command is given with a file open and the graph in front, not from the title page.
    Choose();
    Trigger("mnuCloseRobustorItem");
    EXPECT_TRUE(fx.quitCalled);
}
