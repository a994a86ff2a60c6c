// The graph window through the real forms: its load, the main results, the regression graph
// recorded on a canvas, the interpolations, the weighting curve and the display commands.
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "RecordingCanvas.h"
#include "RegressionSession.h"
#include "frmDefFunction.h"
#include <QLabel>
#include <cmath>
#include <optional>

using namespace qv;
using namespace qv::straightfit;

namespace {

using Call = RecordingCanvas::Call;

// Both edges count as inside, and tol lets through the rounding left when a line is cut at the
// frame. With YStart = 1.7 an end computed as 1.7 - 1e-12 still passes, while a point that is
// outside by more than tol in either direction fails.
bool InFrame(double x, double y, const GraphScale& g, double tol = 1e-9) {
    return x >= g.XStart - tol && x <= g.XEnd + tol && y >= g.YStart - tol && y <= g.YEnd + tol;
}

// Drives the module through the session's real windows, then checks the drawing by its recorded
// calls instead of by pixels. Record draws from the current state, so a test may change limits,
// residuals or the interpolation and record at once, without rebuilding the window first. The
// calls carry user coordinates, which is why they can be compared directly with x and y values
// worked out by hand.
struct GraphWindow : RegressionSession {
    // The graph drawn again on a recording canvas with the picture's user scale.
    RecordingCanvas Record() {
        RecordingCanvas c(9000, 9000);
        SetScreenGraphScale(c, state().Scale);
        c.Clear();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a canvas. After a failed draw the caller still gets the calls
        // made up to then.
        EXPECT_TRUE(sf().DrawRegressionGraph(c, GraphTarget::Screen));
        return c;
    }
    // The calls after the axes: from the first point on.
    static std::vector<Call> AfterAxes(const RecordingCanvas& c, RecordingCanvas::Kind kind) {
        // Frame and ticks are lines as well, so the kind alone cannot tell them from the fitted
        // line, the band or the limits. The first circle, which is the first measured point,
        // serves as the border between the two groups.
        std::vector<Call> out;
        bool data = false;
        for (const Call& call : c.calls) {
            // The flag stays set once a circle is met, and it is updated before the test below, so
            // the first circle itself is kept when circles are asked for. If no point lies inside
            // the frame there is no border, and the result is empty whatever was drawn.
            data = data || call.kind == RecordingCanvas::Kind::Circle;
            if (data && call.kind == kind) out.push_back(call);
        }
        return out;
    }
    // The weighting formula typed into the editor and confirmed with OK.
    void TypeFormula(std::initializer_list<const char*> cells) {
        // The answer must be queued before the call that asks for it.
        fx.prompter.ExpectMessage("Perform weighted Straight Fit*", AnswerYes);
        sf().WeightedRegression();
        auto* e = program().Get<frmDefFunction>("frmDefFunction");
        // A fatal failure leaves only this helper; the calling test runs on with no formula
        // entered.
        ASSERT_NE(e, nullptr);
        int i = 1;
        // Cells count from 1 and take one token each: "sqr", "(", "x", ")" fill cells 1 to 4.
        for (const char* cell : cells) e->TypeIntoCell(i++, cell);
        e->Ok();
        // OK only gets the formula accepted. The weighted fit follows when the test calls
        // FunctionEditorContinue, so the prompt for the standard deviation is queued by the test
        // between these two calls.
        ASSERT_TRUE(e->ContinueShown());
    }
};

} // namespace

TEST_F(GraphWindow, LoadBuildsTheWindowAroundASquareGraph) {
    Choose();
    frmGraph& g = *graph();
    EXPECT_EQ(program().CurrentMainWindow(), &g);
    EXPECT_EQ(g.windowTitle(), "Display Graph and Results");
    EXPECT_EQ(g.findChild<QLabel*>("lblTitle")->text(), "Linear Regression");
    EXPECT_EQ(g.findChild<QLabel*>("lblFile")->text(), "File " + fx.dir.filePath("example.dat"));
    EXPECT_FALSE(program().IsLoaded("frmData"));

    EXPECT_EQ(g.WidthTwips(), state().ScreenWidth - 60);
    EXPECT_EQ(g.HeightTwips(), state().ScreenHeight - 1050);
    PictureBox& pic = g.Picture();
    // The square is as high as the window allows after 30 twips above and 450 below. The same
    // length is its width, and with a right margin of 130 it also fixes the left edge and the
    // space that remains for the results.
    const int side = g.HeightTwips() - 30 - 450;
    // 15 twips are one pixel at 96 dpi, so the tolerance allows for positions rounded to whole
    // pixels.
    EXPECT_NEAR(pic.Height(), side, 15);
    EXPECT_NEAR(pic.Width(), pic.Height(), 15);
    EXPECT_NEAR(pic.Top(), 30, 15);
    EXPECT_NEAR(pic.Left(), g.WidthTwips() - side - 130, 15);
    // Title and results centred in the part left of the graph.
    const int leftPart = g.WidthTwips() - side - 130;
    auto* title = g.findChild<QLabel*>("lblTitle");
    EXPECT_NEAR(LeftTwipsOf(title) + WidthTwipsOf(title) / 2.0, leftPart / 2.0, 30);
    EXPECT_NEAR(g.Results().Left() + g.Results().Width() / 2.0, leftPart / 2.0, 30);
    EXPECT_GT(g.Results().Top(), TopTwipsOf(g.findChild<QLabel*>("lblFile")));
    EXPECT_TRUE(g.Results().isVisible());
    EXPECT_FALSE(g.InterpolationGrid().isVisible());

    struct Item {
        const char* name;
        bool on;
    };
    // The state of the menu right after a file is chosen. The command for the graph is off because
    // the graph is already in front, and clearing is off because no interpolation is active;
    // InterpolateYFromXMarksTheGraphAndFillsItsGrid sees it turn on.
    const Item items[] = {
        {"mnuOpenItem", false},        {"mnuCloseFileItem", true},    {"mnuData", true},
        {"mnuRoundItem", false},       {"mnuOptions", true},          {"mnuScaleItem", true},
        {"mnuSpecLimitsItem", true},   {"mnuSetPItem", true},         {"mnuDispCommentItem", true},
        {"mnuLODItem", true},          {"mnuResidualsItem", true},    {"mnuInterpolateYItem", true},
        {"mnuInterpolateXItem", true}, {"mnuClearItem", false},       {"mnuWeightItem", true},
        {"mnuDisplay", true},          {"mnuDispGraphItem", false},   {"mnuDispValuesItem", true},
        {"mnuOutput", true},           {"mnuPrintDataItem", false},   {"mnuPrintGraphItem", true},
        {"mnuPrintValuesItem", true},  {"mnuPrintCommentItem", true}, {"mnuClipboardItem", true},
    };
    for (const Item& item : items) EXPECT_EQ(program().IsEnabled(item.name), item.on) << item.name;
}

TEST_F(GraphWindow, MainResultsOfTheExample) {
    Choose();
    // GridRows joins the two columns with a bar, so a lone bar is an empty spacer row. The limits
    // follow from one another: 1.990 with a half-width of 0.18976 gives 1.800 to 2.180, and
    // 0.18976 / 1.99 is 9.54 %. For the intercept the half-width 0.6293 is far larger than 0.05
    // itself, hence 1.26E+3 %. The blanks in front of the numbers are part of the expected text.
    const QStringList expected = {
        "abscissa is column|1",
        "ordinate is column|2",
        "number of data points|5",
        "Probability of error|0.05",
        "Student's t| 3.18",
        "|",
        "slope | 1.990",
        "std. dev. of slope| 0.0597",
        "CL(slope)| 1.800 ...  2.180",
        "rel. CL(slope)| \u00B1 9.54 %",
        "|",
        "intercept | 0.050000",
        "std. dev. of interc.| 0.198",
        "CL(intercept)|-0.5793 ...  0.6793",
        "rel. CL(intercept)| \u00B1 1.26E+3 %",
        "residual std. dev.| \u00B1 0.189",
        "coeff. of det. r\u00B2| 0.99731",
    };
    EXPECT_EQ(GridRows(graph()->Results()), expected);
}

// Each optional block brings its own spacer row and is left out completely when its value is
// unset. The cases try the blocks singly and then together, which also fixes their order:
// specification limits, detection limits, residual factor.
TEST_F(GraphWindow, OptionalRowsFollowInTheirOrder) {
    Choose();
    struct Case {
        double lower, upper;
        bool lod;
        double factor;
        QStringList tail;
    };
    const QString lodRows[] = {"limit of detection LOD| 0.3163", "limit of quantitation LOQ| 0.6055"};
    const Case cases[] = {
        {0, 0, false, 0, {}},
        {1.5, 0, false, 0, {"|", "lower spec. limit|1.5"}},
        {0, 4.5, false, 0, {"|", "upper spec. limit|4.5"}},
        {0, 0, true, 0, {"|", lodRows[0], lodRows[1]}},
        {0, 0, false, 2.5, {"|", "factor for residuals|2.5"}},
        {1.5,
         4.5,
         true,
         2.5,
         {"|", "lower spec. limit|1.5", "upper spec. limit|4.5", "|", lodRows[0], lodRows[1], "|",
          "factor for residuals|2.5"}},
    };
    for (const Case& c : cases) {
        st().LowerSpecLimit = c.lower;
        st().UpperSpecLimit = c.upper;
        st().ResidualFactor = c.factor;
        st().ResidualBase = 4;
        // The state outlives a pass of the loop, so the limits are reset here; otherwise the LOD
        // rows of the fourth case would turn up again in the fifth, which expects only the
        // residual factor.
        st().Lod = st().Loq = LimitNotCalculated;
        if (c.lod) {
            ASSERT_TRUE(ComputeDetectionLimits(st().Regression, st().Lod, st().Loq, state()));
        }
        // The rows are built when the window is shown, so changed state needs a new call, and
        // graph() is asked again afterwards instead of keeping a pointer across it.
        sf().ShowGraphWindow();
        ProgramFixture::ProcessEvents();
        const QStringList rows = GridRows(graph()->Results());
        // Rows 0 to 16 are the main results checked above. The count is fatal on a mismatch, as
        // the comparison from row 17 on would say little with the wrong number of rows.
        ASSERT_EQ(rows.size(), 17 + c.tail.size()) << c.tail.join(",").toStdString();
        EXPECT_EQ(rows.mid(17), c.tail);
    }
    // With all three the grid has 17 + 3 + 3 + 2 rows.
    EXPECT_EQ(graph()->Results().Rows(), 25);
}

// A relative limit is the half-width divided by the value, which has no result for a value of
// zero. The row stays in place with a text instead of a number, so the rows below it keep their
// positions.
TEST_F(GraphWindow, ASlopeOrInterceptOfZeroHasNoRelativeLimits) {
    struct Case {
        std::vector<double> x, y;
        int row;
        QString text;
    };
    // Row numbers count from 0 and include the spacers. The values of the second case are binary
    // fractions whose sums cancel exactly, so the intercept is a true 0 and not a small rounding
    // remainder that would still give a percentage.
    const Case cases[] = {
        // Symmetric about x = 2: slope exactly 0.
        {{1, 2, 3}, {1, 2, 1}, 9, "rel. CL(slope)|not calc."},
        // Symmetric about the origin: intercept exactly 0.
        {{-1.5, -0.5, 0.5, 1.5}, {-1, -0.75, 0.75, 1}, 14, "rel. CL(intercept)|not calc."},
    };
    for (const Case& c : cases) {
        Choose(TwoColumnFile(c.x, c.y));
        // value() yields an empty string for a row that does not exist, so a grid that is too
        // short fails the comparison instead of reading past its end.
        EXPECT_EQ(GridRows(graph()->Results()).value(c.row), c.text);
        Trigger("mnuCloseFileItem");
    }
}

TEST_F(GraphWindow, TheExampleGraphHasFrameFivePointsTheClippedLineAndTheBand) {
    Choose();
    const GraphScale& g = state().Scale;
    // These limits are the premise of the numbers below. The x range of 4.4 gives a point radius
    // of 4.4 / 200 = 0.022 and a tick length of 4.4 / 50 = 0.088.
    ASSERT_DOUBLE_EQ(g.XStart, 0.8);
    ASSERT_DOUBLE_EQ(g.XEnd, 5.2);
    ASSERT_DOUBLE_EQ(g.YStart, 1.7);
    ASSERT_DOUBLE_EQ(g.YEnd, 10.5);
    RecordingCanvas c = Record();

    // The frame is expected as the first four lines, going round from the lower left corner. The
    // size is asserted first because they are read by index.
    const std::vector<Call> lines = c.Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(IsLine(lines[0], 0.8, 1.7, 0.8, 10.5));
    EXPECT_TRUE(IsLine(lines[1], 0.8, 10.5, 5.2, 10.5));
    EXPECT_TRUE(IsLine(lines[2], 5.2, 10.5, 5.2, 1.7));
    EXPECT_TRUE(IsLine(lines[3], 5.2, 1.7, 0.8, 1.7));
    EXPECT_NE(c.FindText("conc  [mg/l]"), nullptr);
    EXPECT_NE(c.FindText("signal  [mAU]"), nullptr);

    const std::vector<Call> points = c.Circles();
    ASSERT_EQ(points.size(), 5u);
    const double y[] = {2.1, 3.9, 6.2, 7.8, 10.1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(points[i].x1, i + 1.0);
        EXPECT_DOUBLE_EQ(points[i].y1, y[i]);
        EXPECT_NEAR(points[i].x2, 4.4 / 200, 1e-12); // radius
        EXPECT_EQ(points[i].fillStyle, FillStyle::Solid);
    }

    // Y(0.8) = 1.642 lies below the frame: the line starts where it crosses y = 1.7.
    const std::vector<Call> solid = Styled(AfterAxes(c, RecordingCanvas::Kind::Line), DrawStyle::Solid);
    // The crossing is at x = (1.7 - 0.05) / 1.99 = 0.829. At the right end Y(5.2) = 10.398 is
    // still below 10.5, so the line is cut on the left only.
    EXPECT_TRUE(FindLine(solid, (1.7 - 0.05) / 1.99, 1.7, 5.2, 10.398, 1e-9).has_value());
    // Centroid cross at (3, 6.02).
    EXPECT_TRUE(FindLine(solid, 3 - 4.4 / 50, 6.02, 3 + 4.4 / 50, 6.02, 1e-9).has_value());

    // The band: 40 steps above and below the line, dotted, all inside the frame.
    const std::vector<Call> dotted = Styled(AfterAxes(c, RecordingCanvas::Kind::Line), DrawStyle::Dot);
    // The count stays at 80 although the band leaves the frame near both ends: steps that reach
    // outside are cut to the frame, not dropped.
    EXPECT_EQ(dotted.size(), 80u);
    for (const Call& d : dotted) EXPECT_TRUE(InFrame(d.x1, d.y1, g) && InFrame(d.x2, d.y2, g));
    // The band's upper edge at x = 3: 6.02 + t s sqrt(1/5) = 6.02 + 0.26835.
    bool atCentre = false;
    // The 40 steps are 4.4 / 40 = 0.11 wide, so the 20th ends at 0.8 + 20 * 0.11 = 3, the mean of
    // x. There the term for the distance from the mean vanishes and only sqrt(1/5) remains.
    for (const Call& d : dotted) atCentre = atCentre || (Near(d.x2, 3, 1e-9) && Near(d.y2, 6.02 + 0.268351, 1e-5));
    EXPECT_TRUE(atCentre);
}

TEST_F(GraphWindow, ANarrowedScaleDropsTheOuterPointsAndCutsEveryLineAtTheFrame) {
    Choose();
    st().ResidualFactor = 10;
    st().ResidualBase = 6;
    // The frame is now smaller than the data in both directions. Points 1 and 5 fall outside by x
    // and by y, which leaves the points at x = 2, 3 and 4.
    SetScale(1.5, 4.5, 3, 9);
    const GraphScale& g = state().Scale;
    RecordingCanvas c = Record();

    const std::vector<Call> points = c.Circles();
    ASSERT_EQ(points.size(), 3u);
    for (const Call& p : points) EXPECT_TRUE(p.x1 > 1.5 && p.x1 < 4.5 && p.y1 > 3 && p.y1 < 9);

    const std::vector<Call> lines = AfterAxes(c, RecordingCanvas::Kind::Line);
    // No style is picked out here: fitted line, band, centroid cross and residuals must all
    // respect the frame.
    for (const Call& l : lines) EXPECT_TRUE(InFrame(l.x1, l.y1, g, 1e-9) && InFrame(l.x2, l.y2, g, 1e-9));
    // Y(1.5) = 3.035 is inside; Y(4.5) = 9.005 is not: the line ends on the top edge.
    EXPECT_TRUE(FindLine(lines, 1.5, 3.035, (9 - 0.05) / 1.99, 9, 1e-9).has_value());
    // The residual of point 5 (x = 5) lies right of the frame: its segment is drawn on the edge.
    // That of point 3 (+0.18, times 10) reaches 7.8.
    EXPECT_TRUE(FindLine(lines, 3, 6, 3, 7.8, 1e-9).has_value());
}

TEST_F(GraphWindow, SpecificationAndDetectionLimitsAndResidualsAreMarked) {
    Choose();
    // Detection limits are computed only on a YES to this question, so it is queued before the
    // menu command.
    fx.prompter.ExpectMessage("Calculate LOD, LOQ\nclick YES for calculation, NO for removing", AnswerYes);
    Trigger("mnuLODItem");
    ASSERT_NEAR(st().Lod, 0.316256, 1e-6);
    ASSERT_NEAR(st().Loq, 0.605536, 1e-6);
    st().ResidualFactor = 10;
    st().ResidualBase = 4;
    SetScale(0, 5.2, 0, 10.5); // the detection limits lie left of the default scale

    struct Case {
        double lower, upper;
        std::vector<double> drawn;
    };
    // The lower limit is drawn before the upper one, and the comparison by index below relies on
    // that. An unset limit leaves no gap: with {0, 4.5} the first dashed line is the one at 4.5.
    const Case cases[] = {{2, 4.5, {2, 4.5}}, {2, 0, {2}}, {0, 4.5, {4.5}}, {0, 0, {}}};
    for (const Case& k : cases) {
        st().LowerSpecLimit = k.lower;
        st().UpperSpecLimit = k.upper;
        RecordingCanvas c = Record();
        const std::vector<Call> lines = AfterAxes(c, RecordingCanvas::Kind::Line);
        // A limit of 0 means none.
        const std::vector<Call> dashed = Styled(lines, DrawStyle::Dash);
        ASSERT_EQ(dashed.size(), k.drawn.size());
        for (size_t i = 0; i < dashed.size(); ++i) EXPECT_TRUE(IsLine(dashed[i], k.drawn[i], 0, k.drawn[i], 10.5));

        // Dotted marks five tick lengths up from the x axis.
        const std::vector<Call> dotted = Styled(lines, DrawStyle::Dot);
        // One tick length in y is 10.5 / 50 = 0.21, so the marks end at 1.05 and cannot be
        // mistaken for the dashed limits, which run the full height.
        EXPECT_TRUE(FindLine(dotted, st().Lod, 0, st().Lod, 5 * 10.5 / 50).has_value());
        EXPECT_TRUE(FindLine(dotted, st().Loq, 0, st().Loq, 5 * 10.5 / 50).has_value());

        // Residuals times 10 from the base line at 4, each with a cap of one tick length.
        const std::vector<Call> solid = Styled(lines, DrawStyle::Solid);
        EXPECT_TRUE(FindLine(solid, 0, 4, 5.2, 4).has_value());
        // Measured minus fitted values, for instance 2.1 - 2.04 = 0.06 at x = 1. Its segment runs
        // from 4 to 4.6, while the one at x = 4 goes down to 4 - 2.1 = 1.9.
        const double residuals[] = {0.06, -0.13, 0.18, -0.21, 0.1};
        for (int i = 0; i < 5; ++i) {
            const double x = i + 1.0, top = 4 + 10 * residuals[i];
            EXPECT_TRUE(FindLine(solid, x, 4, x, top, 1e-9).has_value()) << x;
            // The cap is centred on the segment: 0.052 to either side makes 0.104, which is 5.2 /
            // 50.
            EXPECT_TRUE(FindLine(solid, x - 0.052, top, x + 0.052, top, 1e-9).has_value()) << x;
        }
    }
}

TEST_F(GraphWindow, InterpolateYFromXMarksTheGraphAndFillsItsGrid) {
    Choose();
    state().Interpolation.ModeYofX = 1; // as Interpolate Y=F(x) leaves it
    sf().ShowGraphWindow();
    ProgramFixture::ProcessEvents();
    frmGraph& g = *graph();
    FlexGrid& grid = g.InterpolationGrid();
    EXPECT_TRUE(grid.isVisible());
    EXPECT_TRUE(program().IsEnabled("mnuClearItem"));
    EXPECT_EQ(GridRows(grid),
              QStringList({"Interpolation Y=f(x)|", "selected x|", "calculated Y(x)|", "CI(Y)|", "CL(Y)|", "CL(y)|"}));
    EXPECT_EQ(grid.ColWidth(0), g.Results().ColWidth(0));
    EXPECT_EQ(grid.ColWidth(1), g.Results().ColWidth(1));
    EXPECT_EQ(grid.Width(), grid.ColWidth(0) + grid.ColWidth(1) + 240);
    EXPECT_EQ(grid.Top(), g.HeightTwips() - grid.Height() - 400);

    // Showing the window has only set up the labels. This call fills the values and stores the
    // result in the state, from which the next recording takes its marks.
    InterpolateYFromX(program(), sf(), 2.5, g, g.Picture(), grid);
    // Y = 5.025, CI = t s sqrt(1/5 + 0.25/10) = 0.28463, CL(y) = t s sqrt(1.225) = 0.66415.
    EXPECT_EQ(GridRows(grid),
              QStringList({"Interpolation Y=f(x)|", "selected x| 2.500", "calculated Y(x)| 5.025",
                           "CI(Y)| \u00B1 0.285", "CL(Y)| 4.740 ...  5.310", "CL(y)| 4.361 ...  5.689"}));
    // AfterAxes returns copies of the calls, so the temporary canvas may go at the end of this
    // statement.
    const std::vector<Call> lines = AfterAxes(Record(), RecordingCanvas::Kind::Line);
    // The dotted line stops at the lower confidence limit, 5.025 - 0.284634 = 4.740366. From there
    // the thicker solid bar takes over, up to 5.309634.
    const std::optional<Call> up = FindLine(Styled(lines, DrawStyle::Dot), 2.5, 1.7, 2.5, 4.740366, 1e-6);
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->width, 1);
    const std::optional<Call> bar = FindLine(Styled(lines, DrawStyle::Solid), 2.5, 4.740366, 2.5, 5.309634, 1e-6);
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->width, 2);

    // A new fit reads the same x off the new line: no figures of the old one stay in view.
    TypeFormula({"x"});
    fx.prompter.ExpectInput("If a std. dev.*", "0.1");
    sf().FunctionEditorContinue();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    const RegressionState& weighted = st().Regression;
    // The new slope must really differ from the old one, or the checks below would also pass with
    // the former figures still in place.
    ASSERT_GT(std::fabs(weighted.b - 1.99), 1e-3);
    EXPECT_DOUBLE_EQ(state().Interpolation.Y, YFromX(weighted, 2.5));
    EXPECT_EQ(graph()->InterpolationGrid().TextMatrix(2, 1), FormatSignificant(YFromX(weighted, 2.5), 4, 9));
}

TEST_F(GraphWindow, InterpolateXFromYNearAndAboveTheDetectionLimits) {
    Choose();
    SetScale(0, 5.2, 0, 10.5);
    Trigger("mnuInterpolateXItem");
    // A reference into the state, so ip.X in the loop below is the value of the latest
    // interpolation and not the one from here.
    const InterpolationState& ip = state().Interpolation;
    EXPECT_EQ(ip.ModeXofY, 1);
    EXPECT_EQ(ip.ModeYofX, 0);
    EXPECT_EQ(ip.K, 2);
    // The detection limits are computed when they are not.
    EXPECT_NEAR(st().Lod, 0.316256, 1e-6);
    EXPECT_NEAR(st().Loq, 0.605536, 1e-6);
    frmGraph& g = *graph();
    FlexGrid& grid = g.InterpolationGrid();
    EXPECT_TRUE(grid.isVisible());
    // Nothing interpolated yet: no marks, no values.
    EXPECT_EQ(GridRows(grid), QStringList({"Interpolation X=f(y*)|", "selected y*|", "selected k|", "calculated X(y*)|",
                                           "CI(X)|", "CL(X)|"}));
    EXPECT_EQ(Record().Circles().size(), 5u);

    const double lod = st().Lod;
    struct Case {
        double yStar;
        QStringList rows;
        double barFrom, barTo;
        double markX;
    };
    // NAN marks what a case does not have. A case without markX expects a bar from barFrom to
    // barTo; one with markX expects a circle and no limits. For 1.2838 the half-width 0.339 would
    // put the lower limit at 0.281, under the LOD of 0.316, so the bar starts at the LOD. For
    // 0.249 the plain result is 0.1, and the mark is moved up to the LOD.
    const Case cases[] = {
        // X = 3 above the LOQ: limits from t s/b sqrt(1/5 + 1/2) = 0.25228.
        {6.02,
         {"selected y*| 6.020", "selected k|2", "calculated X(y*)| 3.000", "CI(X)| \u00B1 0.252",
          "CL(X)| 2.748 ...  3.252"},
         2.747715,
         3.252285,
         NAN},
        // X = 0.62 just above the LOQ: its lower limit would lie below the LOD.
        {1.2838,
         {"selected y*| 1.284", "selected k|2", "calculated X(y*)| 0.6200", "CI(X)| \u00B1 0.339",
          "CL(X)|< LOD ...  0.9593"},
         lod,
         0.959340,
         NAN},
        // Between LOD and LOQ: a circle at X, no limits.
        {0.9455,
         {"selected y*| 0.9455", "selected k|2", "calculated X(y*)| 0.4500", "no conf. limits because|",
          "LOD < X < LOQ|"},
         NAN,
         NAN,
         0.45},
        // Below the LOD: the circle sits at the LOD.
        {0.249,
         {"selected y*| 0.2490", "selected k|2", "calculated X(y*)|< 0.3163", "no conf. limits because|", "X < LOD|"},
         NAN,
         NAN,
         lod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yStar);
        ASSERT_TRUE(InterpolateXFromY(program(), sf(), c.yStar, g, g.Picture(), grid));
        // The title row was checked above and does not change, so the comparison starts at row 1.
        EXPECT_EQ(GridRows(grid).mid(1), c.rows);
        RecordingCanvas canvas = Record();
        const std::vector<Call> lines = AfterAxes(canvas, RecordingCanvas::Kind::Line);
        const std::vector<Call> circles = canvas.Circles();
        if (std::isnan(c.markX)) {
            // Here the dotted line runs to X itself, the middle of the solid bar when neither
            // limit is cut, and not just to where the bar begins.
            EXPECT_TRUE(FindLine(Styled(lines, DrawStyle::Dot), 0, c.yStar, ip.X, c.yStar, 1e-9).has_value());
            const std::optional<Call> bar =
                FindLine(Styled(lines, DrawStyle::Solid), c.barFrom, c.yStar, c.barTo, c.yStar, 1e-6);
            ASSERT_TRUE(bar.has_value());
            EXPECT_EQ(bar->width, 2);
            EXPECT_EQ(circles.size(), 5u);
        } else {
            EXPECT_TRUE(FindLine(Styled(lines, DrawStyle::Dot), 0, c.yStar, c.markX, c.yStar, 1e-9).has_value());
            // The mark is drawn after the five measured points, which makes it the circle with
            // index 5.
            ASSERT_EQ(circles.size(), 6u);
            EXPECT_NEAR(circles[5].x1, c.markX, 1e-9);
            EXPECT_NEAR(circles[5].y1, c.yStar, 1e-9);
            EXPECT_EQ(circles[5].style, DrawStyle::Solid);
        }
    }
}

// Reading x from y divides by the slope, so a horizontal line has no answer. The command is
// refused before it changes anything: the mode stays off, no detection limits are computed and the
// grid stays hidden.
TEST_F(GraphWindow, InterpolateXIsRefusedOnAHorizontalLine) {
    Choose(TwoColumnFile({1, 2, 3}, {1, 2, 1}));
    ASSERT_EQ(st().Regression.b, 0);
    fx.prompter.ExpectMessage(ZeroSlopeMessage());
    Trigger("mnuInterpolateXItem");
    EXPECT_EQ(state().Interpolation.ModeXofY, 0);
    EXPECT_EQ(st().Lod, LimitNotCalculated);
    EXPECT_FALSE(graph()->InterpolationGrid().isVisible());

    // The routine itself refuses too (a mode left on from an earlier line).
    state().Interpolation.ModeXofY = 1;
    frmGraph& g = *graph();
    fx.prompter.ExpectMessage(ZeroSlopeMessage());
    EXPECT_FALSE(InterpolateXFromY(program(), sf(), 1.5, g, g.Picture(), g.InterpolationGrid()));
    // NaN takes the place of a result, so no earlier X can be taken for the answer to this call.
    EXPECT_TRUE(std::isnan(state().Interpolation.X));
}

TEST_F(GraphWindow, AWeightingCurveFailingAtTheStartAsksForAnotherStart) {
    // The square root of x is fine at every point, but the scale starts at -0.2.
    Choose(TwoColumnFile({0, 1, 2, 3, 4}, {0.1, 2.1, 3.9, 6.2, 7.9}));
    // The word sqr is the square root here, as the heights checked at the end show. It is defined
    // for all five x values, so the fit succeeds and only the plotted curve meets a negative x.
    TypeFormula({"sqr", "(", "x", ")"});
    fx.prompter.ExpectInput("If a std. dev.*", "0.1")
        .ExpectMessage("Plot of weighting curve:\nCalculation error for x = -0.2\n"
                       "Change function or abscissa starting point to a value slightly > 0");
    sf().FunctionEditorContinue();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(fx.prompter.LastTitle(), "Define Function");
    // The weighted fit itself stands; only its display was given up. That is why the window can be
    // shown again below without entering the formula anew.
    EXPECT_TRUE(state().Weighted);
    EXPECT_EQ(state().InputStatus, "");
    EXPECT_EQ(graph(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmDefFunction"));

    // Shown all the same, the window holds the graph begun and no results.
    fx.prompter.ExpectMessage("Plot of weighting curve:*");
    sf().DisplayGraph();
    ASSERT_NE(graph(), nullptr);
    EXPECT_FALSE(graph()->Results().isVisible());
    EXPECT_EQ(state().InputStatus, "");

    // A scale starting slightly above 0 draws the graph, curve and results.
    const GraphScale before = state().Scale;
    SetScale(0.01, before.XEnd, before.YStart, before.YEnd);
    sf().ShowGraphWindow();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(graph()->findChild<QLabel*>("lblTitle")->text(), "Weighted Linear Regression");
    EXPECT_EQ(graph()->Results().Rows(), 17);
    const std::vector<Call> dotted = Styled(AfterAxes(Record(), RecordingCanvas::Kind::Line), DrawStyle::Dot);
    ASSERT_EQ(dotted.size(), 80u + 100u); // band, curve
    // The curve is drawn last, in 100 steps of 4.19 / 100 = 0.0419, so the last dotted line is its
    // final step. Its heights are counted from the lower edge of the frame: at x = 4.2 it ends at
    // YStart + 2.049.
    EXPECT_TRUE(IsLine(dotted.back(), 4.2 - 4.19 / 100, before.YStart + std::sqrt(4.2 - 4.19 / 100), 4.2,
                       before.YStart + std::sqrt(4.2), 1e-9));
}

TEST_F(GraphWindow, AWeightingCurveFailingFurtherRightBringsTheEditorBack) {
    // ln((x - 3)^2 - 0.25) is defined at the points but not between x = 2.5 and 3.5.
    Choose(TwoColumnFile({1, 2, 4, 5}, {2.1, 3.9, 8.1, 9.9}));
    TypeFormula({"ln", "(", "x", "*", "x", "-", "6", "*", "x", "+", "8.75", ")"});
    // The scale runs from 0.8 to 5.2 in steps of 0.044. Step 38 lies at 2.472 and is still
    // defined; step 39 lies at 0.8 + 39 * 0.044 = 2.516, just inside the gap. A later start would
    // not help, so this message asks only for another function.
    fx.prompter.ExpectInput("If a std. dev.*", "0.1")
        .ExpectMessage("Plot of weighting curve:\nCalculation error for x = 2.516\nChange function");
    sf().FunctionEditorContinue();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(graph(), nullptr);
    // Unlike a failure at the start, this one leaves the editor loaded, because only a changed
    // formula can help.
    EXPECT_TRUE(program().IsLoaded("frmDefFunction"));
    EXPECT_TRUE(state().Weighted);
    EXPECT_EQ(state().InputStatus, "");
}

// Graph and table replace each other: the window that gives way is unloaded, not hidden, and the
// command for the one in front is off. Pointers to either window are therefore fetched again after
// a switch.
TEST_F(GraphWindow, DisplayCommandsSwitchBetweenGraphAndTable) {
    Choose();
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), values());
    EXPECT_EQ(graph(), nullptr);
    EXPECT_TRUE(program().IsEnabled("mnuDispGraphItem"));
    EXPECT_FALSE(program().IsEnabled("mnuDispValuesItem"));

    Trigger("mnuDispGraphItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(values(), nullptr);
    EXPECT_FALSE(program().IsEnabled("mnuDispGraphItem"));
    EXPECT_TRUE(program().IsEnabled("mnuDispValuesItem"));
}
