// The title page, the model choice, the questions and the graph window through the real forms.
#include "NoisemakerSession.h"
#include "PictureBox.h"

using namespace qv;
using namespace qv::noisemaker;

namespace {
struct Windows : NoisemakerSession {};
} // namespace

// With no file loaded, only the items that bring in a table are on, and the state still has its
// start values: ModelIndex 0 and the 15-digit Pi.
TEST_F(Windows, TitlePageOffersNewAndOpenOnly) {
    for (const char* item : {"mnuNewItem", "mnuOpenItem"}) EXPECT_TRUE(On(item)) << item;
    for (const char* item : {"mnuSaveItem", "mnuSaveAsItem", "mnuCloseFileItem"}) EXPECT_FALSE(On(item)) << item;
    for (const char* menu : {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(menu)) << menu;
    EXPECT_EQ(st().ModelIndex, 0);
    EXPECT_EQ(st().Pi, 3.14159265358979);
}

// Ok without a chosen model must not go on to a graph: the message is shown and the chooser is
// there again afterwards.
TEST_F(Windows, NoModelChosenAsksAgain) {
    New("200");
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->windowTitle(), "Select Function for Simulation");
    // The message is announced before Ok(), because it turns up while that call or the events
    // after it are handled.
    fx.prompter.ExpectMessage("No function defined");
    chooser()->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_NE(chooser(), nullptr); // loaded again
    EXPECT_EQ(graph(), nullptr);
}

TEST_F(Windows, ASimulationShowsItsGraphAndResults) {
    New("200");
    EXPECT_EQ(state().RoadState, "New");
    EXPECT_EQ(newFile(), nullptr);
    // The arguments come back below: "5" as the noise in the last result row, "5 %", and 2 as
    // PeriodCount.
    Choose(SineWave, "5", 2);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(state().RoadState, "Calc");
    EXPECT_EQ(st().PeriodCount, 2);
    // Rows 0 to 4 of the results: the model's index and name, the number of points, an empty row
    // and the noise.
    const QStringList expected = {"1", "sine wave", "200", "", "5 %"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Result(r), expected[r]) << r;
    EXPECT_EQ(graph()->Results().TextMatrix(4, 0), "noise");
    EXPECT_FALSE(graph()->NewButton()->isHidden());
    EXPECT_FALSE(graph()->AttachButton()->isHidden());
    // The x axis ends one past the last point: 200 points give 201, as 10 rows give 11 in the last
    // test.
    EXPECT_EQ(state().Scale.XEnd, 201);
    for (const char* item : {"mnuScaleItem", "mnuNoiseItem", "mnuCalcItem", "mnuNumberItem", "mnuPrintGraphItem",
                             "mnuPrintCommentItem", "mnuClipboardItem", "mnuDispCommentItem", "mnuCloseFileItem"})
        EXPECT_TRUE(On(item)) << item;
    for (const char* item :
         {"mnuNewItem", "mnuOpenItem", "mnuDispGraphItem", "mnuPrintDataItem", "mnuUserFunctionItem", "mnuSaveItem"})
        EXPECT_FALSE(On(item)) << item;
    EXPECT_FALSE(program().IsEnabled("mnuData"));
}

// New Simulation keeps the scale (a value outside it is not drawn); a new noise makes a new one.
TEST_F(Windows, NewSimulationKeepsTheScaleNewNoiseRecomputesIt) {
    New("100");
    Choose(BaseLine, "0");
    ASSERT_NE(graph(), nullptr);
    EXPECT_DOUBLE_EQ(state().Scale.YStart, -0.5); // all values equal
    EXPECT_EQ(Result(4), "0 %");
    fx.prompter.ExpectInput(kNoisePrompt, "100");
    Trigger("mnuNoiseItem");
    ASSERT_NE(graph(), nullptr);
    const GraphScale wide = state().Scale;
    EXPECT_GT(wide.YRange, 2);
    // Back to a small noise by the scale's own numbers: then New Simulation keeps them.
    state().Scale.YStart = -0.1;
    // The four numbers must agree with each other: 0.1 - (-0.1) = 0.2, which is four ticks of
    // 0.05.
    state().Scale.YEnd = 0.1;
    state().Scale.YRange = 0.2;
    state().Scale.YTick = 0.05;
    graph()->NewButton()->click();
    // The click takes effect through the event loop, so graph() is asked for again instead of
    // keeping an earlier pointer.
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_DOUBLE_EQ(state().Scale.YEnd, 0.1);
    // At 100 % most of the points lie outside +/- 0.1 and are not drawn.
    int inside = 0;
    // The comparison adds 1 or 0, so inside counts the points strictly between the limits, out of
    // 100.
    for (double y : st().SimulatedY) inside += y > -0.1 && y < 0.1;
    EXPECT_LT(inside, 30);
    Trigger("mnuCalcItem");
    EXPECT_DOUBLE_EQ(state().Scale.YEnd, 0.1);
}

TEST_F(Windows, ChangingThePeriodsOnlyAsks) {
    New("10");
    Choose(StepFunction, "0", 2);
    // A copy is needed, since the calculation further down replaces the values it is compared
    // with.
    const std::vector<double> before = st().SimulatedY;
    fx.prompter.ExpectInput(PeriodPrompt(10, "steps"), "5");
    // A new period count alone leaves the simulated values as they were; they change only when
    // mnuCalcItem runs.
    Trigger("mnuNumberItem");
    EXPECT_EQ(st().PeriodCount, 5);
    EXPECT_EQ(st().SimulatedY, before);
    Trigger("mnuCalcItem");
    EXPECT_NE(st().SimulatedY, before);
}

TEST_F(Windows, UserFormulaRefusedKeepsTheEditorThenShowsTheGraph) {
    New("50");
    Choose(UserFormula, "");
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->windowTitle(), "User Defined Function");
    // A constant gives 3 at every x, so the smallest and largest values are equal and the
    // calculation refuses the formula. Ok() still accepts it: the refusal comes only with
    // Continue().
    editor()->TypeIntoCell(1, "3");
    editor()->Ok();
    ASSERT_TRUE(editor()->ContinueShown());
    fx.prompter.ExpectInput(kNoisePrompt, "1")
        .ExpectMessage(QString("Calculation Error: Xmin = Xmax.") + "\n" + "Function must be changed");
    editor()->Continue();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(editor(), nullptr);
    EXPECT_FALSE(editor()->ContinueShown());
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_EQ(graph(), nullptr);

    // This formula varies with x, so the same path now ends in a graph. Noise 0 keeps the values
    // exact enough for the 1E-12 check on the last of the 50 points.
    editor()->TypeIntoCell(1, "x");
    editor()->Ok();
    fx.prompter.ExpectInput(kNoisePrompt, "0");
    editor()->Continue();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(editor(), nullptr);
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(Result(1), "user function");
    EXPECT_TRUE(On("mnuUserFunctionItem"));
    EXPECT_FALSE(On("mnuNumberItem"));
    EXPECT_NEAR(st().SimulatedY[49], 1, 1E-12);
}

// New Simulation keeps only the scale of a simulation of this table: before the first one the
// simulation gets a scale of its own.
TEST_F(Windows, NewSimulationBeforeAnyScaleMakesOne) {
    fx.prompter.ExpectOpenFile(fx.WriteFile("ten.dat", RowsFile(10)));
    Trigger("mnuOpenItem");
    ASSERT_NE(data(), nullptr);
    // The model and its one-token formula are written straight into the state, so no chooser or
    // editor runs. UpdateMenus() must follow, because plain writes to the state do not refresh the
    // menus.
    st().ModelIndex = UserFormula;
    st().Function.Tokens[0] = "x";
    st().Function.Count = 1;
    program().UpdateMenus();
    Trigger("mnuCalcItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().Scale.XEnd, 11);
    EXPECT_GT(state().Scale.YRange, 0.9);
}
