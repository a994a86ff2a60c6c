/*
 * Checks the calculations and decisions behind the windows without opening one. Most of the way
 * leads through a Session: the click on a column loads its values and proposes a range, OK turns
 * three texts into a range choice, and Accept bins with that choice. The class table, the result
 * rows and the axis scale are then read from the state this leaves behind. Boxes the program would
 * show are scripted beforehand, in the order they appear. Tests of a single calculation fill a
 * BinTable by hand instead, and then have to set each field that the calculation reads.
 */
#include "Distributions.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "Statistics.h"
#include "binner/Binning.h"
#include "binner/ClassTable.h"
#include "binner/GraphValues.h"
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace qv;
using namespace qv::binner;

namespace {

// A table whose column j holds columns[j - 1]; shorter columns leave their lower cells empty.
DataTable Table(const std::vector<std::vector<double>>& columns) {
    size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    DataTable t;
    t.Resize(static_cast<int>(rows), static_cast<int>(columns.size()));
    // At takes the column first and then the row, both counted from 1. Seventeen significant
    // digits are enough to bring a double back from its text unchanged.
    for (size_t j = 0; j < columns.size(); ++j)
        for (size_t r = 0; r < columns[j].size(); ++r)
            t.At(static_cast<int>(j + 1), static_cast<int>(r + 1)) =
                Cell::FromText(QString::number(columns[j][r], 'g', 17));
    return t;
}

// Both ends belong to the result, so Range(1, 4) has four values, one too few for an analysis.
std::vector<double> Range(int from, int to) {
    std::vector<double> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// The prompter has to stand before the state: members are built in the order of their declaration,
// and the state is built from the prompter.
struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    BinnerState st;

    // The single-vector road: confirm the column, OK with the three fields, Accept.
    BinOutcome Bin(int column, const QString& from, const QString& to, const QString& bins) {
        prompter.ExpectMessage("Confirm column " + QString::number(column) + " as data vector", AnswerYes);
        const ColumnClickOutcome click = ChooseDataColumn(state, st, column);
        // The checks in here are EXPECT and not ASSERT, because an ASSERT returns without a value
        // and so cannot stand in a function that returns one. The steps after a failed check
        // therefore still run.
        EXPECT_EQ(click.Result.Next, BinnerNext::RangeDialog);
        // OK gets the shared state but not the binner's own, so its result is just a proposal.
        // Accept below is the call that writes to st.
        const RangeOkOutcome ok = RangeDialogOk(state, {from, to, bins});
        EXPECT_TRUE(ok.Ok);
        return RangeDialogAccept(state, st, ok.Choice);
    }
};

// The values 1 .. 10 in 4 classes over 1 .. 10. Independent check: mean 5.5 and
// s = sqrt(82.5/9) = 3.0276504; the expected counts from 0.5 erfc(-z/sqrt 2) (Python's math
// module) at the boundaries' z agree with the suite's normal polynomial to the digits shown.
TEST(BinVectors, WorkedExampleOneToTen) {
    Session s;
    s.state.Table = Table({Range(1, 10)});
    ASSERT_EQ(s.Bin(1, "1", "10", "4").Next, BinnerNext::Graph);
    const BinTable& t = s.st.Table;
    EXPECT_DOUBLE_EQ(t.Mean[0], 5.5);
    EXPECT_NEAR(t.StdDev[0], 3.0276504, 5E-8);
    EXPECT_DOUBLE_EQ(t.BinWidth, 2.25);
    // 1, 2, 3 | 4, 5 | 6, 7 | 8, 9. The value 10 is missing here because it counts in the right
    // tail.
    EXPECT_EQ(t.BinCounts[0], (std::vector<int>{3, 2, 2, 2}));
    EXPECT_EQ(t.LeftTail[0], 0);
    EXPECT_EQ(t.RightTail[0], 1); // RangeEnd itself
    // The four classes hold 9 of the 10 values. The last tenth is in the right tail.
    EXPECT_NEAR(t.CumulativePercent[3], 90, 1E-12);
    EXPECT_EQ(t.HighestCount, 3);
    EXPECT_NEAR(t.StudentT, 2.2628, 5E-5);
    EXPECT_EQ(s.st.HistogramScale.YEnd, 4);

    const ClassTable ct = ComputeClassTable(t);
    // The range lies symmetrically about the mean 5.5, so the expected counts mirror each other.
    // The observed counts do not, which is why the first and the last term below differ.
    const double expected[] = {1.601, 2.713, 2.713, 1.601};
    // Each term is (observed - expected)² / expected, for the second class (2 - 2.713)² / 2.713 =
    // 0.1874.
    const double chi[] = {1.2226, 0.1874, 0.1874, 0.0995};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ct.Classes[i].Expected, expected[i], 5E-4) << i;
        EXPECT_NEAR(ct.Classes[i].ChiSquare, chi[i], 5E-5) << i;
    }
    EXPECT_NEAR(ct.Left.Expected, 0.686, 5E-4);
    EXPECT_NEAR(ct.Right.Expected, 0.686, 5E-4);
    EXPECT_NEAR(ct.Left.ChiSquare, 0.6860, 5E-5);
    EXPECT_NEAR(ct.Right.ChiSquare, 0.1437, 5E-5);
    EXPECT_NEAR(ct.GrandTotals.ChiSquare, 2.5266, 5E-5);
    EXPECT_NEAR(ct.GrandTotals.Percent, 100, 1E-9);
    EXPECT_NEAR(ct.GrandTotals.DeltaCp, 1, 1E-12); // the right tail takes what the rest leaves

    const std::vector<QStringList> rows = ClassTableTexts(t);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[2],
              (QStringList{"1", "1", "3.25", "3", "30.00", "30.00", "-1.486", "-0.743", "0.1601", "1.601", "1.2226"}));
    // The table has two sums: row 6 covers the classes, 9 events, and row 11 adds the tails to
    // reach all 10.
    EXPECT_EQ(rows[6][0], "sum");
    EXPECT_EQ(rows[6][3], "9"); // the classes alone
    EXPECT_EQ(rows[8][1], "Contributions from regions to the left of bin 1 and to the right of bin 4");
    EXPECT_EQ(rows[9],
              (QStringList{"left", "-inf", "1", "0", "0.00", "0.00", "-inf", "-1.486", "0.0686", "0.686", "0.6860"}));
    EXPECT_EQ(rows[10][0], "right");
    EXPECT_EQ(rows[10][5], "100.00");
    EXPECT_EQ(rows[11][3], "10");
    EXPECT_EQ(rows[11][10], "2.5266");

    const std::vector<QStringList> results = BinnerResultRows(s.st);
    ASSERT_EQ(results.size(), 13u);
    EXPECT_EQ(results[6][1], FormatSignificant(2.2628, 3, 8));
    // 5.5 ± 2.2628 * 3.0277 for a value. The next row divides the half width by sqrt(10) for the
    // mean. The texts are built with the program's own formatter, so the numbers are tested and
    // not the layout.
    EXPECT_EQ(results[7][1], FormatSignificant(-1.3511, 5, 10) + " ... " + FormatSignificant(12.351, 5, 10));
    EXPECT_EQ(results[8][1], FormatSignificant(3.3335, 5, 10) + " ... " + FormatSignificant(7.6665, 5, 10));
    EXPECT_EQ(results[11][1], "4");
}

TEST(LoadBinVectors, ProposedClassesAndTooFewValues) {
    struct Case {
        int n;
        int bins;
    };
    // 24 and 25 lie on both sides of a step in the proposal. The figures fit the whole part of the
    // square root plus one: 25 gives 5 + 1, 24 gives 4 + 1 and 5 gives 2 + 1.
    for (const Case c : {Case{25, 6}, Case{24, 5}, Case{5, 3}}) {
        Session s;
        s.state.Table = Table({Range(1, c.n)});
        // A click on a column would set these two. The values are loaded directly here, so the
        // test names the column itself.
        s.st.Table.FirstColumn = s.st.Table.LastColumn = 1;
        EXPECT_EQ(LoadBinVectors(s.state, s.st).Next, BinnerNext::RangeDialog);
        EXPECT_EQ(s.st.Table.Bins, c.bins) << c.n;
        EXPECT_EQ(LoadRangeDialog(s.st.Table).Proposed, QString::number(c.bins));
        EXPECT_EQ(s.st.Table.RangeStart, 1);
        EXPECT_EQ(s.st.Table.RangeEnd, c.n);
    }
    Session s;
    s.state.Table = Table({Range(1, 4)});
    s.st.Table.FirstColumn = s.st.Table.LastColumn = 1;
    s.prompter.ExpectMessage(QString("Less than 5 data points") + "\n" + "Choose other vector(s)");
    EXPECT_EQ(LoadBinVectors(s.state, s.st).Next, BinnerNext::DataWindow);
    // A refused column leaves no values behind in a table that had none before.
    EXPECT_TRUE(s.st.Table.Values.empty());

    // After a run, a refused column leaves the run's column and results as they were.
    Session r;
    r.state.Table = Table({Range(1, 10), Range(1, 3)});
    ASSERT_EQ(r.Bin(1, "1", "10", "4").Next, BinnerNext::Graph);
    r.prompter.ExpectMessage("Confirm column 2 as data vector", AnswerYes);
    r.prompter.ExpectMessage(QString("Less than 5 data points") + "\n" + "Choose other vector(s)");
    EXPECT_EQ(ChooseDataColumn(r.state, r.st, 2).Result.Next, BinnerNext::DataWindow);
    // The refused column 2 must not show up as the analysed one, since the results still belong to
    // column 1.
    EXPECT_EQ(r.st.Table.AnalysedColumn, 1);
    EXPECT_EQ(BinnerResultRows(r.st)[0], (QStringList{"abscissa is column", "1"}));
}

TEST(BinVectors, ClassesClosedOnTheLeft) {
    BinTable t;
    // The values sit on and beside the class boundaries 0, 1, 2, 3 and 4, with two of them so
    // large that their distance in class widths fits no integer type.
    t.Values = {{0, 0.5, 1, 1.999, 2, 3.5, 4, -0.001, 1E300, -1E300}};
    t.Counts = {10};
    t.RangeStart = 0;
    t.RangeEnd = 4;
    t.Bins = 4;
    t.BinWidth = 1;
    // The result -1 stands for a run in which no vector was refused.
    ASSERT_EQ(BinVectors(t), -1);
    // 0, 0.5 | 1, 1.999 | 2 | 3.5. A value on a boundary belongs to the class that starts there,
    // and as no class starts at 4, the value 4 falls to the right tail together with 1E300.
    EXPECT_EQ(t.BinCounts[0], (std::vector<int>{2, 2, 1, 1})); // 1 and 2 go up, 4 goes right
    EXPECT_EQ(t.LeftTail[0], 2);                               // far outside any 16-bit class number as well
    EXPECT_EQ(t.RightTail[0], 2);
    // Two values in the left tail and two in class 1 make 4 of 10.
    EXPECT_NEAR(t.CumulativePercent[0], 40, 1E-12); // the left tail is included
}

// A class whose expected count is 0 shows a term of 0 rather than dividing by it.
TEST(ClassTable, ZeroExpectedGivesZeroTerm) {
    BinTable t;
    // The mean is 0.5 and s about 0.55, so the second class starts at 500, some 900 standard
    // deviations away. The normal area there comes out as exactly 0 in a double.
    t.Values = {{0, 1, 0, 1, 0, 1}};
    t.Counts = {6};
    t.RangeStart = 0;
    t.RangeEnd = 1000;
    t.Bins = 2;
    t.BinWidth = 500;
    ASSERT_EQ(BinVectors(t), -1);
    const ClassTable ct = ComputeClassTable(t);
    EXPECT_EQ(ct.Classes[1].Expected, 0);
    EXPECT_EQ(ct.Classes[1].ChiSquare, 0);
    // A single division by 0 would turn the total into infinity or NaN, so the total is checked as
    // well.
    EXPECT_TRUE(std::isfinite(ct.GrandTotals.ChiSquare));
}

// A refused OK must change nothing in a finished binning. It reports which field is to be cleared,
// or none where the entry was readable but out of bounds.
TEST(RangeDialog, RefusalsLeaveTheTable) {
    struct Case {
        RangeEntry entry;
        QString message; // "" : no box of its own
        RangeField cleared;
    };
    // A width of 0 and a negative one are treated alike, and 1.4 classes are refused like 1. An
    // empty field brings no box, just the order to clear it, while unreadable text brings both.
    const Case cases[] = {
        {{"5", "5", "3"}, "Entry for RANGE TO is to small. Try again", RangeField::None},
        {{"5", "1", "3"}, "Entry for RANGE TO is to small. Try again", RangeField::None},
        {{"1", "10", "1"}, "Entry for BINS to small. Try again", RangeField::None},
        {{"1", "10", "1.4"}, "Entry for BINS to small. Try again", RangeField::None},
        {{"1", "10", "40000"}, "Entry for BINS is too large (at most 32759). Try again", RangeField::None},
        {{"", "10", "3"}, "", RangeField::RangeStart},
        {{"1", "abc", "3"}, "Entry 'abc' is not a readable number.*", RangeField::RangeEnd},
        {{"1", "10", ""}, "", RangeField::Selected},
    };
    for (const Case& c : cases) {
        Session s;
        s.state.Table = Table({Range(1, 10)});
        ASSERT_EQ(s.Bin(1, "1", "10", "4").Next, BinnerNext::Graph);
        // A copy of the whole table, so the comparison after OK does not look at the same object
        // twice.
        const BinTable before = s.st.Table;
        if (!c.message.isEmpty()) s.prompter.ExpectMessage(c.message);
        const RangeOkOutcome ok = RangeDialogOk(s.state, c.entry);
        SCOPED_TRACE((c.entry.RangeStart + " " + c.entry.RangeEnd + " " + c.entry.Selected).toStdString());
        EXPECT_FALSE(ok.Ok);
        EXPECT_EQ(ok.Clear, c.cleared);
        // The status of the failed entry is reset, so the next entry does not start with the old
        // failure.
        EXPECT_EQ(s.state.InputStatus, "");
        EXPECT_TRUE(s.prompter.Done());
        EXPECT_EQ(s.st.Table.Bins, before.Bins);
        EXPECT_EQ(s.st.Table.RangeEnd, before.RangeEnd);
    }
}

// OK shows the boundaries of what was typed, but only Accept bins: OK then Exit leaves the
// binning whole, so the class table still matches its counts.
TEST(RangeDialog, OkThenExitKeepsTheBinning) {
    Session s;
    s.state.Table = Table({Range(1, 10)});
    ASSERT_EQ(s.Bin(1, "1", "10", "4").Next, BinnerNext::Graph);
    const RangeOkOutcome ok = RangeDialogOk(s.state, {"0", "12", "6"});
    ASSERT_TRUE(ok.Ok);
    // (12 - 0) / 6 = 2, and six classes have seven boundaries.
    EXPECT_EQ(ok.Boundaries,
              QStringList({FormatSignificant(0.0, 4, 9), FormatSignificant(2.0, 4, 9), FormatSignificant(4.0, 4, 9),
                           FormatSignificant(6.0, 4, 9), FormatSignificant(8.0, 4, 9), FormatSignificant(10.0, 4, 9),
                           FormatSignificant(12.0, 4, 9)})
                  .join("  --- "));
    // Exit: nothing is committed.
    EXPECT_EQ(s.st.Table.Bins, 4);
    EXPECT_EQ(s.st.Table.RangeStart, 1);
    EXPECT_EQ(ClassTableTexts(s.st.Table).size(), 12u);
    EXPECT_TRUE(s.st.Table.IsBinned());
    // Accept commits and bins again.
    ASSERT_EQ(RangeDialogAccept(s.state, s.st, ok.Choice).Next, BinnerNext::Graph);
    EXPECT_EQ(s.st.Table.Bins, 6);
    // 1 | 2, 3 | 4, 5 | 6, 7 | 8, 9 | 10. The range now reaches beyond the largest value, so all
    // ten are in classes and both tails are empty.
    EXPECT_EQ(s.st.Table.BinCounts[0], (std::vector<int>{1, 2, 2, 2, 2, 1}));
    EXPECT_EQ(ClassTableTexts(s.st.Table).size(), 14u);
    EXPECT_EQ(s.st.HistogramScale.XStart, 0);
    EXPECT_EQ(s.st.HistogramScale.XEnd, 12);
}

TEST(RangeDialog, AcceptWithoutSpreadWarns) {
    Session s;
    s.state.Table = Table({{3, 3, 3, 3, 3}});
    s.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    ASSERT_EQ(ChooseDataColumn(s.state, s.st, 1).Result.Next, BinnerNext::RangeDialog);
    s.prompter.ExpectMessage("Sxx=0, End of calculations");
    // The choice holds start, end, range width, number of classes and class width: 2 to 4 in two
    // classes of width 1. The equal values lie well inside, so the refusal comes from their
    // missing spread and not from the range.
    EXPECT_EQ(RangeDialogAccept(s.state, s.st, {2, 4, 2, 2, 1}).Next, BinnerNext::DataWindow);
    // Nothing half-binned reaches a table.
    EXPECT_FALSE(s.st.Table.IsBinned());
    EXPECT_TRUE(BinnerResultRows(s.st).empty());
    const std::vector<QStringList> rows = ClassTableTexts(s.st.Table);
    // Eight fixed rows and the two classes of the choice. Five values would have been given three,
    // so the layout follows the accepted choice even though the binning failed, and the cells for
    // events stay empty.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[2][3], "");
}

// Column 3 analysed, then stacked up to another column: 3 .. 12 (10 vectors) is accepted,
// 3 .. 13 refused, as are the other wrong clicks, each with its box.
TEST(StackChoice, ColumnsAndRefusals) {
    // Column j holds j, 2j .. 6j, so its mean is 3.5 j and its maximum 6 j. The statistics below
    // therefore tell which column they came from.
    std::vector<std::vector<double>> columns;
    for (int j = 1; j <= 13; ++j) columns.push_back({1.0 * j, 2.0 * j, 3.0 * j, 4.0 * j, 5.0 * j, 6.0 * j});
    Session s;
    s.state.Table = Table(columns);
    ASSERT_EQ(s.Bin(3, "0", "40", "5").Next, BinnerNext::Graph);
    s.prompter.ExpectMessage(
        "Plot stacked histograms for several data vectors\nclick YES for plotting, NO for removing", AnswerYes);
    EXPECT_EQ(AskStack(s.state, s.st).Next, BinnerNext::DataWindow);
    EXPECT_EQ(ProceedInstruction(s.st), "Which columns are to be stacked ?\nClick on column for first vector");

    // The stack may not start above the analysed column, which is 3 here. A refused click leaves
    // the step as it was, so the next click is again taken as the first vector.
    s.prompter.ExpectMessage(
        "The first vector can not be higher than the vector already analyzed !  Choose other column");
    EXPECT_EQ(ChooseDataColumn(s.state, s.st, 4).Result.Next, BinnerNext::DataWindow);
    s.prompter.ExpectMessage("Confirm column 3 as first vector", AnswerYes);
    EXPECT_EQ(ChooseDataColumn(s.state, s.st, 3).ProceedText,
              "Column 3 is first vector.\nSelect column for last vector");
    // The step decides how the next click is read. At 2 the click names the last vector.
    EXPECT_EQ(s.state.DataWindowStep, 2);

    const struct {
        int column;
        QString message;
    } refused[] = {
        {3, "The last vector can not be the same as the first one"},
        {2, "The last vector can not be lower than the vector already analyzed !  Choose other column"},
        {13, "Too many vectors (>10) !  Choose other column"},
    };
    for (const auto& r : refused) {
        s.prompter.ExpectMessage(r.message);
        EXPECT_EQ(ChooseDataColumn(s.state, s.st, r.column).Result.Next, BinnerNext::DataWindow);
        // A refusal must not touch the single binning, so there is still one vector in the table.
        EXPECT_EQ(s.st.Table.VectorCount, 1);
    }
    s.prompter.ExpectMessage("Confirm column 12 as last vector", AnswerYes);
    EXPECT_EQ(ChooseDataColumn(s.state, s.st, 12).Result.Next, BinnerNext::Graph);
    // This is a reference, so the checks after the second AskStack see the table as that call has
    // left it.
    const BinTable& t = s.st.Table;
    EXPECT_EQ(t.VectorCount, 10);
    EXPECT_EQ(t.Bins, 5);                  // the single run's classes stay
    EXPECT_DOUBLE_EQ(t.Mean[9], 3.5 * 12); // statistics of the last vector, column 12
    const std::vector<QStringList> results = BinnerResultRows(s.st);
    ASSERT_EQ(results.size(), 17u);
    EXPECT_EQ(results[15], (QStringList{"first vector (bottom)", "3"}));
    EXPECT_EQ(results[16], (QStringList{"last vector (top)", "12"}));
    EXPECT_TRUE(s.prompter.Done());

    // Stack answered No: the analysed column alone again, read and binned anew.
    s.prompter.ExpectMessage(
        "Plot stacked histograms for several data vectors\nclick YES for plotting, NO for removing", AnswerNo);
    EXPECT_EQ(AskStack(s.state, s.st).Next, BinnerNext::Graph);
    EXPECT_EQ(t.VectorCount, 1);
    EXPECT_EQ(t.FirstColumn, 3);
    EXPECT_DOUBLE_EQ(t.Mean[0], 3.5 * 3);
    EXPECT_DOUBLE_EQ(t.Maximum[0], 18);
    // The classes are those of the single run, 0 .. 40 in five of width 8, with boundaries at 8,
    // 16, 24 and 32.
    EXPECT_EQ(t.BinCounts[0], (std::vector<int>{2, 3, 1, 0, 0})); // 3, 6 | 9, 12, 15 | 18
    EXPECT_EQ(BinnerResultRows(s.st).size(), 13u);
}

// Columns 1 to 3 are to be stacked and the middle one cannot be used. The user names just the two
// ends, so the columns between them are checked after the last vector has been confirmed.
TEST(StackChoice, EmptyOrFlatColumnRefused) {
    struct Case {
        std::vector<double> second;
        QString message;
    };
    // The three equal values are turned down for their missing spread and not for being fewer than
    // five.
    const Case cases[] = {
        {{}, "Column 2 contains no values\nChoose other vector(s)"},
        {{7, 7, 7}, "Std. dev of vector 2 = 0, End of calculations"},
    };
    for (const Case& c : cases) {
        Session s;
        s.state.Table = Table({Range(1, 10), c.second, Range(2, 11)});
        ASSERT_EQ(s.Bin(1, "1", "10", "4").Next, BinnerNext::Graph);
        // Mode and step are set directly to the point where the program waits for the first
        // vector, without the question that AskStack puts before it.
        s.st.StackMode = StackStacked;
        s.state.DataWindowStep = 1;
        s.prompter.ExpectMessage("Confirm column 1 as first vector", AnswerYes);
        ChooseDataColumn(s.state, s.st, 1);
        s.prompter.ExpectMessage("Confirm column 3 as last vector", AnswerYes);
        s.prompter.ExpectMessage(c.message);
        EXPECT_EQ(ChooseDataColumn(s.state, s.st, 3).Result.Next, BinnerNext::DataWindow);
        EXPECT_EQ(s.st.Table.VectorCount, 1); // the single binning stays whole
        EXPECT_TRUE(s.st.Table.IsBinned());
        EXPECT_TRUE(s.prompter.Done());
    }
}

// The relative limits divide by the mean. With a mean of 0 there is nothing to divide by, and both
// rows show the text for a value that was not calculated.
TEST(Results, RelativeLimitsOfMeanZeroAndNegative) {
    struct Case {
        std::vector<double> values;
        QString ci;
    };
    // The second column has the mean -10 and s = sqrt(10 / 4) = 1.5811. The division uses the size
    // of the mean, 10, so the percentage stays positive. Five values leave 4 degrees of freedom
    // for t.
    const Case cases[] = {
        {{-2, -1, 0, 1, 2}, NotCalculated},
        {{-12, -11, -10, -9, -8}, "±" + FormatSignificant(100 * 1.5811388 * StudentT95(4) / 10, 3, 8) + "  % rel"},
    };
    for (const Case& c : cases) {
        Session s;
        s.state.Table = Table({c.values});
        ASSERT_EQ(s.Bin(1, "-20", "20", "4").Next, BinnerNext::Graph);
        const std::vector<QStringList> rows = BinnerResultRows(s.st);
        EXPECT_EQ(rows[9][1], c.ci);
        if (c.ci == NotCalculated) {
            EXPECT_EQ(rows[10][1], NotCalculated);
        }
    }
}

// With two vectors each strip has 0.7 of the full height: 5 * 0.7 = 3.5. The lower one runs from
// -2.5 to 1.0 and the upper one from -1.0 to 2.5, so they overlap between -1 and 1. A single
// vector keeps its ordinate.
TEST(GraphValues, StackedProbabilityOrdinate) {
    EXPECT_DOUBLE_EQ(StackFactor(2), 0.7);
    EXPECT_DOUBLE_EQ(StackFactor(1), 1);
    EXPECT_NEAR(StackedZ(-2.5, 0, 2), -2.5, 1E-12);
    EXPECT_NEAR(StackedZ(2.5, 0, 2), 1.0, 1E-12);
    EXPECT_NEAR(StackedZ(-2.5, 1, 2), -1.0, 1E-12);
    EXPECT_NEAR(StackedZ(2.5, 1, 2), 2.5, 1E-12);
    EXPECT_DOUBLE_EQ(StackedZ(0.7, 0, 1), 0.7);
}

TEST(GraphValues, ProbabilityPointsLeaveOutTheTwoLargest) {
    BinTable t;
    // The values are out of order on purpose of the check: the points must come out sorted.
    t.Values = {{5, 1, 4, 2, 3}};
    t.Counts = {5};
    const std::vector<GraphPoint> p = ProbabilityPoints(t, 0);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].X, 1);
    EXPECT_EQ(p[2].X, 3);
    // The ordinate belongs to rank / count, here 2 / 5 for the second smallest. The largest value
    // would stand at 5 / 5 = 1, for which the normal distribution has no finite quantile.
    EXPECT_DOUBLE_EQ(p[1].Y, NormalQuantile(0.4));
}

TEST(GraphValues, HistogramBoxesCutAndStrips) {
    BinTable t;
    t.VectorCount = 3;
    t.RangeStart = 0;
    t.Bins = 2;
    t.BinWidth = 5;
    // One row for each vector. The boxes come out vector by vector, two classes at a time, so b[4]
    // is the first class of the third vector.
    t.BinCounts = {{2, 9}, {1, 0}, {3, 3}};
    GraphScale g;
    g.XStart = 1;
    g.XEnd = 8;
    g.YStart = 0;
    g.YEnd = 9;
    g.YRange = 9;
    const std::vector<HistogramBox> b = HistogramBoxes(t, g);
    ASSERT_EQ(b.size(), 6u);
    // The classes reach from 0 to 10 but the axis only from 1 to 8, so the first box loses its
    // left edge and the second its right one.
    EXPECT_EQ(b[0].Left, 1); // cut at the axis ends
    EXPECT_EQ(b[1].Right, 8);
    // Three vectors share the ordinate 0 .. 9 in strips of height 3. A count of 2 is drawn at 2 /
    // 3, the full count 9 at 3, and the third strip starts at 6.
    EXPECT_NEAR(b[0].Top, 2.0 / 3, 1E-12); // a third of its height
    EXPECT_NEAR(b[1].Top, 3, 1E-12);       // at YEnd: the top of its strip
    EXPECT_NEAR(b[4].Bottom, 6, 1E-12);    // the third strip
}

// The overlay has the area of the histogram (count x class width) with the system's 6.285714.
TEST(GraphValues, NormalOverlayPeak) {
    BinTable t;
    t.VectorCount = 1;
    t.Values = {{1, 2, 3}};
    t.Counts = {3};
    t.Mean = {2};
    t.StdDev = {1};
    t.BinWidth = 0.5;
    GraphScale g;
    g.XStart = 0;
    g.XEnd = 4;
    g.XRange = 4;
    g.YStart = 0;
    g.YRange = 3;
    const std::vector<GraphPoint> p = NormalOverlayPoints(t, 0, g);
    ASSERT_EQ(p.size(), 52u); // the first point twice, then 51 steps of 0.08
    EXPECT_DOUBLE_EQ(p.back().X, 4);
    // The step is 4 / 50 = 0.08. As the first point is there twice, index 26 lies 25 steps from
    // the start: 25 * 0.08 = 2, the mean, where the curve has its peak.
    EXPECT_NEAR(p[26].X, 2, 1E-12);
    // Count times class width over s and the root, with s = 1: 1.5 / 2.507, about 0.598.
    EXPECT_NEAR(p[26].Y, 3 * 0.5 / std::sqrt(6.285714), 1E-12);
}

// A column of the doubles themselves (no text in between).
DataTable RealColumn(const std::vector<double>& values) {
    DataTable t;
    t.Resize(static_cast<int>(values.size()), 1);
    // The rows of the table start at 1 and the vector at 0, hence the r - 1.
    for (int r = 1; r <= t.RowCount; ++r) t.At(1, r) = Cell::FromReal(values[static_cast<size_t>(r - 1)]);
    return t;
}

// The range dialog's defaults taken as they stand: OK and Accept.
struct DefaultsTaken {
    RangeDialogTexts shown;
    RangeOkOutcome ok;
    BinOutcome accepted;
};
DefaultsTaken TakeDefaults(Session& s, const std::vector<double>& values) {
    s.state.Table = RealColumn(values);
    s.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    EXPECT_EQ(ChooseDataColumn(s.state, s.st, 1).Result.Next, BinnerNext::RangeDialog);
    DefaultsTaken d;
    d.shown = LoadRangeDialog(s.st.Table);
    // The texts go back exactly as the dialog showed them, so any digit lost in the display would
    // show up in the binning.
    d.ok = RangeDialogOk(s.state, {d.shown.RangeStart, d.shown.RangeEnd, d.shown.Selected});
    // Without a successful OK there is no choice to accept. The outcome then keeps its initial
    // value, and the caller's check of ok tells the reason.
    if (d.ok.Ok) d.accepted = RangeDialogAccept(s.state, s.st, d.ok.Choice);
    return d;
}

TEST(RangeDialog, DefaultsCanBeAcceptedAsShown) {
    struct Case {
        std::vector<double> values;
        QString from, to;
    };
    // The expected texts have as many digits as the data need. Around 1E8 four digits would give
    // 1.000E+08 for both ends, while 1 .. 10 is exact with four.
    const Case cases[] = {
        {Range(1, 10), " 1.000", " 10.00"}, // four digits, as ever
        {{1E8 + 0.001, 1E8 + 0.002, 1E8 + 0.003, 1E8 + 0.004, 1E8 + 0.005, 1E8 + 0.006},
         " 100000000.001",
         " 100000000.006"},
        {{12.3456, 14, 15.5, 17, 19.87}, " 12.3456", " 19.87"}, // 12.35 would leave 12.3456 out
        {{2E30, 3E30, 4E30, 5E30, 6E30}, " 2.00E+30", " 6.00E+30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        Session s;
        const DefaultsTaken d = TakeDefaults(s, c.values);
        EXPECT_EQ(d.shown.RangeStart, c.from);
        EXPECT_EQ(d.shown.RangeEnd, c.to);
        EXPECT_NE(d.shown.Xmin, d.shown.Xmax);
        ASSERT_TRUE(d.ok.Ok);
        EXPECT_TRUE(s.prompter.Done());
        ASSERT_EQ(d.accepted.Next, BinnerNext::Graph);
        // No value is lost to the left; the largest lies on the range's end, in the right tail.
        const BinTable& t = s.st.Table;
        EXPECT_EQ(t.LeftTail[0], 0);
        EXPECT_EQ(t.RightTail[0], 1);
        // Each class boundary is told from its neighbours.
        const QStringList boundaries = d.ok.Boundaries.split("  --- ");
        // One boundary more than there are classes. The text is split at the same separator that
        // OK puts between them.
        ASSERT_EQ(boundaries.size(), t.Bins + 1);
        for (qsizetype i = 1; i < boundaries.size(); ++i) EXPECT_NE(boundaries[i - 1], boundaries[i]);
    }
}

TEST(LoadBinVectors, ExtremesBeyondTheSearchStartValues) {
    // Values all above 1E30, or all below -1E30: the extremes are theirs.
    for (double sign : {1.0, -1.0}) {
        Session s;
        // The values are not in order, and the largest in size stands in the middle, so the
        // extremes cannot be taken from the ends of the column.
        s.state.Table = RealColumn({2E30 * sign, 3E30 * sign, 6E30 * sign, 4E30 * sign, 5E30 * sign});
        s.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
        ASSERT_EQ(ChooseDataColumn(s.state, s.st, 1).Result.Next, BinnerNext::RangeDialog);
        // With the sign turned the roles change: 6E30 is the maximum of the first column, -6E30
        // the minimum of the second.
        EXPECT_EQ(s.st.Table.Minimum[0], sign > 0 ? 2E30 : -6E30);
        EXPECT_EQ(s.st.Table.Maximum[0], sign > 0 ? 6E30 : -2E30);
        EXPECT_EQ(s.st.Table.RangeStart, s.st.Table.Minimum[0]);
    }
}

// The column confirmed and its default range (its smallest to its largest value) accepted with
// the proposed classes, widened by a tenth of its magnitude where it is no range.
BinOutcome BinWithDefaultRange(Session& s, const std::vector<double>& values, const QString& refusal = {}) {
    s.state.Table = RealColumn(values);
    s.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    EXPECT_EQ(ChooseDataColumn(s.state, s.st, 1).Result.Next, BinnerNext::RangeDialog);
    if (!refusal.isEmpty()) s.prompter.ExpectMessage(refusal);
    const BinTable& t = s.st.Table;
    // The class width stays 0 until the range is settled, because the widening below changes it.
    RangeChoice c{t.RangeStart, t.RangeEnd, t.RangeWidth, t.Bins, 0};
    // A constant column has the width 0. Five times 3.3 is widened by 0.33 on both sides to 2.97
    // .. 3.63, so the range itself is valid and the refusal has to come from the calculation.
    if (!(c.RangeWidth > 0)) {
        c.RangeStart -= std::fabs(c.RangeStart) / 10;
        c.RangeEnd += std::fabs(c.RangeEnd) / 10;
        c.RangeWidth = c.RangeEnd - c.RangeStart;
    }
    c.BinWidth = c.RangeWidth / c.Bins;
    return RangeDialogAccept(s.state, s.st, c);
}

TEST(BinVectors, TheSameFileInOtherUnitsGetsTheSameDecisionsAndScaledResults) {
    // A column with a spread, one whose spread is a rounding of its values (a few units in the
    // last place of 1) and a constant one, at their own scale and scaled by 1E-60 and 1E60.
    const std::vector<double> spread{9.71, 10.02, 10.4, 9.88, 10.13, 9.95, 10.6, 9.5};
    const double ulp = std::ldexp(1.0, -52);
    // The values differ in the last bits, so the range has a width above 0 and is not widened. The
    // spread must still be recognised as rounding and refused like that of the constant column.
    const std::vector<double> noise{1, 1 + ulp, 1 + 2 * ulp, 1, 1 + 3 * ulp};
    const std::vector<double> constant{3.3, 3.3, 3.3, 3.3, 3.3};
    Session unscaled;
    ASSERT_EQ(BinWithDefaultRange(unscaled, spread).Next, BinnerNext::Graph);
    const BinTable& b = unscaled.st.Table;
    for (double factor : {1E-60, 1.0, 1E60}) {
        SCOPED_TRACE(factor);
        // The vector is taken by value, so the original stays as it is for the next factor.
        const auto scaled = [factor](std::vector<double> v) {
            for (double& x : v) x *= factor;
            return v;
        };
        Session s;
        ASSERT_EQ(BinWithDefaultRange(s, scaled(spread)).Next, BinnerNext::Graph);
        const BinTable& a = s.st.Table;
        EXPECT_EQ(a.BinCounts, b.BinCounts);
        EXPECT_EQ(a.LeftTail, b.LeftTail);
        EXPECT_EQ(a.RightTail, b.RightTail);
        // The ratio is compared with 1 instead of the difference with 0. At the factor 1E-60 any
        // difference would be far below an absolute tolerance, and the check could not fail.
        for (auto [x, y] : {std::pair{a.Mean[0], b.Mean[0]},
                            {a.StdDev[0], b.StdDev[0]},
                            {a.BinWidth, b.BinWidth},
                            {a.RangeStart, b.RangeStart},
                            {s.st.HistogramScale.XTick, unscaled.st.HistogramScale.XTick}})
            EXPECT_NEAR(x / (y * factor), 1, 1E-12);
        const ClassTable ca = ComputeClassTable(a), cb = ComputeClassTable(b);
        // Chi-square is made of counts and has no unit, so it is compared without the factor.
        EXPECT_NEAR(ca.GrandTotals.ChiSquare, cb.GrandTotals.ChiSquare, 1E-10);
        for (const std::vector<double>* flat : {&noise, &constant}) {
            Session f;
            EXPECT_EQ(BinWithDefaultRange(f, scaled(*flat), "Sxx=0, End of calculations").Next, BinnerNext::DataWindow);
            EXPECT_TRUE(f.prompter.Done());
            EXPECT_FALSE(f.st.Table.IsBinned());
        }
    }
}

TEST(RangeDialog, LimitsBeyondTheRangeOfNumbersAreRefused) {
    // The standard deviation of these is a number, the upper limit of a value is not.
    Session s;
    // The mean is 1.6E308 and s about 7.9E306. With t = 2.776 for 4 degrees of freedom the upper
    // limit would be about 1.82E308, above the largest double of about 1.80E308.
    EXPECT_EQ(BinWithDefaultRange(s, {1.5E308, 1.6E308, 1.7E308, 1.55E308, 1.65E308},
                                  "Limits beyond the range of numbers, End of calculations")
                  .Next,
              BinnerNext::DataWindow);
    EXPECT_TRUE(s.prompter.Done());
    // Nothing of it reaches a table.
    EXPECT_FALSE(s.st.Table.IsBinned());
    EXPECT_TRUE(BinnerResultRows(s.st).empty());
}

} // namespace
