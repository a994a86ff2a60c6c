// Transforms, transpose and the clipboard import through the data window.
#include "RezeFixture.h"
#include "reze/TableEdit.h"

using namespace qv;
using namespace qv::reze;
using namespace qv::testing;

namespace {
const QString kQuestion = "The Reze File has been modified. Should the changes be saved?";
// One column of four rows: 100, a missing value, -1 and 0.5. It offers a round logarithm, an empty
// cell, a number without a logarithm and one with a negative result.
const QByteArray kOneColumn = "4,1\r\n\"u\",\"[1]\"\r\n\"100\"\r\n\" \"\r\n\"-1\"\r\n\"0.5\"\r\n";
} // namespace

TEST(TransformWindow, LogOfAColumnThenItsHeaderAndDimension) {
    Reze r;
    r.Open(kOneColumn);
    r.Menu("mnuLogItem");
    EXPECT_EQ(r.data()->TitleText(), "Calculate Logarithm to Base 10 of Selected Column");
    EXPECT_EQ(r.proceed(), "Click on SOURCE column\nto calc. log10(u)");
    for (const char* m : {"mnuFile", "mnuTransform", "mnuOptions"}) EXPECT_FALSE(r.program().IsEnabled(m)) << m;

    // No must change nothing and leave the command waiting, as the next click works without
    // choosing the menu item again.
    r.ask().ExpectMessage("Confirm TRANSFORMATION of column 1", AnswerNo);
    r.Click(3, 1);
    EXPECT_EQ(r.table().ColumnCount, 1);
    r.ask().ExpectMessage("Confirm TRANSFORMATION of column 1", AnswerYes);
    // The click chooses a column, so another row than before leads to the same question about
    // column 1.
    r.Click(4, 1);
    ASSERT_EQ(r.table().ColumnCount, 2);
    // The result goes into a new column at the end. log10(100) is 2, the missing value and -1 both
    // give a missing cell, and 0.5 gives -0.30103.
    EXPECT_EQ(r.table().At(2, 1), Cell::FromReal(2));
    EXPECT_TRUE(r.table().At(2, 2).IsMissing());
    EXPECT_TRUE(r.table().At(2, 3).IsMissing());
    EXPECT_EQ(r.table().At(2, 4), Cell::FromReal(-0.30103));
    // Table row 4 is grid row 6, below the header and dimension rows.
    EXPECT_EQ(r.grid().TextMatrix(6, 2), "-0.30103");
    EXPECT_EQ(r.table().At(1, 1), Cell::FromText("100")); // the source stays
    EXPECT_TRUE(r.table().Modified);                      // already before the header is typed
    EXPECT_EQ(r.proceed(), "Log of column 1:\nResults in column 2\nEnter HEADER and press ENTER");
    // Clicks on the grid are ignored from here on, so no second transformation can start while the
    // header of the first is awaited.
    EXPECT_FALSE(r.editor().GridClickArmed);

    // The same box takes the header first and the dimension next; the prompt shows which one is
    // due.
    TypeAndEnter(r.data()->TransformBox(), "lg u");
    EXPECT_EQ(
        r.proceed(),
        "Log of column 1:\nResults in column 2\nEnter DIMENSION and press ENTER\nBrackets [ ] are added automatically");
    // An empty dimension is accepted and still gets its brackets.
    TypeAndEnter(r.data()->TransformBox(), "");
    EXPECT_EQ(r.proceed(), "Transformation complete.\nRemember to save (as a new) file");
    EXPECT_FALSE(r.data()->TransformBox()->isVisible());
    EXPECT_EQ(r.table().Header(2), "lg u");
    EXPECT_EQ(r.table().Dimension(2), "[]");
    EXPECT_EQ(r.grid().TextMatrix(1, 2), "lg u");
    EXPECT_FALSE(r.program().IsEnabled("mnuFile")); // until Quit Reze Entry

    // Saved and read back: the computed cells are reals written unquoted.
    r.Button("cmdExitEntry");
    const QString path = r.fx.dir.filePath("log.dat");
    r.ask().ExpectSaveFile(path);
    r.Menu("mnuSaveAsItem");
    // Source values were read as text and are written back in quotes, computed ones stand without.
    // A missing cell is a quoted blank in either column.
    EXPECT_EQ(ReadAll(path), "4,2\r\n\"u\",\"[1]\"\r\n\"lg u\",\"[]\"\r\n\"100\",2\r\n\" \",\" \"\r\n\"-1\",\" \"\r\n"
                             "\"0.5\",-0.30103\r\n");
}

// The new column counts as a change from the moment it is added, not from the typing of its
// header. Leaving early therefore must not lose it silently: closing still asks, and Cancel keeps
// both the table and the old file.
TEST(TransformWindow, AResultLeftBeforeItsHeaderIsStillAskedFor) {
    Reze r;
    const QString file = r.Open(kOneColumn);
    r.Menu("mnuSquareItem");
    r.ask().ExpectMessage("Confirm TRANSFORMATION of column 1", AnswerYes);
    r.Click(3, 1);
    r.Button("cmdExitEntry");
    EXPECT_EQ(r.table().ColumnCount, 2);
    r.ask().ExpectMessage(kQuestion, AnswerCancel);
    r.Menu("mnuCloseFileItem");
    EXPECT_TRUE(r.ask().Done());
    EXPECT_TRUE(r.program().IsLoaded("frmData"));
    EXPECT_EQ(ReadAll(file), kOneColumn);
}

TEST(TransformWindow, ConstantsAreAskedUntilANumberOrNothing) {
    Reze r;
    r.Open(kOneColumn);
    // The box comes back after an unreadable entry until it gets a number. "2,5" is read with a
    // decimal comma and shown as 2.5, and the error status of the first try is cleared.
    r.ask()
        .ExpectInput("Enter constant A; v = u + A", "abc")
        .ExpectMessage("Entry 'abc' is not a readable number.*")
        .ExpectInput("Enter constant A; v = u + A", "2,5");
    r.Menu("mnuAddConstItem");
    EXPECT_EQ(r.proceed(), "Click on SOURCE column\nto add constant value 2.5");
    EXPECT_EQ(r.state().InputStatus, "");
    r.ask().ExpectMessage("Confirm TRANSFORMATION of column 1", AnswerYes);
    r.Click(3, 1);
    // 100 + 2.5, written to the new column 2.
    EXPECT_EQ(r.table().At(2, 1), Cell::FromReal(102.5));
    EXPECT_TRUE(r.table().At(2, 2).IsMissing()); // an empty cell stays empty
    r.Button("cmdExitEntry");

    // An empty (cancelled) box ends the command with nothing changed.
    r.ask().ExpectInput("Enter factor M; v = u * M", "");
    r.Menu("mnuFactorItem");
    EXPECT_EQ(r.editor().EditMode, "Open");
    EXPECT_TRUE(r.program().IsEnabled("mnuTransform"));
    // Still the two columns left by the addition above, so the cancelled factor added none.
    EXPECT_EQ(r.table().ColumnCount, 2);

    // Checks how each constant is worded in the prompt. No column is clicked, so the commands are
    // left again without computing anything.
    const struct {
        const char* item;
        const char* prompt;
        const char* typed;
        const char* description;
    } described[] = {
        {"mnuClipItem", "Enter the least significant digit:  ..(-2)(-1)(0).(1)(2)..", "2",
         "to clip figures to 2 significant digits"},
        {"mnuNoiseItem", "Enter % noise to be added;  v = u + ND(0,%CV)", "5", "to add 5 % noise"},
        {"mnuFactorItem", "Enter factor M; v = u * M", "-3", "to multiply with constant value -3"},
    };
    for (const auto& d : described) {
        r.ask().ExpectInput(d.prompt, d.typed);
        r.Menu(d.item);
        EXPECT_EQ(r.proceed(), QString("Click on SOURCE column\n") + d.description);
        r.Button("cmdExitEntry");
    }
    EXPECT_TRUE(r.ask().Done());
}

TEST(TransformWindow, ClipKeepsDecimalValuesAndNormalizeRefusesAColumnWithoutSpread) {
    Reze r;
    r.Open("3,2\r\n\"a\",\"\"\r\n\"b\",\"\"\r\n\"2.3\",\"4\"\r\n\"2.57\",\"4\"\r\n\"-2.57\",\"4\"\r\n");
    r.ask().ExpectInput("Enter the least significant digit:  ..(-2)(-1)(0).(1)(2)..", "1");
    r.Menu("mnuClipItem");
    r.ask().ExpectMessage("Confirm TRANSFORMATION of column 1", AnswerYes);
    r.Click(3, 1);
    EXPECT_EQ(r.table().At(3, 1), Cell::FromReal(2.3));
    // Clipping goes down to the next lower step of 0.1, not towards zero: 2.57 becomes 2.5 but
    // -2.57 becomes -2.6. 2.3 already lies on a step and must not slip to 2.2.
    EXPECT_EQ(r.table().At(3, 2), Cell::FromReal(2.5));
    EXPECT_EQ(r.table().At(3, 3), Cell::FromReal(-2.6));
    r.Button("cmdExitEntry");

    r.Menu("mnuNDItem");
    r.ask()
        .ExpectMessage("Confirm TRANSFORMATION of column 2", AnswerYes)
        .ExpectMessage("The values of column 2 do not vary (standard deviation 0): they cannot be normalized.");
    // Column 2 holds 4 three times. Normalizing divides by the standard deviation, which is 0
    // here, so the command refuses after the confirmation and adds no column.
    r.Click(3, 2);
    EXPECT_EQ(r.table().ColumnCount, 3);
    EXPECT_TRUE(r.editor().GridClickArmed); // another column can be chosen
    r.ask().ExpectMessage("Confirm TRANSFORMATION of column 3", AnswerYes);
    // Column 3 is the result of the clipping, so the normalized values land in column 4.
    r.Click(3, 3);
    ASSERT_EQ(r.table().ColumnCount, 4);
    // 2.3, 2.5, -2.6: mean 0.7333..., and the results are centred with unit spread.
    double sum = 0, squares = 0;
    for (int i = 1; i <= 3; ++i) {
        sum += r.table().At(4, i).value;
        squares += r.table().At(4, i).value * r.table().At(4, i).value;
    }
    EXPECT_NEAR(sum, 0, 1E-5);
    // With a mean of 0 the variance is the sum of squares over n - 1, here 2 for three values. The
    // tolerance leaves room for rounded results.
    EXPECT_NEAR(squares / 2, 1, 1E-5);
    EXPECT_TRUE(r.ask().Done());
}

TEST(TransformWindow, TransposeTwiceGivesTheValuesBack) {
    Reze r;
    r.Open(kThreeByTwo);
    // A copy taken before the first transpose, as the table itself is changed by it.
    const DataTable before = r.table();
    r.Menu("mnuTransposeItem");
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(r.table().RowCount, 2);
    EXPECT_EQ(r.table().ColumnCount, 3);
    EXPECT_EQ(r.table().Headers, QStringList({"Row 1", "Row 2", "Row 3"}));
    EXPECT_EQ(r.table().Dimensions, QStringList({"[~]", "[~]", "[~]"}));
    EXPECT_EQ(r.table().At(3, 2), Cell::FromText("30"));
    EXPECT_TRUE(r.table().At(2, 2).IsMissing());
    // Three data columns and the column of row numbers.
    EXPECT_EQ(r.grid().Cols(), 4);
    EXPECT_EQ(r.grid().TextMatrix(1, 3), "Row 3");
    EXPECT_TRUE(r.table().Modified);
    EXPECT_TRUE(r.data()->findChild<QPushButton*>("cmdExitFile")->isVisible());
    r.Menu("mnuTransposeItem");
    // The cells are back in their places, but the original headers are lost and replaced by row
    // names.
    EXPECT_EQ(r.table().Cells, before.Cells);
    EXPECT_EQ(r.table().Headers, QStringList({"Row 1", "Row 2"}));
}

// A 2 x 3 block pasted at the last cell of a 3 x 2 table, with CR LF, without a final line
// end, and with LF line ends: the same table each time.
TEST(TransformWindow, ImportGrowsTheTableAndWalksTheNewHeaders) {
    const QString blocks[] = {"1\t2\t3\r\n4\t5\t6\r\n", "1\t2\t3\r\n4\t5\t6", "1\t2\t3\n4\t5\t6\n"};
    for (const QString& block : blocks) {
        SCOPED_TRACE(block.toStdString());
        Reze r;
        r.Open(kThreeByTwo);
        r.clipboard = block;
        r.Menu("mnuImportItem");
        EXPECT_EQ(r.data()->TitleText(), "Import data from Excel");
        EXPECT_EQ(r.proceed(), "Select top left cell for entering data");
        EXPECT_TRUE(r.program().IsEnabled("mnuFile")); // the import leaves the menus on
        r.ask().ExpectMessage("Top left cell of data range is in row 3, column 2 !", AnswerNo);
        // Grid row 5 is table row 3, the row named in the question. After No the table keeps its
        // size, and the same click can be repeated.
        r.Click(5, 2);
        EXPECT_EQ(r.table().RowCount, 3);
        r.ask().ExpectMessage("Top left cell of data range is in row 3, column 2 !", AnswerYes);
        r.Click(5, 2);
        // Two lines from row 3 on need 3 + 2 - 1 = 4 rows, and three fields from column 2 on need
        // 2 + 3 - 1 = 4 columns.
        ASSERT_EQ(r.table().RowCount, 4);
        ASSERT_EQ(r.table().ColumnCount, 4);
        EXPECT_TRUE(r.table().Modified);
        const double expected[2][3] = {{1, 2, 3}, {4, 5, 6}};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(r.table().At(2 + j, 3 + i), Cell::FromReal(expected[i][j]));
        EXPECT_EQ(r.table().At(1, 3), Cell::FromText("3")); // outside the block: kept
        EXPECT_TRUE(r.table().At(1, 4).IsMissing());        // new outside the block: empty
        // The import itself leaves the old header alone; it changes only when the walk below
        // reaches it.
        EXPECT_EQ(r.table().Header(2), "y");
        EXPECT_EQ(r.grid().TextMatrix(6, 4), "6");
        EXPECT_EQ(r.proceed(), "Reze import complete. \nColumn 2:\nEnter HEADER and press ENTER");
        // Headers of columns 2 to 4 first, then their dimensions. Column 1 lies outside the block
        // and is not visited.
        const GridCell walk[] = {{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}};
        for (const GridCell& at : walk) {
            EXPECT_EQ(r.editor().EntryCursor, at);
            // Each text names its grid position, so an entry stored in the wrong cell shows at
            // once. The one typed at row 2, column 4 must end up as the dimension "[h24]".
            r.Enter("h" + QString::number(at.Row) + QString::number(at.Col));
        }
        EXPECT_EQ(r.proceed(), "Reze input complete.\nRemember to save (as a new) file");
        EXPECT_EQ(r.table().Headers, QStringList({"x", "h12", "h13", "h14"}));
        EXPECT_EQ(r.table().Dimension(4), "[h24]");
        EXPECT_TRUE(r.ask().Done());
    }
}

TEST(TransformWindow, InstructionsAndAnEmptyClipboard) {
    Reze r;
    r.Open(kThreeByTwo);
    r.ask().ExpectMessage("- Open your EXCEL spread sheet, mark the range of cells to import and\n*");
    r.Menu("mnuInstructionsItem");
    EXPECT_EQ(r.fx.prompter.LastTitle(), "Instructions for Import from Excel");
    r.Menu("mnuImportItem");
    r.ask()
        .ExpectMessage("Top left cell of data range is in row 1, column 1 !", AnswerYes)
        .ExpectMessage("The clipboard holds no data to import.");
    // No clipboard text was set for this program. The lack of data is reported after the place is
    // confirmed; the table stays unchanged and unflagged, and the grid stays ready for another
    // click.
    r.Click(3, 1);
    EXPECT_EQ(r.table().RowCount, 3);
    EXPECT_FALSE(r.table().Modified);
    EXPECT_TRUE(r.editor().GridClickArmed);
    EXPECT_TRUE(r.ask().Done());
}
