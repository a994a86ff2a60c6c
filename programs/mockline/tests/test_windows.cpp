// Mockline through its real windows: the title page and menus, the assumptions window and its
// Accept, the graph in both views, the costs, weighting, interpolation and the table window.
#include "MocklineSession.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "frmInterpolation.h"
#include "frmSetProbab.h"
#include "mockline/ResultRows.h"
#include "mockline/frmCosts.h"
#include <QMenu>

namespace qv::mockline {
namespace {

// The suite adds nothing to the session fixture. It only gives the tests below a name of their
// own, so shared helpers belong in MocklineSession.
struct MocklineWindows : MocklineSession {};

TEST_F(MocklineWindows, TheTitlePageOffersOnlyStartAndClose) {
    EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmTitlePage");
    for (const char* item : {"mnuOpenItem", "mnuCloseMocklineItem"}) EXPECT_TRUE(program().IsEnabled(item)) << item;
    // Besides two single items, this list names whole menus, so on the title page their entries
    // are closed off along with the menu heading.
    for (const char* off : {"mnuSaveItem", "mnuSaveAsItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;
    // The counts come from the module's own menu specification, not from widgets on screen. Adding
    // or removing an entry there means changing 33 here.
    int items = 0;
    for (const MenuSpec& m : ml().Menus()) items += int(m.items.size());
    EXPECT_EQ(ml().Menus().size(), 5u);
    EXPECT_EQ(items, 33);
}

// Each view's row of the menu states as the windows apply them.
TEST_F(MocklineWindows, EveryViewSetsItsMenuStates) {
    // A simulation has to exist first, as the views triggered below show its results.
    Simulate();
    struct Case {
        const char* command; // what brings the view to the front
        std::vector<std::pair<const char*, bool>> items;
    };
    // The rows run in this order within one session, each starting from the view the row before it
    // left. Items a row leaves out are not checked. The graph row expects mnuClearItem off, which
    // holds only while nothing has been interpolated, so the interpolation comes after the loop.
    const std::vector<Case> cases = {
        {"mnuDispGraphItem",
         {{"mnuOpenItem", false},
          {"mnuSaveItem", false},
          {"mnuAssumptionsItem", true},
          {"mnuNewFileItem", true},
          {"mnuAddDataItem", false},
          {"mnuScaleItem", true},
          {"mnuWeightItem", true},
          {"mnuInterpolateXItem", true},
          {"mnuClearItem", false},
          {"mnuDispGraphItem", false},
          {"mnuDispGraphCheckItem", true},
          {"mnuDispDataItem", false},
          {"mnuPrintCommentItem", true},
          {"mnuClipboardItem", true}}},
        {"mnuDispGraphCheckItem",
         {{"mnuWeightItem", false},
          {"mnuInterpolateXItem", false},
          {"mnuInterpolateYItem", false},
          {"mnuDispGraphItem", true},
          {"mnuDispGraphCheckItem", false},
          {"mnuScaleItem", true},
          {"mnuPrintCommentItem", false},
          {"mnuDispCommentItem", false}}},
        {"mnuDispValuesItem",
         {{"mnuScaleItem", false},
          {"mnuDispCommentItem", true},
          {"mnuDispValuesItem", false},
          {"mnuDispValuesCheckItem", true},
          {"mnuDispGraphItem", true},
          {"mnuPrintCommentItem", true}}},
        {"mnuDispValuesCheckItem", {{"mnuDispValuesItem", true}, {"mnuDispValuesCheckItem", false}}},
    };
    for (const Case& c : cases) {
        Trigger(c.command);
        for (const auto& [item, on] : c.items) EXPECT_EQ(program().IsEnabled(item), on) << c.command << " " << item;
    }
    // Cost Factors is never switched.
    EXPECT_TRUE(program().IsEnabled("mnuCostItem"));
    // Interpolating turns Clear Interpolation on.
    Trigger("mnuDispGraphItem");
    Trigger("mnuInterpolateYItem");
    // The graph is asked for again so that the state read next belongs to the graph view after the
    // interpolation.
    Trigger("mnuDispGraphItem");
    EXPECT_TRUE(program().IsEnabled("mnuClearItem"));
}

TEST_F(MocklineWindows, AcceptShowsTheCalibrationAndTheCheckView) {
    Simulate();
    frmGraph* g = graph();
    EXPECT_EQ(Label(g, "lblTitle"), "Simulate Calibration");
    EXPECT_EQ(Label(g, "lblFile"), "Linear Regression");
    EXPECT_EQ(g->findChild<QPushButton*>("cmdNew")->text(), "New Simulation");
    const QStringList rows = GridRows(g->Results());
    // ASSERT rather than EXPECT, because the fixed indices below would run past the end of a
    // shorter list.
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows[0], "assumed slope|2");
    EXPECT_EQ(rows[2], "assumed CV|2 %");
    EXPECT_EQ(rows[5], "total of calib. points|15");
    EXPECT_EQ(rows[6], "Probability of error|0.05");
    // GridRows joins the cells of a row with a bar, so the blank row between the assumed and the
    // simulated values reads as the bar alone.
    EXPECT_EQ(rows[8], "|");
    // Only the name is compared, since the slope itself is a result of the simulation.
    EXPECT_TRUE(rows[9].startsWith("simulated slope|")) << rows[9].toStdString();
    EXPECT_EQ(ms().Calibration.TotalPoints, 15);
    EXPECT_EQ(state().Scale.XStart, ms().Calibration.Scale.XStart);

    Trigger("mnuDispGraphCheckItem");
    // The graph is fetched again after the change of view instead of relying on the pointer taken
    // before it.
    g = graph();
    EXPECT_EQ(Label(g, "lblTitle"), "Check Simulated Calibration");
    EXPECT_EQ(Label(g, "lblFile"), " 2 determinations per simulated conc.");
    EXPECT_EQ(g->findChild<QPushButton*>("cmdNew")->text(), "New Check");

    // New Check changes the check only.
    const double b = ms().Regression.b;
    // The auto variable takes a copy, so it still holds the old signals when the click has
    // replaced them in the calibration.
    const auto check = ms().Calibration.CheckSignals;
    g->findChild<QPushButton*>("cmdNew")->click();
    // Events are processed before the state is read, so that work the click has queued is done by
    // then.
    ProgramFixture::ProcessEvents();
    // The doubles are compared exactly: the regression has to be left alone, and a refit giving a
    // nearly equal slope would fail here.
    EXPECT_EQ(ms().Regression.b, b);
    EXPECT_NE(ms().Calibration.CheckSignals, check);
}

TEST_F(MocklineWindows, RefusedEntriesKeepTheWindowAndTheStoredDesign) {
    Simulate();
    // A copy taken before the window reopens. It is the yardstick for the refused Accept further
    // down.
    const SimulationAssumptions accepted = ms().Assumptions;
    Trigger("mnuAssumptionsItem");
    ASSERT_NE(assumptions(), nullptr);
    // The window shows what was accepted.
    EXPECT_EQ(assumptions()->Box("txtConcDim")->text(), "mg/l");
    EXPECT_EQ(assumptions()->Box("txtNumberCS")->text(), "5");
    EXPECT_EQ(assumptions()->Box("txtHighest")->text(), "10");

    // The message is announced before the typing because the prompt appears while the entry is
    // being handled. With 2 below the minimum of 3, the draft has to stay at 5.
    fx.prompter.ExpectMessage("Number of calibration solutions is to small (<3). Change entry !");
    Type("txtNumberCS", "2");
    EXPECT_EQ(ms().Draft.SolutionCount, 5);
    // The valid number is typed back so that the digits are the only refused entry left when
    // Accept is called.
    Type("txtNumberCS", "5");
    fx.prompter.ExpectMessage("Number of displayed digits is to high (>13). Change entry !");
    Type("txtClip", "14");
    assumptions()->Accept();
    // The window must still be open after the refusal, and the lines below go on typing into it.
    ASSERT_NE(assumptions(), nullptr);
    // A refused Accept stores nothing that New Simulation would use.
    EXPECT_EQ(ms().Assumptions.DecimalPlaces, accepted.DecimalPlaces);
    // 13 is the highest number of digits allowed, so this pair of entries tests both sides of the
    // limit: 14 is refused and 13 is stored.
    Type("txtClip", "13");
    assumptions()->Accept();
    // The closing of the window is looked for only after pending events have run.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(assumptions(), nullptr);
    EXPECT_EQ(ms().Assumptions.DecimalPlaces, 13);
}

TEST_F(MocklineWindows, ArbitrarySpacingRestartsAtSolutionOneWhenNChanges) {
    Design d;
    // Four solutions are filled in completely first, so that the change to five has finished input
    // to discard.
    d.n = 4;
    d.spacing = Arbitrary;
    Fill(d);
    EXPECT_EQ(Label(assumptions(), "lblConcentration"), "input complete");
    // Going from 4 to 5 solutions starts the input again at the first one, and the four
    // concentrations already given do not count.
    Type("txtNumberCS", "5");
    EXPECT_EQ(Label(assumptions(), "lblLowest"), "sol. 1");
    // Two of the five concentrations are entered, which leaves the input incomplete for the Accept
    // that follows.
    Type("txtLowest", "1");
    Type("txtLowest", "2");
    fx.prompter.ExpectMessage("Input of arbitrary concentrations not yet complete. Continue !");
    assumptions()->Accept();
    EXPECT_NE(assumptions(), nullptr);
    // Fill stops short of accepting, and this Accept is refused, so no simulation has taken place
    // in the session.
    EXPECT_FALSE(ms().Assumptions.Simulated);
}

TEST_F(MocklineWindows, TheCostWindowAddsTheCostRowToTheGraph) {
    Simulate();
    Trigger("mnuCostItem");
    auto* costs = program().Get<frmCosts>("frmCosts");
    ASSERT_NE(costs, nullptr);
    const char* values[] = {"10", "5", "2", "4", "50", "30", "10", "20", "5", "60", "60", "1", "1", "10"};
    // The boxes are numbered from 1 and the array from 0, hence values[i - 1]: box 1 gets "10",
    // and box 14 gets the last entry, also "10".
    for (int i = 1; i <= 14; ++i) costs->Input(i)->setText(values[i - 1]);
    costs->Ok();
    EXPECT_EQ(ms().CostsAccepted, "Costs");
    EXPECT_EQ(CostText(ms().Costs.MachineHoursPerSample), "0.26");
    // Ok leaves the window open with its results. The cost row in the graph is looked for only
    // after cmdExit has closed it.
    EXPECT_TRUE(costs->Results().isVisible());
    costs->findChild<QPushButton*>("cmdExit")->click();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_TRUE(GridRows(graph()->Results()).contains("Costs per sample|22.78 CU"));

    // An empty box stops the OK at it.
    Trigger("mnuCostItem");
    // The window was closed in between, so it is fetched anew. Box 14 showing "10" proves that the
    // accepted entries are filled in again.
    costs = program().Get<frmCosts>("frmCosts");
    EXPECT_EQ(costs->Input(14)->text(), "10");
    // One box among filled ones is emptied, so the message can only be about this box.
    costs->Input(3)->clear();
    fx.prompter.ExpectMessage("Mandatory input field with yellow background is empty. Enter value !");
    costs->Ok();
}

TEST_F(MocklineWindows, WeightedStraightfitRefitsWithTheCvAndAFloor) {
    Simulate();
    // The whole dialogue is laid down before the command starts it, in the order it takes place.
    // The floor of 0 is refused because it has to be greater than 0, the question comes a second
    // time, and 0.01 is taken.
    fx.prompter.ExpectMessage("Perform weighted regression*", AnswerYes)
        .ExpectMessage("Weighted regression is performed according to current CV")
        .ExpectInput("If a std. dev. being used for calculating the weights*", "0")
        .ExpectMessage("Entry for minimal std. dev. is to small (<= 0) ! Try again")
        .ExpectInput("If a std. dev. being used for calculating the weights*", "0.01");
    Trigger("mnuWeightItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(Label(graph(), "lblFile"), "Weighted Linear Regression");
    EXPECT_TRUE(ms().Assumptions.Weighted);
    // The heaviest weights are at the lowest concentration: CV/100 (a + b x) is smallest there.
    EXPECT_GT(ms().Calibration.Weights.front(), ms().Calibration.Weights.back());

    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    // Seven columns are what the values table has to show once the fit is weighted.
    EXPECT_EQ(values()->findChild<FlexGrid*>("grdValues")->Cols(), 7);
}

TEST_F(MocklineWindows, InterpolationStartsWithTheSamplesRepeatsAndKeepsItsOwnK) {
    Design d;
    // 4 differs from the 2 repeats of the default design, so the check on K cannot pass by way of
    // a default.
    d.k = 4;
    Simulate(d);
    Trigger("mnuInterpolateXItem");
    EXPECT_EQ(state().Interpolation.K, 4);
    // Nothing here asks for the limits directly. The interpolation command has to have computed
    // them.
    EXPECT_NE(ms().Lod, LimitNotCalculated);
    // The expected text is formatted from the stored limit, so the row is checked without fixing a
    // simulated number.
    EXPECT_TRUE(GridRows(graph()->Results()).contains("limit of detection LOD|" + FormatSignificant(ms().Lod, 4, 9)));
    ASSERT_NE(program().Find("frmInterpolation"), nullptr);
    state().Interpolation.K = 7; // typed in the interpolation window
    // The 7 set for the interpolation must not reach the design, where the repeats stay at 4.
    EXPECT_EQ(ms().Assumptions.RepeatsPerSample, 4);
    EXPECT_FALSE(graph()->findChild<QPushButton*>("cmdNew")->isVisible());
}

TEST_F(MocklineWindows, TheResultRowsAppendedFollowWhatIsSet) {
    Simulate();
    // The limits have to be computed first, since the LOD and LOQ rows are among those expected.
    ASSERT_TRUE(ComputeDetectionLimits(ms().Regression, ms().Lod, ms().Loq, state()));
    // The costs are set by hand, which tests the rows without going through the cost window.
    ms().CostsAccepted = "Costs";
    ms().Costs.CostPerSample = 3.456;
    const std::vector<ResultRow> rows = FitResultRows(ms(), {1.5, 9, 2});
    QStringList names;
    // Rows 0 to 11 come before the appended ones, so the names are collected from index 12.
    for (size_t i = 12; i < rows.size(); ++i) names << rows[i].Name;
    EXPECT_EQ(names, QStringList({"Costs per sample", "lower spec. limit", "upper spec. limit", "",
                                  "limit of detection LOD", "limit of quantitation LOQ", "factor for residuals"}));
    // The cost of 3.456 set above is shown rounded.
    EXPECT_EQ(rows[12].Value, "3.46 CU");
    // A slope of 0 gives its relative limits over 1E-30, not a division by zero.
    ms().Regression.b = 0;
    // With a slope of 0, the half width of 0.5 is divided by 1E-30, and the row shows 5E29, a
    // large but finite number.
    ms().Regression.CIb = 0.5;
    EXPECT_EQ(FitResultRows(ms(), {})[4].Value, " \u00B1" + FormatSignificant(0.5 / 1e-30, 3, 8) + " %");
}

TEST_F(MocklineWindows, ANewProbabilityRefitsTheLine) {
    Simulate();
    const double t = ms().Regression.t;
    Trigger("mnuSetPItem");
    auto* dialog = program().Get<frmSetProbab>("frmSetProbab");
    ASSERT_NE(dialog, nullptr);
    // With the same points, Student's t grows as the probability of error falls. The larger t
    // checked below shows that option 6 is stricter than the 0.05 of the design and that the line
    // was refitted with it.
    dialog->SelectOption(6);
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_GT(ms().Regression.t, t);
    ASSERT_NE(graph(), nullptr);
    // Row 7 is compared with the new t, so a grid left over from before the dialog would fail.
    EXPECT_EQ(GridRows(graph()->Results())[7], "Student's t|" + FormatSignificant(ms().Regression.t, 3, 8));
}

TEST_F(MocklineWindows, ExitBeforeAnyAcceptReturnsToTheTitlePage) {
    // The design is filled in but not accepted, so there is no graph for Exit to go back to.
    Fill();
    assumptions()->findChild<QPushButton*>("cmdExit")->click();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(assumptions(), nullptr);
    ASSERT_NE(program().CurrentMainWindow(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmTitlePage");
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
}

// X from y* near the detection limits, as the interpolation window sends y*.
TEST_F(MocklineWindows, InterpolatedXBelowTheLimitsHasNoConfidenceLimits) {
    Simulate();
    // This command computes the limits. It has to come before the cases, whose first two x values
    // are worked out from them when the array is built.
    Trigger("mnuInterpolateXItem");
    const RegressionState& line = ms().Regression;
    struct Case {
        double x;
        QString row4, row5;
    };
    // One x for each zone: half the LOD, the middle between LOD and LOQ, and 5, which has to lie
    // above the LOQ for the default design.
    const Case cases[] = {
        {ms().Lod / 2, "no conf. limits because", "X < LOD"},
        {(ms().Lod + ms().Loq) / 2, "no conf. limits because", "LOD < X < LOQ"},
        {5, "CI(X)", "CL(X)"},
    };
    for (const Case& c : cases) {
        // The signal is calculated from the fitted line at c.x, so the interpolation has to lead
        // back to that same x and its zone.
        ASSERT_TRUE(InterpolateXFromY(program(), ml(), line.a + line.b * c.x, *graph(), graph()->Picture(),
                                      graph()->InterpolationGrid()));
        const QStringList rows = GridRows(graph()->InterpolationGrid());
        // Section 0 is the name column. The values beside it depend on the simulation and are left
        // out.
        EXPECT_EQ(rows[4].section('|', 0, 0), c.row4) << c.x;
        EXPECT_EQ(rows[5].section('|', 0, 0), c.row5) << c.x;
    }
    // The default design has 2 repeats per sample, and the interpolation starts with them.
    EXPECT_EQ(GridRows(graph()->InterpolationGrid())[2], "selected k|2");
}

TEST_F(MocklineWindows, TheTableWindowShowsBothViews) {
    Simulate();
    Trigger("mnuDispValuesItem");
    FlexGrid* g = values()->findChild<FlexGrid*>("grdValues");
    EXPECT_EQ(Label(values(), "lblTitle"), "Simulate Calibration: Values");
    // One row for each of the 15 points and 5 more. With rows 0 to 2 as heading, the points take 3
    // to 17, and the two closing lines are rows 18 and 19.
    EXPECT_EQ(g->Rows(), 15 + 5);
    EXPECT_EQ(g->TextMatrix(18, 5), "Means");
    EXPECT_EQ(g->TextMatrix(19, 5), "resid. SD");
    EXPECT_EQ(g->TextMatrix(1, 1), "conc");
    EXPECT_EQ(g->TextMatrix(2, 2), "[mV]");
    EXPECT_EQ(GridRows(*values()->findChild<FlexGrid*>("grdResults")).size(), 8);

    Trigger("mnuDispValuesCheckItem");
    // The grid is looked up again after the change of view, in the values window now in front.
    g = values()->findChild<FlexGrid*>("grdValues");
    EXPECT_EQ(Label(values(), "lblTitle"), "Simulate Calibration: Values of Calibration Check");
    // Five solutions and 4 heading rows: the last heading is in row 3, and solution 1 follows in
    // row 4.
    EXPECT_EQ(g->Rows(), 5 + 4);
    EXPECT_EQ(g->Cols(), 9);
    EXPECT_EQ(g->TextMatrix(3, 6), "% -nom");
    EXPECT_EQ(g->TextMatrix(4, 0), "1");
    // The check needs the limits: they are computed for it.
    EXPECT_NE(ms().Lod, LimitNotCalculated);
}

} // namespace
} // namespace qv::mockline
