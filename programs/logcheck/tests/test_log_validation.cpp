/*
 * Checks the log-log calibration run at the level of its data, without windows. The tests load a
 * small table into the session, call RunLogValidation, and read what it left in two places: the
 * fit, points and groups in v, and the scale, view and column dimensions in state. The table and
 * row builders are then fed from that same v, so they need a finished run first. Expected messages
 * are registered with the prompter before the call that shows them.
 */
#include "Distributions.h"
#include "logcheck/LogValidation.h"
#include "zodez/Results.h"
#include "zodez/tests/ZodezFixtures.h"
#include <cmath>

using namespace qv;
using namespace qv::logcheck;
using namespace qv::zodez;
using namespace qv::zodez::testing;

namespace {

// A refused run fails inside RunLog with the prompter's transcript, which shows the message that
// stopped it. ASSERT_TRUE leaves only RunLog, so the calling test goes on to its own checks.
struct LogValidation : Session {
    // Three levels a decade apart, two determinations each.
    void LoadWorkedSet() {
        Load(TableOf({{"1", "1", "10", "10", "100", "100"}, {"2", "2.2", "20", "21", "190", "210"}}));
    }
    void RunLog() {
        const ValidationOutcome out = RunLogValidation(state, v);
        ASSERT_TRUE(out.Success) << prompter.Transcript().join(" | ").toStdString();
    }
};

TEST_F(LogValidation, TheWorkedSetOnLogarithms) {
    LoadWorkedSet();
    RunLog();
    const RegressionState& r = v.Regression;
    // With log x at 0, 1 and 2, twice each, the mean is 1 and Sxx is 4. The y logs of the outer
    // levels differ by 3.95752 in sum, and 3.95752 / 4 gives this slope; the mean log y 1.31128
    // minus b gives a.
    EXPECT_NEAR(r.b, 0.98938005, 5e-9);
    EXPECT_NEAR(r.a, 0.32189909, 5e-9);
    EXPECT_NEAR(r.s2, 5.0654044E-4, 5e-12);
    EXPECT_NEAR(r.r2, 0.99948279, 5e-9);
    // Six points less two fitted parameters leave 4 degrees of freedom. The limits below follow
    // from it: CIb is t times sqrt(s2 / 4), CIa is t times sqrt(s2 (1/6 + 1/4)).
    EXPECT_EQ(r.t, StudentT95(4));
    EXPECT_NEAR(r.CIb, 0.0312071, 5e-8);
    EXPECT_NEAR(r.CIa, 0.0402882, 5e-8);
    // The points are the logarithms, in log units: the fitted log at x = 1 is a itself.
    EXPECT_EQ(v.Points.X, (std::vector<double>{0, 0, 1, 1, 2, 2}));
    // The residual is a percentage of the fitted log, not of the raw y: log 2 = 0.30103 against
    // 0.32190 is -0.02087, or -6.483 %.
    EXPECT_NEAR(*v.Points.RelativeResidual[0], -6.483, 5e-4);
    EXPECT_NEAR(*v.Points.RelativeResidual[1], 6.376, 5e-4);
    // A level at x = 1 has log x = 0: nothing relative can be read back there.
    EXPECT_EQ(v.Points.RelativeBackCalc[0], 1000);
    EXPECT_FALSE(v.Points.BackCalcCov[0]);
    EXPECT_EQ(v.Groups.GroupCount, 3);

    // The axis reaches 5 % of the data range beyond the points at both ends: logs from 0 to 2 give
    // a margin of 0.1.
    EXPECT_NEAR(state.Scale.XStart, -0.1, 1e-15);
    EXPECT_NEAR(state.Scale.XEnd, 2.1, 1e-15);
    EXPECT_EQ(state.ViewMode, "Graph");
    EXPECT_EQ(v.Lod, LimitNotCalculated); // no detection limits on log scales
    // The table keeps its raw values; its two columns now have the log dimensions.
    EXPECT_EQ(state.Table.Dimensions, (QStringList{"[logX]", "[logY]"}));
    // At takes the column first, then the row, both counted from 1; the third x is still 10 and
    // not its logarithm 1.
    EXPECT_EQ(NumericValue(state.Table.At(1, 3)), 10);

    const TableColumns columns = LogTableColumns(state);
    const ValueTable points = PointTable(v, columns);
    EXPECT_EQ(points.Rows[1].mid(0, 3), (QStringList{"", "Log(c1)", "Log(c2)"}));
    EXPECT_EQ(points.Rows[2].mid(0, 3), (QStringList{"", "[logX]", "[logY]"}));
    state.Table.RoundingOn = true; // the logarithms are shown alike whatever the rounding
    state.Table.RoundingDigits = 2;
    EXPECT_EQ(PointTable(v, LogTableColumns(state)).Rows[4].mid(0, 3), (QStringList{"2", "0", " 0.34242"}));
    // The third group starts after three heading rows: log x = 2, and the mean of log 190 and log
    // 210, (2.27875 + 2.32222) / 2 = 2.3005.
    EXPECT_EQ(GroupTable(v, columns).Rows[5].mid(0, 3), (QStringList{"3", " 2.0000", " 2.3005"}));
}

TEST_F(LogValidation, ResultRowsWithRSquaredInEveryView) {
    LoadWorkedSet();
    RunLog();
    v.UpperSpecLimit = 2;
    v.Lod = 0.5; // never shown on log scales
    state.ViewMode = "Graph";
    const std::vector<ResultRow> graph = LogcheckResultRows(state, v);
    // Seventeen result rows, an empty separator and the specification limit. Setting Lod must not
    // add a row to this count.
    ASSERT_EQ(graph.size(), 17u + 2);
    EXPECT_EQ(graph[16].Value, " 0.99948");
    EXPECT_EQ(graph[17], ResultRow{});
    EXPECT_EQ(graph[18], (ResultRow{"upper spec. limit", "2"}));
    state.ViewMode = "Results";
    // Outside the graph view the separator and the limit fall away, and the first seventeen rows
    // stay identical.
    EXPECT_EQ(LogcheckResultRows(state, v), std::vector<ResultRow>(graph.begin(), graph.begin() + 17));
}

// Step 1 sends the user back to the x column, step 2 to the y column. The table order matters in
// the second case: row 2 has both cells negative, but row 1 already stops the run at x = -2.5. In
// the fourth case the 0 and the -4 stand in incomplete rows, so the count of two pairs is what
// gets reported.
TEST_F(LogValidation, RefusalsOfTheLogRun) {
    struct Case {
        const char* name;
        DataTable table;
        QString message;
        int step;
    };
    const QString abscissa = "Select column for independent variable x";
    const Case cases[] = {
        {"y = 0 in the third row",
         TableOf({{"1", "1", "10", "10", "100", "100"}, {"2", "2.2", "0", "21", "190", "210"}}),
         "Value  0 is <=0! Select other vector for ordinate", 1},
        {"the x cell before the y cell", TableOf({{"1", "-2.5", "10"}, {"2", "-1", "3"}}),
         "Value -2.5 is <=0! Select other vector for abscissa", 1},
        {"a decade with one pair", TableOf({{"10", "10", "100"}, {"2", "2.2", "20"}}),
         "Only one abscissa value in data group2. Validation not possible.\n"
         "X-vector needs at least two entries for each value.\nChoose other vectors or other file !",
         1},
        // The empty cells leave their rows out before any value is tested.
        {"two complete pairs", TableOf({{"1", "0", "10", nullptr}, {"2", nullptr, "3", "-4"}}),
         "Less than 3 data points\nChoose other vectors", 2},
        {"equal y", TableOf({{"1", "1", "10", "10"}, {"5", "5", "5", "5"}}),
         "Ordinate range is 0, end of calculations, select other ordinate vector !", 2},
    };
    // A good run comes first so that v holds a fit which the refusals could damage; the slope is
    // compared again after each case.
    LoadWorkedSet();
    RunLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.table);
        // Starting from 2 makes a return to step 1 visible as a change.
        state.DataWindowStep = 2;
        prompter.ExpectMessage(c.message);
        const ValidationOutcome out = RunLogValidation(state, v);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(prompter.LastFlags(), Exclamation);
        EXPECT_EQ(prompter.LastTitle(), "");
        EXPECT_EQ(out.DataWindowStep, c.step);
        EXPECT_EQ(state.DataWindowStep, c.step);
        EXPECT_EQ(state.InputStatus, "");
        EXPECT_EQ(out.ProceedText, c.step == 1 ? abscissa : OrdinateInstruction(1));
        // The log dimensions are written by a successful run; after a refusal the table still has
        // the units it was loaded with.
        EXPECT_EQ(state.Table.Dimensions, (QStringList{"[u1]", "[u2]"}));
        EXPECT_NEAR(v.Regression.b, 0.98938005, 5e-9); // the last validation stays whole
    }
}

TEST_F(LogValidation, DataBeyond1E30AreScaledFromTheirOwnValues) {
    Load(TableOf({{"1E+31", "1E+31", "1E+32", "1E+32"}, {"1E-35", "1.1E-35", "2E-35", "2.1E-35"}}));
    RunLog();
    const GraphScale& g = state.Scale;
    // The scale is made from the logarithms, so x = 1E+31 starts the data at 31, and the margin is
    // 5 % of one decade, 0.05.
    EXPECT_NEAR(g.XMin, 31, 1e-12);
    EXPECT_NEAR(g.XStart, 31 - 0.05, 1e-12);
    EXPECT_NEAR(g.XEnd, 32 + 0.05, 1e-12);
    EXPECT_NEAR(g.YMax, std::log10(2.1E-35), 1e-12);
    // The largest log y is about -34.68. An upper end below -34 shows that the y range came from
    // these points and not from a starting value such as 0.
    EXPECT_LT(g.YEnd, -34);
}

TEST_F(LogValidation, AGroupWhoseMeanLogIsZero) {
    // 0.5 and 2 average to log 0 exactly (0.1 and 10 do only to the last bit): no relative
    // limits, and nothing divides by it.
    Load(TableOf({{"1", "1", "10", "10"}, {"0.5", "2", "20", "21"}}));
    RunLog();
    // The comparison is exact on purpose: the branch under test depends on a mean of precisely 0,
    // and log 0.5 and log 2 cancel.
    ASSERT_EQ(v.Groups.GroupMean[0], 0);
    EXPECT_FALSE(RelativeGroupLimit(v.Groups, 0, true));
    EXPECT_FALSE(RelativeGroupLimit(v.Groups, 0, false));
    const ValueTable t = GroupTable(v, LogTableColumns(state));
    EXPECT_EQ(t.Rows[3][4], "not calc.");
    EXPECT_EQ(t.Rows[3][6], "not calc.");
}

// No table is loaded here: these commands act on the modes and the view in state alone. Each
// switch starts from the opposite mode and another view, so both the setting of one mode and the
// clearing of the other are seen.
TEST_F(LogValidation, LodAndTheInterpolationCommands) {
    const QString warning = "LOD not calculated because abscissa (x-axis) is logarithmically transformed";
    prompter.ExpectMessage(warning);
    LodCalculationCommand(state);
    EXPECT_EQ(prompter.LastTitle(), "LOD");
    EXPECT_EQ(prompter.LastFlags(), Exclamation);

    state.ViewMode = "Values";
    state.Interpolation.ModeXofY = 1;
    InterpolateYCommand(state);
    EXPECT_EQ(state.Interpolation.ModeYofX, 1);
    EXPECT_EQ(state.Interpolation.ModeXofY, 0);
    EXPECT_EQ(state.ViewMode, "Graph");

    prompter.ExpectMessage(warning);
    // A value other than 2 is put in first, so that the reset of K by the command shows.
    state.Interpolation.K = 5;
    state.ViewMode = "Validation";
    InterpolateXCommand(state);
    EXPECT_EQ(state.Interpolation.ModeYofX, 0);
    EXPECT_EQ(state.Interpolation.ModeXofY, 1);
    EXPECT_EQ(state.Interpolation.K, 2);
    EXPECT_EQ(state.ViewMode, "Graph");
}

} // namespace
