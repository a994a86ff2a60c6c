// Open File, the data window and the column choice through the real forms.
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "ProgramFixture.h"
#include "TextMeasure.h"
#include "frmData.h"
#include "straightfit/Straightfit.h"
#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::straightfit;

namespace {

// Straightfit with its computation counted instead of run.
struct CountingStraightfit : StraightfitProgram {
    using StraightfitProgram::StraightfitProgram;
    // Replaces the fit, so confirming y leaves the regression state untouched and a test can tell
    // exactly how often the hook was reached.
    void ColumnsChosen() override { ++computed; }
    int computed = 0;
};

// The fixture for the tests below: a running program with the counting module, and accessors that
// look the window up again on every call, because commands may unload it and show a new one.
struct DataWindow : ::testing::Test {
    ProgramFixture fx{StraightfitParams(), MakeModule<CountingStraightfit>()};
    // Bound to the module inside fx, so fx has to be declared before it: members are initialized
    // in the order of their declaration.
    int& computed = fx.module<CountingStraightfit>().computed;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    frmData* data() { return program().Get<frmData>("frmData"); }

    void SetUp() override { fx.Start(); }
    // Opens a file through the dialog; `then` scripts the questions that follow the dialog.
    void Open(const QByteArray& content, const QString& name = "table.dat",
              const std::function<void(ScriptedPrompter&)>& then = {}) {
        QString path = fx.WriteFile(name, content);
        fx.prompter.ExpectOpenFile(path);
        // The answers are queued in the order in which the questions come, the file dialog first,
        // and before the command runs, since the command asks them while it executes.
        if (then) then(fx.prompter);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
};

// The first line gives rows and columns, then each column has a line with its header and
// dimension, then the cells follow row by row. The blank y in the second row is there to become a
// missing cell.
const QByteArray kThreeByTwo =
    "3,2\r\n\"x\",\"[mg]\"\r\n\"y\",\"[A]\"\r\n\"1\",\"3.14159\"\r\n\"2\",\" \"\r\n\"3\",\"6.5\"\r\n";

} // namespace

// Follows a good file from the dialog to the data window: the title page gives way, the grid takes
// the table's shape and texts, and the menus change to those of a loaded file.
TEST_F(DataWindow, ThreeRowsByTwoColumnsAreShown) {
    Open(kThreeByTwo);
    ASSERT_NE(data(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmTitlePage"));
    EXPECT_EQ(program().CurrentMainWindow(), data());
    FlexGrid& g = data()->Grid();
    // Three header rows (column number, header, dimension) stand above the three data rows, and
    // the column of row numbers stands left of the two data columns. Data row i is therefore grid
    // row i + 2, while data column j keeps its number.
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.FixedRows(), 3);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.TextMatrix(0, 0), "i \\ j ");
    EXPECT_EQ(g.TextMatrix(0, 2), "2");
    EXPECT_EQ(g.TextMatrix(1, 1), "x");
    EXPECT_EQ(g.TextMatrix(2, 2), "[A]");
    EXPECT_EQ(g.TextMatrix(3, 0), "1");
    EXPECT_EQ(g.TextMatrix(3, 2), "3.14159");
    // The blank entry of the file shows as an empty text, not as a space or a zero.
    EXPECT_EQ(g.TextMatrix(4, 2), "");
    EXPECT_EQ(data()->findChild<QLabel*>("lblRows")->text(), " 3 row(s)");
    EXPECT_EQ(data()->findChild<QLabel*>("lblColumns")->text(), " 2 column(s)");
    EXPECT_EQ(data()->findChild<QLabel*>("lblRounding")->text(), "Numbers are NOT rounded");
    EXPECT_EQ(data()->findChild<QLabel*>("lblFile")->text(), "File " + fx.dir.filePath("table.dat"));
    EXPECT_EQ(data()->ProceedText(), "Select column for independent variable x");
    // Step 1 waits for the x column and step 2 for the y column; the instruction text changes
    // along with it.
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_FALSE(program().IsEnabled("mnuOpenItem"));
    EXPECT_TRUE(program().IsEnabled("mnuCloseFileItem"));
    EXPECT_TRUE(program().IsEnabled("mnuData"));
    EXPECT_TRUE(program().IsEnabled("mnuPrintDataItem"));
    EXPECT_FALSE(program().IsEnabled("mnuScaleItem"));
    EXPECT_FALSE(program().IsEnabled("mnuDisplay"));
    // No column is narrower than five digits.
    for (int c = 0; c < g.Cols(); ++c) EXPECT_GE(g.ColWidth(c), data()->Picture1().TextWidth("88888") - 1);
    EXPECT_TRUE(fx.prompter.Done());
}

// The limits are three rows and two columns. The first file has two rows of two columns, the
// second three rows of one column, so each breaks just one limit.
TEST_F(DataWindow, TablesTooSmallAreRefused) {
    struct Case {
        QByteArray file;
        QString message;
    };
    const Case cases[] = {
        {"2,2\r\n\"x\",\"\"\r\n\"y\",\"\"\r\n\"1\",\"2\"\r\n\"3\",\"4\"\r\n",
         "Less than 3 data rows.\nChoose other file"},
        {"3,1\r\n\"x\",\"\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n", "Only one data column.\nChoose other file"},
    };
    // Both cases run in the same program, so the second also shows that a refusal leaves the
    // program able to open another file.
    for (const Case& c : cases) {
        Open(c.file, "small.dat", [&](ScriptedPrompter& p) { p.ExpectMessage(c.message); });
        EXPECT_FALSE(program().IsLoaded("frmData"));
        EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
        // The error status must be cleared after the refusal and not linger into the next command.
        EXPECT_EQ(state().InputStatus, "");
        EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    }
    EXPECT_TRUE(fx.prompter.Done());
}

// A good file is opened and closed first, so the menus have already been switched to the data
// window and back when the bad file arrives. The refusal must not switch them again.
TEST_F(DataWindow, ARefusedFileKeepsTheTitlePageMenus) {
    Open(kThreeByTwo, "good.dat");
    program().CloseFileCommand();
    Open("abc\r\n", "bad.dat",
         [](ScriptedPrompter& p) { p.ExpectMessage("This is not a correct data file. Select another one"); });
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
    EXPECT_FALSE(program().IsLoaded("frmData"));
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    EXPECT_FALSE(program().IsEnabled("mnuData"));
    // The path of the refused file must not end up in the table.
    EXPECT_NE(state().Table.FilePath, fx.dir.filePath("bad.dat"));
    // A cancelled dialog changes nothing.
    fx.prompter.ExpectOpenFile("");
    program().OpenFileCommand();
    EXPECT_TRUE(fx.prompter.Done());
}

// Walks through the choice with each answer in turn. The clicks fall on different rows on purpose:
// only the column of the clicked cell counts.
TEST_F(DataWindow, XThenYByClicking) {
    Open(kThreeByTwo);
    FlexGrid& g = data()->Grid();
    // Answering No leaves the step and the instruction as they were, so the same column can be
    // offered again.
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerNo);
    g.ClickCell(3, 1);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->ProceedText(), "Select column for independent variable x");

    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes);
    g.ClickCell(4, 1);
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_EQ(state().XColumn, 1);
    EXPECT_EQ(data()->ProceedText(), "Column 1 is independent variable x.\nSelect column for stochastic variable y");

    // Choosing the x column again brings this refusal in place of a confirmation, and the step
    // stays at 2.
    fx.prompter.ExpectMessage("The stochastic variable can not be the same as the independent variable");
    g.ClickCell(5, 1);
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_EQ(computed, 0);

    fx.prompter.ExpectMessage("Confirm column 2 as stochastic variable y", AnswerNo);
    g.ClickCell(3, 2);
    EXPECT_EQ(computed, 0);
    EXPECT_EQ(state().DataWindowStep, 2);

    // Only the confirmed y completes the pair, and the computation hook is then reached once.
    fx.prompter.ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
    g.ClickCell(3, 2);
    EXPECT_EQ(state().YColumn, 2);
    EXPECT_EQ(computed, 1);
    EXPECT_TRUE(fx.prompter.Done());
}

TEST_F(DataWindow, RoundingAtFourDigits) {
    Open(kThreeByTwo);
    // Read before the command, as the width to compare with belongs to the unrounded texts.
    int plainWidth = data()->Grid().ColWidth(2);
    fx.prompter.ExpectInput(program().RoundPrompt(), "4");
    program().RoundCommand();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    FlexGrid& g = data()->Grid();
    // 3.14159 becomes 3.142 at four significant digits, with a leading blank. The missing cell
    // below stays empty instead of being formatted as a number.
    EXPECT_EQ(g.TextMatrix(3, 2), " 3.142");
    EXPECT_EQ(g.TextMatrix(4, 2), "");
    EXPECT_LT(g.ColWidth(2), plainWidth);
    EXPECT_EQ(data()->findChild<QLabel*>("lblRounding")->text(), "Numbers are rounded to 4 significant digits");
    EXPECT_EQ(state().DataWindowStep, 1);
}

// The command is given halfway, with x confirmed and y still open, to show that it goes back to
// step 1 instead of resuming at step 2.
TEST_F(DataWindow, ChooseVectorsStartsAgainAtTheAbscissa) {
    Open(kThreeByTwo);
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes);
    data()->ChooseColumn(1);
    ASSERT_EQ(state().DataWindowStep, 2);
    program().ChooseVectorsCommand();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->ProceedText(), "Select column for independent variable x");
}

TEST_F(DataWindow, IllegalCharactersAreReportedOnce) {
    Open("3,2\r\n\"x\",\"\"\r\n\"y\",\"\"\r\n\"1\",\"1x\"\r\n\"2\",\"4\"\r\n\"3\",\"5\"\r\n", "odd.dat",
         [](ScriptedPrompter& p) {
             // The bad entry brings two prompts, the report and the question whether to go on.
             // With Yes the file is still loaded and the entry becomes a missing cell.
             p.ExpectMessage("Entry '1x' is not a readable number.*")
                 .ExpectMessage("Unreadable entry was eliminated. Do you like to continue reading data ?", AnswerYes);
         });
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->Grid().TextMatrix(3, 2), "");
    EXPECT_TRUE(fx.prompter.Done());
}

TEST_F(DataWindow, ALargeTableOpensAtOnce) {
    // More rows than a file holds: tables of programs that compute their data can be this big.
    DataTable& t = state().Table;
    // Resize takes rows and then columns, whereas At takes the column first and then the row, both
    // counted from 1.
    t.Resize(100000, 10);
    t.FilePath = "large";
    for (int j = 1; j <= 10; ++j)
        for (int i = 1; i <= 100000; ++i) t.At(j, i) = Cell::FromText(QString::number(i * 0.001 + j, 'g', 8));
    // The table is put straight into the state without the open command, so the title page is
    // unloaded by hand.
    program().Unload("frmTitlePage");
    QElapsedTimer timer;
    // Started after the table is filled, so that only building and showing the window is timed.
    timer.start();
    program().Show("frmData");
    EXPECT_LT(timer.elapsed(), 3000);
    ASSERT_NE(data(), nullptr);
    FlexGrid& g = data()->Grid();
    EXPECT_EQ(g.Rows(), 100003);
    EXPECT_EQ(g.ScrollBars() & 2, 2); // far too tall for the window
    EXPECT_LE(g.Height(), data()->HeightTwips() - g.Top() - 380);
    // The last grid row is 100000 + 2, and its cell in column 10 holds 100 + 10, shown as 110.
    EXPECT_EQ(g.TextMatrix(100002, 10), QString::number(100000 * 0.001 + 10, 'g', 8));
}

TEST_F(DataWindow, TheGridShowsTheTablesTextsAndFitsItsColumns) {
    // Every kind of cell: short and long number texts, a long text, one beyond Latin-1, a real,
    // a missing cell; unrounded and rounded. The grid must show what a grid filled cell by cell
    // shows, with the same column widths.
    DataTable& t = state().Table;
    t.Resize(4, 3);
    t.FilePath = "kinds";
    const QString texts[4][3] = {{"1.5", "-1234567890.12345678901234", "12"},
                                 {"ab\u03a9", "0.000125", QString()},
                                 {"a rather long text of a cell", "7", "8"},
                                 {"9", "1E-300", "x"}};
    // A null string marks a missing cell, which is not the same as an empty text. The array is
    // indexed by row and then column, At the other way round.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            t.At(j, i) = texts[i - 1][j - 1].isNull() ? Cell::Missing() : Cell::FromText(texts[i - 1][j - 1]);
    // Replaces the text 8 in row 3, column 3 by a real number, so a cell that was not made from
    // text is covered too.
    t.At(3, 3) = Cell::FromReal(2.0 / 3.0);
    program().Unload("frmTitlePage");
    for (const bool rounding : {false, true}) {
        t.RoundingOn = rounding;
        t.RoundingDigits = 3;
        // The window is built anew for each setting, so the grid is filled with the rounding just
        // set.
        program().Unload("frmData");
        program().Show("frmData");
        ASSERT_NE(data(), nullptr);
        FlexGrid& g = data()->Grid();
        FlexGrid copy;
        copy.SetRows(g.Rows());
        copy.SetCols(g.Cols());
        // Header texts are taken from the grid under test, so only the row numbers and data cells
        // are checked independently. Grid row 3 is data row 1, hence r - 2.
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                copy.SetTextMatrix(r, c,
                                   r < 3    ? g.TextMatrix(r, c)
                                   : c == 0 ? QString::number(r - 2)
                                            : DataCellText(t, c, r - 2));
        // The copy is fitted only after it is filled, with the same form for measuring, so the
        // widths can be compared exactly.
        FitGridColumnsAll(*data(), copy, 0, 3);
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) {
                EXPECT_EQ(g.TextMatrix(r, c), copy.TextMatrix(r, c)) << rounding << " " << r << "," << c;
                EXPECT_EQ(g.TextView(r, c).toString(), copy.TextMatrix(r, c)) << rounding << " " << r << "," << c;
            }
        for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.ColWidth(c), copy.ColWidth(c)) << rounding << " column " << c;
        if (!rounding) {
            // A fixed text is compared here because the copy gets its texts from DataCellText and
            // would share a mistake made there. Grid row 4 is data row 2.
            EXPECT_EQ(g.TextMatrix(4, 1), "ab\u03a9") << "a short text beyond Latin-1 shows too";
        }
    }
}
