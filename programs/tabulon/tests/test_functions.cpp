#include "Distributions.h"
#include "NormalDistribution.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "Statistics.h"
#include "tabulon/Functions.h"
#include "tabulon/Output.h"
#include "tabulon/Tables.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::tabulon;

namespace {

// Exact quantiles below were computed with mpmath 1.3 (regularized incomplete gamma and beta
// functions, 25 digits, root by bisection).

TEST(TwoSidedP, SeriesWithTheSystemsPi) {
    for (int f : {1, 2, 3, 4, 7, 200}) EXPECT_DOUBLE_EQ(TwoSidedP(0, f), 1) << f;
    EXPECT_NEAR(TwoSidedP(1, 1), 0.49999958, 5E-9); // exact 0.5; pi is 3.14159 here
    EXPECT_NEAR(TwoSidedP(2, 2), 0.183503, 5E-7);
    EXPECT_NEAR(TwoSidedP(2.776, 4), 0.050023, 5E-7);
    // f = 2 and 3 add no terms of the series.
    const double t = 1.7;
    EXPECT_NEAR(TwoSidedP(t, 2), 1 - std::sin(std::atan(t / std::sqrt(2.0))), 1E-15);
    const double th = std::atan(t / std::sqrt(3.0));
    EXPECT_NEAR(TwoSidedP(t, 3), 1 - 2 * (th + std::cos(th) * std::sin(th)) / 3.14159, 1E-15);
    // Against exact two-sided points of t (p = 0.05): within what the short pi costs.
    EXPECT_NEAR(TwoSidedP(2.262157163, 9), 0.05, 2E-6);
    EXPECT_NEAR(TwoSidedP(12.70620474, 1), 0.05, 2E-6);
    // Every t the program evaluates (the tables up to 5, the graph and a typed t below 4) with
    // every f of 1 .. 200 leaves a probability within (0, 1]: the short pi makes the series end
    // below 0 only far beyond.
    for (int f = 1; f <= 200; ++f)
        for (int k = 1; k <= 500; ++k) {
            const double p = TwoSidedP(k / 100.0, f);
            ASSERT_GT(p, 0) << k / 100.0 << ", " << f;
            ASSERT_LE(p, 1) << k / 100.0 << ", " << f;
        }
}

TEST(CriticalF025, CasesAgainstExactPoints) {
    struct Case {
        double f1, f2;
        double listed; // the documented value of the formula, 0 where none is documented
        double exact;  // upper 2.5 % point of F
        double band;   // relative distance allowed from the exact point (the formulas' own reach)
    };
    const Case cases[] = {
        {1, 1, 646.58, 647.7890115, 0.002}, {2, 2, 39.0002, 39.0, 1E-4},    {10, 10, 3.7184, 3.716791865, 1E-3},
        {3, 3, 0, 15.439182, 0.01},         {4, 4, 0, 9.6045299, 0.01},     {1, 5, 0, 10.006982, 0.01},
        {1, 10, 0, 6.9367282, 0.01},        {1, 200, 0, 5.1003849, 0.01},   {5, 6, 0, 5.9875651, 0.01},
        {5, 20, 0, 3.2890558, 0.01},        {10, 100, 0, 2.1792804, 0.015}, {200, 200, 0, 1.3204498, 0.07},
        {100, 5, 0, 6.0799991, 0.01},       {20, 10, 0, 3.4185435, 0.01},
    };
    for (const Case& c : cases) {
        const double F = CriticalF025(c.f1, c.f2);
        SCOPED_TRACE(testing::Message() << c.f1 << ", " << c.f2);
        if (c.listed != 0) {
            EXPECT_NEAR(F, c.listed, 5E-5 * c.listed);
        }
        EXPECT_NEAR(F / c.exact, 1, c.band);
    }
    // Every f2 above 5 takes the k = 5 formula with its own f2, so 5.4 differs from 5.
    EXPECT_NE(CriticalF025(3, 5.4), CriticalF025(3, 5));
    EXPECT_EQ(CriticalF025(3, 0), 0);
}

TEST(CriticalF, ByProbability) {
    ScriptedPrompter prompter;
    SharedState state(prompter);
    for (double f1 : {1.0, 2.0, 10.0, 200.0})
        for (double f2 : {1.0, 3.0, 5.0, 30.0, 200.0}) {
            EXPECT_EQ(CriticalF(state, 0.05, f1, f2), FCritical95(f1, f2));
            EXPECT_EQ(CriticalF(state, 0.025, f1, f2), CriticalF025(f1, f2));
        }
    prompter.ExpectMessage("probability not correctly defined, must be 0.05 or 0.025");
    EXPECT_EQ(CriticalF(state, 0.01, 2, 2), 0);
    EXPECT_TRUE(prompter.Done());
}

TEST(FormatFValue, DigitsByMagnitude) {
    EXPECT_EQ(FormatFValue(647), " 647");
    EXPECT_EQ(FormatFValue(1001), " 1001");
    EXPECT_EQ(FormatFValue(1234.5), FormatSignificant(1234.5, 4, 9));
    EXPECT_EQ(FormatFValue(3.71842), " 3.72");
}

struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    TabulonState st;
};

TEST(SelectFunction, FDefaultsAndResults) {
    Session s;
    SelectFunction(s.st, FunctionF);
    EXPECT_EQ(s.st.AbscissaDf, "f1");
    EXPECT_EQ(s.st.OtherDf, "f2");
    EXPECT_EQ(s.st.FProbability, 0.05);
    const std::vector<QStringList> rows = ResultRows(s.state, s.st);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], (QStringList{"f2", "F"}));
    EXPECT_EQ(rows[1], (QStringList{"1", FormatFValue(FCritical95(2, 1))}));
    EXPECT_EQ(rows[11], (QStringList{"200", FormatFValue(FCritical95(2, 200))}));
    const GraphWindowTexts t = GraphTexts(s.st);
    EXPECT_EQ(t.Comment, "F-values for p=0.05, f1=2 and various f2");
    EXPECT_EQ(GraphTexts(s.st, true).Comment, "F-values for f1 = 2 and various f2");
    EXPECT_TRUE(t.Instruction.startsWith(" to select individual f1  for calculation of F :\n"));
}

// Typed values: the stored field, what is accepted and the refusal texts as written.
TEST(EnterIndividualValue, RangesPerFunction) {
    struct Case {
        QString code;
        QString abscissa;
        QString text;
        TypedValue result;
        QString message;
        double stored; // the stored value after the entry
    };
    const Case cases[] = {
        {FunctionChi, "", "0", TypedValue::Refused, "f out of range (1 ÷ 150), input new value", 2},
        {FunctionChi, "", "150", TypedValue::Accepted, "", 150},
        {FunctionChi, "", "151", TypedValue::Refused, "f out of range (1 ÷ 150), input new value", 2},
        {FunctionChi, "", "2.5", TypedValue::Accepted, "", 2},
        {FunctionChi, "", "3.5", TypedValue::Accepted, "", 4},
        {FunctionT, "", "200", TypedValue::Accepted, "", 200},
        {FunctionT, "", "0", TypedValue::Refused, "f out of range (1 ÷ 200), input new value", 10},
        {FunctionT, "", "40000", TypedValue::Refused, "f out of range (1 ÷ 200), input new value", 10},
        {FunctionP, "", "200", TypedValue::Accepted, "", 200},
        {FunctionP, "", "201", TypedValue::Refused, "F out of range (1 ÷ 200), input new value", 2},
        {FunctionF, "f1", "200", TypedValue::Accepted, "", 200},
        {FunctionF, "f1", "0", TypedValue::Refused, "f1 out of range (1 ÷ 200), input new value", 2},
        {FunctionF, "f2", "0", TypedValue::Refused, "f2 out of range (1 ÷ 200), input new value", 2},
        {FunctionCP, "", "-4", TypedValue::Accepted, "", -4},
        {FunctionPD, "", "4.01", TypedValue::Refused, "z out of range (-4 ÷ +4), input new value", 0},
        {FunctionZ, "", "1", TypedValue::Refused, "z out of range (>0 ÷ <1), input new value", 0.5},
        {FunctionZ, "", "0.999", TypedValue::Accepted, "", 0.999},
        {FunctionChi, "", "", TypedValue::Cleared, "", 2},
        {FunctionChi, "", "x1", TypedValue::Cleared, "Entry 'x1' is not a readable number.*", 2},
    };
    for (const Case& c : cases) {
        Session s;
        SelectFunction(s.st, c.code);
        if (!c.abscissa.isEmpty()) ChooseAbscissa(s.st, c.abscissa);
        if (!c.message.isEmpty()) s.prompter.ExpectMessage(c.message);
        SCOPED_TRACE((c.code + " " + c.text).toStdString());
        EXPECT_EQ(EnterIndividualValue(s.state, s.st, c.text), c.result);
        EXPECT_EQ(s.state.InputStatus, "");
        EXPECT_TRUE(s.prompter.Done());
        double stored = s.st.IndividualF;
        if (c.code == FunctionF) stored = c.abscissa == "f2" ? s.st.IndividualF2 : s.st.IndividualF1;
        if (c.code == FunctionCP || c.code == FunctionPD) stored = s.st.IndividualZ;
        if (c.code == FunctionZ) stored = s.st.IndividualCP;
        EXPECT_EQ(stored, c.stored);
    }
    for (const QString& t : {QString("0"), QString("4")}) {
        Session s;
        SelectFunction(s.st, FunctionP);
        s.prompter.ExpectMessage("z out of range (>0 ÷ <4), input new value");
        EXPECT_EQ(EnterIndividualT(s.state, s.st, t), TypedValue::Refused);
        EXPECT_EQ(s.st.IndividualT, 2);
    }
    Session s;
    SelectFunction(s.st, FunctionP);
    EXPECT_EQ(EnterIndividualT(s.state, s.st, "3.9"), TypedValue::Accepted);
    EXPECT_EQ(s.st.IndividualT, 3.9);
}

// With "Mean" the rows show t/sqrt(f + 1) whichever way they were made.
TEST(ResultRows, TMeanAfterLoadDragAndOption) {
    Session s;
    SelectFunction(s.st, FunctionT);
    const auto meanRows = [&](int f) {
        const StudentTValues t = StudentTTable(f);
        std::vector<QString> v;
        for (int row = 1; row <= 9; ++row)
            v.push_back(FormatSignificant(t.StudentT[9 - row] / std::sqrt(f + 1.0), 3, 8));
        return v;
    };
    const auto column1 = [&](bool dragged) {
        std::vector<QString> v;
        const std::vector<QStringList> rows = ResultRows(s.state, s.st, dragged);
        for (int row = 1; row <= 9; ++row) v.push_back(rows[row][1]);
        return v;
    };
    ChooseTOrdinate(s.st, "Mean"); // option click
    EXPECT_EQ(column1(false), meanRows(10));
    DragTo(s.st, Log10(30)); // drag
    EXPECT_EQ(s.st.IndividualF, 30);
    EXPECT_EQ(column1(true), meanRows(30));
    EXPECT_EQ(ResultRows(s.state, s.st)[1][0], "0.0001");
    EXPECT_EQ(ResultRows(s.state, s.st)[9][0], "0.5");
    EXPECT_EQ(ValuesTable(s.st).Title, "Approximate Student's t(f) / sqr(N) for various probabilities p");
    EXPECT_EQ(ValuesTable(s.st).Rows[2][4], FormatSignificant(StudentTTable(1).StudentT[3] / std::sqrt(2.0), 4, 9));
}

TEST(DragTo, EdgesStayDrawable) {
    Session s;
    SelectFunction(s.st, FunctionChi);
    DragTo(s.st, -5);
    EXPECT_EQ(s.st.IndividualF, 1);
    DragTo(s.st, 99);
    EXPECT_EQ(s.st.IndividualF, 150);
    // A CP of 0 or 1 has no finite z: the drag keeps to the curve's own ends.
    SelectFunction(s.st, FunctionZ);
    for (double x : {-1.0, 0.0, 1.0, 2.0}) {
        DragTo(s.st, x);
        EXPECT_GE(s.st.IndividualCP, DragCpMin);
        EXPECT_LE(s.st.IndividualCP, DragCpMax);
        EXPECT_TRUE(std::isfinite(NormalQuantile(s.st.IndividualCP)));
        const QString z = ResultRows(s.state, s.st, true)[16][1];
        EXPECT_LT(std::fabs(z.toDouble()), 3.1) << x;
    }
    SelectFunction(s.st, FunctionCP);
    DragTo(s.st, 1.234);
    EXPECT_EQ(ResultRows(s.state, s.st)[20][0], "1.234");
    EXPECT_EQ(ResultRows(s.state, s.st, true)[20][0], "1.23");
}

TEST(Options, FReloadOnlyOutsideTheLoad) {
    TabulonState st;
    SelectFunction(st, FunctionF);
    st.GraphLoading = true; // the load sets its own options
    EXPECT_FALSE(ChooseFProbability(st, 0.05));
    EXPECT_FALSE(ChooseAbscissa(st, "f1"));
    st.GraphLoading = false;
    EXPECT_TRUE(ChooseFProbability(st, 0.025));
    EXPECT_EQ(st.FProbability, 0.025);
    EXPECT_TRUE(ChooseAbscissa(st, "f2"));
    EXPECT_EQ(st.OtherDf, "f1");
}

TEST(ResultRows, RowsPerFunction) {
    Session s;
    const struct {
        QString code;
        size_t rows;
    } sizes[] = {{FunctionChi, 14}, {FunctionF, 12},  {FunctionT, 10}, {FunctionP, 12},
                 {FunctionCP, 21},  {FunctionPD, 21}, {FunctionZ, 17}};
    for (const auto& c : sizes) {
        SelectFunction(s.st, c.code);
        EXPECT_EQ(ResultRows(s.state, s.st).size(), c.rows) << c.code.toStdString();
    }
    SelectFunction(s.st, FunctionChi);
    const std::vector<QStringList> chi = ResultRows(s.state, s.st);
    const ChiSquareValues q = ChiSquareQuantiles(2);
    EXPECT_EQ(chi[1], (QStringList{"0.0010", FormatSignificant(q.ChiSquareUpper[5], 3, 8)}));
    EXPECT_EQ(chi[13], (QStringList{"0.9990", FormatSignificant(q.ChiSquareLower[5], 3, 8)}));
    SelectFunction(s.st, FunctionCP);
    const std::vector<QStringList> cp = ResultRows(s.state, s.st);
    EXPECT_EQ(cp[9], (QStringList{"0.0", "0.5000"}));
    EXPECT_EQ(cp[17], (QStringList{"4.0", "1.0000"}));
    SelectFunction(s.st, FunctionP);
    EXPECT_EQ(ResultRows(s.state, s.st)[10][1], "p(individ.)");
    EXPECT_EQ(ResultRows(s.state, s.st, true)[10][1], "p (individ.)");
    // The row for t = 0.5 is the values table's column 0.5 for that f, in its own format.
    EXPECT_NEAR(ResultRows(s.state, s.st)[1][1].toDouble(), ValuesTable(s.st).Rows[3][1].toDouble(), 5E-3);
}

TEST(ValuesTable, ChiColumnsAndLevels) {
    TabulonState st;
    SelectFunction(st, FunctionChi);
    const TextTable t = ValuesTable(st);
    ASSERT_EQ(t.Rows.size(), 20u);
    ASSERT_EQ(t.Rows[0].size(), 13);
    EXPECT_EQ(t.Rows[1][1], "0.002");
    EXPECT_EQ(t.Rows[1][6], "0.2");
    EXPECT_EQ(t.Rows[1][7], "0.8");
    EXPECT_EQ(t.Rows[1][12], "0.998");
    EXPECT_EQ(t.Rows[19][0], "150"); // the chi-square table ends at 150
    // f = 10 (row 7): column 7 holds the quantile exceeded with 0.9 (exact 4.8651821), column 12
    // the one exceeded with 0.999 (exact 1.4787435), column 1 the one exceeded with 0.001
    // (exact 29.588298); the polynomials are within about 1 % there.
    ASSERT_EQ(t.Rows[7][0], "10");
    EXPECT_NEAR(t.Rows[7][7].toDouble(), 4.8651821, 0.05);
    EXPECT_NEAR(t.Rows[7][12].toDouble(), 1.4787435, 0.015);
    EXPECT_NEAR(t.Rows[7][1].toDouble(), 29.588298, 0.3);
    EXPECT_EQ(t.Merged, (std::vector<MergedCells>{{0, 1, 6}, {0, 7, 12}}));
}

TEST(ValuesTable, FBlocks) {
    TabulonState st;
    SelectFunction(st, FunctionF);
    const TextTable t = ValuesTable(st);
    ASSERT_EQ(t.Rows.size(), 42u);
    ASSERT_EQ(t.Rows[0].size(), 20);
    EXPECT_EQ(t.Rows[0][0], "f1\\f2");
    EXPECT_EQ(t.Rows[0][19], "200");
    EXPECT_EQ(t.Rows[1][1], "probability of error = 0.05");
    EXPECT_EQ(t.Rows[20][0], "200");
    for (int c = 1; c <= 19; ++c) EXPECT_EQ(t.Rows[21][c], " ");
    EXPECT_EQ(t.Rows[21][0], "");
    EXPECT_EQ(t.Rows[22][19], "probability of error = 0.025");
    EXPECT_EQ(t.Rows[23][0], "1");
    EXPECT_EQ(t.Rows[23][1], " 647");
    EXPECT_EQ(t.Rows[2][1], FormatSignificant(FCritical95(1, 1), 3, 8));
    EXPECT_EQ(t.Rows[24][2], FormatFValue(39.0002));
}

TEST(ValuesTable, PAndOthers) {
    TabulonState st;
    SelectFunction(st, FunctionP);
    const TextTable p = ValuesTable(st);
    ASSERT_EQ(p.Rows.size(), 21u);
    EXPECT_EQ(p.Rows[1][10], "5");
    EXPECT_EQ(p.Rows[2][2], " 0.5000 "); // t = 1, f = 1 (0.49999958)
    EXPECT_EQ(p.Rows[20][0], "200");
    for (const QString& code : {FunctionCP, FunctionPD, FunctionZ}) {
        SelectFunction(st, code);
        EXPECT_TRUE(ValuesTable(st).Rows.empty());
    }
}

// The literal accuracy figures against the approximations' differences from exact quantiles.
TEST(AccuracyTable, LiteralFiguresMatchTheApproximations) {
    // Chi: the lower quantile exceeded with 0.975 (exact 162.7279825 at f = 200, 0.05063561597
    // at f = 2), listed 1.3 and 3 %.
    const double d200 = ChiSquareQuantiles(200).ChiSquareLower[2] - 162.7279825;
    EXPECT_NEAR(std::fabs(d200), 1.31, 0.01);
    const double rel2 = ChiSquareQuantiles(2).ChiSquareLower[2] / 0.05063561597 - 1;
    EXPECT_NEAR(rel2, -0.030, 0.001);
    // The one exceeded with 0.05 (exact 233.9942689 at f = 200), listed 0.16.
    EXPECT_NEAR(std::fabs(ChiSquareQuantiles(200).ChiSquareUpper[1] - 233.9942689), 0.158, 0.001);
    // t at p = 0.05 (exact 4.30265273 at f = 2, 3.182446305 at f = 3), listed 0.0047 at f = 3.
    EXPECT_NEAR(StudentTTable(2).StudentT[3] - 4.30265273, 0.0047, 0.0001);
    EXPECT_NEAR(StudentTTable(3).StudentT[3] - 3.182446305, -0.0051, 0.0001);

    const TextTable chi = AccuracyTable(FunctionChi);
    ASSERT_EQ(chi.Rows.size(), 11u);
    EXPECT_EQ(chi.Rows[4], (QStringList{"0.975", "±0.3", "1.3", "200", "0.05", "3 %", "2", "0.5 %"}));
    EXPECT_EQ(chi.Rows[8][2], "0.16");
    EXPECT_EQ(chi.Reference[0], " Reference: none            DO NOT USE FOR f >= 150");
    const TextTable t = AccuracyTable(FunctionT);
    ASSERT_EQ(t.Rows.size(), 12u);
    EXPECT_EQ(t.Rows[6][2], "0.0047");
    EXPECT_EQ(t.Rows[6][3], "3");
    EXPECT_EQ(t.Rows[2][3], "f");
    const struct {
        QString code;
        size_t rows, columns;
    } sizes[] = {{FunctionCP, 6, 8}, {FunctionP, 5, 8}, {FunctionZ, 7, 8}, {FunctionF, 3, 5}};
    for (const auto& c : sizes) {
        const TextTable a = AccuracyTable(c.code);
        EXPECT_EQ(a.Rows.size(), c.rows) << c.code.toStdString();
        for (const QStringList& row : a.Rows) EXPECT_EQ(static_cast<size_t>(row.size()), c.columns);
        ASSERT_EQ(a.Reference.size(), 4) << c.code.toStdString();
        EXPECT_EQ(a.Reference[0].left(11), " Reference:");
    }
    EXPECT_TRUE(AccuracyTable(FunctionPD).Rows.empty()); // PD has a box, not a window
    for (const QString& code : {FunctionChi, FunctionF, FunctionT, FunctionP, FunctionCP, FunctionPD, FunctionZ}) {
        EXPECT_EQ(HasAccuracyWindow(code), code != FunctionPD) << code.toStdString();
        EXPECT_EQ(HasAccuracyWindow(code), !AccuracyTable(code).Rows.empty()) << code.toStdString();
        TabulonState st;
        SelectFunction(st, code);
        EXPECT_EQ(HasValuesTable(code), !ValuesTable(st).Rows.empty()) << code.toStdString();
    }
    EXPECT_TRUE(PdAccuracyText().startsWith("The exact equation is used:\n\n"));
}

// The F table on pages of rows 0 .. 30: page 1 ends at the blank row 21, page 2 starts with the
// 0.025 header (row 22); a page that holds the whole rest, or starts after row 20, is not cut.
TEST(FitValueRowsToPage, FBlockOnANewPage) {
    const int rowHeight = 240;
    const GridSizeTable grid = GridSizeTable::Uniform(20, 900, 42, rowHeight, 1);
    TableLayout t;
    const int bottom = FitValueRowsToPage(t, grid, 1, 0, 31 * rowHeight, true);
    EXPECT_EQ(t.LastRow, 21);
    EXPECT_EQ(bottom, 22 * rowHeight);
    ASSERT_EQ(AdvanceTablePage(t, grid), NextPage::SameBlock);
    FitValueRowsToPage(t, grid, 1, 0, 31 * rowHeight, true);
    EXPECT_EQ(t.FirstRow + 1, 22);
    EXPECT_EQ(t.LastRow, 41);

    const struct {
        int firstRow, pageRows;
        bool fTable;
        int lastRow;
    } cases[] = {
        {0, 45, true, 41},  // the whole table fits
        {14, 40, true, 41}, // the rest fits
        {4, 20, true, 21},  // rows 5 .. 24 would pass row 20
        {0, 20, true, 19},  // ends before row 20 anyway
        {20, 12, true, 31}, // starts at row 21
        {0, 31, false, 30}, // another function's table
    };
    for (const auto& c : cases) {
        TableLayout l;
        l.FirstRow = c.firstRow;
        FitValueRowsToPage(l, grid, 1, 0, c.pageRows * rowHeight, c.fTable);
        EXPECT_EQ(l.LastRow, c.lastRow) << c.firstRow << " " << c.pageRows;
    }
}

} // namespace
