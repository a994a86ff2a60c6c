// The file shell of Curvematch through its forms: the road of a file, the attach, the header
// entry, the save question and the close commands.
#include "CurvematchSession.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "RezeFile.h"

using namespace qv;
using namespace qv::curvematch;

namespace {
// The data window's text while x is still to be chosen. The tests below compare it whole, line
// break included, so a change of its wording in the program has to be made here as well.
const char* const kXPrompt =
    "Select column for independent (or dummy) variable x\n(choose col. 0 if x is index 1 ... N)";
struct Shell : CurvematchSession {};
} // namespace

// The items are summed over all menus, so moving an item from one menu to another passes this
// count while adding or removing one fails it.
TEST_F(Shell, TheMainWindowHasFiveMenusOfTwentyOneItems) {
    const auto menus = cm().Menus();
    ASSERT_EQ(menus.size(), 5u);
    size_t items = 0;
    for (const MenuSpec& m : menus) items += m.items.size();
    EXPECT_EQ(items, 21u);
    EXPECT_EQ(program().Main().windowTitle(), "Curvematch");
    // The title page offers only Open.
    for (const char* item : {"mnuSaveItem", "mnuSaveAsItem", "mnuCloseFileItem"}) EXPECT_FALSE(On(item)) << item;
    EXPECT_TRUE(On("mnuOpenItem"));
}

// Runs one gap through the whole chain of row number as x, fit, attach, save and reading back,
// because a shift by one row could enter at each of these steps.
TEST_F(Shell, TheRowNumberAbscissaAndTheAttachKeepEachValueInItsRow) {
    Open(GapFile());
    EXPECT_EQ(Proceed(), kXPrompt);
    ChooseColumns(0, 2);
    Formula({"2", "*", "x"});
    // Column 0 makes the row number x. The row with the gap is left out of the points but keeps
    // its number, so x jumps from 2 to 4 instead of counting the points 1 to 4.
    EXPECT_EQ(cm().st.PointX, (std::vector<double>{1, 2, 4, 5}));
    Attach("fit", "mAU");
    const DataTable& t = state().Table;
    ASSERT_EQ(t.ColumnCount, 3);
    // At takes the column first, then the row. Row 4 has x = 4 and so 2 * 4 = 8; if the values 2,
    // 4, 8, 10 were written without the gap, 10 would stand here and row 3 would not be missing.
    EXPECT_DOUBLE_EQ(*FiniteValue(t.At(3, 4)), 8);
    EXPECT_TRUE(t.At(3, 3).IsMissing());
    EXPECT_EQ(data()->Grid().TextMatrix(1, 3), "fit");
    EXPECT_EQ(data()->Grid().TextMatrix(2, 3), "[mAU]");
    EXPECT_EQ(Proceed(), "New data vector in column 3:\nRemember to save the file");

    // Save as writes the file and says where; the file read back holds the column as attached.
    const QString saved = fx.dir.filePath("saved.dat");
    // The file name has to be scripted before the menu item is triggered, since the save dialog is
    // answered during that call.
    fx.prompter.ExpectSaveFile(saved);
    Trigger("mnuSaveAsItem");
    EXPECT_EQ(Proceed(), "File saved under filename\n" + saved);
    EXPECT_TRUE(data()->findChild<QLabel*>("lblFile")->text().contains("saved.dat"));
    EXPECT_FALSE(state().Table.Modified);
    ScriptedPrompter p;
    // A separate state with its own prompter reads the file, so the values checked below come from
    // the disk and not from the table still held by the session.
    SharedState back(p);
    ASSERT_TRUE(ReadEditableDataFile(back, saved));
    EXPECT_EQ(back.Table.Header(3), "fit");
    EXPECT_EQ(back.Table.Dimension(3), "[mAU]");
    EXPECT_TRUE(back.Table.At(3, 3).IsMissing());
    EXPECT_DOUBLE_EQ(*FiniteValue(back.Table.At(3, 4)), 8);
    EXPECT_DOUBLE_EQ(*FiniteValue(back.Table.At(3, 5)), 10);
}

// Takes one file through the states Open, Calc and Complete and then back by both ways, a new
// formula and a new choice of columns. The steps build on each other, so none can be moved or left
// out alone.
TEST_F(Shell, EachRoadStateShowsItsPromptMenusAndAttachButton) {
    struct Expect {
        const char* road;
        bool functionItem, dataFileItem, save, attach;
    };
    Open(ExampleFile());
    EXPECT_EQ(state().RoadState, "Open");
    EXPECT_EQ(Proceed(), kXPrompt);
    EXPECT_FALSE(On("mnuFunctionItem"));
    EXPECT_FALSE(On("mnuStdvItem"));
    EXPECT_FALSE(On("mnuDisplay"));
    EXPECT_FALSE(On("mnuSaveItem"));
    ChooseColumns(1, 2);
    Formula({"2", "*", "x"});
    // Compares the menus and the attach button of one window with a row of expectations. The
    // button is asked with isHidden, its own flag, which does not depend on the window around it
    // being on screen.
    const auto check = [this](const Expect& e, QWidget* window) {
        EXPECT_EQ(state().RoadState, e.road);
        EXPECT_EQ(On("mnuFunctionItem"), e.functionItem) << e.road;
        EXPECT_EQ(On("mnuDispDataItem"), e.dataFileItem) << e.road;
        EXPECT_EQ(On("mnuSaveItem"), e.save) << e.road;
        EXPECT_EQ(On("mnuSaveAsItem"), e.save) << e.road;
        EXPECT_EQ(!window->findChild<QPushButton*>("cmdAdd")->isHidden(), e.attach) << e.road;
    };
    check({"Calc", true, false, false, true}, graph());
    Trigger("mnuDispValuesItem");
    check({"Calc", true, false, false, true}, values());
    Attach();
    EXPECT_EQ(state().RoadState, "Complete");
    EXPECT_TRUE(On("mnuFunctionItem"));
    // The attach has brought the data window to the front, and its own display item is off while
    // it is there. Once the graph is shown, the next check finds the item on again.
    EXPECT_FALSE(On("mnuDispDataItem"));
    EXPECT_TRUE(On("mnuSaveItem"));
    Trigger("mnuDispGraphItem");
    check({"Complete", true, true, true, false}, graph());
    Trigger("mnuDispDataItem");
    EXPECT_EQ(Proceed(), "New data vector in column 3\nRemember to save the file");
    fx.prompter.ExpectSaveFile(fx.dir.filePath("s.dat"));
    Trigger("mnuSaveAsItem");
    Trigger("mnuDispValuesItem");
    // Saving leaves the road state at Complete and switches off just the two save items, because
    // the table no longer differs from its file. The attach button stays hidden, since this fit
    // already has its column.
    check({"Complete", true, true, false, false}, values());
    Trigger("mnuDispDataItem");
    EXPECT_EQ(Proceed(), "New data vector in column 3"); // saved: no reminder
    // A new formula computes anew: "Calc", the attach offered again, a second column.
    Trigger("mnuFunctionItem");
    editor()->TypeIntoCell(1, "3");
    editor()->Ok();
    editor()->Continue();
    ProgramFixture::ProcessEvents();
    check({"Calc", true, false, false, true}, graph());
    Attach("second", "");
    // The second attach adds column 4 and leaves column 3 as it was; a new fit does not replace
    // the column of the earlier one.
    EXPECT_EQ(state().Table.ColumnCount, 4);
    EXPECT_EQ(state().Table.Header(3), "fit");
    EXPECT_EQ(state().Table.Header(4), "second");
    // An empty dimension is stored as a pair of brackets, so the header row keeps its form.
    EXPECT_EQ(state().Table.Dimension(4), "[]");
    // Choose Vectors starts the column choice again on the same table.
    Trigger("mnuChooseItem");
    EXPECT_EQ(state().RoadState, "Open");
    EXPECT_EQ(Proceed(), kXPrompt);
    // Step 1 waits for the x column and step 2 for the y column.
    EXPECT_EQ(state().DataWindowStep, 1);
}

TEST_F(Shell, GridClicksAreIgnoredWhileTheHeaderIsTyped) {
    Example();
    graph()->AttachButton()->click();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(Proceed(), "New data vector in column 3:\nEnter HEADER and press ENTER");
    // The coloured cell marks the entry being typed: row 1 for the header, then row 2 for the
    // dimension once the header has been entered.
    EXPECT_EQ(data()->Grid().CellBackColor(1, 3), Color(0x80FFFF));
    EXPECT_FALSE(data()->EntryBox()->isHidden());
    // Column 1 could be chosen as x at another time, so the click is ignored because of the
    // pending entry and not because of its place. No answer is scripted for a column question
    // here.
    data()->Grid().SetCol(1);
    emit data()->Grid().Click(); // no column question
    data()->EntryBox()->setText("h");
    emit data()->EntryBox()->returnPressed();
    EXPECT_EQ(state().Table.Header(3), "h");
    EXPECT_EQ(data()->Grid().CellBackColor(2, 3), Color(0x80FFFF));
    emit data()->Grid().Click();
    data()->EnterText("");
    EXPECT_EQ(state().Table.Dimension(3), "[]");
    EXPECT_TRUE(data()->EntryBox()->isHidden());
    emit data()->Grid().Click(); // still none after the entry
}

// Each case opens the example anew and closes it, with or without an attached column. Without a
// change no question is scripted, so the close has to go through unasked.
TEST_F(Shell, TheSaveQuestionDecidesEveryClose) {
    struct Case {
        bool attach;
        int answer;
        const char* status;
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {false, 0, "", true, false},
        {true, AnswerYes, "Saved", true, true},
        {true, AnswerNo, "NotSaved", true, false},
        {true, AnswerCancel, "Exit", false, false},
    };
    for (const Case& c : cases) {
        Example();
        const QString path = state().Table.FilePath;
        // The bytes are read before the attach and compared after the close. This shows whether
        // the file on disk was written, which the status text alone would not prove.
        const QByteArray before = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        if (c.attach) Attach();
        if (c.attach) fx.prompter.ExpectMessage(kSaveQuestion, c.answer);
        Trigger("mnuCloseFileItem");
        // The title page starts every file without a close status.
        EXPECT_EQ(state().ExitStatus, c.closes ? QString("") : QString(c.status)) << c.answer;
        EXPECT_EQ(program().IsLoaded("frmTitlePage"), c.closes) << c.answer;
        EXPECT_EQ(state().RoadState, c.closes ? "" : "Complete") << c.answer;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll() != before, c.written) << c.answer;
        if (!c.closes) {
            // Cancel keeps the file open; No then lets it go.
            fx.prompter.ExpectMessage(kSaveQuestion, AnswerNo);
            // The refused close has left the attached column unsaved, so the question comes a
            // second time. Without this close the next case would start on a file that is still
            // open.
            Trigger("mnuCloseFileItem");
            EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
        }
        // The title page starts the next file unmodified.
        EXPECT_FALSE(state().Table.Modified);
    }
    // Close CURVEMATCH asks the same question; Cancel keeps the program.
    Example();
    // The attach makes the table differ from its file; without it there would be nothing to ask
    // about and the program would quit at the first attempt.
    Attach();
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerCancel);
    Trigger("mnuCloseCurvematchItem");
    EXPECT_FALSE(fx.quitCalled);
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerNo);
    Trigger("mnuCloseCurvematchItem");
    EXPECT_TRUE(fx.quitCalled);
}

TEST_F(Shell, ANewFileAfterAnAttachStartsWithTheColumnChoice) {
    Example();
    Attach();
    fx.prompter.ExpectMessage(kSaveQuestion, AnswerNo);
    Trigger("mnuCloseFileItem");
    // A file whose reading the user stops after an unreadable entry.
    fx.prompter.ExpectOpenFile(fx.WriteFile("bad.dat", "3,2\r\n\"a\",\"[]\",\"b\",\"[]\"\r\n1,2\r\nq,4\r\n5,6\r\n"))
        .ExpectMessage("") // the number parser's warning
        .ExpectMessage("Unreadable entry was eliminated. Do you like to continue reading data ?", AnswerNo);
    Trigger("mnuOpenItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().RoadState, "Open");
    // Stopping the reading does not refuse the file: the data window opens at the choice of x with
    // the two columns of the header. Neither the entry box nor the text about a new vector is
    // carried over from the file before.
    EXPECT_EQ(Proceed(), kXPrompt);
    EXPECT_TRUE(data()->EntryBox()->isHidden());
    EXPECT_EQ(state().Table.ColumnCount, 2);
}

TEST_F(Shell, ADeclinedSaveAsReportsNothing) {
    Example();
    Attach();
    const QString before = Proceed();
    // An empty file name stands for a cancelled dialog. The answer Yes gives up the save, after
    // which the prompt must stay and the table must still count as modified, since the column has
    // not been written.
    fx.prompter.ExpectSaveFile("").ExpectMessage("Do really want to exit without saving the new file", AnswerYes);
    Trigger("mnuSaveAsItem");
    EXPECT_EQ(Proceed(), before);
    EXPECT_TRUE(state().Table.Modified);
}

TEST_F(Shell, TheColumnChoiceRefusesAndRestarts) {
    Open(ExampleFile());
    // y = column 0 after x = column 1: no point at all.
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
        .ExpectMessage("The stochastic variable can not be the same as the independent variable")
        .ExpectMessage("Confirm column 0 as stochastic variable y", AnswerYes)
        .ExpectMessage("Less than 3 data points\nChoose other vectors");
    // The three clicks meet the messages in order: column 1 is confirmed as x, column 1 again is
    // refused without a confirmation, and column 0 is confirmed but leaves too few points.
    data()->ChooseColumnOrRow(1);
    data()->ChooseColumnOrRow(1);
    data()->ChooseColumnOrRow(0);
    // The refusal keeps x and asks for y again, so the user does not have to repeat the first
    // choice.
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_EQ(Proceed(), "Column 1 is independent variable x.\nSelect column for stochastic variable y");
    EXPECT_FALSE(program().IsLoaded("frmDefFunction"));
}

// The example scaled by 1E-60 and by 1E60: the same refusal of a constant ordinate, the same
// comment, the residual standard deviation scaled; after the refusal the data window offers no
// picture of the earlier graph.
TEST_F(Shell, TheSameFileScaledGivesTheSameDecisionsAndScaledResults) {
    const double y[] = {2.1, 3.9, 6.2, 7.8, 10.1};
    for (const double scale : {1E-60, 1.0, 1E60}) {
        SCOPED_TRACE(scale);
        // Seventeen significant digits bring a double back unchanged from its text, so the scaled
        // files do not differ by rounding in the printout.
        const auto text = [scale](double v) { return QByteArray::number(v * scale, 'g', 17); };
        QByteArray file = "5,3\r\n\"x\",\"[s]\",\"signal\",\"[mAU]\",\"blank\",\"[mAU]\"\r\n";
        for (int i = 0; i < 5; ++i) file += text(i + 1) + "," + text(y[i]) + "," + text(5) + "\r\n";
        Open(file);
        fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
            .ExpectMessage("Confirm column 3 as stochastic variable y", AnswerYes)
            .ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
        data()->ChooseColumnOrRow(1);
        // Column 3 holds 5 times the scale in every row. Its range is 0 at each scale, whereas a
        // fixed threshold would also refuse the good column at 1E-60.
        data()->ChooseColumnOrRow(3);
        EXPECT_EQ(state().DataWindowStep, 2);
        EXPECT_FALSE(On("mnuClipboardItem"));
        fx.prompter.ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes)
            .ExpectInput(kMethodPrompt, QString::number(0.1 * scale, 'g', 17));
        data()->ChooseColumnOrRow(2);
        ProgramFixture::ProcessEvents();
        Formula({"2", "*", "x"});
        ASSERT_NE(graph(), nullptr);
        // The residuals from 2*x are 0.1, -0.1, 0.2, -0.2 and 0.1. Their squares add up to 0.11,
        // and the root of 0.11 / 4 is 0.165831. Both x and y carry the scale, so dividing by it
        // gives the same number each time.
        EXPECT_NEAR(ResidualStdDev(cm().st) / scale, 0.165831, 1e-6);
        EXPECT_TRUE(graph()->Comment()->text().contains("Try to improve the fit !"));
        EXPECT_TRUE(On("mnuClipboardItem"));
        Trigger("mnuCloseFileItem");
    }
}
