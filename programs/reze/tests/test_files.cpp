// Title page, new-file dialog, the file commands and the save question on every close path.
#include "AskSaveModifiedTable.h"
#include "RezeFixture.h"
#include <QDir>
#include <QMainWindow>
#include <csignal>
#include <sys/resource.h>

using namespace qv;
using namespace qv::reze;
using namespace qv::testing;

namespace {
// Text of the save question. The tests below queue it with the scripted prompter before they close
// a changed table, so a change of the wording in the program has to be made here too.
const QString kQuestion = "The Reze File has been modified. Should the changes be saved?";

// The ways of leaving a loaded table. CloseFile and ExitFile lead back to the title page,
// CloseReze and MainWindow end the program, so success has to be judged differently for the two
// pairs.
enum class ClosePath { CloseFile, ExitFile, CloseReze, MainWindow };
// Label for the failure traces. The return after the switch serves values that are no enumerator,
// as each listed one returns inside it.
const char* PathName(ClosePath p) {
    switch (p) {
    case ClosePath::CloseFile: return "Close File";
    case ClosePath::ExitFile: return "Exit File";
    case ClosePath::CloseReze: return "Close REZE";
    case ClosePath::MainWindow: return "main window";
    }
    return "";
}
// The tests that cover all close paths loop over this array. A new ClosePath value must be added
// here as well, or those loops pass it by without a failure.
const ClosePath kPaths[] = {ClosePath::CloseFile, ClosePath::ExitFile, ClosePath::CloseReze, ClosePath::MainWindow};

// Takes the path as a user would, by menu item, button or window close. A question comes up during
// this call, so the test must have queued its answer beforehand. The main window is closed
// directly, and the events are processed afterwards so that Closed sees the settled state.
void Close(Reze& r, ClosePath p) {
    switch (p) {
    case ClosePath::CloseFile: r.Menu("mnuCloseFileItem"); break;
    case ClosePath::ExitFile: r.Button("cmdExitFile"); break;
    case ClosePath::CloseReze: r.Menu("mnuCloseDataItem"); break;
    case ClosePath::MainWindow:
        r.program().Main().close();
        ProgramFixture::ProcessEvents();
        break;
    }
}
// Whether the close went through: back at the title page, or the program ended.
bool Closed(Reze& r, ClosePath p) {
    // A loaded title page is not enough: the data window must be gone too, or the table would
    // still be open behind it.
    if (p == ClosePath::CloseFile || p == ClosePath::ExitFile)
        return r.program().IsLoaded("frmTitlePage") && !r.program().IsLoaded("frmData");
    // The fixture records the quit in a flag, so the test itself goes on running and can look at
    // the state left behind.
    return r.fx.quitCalled;
}
// Changes the first cell through the Change mode and goes back to the display.
void ChangeFirstCell(Reze& r, const QString& value) {
    // Grid rows 1 and 2 hold the header and the dimension of a column, so a click on grid row 3,
    // column 1 reaches the table cell At(1, 1).
    r.Menu("mnuChangeItem");
    r.Click(3, 1);
    r.Enter(value);
    r.Button("cmdExitEntry");
}
} // namespace

// Runs the same checks at the start and again after a file was opened and closed. The second run
// shows that the title page resets the shared state itself and does not merely find it fresh.
TEST(TitlePage, SetsTheEditorsDefaultsEachTime) {
    Reze r;
    auto check = [&] {
        EXPECT_TRUE(r.program().IsLoaded("frmTitlePage"));
        EXPECT_EQ(r.table().FilePath, "unnamed file");
        EXPECT_FALSE(r.table().Modified);
        EXPECT_EQ(r.state().ExitStatus, "");
        EXPECT_EQ(r.editor().EditMode, "");
        EXPECT_FALSE(r.editor().GridClickArmed);
        // The margin is held in twips: 2 cm is 2 / 2.54 * 1440, rounded 1134.
        EXPECT_EQ(r.state().Page.MarginLeft, 1134);
        for (const char* on : {"mnuFile", "mnuNewItem", "mnuOpenItem", "mnuCloseDataItem"})
            EXPECT_TRUE(r.program().IsEnabled(on)) << on;
        for (const char* off : {"mnuSaveItem", "mnuSaveAsItem", "mnuCloseFileItem", "mnuInput", "mnuModify",
                                "mnuTransform", "mnuOptions", "mnuOutput"})
            EXPECT_FALSE(r.program().IsEnabled(off)) << off;
    };
    check();
    EXPECT_EQ(r.program().Main().objectName(), "mdiData");
    EXPECT_EQ(r.program().Main().windowTitle(), "TALV Reze");
    // An open table turns the menus round: Save and the output items become available, while New
    // is barred until the table is closed.
    r.Open(kThreeByTwo);
    EXPECT_TRUE(r.program().IsEnabled("mnuSaveItem"));
    EXPECT_FALSE(r.program().IsEnabled("mnuNewItem"));
    EXPECT_TRUE(r.program().IsEnabled("mnuPrintTableItem"));
    EXPECT_TRUE(r.program().IsEnabled("mnuClipboardItem"));
    // A value other than the default, so that the second check fails if the title page leaves the
    // margin alone.
    r.state().Page.MarginLeft = 2000;
    r.Menu("mnuCloseFileItem");
    check();
}

TEST(NewFile, SizesAndModeAreCheckedBeforeATableIsMade) {
    // Both limits are tried at their edge. 1000 x 100 gives exactly 100000 fields and is accepted,
    // 1000 x 101 gives 101000 and is refused. 40000 x 1 stays below the field limit, so it is the
    // row limit that stops it. "2,7" is read with a decimal comma and cut to 2. Option 0 stands
    // for no entry mode chosen.
    const struct {
        const char* rows;
        const char* columns;
        int option;
        const char* message; // "" accepted
        const char* redBox;  // "" none
        // Compared for accepted sizes only; the refused cases carry zeros as fillers.
        int madeRows, madeColumns;
    } cases[] = {
        {"1000", "100", 1, "", "", 1000, 100},
        {"1000", "101", 1, "Number of resulting data fields to high (>100000)", "txtEnterColumns", 0, 0},
        {"0", "2", 1, "Improper number of rows", "txtEnterRows", 0, 0},
        {"", "2", 1, "Improper number of rows", "txtEnterRows", 0, 0},
        {"3", "-1", 2, "Improper number of columns", "txtEnterColumns", 0, 0},
        {"2,7", "2", 2, "", "", 2, 2},
        {"40000", "1", 1, "Number of rows too high (>32767)", "txtEnterRows", 0, 0},
        {"1", "40000", 1, "Number of columns too high (>32767)", "txtEnterColumns", 0, 0},
        {"3", "2", 0, "Mode of Reze Entry not defined", "", 0, 0},
    };
    // Each case gets a program of its own, so a red box or a size left by one refusal cannot
    // affect the next case.
    for (const auto& c : cases) {
        Reze r;
        if (*c.message) r.ask().ExpectMessage(c.message);
        r.New(c.rows, c.columns, c.option);
        EXPECT_TRUE(r.ask().Done()) << c.rows << " x " << c.columns;
        if (!*c.message) {
            // A failed ASSERT leaves the whole test, not just this round of the loop, so the cases
            // after it are not tried. It guards against reading a table that was not made.
            ASSERT_NE(r.data(), nullptr) << c.rows;
            EXPECT_EQ(r.table().RowCount, c.madeRows);
            EXPECT_EQ(r.table().ColumnCount, c.madeColumns);
            EXPECT_EQ(r.table().FilePath, "unnamed file");
            EXPECT_FALSE(r.table().Modified);
            continue;
        }
        // After a refusal the dialog must still be open, with no data window made.
        ASSERT_NE(r.newFile(), nullptr) << c.rows << " x " << c.columns;
        EXPECT_FALSE(r.program().IsLoaded("frmData"));
        for (const char* box : {"txtEnterRows", "txtEnterColumns"}) {
            auto* b = r.newFile()->findChild<QLineEdit*>(box);
            // Just the box at fault changes its colour. With the undefined mode redBox is empty
            // and matches neither name, so both boxes must keep the normal colour.
            EXPECT_EQ(frmNewFile::BoxColor(b), QLatin1String(box) == c.redBox ? Color(0x0000FF) : Color(0x00FFFF))
                << box;
        }
        EXPECT_EQ(r.newFile()->findChild<QLineEdit*>("txtEnterRows")->text(), c.rows); // the sizes stay
    }
}

// Unlike a readable size out of range, which stays in its box for correction, a text that is no
// number is reported and removed. The input status must be empty again afterwards, so the failed
// reading does not linger.
TEST(NewFile, UnreadableSizeIsClearedAndExitGoesBack) {
    Reze r;
    r.ask().ExpectMessage("Entry 'abc' is not a readable number.*");
    r.New("abc", "2", 1);
    ASSERT_NE(r.newFile(), nullptr);
    EXPECT_EQ(r.newFile()->findChild<QLineEdit*>("txtEnterRows")->text(), "");
    EXPECT_EQ(r.state().InputStatus, "");
    // While the dialog is open the other file commands are barred, but the program can still be
    // closed.
    for (const char* off : {"mnuNewItem", "mnuOpenItem", "mnuSaveItem", "mnuInput", "mnuOutput"})
        EXPECT_FALSE(r.program().IsEnabled(off)) << off;
    EXPECT_TRUE(r.program().IsEnabled("mnuCloseDataItem"));
    r.newFile()->findChild<QPushButton*>("cmdExit")->click();
    ProgramFixture::ProcessEvents();
    EXPECT_TRUE(r.program().IsLoaded("frmTitlePage"));
    EXPECT_FALSE(r.program().IsLoaded("frmNewFile"));
    EXPECT_EQ(r.editor().EditMode, "");
}

// Option 3 skips the entry of values and asks for a file name at once. The first part gives a
// name, the second cancels the dialog.
TEST(NewFile, LeaveEmptySavesAtOnceOrLeavesAnUnnamedTable) {
    Reze r;
    const QString path = r.fx.dir.filePath("empty.dat");
    r.ask().ExpectSaveFile(path);
    r.New("2", "1", 3);
    // The file starts with rows and columns, then has one line of header and dimension for each
    // column and one line for each row. With 2 rows and 1 column that makes four lines, a missing
    // value being a quoted blank.
    EXPECT_EQ(ReadAll(path), "2,1\r\n\"\",\"\"\r\n\" \"\r\n\" \"\r\n");
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(r.editor().EditMode, "Open");
    EXPECT_EQ(r.table().FilePath, path);

    Reze u;
    // An empty path from the scripted dialog means that it was cancelled. Yes to the following
    // message gives up the saving, not the table, which stays open.
    u.ask().ExpectSaveFile("").ExpectMessage("Do really want to exit without saving the new file", AnswerYes);
    u.New("2", "2", 3);
    ASSERT_NE(u.data(), nullptr);
    // The name is now empty instead of "unnamed file". Save has to treat both as no name and point
    // to Save As.
    EXPECT_EQ(u.table().FilePath, "");
    u.ask().ExpectMessage("No File name defined. Select menu option SAVE AS");
    u.Menu("mnuSaveItem");
    EXPECT_TRUE(u.ask().Done());
}

// The question answered Yes, No and Cancel on Close File, Exit File, Close REZE and the main
// window's own close.
TEST(SaveQuestion, EveryClosePathAsksAndCancelKeepsTheProgram) {
    for (ClosePath path : kPaths) {
        // Three answers on four paths make twelve runs, each with a fresh program because a
        // successful close leaves nothing to go on with.
        for (int answer : {AnswerYes, AnswerNo, AnswerCancel}) {
            SCOPED_TRACE(std::string(PathName(path)) + " answered " + std::to_string(answer));
            Reze r;
            const QString file = r.Open(kThreeByTwo);
            ChangeFirstCell(r, "99");
            // The question depends on this flag. Without the check, a change that failed to
            // register would show up later as a puzzling missing question.
            ASSERT_TRUE(r.table().Modified);
            r.ask().ExpectMessage(kQuestion, answer);
            Close(r, path);
            EXPECT_TRUE(r.ask().Done());
            // Whether the table was saved is read from the file itself. A typed value is written
            // in quotes, so the search includes them.
            const bool written = ReadAll(file).contains("\"99\"");
            EXPECT_EQ(written, answer == AnswerYes);
            // Yes and No both let the close go through; Cancel alone stops it.
            EXPECT_EQ(Closed(r, path), answer != AnswerCancel);
            if (answer == AnswerCancel) {
                // "Exit" is the status of a close that was called off, in spite of its sound. The
                // table must still be open, changed and flagged, so that the next close asks
                // again.
                EXPECT_EQ(r.state().ExitStatus, "Exit");
                EXPECT_TRUE(r.table().Modified);
                ASSERT_NE(r.data(), nullptr);
                EXPECT_EQ(r.table().At(1, 1), Cell::FromText("99"));
                if (path == ClosePath::MainWindow) {
                    EXPECT_TRUE(r.program().Main().isVisible());
                }
            }
            // The title page clears ExitStatus when it loads, so "NotSaved" can be seen only on
            // the paths that end the program without going back there.
            if (answer == AnswerNo && !r.program().IsLoaded("frmTitlePage")) {
                EXPECT_EQ(r.state().ExitStatus, "NotSaved");
            }
        }
        // An unchanged table is given up without a question.
        Reze r;
        r.Open(kThreeByTwo);
        Close(r, path);
        EXPECT_TRUE(Closed(r, path)) << PathName(path);
        EXPECT_TRUE(r.ask().Done());
    }
}

// A Yes whose save fails must act like Cancel: the user is told, the close is called off and the
// change stays in memory.
TEST(SaveQuestion, AFailedSaveIsReportedAndKeepsTheProgramOpen) {
    for (ClosePath path : kPaths) {
        SCOPED_TRACE(PathName(path));
        Reze r;
        ASSERT_TRUE(QDir(r.fx.dir.path()).mkdir("gone"));
        r.Open(kThreeByTwo, "gone/table.dat");
        ChangeFirstCell(r, "99");
        // The folder goes away after the table was opened and changed, so the write alone fails
        // and not the opening.
        ASSERT_TRUE(QDir(r.fx.dir.filePath("gone")).removeRecursively());
        r.ask().ExpectMessage(kQuestion, AnswerYes).ExpectMessage("The file *");
        Close(r, path);
        EXPECT_TRUE(r.ask().Done());
        EXPECT_FALSE(Closed(r, path));
        EXPECT_EQ(r.state().ExitStatus, "Exit");
        EXPECT_TRUE(r.table().Modified);
        ASSERT_NE(r.data(), nullptr);
    }
}

TEST(SaveQuestion, AWriteBreakingOffLeavesTheOldFileAndTheProgram) {
    Reze r;
    // A table large enough that its write breaks off at the file-size limit.
    QByteArray content = "60,2\r\n\"x\",\"\"\r\n\"y\",\"\"\r\n";
    // Each of the 60 lines takes at least 9 bytes with its line end, as in "2","3", so the rows
    // alone need over 540 bytes, well above the limit of 200 set below.
    for (int i = 1; i <= 60; ++i)
        content += "\"" + QByteArray::number(i) + "\",\"" + QByteArray::number(i * 1.5) + "\"\r\n";
    const QString file = r.Open(content, "old.dat");
    ChangeFirstCell(r, "99");
    r.ask().ExpectMessage(kQuestion, AnswerYes).ExpectMessage("The file " + file + " could not be written.*");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Copying the old limits keeps the hard limit as it was. Just the soft limit is lowered, which
    // the process may raise again without special rights.
    rlimit small = saved;
    small.rlim_cur = 200;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the program can report, so it has to be set before the limit.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Close(r, ClosePath::CloseReze);
    // The limit holds for the whole process, test output included, so it is lifted right after the
    // close. The signal handler comes back last, when no write can run into the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(r.ask().Done());
    EXPECT_FALSE(r.fx.quitCalled);
    // The old file must be intact byte for byte, not cut off at 200 bytes.
    EXPECT_EQ(ReadAll(file), content);
    // Hidden files are listed too, so a half-written helper file left in the folder would be
    // noticed.
    EXPECT_EQ(QDir(r.fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.dat"}));
}

TEST(SaveQuestion, AnUnnamedTableIsNamedFirstAndACancelledNameAsksAgain) {
    Reze r;
    r.New("1", "1", 1);
    // The three entries of a 1 x 1 table in order: header, dimension and value.
    for (const char* t : {"h", "d", "5"}) r.Enter(t);
    const QString path = r.fx.dir.filePath("named.dat");
    // The empty path cancels the file dialog. That must not count as saved or given up, so the
    // question returns and the second round supplies a name.
    r.ask()
        .ExpectMessage(kQuestion, AnswerYes)
        .ExpectSaveFile("")
        .ExpectMessage(kQuestion, AnswerYes)
        .ExpectSaveFile(path);
    r.Menu("mnuCloseDataItem");
    EXPECT_TRUE(r.ask().Done());
    EXPECT_TRUE(r.fx.quitCalled);
    // The dimension typed as d is stored and written in brackets.
    EXPECT_EQ(ReadAll(path), "1,1\r\n\"h\",\"[d]\"\r\n\"5\"\r\n");
    EXPECT_EQ(r.state().ExitStatus, "Saved");
}

// The transposed table still stems from a named file, yet Yes must ask for a name. Saving under
// the old one would replace the original data by the turned table.
TEST(SaveQuestion, AfterATransposeANewNameIsAskedFor) {
    Reze r;
    const QString original = r.Open(kThreeByTwo);
    r.Menu("mnuTransposeItem");
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(r.editor().EditMode, "Transpose");
    const QString other = r.fx.dir.filePath("transposed.dat");
    r.ask().ExpectMessage(kQuestion, AnswerYes).ExpectSaveFile(other);
    r.Menu("mnuCloseFileItem");
    EXPECT_TRUE(r.ask().Done());
    EXPECT_EQ(ReadAll(original), kThreeByTwo);
    // 3 rows and 2 columns have become 2 and 3, and the first header is made from the old row
    // number.
    EXPECT_TRUE(ReadAll(other).startsWith("2,3\r\n\"Row 1\",\"[~]\"\r\n"));
}

// The path of a refused file must not stay behind as the table's name, or a later Save would
// overwrite a file that was never loaded.
TEST(FileCommands, SaveNeverHitsAFileWhoseOpenWasRefused) {
    Reze r;
    const QByteArray bad = "not a data file\r\n";
    const QString badPath = r.fx.WriteFile("bad.dat", bad);
    r.ask().ExpectOpenFile(badPath).ExpectMessage("This is not a correct data file. Select another one");
    r.Menu("mnuOpenItem");
    EXPECT_TRUE(r.program().IsLoaded("frmTitlePage"));
    EXPECT_FALSE(r.program().IsLoaded("frmData"));
    EXPECT_EQ(r.state().InputStatus, "");
    EXPECT_TRUE(r.program().IsEnabled("mnuOpenItem"));

    r.New("1", "1", 1);
    EXPECT_EQ(r.table().FilePath, "unnamed file");
    for (const char* t : {"h", "d", "5"}) r.Enter(t);
    r.ask().ExpectMessage("No File name defined. Select menu option SAVE AS");
    r.Menu("mnuSaveItem");
    // The refused Save leaves both the file and the Modified flag as they were, so the entries are
    // still known to be unsaved.
    EXPECT_EQ(ReadAll(badPath), bad);
    EXPECT_TRUE(r.table().Modified);

    // A good file opened, closed, then New: Save has no name either.
    r.ask().ExpectMessage(kQuestion, AnswerNo);
    r.Menu("mnuCloseFileItem");
    const QString good = r.Open(kThreeByTwo, "good.dat");
    r.Menu("mnuCloseFileItem");
    r.New("1", "1", 1);
    r.Enter("h");
    r.ask().ExpectMessage("No File name defined. Select menu option SAVE AS");
    r.Menu("mnuSaveItem");
    EXPECT_EQ(ReadAll(good), kThreeByTwo);
    EXPECT_TRUE(r.ask().Done());
}

// Two ways a save can come to nothing. A failed write keeps the table modified; a cancelled Save
// As, confirmed with Yes, drops the former name altogether, so the next Save is refused for want
// of one.
TEST(FileCommands, SaveReportsAFailedWriteAndSaveAsCancelledLeavesNoName) {
    Reze r;
    ASSERT_TRUE(QDir(r.fx.dir.path()).mkdir("gone"));
    r.Open(kThreeByTwo, "gone/t.dat");
    ChangeFirstCell(r, "5");
    ASSERT_TRUE(QDir(r.fx.dir.filePath("gone")).removeRecursively());
    r.ask().ExpectMessage("The file *");
    r.Menu("mnuSaveItem");
    EXPECT_TRUE(r.table().Modified);

    r.ask().ExpectSaveFile("").ExpectMessage("Do really want to exit without saving the new file", AnswerYes);
    r.Menu("mnuSaveAsItem");
    EXPECT_EQ(r.table().FilePath, "");
    EXPECT_EQ(r.label("lblFile")->text(), "File ");
    r.ask().ExpectMessage("No File name defined. Select menu option SAVE AS");
    r.Menu("mnuSaveItem");
    EXPECT_TRUE(r.ask().Done());
}

// Works on the shared state without windows. A table with columns but no rows gets the question,
// but Yes ends in a refusal, which is handled like a failed save: the function returns false and
// no file appears.
TEST(FileCommands, ATableWithoutRowsIsNeverWritten) {
    ScriptedPrompter p;
    SharedState s(p);
    QTemporaryDir dir;
    s.Table.Resize(0, 2);
    s.Table.FilePath = dir.filePath("none.dat");
    s.Table.Modified = true;
    p.ExpectMessage(kQuestion, AnswerYes).ExpectMessage("The table has no rows and cannot be saved as a data file.");
    EXPECT_FALSE(AskSaveModifiedTable(s));
    EXPECT_EQ(s.ExitStatus, "Exit");
    EXPECT_FALSE(QFile::exists(s.Table.FilePath));
    EXPECT_TRUE(p.Done());
}
