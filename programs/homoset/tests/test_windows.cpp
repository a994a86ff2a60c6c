// Homoset through its windows: the menus and their states, the title page, the data window's
// column choice and its refusals, the tests window, the values window's views and Continue.
#include "PdfFiles.h"
#include "HomosetSession.h"
#include "NumberText.h"
#include "Printer.h"
#include "homoset/Groups.h"
#include "homoset/RangeTest.h"
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

using namespace qv;
using namespace qv::homoset;

namespace {
using Session = HomosetSession;
} // namespace

TEST_F(Session, TwentyOneItemsInSixMenusAndTheTitlePage) {
    EXPECT_TRUE(fx.program->params().MissingTexts().isEmpty());
    int items = 0;
    QStringList menus, names;
    for (const MenuSpec& m : module().Menus()) {
        menus << m.caption;
        // Menu names are collected beside item names because the enabling table switches whole
        // menus, such as mnuData, as well as single items.
        names << m.name;
        for (const MenuItemSpec& item : m.items) {
            ++items;
            names << item.name;
            // The specification alone proves little; the item must also be found by name in the
            // running program.
            EXPECT_NE(program().Item(item.name), nullptr) << item.name.toStdString();
        }
    }
    EXPECT_EQ(menus, QStringList({"File", "Reze", "Options", "Tests", "Display", "Output"}));
    EXPECT_EQ(items, 21);
    EXPECT_EQ(program().Item("mnuMultipleItem")->text(), "Mulitple Range Test");
    // Every row of the enabling table names only items and menus there are.
    for (const MenuStateRow& row : module().MenuStates())
        for (const QString& name : row.On + row.Off) EXPECT_TRUE(names.contains(name)) << name.toStdString();

    EXPECT_EQ(fx.program->params().FeatureLines.size(), 15);
    EXPECT_EQ(fx.program->params().FeatureTextGap, 500);
    EXPECT_FALSE(fx.program->params().HasProbability);
    EXPECT_TRUE(fx.program->params().ReportsLauncherFailure);
    EXPECT_TRUE(On("mnuOpenItem"));
    // Before a file is open there is nothing to close, choose, test or print, so only opening is
    // left on among the items checked here.
    for (const char* off : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuTests", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(On(off)) << off;
    EXPECT_FALSE(state().Table.RoundingOn);
    // Index [25][14] is row 26, column 15 of the table, the cell that the table's own test expects
    // to be 130.
    EXPECT_NE(st().CriticalQTable[25][14], 0) << "the q table is filled on the title page";
}

TEST_F(Session, TheDataWindowRefusesFilesAndColumnsItCannotUse) {
    // Expected dialogs are announced before the action that raises them, in the order in which
    // they will come. This holds for each test here.
    fx.prompter.ExpectOpenFile(DataFile("onecolumn.dat"));
    fx.prompter.ExpectMessage("Only one data column\nChoose other file");
    program().OpenFileCommand();
    ProgramFixture::ProcessEvents();
    // A file with a single column leaves no data window behind, not even an empty one.
    EXPECT_EQ(data(), nullptr);

    Open();
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->ProceedText(),
              "Over which range of columns is the analysis to be carried out ?\nClick on first column");
    EXPECT_FALSE(On("mnuTests"));
    // Printing the raw table in the middle of the choice must neither close the data window nor
    // disturb the step it waits in.
    Trigger("mnuPrintDataItem");
    EXPECT_EQ(PrintedPages(fx.printer()).size(), 1u);
    ASSERT_NE(data(), nullptr);
    fx.prompter.ExpectMessage("The first vector can not be the last column");
    // Column 8 is the last one of this file, so no further column could follow it as last vector.
    data()->ChooseColumn(8);
    // A No keeps the step.
    fx.prompter.ExpectMessage("Confirm column 3 as first vector", AnswerNo);
    data()->ChooseColumn(3);
    // Step 1 waits for the first vector and step 2 for the last; a refused or unconfirmed click
    // leaves the number as it is.
    EXPECT_EQ(state().DataWindowStep, 1);
    fx.prompter.ExpectMessage("Confirm column 3 as first vector", AnswerYes);
    data()->ChooseColumn(3);
    EXPECT_EQ(data()->ProceedText(), "Column 3 is first vector.\nSelect column for last vector");
    struct Case {
        int column;
        const char* message;
    };
    // The first vector is column 3 by now. Column 4 would make a range of two vectors, one short
    // of the minimum of three, and column 1 lies before the first.
    const Case refusals[] = {
        {3, "The last vector can not be the same as the first one"},
        {4, "Too few vectors (<3).  Choose again"},
        {1, "The column number of the last vector can not be smaller than that of the first one"},
    };
    for (const Case& c : refusals) {
        fx.prompter.ExpectMessage(c.message);
        data()->ChooseColumn(c.column);
        // As the step stays at 2, the next case can click again without choosing the first vector
        // anew.
        EXPECT_EQ(state().DataWindowStep, 2) << c.message;
    }
    // Groups the statistics refuse send the user back to the first column, nothing stored.
    fx.prompter.ExpectMessage("Confirm column 5 as last vector", AnswerYes);
    // Two messages are due for one click: the range is confirmed first, and only then are its
    // groups loaded and checked.
    fx.prompter.ExpectMessage("Column 5 contains less than 2 values. Select other columns");
    data()->ChooseColumn(5);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->ProceedText(),
              "Over which range of columns is the analysis to be carried out ?\nClick on first column");
    // The refusal also leaves no status in the shared state for the next command to find.
    EXPECT_TRUE(state().InputStatus.isEmpty());
}

// The range itself is valid here, so the confirmation goes through and the refusal comes from the
// statistics. The message names the group by its column: group 4 is the third vector of the range
// 2 to 4.
TEST_F(Session, ColumnsWithoutSpreadAreRefused) {
    Open();
    fx.prompter.ExpectMessage("Confirm column 2 as first vector", AnswerYes);
    data()->ChooseColumn(2);
    fx.prompter.ExpectMessage("Confirm column 4 as last vector", AnswerYes);
    fx.prompter.ExpectMessage("Standard deviation of group 4 is equal to zero! Select other vectors");
    data()->ChooseColumn(4);
    // Pending events run first, so that a graph window opened with a delay would be there to be
    // noticed.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(graph(), nullptr);
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().DataWindowStep, 1);
}

// Follows one valid choice through the whole chain: Bartlett opens the way to Anova, Anova to the
// range test, and the range test to the grouped graph. After each step the menu items are checked
// on both sides, the one just released and the one that must still wait.
TEST_F(Session, TheTestsRunInOrderAndTheMenusFollow) {
    Open();
    Choose(1, 3);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().ViewMode, "MeansG");
    // The grand mean is taken from the same rows that feed the window, so this compares what is
    // shown with the state and not with a fixed number.
    EXPECT_EQ(Rows(graph()->Results()), QStringList({"columns|1  ...  3", "number of data points|9",
                                                     "grand mean|" + GroupResultsRows(st())[2][1]}));
    // Right after the choice Bartlett is the only one of the three tests that can be started.
    EXPECT_TRUE(On("mnuBartlettItem"));
    EXPECT_FALSE(On("mnuAnovaItem"));
    EXPECT_FALSE(On("mnuMultipleItem"));
    EXPECT_FALSE(On("mnuDispMeansGraphItem"));
    EXPECT_FALSE(On("mnuDispGroupedItem"));
    EXPECT_FALSE(On("mnuPrintMultipleItem"));
    EXPECT_TRUE(On("mnuScaleItem"));
    EXPECT_FALSE(On("mnuRoundItem"));

    Trigger("mnuBartlettItem");
    ASSERT_NE(tests(), nullptr);
    EXPECT_TRUE(st().BartlettDone);
    EXPECT_EQ(tests()->Results().Rows(), 8);
    EXPECT_EQ(tests()->findChild<QLabel*>("lblTitle")->text(), "Multiple Reze Sets: BARTLETT Test");
    EXPECT_EQ(tests()->Lines(), QStringList({"  Interpretation:  standard deviations are not distinguishable (H0)"}));
    EXPECT_TRUE(tests()->KeepsInFront());
    tests()->Exit();
    // Events have to run after Exit before the window counts as gone, which is why ProcessEvents
    // follows each Exit.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(tests(), nullptr);
    ASSERT_NE(graph(), nullptr);
    EXPECT_TRUE(On("mnuAnovaItem"));
    EXPECT_FALSE(On("mnuMultipleItem"));

    Trigger("mnuAnovaItem");
    ASSERT_NE(tests(), nullptr);
    EXPECT_EQ(tests()->Results().Rows(), 12);
    EXPECT_EQ(tests()->Results().TextMatrix(4, 0), "over-all standard deviation");
    // The overall standard deviation is the square root of the total mean square, not the pooled
    // one from within the groups.
    EXPECT_EQ(tests()->Results().TextMatrix(4, 1), FormatSignificant(std::sqrt(st().Statistics.MSTotal), 3, 8));
    EXPECT_EQ(tests()->Lines().size(), 2);
    // The range test further down needs this outcome; with H0 it would be refused, as the test on
    // columns 6 to 8 shows.
    EXPECT_EQ(tests()->Lines()[0], "  Interpretation:  means belong to two or more populations (H1)");
    tests()->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_TRUE(On("mnuMultipleItem"));

    Trigger("mnuMultipleItem");
    ASSERT_NE(values(), nullptr);
    // The values window takes the place of the graph, unlike the Bartlett window, which left the
    // graph open.
    EXPECT_EQ(graph(), nullptr);
    EXPECT_EQ(state().ViewMode, "Homoset1");
    EXPECT_TRUE(On("mnuDispGroupedItem"));
    EXPECT_TRUE(On("mnuPrintMultipleItem"));
    // The scale belongs to a graph, so its item goes off while a table is in view.
    EXPECT_FALSE(On("mnuScaleItem"));
    // Continue through the three parts to the grouped graph.
    const char* comments[] = {"Part 1: absolute differences between ordered means",
                              "Part 2: reduced q-values (p=0.05) for the differences\n"
                              "(For critical reduced q-values see data file Qred_tbl.dat)",
                              "Part 3: means that can be grouped together are in the same group\n"
                              "            (q-values <= critical q-values, overlap possible)"};
    // Each click on Continue moves one part on, and the third leads from the last table to the
    // graph. The window is asked for again in every pass instead of being kept in a variable
    // across the click.
    for (const char* comment : comments) {
        ASSERT_NE(values(), nullptr);
        EXPECT_EQ(values()->Comment().text(), comment);
        EXPECT_TRUE(values()->ContinueButton().isVisible());
        EXPECT_EQ(values()->findChild<QLabel*>("lblTitle")->text(), "Multiple Range Test to Find Deviant Means");
        // Only the third part has its cells compared. Rows joins cells with a bar, so the bar at
        // the end of group2 stands for its empty second cell: mean 8 is alone while 2 and 3 share
        // a group.
        if (state().ViewMode == "Homoset3") {
            EXPECT_EQ(Rows(values()->Values()),
                      QStringList({"|means which can be grouped together|means which can be grouped together",
                                   "group1:|" + FormatSignificant(2, 5, 10) + "|" + FormatSignificant(3, 5, 10),
                                   "group2:|" + FormatSignificant(8, 5, 10) + "|"}));
        }
        values()->ContinueButton().click();
        ProgramFixture::ProcessEvents();
    }
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().ViewMode, "Grouped");
    // The item of the view on display is off and that of the other graph is on.
    EXPECT_FALSE(On("mnuDispGroupedItem"));
    EXPECT_TRUE(On("mnuDispMeansGraphItem"));

    Trigger("mnuDispMeansTableItem");
    ASSERT_NE(values(), nullptr);
    // The same window shows the means table, but comment and Continue belong to the range test's
    // parts and must be hidden again.
    EXPECT_FALSE(values()->Comment().isVisible());
    EXPECT_FALSE(values()->ContinueButton().isVisible());
    EXPECT_EQ(values()->Values().Rows(), 7);
    EXPECT_EQ(values()->Values().TextMatrix(3, 0), "mean");
    EXPECT_FALSE(On("mnuDispMeansTableItem"));
}

// Columns 6 to 8 have means that Anova cannot tell apart. The range test then answers its command
// with a message, and the graph stays where it was.
TEST_F(Session, TheLaterTestsAreRefusedWhenTheirConditionFails) {
    Open();
    Choose(6, 8);
    ASSERT_NE(graph(), nullptr);
    Trigger("mnuBartlettItem");
    tests()->Exit();
    ProgramFixture::ProcessEvents();
    Trigger("mnuAnovaItem");
    EXPECT_EQ(tests()->Lines()[0], "  Interpretation:  means belong to the same population (H0)");
    tests()->Exit();
    ProgramFixture::ProcessEvents();
    fx.prompter.ExpectMessage("MULTIPLE RANGE TEST not possible because all means belong to the same population");
    Trigger("mnuMultipleItem");
    // The flag must stay false, since the range test has not been carried out.
    EXPECT_FALSE(st().RangeTestDone);
    EXPECT_NE(graph(), nullptr);
}

TEST_F(Session, CloseFileShowsTheNumbersUnroundedAgain) {
    Open();
    // Set directly instead of through the rounding dialog. The flag lies in the shared state, not
    // in a window, so closing the windows alone would carry it over to the next file.
    state().Table.RoundingOn = true;
    Trigger("mnuCloseFileItem");
    EXPECT_FALSE(state().Table.RoundingOn);
    EXPECT_TRUE(On("mnuOpenItem"));
}

// The tests window stays in front until its Exit, but not past its file or its choice: after
// Close File or Choose Vectors no window shows the old figures, nor can an Exit bring back the
// graph of the old choice.
TEST_F(Session, TheTestsWindowGoesWithItsFileAndItsChoice) {
    // The order matters: after Close File the second pass has to open the file again, and Choose
    // Vectors comes last so that the data window is there for the checks after the loop.
    for (const char* leave : {"mnuCloseFileItem", "mnuChooseItem"}) {
        if (!data()) Open();
        Choose(1, 3);
        Trigger("mnuBartlettItem");
        ASSERT_NE(tests(), nullptr);
        Trigger(leave);
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(tests(), nullptr) << leave;
        EXPECT_EQ(graph(), nullptr) << leave;
    }
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().DataWindowStep, 1);
}

// Tests both sides of the limit: columns 1 to 21 are 21 vectors and refused with the step kept,
// columns 1 to 20 are exactly 20 and accepted.
TEST_F(Session, TwentyGroupsAtMost) {
    Open("wide.dat");
    fx.prompter.ExpectMessage("Confirm column 1 as first vector", AnswerYes);
    data()->ChooseColumn(1);
    fx.prompter.ExpectMessage("Too many vectors (>20) !  Choose again");
    data()->ChooseColumn(21);
    EXPECT_EQ(state().DataWindowStep, 2);
    fx.prompter.ExpectMessage("Confirm column 20 as last vector", AnswerYes);
    data()->ChooseColumn(20);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(st().Range.GroupCount, 20);
}

// The data window's frames follow a font change: captions and labels in the chosen font, each
// frame as wide as its texts (the rounding note on one line), side by side 40 twips apart and
// the grid under them; the proceed frame holds the longest prompt it will show.
TEST_F(Session, TheDataWindowsFramesFollowTheFont) {
    Open();
    // Rounding is switched on first so that the rounding frame and its note are part of the
    // layout.
    fx.prompter.ExpectInput("Input number of digits*", "3");
    Trigger("mnuRoundItem");
    // Two sizes make sure the frames are measured anew at each change and do not keep the widths
    // of the first font.
    for (double size : {10.0, 16.0}) {
        fx.prompter.ExpectFont({"Arial", size, true, false});
        Trigger("mnuFontsItem");
        ProgramFixture::ProcessEvents();
        ASSERT_NE(data(), nullptr);
        // Empty for the first frame, which has no neighbour on its left to keep a distance from.
        QWidget* previous = nullptr;
        for (const char* name : {"fraSize", "fraProceed", "fraRound"}) {
            auto* frame = data()->findChild<QGroupBox*>(name);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->font().pointSizeF(), size) << name;
            EXPECT_GE(frame->width(), QFontMetrics(frame->font()).horizontalAdvance(frame->title())) << name;
            if (previous) {
                // Left edge minus the right edge of the frame before gives the gap. The tolerance
                // of 15 twips is one pixel at 96 dots per inch.
                EXPECT_NEAR(LeftTwipsOf(frame) - LeftTwipsOf(previous) - WidthTwipsOf(previous), 40, 15) << name;
            }
            previous = frame;
        }
        for (const char* name : {"lblRows", "lblColumns", "lblProceed", "lblRounding"}) {
            auto* label = data()->findChild<QLabel*>(name);
            const QFontMetrics fm(label->font());
            EXPECT_EQ(label->font().pointSizeF(), size) << name;
            int widest = 0;
            // A label may hold several lines, so each is measured alone and the widest counts; the
            // height needs one line more than there are line breaks.
            for (const QString& line : label->text().split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
            EXPECT_GE(label->width(), widest) << name << " at " << size;
            EXPECT_GE(label->height(), fm.height() * (label->text().count('\n') + 1)) << name << " at " << size;
            // The label's geometry is in its parent's coordinates, so it is compared with the
            // parent's own rect, which starts at 0, 0.
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << name << " at " << size;
        }
        auto* rounding = data()->findChild<QLabel*>("lblRounding");
        EXPECT_EQ(rounding->text(), "Numbers are rounded to 3 significant digits");
        // A height below two lines shows that the note was not wrapped.
        EXPECT_LT(rounding->height(), 2 * QFontMetrics(rounding->font()).height()) << "one line";
        // A later prompt fits the frame made for the first one.
        auto* proceed = data()->findChild<QLabel*>("lblProceed");
        EXPECT_GE(proceed->width(), QFontMetrics(proceed->font()).horizontalAdvance("Select column for last vector"));
        auto* frame = data()->findChild<QGroupBox*>("fraProceed");
        // The grid has to begin at least 90 twips below the frame's lower edge, however tall the
        // font makes it.
        EXPECT_GE(data()->Grid().Top(), TopTwipsOf(frame) + HeightTwipsOf(frame) + 90);
    }
}
