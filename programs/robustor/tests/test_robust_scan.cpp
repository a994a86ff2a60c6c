/*
 * Checks the robust outlier scan without any window: a table goes into a Session, StartRobustScan
 * or RobustScan fills the scan state and the two graph scales, and the tests compare these and the
 * text rows made from them. Questions and messages are scripted on the prompter before the call
 * that raises them. Starting on a column sets k to 3.5, while RobustScan alone works with the k it
 * finds. Several tests depend on a refused start leaving the former scan untouched.
 */
#include "ExactArithmetic.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "robustor/RobustScan.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <vector>

using namespace qv;
using namespace qv::robustor;

namespace {

// The same message is expected for a constant column and for one whose MAD is 0 or no more than
// rounding noise.
const QString RangeZero = "Reze range is 0, end of calculations, select other data vector !";

// One column of the given cells (nullopt missing) under a header and dimension.
DataTable ColumnTable(const std::vector<std::optional<double>>& cells) {
    DataTable t;
    t.Resize(static_cast<int>(cells.size()), 2);
    t.Header(1) = "Assay";
    t.Dimension(1) = "[%]";
    for (int r = 1; r <= t.RowCount; ++r) {
        // Numbers go through text and the parser, as if read from a file; a missing value leaves
        // its cell as Resize made it. Columns and rows count from 1, the vector from 0.
        if (cells[r - 1]) t.At(1, r) = Cell::FromText(*ParseNumberQuiet(PlainNumberText(*cells[r - 1])));
        // Column 2 is constant, which gives the tests a column that can be chosen but is refused
        // for its zero range.
        t.At(2, r) = Cell::FromText("7");
    }
    t.FilePath = "/data/scan.dat";
    return t;
}

// The prompter must be declared before state, which is built from it: members are initialised in
// the order of their declaration.
struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    RobustorState rs;
    explicit Session(const std::vector<std::optional<double>>& cells) { state.Table = ColumnTable(cells); }
    ScanStartOutcome Start() { return StartRobustScan(state, rs, 1); }
};

std::vector<std::optional<double>> Cells(std::initializer_list<double> v) { return {v.begin(), v.end()}; }

// The worked examples; the statistics checked independently with Python's statistics module
// (mean, stdev, median).
TEST(RobustScan, WorkedExamples) {
    struct Case {
        std::vector<double> values;
        double median, mad;
        std::vector<double> scores;
        int nr;
        double retainedMean, retainedSd, eqAll, eqRetained, bottomEnd;
    };
    // A score is |x - median| / MAD, and a value goes when its score is above k = 3.5. In the
    // third case the median is 5.5 and the MAD 0.5, so 9 scores 3.5 / 0.5 = 7 and goes, while 7
    // scores 3 and stays. The expected factors equal k times the largest |x - mean| / SD over the
    // largest score: 3.5 * 1.788 / 97 = 0.0645 in the first case. The bottom axis ends at 1.2
    // times the larger of k and the top score, hence 116.4 there but 4.2 where no score reaches
    // 3.5.
    const Case cases[] = {
        {{1, 2, 3, 4, 100},
         3,
         1,
         {2, 1, 0, 1, 97},
         4,
         2.5,
         1.2909944487358056,
         0.06452508421751173,
         2.033316256758894,
         116.4},
        {{1, 2, 3, 4, 5, 6},
         3.5,
         1.5,
         {5.0 / 3, 1, 1.0 / 3, 1.0 / 3, 1, 5.0 / 3},
         6,
         3.5,
         1.8708286933869707,
         2.806243040080456,
         2.806243040080456,
         4.2},
        {{5, 5, 5, 5, 6, 7, 9, 20},
         5.5,
         0.5,
         {1, 1, 1, 1, 1, 3, 7, 29},
         6,
         5.5,
         0.8366600265340756,
         0.28719918171426,
         2.091650066335189,
         34.8},
        {{1, 5, 5, 5, 5, 9, 10, 11},
         5,
         2,
         {2, 0, 0, 0, 0, 2, 2.5, 3},
         8,
         6.375,
         3.3354160160315836,
         1.8800753198979523,
         1.8800753198979523,
         4.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        std::vector<std::optional<double>> cells(c.values.begin(), c.values.end());
        Session s(cells);
        ASSERT_TRUE(s.Start().Success);
        const RobustScanState& scan = s.rs.Scan;
        EXPECT_EQ(scan.N, static_cast<int>(c.values.size()));
        EXPECT_EQ(scan.K, 3.5);
        EXPECT_DOUBLE_EQ(scan.Median, c.median);
        EXPECT_DOUBLE_EQ(scan.MAD, c.mad);
        ASSERT_EQ(scan.Scores.size(), c.scores.size());
        for (size_t i = 0; i < c.scores.size(); ++i) {
            EXPECT_DOUBLE_EQ(scan.Scores[i], c.scores[i]) << i;
            // The flags stand in the order of the values, unlike SortedScores, so index i means
            // the same value in Scores and Eliminated.
            EXPECT_EQ(scan.Eliminated[i], c.scores[i] > 3.5 ? 1 : 0) << i;
        }
        EXPECT_EQ(scan.NR, c.nr);
        EXPECT_EQ(static_cast<int>(scan.Retained.size()), c.nr);
        EXPECT_NEAR(scan.RetainedMean, c.retainedMean, 1E-12);
        EXPECT_NEAR(scan.RetainedSD, c.retainedSd, 1E-12);
        EXPECT_NEAR(scan.EqAll, c.eqAll, 1E-12);
        EXPECT_NEAR(scan.EqRetained, c.eqRetained, 1E-12);
        EXPECT_NEAR(s.rs.BottomScale.YEnd, c.bottomEnd, 1E-12);
        EXPECT_TRUE(std::is_sorted(scan.SortedScores.begin(), scan.SortedScores.end()));
        EXPECT_TRUE(std::is_sorted(scan.SortedClassical.begin(), scan.SortedClassical.end()));
        EXPECT_TRUE(s.prompter.Done());
    }
}

TEST(RobustScan, FiguresOfTheFirstExample) {
    // Empty cells are skipped.
    Session s({1, std::nullopt, 2, 3, std::nullopt, 4, 100});
    ASSERT_TRUE(s.Start().Success);
    const RobustScanState& scan = s.rs.Scan;
    EXPECT_EQ(scan.Values, (std::vector<double>{1, 2, 3, 4, 100}));
    EXPECT_EQ(scan.Deviations, (std::vector<double>{2, 1, 0, 1, 97}));
    EXPECT_EQ(scan.Retained, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(scan.RetainedMedian, 2.5);
    // The retained values get a median and MAD of their own: 1, 2, 3, 4 lie 1.5, 0.5, 0.5 and 1.5
    // from 2.5, and the median of these distances is 1.
    EXPECT_DOUBLE_EQ(scan.RetainedMAD, 1);
    EXPECT_NEAR(scan.RetainedSD, 1.290994, 5E-7);
    EXPECT_NEAR(scan.EqAll, 0.064525, 5E-7);
    EXPECT_NEAR(scan.EqRetained, 2.033316, 5E-7);
    // The robust limits 3 -+ 3.5 MAD.
    EXPECT_DOUBLE_EQ(scan.Median - scan.K * scan.MAD, -0.5);
    EXPECT_DOUBLE_EQ(scan.Median + scan.K * scan.MAD, 6.5);

    // The top scale: the span widened by a twentieth, here to mean -+ 3.1 SD.
    const GraphScale& top = s.rs.TopScale;
    EXPECT_EQ(top.XMin, 1);
    EXPECT_EQ(top.XMax, 100);
    // With an SD of about 43.6 the axis runs from about -113.2 to 157.2. A twentieth of the span
    // 99 would add just 4.95 at each end and leave the marks at mean -+ 3 SD, about -108.9 and
    // 152.9, outside.
    EXPECT_DOUBLE_EQ(top.XStart, 22 - 3.1 * scan.SD);
    EXPECT_DOUBLE_EQ(top.XEnd, 22 + 3.1 * scan.SD);
    EXPECT_EQ(top.YEnd, 2);
    const GraphScale& bottom = s.rs.BottomScale;
    EXPECT_EQ(bottom.XEnd, 1.1);
    EXPECT_EQ(bottom.XTick, 0.2);
    EXPECT_EQ(bottom.YTick, 1);

    const std::vector<ResultRow> rows = RobustResultsRows(scan);
    // The long form of the results, used when something was eliminated: a second block of
    // statistics and two equivalent factors, against 13 rows when nothing goes.
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0], (ResultRow{"abscissa is column", "1"}));
    EXPECT_EQ(rows[1], (ResultRow{"Robustor's k", "3.5"}));
    EXPECT_EQ(rows[4], (ResultRow{"number of data points", "5"}));
    EXPECT_EQ(rows[5].Value, FormatSignificant(22.0, 5, 10));
    EXPECT_EQ(rows[8].Label, "AFTER ELIMINATION:");
    EXPECT_EQ(rows[9], (ResultRow{"number of data points", "4"}));
    EXPECT_EQ(rows[10].Value, FormatSignificant(2.5, 5, 10));
    EXPECT_EQ(rows[16], (ResultRow{"before elimination", QString::fromUtf8(" 0.0645 \u00D7 SD")}));
    EXPECT_EQ(rows[17], (ResultRow{"after elimination", QString::fromUtf8(" 2.03 \u00D7 SD")}));
    // Blank rows separate the blocks; they count in the row numbers used above.
    for (int empty : {2, 7, 12, 13}) EXPECT_EQ(rows[empty], ResultRow{}) << empty;
    EXPECT_EQ(ColumnAxisTitle(s.state.Table, 1), "Assay  [%]");
}

TEST(RobustValuesRows, OneRowPerValue) {
    Session s({1, std::nullopt, 2, 3, 4, 100});
    ASSERT_TRUE(s.Start().Success);
    std::vector<ValuesRow> rows = RobustValuesRows(s.state.Table, s.rs.Scan);
    // Two header rows and one row for each number; the missing second cell gets no row of its own.
    ASSERT_EQ(rows.size(), 2u + 5u);
    EXPECT_EQ(rows[0], (ValuesRow{"i ", "Abscissa x(i)", "Residual", "Student's", "", "crtitical", "retained"}));
    EXPECT_EQ(rows[1], (ValuesRow{"", "", "X(i) - mean", "t-value", "X(i)- median", "Robustor's k", "yes/no"}));
    const RobustScanState& scan = s.rs.Scan;
    // i counts the values, not the file's rows; only 100 is not retained.
    const double scores[] = {2, 1, 0, 1, 97};
    for (int i = 1; i <= 5; ++i) {
        // Value i stands in row i + 1 because rows 0 and 1 are the header.
        const ValuesRow& r = rows[static_cast<size_t>(i + 1)];
        const double x = scan.Values[static_cast<size_t>(i - 1)];
        EXPECT_EQ(r[0], QString::number(i));
        EXPECT_EQ(r[2], FormatSignificant(x - scan.Mean, 3, 8));
        EXPECT_EQ(r[3], FormatSignificant((x - scan.Mean) / scan.SD, 3, 8));
        // The deviation keeps its sign while the score does not: the value 1 shows -2 here and 2
        // in the next column.
        EXPECT_EQ(r[4], FormatSignificant(x - 3, 3, 8));
        EXPECT_EQ(r[5], FormatSignificant(scores[i - 1], 3, 8));
        EXPECT_EQ(r[6], i == 5 ? "no" : "yes");
    }
    EXPECT_EQ(rows[2][1], "1");
    EXPECT_EQ(rows[6][1], "100");

    // Rounded as the data window rounds; a new k changes the retained column.
    s.state.Table.RoundingOn = true;
    s.state.Table.RoundingDigits = 2;
    // 100 is above the largest score, 97, so the outlier is now kept. The scan has to run again
    // before the rows are made, as the flags date from the last run.
    s.rs.Scan.K = 100;
    ASSERT_EQ(RobustScan(s.state, s.rs), ScanOutcome::Done);
    rows = RobustValuesRows(s.state.Table, s.rs.Scan);
    EXPECT_EQ(rows[6][1], FormatSignificant(100.0, 2, 7));
    EXPECT_EQ(rows[6][6], "yes");
}

TEST(RobustScan, NothingEliminatedGivesThirteenRows) {
    Session s(Cells({1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(s.Start().Success);
    const std::vector<ResultRow> rows = RobustResultsRows(s.rs.Scan);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[8].Label, "NO POINTS ELIMINATED !");
    EXPECT_EQ(rows[11].Label, "equivalent classical rule");
    // With nothing eliminated, the factors before and after are the same number, 2.806, so one row
    // is enough.
    EXPECT_EQ(rows[12], (ResultRow{"limit of acceptance", QString::fromUtf8(" 2.81 \u00D7 SD")}));
    EXPECT_EQ(RobustResultsHeaderRows(s.rs.Scan).size(), 5u);
}

// Every run starts afresh: the scan runs on every load of the graph and values windows.
TEST(RobustScan, RunTwiceGivesTheSameCounts) {
    Session s(Cells({5, 5, 5, 5, 6, 7, 9, 20}));
    ASSERT_TRUE(s.Start().Success);
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(RobustScan(s.state, s.rs), ScanOutcome::Done);
        EXPECT_EQ(s.rs.Scan.NR, 6);
        EXPECT_EQ(s.rs.Scan.Retained.size(), 6u);
        // 9 and 20 score 7 and 29 and are the two flagged. Counts or lists carried over from an
        // earlier run would show here as more than 8 flags or an NR above 6.
        EXPECT_EQ(s.rs.Scan.Eliminated, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1}));
    }
    // A K above every score retains all; the bottom axis then reaches 1.2 K.
    s.rs.Scan.K = 40;
    EXPECT_EQ(RobustScan(s.state, s.rs), ScanOutcome::Done);
    EXPECT_EQ(s.rs.Scan.NR, 8);
    // The largest score is 29, so k decides the end of the axis: 1.2 * 40 = 48.
    EXPECT_DOUBLE_EQ(s.rs.BottomScale.YEnd, 48);
    EXPECT_TRUE(s.prompter.Done());
}

TEST(StartRobustScan, RefusalsKeepTheDataWindowAndTheOldScan) {
    struct Case {
        std::vector<std::optional<double>> cells;
        QString message;
        QString proceed;
    };
    // The first column has six rows but four numbers, so the limit of 5 applies to values and not
    // to rows. It also differs from the others in giving no text to proceed with.
    const Case cases[] = {
        {{1, 2, std::nullopt, 3, 4, std::nullopt}, "Less than 5 data points\nChoose other vectors", ""},
        {Cells({4, 4, 4, 4, 4}), RangeZero, "Select column (vector) for analysis"},
        // More than half the values equal: a MAD of 0, refused before the data window goes.
        {Cells({5, 5, 5, 5, 6, 7}), RangeZero, "Select column (vector) for analysis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        Session s(Cells({1, 2, 3, 4, 100}));
        ASSERT_TRUE(s.Start().Success);
        // A k other than the default shows whether a refused start has already reset it to 3.5.
        s.rs.Scan.K = 2;
        s.state.Table = ColumnTable(c.cells);
        s.prompter.ExpectMessage(c.message);
        const ScanStartOutcome out = s.Start();
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.ProceedText, c.proceed);
        EXPECT_EQ(s.prompter.LastFlags(), Exclamation);
        EXPECT_TRUE(s.prompter.Done());
        EXPECT_EQ(s.rs.Scan.N, 5);
        EXPECT_EQ(s.rs.Scan.K, 2);
        // The constant column has 5 values too, so N alone could not tell the old scan from a new
        // one; the old maximum of 100 can.
        EXPECT_EQ(s.rs.TopScale.XMax, 100);
    }
}

TEST(ChooseRobustColumn, QuestionThenScanWithANewK) {
    Session s(Cells({1, 2, 3, 4, 100}));
    s.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerNo);
    EXPECT_FALSE(ChooseRobustColumn(s.state, s.rs, 1).Success);
    // N is still 0 as in a fresh state: answering No ends the choice before any scan.
    EXPECT_EQ(s.rs.Scan.N, 0);
    s.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    EXPECT_TRUE(ChooseRobustColumn(s.state, s.rs, 1).Success);
    EXPECT_EQ(s.prompter.LastFlags(), YesNo | Question);
    // A new column choice resets K.
    s.rs.Scan.K = 1.5;
    // Column 2 holds nothing but 7s, so the confirmation is followed by the refusal, in this
    // order.
    s.prompter.ExpectMessage("Confirm column 2 as data vector", AnswerYes).ExpectMessage(RangeZero);
    EXPECT_FALSE(ChooseRobustColumn(s.state, s.rs, 2).Success);
    // k goes back to 3.5 when a start succeeds, not when the column is confirmed.
    EXPECT_EQ(s.rs.Scan.K, 1.5);
    s.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    EXPECT_TRUE(ChooseRobustColumn(s.state, s.rs, 1).Success);
    EXPECT_EQ(s.rs.Scan.K, 3.5);
    EXPECT_TRUE(s.prompter.Done());
}

TEST(AcceptRobustTable, MoreThanFourRows) {
    Session s(Cells({1, 2, 3, 4, 5}));
    EXPECT_TRUE(AcceptRobustTable(s.state));
    s.state.Table = ColumnTable(Cells({1, 2, 3, 4}));
    s.prompter.ExpectMessage("Less than 5 data rows.\nChoose other file");
    EXPECT_FALSE(AcceptRobustTable(s.state));
    // The same mark that the values window leaves when its scan is refused.
    EXPECT_EQ(s.state.InputStatus, "Error");
    EXPECT_TRUE(s.prompter.Done());
}

// The old k is part of the text, so expecting this prompt again after a bad entry also proves that
// the entry did not change k.
const QString KPrompt = "Old k-value is 3.5\n\nchoose new k-value !";

TEST(ChooseNewK, RefusedAnswersAskAgain) {
    Session s(Cells({1, 2, 3, 4, 100}));
    ASSERT_TRUE(s.Start().Success);
    // Empty: K stays.
    s.prompter.ExpectInput(KPrompt, "");
    EXPECT_FALSE(ChooseNewK(s.state, s.rs));
    EXPECT_EQ(s.rs.Scan.K, 3.5);

    // A single call of ChooseNewK works through the whole chain: each bad entry brings its message
    // and then the question again. The last entry has a decimal comma and is read as 2.5.
    s.prompter.ExpectInput(KPrompt, "abc")
        .ExpectMessage("Entry 'abc' is not a readable number.*")
        .ExpectInput(KPrompt, "0")
        .ExpectMessage("k-value must be greater than 0, try again")
        .ExpectInput(KPrompt, "-2")
        .ExpectMessage("k-value must be greater than 0, try again")
        .ExpectInput(KPrompt, "2,5");
    EXPECT_TRUE(ChooseNewK(s.state, s.rs));
    EXPECT_EQ(s.rs.Scan.K, 2.5);
    EXPECT_EQ(s.state.InputStatus, "");
    // ChooseNewK sets k, and the scan is run separately to bring the counts up to date. At 2.5 the
    // scores 2, 1, 0, 1 stay and 97 goes.
    EXPECT_EQ(RobustScan(s.state, s.rs), ScanOutcome::Done);
    EXPECT_EQ(s.rs.Scan.NR, 4);
    EXPECT_EQ(RobustResultsRows(s.rs.Scan)[1].Value, "2.5");
    EXPECT_TRUE(s.prompter.Done());
}

// A K below every score but the median's retains one value: warned, and nothing is divided by 0.
TEST(ChooseNewK, FewerThanTwoRetainedIsWarned) {
    Session s(Cells({1, 2, 3, 4, 100}));
    ASSERT_TRUE(s.Start().Success);
    s.prompter.ExpectInput(KPrompt, "0.5").ExpectMessage("Less than 2 data points are retained for k = 0.5*");
    // The warning does not refuse the entry: k becomes 0.5 and the call reports success.
    EXPECT_TRUE(ChooseNewK(s.state, s.rs));
    EXPECT_EQ(RobustScan(s.state, s.rs), ScanOutcome::FewRetained);
    const RobustScanState& scan = s.rs.Scan;
    EXPECT_EQ(scan.NR, 1);
    EXPECT_EQ(scan.RetainedMean, 3);
    // One value has no SD, since n - 1 would be 0. The scan stores 0 for it and for the factor
    // that would divide by it, and the result rows print "not calc." instead.
    EXPECT_EQ(scan.RetainedSD, 0);
    EXPECT_EQ(scan.RetainedClassical, std::vector<double>{0});
    EXPECT_EQ(scan.EqRetained, 0);
    EXPECT_TRUE(std::isfinite(scan.EqAll));
    const std::vector<ResultRow> rows = RobustResultsRows(scan);
    EXPECT_EQ(rows[9].Value, "1");
    EXPECT_EQ(rows[11].Value, "not calc.");
    EXPECT_EQ(rows[17].Value, "not calc.");

    // None retained at all.
    s.state.Table = ColumnTable(Cells({1, 2, 4, 5, 100, 7}));
    EXPECT_TRUE(s.Start().Success); // a new scan: K back to 3.5
    // With six values the median 4.5 lies between 4 and 5 and is no value itself. The MAD is 2.5,
    // so the smallest score is 0.5 / 2.5 = 0.2, above this k, and nothing is retained.
    s.rs.Scan.K = 0.1;
    EXPECT_EQ(RobustScan(s.state, s.rs), ScanOutcome::FewRetained);
    EXPECT_EQ(s.rs.Scan.NR, 0);
    EXPECT_EQ(s.rs.Scan.RetainedMean, 0);
    EXPECT_EQ(s.rs.Scan.EqRetained, 0);
    EXPECT_EQ(RobustResultsRows(s.rs.Scan)[10].Value, "not calc.");
    // K not above 0 is refused and changes nothing.
    s.rs.Scan.K = 0;
    // No message is scripted here: RobustScan refuses through its return value, and the results of
    // the run before stay.
    EXPECT_EQ(RobustScan(s.state, s.rs), ScanOutcome::Refused);
    EXPECT_EQ(s.rs.Scan.NR, 0);
    EXPECT_TRUE(s.prompter.Done());
}

// A score of a billion: the bottom axis gets coarser ticks instead of a billion of them.
TEST(RobustScan, HugeScoreKeepsTheTicksDrawable) {
    Session s(Cells({1, 2, 3, 4, 1E9}));
    ASSERT_TRUE(s.Start().Success);
    const GraphScale& b = s.rs.BottomScale;
    EXPECT_DOUBLE_EQ(b.YEnd, 1.2 * (1E9 - 3));
    // The MAD is 1, so the top score is 1E9 - 3 and a tick at every unit would make about 1.2
    // billion of them.
    EXPECT_LE(b.YRange / b.YTick, 1000);
}

// A column of the doubles themselves (no text in between).
DataTable RealColumn(const std::vector<double>& values) {
    // Nothing is printed and parsed on the way, so differences in the last bit of a double
    // survive.
    DataTable t;
    t.Resize(static_cast<int>(values.size()), 1);
    for (int r = 1; r <= t.RowCount; ++r) t.At(1, r) = Cell::FromReal(values[static_cast<size_t>(r - 1)]);
    return t;
}

TEST(StartRobustScan, MeanAndSdOfDataFarFromZeroAgainstExactArithmetic) {
    using namespace qv::testing;
    // Five values near 1E9 a thousandth apart and one far off them, as typed in a file.
    const char* texts[] = {"1000000000.0012", "1000000000.0005", "1000000000.0009",
                           "1000000000.0001", "1000000000.0010", "1000000000.0200"};
    // The six numbers just give the table its size; the next line overwrites them with the texts.
    Session s(Cells({1, 2, 3, 4, 5, 6}));
    for (int r = 1; r <= 6; ++r) s.state.Table.At(1, r) = Cell::FromText(texts[r - 1]);
    ASSERT_TRUE(s.Start().Success);
    const RobustScanState& scan = s.rs.Scan;
    // The median of the last digits is 0.00095 and the MAD 0.00035, so the value ending in 0.0200
    // scores about 54 and goes, while the next largest score is about 2.4.
    ASSERT_EQ(scan.NR, 5);
    // The reference is worked out from the doubles the scan stored, so the rounding of the texts
    // to doubles, spaced about 1.2E-7 apart near 1E9, does not count as an error. Summing plain
    // squares near 1E18 would lose a spread of a thousandth altogether.
    const auto sd = [](const std::vector<double>& v) {
        return std::sqrt(ToLongDouble(ExactSumOfSquares(v)) / static_cast<long double>(v.size() - 1));
    };
    const double all = CorrectDigits(scan.SD, sd(scan.Values));
    const double retained = CorrectDigits(scan.RetainedSD, sd(scan.Retained));
    RecordProperty("sd_digits", QString::number(all, 'f', 1).toStdString());
    RecordProperty("retained_sd_digits", QString::number(retained, 'f', 1).toStdString());
    EXPECT_NEAR(static_cast<long double>(scan.SD) / sd(scan.Values), 1.0L, 1E-12L) << all << " digits";
    EXPECT_NEAR(static_cast<long double>(scan.RetainedSD) / sd(scan.Retained), 1.0L, 1E-12L) << retained;
    EXPECT_GE(CorrectDigits(scan.RetainedMean, ToLongDouble(ExactMean(scan.Retained))), 15);
}

TEST(StartRobustScan, TheSameFileInOtherUnitsGetsTheSameDecisionsAndScaledResults) {
    // A column with an outlier, one whose spread is a rounding of its values (a few units in the
    // last place of 1) and a constant one, at their own scale and scaled by 1E-60 and 1E60.
    const std::vector<double> spread{9.71, 10.02, 10.4, 9.88, 10.13, 9.95, 14.2};
    const double ulp = std::ldexp(1.0, -52);
    // The median is 1 + ulp and the MAD one ulp, not 0, so a comparison with exactly 0 would let
    // this column pass. It has to be refused as rounding noise.
    const std::vector<double> noise{1, 1 + ulp, 1 + 2 * ulp, 1, 1 + 3 * ulp};
    const std::vector<double> constant{3.3, 3.3, 3.3, 3.3, 3.3};
    Session unscaled(Cells({1}));
    unscaled.state.Table = RealColumn(spread);
    ASSERT_TRUE(unscaled.Start().Success);
    const RobustScanState& b = unscaled.rs.Scan;
    ASSERT_EQ(b.NR, 6);
    // A fixed threshold would fail at one of the ends: at 1E-60 it would take the real spread for
    // zero, and at 1E60 it would take the noise, then about 1E44, for a spread.
    for (double factor : {1E-60, 1.0, 1E60}) {
        SCOPED_TRACE(factor);
        const auto scaled = [factor](std::vector<double> v) {
            for (double& x : v) x *= factor;
            return v;
        };
        Session s(Cells({1}));
        s.state.Table = RealColumn(scaled(spread));
        ASSERT_TRUE(s.Start().Success);
        const RobustScanState& a = s.rs.Scan;
        EXPECT_EQ(a.Eliminated, b.Eliminated);
        // These figures carry the unit of the data and must grow with the factor. Scores,
        // equivalent factors and the end of the bottom axis are ratios and are compared unscaled
        // further down.
        for (auto [x, y] : {std::pair{a.Mean, b.Mean},
                            {a.SD, b.SD},
                            {a.Median, b.Median},
                            {a.MAD, b.MAD},
                            {a.RetainedSD, b.RetainedSD},
                            {s.rs.TopScale.XStart, unscaled.rs.TopScale.XStart},
                            {s.rs.TopScale.XTick, unscaled.rs.TopScale.XTick}})
            EXPECT_NEAR(x / (y * factor), 1, 1E-12);
        // The tolerance is relative to the score, so for 10.02, which is the median and scores 0,
        // it demands exactly 0.
        for (size_t i = 0; i < a.Scores.size(); ++i) EXPECT_NEAR(a.Scores[i], b.Scores[i], 1E-12 * b.Scores[i]);
        EXPECT_NEAR(a.EqAll, b.EqAll, 1E-12);
        EXPECT_NEAR(s.rs.BottomScale.YEnd, unscaled.rs.BottomScale.YEnd, 1E-11);
        for (const std::vector<double>* flat : {&noise, &constant}) {
            s.state.Table = RealColumn(scaled(*flat));
            s.prompter.ExpectMessage(RangeZero);
            EXPECT_FALSE(s.Start().Success);
            EXPECT_TRUE(s.prompter.Done());
        }
    }
}

TEST(StartRobustScan, DataNearTheLargestNumbers) {
    // Near 1E300 every statistic is a number; a span beyond the largest number is refused.
    Session s(Cells({1}));
    // Squares of such deviations, about 1E601, are beyond a double, so the SD comes out finite
    // only if the scan does not square them as they stand.
    s.state.Table = RealColumn({1E300, 1.2E300, 0.9E300, 1.5E300, 1.1E300, 9E300});
    ASSERT_TRUE(s.Start().Success);
    for (double v :
         {s.rs.Scan.SD, s.rs.Scan.RetainedSD, s.rs.TopScale.XStart, s.rs.TopScale.XEnd, s.rs.BottomScale.YEnd})
        EXPECT_TRUE(std::isfinite(v)) << v;
    // In the first column the span itself overflows: 3.4E308 against a largest double of about
    // 1.8E308. In the second the span of 1E300 is a number, but with a MAD of 1E-300 the top score
    // would be 1E600.
    for (const std::vector<double>& values : {std::vector<double>{1.7E308, -1.7E308, 1, 2, 3},
                                              std::vector<double>{1E-300, 2E-300, 3E-300, 2E-300, 1E300}}) {
        s.state.Table = RealColumn(values);
        s.prompter.ExpectMessage(
            "Reze range beyond the range of numbers, end of calculations, select other data vector !");
        EXPECT_FALSE(s.Start().Success);
        EXPECT_TRUE(s.prompter.Done());
        // Both refused columns have 5 values, so 6 shows that the scan of the first column is
        // still in place.
        EXPECT_EQ(s.rs.Scan.N, 6);
    }
}

} // namespace
