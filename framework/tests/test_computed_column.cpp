// The computed-column file shell without windows: the road of one file, the reader, the attach,
// the header entry and the save question.
#include "AskSaveModifiedTable.h"
#include "CompletePairs.h"
#include "ComputedColumn.h"
#include "NumberText.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "TestTables.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {
const char* const kSaveQuestion = "The Reze File has been modified. Should the changes be saved?";
const char* const kContinue = "Unreadable entry was eliminated. Do you like to continue reading data ?";
} // namespace

// Feeds each result into the next step, so the walk checks both the moves and the events that must
// change nothing, such as Attached while still "Open" or Described while still "Calc".
TEST(RoadState, TheRoadOfOneFile) {
    struct Step {
        RoadEvent event;
        const char* to;
    };
    // Read, compute, attach, describe, compute again, attach again, choose anew, close.
    const Step walk[] = {
        {RoadEvent::Computed, ""}, // nothing computed before a file is read
        {RoadEvent::FileRead, "Open"},      {RoadEvent::Attached, "Open"},  {RoadEvent::Computed, "Calc"},
        {RoadEvent::Described, "Calc"},     {RoadEvent::Attached, "Added"}, {RoadEvent::Described, "Complete"},
        {RoadEvent::Computed, "Calc"},      {RoadEvent::Attached, "Added"}, {RoadEvent::Computed, "Calc"},
        {RoadEvent::ChooseVectors, "Open"}, {RoadEvent::FileClosed, ""},
    };
    // The empty state means that no file is open, and the walk ends there again.
    QString road;
    for (const Step& s : walk) {
        road = NextRoadState(road, s.event);
        EXPECT_EQ(road, s.to) << int(s.event);
    }
    // A new read and a close lead to the same state from anywhere.
    for (const char* from : {"", "Open", "Calc", "Added", "Complete"}) {
        EXPECT_EQ(NextRoadState(from, RoadEvent::FileRead), "Open") << from;
        EXPECT_EQ(NextRoadState(from, RoadEvent::FileClosed), "") << from;
        // A column can be attached just after a computation and not twice in a row: attaching
        // moves the road on to "Added", where the data file is offered instead.
        EXPECT_EQ(AttachOffered(from), QString(from) == "Calc") << from;
        EXPECT_EQ(DataFileOffered(from), QString(from) == "Added" || QString(from) == "Complete") << from;
    }
}

TEST(RoadState, EveryReadThatGaveATableStartsTheRoadAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dat");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three data rows of two columns, with a header and a dimension for each column. The "q" in
    // the second row is the unreadable entry that raises the question, with one more good row
    // behind it.
    f.write("3,2\r\n\"a\",\"[]\",\"b\",\"[]\"\r\n1,2\r\nq,4\r\n5,6\r\n");
    f.close();
    // Yes goes on reading and No stops, but either way a table remains, so the road must restart
    // at "Open" in both cases.
    for (int answer : {AnswerYes, AnswerNo}) {
        ScriptedPrompter p;
        SharedState s(p);
        s.RoadState = "Added";                                          // a header entry of the last file was under way
        p.ExpectMessage("", AnswerOk).ExpectMessage(kContinue, answer); // the number parser's warning first
        EXPECT_TRUE(ReadEditableDataFile(s, path));
        EXPECT_EQ(s.RoadState, "Open") << answer;
    }
    ScriptedPrompter p;
    SharedState s(p);
    s.RoadState = "Complete";
    p.ExpectMessage("This is not a correct data file. Select another one");
    // A file that cannot be read returns false and must leave the state alone, because the earlier
    // table is still the one in use.
    EXPECT_FALSE(ReadEditableDataFile(s, dir.filePath("none.dat")));
    EXPECT_EQ(s.RoadState, "Complete"); // nothing was read: the table and its road stay
}

TEST(AttachComputedColumn, EachValueStandsInTheRowOfItsPoint) {
    ScriptedPrompter p;
    SharedState s(p);
    // A nullptr is an empty cell, so the second column already has a gap in row 3 before anything
    // is attached.
    s.Table = TableOf({{"1", "2", "3", "4"}, {"2.1", "3.9", nullptr, "7.8"}});
    s.RoadState = "Calc";
    // Row 3 had no point; the values of rows 1, 2 and 4 (row 2 without a value).
    AttachComputedColumn(s, {{1, 2.0}, {2, std::nullopt}, {4, 8.123456789}});
    const DataTable& t = s.Table;
    ASSERT_EQ(t.ColumnCount, 3);
    // Rounding is at its default here, so the cell holds the text made with 5 digits and a width
    // of 10, not the full number.
    EXPECT_EQ(t.At(3, 1), Cell::FromText(FormatSignificant(2.0, 5, 10)));
    EXPECT_TRUE(t.At(3, 2).IsMissing());
    // Row 3 was left out of the list and row 2 was listed without a value; both end as missing
    // cells. Filling the column by list position instead would put 8.12 into row 3.
    EXPECT_TRUE(t.At(3, 3).IsMissing());
    EXPECT_EQ(t.At(3, 4), Cell::FromText(FormatSignificant(8.123456789, 5, 10)));
    EXPECT_DOUBLE_EQ(*FiniteValue(t.At(2, 2)), 3.9); // the old columns stay
    // The new column starts with an empty header and dimension; the user enters them later through
    // EnterColumnDescription.
    EXPECT_EQ(t.Headers, QStringList({"c1", "c2", ""}));
    EXPECT_EQ(t.Dimensions, QStringList({"[u1]", "[u2]", ""}));
    EXPECT_TRUE(t.Modified);
    EXPECT_EQ(s.RoadState, "Added");

    // Written and read back, the empty cells stay empty and the values stay in their rows.
    QTemporaryDir dir;
    // WriteDataFile takes its target from the table, so the path has to be set before the call.
    s.Table.FilePath = dir.filePath("attached.dat");
    ASSERT_TRUE(WriteDataFile(s));
    ScriptedPrompter p2;
    SharedState back(p2);
    ASSERT_TRUE(ReadEditableDataFile(back, s.Table.FilePath));
    EXPECT_TRUE(back.Table.At(3, 3).IsMissing());
    // Compared with the stored cell and not with 8.123456789, since the digits beyond the rounded
    // text are already gone when the file is written.
    EXPECT_DOUBLE_EQ(*FiniteValue(back.Table.At(3, 4)), *FiniteValue(t.At(3, 4)));
    EXPECT_DOUBLE_EQ(*FiniteValue(back.Table.At(3, 1)), 2.0);
}

// The width grows with the digits: 4 digits go with 9 and 2 with 7. With rounding off the table's
// digits are ignored, so the third case gives 5 and 10 although its setting says 4.
TEST(AttachComputedColumn, TheTextFollowsTheRoundingOfTheTable) {
    const double v = 1234.56789;
    struct Case {
        bool on;
        int digits;
        QString text;
    };
    const Case cases[] = {{true, 4, FormatSignificant(v, 4, 9)},
                          {true, 2, FormatSignificant(v, 2, 7)},
                          {false, 4, FormatSignificant(v, 5, 10)}};
    for (const Case& c : cases) {
        ScriptedPrompter p;
        SharedState s(p);
        s.Table = TableOf({{"1", "2", "3"}});
        s.Table.RoundingOn = c.on;
        s.Table.RoundingDigits = c.digits;
        AttachComputedColumn(s, {{2, v}});
        EXPECT_EQ(s.Table.At(2, 2), Cell::FromText(c.text)) << c.on << c.digits;
        // Adding a column resizes the table, and a resize that reset the display settings would
        // show up here.
        EXPECT_EQ(s.Table.RoundingOn, c.on); // the new size keeps the table's display
    }
    // Guards the cases themselves: if both formats gave the same text, the test could not tell
    // rounding on from rounding off.
    EXPECT_NE(FormatSignificant(v, 4, 9), FormatSignificant(v, 5, 10));
}

// Goes through the whole entry twice. The table starts with two columns, so the new ones are 3 and
// 4, and the prompts must name the column just attached.
TEST(ColumnDescription, AttachingTwiceDescribesEachNewColumn) {
    ScriptedPrompter p;
    SharedState s(p);
    s.Table = TableOf({{"1", "2", "3"}, {"4", "5", "6"}});
    s.ExitStatus = "";
    const QString xPrompt = "Select column for independent (or dummy) variable x";
    s.RoadState = "Open";
    DataWindowEntry e = DataWindowOnLoad(s, xPrompt);
    // With the road at "Open" there is nothing to describe, so the caller's own prompt comes back
    // with the hint about column 0.
    EXPECT_EQ(e.Proceed, xPrompt + "\n(choose col. 0 if x is index 1 ... N)");
    EXPECT_EQ(e.Step, 1);
    EXPECT_FALSE(e.Entering);
    for (int column : {3, 4}) {
        // Set by hand in place of a real computation; attaching then moves it to "Added", which is
        // what makes the load ask for a header.
        s.RoadState = "Calc";
        AttachComputedColumn(s, {{1, 1.5}});
        e = DataWindowOnLoad(s, xPrompt);
        const QString head = "New data vector in column " + QString::number(column);
        EXPECT_EQ(e.Proceed, head + ":\nEnter HEADER and press ENTER");
        EXPECT_TRUE(e.Entering);
        // DataWindowOnLoad returns the step without the test relying on it being stored, so it is
        // put into the state here. EnterColumnDescription reads it to decide whether a text is the
        // header, step 1, or the dimension, step 2.
        s.DataWindowStep = e.Step;
        EXPECT_EQ(EnterColumnDescription(s, "fit" + QString::number(column)),
                  head + ":\nEnter DIMENSION and press ENTER\nBrackets [ ] are added automatically");
        EXPECT_EQ(s.DataWindowStep, 2);
        EXPECT_EQ(EnterColumnDescription(s, "mg"), head + ":\nRemember to save the file");
        EXPECT_EQ(s.Table.Header(column), "fit" + QString::number(column));
        EXPECT_EQ(s.Table.Dimension(column), "[mg]");
        EXPECT_EQ(s.RoadState, "Complete");
        // Once the description is complete, a reload no longer asks for anything. The reminder to
        // save stays until the exit status is "Saved".
        EXPECT_EQ(DataWindowOnLoad(s, xPrompt).Proceed, head + "\nRemember to save the file");
        s.ExitStatus = "Saved";
        EXPECT_EQ(DataWindowOnLoad(s, xPrompt).Proceed, head);
        // Cleared so that the second column's reminder is not hidden by the first one's save.
        s.ExitStatus = "";
    }
    EXPECT_EQ(s.Table.Header(3), "fit3"); // the first attached column stays
    // Enter on empty texts: an empty header, the dimension "[]".
    s.RoadState = "Calc";
    // An empty list still adds a column, number 5, with nothing but missing cells.
    AttachComputedColumn(s, {});
    // The window's load is not run for this column, so the entry is set back to the header step by
    // hand.
    s.DataWindowStep = 1;
    EnterColumnDescription(s, "");
    EnterColumnDescription(s, "");
    EXPECT_EQ(s.Table.Header(5), "");
    EXPECT_EQ(s.Table.Dimension(5), "[]");
}

// Of the three answers just Cancel stops the caller. No goes on as well, but leaves the table
// marked as modified and the file unwritten.
TEST(AskSaveModifiedTable, AnswersAndWhatTheyLeave) {
    QTemporaryDir dir;
    struct Case {
        bool modified;
        int answer;
        bool goesOn;
        const char* status;
        bool written;
    };
    const Case cases[] = {
        {false, 0, true, "before", false},
        {true, AnswerYes, true, "Saved", true},
        {true, AnswerNo, true, "NotSaved", false},
        {true, AnswerCancel, false, "Exit", false},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        SharedState s(p);
        s.Table = TableOf({{"1", "2", "3"}});
        // Modified flag and answer are part of the name, so a file written by one case cannot be
        // mistaken for the output of another.
        s.Table.FilePath = dir.filePath(QString("f%1%2.dat").arg(c.modified).arg(c.answer));
        s.Table.Modified = c.modified;
        s.ExitStatus = "before";
        // An unmodified table must not raise the question; its exit status stays "before" and its
        // answer 0.
        if (c.modified) p.ExpectMessage(kSaveQuestion, c.answer);
        EXPECT_EQ(AskSaveModifiedTable(s), c.goesOn);
        EXPECT_EQ(s.ExitStatus, c.status);
        EXPECT_EQ(QFile::exists(s.Table.FilePath), c.written);
        // The mark is cleared by a successful write and by nothing else in these cases.
        EXPECT_EQ(s.Table.Modified, c.modified && !c.written);
        EXPECT_EQ(s.MessageAnswer, c.answer);
        EXPECT_TRUE(p.Done());
    }
}

TEST(CompletePairs, TheRowNumberAsAbscissaAndTheRowOfEachPair) {
    // Column 1 has a gap in row 2 and column 2 in row 3, so each way of pairing them drops
    // different rows.
    const DataTable t = TableOf({{"1", nullptr, "3", "4"}, {"5", "6", nullptr, "8"}});
    // Without the switch column 0 is no column: no pairs, as the regression programs expect.
    EXPECT_EQ(CollectCompletePairs(t, 0, 2).Count, 0);
    // With the switch on, column 0 stands for the row number. Only the gap in y counts then, which
    // leaves rows 1, 2 and 4.
    const CompletePairs rows = CollectCompletePairs(t, 0, 2, true);
    ASSERT_EQ(rows.Count, 3);
    // Compares just the first three entries, as many as Count says are valid.
    EXPECT_EQ(std::vector<double>(rows.X.begin(), rows.X.begin() + 3), (std::vector<double>{1, 2, 4}));
    EXPECT_EQ(std::vector<int>(rows.Rows.begin(), rows.Rows.begin() + 3), (std::vector<int>{1, 2, 4}));
    const CompletePairs columns = CollectCompletePairs(t, 1, 2, true);
    ASSERT_EQ(columns.Count, 2);
    // The index counts pairs from 0 and the value is a table row counted from 1: the second
    // complete pair comes from row 4.
    EXPECT_EQ(columns.Rows[1], 4);
    EXPECT_EQ(CollectCompletePairs(t, 1, 0, true).Count, 0); // y is always a column
}
