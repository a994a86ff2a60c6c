// The interpolation window through the real form with stand-in interpolation routines, the
// printed page it keeps open, and the questions of the two graph options.
#include "FakeGraphWindow.h"
#include "GraphOptions.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "frmInterpolation.h"
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using qv::testing::GraphWindowLog;

namespace {

// A line y = 1 + 2x with fixed band half-widths; k widens nothing here.
struct Interpolations {
    // The hooks below append their arguments here in call order, so a test can check which values
    // were interpolated and how often. A vector that stays empty proves that no interpolation ran.
    std::vector<double> yFromX, xFromY;
};

// graph and calls are declared ahead of fx because the lambda handed to fx refers to them. Members
// are destroyed in reverse order, so both also outlast the program and its windows. The form is
// the real one; its calculations come from Hooks().
struct InterpolationWindow : ::testing::Test {
    GraphWindowLog graph;
    Interpolations calls;
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; },
                      [this](Program& p) {
                          qv::testing::RegisterFakeGraphWindow(p, graph);
                          p.RegisterForm("frmInterpolation",
                                         [this](Program& prog) { return new frmInterpolation(prog, Hooks(prog)); });
                      }};
    SharedState& s() { return fx.state; }
    InterpolationState& ip() { return fx.state.Interpolation; }

    // The lambdas keep this and the address of prog, so the hooks must not be called once the
    // fixture is gone.
    InterpolationHooks Hooks(Program& prog) {
        InterpolationHooks h;
        Program* p = &prog;
        // Stores its result in the shared state, then echoes x into the box, which is how the box
        // follows the mouse: 2.5 appears as " 2.500". The window is looked up by name at call time
        // and may be absent. ShowInput sets text without interpolating; otherwise this hook would
        // call itself.
        h.InterpolateYFromX = [this, p](double x) {
            calls.yFromX.push_back(x);
            InterpolationState& st = p->state().Interpolation;
            st.X = x, st.Y = 1 + 2 * x, st.CIY = 0.1, st.CLY = 0.3;
            if (auto* w = p->Get<frmInterpolation>("frmInterpolation")) w->ShowInput(FormatSignificant(x, 4, 9));
        };
        // Inverts the same line: y = 5 gives X = 2. The half-width shrinks with the root of K, so
        // K = 2 gives 0.2 / 1.414 = 0.141 and K = 4 gives 0.1. K must therefore be set and
        // positive before this runs.
        h.InterpolateXFromY = [this, p](double y) {
            calls.xFromY.push_back(y);
            InterpolationState& st = p->state().Interpolation;
            st.Y = y, st.X = (y - 1) / 2, st.CIX = 0.2 / std::sqrt(st.K);
            return true;
        };
        // 0.3 and 0.6 are the limits that decide which wording an X line gets in print, LOD and
        // LOQ; 0.05 is the p printed behind the confidence limits.
        h.Line = [] { return InterpolationLine{2, 0.3, 0.6, 0.05}; };
        return h;
    }

    // The table and scale are filled in before the graph window is shown. The scale is also the
    // frame for the dragging tests: 0 to 5 in x and 0 to 12 in y. This Show is the first load the
    // graph log counts.
    void SetUp() override {
        fx.Start();
        s().Table.FilePath = "test.dat";
        s().XColumn = 1;
        s().YColumn = 2;
        GraphScale& g = s().Scale;
        g.XStart = 0, g.XEnd = 5, g.XRange = 5, g.XTick = 1;
        g.YStart = 0, g.YEnd = 12, g.YRange = 12, g.YTick = 2;
        fx.program->Show("frmGraph");
    }
    // A scripted prompt left over means that an expected dialog never appeared, which no other
    // check would notice.
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }

    // Looks the form up afresh and gives null once it is closed. Tests call it again after
    // StartInterpolation instead of relying on an earlier pointer.
    frmInterpolation* Window() { return fx.program->Get<frmInterpolation>("frmInterpolation"); }
    // Lists finished pages. Results on a page still open do not show up here until a form feed or
    // Clear ends it.
    QStringList Pages() { return PrintedPages(fx.printer()); }
    // The page's text with every run of blanks and line ends as one blank (the PDF's text
    // keeps the layout, not the blanks).
    QString PageText(int i) {
        // An index past the end gives an empty path, and text that can't be extracted gives an
        // empty string, which the callers take as the sign to skip their text checks.
        auto text = PdfText(Pages().value(i));
        return text ? text->simplified() : QString();
    }
};

} // namespace

TEST_F(InterpolationWindow, InterpolateYShowsTheWindowForX) {
    InterpolateYCommand(*fx.program);
    frmInterpolation* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ip().ModeYofX, 1);
    EXPECT_EQ(ip().ModeXofY, 0);
    // Ready is -1 while the window follows the mouse. It turns 0 when a value is being typed,
    // after an unreadable entry, and when the window is left.
    EXPECT_EQ(ip().Ready, -1);
    EXPECT_EQ(w->windowTitle(), "Interpolation");
    EXPECT_EQ(w->findChild<QLabel*>("lblComment")->text(),
              "How to proceed:\nMove the mouse within the scaled range\nand keep the left button depressed\nor\n"
              "type selected value into the green field");
    EXPECT_EQ(w->findChild<QLabel*>("lblInput")->text(), "select x ");
    EXPECT_TRUE(w->findChild<QLineEdit*>("txtM")->isHidden());
    EXPECT_FALSE(w->FormFeedShown());
    // One load comes from SetUp and one from the command.
    EXPECT_EQ(graph.loads, 2) << "the graph window is shown anew";

    // false selects the opposite direction, x from y*. That direction also needs the number of
    // measurements k, so the txtM field hidden above now appears.
    StartInterpolation(*fx.program, false);
    w = Window();
    EXPECT_EQ(w->findChild<QLabel*>("lblInput")->text(), "select y* ");
    EXPECT_EQ(w->findChild<QLabel*>("lblM")->text(), "select k ");
    EXPECT_FALSE(w->findChild<QLineEdit*>("txtM")->isHidden());
    EXPECT_EQ(w->KText(), "2");
}

TEST_F(InterpolationWindow, ItOpensWhereItHidesNothingOfTheGraphWindow) {
    // A results grid over the window's usual place, the picture to its right.
    graph.resultsTwips = QRect(100, 3000, 2800, 3000);
    for (bool yOfX : {true, false}) {
        StartInterpolation(*fx.program, yOfX);
        frmInterpolation* w = Window();
        ASSERT_NE(w, nullptr);
        auto* g = fx.program->Get<qv::testing::FakeGraphWindow>("frmGraph");
        ASSERT_NE(g, nullptr);
        // The parent of the subwindow is the common coordinate system. The graph's controls sit in
        // a different window, so their corners are mapped into it before rectangles are compared.
        QWidget* view = w->SubWindow()->parentWidget();
        const QRect window = w->SubWindow()->geometry();
        EXPECT_TRUE(view->rect().contains(window));
        for (QWidget* c : {static_cast<QWidget*>(g->grdResults), static_cast<QWidget*>(g->picGraph),
                           static_cast<QWidget*>(g->lblTitle), static_cast<QWidget*>(g->lblFile)}) {
            const QRect r(c->mapTo(view, QPoint(0, 0)), c->size());
            EXPECT_FALSE(window.intersects(r)) << c->objectName().toStdString() << " covered, window at "
                                               << PixelsToTwipsX(window.x()) << ", " << PixelsToTwipsY(window.y());
        }
        // As near its usual place as that allows: straight below the grid.
        const QRect grid(g->grdResults->mapTo(view, QPoint(0, 0)), g->grdResults->size());
        EXPECT_EQ(window.x(), TwipsToPixelsX(200));
        // QRect::bottom() is the last row still inside the grid, so + 1 gives the first free row;
        // the 60 twips are the gap below that.
        EXPECT_EQ(window.y(), grid.bottom() + 1 + TwipsToPixelsX(60));
    }
}

TEST_F(InterpolationWindow, TypedValuesInterpolateOnEnterOnly) {
    InterpolateYCommand(*fx.program);
    frmInterpolation* w = Window();
    w->InputKey(Qt::Key_1);
    EXPECT_EQ(ip().Ready, 0) << "a key in the box stops following the mouse";
    EXPECT_TRUE(calls.yFromX.empty());
    // A decimal comma is read like a point.
    w->EnterInput("2,5");
    ASSERT_EQ(calls.yFromX.size(), 1u);
    EXPECT_DOUBLE_EQ(calls.yFromX[0], 2.5);
    EXPECT_EQ(ip().Ready, -1);
    w->EnterInput("");
    EXPECT_DOUBLE_EQ(calls.yFromX.back(), 0) << "an empty box is 0";

    fx.prompter.ExpectMessage("Entry 'x1' is not a readable number.*");
    w->EnterInput("x1");
    // The two calls are those for 2.5 and 0; the refused text added none. The box is emptied and
    // Ready stays 0, so the mouse does not overwrite the next attempt.
    EXPECT_EQ(calls.yFromX.size(), 2u);
    EXPECT_EQ(w->InputText(), "");
    EXPECT_EQ(ip().Ready, 0);
    EXPECT_EQ(s().InputStatus, "");
}

TEST_F(InterpolationWindow, DraggingInsideTheFrameInterpolatesAndOutsideNothing) {
    InterpolateYCommand(*fx.program);
    frmInterpolation* w = Window();
    w->GraphMouseMove(1, 1.5, 3);
    w->GraphMouseMove(1, 2.5, 3);
    w->GraphMouseMove(0, 3.5, 3); // no button held
    // The frame's edge does not count as inside: x = 5 equals XEnd and is ignored, just as -1 is.
    w->GraphMouseMove(1, 5, 3);   // on the frame's edge
    w->GraphMouseMove(1, -1, 3);
    EXPECT_EQ(calls.yFromX, (std::vector<double>{1.5, 2.5}));
    EXPECT_EQ(w->InputText(), " 2.500") << "the box follows the mouse";
    EXPECT_EQ(ip().Ready, -1);
    // With Ready at 0 even a drag well inside the frame is ignored, so typing is not disturbed.
    ip().Ready = 0; // a value is being typed
    w->GraphMouseMove(1, 3, 3);
    EXPECT_EQ(calls.yFromX.size(), 2u);

    StartInterpolation(*fx.program, false);
    w = Window();
    // In this direction y alone is tested against the frame: 6 lies inside 0 to 12 and is taken
    // despite x = 99, while the next move at y = 12 is on the edge and is dropped.
    w->GraphMouseMove(1, 99, 6); // x does not matter for y*
    w->GraphMouseMove(1, 2, 12);
    EXPECT_EQ(calls.xFromY, (std::vector<double>{6}));
}

// Results collect on one open page under one header until the form feed ends the page; the
// next result begins a new page with the header again.
TEST_F(InterpolationWindow, ResultsSentInARowShareOnePageUntilTheFormFeed) {
    InterpolateYCommand(*fx.program);
    frmInterpolation* w = Window();
    for (const char* x : {"1", "2", "3"}) {
        w->ShowInput(x);
        // Send interpolates the text in the box itself before printing; no Enter is needed, and
        // each x reaches the hook once.
        w->Send();
        // A mode value of 1 means the direction is on with no open page, 2 that results wait on an
        // open page, and 0 that it is off. The form feed is offered at 2 and sets the value back
        // to 1.
        EXPECT_EQ(ip().ModeYofX, 2);
        EXPECT_TRUE(w->FormFeedShown());
    }
    EXPECT_TRUE(Pages().isEmpty()) << "the page stays open";
    EXPECT_EQ(calls.yFromX, (std::vector<double>{1, 2, 3}));
    w->FormFeed();
    EXPECT_EQ(ip().ModeYofX, 1);
    EXPECT_FALSE(w->FormFeedShown());
    ASSERT_EQ(Pages().size(), 1);
    const QString first = PageText(0);
    // The skip leaves the test at once, so the page count is checked first and holds even without
    // the text tool. The second page below is then not tried.
    if (first.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(first.count("Interpolation from LINEAR REGRESSION"), 1);
    EXPECT_EQ(first.count("data from file test.dat"), 1);
    EXPECT_EQ(first.count("columns 1 and 2"), 1);
    EXPECT_TRUE(first.contains("x = 1.000"));
    // The two intervals come from different fields: ± 0.100 is CIY, while 2.700 ... 3.300 is Y = 3
    // minus and plus CLY = 0.3.
    EXPECT_TRUE(first.contains("x = 1.000 : Y(x) = 3.000 \u00B1 0.100 CL(y) = 2.700 ... 3.300 for p = 0.05"));
    EXPECT_EQ(first.count("Y(x) ="), 3);
    EXPECT_LT(first.indexOf("x = 1.000"), first.indexOf("x = 2.000"));
    EXPECT_LT(first.indexOf("x = 2.000"), first.indexOf("x = 3.000"));

    w->ShowInput("4");
    w->Send();
    w->FormFeed();
    ASSERT_EQ(Pages().size(), 2);
    const QString second = PageText(1);
    EXPECT_EQ(second.count("Interpolation from LINEAR REGRESSION"), 1);
    EXPECT_EQ(second.count("Y(x) ="), 1);
    EXPECT_TRUE(second.contains("x = 4.000"));
}

TEST_F(InterpolationWindow, AKBelowOneIsRefusedAndNothingPrinted) {
    StartInterpolation(*fx.program, false);
    frmInterpolation* w = Window();
    fx.prompter.ExpectMessage("Number of measurements < 1, input again");
    // A refused k puts the stored 2 back into its box and leaves the state as it was, including
    // the following of the mouse.
    w->EnterK("0");
    EXPECT_EQ(w->KText(), "2");
    EXPECT_EQ(ip().K, 2);
    EXPECT_EQ(ip().Ready, -1);
    EXPECT_TRUE(calls.xFromY.empty());

    // ShowK sets the text without checking it, so Send has to check k itself. 0.4 is below 1 and
    // stops it before anything is interpolated or printed, and the mode stays at 1.
    w->ShowK("0,4");
    w->ShowInput("5");
    fx.prompter.ExpectMessage("Number of measurements < 1, input again");
    w->Send();
    EXPECT_FALSE(fx.printer().PageHasOutput());
    EXPECT_EQ(ip().ModeXofY, 1);
    EXPECT_TRUE(calls.xFromY.empty());

    // The 5 put in the box by ShowInput was never interpolated, since Send refused. The new k is
    // therefore stored without triggering a calculation.
    w->EnterK("3");
    EXPECT_EQ(ip().K, 3);
    EXPECT_TRUE(calls.xFromY.empty()) << "no y* yet to interpolate again";
    w->EnterInput("5");
    w->EnterK("4");
    EXPECT_EQ(calls.xFromY, (std::vector<double>{5, 5})) << "a new k interpolates the current y* again";
    EXPECT_EQ(ip().K, 4);
    w->Send();
    EXPECT_TRUE(fx.printer().PageHasOutput());
    EXPECT_EQ(ip().ModeXofY, 2);
}

TEST_F(InterpolationWindow, PrintedXLinesFollowTheDetectionLimits) {
    StartInterpolation(*fx.program, false);
    frmInterpolation* w = Window();
    // y* = 1 + 2X: X = 2 above LOQ, X = 0.45 between LOD and LOQ, X = 0.1 below LOD.
    for (const char* y : {"5", "1.9", "1.2"}) {
        w->ShowInput(y);
        w->Send();
    }
    w->FormFeed();
    ASSERT_EQ(Pages().size(), 1);
    const QString text = PageText(0);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    // With K = 2 the half-width is 0.141, so the limits are 2 - 0.141 = 1.859 and 2 + 0.141 =
    // 2.141. The printed M is this K.
    EXPECT_TRUE(text.contains("y* = 5.000 : X(y*) = 2.000 \u00B1 0.141 CL(X) = 1.859 ... 2.141 for p = 0.05, M = 2"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("y* = 1.900 : X(y*) = 0.4500 no conf. limits because LOD < X < LOQ"));
    EXPECT_TRUE(text.contains("y* = 1.200 : X(y*) = < 0.3000 no conf. limits because X < LOD"));
}

// Leaving the window keeps the mode and the open page: coming back, even to the other mode, goes
// on under the same header, and the form feed is at hand.
TEST_F(InterpolationWindow, AnOpenPageOutlivesTheWindowAndTheOtherMode) {
    InterpolateYCommand(*fx.program);
    Window()->ShowInput("1");
    Window()->Send();
    Window()->Exit();
    // Pending events are run so that closing the window has taken full effect before the state is
    // checked.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(ip().ModeYofX, 2);
    EXPECT_EQ(ip().Ready, 0);

    StartInterpolation(*fx.program, false);
    // The open page is handed over: the 2 moves from ModeYofX to ModeXofY, which is why the other
    // direction starts with the form feed on offer and prints no second header.
    EXPECT_EQ(ip().ModeYofX, 0);
    EXPECT_EQ(ip().ModeXofY, 2);
    EXPECT_TRUE(Window()->FormFeedShown());
    Window()->ShowInput("5");
    Window()->Send();
    Window()->FormFeed();
    ASSERT_EQ(Pages().size(), 1);
    const QString text = PageText(0);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text.count("Interpolation from LINEAR REGRESSION"), 1);
    EXPECT_TRUE(text.contains("Y(x) ="));
    EXPECT_TRUE(text.contains("X(y*) ="));
}

TEST_F(InterpolationWindow, ClearEndsTheOpenPageAndSwitchesBothModesOff) {
    InterpolateYCommand(*fx.program);
    Window()->ShowInput("1");
    Window()->Send();
    const int loads = graph.loads;
    // Clear ends the page as a form feed would, then closes the window and shows the graph again,
    // which accounts for the one extra load.
    ClearInterpolationCommand(*fx.program);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(Pages().size(), 1);
    EXPECT_EQ(ip().ModeYofX, 0);
    EXPECT_EQ(ip().ModeXofY, 0);
    EXPECT_EQ(ip().Ready, 0);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(graph.loads, loads + 1);

    // Nothing open: Clear prints nothing.
    ClearInterpolationCommand(*fx.program);
    EXPECT_EQ(Pages().size(), 1);
}

TEST_F(InterpolationWindow, ClicksOnTheGraphWindowBringTheWindowBack) {
    auto* g = fx.program->Get<qv::testing::FakeGraphWindow>("frmGraph");
    ASSERT_NE(g, nullptr);
    ConnectInterpolationEvents(*fx.program, *g, *g->picGraph, {g->lblTitle, g->lblFile, g->grdResults});
    // The events are connected but both modes are 0, so the click must not open a window.
    emit g->grdResults->Click();
    EXPECT_EQ(Window(), nullptr) << "no mode on";

    InterpolateYCommand(*fx.program);
    // The command showed the graph window anew, so the earlier pointer and its connections belong
    // to the former one. Both are fetched and made again before events are sent.
    g = fx.program->Get<qv::testing::FakeGraphWindow>("frmGraph");
    ConnectInterpolationEvents(*fx.program, *g, *g->picGraph, {g->lblTitle, g->lblFile, g->grdResults});
    emit g->picGraph->MouseMove(1, 2, 5);
    EXPECT_EQ(calls.yFromX, (std::vector<double>{2}));
    Window()->Exit();
    ProgramFixture::ProcessEvents();
    // Exit leaves the mode on, and that is what lets this click open the window again.
    emit g->grdResults->Click();
    EXPECT_NE(Window(), nullptr) << "a click on a grid while a mode is on";
}

namespace {

// state refers to prompter, so prompter has to be declared first. The four numbers are the values
// passed by reference to the questions, to show what is kept after an answer.
struct GraphOptions : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    GraphScale scale;
    double factor = 0, base = 0, lower = 0, upper = 0;
    // The range is spelled out in kBase, so a change here needs the same change in that text.
    void SetUp() override { scale.YStart = 1.5, scale.YEnd = 10.5; }
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
    const QString kQuestion = "Plot residuals\nclick YES for plotting, NO for removing";
    const QString kBase = "Ordinate range 1.5 ... 10.5\nplot residuals at what height ?";
    const QString kFactor = "Multiply residuals by factor ?";
    const QString kSpec = "Add problem-specific specification limits for comparison\n(enter ZERO for removing)\n\n";
};

} // namespace

TEST_F(GraphOptions, ResidualQuestions) {
    // Starts from a factor other than 0 so that the reset by No can be seen. No further question
    // follows, and true tells the caller that the answer is to be drawn.
    factor = 3;
    prompter.ExpectMessage(kQuestion, AnswerNo);
    EXPECT_TRUE(AskResiduals(state, scale, factor, base));
    EXPECT_EQ(factor, 0);
    EXPECT_EQ(prompter.LastTitle(), "Residuals");

    // A refusal repeats just the question it belongs to. 11 lies above 10.5 and is asked again
    // until 2 fits; the later -1 repeats the factor question without going back to the height.
    prompter.ExpectMessage(kQuestion, AnswerYes)
        .ExpectInput(kBase, "abc")
        .ExpectMessage("Entry 'abc' is not a readable number.*")
        .ExpectInput(kBase, "11")
        .ExpectMessage("Ordinate position of residual plot out of range ! Try again")
        .ExpectInput(kBase, "2")
        .ExpectInput(kFactor, "-1")
        .ExpectMessage("Negative multiplication factor ! Try again")
        .ExpectInput(kFactor, "5");
    EXPECT_TRUE(AskResiduals(state, scale, factor, base));
    EXPECT_EQ(base, 2);
    EXPECT_EQ(factor, 5);

    // A factor of 0 turns the plot off like No.
    prompter.ExpectMessage(kQuestion, AnswerYes).ExpectInput(kBase, "3").ExpectInput(kFactor, "0");
    EXPECT_TRUE(AskResiduals(state, scale, factor, base));
    EXPECT_EQ(factor, 0);
    // The height is stored even though the factor of 0 switches the plot off.
    EXPECT_EQ(base, 3);
}

TEST_F(GraphOptions, GivingUpAfterARefusalKeepsNoRefusedValue) {
    // Values unlike any of the answers, so that a refused one slipping through would show.
    base = 4, factor = 2;
    prompter.ExpectMessage(kQuestion, AnswerYes)
        .ExpectInput(kBase, "20")
        .ExpectMessage("Ordinate position of residual plot out of range ! Try again")
        .ExpectInput(kBase, "");
    EXPECT_FALSE(AskResiduals(state, scale, factor, base)) << "an empty answer draws nothing";
    EXPECT_EQ(base, 4);
    prompter.ExpectMessage(kQuestion, AnswerYes)
        .ExpectInput(kBase, "6")
        .ExpectInput(kFactor, "-3")
        .ExpectMessage("Negative multiplication factor ! Try again")
        .ExpectInput(kFactor, "");
    // Accepted values are stored one by one and not rolled back: the height 6 was accepted before
    // the factor was given up, so it stays although the result is false.
    EXPECT_FALSE(AskResiduals(state, scale, factor, base));
    EXPECT_EQ(base, 6) << "the value stored before stays";
    EXPECT_EQ(factor, 2);

    // This local lower hides the fixture's number of the same name. The YES/NO question is
    // unchanged in this wording; the height and factor questions begin in lower case.
    ResidualPrompts lower = LowerCaseResidualPrompts();
    prompter.ExpectMessage(kQuestion, AnswerYes)
        .ExpectInput("ordinate range 1.5 ... 10.5\nplot residuals at what height ?", "2")
        .ExpectInput("multiply residuals by factor ?", "");
    EXPECT_FALSE(AskResiduals(state, scale, factor, base, lower));
}

TEST_F(GraphOptions, SpecificationLimits) {
    // The upper limit must be strictly greater than the lower one, so 5 against 5 is refused as
    // well as 4. The lower limit is not asked again after a refusal.
    prompter.ExpectInput(kSpec + "Set lower limit:", "5")
        .ExpectInput(kSpec + "Set upper limit:", "5")
        .ExpectMessage("Value must be ZERO or a number > lower specification limit")
        .ExpectInput(kSpec + "Set upper limit:", "4")
        .ExpectMessage("Value must be ZERO or a number > lower specification limit")
        .ExpectInput(kSpec + "Set upper limit:", "7.5");
    EXPECT_TRUE(AskSpecificationLimits(state, lower, upper));
    EXPECT_EQ(prompter.LastTitle(), "Specification Limits");
    EXPECT_EQ(lower, 5);
    EXPECT_EQ(upper, 7.5);

    // ZERO is exempt from the comparison: the upper 0 is not greater than the lower 0 but is
    // accepted, and the pair removes the limits.
    prompter.ExpectInput(kSpec + "Set lower limit:", "0").ExpectInput(kSpec + "Set upper limit:", "0");
    EXPECT_TRUE(AskSpecificationLimits(state, lower, upper));
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 0);

    // The lower limit is stored before the upper one is asked, so giving up at the second question
    // leaves the 2 in place. Giving up at the first question changes nothing.
    prompter.ExpectInput(kSpec + "Set lower limit:", "2").ExpectInput(kSpec + "Set upper limit:", "");
    EXPECT_FALSE(AskSpecificationLimits(state, lower, upper));
    EXPECT_EQ(lower, 2) << "the lower limit stays changed";
    prompter.ExpectInput(kSpec + "Set lower limit:", "");
    EXPECT_FALSE(AskSpecificationLimits(state, lower, upper));
    EXPECT_EQ(lower, 2);
}
