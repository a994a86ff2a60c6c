// The data window's entry modes through the real forms.
#include "RezeFixture.h"
#include "reze/TableEdit.h"

using namespace qv;
using namespace qv::reze;
using namespace qv::testing;

// Runs the whole life of a new table: typed in, saved, closed and opened again. Equal contents at
// the end show that saving and reading agree.
TEST(Entry, NewTableTypedRowByRowIsSavedAndReadBackAlike) {
    Reze r;
    r.New("3", "2", 1);
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(r.data()->TitleText(), "Reze Input Row by Row");
    EXPECT_EQ(r.proceed(), "Column 1:\nEnter HEADER and press ENTER");
    EXPECT_EQ(r.table().FilePath, "unnamed file");
    EXPECT_TRUE(r.entry()->isVisible());
    EXPECT_TRUE(r.data()->findChild<QPushButton*>("cmdExitEntry")->isVisible());
    EXPECT_FALSE(r.data()->findChild<QPushButton*>("cmdExitFile")->isVisible());

    // Ten entries fill the table: two headers, two dimensions and six values. Each prompt is the
    // one expected after the entry beside it, so it names the next cell. "10,5" tests the decimal
    // comma, the empty entry a missing value, and "1.5E+03" that a number keeps its typed form.
    const struct {
        const char* typed;
        const char* nextPrompt;
    } steps[] = {
        {"conc", "Column 2:\nEnter HEADER and press ENTER"},
        {"signal", "Column 1:\nEnter DIMENSION and press ENTER\nBrackets [ ] are added automatically"},
        {"mg/l", "Column 2:\nEnter DIMENSION and press ENTER\nBrackets [ ] are added automatically"},
        {"mV", "Column 1:\nEnter VALUE1 and press ENTER"},
        {"1", "Column 2:\nEnter VALUE1 and press ENTER"},
        {"10,5", "Column 1:\nEnter VALUE2 and press ENTER"},
        {"2", "Column 2:\nEnter VALUE2 and press ENTER"},
        {"", "Column 1:\nEnter VALUE3 and press ENTER"},
        {"3", "Column 2:\nEnter VALUE3 and press ENTER"},
        {"1.5E+03", "Reze input complete.\nRemember to save (as a new) file"},
    };
    for (const auto& s : steps) {
        r.Enter(s.typed);
        EXPECT_EQ(r.proceed(), s.nextPrompt) << s.typed;
    }
    EXPECT_FALSE(r.entry()->isVisible());
    EXPECT_EQ(r.data()->ProceedColor(), RGB(0, 255, 0));
    EXPECT_TRUE(r.table().Modified);
    // The File menu is open again once the walk is complete, since saving is the next step.
    EXPECT_TRUE(r.program().IsEnabled("mnuFile"));
    // Grid row 3 is the first value row; the comma typed there has become a point.
    EXPECT_EQ(r.grid().TextMatrix(3, 2), "10.5");
    EXPECT_EQ(r.grid().TextMatrix(2, 1), "[mg/l]");
    // Kept now, because closing the file resets the table before the comparison.
    const QStringList typed = Contents(r.table());

    const QString path = r.fx.dir.filePath("new.dat");
    r.ask().ExpectSaveFile(path);
    r.Menu("mnuSaveAsItem");
    // The missing value is written as a quoted space, and the brackets added on entry are part of
    // the file.
    EXPECT_EQ(ReadAll(path), "3,2\r\n\"conc\",\"[mg/l]\"\r\n\"signal\",\"[mV]\"\r\n\"1\",\"10.5\"\r\n\"2\",\" \"\r\n"
                             "\"3\",\"1.5E+03\"\r\n");
    EXPECT_FALSE(r.table().Modified);
    EXPECT_EQ(r.label("lblFile")->text(), "File " + path);

    r.Menu("mnuCloseFileItem"); // saved: no question
    EXPECT_TRUE(r.program().IsLoaded("frmTitlePage"));
    EXPECT_EQ(r.table().FilePath, "unnamed file");
    r.ask().ExpectOpenFile(path);
    r.Menu("mnuOpenItem");
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(Contents(r.table()), typed);
    EXPECT_EQ(r.data()->TitleText(), "Display of Reze");
    EXPECT_TRUE(r.ask().Done());
}

// Both walks over a 2 x 2 table, the grid cells in the order they are asked for.
TEST(Entry, RowByRowAndColumnByColumnVisitTheCellsInTheirOrder) {
    const struct {
        int option;
        const char* mode;
        std::vector<GridCell> order;
    } cases[] = {
        {1, "RowByRow", {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}}},
        {2, "ColByCol", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    };
    for (const auto& c : cases) {
        Reze r;
        r.New("2", "2", c.option);
        ASSERT_NE(r.data(), nullptr);
        EXPECT_EQ(r.editor().EditMode, c.mode);
        for (const GridCell& at : c.order) {
            // The cursor and the grid's selected cell are both checked before each entry, because
            // they have to move together.
            EXPECT_EQ(r.editor().EntryCursor, at) << c.mode;
            EXPECT_EQ(r.grid().Row(), at.Row);
            EXPECT_EQ(r.grid().Col(), at.Col);
            // The typed number names its grid cell: row 3, column 2 gets 32. A value stored in the
            // wrong place would show up in the checks below.
            r.Enter(QString::number(at.Row * 10 + at.Col));
        }
        EXPECT_EQ(r.proceed(), "Reze input complete.\nRemember to save (as a new) file");
        // Header, dimension in brackets, values as typed.
        EXPECT_EQ(r.table().Headers, QStringList({"11", "12"}));
        EXPECT_EQ(r.table().Dimensions, QStringList({"[21]", "[22]"}));
        // Table row 2 is grid row 4, hence 42.
        EXPECT_EQ(r.table().At(2, 2), Cell::FromText("42"));
    }
}

// The same walk started from the menu goes over the headers, dimensions and values of a table that
// already has contents.
TEST(Entry, TheWalkFromTheMenuCoversAnOpenedTable) {
    Reze r;
    r.Open(kThreeByTwo);
    r.Menu("mnuColByColItem");
    EXPECT_EQ(r.data()->TitleText(), "Reze Input Column by Column");
    // The menus are locked while the walk runs, so no other command can change the table halfway
    // through.
    for (const char* m : {"mnuFile", "mnuInput", "mnuModify", "mnuTransform", "mnuOptions", "mnuOutput"})
        EXPECT_FALSE(r.program().IsEnabled(m)) << m;
    // Two columns of header, dimension and three values take ten entries. Column 1 gets "h", "h",
    // 2, 3, 4; column 2 gets 5 and 6 as header and dimension, then 7, 8, 9. Digits from k = 2 on
    // keep every value readable.
    for (int k = 0; k < 10; ++k) r.Enter(k < 2 ? QString("h") : QString::number(k));
    EXPECT_EQ(r.proceed(), "Reze input complete.\nRemember to save (as a new) file");
    EXPECT_TRUE(r.program().IsEnabled("mnuFile")); // the entry is left through the File menu
    EXPECT_FALSE(r.program().IsEnabled("mnuModify"));
}

TEST(Entry, UnreadableValueIsAskedAgainAndEmptyEntriesStoreNothing) {
    Reze r;
    r.New("1", "1", 2);
    r.Enter(""); // header
    r.Enter(""); // dimension
    EXPECT_EQ(r.table().Header(1), "");
    // Brackets are put around an empty dimension too, so the result is "[]" and not an empty text.
    EXPECT_EQ(r.table().Dimension(1), "[]");
    // The message has to be queued before the entry that raises it; the trailing .* leaves the
    // rest of its text open.
    r.ask().ExpectMessage("Entry '12a' is not a readable number.*");
    r.Enter("12a");
    EXPECT_TRUE(r.ask().Done());
    // After the refusal the cursor stays on grid row 3, the first value, with the same prompt and
    // an emptied box, and nothing is stored.
    EXPECT_EQ(r.editor().EntryCursor, (GridCell{3, 1}));
    EXPECT_EQ(r.proceed(), "Column 1:\nEnter VALUE1 and press ENTER");
    EXPECT_EQ(r.state().InputStatus, "");
    EXPECT_TRUE(r.entry()->text().isEmpty());
    EXPECT_TRUE(r.table().At(1, 1).IsMissing());
    // An empty answer is accepted as a missing value and moves on, which here ends the walk.
    r.Enter("");
    EXPECT_TRUE(r.table().At(1, 1).IsMissing());
    EXPECT_EQ(r.proceed(), "Reze input complete.\nRemember to save (as a new) file");
}

// With three digits, 3.14159 is shown as " 3.14" while the table keeps the text as typed, so
// rounding loses no data.
TEST(Entry, RoundingChangesOnlyWhatIsShown) {
    Reze r;
    r.Open(kThreeByTwo);
    r.ask().ExpectInput(r.program().RoundPrompt(), "3");
    r.Menu("mnuRoundItem");
    EXPECT_TRUE(r.program().RoundPrompt().startsWith(
        "Input number of digits (min: 2, max: 14) you want your data to be rounded to !\n"));
    r.Menu("mnuChangeItem");
    r.Click(3, 2);
    r.Enter("3.14159");
    EXPECT_EQ(r.grid().TextMatrix(3, 2), " 3.14");
    EXPECT_EQ(r.table().At(2, 1), Cell::FromText("3.14159"));
}

TEST(Entry, ChangeModeChangesClickedCellsUntilQuit) {
    Reze r;
    r.Open(kThreeByTwo);
    r.Menu("mnuChangeItem");
    EXPECT_EQ(r.data()->TitleText(), "Change Reze in Table");
    EXPECT_EQ(r.proceed(), "To change data:\nclick on selected cell");
    // Just the column number row stays fixed in this mode, so header and dimension cells can be
    // clicked. Quitting brings back three fixed rows.
    EXPECT_EQ(r.grid().FixedRows(), 1);
    EXPECT_FALSE(r.program().IsEnabled("mnuFile"));
    EXPECT_FALSE(r.entry()->isVisible());

    struct Case {
        int row, col;
        const char* prompt;
        const char* typed;
    };
    // One case for each kind of cell: header, dimension and value. Grid row 4 is table row 2,
    // which is the row the last prompt names.
    const Case cases[] = {
        {1, 2, "Column 2:\nEnter HEADER and press ENTER", "signal"},
        {2, 1, "Column 1:\nEnter DIMENSION and press ENTER\nBrackets [ ] are added automatically", "g"},
        {4, 1, "Column 1, row 2\nEnter VALUE and press ENTER", "7"},
    };
    for (const Case& c : cases) {
        r.Click(c.row, c.col);
        EXPECT_EQ(r.proceed(), c.prompt);
        // The clicked cell is highlighted while its entry is awaited, and the highlight must be
        // gone once the entry is stored.
        EXPECT_EQ(r.grid().CellBackColor(c.row, c.col), Color(0x80FFFF));
        r.Enter(c.typed);
        EXPECT_EQ(r.proceed(), "Select next cell or quit data entry");
        EXPECT_NE(r.grid().CellBackColor(c.row, c.col), Color(0x80FFFF));
    }
    EXPECT_EQ(r.table().Header(2), "signal");
    EXPECT_EQ(r.table().Dimension(1), "[g]");
    EXPECT_EQ(r.table().At(1, 2), Cell::FromText("7"));
    EXPECT_EQ(r.grid().TextMatrix(4, 1), "7");
    EXPECT_TRUE(r.table().Modified);

    // Quitting returns the mode to "Open", restores the title and unlocks the menus.
    r.Button("cmdExitEntry");
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(r.editor().EditMode, "Open");
    EXPECT_EQ(r.data()->TitleText(), "Display of Reze");
    EXPECT_EQ(r.grid().FixedRows(), 3);
    EXPECT_TRUE(r.program().IsEnabled("mnuModify"));
    const QStringList before = Contents(r.table());
    r.Click(3, 1); // disarmed: nothing happens, nothing is asked
    EXPECT_FALSE(r.entry()->isVisible());
    EXPECT_EQ(Contents(r.table()), before);
    EXPECT_TRUE(r.ask().Done());
}

// The walk covers just the added row or column, and the cells that were there before keep their
// contents.
TEST(Entry, AddedRowAndColumnAreWalkedAndAnEmptyOneIsNoChange) {
    Reze r;
    r.Open(kThreeByTwo);
    r.Menu("mnuAddRowItem");
    EXPECT_EQ(r.table().RowCount, 4);
    // Three rows for numbers, headers and dimensions plus four table rows make seven.
    EXPECT_EQ(r.grid().Rows(), 7);
    EXPECT_EQ(r.grid().TextMatrix(6, 0), "4");
    EXPECT_EQ(r.data()->TitleText(), "Add ROW to existing table");
    // The first prompt alone offers to leave the row empty. Its "Column1:" has no space, unlike
    // the later prompts, and the text is compared exactly.
    EXPECT_EQ(r.proceed(), "Column1:\nEnter VALUE4 and press ENTER\nor leave row empty");
    // Growing the table does not count as a change until something is entered.
    EXPECT_FALSE(r.table().Modified);
    r.Enter("4");
    EXPECT_EQ(r.proceed(), "Column 2:\nEnter VALUE4 and press ENTER");
    r.Enter("40");
    EXPECT_EQ(r.proceed(), "Reze input complete.\nRemember to save (as a new) file");
    EXPECT_EQ(r.table().At(2, 4), Cell::FromText("40"));
    EXPECT_EQ(r.table().At(2, 3), Cell::FromText("30")); // the old rows stay
    // Unlike the walk over a whole table, a finished added row keeps the File menu locked until
    // the exit button is pressed.
    EXPECT_FALSE(r.program().IsEnabled("mnuFile"));
    r.Button("cmdExitEntry");

    r.Menu("mnuAddColItem");
    EXPECT_EQ(r.table().ColumnCount, 3);
    EXPECT_EQ(r.grid().TextMatrix(0, 3), "3");
    EXPECT_EQ(r.proceed(), "Column 3:\nEnter HEADER and press ENTER\nor leave column empty");
    // Header, dimension and three values. The table has four rows by now, so one more value is
    // still asked for.
    for (const char* t : {"z", "u", "1", "2", "3"}) r.Enter(t);
    EXPECT_EQ(r.proceed(), "Column 3:\nEnter VALUE4 and press ENTER");
    r.Enter("");
    EXPECT_EQ(r.proceed(), "Reze input complete.\nRemember to save (as a new) file");
    EXPECT_EQ(r.table().Header(3), "z");
    EXPECT_EQ(r.table().Header(1), "x");
    EXPECT_EQ(r.table().Dimension(2), "[A]");

    // An added column left empty changes no data.
    Reze e;
    e.Open(kThreeByTwo);
    e.Menu("mnuAddColItem");
    // Quitting at the first prompt keeps the new column but leaves it blank. Its dimension is
    // empty and not "[]", because no entry was completed.
    e.Button("cmdExitEntry");
    EXPECT_EQ(e.table().ColumnCount, 3);
    EXPECT_EQ(e.table().Header(3), "");
    EXPECT_EQ(e.table().Dimension(3), "");
    EXPECT_TRUE(e.table().At(3, 2).IsMissing());
    EXPECT_FALSE(e.table().Modified);
}

TEST(Entry, DeletingRowsAndColumnsAsksAndMarksTheTableModified) {
    Reze r;
    r.Open(kThreeByTwo);
    r.Menu("mnuDelRowItem");
    EXPECT_EQ(r.data()->TitleText(), "Delete ROW from existing table");
    EXPECT_EQ(r.proceed(), "Click on row\nto be deleted");
    r.ask().ExpectMessage("Confirm DELETION of row 2", AnswerNo);
    // Grid row 4 is table row 2. Answering No leaves the table, the prompt and the Modified flag
    // as they were.
    r.Click(4, 1);
    EXPECT_EQ(r.table().RowCount, 3);
    EXPECT_EQ(r.proceed(), "Click on row\nto be deleted");
    EXPECT_FALSE(r.table().Modified);
    r.ask().ExpectMessage("Confirm DELETION of row 2", AnswerYes);
    r.Click(4, 2);
    EXPECT_EQ(r.table().RowCount, 2);
    // The old row 3, with 3 and 30, has moved up into place 2.
    EXPECT_EQ(r.table().At(1, 2), Cell::FromText("3"));
    EXPECT_EQ(r.table().At(2, 2), Cell::FromText("30"));
    // Three heading rows plus the two rows left.
    EXPECT_EQ(r.grid().Rows(), 5);
    EXPECT_EQ(r.grid().TextMatrix(4, 2), "30");
    EXPECT_EQ(r.label("lblRows")->text(), " 2 row(s)");
    EXPECT_EQ(r.proceed(),
              "Row 2 has been deleted,\nremaining rows were renumbered.\nSelect next row !\nor quit data entry");
    EXPECT_TRUE(r.table().Modified);
    r.Button("cmdExitEntry");

    r.Menu("mnuDelColItem");
    EXPECT_EQ(r.proceed(), "Click on column\nto be deleted");
    r.ask().ExpectMessage("Confirm DELETION of column 1", AnswerYes);
    r.Click(3, 1);
    EXPECT_EQ(r.table().ColumnCount, 1);
    EXPECT_EQ(r.table().Header(1), "y");
    // The old column 2 is now column 1, so its first value, 10, is found there.
    EXPECT_EQ(r.table().At(1, 1), Cell::FromText("10"));
    EXPECT_EQ(
        r.proceed(),
        "Column 1 has been deleted,\nremaining columns were renumbered.\nSelect next column !\nor quit data entry");
    // The last column is kept: a data file needs one.
    r.ask().ExpectMessage(LastColumnText());
    // The mode stays on after a deletion, so this click is handled as well; it brings the notice
    // in place of a confirmation.
    r.Click(3, 1);
    EXPECT_EQ(r.table().ColumnCount, 1);
    r.Button("cmdExitEntry");

    r.Menu("mnuDelRowItem");
    r.ask().ExpectMessage("Confirm DELETION of row 1", AnswerYes);
    // The table now holds 10 and 30 in one column. Deleting row 1 leaves 30, which the refused
    // click on the last row must not remove.
    r.Click(3, 1);
    EXPECT_EQ(r.table().RowCount, 1);
    r.ask().ExpectMessage(LastRowText());
    r.Click(3, 1);
    EXPECT_EQ(r.table().RowCount, 1);
    EXPECT_EQ(r.table().At(1, 1), Cell::FromText("30"));
    EXPECT_TRUE(r.ask().Done());
}

// The table is built directly in the shared state, with a file name and the mode "Open" set before
// frmData is shown, so the window treats it like an opened file.
TEST(Entry, ATableAsLargeAsAFileHoldsGetsNoMoreRows) {
    Reze r;
    r.table().Resize(MaxTableCount, 1);
    r.table().FilePath = "big.dat";
    r.program().Unload("frmTitlePage");
    r.editor().EditMode = "Open";
    r.program().Show("frmData");
    r.ask().ExpectMessage(TooManyRowsText());
    r.Menu("mnuAddRowItem");
    EXPECT_EQ(r.table().RowCount, MaxTableCount);
    // The menu sets a mode before the window tries to start it, so a refused start has to put
    // "Open" back and leave the menus usable.
    EXPECT_EQ(r.editor().EditMode, "Open");
    EXPECT_TRUE(r.program().IsEnabled("mnuModify"));
    EXPECT_TRUE(r.ask().Done());
}

// Both tries follow an edit mode that was entered and quit, so the font is changed in a window
// that has already been used for editing.
TEST(Entry, FontInTableRebuildsTheDisplayInTheChosenFont) {
    Reze r;
    r.Open(kThreeByTwo);
    r.Menu("mnuChangeItem");
    r.Button("cmdExitEntry");
    const FontSpec before = r.state().MainFont;
    r.ask().ExpectFont({"Courier New", 12, true, false}, false); // cancelled: nothing changes
    r.Menu("mnuFontsItem");
    EXPECT_EQ(r.state().MainFont, before);
    r.Menu("mnuDelRowItem");
    r.Button("cmdExitEntry");
    r.ask().ExpectFont({"Courier New", 12, true, false});
    r.Menu("mnuFontsItem");
    // The window is looked up again, since the new font makes the program rebuild the display. The
    // mode and the title must come through unchanged.
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(r.editor().EditMode, "Open");
    EXPECT_EQ(r.state().MainFont, (FontSpec{"Courier New", 12, true, false}));
    EXPECT_EQ(r.grid().GridFont().Name, "Courier New");
    EXPECT_EQ(r.data()->TitleText(), "Display of Reze");
    EXPECT_TRUE(r.ask().Done());
}
