// The regression family as a program other than Straightfit uses it: the pure parts in core,
// and a minimal second program built on the program module and the line family with only its
// fit and its drawing of its own, whose graph window, interpolation and printed page work.
#include "CompletePairs.h"
#include "FlexGrid.h"
#include "GraphArithmetic.h"
#include "GraphPrimitives.h"
#include "Interpolation.h"
#include "LineGraph.h"
#include "LineResults.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "TestTables.h"
#include "TestTexts.h"
#include "frmData.h"
#include "frmInterpolation.h"
#include <QAction>
#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;

// A second program of the line family, as little as such a program has of its own.
namespace qv::sketchline {

// The texts and names the shared program code needs from a program. The names of items and menus
// must match those that SketchProgram::Menus() creates.
ProgramParams SketchParams() {
    ProgramParams p;
    p.Name = "Sketchline";
    p.MainWindowName = "mdiSketchline";
    p.Caption = "Sketch Line";
    p.FeatureLines = {"-  Fit a straight line and read it both ways."};
    // Copied from the list, so FeatureLines has to be filled first.
    p.ReferenceLine = p.FeatureLines[0];
    p.Credits = {"Quorvane statistics suite", "A sketch", "Version 0.1"};
    p.RoundPromptFirstLine = "Input number of digits you want your data to be rounded !";
    p.DataTitle = "Sketch Line: Raw Reze";
    p.CloseItem = "mnuCloseSketchItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuOptions", "mnuOutput"};
    return p;
}

// Plays two parts: the module that the program asks for menus, forms and the reaction to chosen
// columns, and the fitted line that the family's windows, results and printing read. ColumnsChosen
// fills the line and the shared scale; all drawing and reading off starts from these two.
class SketchProgram : public ProgramModule, public FittedLine {
public:
    using ProgramModule::ProgramModule;
    // Replaced as a whole by ColumnsChosen and read by the family through Line().
    RegressionState line;
    // Counts the calls of DrawLineGraph, so a test can tell that a graph was drawn again.
    int draws = 0;

    const RegressionState& Line() const override { return line; }
    // Frame, axes and the line: the drawing is the program's own.
    bool DrawLineGraph(Canvas& c, GraphTarget) override {
        // The target goes unused: screen and printed page get the same drawing, scaled by the
        // shared state.
        ++draws;
        GraphScale& g = state().Scale;
        DrawGraphAxes(c, g, "x", "y");
        // The line is taken at both ends of the x axis and may leave the frame there. For the
        // fixture's data it runs from y = 2.799 at x = 0.85 to 9.201 at x = 4.15, while the y axis
        // covers only 2.815 to 9.085, hence the clipping.
        DrawClippedLine(c, g, g.XStart, YFromX(line, g.XStart), g.XEnd, YFromX(line, g.XEnd));
        return true;
    }

    std::vector<MenuSpec> Menus() override {
        // The actions run long after this method has returned, so they capture these pointers by
        // value. The program and the module must live as long as the menu.
        Program* p = &program();
        SketchProgram* sk = this;
        return {
            {"mnuFile",
             "File",
             {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
              {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }}}},
            {"mnuOptions",
             "Options",
             {{"mnuInterpolateYItem", "Interpolate Y=F(x)", [p] { InterpolateYCommand(*p); }},
              {"mnuClearItem", "Clear Interpolation", [p] { ClearInterpolationCommand(*p); }}}},
            {"mnuOutput", "Output", {{"mnuPrintGraphItem", "Print Graph", [p, sk] { PrintGraphCommand(*p, *sk); }}}}};
    }
    // Each row holds a key, the items switched on and the items switched off. The third key is no
    // window's name; it comes from MenuView.
    MenuStateTable MenuStates() const override {
        return {{"frmData", {}, {"mnuOptions", "mnuOutput"}},
                {"frmGraph", {"mnuOptions", "mnuOutput", "mnuCloseFileItem"}, {"mnuOpenItem", "mnuClearItem"}},
                {"frmGraph interpolating", {"mnuOptions", "mnuOutput", "mnuClearItem"}, {"mnuOpenItem"}}};
    }
    // Chooses the row of MenuStates for the window in front. The graph window has two, so Clear
    // Interpolation is available only while an interpolation is on.
    QString MenuView(const QString& window) const override {
        return window == "frmGraph" && program().state().Interpolation.On() ? "frmGraph interpolating" : window;
    }
    void RegisterForms() override;

    // An unweighted fit of the complete pairs, the scale around them, the graph window.
    void ColumnsChosen() override {
        SharedState& s = state();
        // The vectors may be longer than Count, so everything below stops at n.
        const CompletePairs pairs = CollectCompletePairs(s.Table, s.XColumn, s.YColumn);
        const int n = pairs.Count;
        RegressionState l;
        l.n = n;
        for (int i = 0; i < n; ++i) l.xm += pairs.X[i] / n, l.ym += pairs.Y[i] / n;
        for (int i = 0; i < n; ++i) {
            const double dx = pairs.X[i] - l.xm, dy = pairs.Y[i] - l.ym;
            l.Sxx += dx * dx, l.Syy += dy * dy, l.Sxy += dx * dy;
        }
        // Least squares from the sums of squares about the means. It takes for granted that the x
        // values differ, as Sxx is a divisor, and that there are more than two pairs, as n - 2 is
        // one further down.
        l.b = l.Sxy / l.Sxx;
        l.a = l.ym - l.b * l.xm;
        // The scatter about the line. For the fixture's data Syy = 18.9 and b * Sxy = 1.94 * 9.7 =
        // 18.818, so s2 = 0.082 / 2 = 0.041.
        l.s2 = (l.Syy - l.b * l.Sxy) / (n - 2);
        l.r2 = l.Sxy * l.Sxy / l.Sxx / l.Syy;
        l.Vb = l.s2 / l.Sxx;
        // The intercept's variance grows with the distance of the mean x from zero. Here it is
        // 0.041 * (1/4 + 6.25/5) = 0.0615.
        l.Va = l.s2 * (1.0 / n + l.xm * l.xm / l.Sxx);
        l.f = n - 2;
        // The chosen probability picks the level and its t value for n - 2 degrees of freedom.
        // Both interval half-widths below are that t times a standard error.
        l.TTable = StudentTTable(l.f);
        l.p = l.TTable.Level(s.ProbabilityIndex);
        l.t = l.TTable.T(s.ProbabilityIndex);
        l.CIb = l.t * std::sqrt(l.Vb);
        l.CIa = l.t * std::sqrt(l.Va);
        line = l;

        GraphScale& g = s.Scale;
        // Ends at begin() + n, since entries after the last pair are not data and would distort
        // the axes.
        const auto [xMin, xMax] = std::minmax_element(pairs.X.begin(), pairs.X.begin() + n);
        const auto [yMin, yMax] = std::minmax_element(pairs.Y.begin(), pairs.Y.begin() + n);
        const AxisSpan x = WidenedByTwentieth(*xMin, *xMax), y = WidenedByTwentieth(*yMin, *yMax);
        // For x from 1 to 4 a twentieth of the span is 0.15, so the axis runs from 0.85 to 4.15
        // and XRange is 3.3. Ticks and tick lengths follow from the widened range.
        g.XStart = x.Start, g.XEnd = x.End, g.XRange = x.End - x.Start, g.XTick = TickInterval(g.XRange);
        g.YStart = y.Start, g.YEnd = y.End, g.YRange = y.End - y.Start, g.YTick = TickInterval(g.YRange);
        g.XTickLength = g.XRange / 50, g.YTickLength = g.YRange / 50;
        // Comes last, because the graph window draws from the line and the scale set above.
        program().SwitchMainWindow("frmGraph");
    }
};

// Hands the program's fit to the family's graph window and adds only a title.
class frmGraph : public LineGraphWindow {
public:
    explicit frmGraph(SketchProgram& sk) : LineGraphWindow(sk.program(), sk) {}

protected:
    QString GraphTitle() const override { return "Sketch Line"; }
};

// Defined after frmGraph because the factory needs the complete class. The factories keep a
// pointer to the module and run when a window is first wanted, so each window gets the same line.
void SketchProgram::RegisterForms() {
    SketchProgram* sk = this;
    program().RegisterForm("frmGraph", [sk](Program&) { return new frmGraph(*sk); });
    program().RegisterForm("frmInterpolation", [sk](Program& p) {
        return new frmInterpolation(p, LineInterpolationHooks(p, *sk, "Interpolation from SKETCH LINE"));
    });
}

} // namespace qv::sketchline

namespace {

using qv::sketchline::SketchProgram;

// A default set of parameters must name each of these fields as missing, by the field's own name.
TEST(ProgramParamsTest, AProgramThatForgetsItsTextsIsTold) {
    const QStringList bare = ProgramParams{}.MissingTexts();
    for (const char* field : {"Name", "MainWindowName", "Caption", "Credits", "FeatureLines", "RoundPromptFirstLine",
                              "DataTitle", "CloseItem", "OpenItem", "CloseFileItem", "TitlePageMenusOff"})
        EXPECT_TRUE(bare.contains(field)) << field;
    // A program without data files (the launcher) needs only its names and credits.
    ProgramParams launcher;
    // Switching this off drops the demand for the texts about data files, so of the fields checked
    // above only Credits is still reported.
    launcher.OpensDataFiles = false;
    launcher.Name = "MainMenu";
    launcher.MainWindowName = "mdiTALV";
    launcher.Caption = "TALV Main Menu";
    EXPECT_EQ(launcher.MissingTexts(), QStringList{"Credits"});
    EXPECT_TRUE(qv::sketchline::SketchParams().MissingTexts().isEmpty());
}

// Each inner list is a column and nullptr a missing cell. Columns 1 and 2 are both filled in rows
// 1 and 4 only, which gives the pairs (1, 10) and (4, 40) in row order.
TEST(LineFamilyCore, CompletePairsSkipMissingCellsAndUnknownColumns) {
    const DataTable t = TableOf({{"1", nullptr, "3", "4"}, {"10", "20", nullptr, "40"}, {"5", "6", "7", "8"}});
    const CompletePairs p = CollectCompletePairs(t, 1, 2);
    EXPECT_EQ(p.Count, 2);
    ASSERT_EQ(p.X.size(), 4u); // room for every row
    EXPECT_EQ((std::vector<double>{p.X[0], p.Y[0], p.X[1], p.Y[1]}), (std::vector<double>{1, 10, 4, 40}));
    // Columns 2 and 3 lack only row 3.
    EXPECT_EQ(CollectCompletePairs(t, 2, 3).Count, 3);
    // Columns are numbered from 1 and there are three, so 0, 4 and -1 are unknown. They give no
    // pairs and no error.
    for (auto [x, y] : {std::pair{0, 1}, std::pair{1, 4}, std::pair{-1, 2}})
        EXPECT_EQ(CollectCompletePairs(t, x, y).Count, 0);
}

// For 0 to 10 each end moves out by 10 / 20 = 0.5, for -4 to -2 by 0.1.
TEST(LineFamilyCore, ScalesWidenByATwentiethOfTheSpan) {
    EXPECT_EQ(WidenedByTwentieth(0, 10), (AxisSpan{-0.5, 10.5}));
    EXPECT_EQ(WidenedByTwentieth(-4, -2), (AxisSpan{-4.1, -1.9}));
    EXPECT_EQ(WidenedByTwentieth(3, 3), (AxisSpan{3, 3})); // a flat span stays flat: the caller refuses it
}

TEST(LineFamilyCore, ValuesReadOffTheLineBothWays) {
    RegressionState l;
    l.n = 5, l.xm = 3, l.ym = 6.02, l.Sxx = 10, l.b = 1.99, l.a = 0.05, l.s2 = 0.035667, l.t = 3.182;
    InterpolationState ip;
    // Fills X, Y and both bands of the interpolation state; the bands must equal those of the
    // functions that compute them singly.
    ComputeYFromX(ip, l, 2.5);
    EXPECT_DOUBLE_EQ(ip.X, 2.5);
    EXPECT_DOUBLE_EQ(ip.Y, 0.05 + 1.99 * 2.5);
    EXPECT_DOUBLE_EQ(ip.CIY, ConfidenceBandY(l, 2.5));
    EXPECT_DOUBLE_EQ(ip.CLY, PredictionBandY(l, 2.5));
    ip.K = 3;
    // Turns the line round: (6.02 - 0.05) / 1.99 = 3. K goes into the interval for x as its third
    // argument.
    ASSERT_TRUE(ComputeXFromY(ip, l, 6.02));
    EXPECT_DOUBLE_EQ(ip.X, 3);
    EXPECT_DOUBLE_EQ(ip.CIX, *ConfidenceIntervalX(l, 6.02, 3));
    // A horizontal line gives no x and leaves the values as they were.
    l.b = 0;
    EXPECT_FALSE(ComputeXFromY(ip, l, 1));
    EXPECT_DOUBLE_EQ(ip.X, 3);
    EXPECT_DOUBLE_EQ(ip.Y, 6.02);
}

// Runs the second program as a user would, from opening a file to the graph window, before each
// test begins.
struct SecondProgram : ::testing::Test {
    ProgramFixture fx{qv::sketchline::SketchParams(), MakeModule<SketchProgram>()};
    SketchProgram& sketch() { return fx.module<SketchProgram>(); }
    Program& program() { return *fx.program; }
    LineGraphWindow* graph() { return program().Get<LineGraphWindow>("frmGraph"); }

    void SetUp() override {
        fx.Start();
        const QString path = fx.WriteFile("sketch.dat", TwoColumnFile({1, 2, 3, 4}, {3.1, 4.9, 7.2, 8.8}));
        // Queued in the order in which they are asked: the file, then a confirmation for x and one
        // for y.
        fx.prompter.ExpectOpenFile(path)
            .ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
            .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
        program().OpenFileCommand();
        ASSERT_FALSE(program().IsEnabled("mnuOptions")); // the data window's row of the menu states
        auto* data = program().Get<frmData>("frmData");
        ASSERT_NE(data, nullptr);
        // The first column chosen becomes x and the second y. After the second confirmation
        // ColumnsChosen fits the line and switches to the graph window.
        data->ChooseColumn(1);
        data->ChooseColumn(2);
        ProgramFixture::ProcessEvents();
        ASSERT_NE(graph(), nullptr);
    }
    // A prompt that was expected but not shown fails the test here, with the number left over.
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }
    void Trigger(const char* item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item;
        // Qt ignores trigger() on a disabled action, so without this check a wrong menu state
        // would show only as a missing result later.
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    // Looks a row up by its exact name in column 0, trailing blanks included, as in "slope ". A
    // missing row gives a text that stands out in the failure message.
    static QString Value(const FlexGrid& g, const QString& name) {
        for (int r = 0; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == name) return g.TextMatrix(r, 1);
        return "(no row)";
    }
};

TEST_F(SecondProgram, ItsGraphWindowShowsItsLineWithTheFamilysResults) {
    // Sxy = 9.7, Sxx = 5: b = 1.94, a = 6 - 1.94 * 2.5 = 1.15.
    EXPECT_NEAR(sketch().line.b, 1.94, 1e-12);
    EXPECT_NEAR(sketch().line.a, 1.15, 1e-12);
    LineGraphWindow& g = *graph();
    EXPECT_EQ(g.findChild<QLabel*>("lblTitle")->text(), "Sketch Line");
    // At least one, as a window may be painted more than once.
    EXPECT_GE(sketch().draws, 1);
    EXPECT_EQ(Value(g.Results(), "number of data points"), "4");
    EXPECT_EQ(Value(g.Results(), "slope "), FormatSignificant(1.94, 4, 9));
    EXPECT_EQ(Value(g.Results(), "intercept "), FormatSignificant(1.15, 5, 10));
    EXPECT_EQ(g.Results().Rows(), static_cast<int>(MainResultsRows(fx.state, sketch()).size()));
    // Its own menu states, applied as the window came to the front.
    EXPECT_TRUE(program().IsEnabled("mnuOptions"));
    EXPECT_FALSE(program().IsEnabled("mnuOpenItem"));
    EXPECT_FALSE(program().IsEnabled("mnuClearItem"));
    // The states follow the window in front, whatever was switched in between.
    program().Enable("mnuOptions", false);
    program().Show("frmGraph");
    EXPECT_TRUE(program().IsEnabled("mnuOptions"));
}

TEST_F(SecondProgram, InterpolationAndThePrintedPageWork) {
    Trigger("mnuInterpolateYItem");
    auto* w = program().Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(w, nullptr);
    // The menu item turned the interpolation on, so MenuView now picks the "frmGraph
    // interpolating" row.
    EXPECT_TRUE(program().IsEnabled("mnuClearItem"));
    const int drawsBefore = sketch().draws;
    w->EnterInput("2.5");
    EXPECT_GT(sketch().draws, drawsBefore); // the marks drawn with the line
    const InterpolationState& ip = fx.state.Interpolation;
    EXPECT_DOUBLE_EQ(ip.X, 2.5);
    // 1.15 + 1.94 * 2.5 = 6, the mean of y, because 2.5 is the mean of x.
    EXPECT_NEAR(ip.Y, 1.15 + 1.94 * 2.5, 1e-12);
    EXPECT_EQ(Value(graph()->InterpolationGrid(), "calculated Y(x)"), FormatSignificant(ip.Y, 4, 9));

    Trigger("mnuPrintGraphItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 1);
    const auto text = PdfText(files[0]);
    // Without the tools the pages cannot be read, and the test ends here; the second page below is
    // then not tried either.
    if (!text) GTEST_SKIP() << "the poppler tools are not installed";
    // Joining the words with single blanks makes the comparison independent of line breaks and
    // column gaps. The expected numbers are trimmed for the same reason.
    const QString flat = Words(*text).join(" ");
    for (const QString& expected :
         {QString("Sketch Line"), "slope : " + FormatSignificant(1.94, 4, 9).trimmed(), QString("Interpolation Y=f(x)"),
          "selected x : " + FormatSignificant(2.5, 4, 9).trimmed()})
        EXPECT_TRUE(flat.contains(expected)) << expected.toStdString() << " in " << flat.toStdString();
    // Title, results and interpolation must also come in this order on the page.
    EXPECT_LT(flat.indexOf("Sketch Line"), flat.indexOf("slope"));
    EXPECT_LT(flat.indexOf("slope"), flat.indexOf("Interpolation Y=f(x)"));

    // The interpolation window's results go on a page of their own under the program's heading.
    w = program().Get<frmInterpolation>("frmInterpolation");
    ASSERT_NE(w, nullptr);
    w->EnterInput("3");
    w->Send();
    // Ends the page, so that what Send put on it counts as a second printed page beside the
    // graph's.
    w->FormFeed();
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 2);
    const auto sent = PdfText(PrintedPages(fx.printer())[1]);
    ASSERT_TRUE(sent);
    const QString words = Words(*sent).join(" ");
    EXPECT_TRUE(words.startsWith("Interpolation from SKETCH LINE")) << words.toStdString();
    EXPECT_TRUE(words.contains("x = " + FormatSignificant(3, 4, 9).trimmed())) << words.toStdString();
}

} // namespace
