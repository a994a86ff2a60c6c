// Gridcube's windows: the cell click, the table views, the scale and bar dialogs, the cell file
// with its save question on every close.
#include "GridSession.h"
#include "RezeFile.h"
#include "WindowGeometry.h"
#include "frmDefScale.h"
#include "gridcube/frmBars.h"
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace qv;
using namespace qv::gridcube;

namespace {

// Drives gridcube through its menu items, clicks and dialogs and reads back what the windows show.
// Most tests begin with Choose, which ends at the graph; those that need the data window or a
// special path open the file themselves and confirm x, y and z in turn. The helpers go the way of
// a user: fill boxes, press OK, answer prompts. A prompt has to be announced before the command
// that raises it, and one chain of expectations may serve several commands in order. The state,
// the grid and the window pointers are fetched again after a command, because a command can
// replace the window shown.
struct Windows : GridSession {
    // Only puts text into the boxes; nothing is read before the dialog's Ok. A box that is not
    // found ends this helper alone: an ASSERT returns from the function it stands in, and the
    // calling test runs on.
    void SetBoxes(Form& dialog, const std::vector<std::pair<const char*, const char*>>& entries) {
        for (auto [name, text] : entries) {
            auto* box = dialog.findChild<QLineEdit*>(name);
            ASSERT_NE(box, nullptr) << name;
            box->setText(text);
        }
    }
    // Both windows 0 .. 20 with ticks of 5, through the scale dialog.
    void Scale(const char* from, const char* to) {
        Trigger("mnuScaleItem");
        auto* d = program().Get<frmDefScale>("frmDefScale");
        ASSERT_NE(d, nullptr);
        SetBoxes(*d, {{"txtXStart", from},
                      {"txtXEnd", to},
                      {"txtYStart", from},
                      {"txtYEnd", to},
                      {"txtXInterval", "5"},
                      {"txtYInterval", "5"}});
        ASSERT_TRUE(d->Ok());
        // Lets pending events run, so that the caller finds the windows as they are after the
        // change.
        ProgramFixture::ProcessEvents();
    }
    void Cells(const char* n) {
        // The prompt names the current number, so it is built before the command changes that
        // number.
        fx.prompter.ExpectInput(CellCountPrompt(grid().CellsPerAxis), n);
        Trigger("mnuCellsItem");
    }
    // "Create New Reze File" answered OK and saved as name.
    void CreateFile(const QString& path) {
        fx.prompter.ExpectMessage("A new data file is created with 7 vectors and *", AnswerOk).ExpectSaveFile(path);
        Trigger("mnuNewFileItem");
    }
    // Static, so that answer functions without a capture can use it too.
    static const char* const kUnsaved;
};
const char* const Windows::kUnsaved = "The new Reze File has not been saved. Should it be saved?";

TEST_F(Windows, AClickOnACellListsItsValuesAndAnEmptyCellOrTheMarginShowNothing) {
    Choose();
    for (const char* box : {"chkNumber", "chkMean"}) EXPECT_TRUE(graph()->Check(box)->isChecked()) << box;
    // The box shows whether SD bars can be drawn, the flag whether they are wanted. The flag stays
    // true here, so the bars can return as soon as some cell has two points.
    EXPECT_FALSE(graph()->Check("chkStdv")->isChecked()) << "no cell holds two points: no SD to draw";
    EXPECT_TRUE(grid().Display.ShowMeanBars && grid().Display.ShowSDBars && grid().Display.ShowCounts);
    graph()->Check("chkMean")->click();
    EXPECT_FALSE(grid().Display.ShowMeanBars);
    EXPECT_TRUE(grid().Display.ShowSDBars);
    EXPECT_TRUE(GridRows(graph()->Results()).contains("total number of cells|100"));
    EXPECT_TRUE(GridRows(graph()->Results()).contains("data points in cells|5"));
    const GraphScale& g = state().Scale;
    // Exactly on the left edge of cell 1.
    EXPECT_TRUE(graph()->ClickAt(g.XStart, Centre(1, 1).y()));
    ASSERT_TRUE(graph()->CellShown());
    // Five fixed rows come first, then one row for each value. With a single point there is a mean
    // but no standard deviation.
    EXPECT_EQ(GridRows(graph()->CellGrid()),
              (QStringList{"Cell index (x/y)|1 / 1", "Mean| 1.000", "Std. Dev.|not calc.", "Number of Values|1",
                           "i|Value(i)", "1|1"}));
    EXPECT_TRUE(program().IsEnabled("mnuPrintCellItem"));

    // A click one hundredth of the range left of the window hits no cell: it returns false and
    // leaves the list of the chosen cell as it was. A click on an empty cell returns true but
    // takes the list away, and printing the cell with it.
    EXPECT_FALSE(graph()->ClickAt(g.XStart - g.XRange / 100, Centre(1, 1).y())) << "the margin is no cell";
    EXPECT_TRUE(graph()->CellShown());
    EXPECT_TRUE(graph()->ClickAt(Centre(5, 5).x(), Centre(5, 5).y()));
    EXPECT_FALSE(graph()->CellShown()) << "an empty cell hides the cell grid";
    EXPECT_FALSE(program().IsEnabled("mnuPrintCellItem"));
}

// Without a cell of two points the SD range has no value: the results and the bar dialog say so
// instead of showing the searches' start values, and the SD bars stay off until a cell has two.
TEST_F(Windows, WithoutACellOfTwoPointsNoSDRangeIsShownAndTheSDBarsStayOff) {
    Choose(); // five points, each in a cell of its own
    // Rows are counted from 0: row 9 holds the range of the means, row 12 that of the standard
    // deviations.
    EXPECT_EQ(GridRows(graph()->Results()).value(12), "range of std. dev.|not calc.");
    EXPECT_EQ(GridRows(graph()->Results()).value(9), "range of means| 1.0000 ...  5.0000");
    EXPECT_FALSE(graph()->Check("chkStdv")->isChecked());
    EXPECT_FALSE(graph()->Check("chkStdv")->isEnabled());
    Trigger("mnuBarsItem");
    auto* bars = program().Get<frmBars>("frmBars");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->Box("txtSDmin")->text(), "not calc.");
    EXPECT_EQ(bars->Box("txtSDmax")->text(), "not calc.");
    EXPECT_EQ(bars->Box("txtMeanMax")->text(), " 5.000");
    bars->Exit();

    // All points outside the windows: no mean either.
    Scale("20", "30");
    EXPECT_EQ(GridRows(graph()->Results()).value(9), "range of means|not calc.");
    EXPECT_EQ(GridRows(graph()->Results()).value(12), "range of std. dev.|not calc.");

    // One cell for all: the SD range is computed and its bars are on again.
    Scale("0", "20");
    Cells("1");
    EXPECT_TRUE(GridRows(graph()->Results()).value(12).startsWith("range of std. dev.| 1."))
        << GridRows(graph()->Results()).value(12).toStdString();
    EXPECT_TRUE(graph()->Check("chkStdv")->isEnabled());
    EXPECT_TRUE(graph()->Check("chkStdv")->isChecked());
    // No row may show a start value of the search for the smallest and largest, which would appear
    // with the exponent E+30.
    for (const QString& row : GridRows(graph()->Results())) EXPECT_FALSE(row.contains("E+30")) << row.toStdString();
}

// The chosen cell's list shows its last row whole, or scrolls when the window is too short for it;
// the results above it show theirs.
TEST_F(Windows, TheCellListShowsItsLastRowWholeOrScrolls) {
    // 10 values fit into the window, 300 do not, so only the second round may show a scroll bar.
    for (const int values : {10, 300}) {
        SCOPED_TRACE(values);
        // The header counts two rows more than the values: the points (9, 9) and (5, 9) added
        // below, without which x and y would have no spread.
        QByteArray f = QByteArray::number(values + 2) + ",3\r\n\"x\",\"[mm]\"\r\n\"y\",\"[mm]\"\r\n\"z\",\"[g]\"\r\n";
        for (int i = 0; i < values; ++i) f += "1,1," + QByteArray::number(i) + "\r\n";
        f += "9,9,1\r\n5,9,2\r\n";
        Choose(f);
        ASSERT_TRUE(graph()->ClickAt(Centre(1, 1).x(), Centre(1, 1).y()));
        ProgramFixture::ProcessEvents();
        const FlexGrid& cell = graph()->CellGrid();
        ASSERT_EQ(cell.Rows(), 5 + values);
        // In both rounds no row or column may be cut, whether the list scrolls or not.
        EXPECT_EQ(RowPixelsCut(cell), 0);
        EXPECT_EQ(ColumnPixelsCut(cell), 0);
        EXPECT_EQ(cell.verticalScrollBar()->isVisible(), values == 300);
        EXPECT_LE(cell.geometry().bottom(), graph()->height());
        EXPECT_EQ(RowPixelsCut(graph()->Results()), 0);
        // Back to the title page, so that the next round can open its file from the start.
        Trigger("mnuCloseFileItem");
    }
}

// A long path beside the graph is broken into lines within the part left of it, the controls
// below it move down, and the printed page heads with the same lines; in the table windows, where
// it is wider than the window, likewise within the window.
TEST_F(Windows, ALongPathStaysLeftOfTheGraph) {
    // Opened by hand and not through Choose, because the file has to lie under a long path.
    const QString path = fx.WriteFileUnderLongPath("cells.dat", FixtureFile());
    fx.prompter.ExpectOpenFile(path);
    program().OpenFileCommand();
    ProgramFixture::ProcessEvents();
    Confirm(1, "abscissa x");
    Confirm(2, "ordinate y");
    Confirm(3, "height z");
    ASSERT_NE(graph(), nullptr);
    // The helper returns a description of what is wrong with the label, so an empty text means
    // nothing is.
    EXPECT_EQ(FileLabelFault(*graph(), "File " + path), "");
    const auto* file = graph()->findChild<QLabel*>("lblFile");
    // Makes sure the path was really broken; a path that fits on one line would pass the other
    // checks without testing anything.
    EXPECT_GT(file->text().count('\n'), 0);
    EXPECT_GT(graph()->findChild<QWidget*>("fraDisplay")->geometry().top(), file->geometry().bottom());
    // The heading is the window's title followed by the lines of the label, each as a line of its
    // own.
    EXPECT_EQ(PrintedHeading(*graph(), state().Page),
              QStringList{graph()->findChild<QLabel*>("lblTitle")->text()} + file->text().split('\n'));

    // The table windows' grids show their last rows and columns whole.
    for (const char* item : {"mnuDispValuesItem", "mnuDispDataItem"}) {
        Trigger(item);
        ASSERT_NE(values(), nullptr) << item;
        EXPECT_EQ(WindowFileLabelFault(*values(), "File " + path), "") << item;
        const auto* tableFile = values()->findChild<QLabel*>("lblFile");
        EXPECT_GT(tableFile->text().count('\n'), 0) << item;
        EXPECT_GT(values()->Results().geometry().top(), tableFile->geometry().bottom()) << item;
        EXPECT_EQ(PrintedHeading(*values(), state().Page),
                  QStringList{values()->findChild<QLabel*>("lblTitle")->text()} + tableFile->text().split('\n'))
            << item;
        for (const char* name : {"grdResults", "grdValues"}) {
            const FlexGrid* g = values()->findChild<FlexGrid*>(name);
            ASSERT_NE(g, nullptr) << name;
            EXPECT_EQ(RowPixelsCut(*g), 0) << item << " " << name;
            EXPECT_EQ(ColumnPixelsCut(*g), 0) << item << " " << name;
        }
    }
}

TEST_F(Windows, TheViewsShowCellsAndPointsOutsideTheWindowsAfterAScaleChange) {
    // Two equal z in one cell have a genuine SD of 0; one point has none.
    Choose("4,3\r\n\"x\",\"[mm]\"\r\n\"y\",\"[mm]\"\r\n\"z\",\"[g]\"\r\n1,1,2\r\n1,1,2\r\n9,9,7\r\n5,1,3\r\n");
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    const QStringList rows = GridRows(values()->Values());
    // Four heading rows and one row for each occupied cell: two of the four points share a cell,
    // which leaves three.
    ASSERT_EQ(rows.size(), 4 + 3);
    // Two equal values give a computed 0, shown as a number, whereas the single point two rows
    // further says that nothing was calculated.
    EXPECT_TRUE(rows[4].endsWith("|2| 2.000|0")) << rows[4].toStdString();
    EXPECT_TRUE(rows[6].endsWith("|1| 7.000|not calc. (n=1)")) << rows[6].toStdString();
    // The item of the view on display is disabled, the one of the other view stays available.
    EXPECT_FALSE(program().IsEnabled("mnuDispValuesItem"));
    EXPECT_TRUE(program().IsEnabled("mnuDispDataItem"));

    // With windows 2 .. 8 no point remains inside: (1, 1) is too low on both axes, (9, 9) too
    // high, and (5, 1) too low in y. Leaving the dialog with Ok brings back the graph from the
    // table window.
    Scale("2", "8");
    ASSERT_NE(graph(), nullptr);
    EXPECT_TRUE(GridRows(graph()->Results()).contains("data points in cells|0"));
    Trigger("mnuDispDataItem");
    ASSERT_NE(values(), nullptr);
    const QStringList data = GridRows(values()->Values());
    // Three heading rows and all four points: those outside the windows stay in the list, marked
    // on each axis by itself.
    ASSERT_EQ(data.size(), 3 + 4);
    EXPECT_TRUE(data[3].endsWith("|out left|out bottom")) << data[3].toStdString();
    EXPECT_TRUE(data[5].endsWith("|out right|out top")) << data[5].toStdString();
    // Here x = 5 is inside, (5 - 2) / 0.6 = 5 cells from the left and so in cell 6, while y = 1 is
    // below the window.
    EXPECT_TRUE(data[6].endsWith("|6|out bottom")) << data[6].toStdString();
}

TEST_F(Windows, RefusedScaleAndBarEntriesChangeNothing) {
    Choose();
    const GraphScale before = state().Scale;
    Trigger("mnuScaleItem");
    auto* scale = program().Get<frmDefScale>("frmDefScale");
    ASSERT_NE(scale, nullptr);
    // The abscissa is valid and the ordinate ends below its start, so the refusal comes after a
    // good pair has been read.
    SetBoxes(*scale, {{"txtXStart", "0"}, {"txtXEnd", "10"}, {"txtYStart", "5"}, {"txtYEnd", "4"}});
    fx.prompter.ExpectMessage("Entry for ORDINATE TO is to small. Try again");
    EXPECT_FALSE(scale->Ok());
    EXPECT_EQ(state().Scale.XEnd, before.XEnd) << "an abscissa read before the refusal is not taken";
    // The dialog stays open after a refusal, so the ordinate is put right in the same boxes. The
    // tick of 0.1 is below a twentieth of the range, 10 / 20 = 0.5.
    SetBoxes(*scale, {{"txtYStart", "0"}, {"txtYEnd", "10"}, {"txtXInterval", "0.1"}});
    fx.prompter.ExpectMessage("Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again");
    EXPECT_FALSE(scale->Ok());
    EXPECT_EQ(state().Scale.XStart, before.XStart);
    scale->Exit();

    Trigger("mnuBarsItem");
    auto* bars = program().Get<frmBars>("frmBars");
    ASSERT_NE(bars, nullptr);
    const BarScales kept = grid().Bars;
    // The first two boxes are valid and only the third is refused, because an SD scale from 0 to 0
    // has no range.
    SetBoxes(*bars, {{"txtMeanStart", "1"}, {"txtMeanEnd", "4"}, {"txtSDEnd", "0"}});
    fx.prompter.ExpectMessage("Entry for STD. DEV. TO is to small. Try again");
    EXPECT_FALSE(bars->Ok());
    EXPECT_EQ(grid().Bars.Mean, kept.Mean) << "the means' from and to wait for the third entry";
    SetBoxes(*bars, {{"txtSDEnd", "x"}});
    fx.prompter.ExpectMessage("Entry 'x' is not a readable number.\n Do you like to continue reading data (this "
                              "entry will be omitted anyway) ?",
                              AnswerNo);
    EXPECT_FALSE(bars->Ok());
    // The unreadable entry was answered with No, and the status is empty again afterwards; the
    // next Ok can read all three boxes anew.
    EXPECT_EQ(state().InputStatus, "");
    SetBoxes(*bars, {{"txtSDEnd", "2"}});
    // The boxes for the means still hold 1 and 4 from the refused attempt, and only now are they
    // taken, with the range 4 - 1 = 3.
    EXPECT_TRUE(bars->Ok());
    EXPECT_EQ(grid().Bars.Mean, (BarScale{1, 4, 3}));
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    // Row 10, right under the range of the means, shows the range the bars cover and so follows
    // the dialog.
    EXPECT_EQ(GridRows(graph()->Results()).value(10), "depicted range| 1.0000 ...  4.0000");
}

TEST_F(Windows, TheCellFileIsWrittenByteForByteAndReadBackAsADataFile) {
    Choose();
    const QString dataPath = state().Table.FilePath;
    Cells("2");
    // Two cells per axis over 0 .. 20 make cells 10 wide, and all five points fall into the first.
    Scale("0", "20");
    const QString path = fx.dir.filePath("newcells.dat");
    CreateFile(path);
    QFile written(path);
    // Opened without text mode, so line ends are compared as they stand in the file.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), FixtureFile("cells_n2.dat"));
    EXPECT_FALSE(gc().CellFileUnsaved);
    EXPECT_EQ(state().ExitStatus, "Saved");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(values()->findChild<QLabel*>("lblFile")->text(), "File " + path);
    // After its row number the line holds the cell 1 / 1, its middle 5 / 5, the count 5, the mean
    // 3.4 and the SD 1.5166: the seven vectors of the new file.
    EXPECT_EQ(GridRows(values()->Values()).value(2), "1|1|1| 5.0000| 5.0000|5| 3.4000| 1.5166");
    // The data file keeps its name in the other views.
    EXPECT_EQ(state().Table.FilePath, dataPath);
    Trigger("mnuDispGraphItem");
    EXPECT_EQ(graph()->findChild<QLabel*>("lblFile")->text(), "File " + dataPath);

    // A state of its own, so that reading the file back leaves the program's table alone.
    SharedState reader(fx.prompter);
    reader.Table.FilePath = path;
    ASSERT_TRUE(ReadDataFile(reader));
    EXPECT_EQ(reader.Table.ColumnCount, 7);
    // 2 * 2 cells: the three empty ones are written as well as the occupied one.
    EXPECT_EQ(reader.Table.RowCount, 4);
}

TEST_F(Windows, EveryCloseAsksWhileTheCellFileIsUnsaved) {
    // On closing, the program tries to start talv from the launcher folder. It cannot be started
    // here, so a close that goes through ends with this message, and one that is cancelled does
    // not.
    const QString tried = QDir::cleanPath(QDir(program().LauncherFolder).filePath("talv"));
    const QString launcher = "The program " + tried + " could not be started.";
    const QString giveUp = "Do really want to exit without saving the new file";
    const struct {
        const char* name;
        std::function<void(ScriptedPrompter&, const QString& path)> answers;
        bool closes, saved;
    } cases[] = {
        {"cancel stays", [](ScriptedPrompter& p, const QString&) { p.ExpectMessage(kUnsaved, AnswerCancel); }, false,
         false},
        {"no closes",
         [&](ScriptedPrompter& p, const QString&) { p.ExpectMessage(kUnsaved, AnswerNo).ExpectMessage(launcher); },
         true, false},
        {"yes, then giving up, closes",
         [&](ScriptedPrompter& p, const QString&) {
             p.ExpectMessage(kUnsaved, AnswerYes)
                 .ExpectSaveFile("")
                 .ExpectMessage(giveUp, AnswerYes)
                 .ExpectMessage(launcher);
         },
         true, false},
        {"yes and saved closes",
         [&](ScriptedPrompter& p, const QString& path) {
             p.ExpectMessage(kUnsaved, AnswerYes).ExpectSaveFile(path).ExpectMessage(launcher);
         },
         true, true},
    };
    Choose();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fx.dir.filePath(QString("cells %1.dat").arg(c.name));
        // Leaves an unsaved cell file behind: it is made, the save dialog gets no name, and giving
        // up is confirmed.
        fx.prompter.ExpectMessage("A new data file is created with 7 vectors and *", AnswerOk)
            .ExpectSaveFile("")
            .ExpectMessage(giveUp, AnswerYes);
        Trigger("mnuNewFileItem");
        ASSERT_TRUE(gc().CellFileUnsaved);
        // Emptied so that the status left by making the file cannot be taken for the answer to the
        // close.
        state().ExitStatus.clear();
        c.answers(fx.prompter, path);
        program().CloseProgramCommand();
        EXPECT_EQ(fx.quitCalled, c.closes);
        EXPECT_EQ(QFile::exists(path), c.saved);
        if (fx.quitCalled) break; // the program has ended
    }
    EXPECT_TRUE(fx.quitCalled);
}

TEST_F(Windows, CancelThenSaveThenCloseEnds) {
    Choose();
    // One chain for two commands: the first three prompts belong to making the file, the last to
    // closing the data file.
    fx.prompter.ExpectMessage("A new data file is created with 7 vectors and *", AnswerOk)
        .ExpectSaveFile("")
        .ExpectMessage("Do really want to exit without saving the new file", AnswerYes)
        .ExpectMessage(kUnsaved, AnswerCancel);
    Trigger("mnuNewFileItem");
    Trigger("mnuCloseFileItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph()) << "Cancel keeps the file open";
    // Makes the file again and saves it this time, which settles the question for the close below.
    CreateFile(fx.dir.filePath("saved.dat"));
    // The only prompt still expected; a further question about saving would find no answer in the
    // script.
    fx.prompter.ExpectMessage("The program " + QDir::cleanPath(QDir(program().LauncherFolder).filePath("talv")) +
                              " could not be started.");
    program().CloseProgramCommand();
    EXPECT_TRUE(fx.quitCalled);
}

TEST_F(Windows, AFailedWriteSaysWhyAndTheCloseStillAsks) {
    Choose();
    // A folder that is not there cannot be written into, whoever runs the test.
    const QString path = fx.dir.filePath("missing/cells.dat");
    // The failure is reported after a name has been chosen, and no question about giving up
    // follows.
    fx.prompter.ExpectMessage("A new data file is created with 7 vectors and *", AnswerOk)
        .ExpectSaveFile(path)
        .ExpectMessage("The file " + path + " could not be written.*");
    Trigger("mnuNewFileItem");
    EXPECT_FALSE(QFile::exists(path));
    // A failed write must leave the mark of the unsaved file in place, or the next close would
    // drop the cells without asking. The graph stays in front, whereas a successful write shows
    // the new file in the table window.
    EXPECT_TRUE(gc().CellFileUnsaved);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    fx.prompter.ExpectMessage(kUnsaved, AnswerCancel);
    program().CloseProgramCommand();
    EXPECT_FALSE(fx.quitCalled);
}

// The cell file is made from statistics: not from the data window, where there are none yet or
// only those of an earlier choice.
TEST_F(Windows, TheCellFileIsOfferedOnlyWhereItsStatisticsAreShown) {
    // Opened step by step, because Choose would run past the data window, where the item has to be
    // disabled.
    fx.prompter.ExpectOpenFile(fx.WriteFile("cells.dat", FixtureFile()));
    program().OpenFileCommand();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    EXPECT_FALSE(program().IsEnabled("mnuNewFileItem"));
    Confirm(1, "abscissa x");
    Confirm(2, "ordinate y");
    Confirm(3, "height z");
    EXPECT_TRUE(program().IsEnabled("mnuNewFileItem"));
    Trigger("mnuDispValuesItem");
    EXPECT_TRUE(program().IsEnabled("mnuNewFileItem"));
    // Choosing again returns to the data window. The statistics of the earlier choice have been
    // computed by then, yet the item must be disabled, since they need not fit the columns about
    // to be chosen.
    Trigger("mnuChooseItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_FALSE(program().IsEnabled("mnuNewFileItem"));
}

TEST_F(Windows, CloseFileBringsBackTheTitlePageWithTenCells) {
    EXPECT_EQ(state().MainFont.Size, 11) << "a screen wider than 14500 twips";
    Choose();
    // A number other than the default, so that the return to 10 can be seen: 4 * 4 = 16 cells.
    Cells("4");
    EXPECT_EQ(grid().CellsPerAxis, 4);
    EXPECT_TRUE(GridRows(graph()->Results()).contains("total number of cells|16"));
    Trigger("mnuCloseFileItem");
    // Closing the file resets the number of cells; on the title page a file can be opened, but
    // there are no options to set yet.
    EXPECT_EQ(grid().CellsPerAxis, 10);
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    EXPECT_FALSE(program().IsEnabled("mnuOptions"));
}

TEST_F(Windows, AnUnreadableEntryAsksWhetherToReadOnAndNoStops) {
    // The unreadable entry is the second of the first row, so there are entries after it both in
    // its own row and in later ones.
    const QByteArray file = "3,3\r\n\"x\",\"\"\r\n\"y\",\"\"\r\n\"z\",\"\"\r\n1,abc,3\r\n4,5,6\r\n7,8,9\r\n";
    const struct {
        int answer;
        bool lastRead;
    } cases[] = {{AnswerYes, true}, {AnswerNo, false}};
    // The entry itself is missing after either answer. Yes reads on, so the rest of its row and
    // the last row are there; No leaves everything after it missing as well.
    for (const auto& c : cases) {
        const QString path = fx.WriteFile("unreadable.dat", file);
        // Either way the data window then says that an entry was eliminated.
        fx.prompter.ExpectOpenFile(path)
            .ExpectMessage("Entry 'abc' is not a readable number.\n Do you like to continue reading data (this entry "
                           "will be omitted anyway) ?",
                           c.answer)
            .ExpectMessage("The input file contained illegal character(s).\nThe respective entry (entries) was (were) "
                           "eliminated");
        Trigger("mnuOpenItem");
        ASSERT_NE(data(), nullptr);
        // The flags are those of the last message shown, the one about eliminated entries.
        EXPECT_EQ(fx.prompter.LastFlags(), Exclamation);
        EXPECT_EQ(state().InputStatus, "");
        const DataTable& t = state().Table;
        // The column comes first and the row second: this is y in row 1, and the next line looks
        // at z of the same row.
        EXPECT_TRUE(t.At(2, 1).IsMissing());
        EXPECT_EQ(t.At(3, 1).IsMissing(), !c.lastRead) << "No stops the read at the entry";
        EXPECT_EQ(t.At(3, 3).IsMissing(), !c.lastRead);
        EXPECT_EQ(state().MessageAnswer, 0);
        // The file is closed only to let the second round open its own; after No the test is over.
        if (c.answer == AnswerYes) {
            Trigger("mnuCloseFileItem");
        }
    }
}

} // namespace
