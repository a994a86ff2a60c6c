// The editor's table routines without windows.
#include "AskSaveModifiedTable.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "reze/TableEdit.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::reze;

namespace {
// Builds a table in which each cell tells its own place: row i, column j holds 10 * i + j as text.
// At takes the column first and counts from 1, so At(2, 3) is row 3, column 2 and holds "32".
DataTable Numbered(int rows, int columns) {
    DataTable t;
    t.Resize(rows, columns);
    for (int j = 1; j <= columns; ++j) {
        t.Header(j) = "h" + QString::number(j);
        t.Dimension(j) = "[d" + QString::number(j) + "]";
        for (int i = 1; i <= rows; ++i) t.At(j, i) = Cell::FromText(QString::number(10 * i + j));
    }
    return t;
}
} // namespace

// Restoring is bounded by the sizes passed, by the backup and by the table. A 3 x 2 backup put
// into a 4 x 3 table leaves the added row and column missing, and put into a 1 x 1 table it fills
// the single cell with "11".
TEST(TableBackup, RestoresWhatFitsIntoTheResizedTable) {
    DataTable t = Numbered(3, 2);
    TableBackup b;
    SaveTableBackup(b, t, 3, 2);
    EXPECT_EQ(b.At(2, 3), Cell::FromText("32"));
    DataTable grown;
    grown.Resize(4, 3);
    RestoreTableBackup(b, grown, 4, 3); // only what the backup holds
    EXPECT_EQ(grown.At(2, 3), Cell::FromText("32"));
    EXPECT_TRUE(grown.At(3, 4).IsMissing());
    EXPECT_EQ(grown.Headers, QStringList({"h1", "h2", ""}));
    DataTable shrunk;
    shrunk.Resize(1, 1);
    RestoreTableBackup(b, shrunk, 3, 2); // only what the table holds
    EXPECT_EQ(shrunk.At(1, 1), Cell::FromText("11"));
}

TEST(TableEdit, AddAndDeleteRowsAndColumns) {
    DataTable t = Numbered(3, 2);
    TableBackup b;
    // New rows and columns go to the end, so the existing cells keep their indexes and the added
    // cells are missing.
    ASSERT_TRUE(AddTableRow(t, b));
    ASSERT_TRUE(AddTableColumn(t, b));
    EXPECT_EQ(t.RowCount, 4);
    EXPECT_EQ(t.ColumnCount, 3);
    EXPECT_EQ(t.At(2, 3), Cell::FromText("32"));
    EXPECT_TRUE(t.At(1, 4).IsMissing());
    EXPECT_EQ(t.Headers, QStringList({"h1", "h2", ""}));
    EXPECT_FALSE(t.Modified); // empty rows and columns hold no data

    // The rows below move up: after row 2 is deleted, the old row 3 is read at row 2, which gives
    // "31" in column 1.
    ASSERT_TRUE(DeleteTableRow(t, b, 2));
    EXPECT_EQ(t.RowCount, 3);
    EXPECT_EQ(t.At(1, 2), Cell::FromText("31"));
    EXPECT_TRUE(t.Modified);
    // Headers and dimensions move along with their cells. The old column 2 becomes column 1, and 3
    // rows by 2 columns leave 6 cells.
    ASSERT_TRUE(DeleteTableColumn(t, b, 1));
    EXPECT_EQ(t.ColumnCount, 2);
    EXPECT_EQ(t.Headers, QStringList({"h2", ""}));
    EXPECT_EQ(t.Dimensions, QStringList({"[d2]", ""}));
    EXPECT_EQ(t.At(1, 2), Cell::FromText("32"));
    EXPECT_EQ(t.Cells.size(), size_t(6));

    // Refused: indexes outside, the last row or column, a table as large as a file holds.
    const DataTable kept = t;
    // Indexes count from 1, so 0 is outside, as is column 3 of the two that are left. A refusal
    // returns false and must leave the table equal to its copy.
    EXPECT_FALSE(DeleteTableRow(t, b, 0));
    EXPECT_FALSE(DeleteTableColumn(t, b, 3));
    DataTable one = Numbered(1, 1);
    EXPECT_FALSE(DeleteTableRow(one, b, 1));
    EXPECT_FALSE(DeleteTableColumn(one, b, 1));
    EXPECT_EQ(one, Numbered(1, 1));
    EXPECT_EQ(t, kept);
    DataTable tall;
    // The limit applies to rows and columns separately, and a table exactly at it can no longer
    // grow.
    tall.Resize(MaxTableCount, 1);
    EXPECT_FALSE(AddTableRow(tall, b));
    EXPECT_EQ(tall.RowCount, MaxTableCount);
    DataTable wide;
    wide.Resize(1, MaxTableCount);
    EXPECT_FALSE(AddTableColumn(wide, b));
}

// The value at column c, row r moves to column r, row c: 0.25 goes from At(2, 1) to At(1, 2), and
// the missing cell from At(1, 3) to At(3, 1). Real, text and missing cells keep their kind.
TEST(TableEdit, TransposeSwapsRowsAndColumns) {
    DataTable t = Numbered(3, 2);
    t.At(2, 1) = Cell::FromReal(0.25);
    t.At(1, 3) = Cell::Missing();
    TableBackup b;
    TransposeTable(t, b);
    EXPECT_EQ(t.RowCount, 2);
    EXPECT_EQ(t.ColumnCount, 3);
    // The old headers and dimensions have no place in the turned table. The new headers are made
    // from the old row numbers and the dimensions are set to a filler.
    EXPECT_EQ(t.Headers, QStringList({"Row 1", "Row 2", "Row 3"}));
    EXPECT_EQ(t.Dimensions, QStringList({"[~]", "[~]", "[~]"}));
    EXPECT_EQ(t.At(1, 2), Cell::FromReal(0.25));
    EXPECT_TRUE(t.At(3, 1).IsMissing());
    EXPECT_EQ(t.At(3, 2), Cell::FromText("32"));
    EXPECT_TRUE(t.Modified);
    // A second transpose brings back the cells but not the names, which now count the rows of the
    // table in between.
    TransposeTable(t, b);
    DataTable expected = Numbered(3, 2);
    expected.At(2, 1) = Cell::FromReal(0.25);
    expected.At(1, 3) = Cell::Missing();
    EXPECT_EQ(t.Cells, expected.Cells);
    EXPECT_EQ(t.Headers, QStringList({"Row 1", "Row 2"}));
}

TEST(TableEdit, WalksOfTheEntryModes) {
    // Collects the path of the entry cursor by feeding each cell back into NextEntryCell until it
    // returns nothing. The first and last column matter to the Import walk; the other modes are
    // tried with the defaults.
    auto walk = [](const QString& mode, GridCell start, int rows, int columns, int first = 1, int last = 0) {
        std::vector<GridCell> cells{start};
        while (auto next = NextEntryCell(mode, cells.back(), rows, columns, first, last)) cells.push_back(*next);
        return cells;
    };
    using V = std::vector<GridCell>;
    // Cells are grid positions, with the header in row 1, the dimension in row 2 and the values
    // from row 3. One table row therefore ends at grid row 3.
    EXPECT_EQ(walk("RowByRow", {1, 1}, 1, 2), (V{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    EXPECT_EQ(walk("ColByCol", {1, 1}, 1, 2), (V{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
    // Table row 3 is grid row 5. The walk covers the new row alone and stops at its last column.
    EXPECT_EQ(walk("AddRow", {5, 1}, 3, 3), (V{{5, 1}, {5, 2}, {5, 3}}));
    EXPECT_EQ(walk("AddCol", {1, 2}, 2, 2), (V{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    // An import has already filled the values, so just the headers and then the dimensions of
    // columns 2 to 3 are visited.
    EXPECT_EQ(walk("Import", {1, 2}, 5, 5, 2, 3), (V{{1, 2}, {1, 3}, {2, 2}, {2, 3}}));
    // A change concerns a single cell, so there is no next one.
    EXPECT_EQ(walk("Change", {3, 1}, 2, 2), (V{{3, 1}}));
}

TEST(TableEdit, CommittedEntries) {
    ScriptedPrompter p;
    SharedState s(p);
    s.Table.Resize(2, 1);
    struct Case {
        GridCell at;
        const char* typed;
        bool stored;
    };
    // The cases run in order on one table of 2 rows. In "1.234,5" the point groups thousands and
    // the comma is the decimal sign, giving 1234.5. An empty entry is valid and means a missing
    // value. "1x" is refused with a message, while grid row 5 lies below the table and is refused
    // without one.
    const Case cases[] = {{{1, 1}, "conc", true}, {{2, 1}, "mg", true},  {{3, 1}, "1.234,5", true},
                          {{4, 1}, "", true},     {{4, 1}, "1x", false}, {{5, 1}, "1", false}};
    p.ExpectMessage("Entry '1x' is not a readable number.*");
    for (const Case& c : cases) EXPECT_EQ(CommitEntryText(s, c.at, c.typed), c.stored) << c.typed;
    EXPECT_EQ(s.Table.Header(1), "conc");
    EXPECT_EQ(s.Table.Dimension(1), "[mg]");
    EXPECT_EQ(s.Table.At(1, 1), Cell::FromText("1234.5"));
    // The refused "1x" must not have replaced the missing value stored just before.
    EXPECT_TRUE(s.Table.At(1, 2).IsMissing());
    EXPECT_EQ(s.InputStatus, "InputError"); // for the caller to clear
    EXPECT_TRUE(s.Table.Modified);
    EXPECT_TRUE(p.Done());
    // Values are numbered from the first one below the two heading rows, so grid row 3 is VALUE1.
    EXPECT_EQ(EntryPromptText({3, 2}), "Column 2:\nEnter VALUE1 and press ENTER");
}

TEST(Import, BlocksSplitAtTabsAndEveryKindOfLineEnd) {
    // A line end closes a line and starts no new one, so a final one adds nothing. An empty line
    // in between counts as a line with one empty field, a tab at the end opens a further empty
    // field, and an empty text has no lines at all.
    const struct {
        QString text;
        QList<QStringList> lines;
    } cases[] = {
        {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t2\r\n3\t4", {{"1", "2"}, {"3", "4"}}}, // the last field of a text without a line end
        {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t2\r3\t4", {{"1", "2"}, {"3", "4"}}},
        {"1\t\t3\r\n\r\n5", {{"1", "", "3"}, {""}, {"5"}}},
        {"7\t", {{"7", ""}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitClipboardBlock(c.text), c.lines) << c.text.toStdString();
}

TEST(Import, PastedValuesAreRealsAndUnreadableFieldsEmpty) {
    ScriptedPrompter p;
    SharedState s(p);
    s.Table.Resize(2, 2);
    s.Table.At(2, 2) = Cell::FromText("22");
    p.ExpectMessage("Entry 'abc' is not a readable number.*");
    // The second line has three fields, the first of them empty, so the 2 x 2 table grows to three
    // columns. The unreadable field is reported once and becomes missing, and the import carries
    // on with the rest.
    const ImportOutcome out = ImportClipboardBlock(s, "1,5\tabc\r\n\t1E-03\t9\r\n", 1, 1);
    ASSERT_TRUE(out.Done);
    EXPECT_EQ(out.LastColumn, 3);
    EXPECT_EQ(s.Table.RowCount, 2);
    EXPECT_EQ(s.Table.ColumnCount, 3);
    EXPECT_EQ(s.Table.At(1, 1), Cell::FromReal(1.5));
    EXPECT_TRUE(s.Table.At(2, 1).IsMissing());
    EXPECT_TRUE(s.Table.At(1, 2).IsMissing());
    // The block overwrites what was there: the former "22" gives way to the real number.
    EXPECT_EQ(s.Table.At(2, 2), Cell::FromReal(0.001));
    EXPECT_EQ(s.Table.At(3, 2), Cell::FromReal(9));
    // The first line has just two fields, so the cell in the new column stays missing.
    EXPECT_TRUE(s.Table.At(3, 1).IsMissing());
    // The status raised by the unreadable field must be cleared, since the import as a whole
    // succeeded.
    EXPECT_EQ(s.InputStatus, "");
    EXPECT_TRUE(s.Table.Modified);
    EXPECT_TRUE(p.Done());

    // A block that would take the table beyond what a file holds changes nothing.
    DataTable before = s.Table;
    QString wide = "1";
    // MaxTableCount added fields and the first one make one column too many, whatever the starting
    // column.
    for (int k = 0; k < MaxTableCount; ++k) wide += "\t1";
    const ImportOutcome refused = ImportClipboardBlock(s, wide, 1, 2);
    EXPECT_FALSE(refused.Done);
    EXPECT_FALSE(refused.Refusal.isEmpty());
    EXPECT_EQ(s.Table, before);
}

TEST(SaveQuestion, AnswersAndTheirOutcome) {
    QTemporaryDir dir;
    const QString question = "The Reze File has been modified. Should the changes be saved?";
    // goesOn is the return value, which tells the caller whether closing may continue. An
    // unmodified table goes on without a question and keeps the former status, here "before".
    struct Case {
        bool modified;
        int answer;
        bool goesOn;
        const char* status;
        bool written;
    };
    const Case cases[] = {
        {false, 0, true, "before", false},
        {true, AnswerNo, true, "NotSaved", false},
        {true, AnswerCancel, false, "Exit", false},
        {true, AnswerYes, true, "Saved", true},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        SharedState s(p);
        s.Table.Resize(1, 1);
        s.Table.FilePath = dir.filePath("q.dat");
        // The cases share one path, so the file is removed first and its existence shows what this
        // case wrote.
        QFile::remove(s.Table.FilePath);
        s.Table.Modified = c.modified;
        s.ExitStatus = "before";
        if (c.modified) p.ExpectMessage(question, c.answer);
        EXPECT_EQ(AskSaveModifiedTable(s), c.goesOn) << c.answer;
        EXPECT_EQ(s.ExitStatus, c.status);
        EXPECT_EQ(QFile::exists(s.Table.FilePath), c.written);
        // Flags of 0 show that no message was put up for the unmodified table.
        EXPECT_EQ(p.LastFlags(), c.modified ? (YesNoCancel | Question) : 0);
        EXPECT_TRUE(p.Done());
    }
    // A name is asked for when required; a cancelled dialog keeps the old one and asks again.
    ScriptedPrompter p;
    SharedState s(p);
    s.Table.Resize(1, 1);
    s.Table.FilePath = dir.filePath("old.dat");
    s.Table.Modified = true;
    p.ExpectMessage(question, AnswerYes).ExpectSaveFile("").ExpectMessage(question, AnswerCancel);
    // The true argument demands a new name although the table has one. The cancelled dialog leads
    // back to the question, and Cancel there ends the loop with false.
    EXPECT_FALSE(AskSaveModifiedTable(s, true));
    EXPECT_EQ(s.Table.FilePath, dir.filePath("old.dat"));
    EXPECT_TRUE(p.Done());
}

TEST(NewFile, Checks) {
    ScriptedPrompter p;
    SharedState s(p);
    const NewFileCheck ok = CheckNewFile(s, "2.7", "3", "RowByRow");
    // Field 0 means accepted; a refusal gives the number of the box at fault, 2 being the columns.
    // "2.7" is cut to 2 rows, not rounded to 3.
    EXPECT_EQ(ok.Field, 0);
    EXPECT_EQ(ok.Rows, 2);
    EXPECT_EQ(ok.Columns, 3);
    DataTable t;
    t.FilePath = "refused.dat";
    t.Modified = true;
    // The name and flag left by an earlier file must not survive into the new table, or Save could
    // write to that file.
    MakeNewTable(t, 2, 3);
    EXPECT_EQ(t.FilePath, "unnamed file");
    EXPECT_FALSE(t.Modified);
    EXPECT_EQ(t.Cells.size(), size_t(6));
    EXPECT_EQ(t.Headers, QStringList({"", "", ""}));
    // Products beyond a 16-bit count are computed in full.
    p.ExpectMessage("Number of resulting data fields to high (>100000)");
    // 300 * 400 is 120000. Cut to 16 bits it would be 54464, which is below the limit and would
    // pass wrongly.
    EXPECT_EQ(CheckNewFile(s, "300", "400", "ColByCol").Field, 2);
    EXPECT_TRUE(p.Done());
}

TEST(GeneralNumber, Forms) {
    // Up to 15 significant digits are written, so a third ends after 15 threes. A whole number of
    // 15 digits is still written out, 1E+15 takes the exponent form. On the small side 0.0001 is
    // plain and 1.5E-06 has an exponent of at least two digits.
    const std::pair<double, const char*> cases[] = {
        {2, "2"},
        {-0.30103, "-0.30103"},
        {1.5E-06, "1.5E-06"},
        {0.0001, "0.0001"},
        {123456789012345.0, "123456789012345"},
        {1E+15, "1E+15"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (auto [v, text] : cases) EXPECT_EQ(GeneralNumberText(v), text) << v;
}
