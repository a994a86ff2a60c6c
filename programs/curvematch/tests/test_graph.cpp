// The graph of the formula against the data, the graph window with its comment, the residual
// plot's settings and the commands that compute anew.
#include "CurvematchSession.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "RecordingCanvas.h"
#include "TestTables.h"
#include "curvematch/FitGraph.h"

using namespace qv;
using namespace qv::curvematch;

namespace {

struct Drawing : ::testing::Test {
    ScriptedPrompter p;
    SharedState s{p};
    CurvematchState cm;
    RecordingCanvas c;
    // A frame 0..10 x 0..10 and the points given with their formula values.
    void Points(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& computed) {
        s.Table = TableOf({{"1"}, {"1"}});
        s.XColumn = 1;
        s.YColumn = 2;
        GraphScale& g = s.Scale;
        g.XStart = g.YStart = 0;
        g.XEnd = g.YEnd = 10;
        g.XRange = g.YRange = 10;
        g.XTick = g.YTick = 2;
        cm.PointCount = static_cast<int>(x.size());
        cm.PointX = x;
        cm.PointY = y;
        cm.ComputedY = computed;
        cm.ResidualPosition = 5;
        cm.ResidualFactor = 1;
    }
    bool Line(double x1, double y1, double x2, double y2) { return FindLine(c.Lines(), x1, y1, x2, y2).has_value(); }
};

} // namespace

TEST_F(Drawing, PointsOnTheBorderAreNotDrawnButTheirBarsAre) {
    Points({0, 5, 10}, {5, 7, 3}, {5, 6, 3.5});
    DrawFitGraph(c, false, s, cm);
    const auto circles = c.Circles();
    ASSERT_EQ(circles.size(), 1u); // only the point strictly inside
    EXPECT_DOUBLE_EQ(circles[0].x1, 5);
    EXPECT_DOUBLE_EQ(circles[0].x2, 10.0 / 200);
    // The crosses at (x, Y(x)) strictly inside; dx = dy = a hundredth of the ranges.
    EXPECT_TRUE(Line(4.9, 5.9, 5.1, 6.1));
    EXPECT_TRUE(Line(5.1, 5.9, 4.9, 6.1));
    EXPECT_FALSE(Line(-0.1, 4.9, 0.1, 5.1));
    // The base line and every bar with its cap, also those of the border points.
    EXPECT_TRUE(Line(0, 5, 10, 5));
    EXPECT_TRUE(Line(5, 5, 5, 6));
    EXPECT_TRUE(Line(10, 5, 10, 4.5));
    EXPECT_TRUE(Line(0, 5, 0, 5)); // residual 0: the bar has no length
}

TEST_F(Drawing, AFactorOfZeroLeavesOnlyTheCapAndAComputedValueOutsideHasNoCross) {
    Points({5}, {7}, {12});
    cm.ResidualFactor = 0;
    DrawFitGraph(c, false, s, cm);
    const double cap = s.Scale.XTickLength / 2;
    EXPECT_TRUE(Line(5 - cap, 5, 5 + cap, 5));
    EXPECT_TRUE(Line(5, 5, 5, 5));
    EXPECT_FALSE(Line(4.9, 11.9, 5.1, 12.1));
    // With factor 1 the bar of -5 from 5 is cut at the frame's bottom.
    c.Clear();
    cm.ResidualFactor = 2;
    DrawFitGraph(c, false, s, cm);
    EXPECT_TRUE(Line(5, 5, 5, 0));
}

TEST_F(CurvematchSession, TheGraphWindowShowsResultsAndComment) {
    Example("0.1");
    frmGraph& g = *graph();
    EXPECT_EQ(g.windowTitle(), "Display Graph and Results");
    EXPECT_EQ(g.findChild<QLabel*>("lblTitle")->text(), "Test Fit of Function");
    EXPECT_EQ(g.Results().TextMatrix(5, 1), " \u00B1" + FormatSignificant(std::sqrt(0.0275), 3, 8));
    EXPECT_EQ(g.Results().TextMatrix(4, 1), "2*x"); // the formula without "y = "
    EXPECT_TRUE(g.Comment()->text().endsWith("Try to improve the fit !"));
    EXPECT_FALSE(g.AttachButton()->isHidden());
    EXPECT_EQ(g.AttachButton()->text(), "Attach data set to file");
    EXPECT_FALSE(program().IsLoaded("frmDefFunction"));

    // Change Std. Dev.: computed anew and shown at once; Cancel keeps the value.
    fx.prompter.ExpectInput(kMethodPrompt, "0.2");
    Trigger("mnuStdvItem");
    EXPECT_TRUE(graph()->Comment()->text().endsWith("statistically not significant !"));
    EXPECT_EQ(graph()->Results().TextMatrix(6, 1), "0.2");
    fx.prompter.ExpectInput(kMethodPrompt, "");
    Trigger("mnuStdvItem");
    EXPECT_DOUBLE_EQ(cm().st.MethodStdDev, 0.2);
}

TEST_F(CurvematchSession, TheEditorKeepsAFormulaThatFailsAtAPoint) {
    Open(ExampleFile());
    ChooseColumns(1, 2);
    // ln(x - 1) is defined at x = 2 (OK) but not at x = 1.
    frmDefFunction* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "Define Fitting Function");
    int i = 1;
    for (const char* cell : {"ln", "(", "x", "-", "1", ")"}) e->TypeIntoCell(i++, cell);
    e->Ok();
    ASSERT_TRUE(e->ContinueShown());
    fx.prompter.ExpectMessage("Calculation error for x = 1. Function must be changed");
    e->Continue();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(e->ContinueShown());
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_EQ(state().RoadState, "Open");
    EXPECT_EQ(graph(), nullptr);
    ASSERT_EQ(editor(), e);
}

TEST_F(CurvematchSession, ResidualsAskHeightAndFactorAndKeepARefusedValueOut) {
    Example();
    const GraphScale& g = state().Scale;
    const QString height = "ordinate range " + PlainNumberText(g.YStart) + " ... " + PlainNumberText(g.YEnd) +
                           "\nplot residuals at what height ?";
    const double before = cm().st.ResidualPosition;
    // A height out of range is refused; an empty answer then keeps the height in force.
    fx.prompter.ExpectInput(height, "1000")
        .ExpectMessage("Ordinate position of residual plot out of range ! Try again")
        .ExpectInput(height, "");
    Trigger("mnuResidualsItem");
    EXPECT_EQ(fx.prompter.LastTitle(), "Residuals");
    EXPECT_DOUBLE_EQ(cm().st.ResidualPosition, before);
    // A negative factor likewise; then 3 at height 4 redraws the graph.
    fx.prompter.ExpectInput(height, "4")
        .ExpectInput("multiply residuals by factor ?", "-2")
        .ExpectMessage("Negative multiplication factor ! Try again")
        .ExpectInput("multiply residuals by factor ?", "3");
    Trigger("mnuResidualsItem");
    EXPECT_DOUBLE_EQ(cm().st.ResidualPosition, 4);
    EXPECT_DOUBLE_EQ(cm().st.ResidualFactor, 3);
    EXPECT_EQ(graph()->Results().TextMatrix(8, 1), "3");
}
