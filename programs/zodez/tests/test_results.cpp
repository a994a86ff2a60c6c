/*
 * Compares the result rows and the point and group tables with exact texts, including the blank
 * that stands in the sign's place of positive numbers. Each fixture test loads a small table, runs
 * the validation to fill v, and then formats from state and v; a changed view or rounding needs no
 * new run, only a new call. Some tests overwrite fields of v after the run to reach cases that are
 * hard to produce from data. The last test needs no session, as its functions take plain values.
 */
#include "ZodezFixtures.h"
#include "zodez/Results.h"

using namespace qv;
using namespace qv::zodez;
using namespace qv::zodez::testing;

namespace {

using Results = Session;

// Formatted numbers bring their own leading blank, so PM + " 0.0878" leaves one blank on either
// side of the sign.
const QString PM = QString::fromUtf8(" \u00B1");

TEST_F(Results, TheWorkedSetInTheGraphViewAndCut) {
    Load(WorkedSet());
    Run();
    // The fit can be checked by hand: means 2 and 2.03333, Sxx = 4 and Sxy = 3.8 give slope 0.95
    // and intercept 2.03333 - 1.9 = 0.13333. The residual squares sum to 0.12333; over 4 degrees
    // of freedom that is a deviation of 0.176, and half of it, 0.0878, is the deviation of the
    // slope.
    const std::vector<ResultRow> expected{
        {"abscissa is column", "1"},
        {"ordinate is column", "2"},
        {"number of data points", "6"},
        {"Student's t", " 2.77"},
        {},
        {"slope", " 0.9500"},
        {"std. dev. of slope", PM + " 0.0878"},
        {"CL(slope)", " 0.7065 ...  1.193"},
        {"rel. CL(slope)", PM + " 25.6 %"},
        {},
        {"intercept", " 0.13333"},
        {"std. dev. of interc.", PM + " 0.190"},
        {"CL(intercept)", "-0.3926 ...  0.6593"},
        {"rel. CL(intercept)", PM + " 394 %"},
        {},
        {"residual std. dev.", PM + " 0.176"},
        {QString::fromUtf8("coeff. of det. r\u00B2"), " 0.96696"},
        {"CI(Y) is >= half", ""},
        // 0.662764 reached from 3.1 in steps of 0.0044: 554 steps.
        {"of signal at", " 0.6624 [u1]"},
    };
    state.ViewMode = "Graph";
    EXPECT_EQ(ZodezResultRows(state, v), expected);
    // The first 16 rows end with the residual standard deviation, so r² and the half-signal search
    // are cut in every view but Graph.
    for (const char* view : {"Results", "Values", "Validation"}) {
        state.ViewMode = view;
        EXPECT_EQ(ZodezResultRows(state, v), std::vector<ResultRow>(expected.begin(), expected.begin() + 16)) << view;
    }
    // Logcheck's set: r^2 without the search.
    const std::vector<ResultRow> log = RegressionResultRows(v.Regression, LogResultRows);
    ASSERT_EQ(log.size(), 13u);
    EXPECT_EQ(log.back(), expected[16]);
}

TEST_F(Results, OptionalRowsOnlyInTheGraphView) {
    Load(WorkedSet());
    Run();
    v.LowerSpecLimit = 0.5;
    v.UpperSpecLimit = 3.5;
    v.Lod = 0.4;
    v.Loq = 0.9;
    v.ResidualFactor = 2;
    // The leading empty row separates the block from the rows above. The specification limits and
    // the factor appear as plain numbers, the two detection limits with four significant digits.
    const std::vector<ResultRow> all{{},
                                     {"lower spec. limit", "0.5"},
                                     {"upper spec. limit", "3.5"},
                                     {"limit of detection", " 0.4000"},
                                     {"limit of quantitation", " 0.9000"},
                                     {"factor for residuals", "2"}};
    EXPECT_EQ(OptionalResultRows(v, true), all);
    state.ViewMode = "Graph";
    const std::vector<ResultRow> rows = ZodezResultRows(state, v);
    // The 19 regular rows come first, so the optional block starts at index 19.
    ASSERT_EQ(rows.size(), 19u + all.size());
    EXPECT_EQ(std::vector<ResultRow>(rows.begin() + 19, rows.end()), all);
    state.ViewMode = "Results";
    EXPECT_EQ(ZodezResultRows(state, v).size(), 16u);

    // Without detection limits (or in a program that has none) only what is set.
    EXPECT_EQ(OptionalResultRows(v, false), (std::vector<ResultRow>{all[0], all[1], all[2], all[5]}));
    // Zero means not set for these three; what remains is the empty row and the two detection
    // limits.
    v.LowerSpecLimit = v.UpperSpecLimit = v.ResidualFactor = 0;
    EXPECT_TRUE(OptionalResultRows(v, false).empty());
    EXPECT_EQ(OptionalResultRows(v, true).size(), 3u);
    // Loq still holds 0.9 here, yet its row goes too: the marker in Lod switches off both limits,
    // and with no row left the separator is dropped as well.
    v.Lod = LimitNotCalculated;
    EXPECT_TRUE(OptionalResultRows(v, true).empty());
}

TEST_F(Results, ASlopeOrInterceptOfZeroIsTakenOver1E30) {
    struct Case {
        const char* name;
        std::vector<const char*> y;
        size_t row;
    };
    // The values are exact in binary, so the fit gives a true 0. For the first set Sxy = -0.5 * 3
    // + 0.5 * 3 = 0; for the second the slope is 1 and the intercept 1.5 - 1.5 = 0. The row index,
    // 8 or 13, is that of the relative limit and also tells the loop which coefficient to check.
    const Case cases[] = {
        {"slope 0", {"1", "2", "2", "1"}, 8},
        {"intercept 0", {"0.75", "1.25", "1.75", "2.25"}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(TableOf({{"1", "1", "2", "2"}, c.y}));
        Run();
        state.ViewMode = "Graph";
        const RegressionState& l = v.Regression;
        const double ci = c.row == 8 ? l.CIb : l.CIa;
        ASSERT_EQ(c.row == 8 ? l.b : l.a, 0);
        EXPECT_EQ(ZodezResultRows(state, v)[c.row].Value, PM + FormatSignificant(ci * 1E30, 3, 8) + " %");
    }
}

TEST_F(Results, PointTableWithAndWithoutRounding) {
    Load(WorkedSet());
    Run();
    const ValueTable plain = PointTable(v, ZodezTableColumns(state));
    // Three header rows, six points and two summary rows.
    ASSERT_EQ(plain.Rows.size(), 11u);
    EXPECT_EQ(plain.Rows[0], (QStringList{"i ", "Abscissa x(i)", "Ordinate y(i)", "Calc. Y(x(i))",
                                          "Residuals y(i)-Y(x(i))", "Residuals y(i)-Y(x(i))", "Backcalculated X(y(i))",
                                          "Backcalculated X(y(i))", "Backcalculated X(y(i))"}));
    EXPECT_EQ(plain.Rows[1],
              (QStringList{"", "c1", "c2", "c2", "abs", "rel", "abs", "rel", QString::fromUtf8("\u00B1 c.o.v.")}));
    EXPECT_EQ(plain.Rows[2], (QStringList{"", "[u1]", "[u2]", "[u2]", "[u2]", "[%]", "[u1]", "[%]", "[%]"}));
    // Point 1: Y = 0.13333 + 0.95 = 1.0833, so the residual is -0.0833, or -7.69 % of Y. Read
    // back, (1 - 0.13333) / 0.95 = 0.9123, which is 91.23 % of the given x.
    EXPECT_EQ(plain.Rows[3], (QStringList{"1", "1", "1", " 1.0833", "-0.0833", "-7.69", " 0.9123", " 91.23", " 22.4"}));
    EXPECT_EQ(plain.Rows[4], (QStringList{"2", "1", "1.2", " 1.0833", " 0.117", " 10.8", " 1.123", " 112.3", " 21.5"}));
    EXPECT_EQ(plain.Rows[8], (QStringList{"6", "3", "2.8", " 2.9833", "-0.183", "-6.15", " 2.807", " 93.57", " 7.10"}));
    EXPECT_EQ(plain.Rows[9], (QStringList{"", " 2.0000", " 2.0333", "", "0", "Means", "", "", ""}));
    EXPECT_EQ(plain.Rows[10], (QStringList{"", "", "", "", " 0.176", "resid. SD", "", "", ""}));
    EXPECT_EQ(plain.MergedTitles, (std::vector<std::pair<int, int>>{{4, 5}, {6, 8}}));
    EXPECT_EQ(plain.SummaryRows, (std::vector<int>{9, 10}));

    state.Table.RoundingOn = true;
    state.Table.RoundingDigits = 3;
    // The columns are fetched again because they carry the rounding. Three digits turn 1.2 into
    // 1.20, while the calculated Y keeps its five.
    const ValueTable rounded = PointTable(v, ZodezTableColumns(state));
    EXPECT_EQ(rounded.Rows[4].mid(0, 4), (QStringList{"2", " 1.00", " 1.20", " 1.0833"}));
    EXPECT_EQ(rounded.Rows[5][2], " 2.10");
    EXPECT_EQ(rounded.Rows[9], plain.Rows[9]); // the means are not data values
}

TEST_F(Results, CellsThatCannotBeComputed) {
    // x = 0 (rows 3 and 4), the line exactly 0 at x = 1 (rows 5 and 6) and a group mean of 0.
    Load(TableOf({{"0", "0", "1", "1", "2", "2"}, {"-1.25", "-0.75", "0.25", "-0.25", "1", "1"}}));
    // The line is y = x - 1 with both means exact, so Y(1) is exactly 0 and the relative residual
    // there has no divisor.
    Run();
    const TableColumns columns = ZodezTableColumns(state);
    const ValueTable points = PointTable(v, columns);
    EXPECT_EQ(points.Rows[3][7], ">= 1000");
    EXPECT_EQ(points.Rows[3][8], "not calc.");
    EXPECT_EQ(points.Rows[5][5], "not calc.");
    EXPECT_EQ(points.Rows[5][8], " 27.2"); // sqrt(0.0625 (1/6 + 1 + 0.25^2 / 4)) / 1
    const ValueTable groups = GroupTable(v, columns);
    // The limit is t times the deviation: with one degree of freedom, 12.71 * 0.354 = 4.49. Only
    // the two relative cells fail when the mean is 0.
    EXPECT_EQ(groups.Rows[4], (QStringList{"2", "1", "0", " 0.354", "not calc.", " 4.49", "not calc.", "2"}));
    // Groups are counted from 0 here, so index 1 is the group numbered 2 in the table.
    EXPECT_FALSE(RelativeGroupLimit(v.Groups, 1, true));
    EXPECT_FALSE(RelativeGroupLimit(v.Groups, 3, true)); // no such group

    // The lower clamp, and a slope of 0 that reads no x back.
    v.Points.RelativeBackCalc[0] = -1000;
    EXPECT_EQ(PointTable(v, columns).Rows[3][7], "<= -1000");
    Load(TableOf({{"1", "1", "2", "2"}, {"1", "2", "2", "1"}}));
    Run();
    EXPECT_EQ(PointTable(v, columns).Rows[3].mid(6), (QStringList{"not calc.", "not calc.", "not calc."}));
}

TEST_F(Results, GroupTableSignedRelativeValues) {
    Load(WorkedSet());
    Run();
    const ValueTable t = GroupTable(v, ZodezTableColumns(state));
    ASSERT_EQ(t.Rows.size(), 6u);
    EXPECT_EQ(t.Rows[0], (QStringList{"Groups", "Abscissa x(i)", "Mean y(i)", "std. dev.(y)", "std. dev.(y)", "CL(y)",
                                      "CL(y)", "number of values"}));
    EXPECT_EQ(t.Rows[1], (QStringList{"", "c1", "c2", "abs", "rel", "abs", "rel", ""}));
    EXPECT_EQ(t.Rows[2], (QStringList{"", "[u1]", "[u2]", "[u2]", "[%]", "[u2]", "[%]", ""}));
    // 0.1414 / 1.1 = 12.9 %, and the limit 12.71 * 0.1414 = 1.80 is 163 % of the mean.
    EXPECT_EQ(t.Rows[3], (QStringList{"1", "1", " 1.1000", " 0.141", " 12.9", " 1.80", " 163", "2"}));
    EXPECT_EQ(t.Rows[4], (QStringList{"2", "2", " 2.0000", " 0.141", " 7.07", " 1.80", " 89.8", "2"}));
    EXPECT_EQ(t.Rows[5], (QStringList{"3", "3", " 3.0000", " 0.283", " 9.43", " 3.59", " 120", "2"}));
    EXPECT_EQ(t.MergedTitles, (std::vector<std::pair<int, int>>{{3, 4}, {5, 6}}));
    EXPECT_TRUE(t.SummaryRows.empty());

    Load(TableOf({{"1", "1", "2", "2"}, {"-1.0", "-1.2", "-2.1", "-1.9"}}));
    Run();
    const ValueTable negative = GroupTable(v, ZodezTableColumns(state));
    // The relative values are divided by the signed mean, so they turn negative with it while the
    // absolute ones stay positive.
    EXPECT_EQ(negative.Rows[3].mid(2, 5), (QStringList{"-1.1000", " 0.141", "-12.9", " 1.80", "-163"}));

    // A mean so near 0 that the relative values would leave the reals has none.
    v.Groups.GroupMean[0] = 1E-310;
    const ValueTable tiny = GroupTable(v, ZodezTableColumns(state));
    EXPECT_EQ(tiny.Rows[3][4], "not calc.");
    EXPECT_EQ(tiny.Rows[3][6], "not calc.");
    EXPECT_FALSE(RelativeGroupLimit(v.Groups, 0, true));
}

// Both texts use four significant digits, and a limit that was not reached is shown without the
// dimension.
TEST(PrecisionLegend, TheLimitWithItsDimension) {
    EXPECT_EQ(PrecisionLegendLine(0.7696, "[mg/l]"), " is <= 15 % at x >=  0.7696 [mg/l]");
    EXPECT_EQ(HalfSignalText(0.6624, "[mg/l]"), " 0.6624 [mg/l]");
    EXPECT_EQ(HalfSignalText(std::nullopt, "[mg/l]"), "not reached");
}

} // namespace
