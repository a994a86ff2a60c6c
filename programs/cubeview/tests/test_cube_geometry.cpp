/*
 * Exercises the geometry with no windows open: cells go in, and points, axis windows, cube corners
 * and dial angles come out. Collecting fills the points and the three axis windows, the projection
 * then works out factors, corners and extents, and the mapping and projecting of single points
 * read those results. A point is therefore mapped or projected only after CubeProjection has run
 * on the same cube. A scripted prompter stands in for the message boxes, so each refusal's text is
 * scripted before the call that raises it.
 */
#include "ColumnTables.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "cubeview/CubeGeometry.h"
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

using namespace qv;
using namespace qv::cubeview;

namespace {

// A table from its columns; nullptr is an empty cell.
DataTable TableOf(std::initializer_list<std::vector<const char*>> columns) {
    DataTable t;
    // The first column sets the row count. At least one column is needed, and the others must be
    // no shorter, because the loop below reads each of them down to that row.
    const int rows = static_cast<int>(columns.begin()->size());
    t.Resize(rows, static_cast<int>(columns.size()));
    // Table columns and rows count from 1 here, while the vectors count from 0, hence the r - 1
    // below.
    int c = 1;
    for (const auto& column : columns) {
        // A nullptr cell is skipped and keeps what Resize left there. Any other text must be a
        // readable number, since the parsed value is taken without a check.
        for (int r = 1; r <= rows; ++r)
            if (column[static_cast<size_t>(r - 1)]) t.At(c, r) = Cell::FromText(*ParseNumberQuiet(column[r - 1]));
        ++c;
    }
    return t;
}

// Degrees and radians are separate fields of the rotation, so both are set to keep them in
// agreement. The depth factor keeps its default, which the expected extents below take as 0.2.
CubeviewState UnitCubeAt(int angle) {
    CubeviewState cube;
    cube.Rotation.Angle = angle;
    cube.Rotation.Radians = DegreesToRadians(angle);
    return cube;
}

// The prompter is declared before the state because members are built in that order and the state
// is handed a reference to it.
struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    CubeviewState cube;
    CollectionOutcome Collect(int x, int y, int z) {
        cube.Points.XColumn = x;
        cube.Points.YColumn = y;
        cube.Points.ZColumn = z;
        // Collecting starts as if the height had just been confirmed, so a refusal that sends the
        // choice back to step 1 or 2 shows as a change.
        state.DataWindowStep = 3;
        return CollectCubePoints(state, cube);
    }
};

} // namespace

// The extents of the turned cube; the values at +20 are worked with the program's pi, 3.14159.
TEST(CubeProjection, ExtentsBySignOfTheAngle) {
    struct Case {
        int angle;
        double xStart, xEnd, yStart, yEnd;
    };
    // The short pi matters at 90 degrees: cos(1.570795) is about 1.3e-6, more than the tolerance
    // of 5e-7, so a more exact pi would fail that case.
    const double s20 = std::sin(20 * 3.14159 / 180), c20 = std::cos(20 * 3.14159 / 180);
    // A corner (a, b, c) lies at U = a cos - b sin and V = c + 0.2 (a sin + b cos). At 20 degrees
    // corner 3 gives the left end, -0.342020, corner 2 the right end, 0.939693, and corner 8 the
    // top, 1 + 0.2 * 1.281713 = 1.256343.
    const std::vector<Case> cases = {
        {0, 0, 1, 0, 1.2},
        {20, -0.342020, 0.939693, 0, 1.256343},
        {-20, 0, c20 + s20, -0.2 * s20, 1 + 0.2 * c20}, // corners 1, 4 across, 2, 7 upwards
        {1, -std::sin(3.14159 / 180), std::cos(3.14159 / 180), 0,
         1 + 0.2 * (std::cos(3.14159 / 180) + std::sin(3.14159 / 180))},
        {90, -1, std::cos(1.570795), 0, 1.2 + 0.2 * std::cos(1.570795)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "angle " << c.angle);
        CubeviewState cube = UnitCubeAt(c.angle);
        GraphScale g;
        CubeProjection(cube, g);
        // Half a unit in the sixth decimal, the precision of the literals in the table above.
        EXPECT_NEAR(g.XStart, c.xStart, 5e-7);
        EXPECT_NEAR(g.XEnd, c.xEnd, 5e-7);
        EXPECT_NEAR(g.YStart, c.yStart, 5e-7);
        EXPECT_NEAR(g.YEnd, c.yEnd, 5e-7);
        EXPECT_DOUBLE_EQ(g.XRange, g.XEnd - g.XStart);
        EXPECT_DOUBLE_EQ(g.YRange, g.YEnd - g.YStart);
    }
}

// Interpolation in the corner tables is the turn about corner 1's vertical edge followed by
// the oblique projection, and lands on the corners themselves.
TEST(CubeProjection, PointsTurnAboutTheFrontLeftEdge) {
    for (int angle : {-90, -37, 0, 20, 64}) {
        SCOPED_TRACE(::testing::Message() << "angle " << angle);
        CubeviewState cube = UnitCubeAt(angle);
        GraphScale g;
        CubeProjection(cube, g);
        const double th = DegreesToRadians(angle);
        // The second point lies outside the cube (a above 1, b below 0), so the interpolation has
        // to carry on beyond the corners. The third is corner 7 itself.
        for (auto [a, b, c] : {std::array{0.3, 0.8, 0.5}, {1.2, -0.1, 0.0}, {0.0, 1.0, 1.0}}) {
            const ProjectedPoint p = ProjectCubePoint(cube, a, b, c);
            // The turn leaves corner 1 at the origin and does not touch the height. The same
            // DegreesToRadians is used on both sides, so the short pi cancels out and 1e-12 can be
            // asked for.
            const double rx = a * std::cos(th) - b * std::sin(th), ry = a * std::sin(th) + b * std::cos(th);
            EXPECT_NEAR(p.RX, rx, 1e-12);
            EXPECT_NEAR(p.RY, ry, 1e-12);
            EXPECT_NEAR(p.RZ, c, 1e-12);
            EXPECT_NEAR(p.U, rx, 1e-12);
            // Depth lifts a point by a fifth of its turned b. At angle 0 the point (0.3, 0.8, 0.5)
            // lands at U = 0.3 and V = 0.5 + 0.2 * 0.8 = 0.66.
            EXPECT_NEAR(p.V, c + 0.2 * ry, 1e-12);
        }
        for (int k = 1; k <= 8; ++k) {
            // The bits of k - 1 give the corner: a is the lowest, b the middle and c the highest.
            // Corner 7 is 6, so a = 0, b = 1, c = 1. The corner tables are indexed from 0.
            const ProjectedPoint p = ProjectCubePoint(cube, (k - 1) % 2, ((k - 1) / 2) % 2, (k - 1) / 4);
            EXPECT_NEAR(p.U, cube.Corners.U[k - 1], 1e-12) << "corner " << k;
            EXPECT_NEAR(p.V, cube.Corners.V[k - 1], 1e-12) << "corner " << k;
        }
    }
}

TEST(CubeProjection, MapsTheWindowsOntoTheUnitCube) {
    CubeviewState cube = UnitCubeAt(20);
    // A window is the data range widened by a twentieth at each end, here 10 / 20 = 0.5. The
    // result is optional and is taken unchecked, so these ranges must have a window.
    cube.Abscissa = *FitAxisWindow(10, 20, 20); // 9.5 .. 20.5
    cube.Ordinate = *FitAxisWindow(-1, 1, 20);  // -1.1 .. 1.1
    cube.Height = *FitAxisWindow(100, 300, 20); // 90 .. 310
    GraphScale g;
    CubeProjection(cube, g);
    // The factor is the reciprocal of the window's width, 20.5 - 9.5 = 11.
    EXPECT_DOUBLE_EQ(cube.Factors.X, 1 / 11.0);
    const UnitPoint start = MapToUnitCube(cube, 9.5, -1.1, 90);
    const UnitPoint end = MapToUnitCube(cube, 20.5, 1.1, 310);
    // Values outside a window are not clamped: (31.5 - 9.5) / 11 = 2, (-3.3 + 1.1) / 2.2 = -1, and
    // 0 lies 90 below a start with a width of 220, about -0.41.
    const UnitPoint outside = MapToUnitCube(cube, 31.5, -3.3, 0);
    EXPECT_NEAR(start.a, 0, 1e-15);
    EXPECT_NEAR(start.b, 0, 1e-15);
    EXPECT_NEAR(start.c, 0, 1e-15);
    EXPECT_NEAR(end.a, 1, 1e-15);
    EXPECT_NEAR(end.b, 1, 1e-15);
    EXPECT_NEAR(end.c, 1, 1e-15);
    EXPECT_NEAR(outside.a, 2, 1e-15);
    EXPECT_NEAR(outside.b, -1, 1e-15);
    EXPECT_LT(outside.c, 0);
}

TEST(CollectCubePoints, RowsWithAllThreeCellsInFileOrder) {
    Session s;
    // Rows 2, 3 and 4 each lack one of the three chosen cells, so rows 1, 5 and 6 remain. Column 4
    // is full but not chosen.
    s.state.Table = TableOf({{"1", nullptr, "3", "4", "5", "6"},
                             {"9", "8", nullptr, "6", "5", "4"},
                             {"0.5", "0.4", "0.3", nullptr, "0.1", "0"},
                             {"7", "7", "7", "7", "7", "7"}});
    // An angle other than 20 is set first so that the reset by the collection can be seen.
    s.cube.Rotation = UnitCubeAt(-60).Rotation;
    const CollectionOutcome out = s.Collect(1, 2, 3);
    ASSERT_TRUE(out.Success);
    EXPECT_TRUE(s.prompter.Done());
    EXPECT_EQ(s.cube.Points.Count, 3);
    // The vectors keep the table's row count and only the first Count entries are points, which is
    // why the checks below copy three of them.
    EXPECT_EQ(s.cube.Points.X.size(), 6u);
    const std::vector<double> x(s.cube.Points.X.begin(), s.cube.Points.X.begin() + 3);
    const std::vector<double> z(s.cube.Points.Z.begin(), s.cube.Points.Z.begin() + 3);
    EXPECT_EQ(x, (std::vector<double>{1, 5, 6}));
    EXPECT_EQ(z, (std::vector<double>{0.5, 0.1, 0}));
    EXPECT_EQ(s.cube.Abscissa.MinData, 1);
    EXPECT_EQ(s.cube.Abscissa.MaxData, 6);
    // The range 1 .. 6 is widened by 5 / 20 = 0.25 at each end.
    EXPECT_DOUBLE_EQ(s.cube.Abscissa.Start, 0.75);
    EXPECT_DOUBLE_EQ(s.cube.Abscissa.End, 6.25);
    EXPECT_DOUBLE_EQ(s.cube.Height.Tick, 0.1); // range 0.55
    // Every collection starts at 20 degrees.
    EXPECT_EQ(s.cube.Rotation.Angle, 20);
    EXPECT_DOUBLE_EQ(s.cube.Rotation.Radians, 20 * 3.14159 / 180);
    EXPECT_EQ(s.cube.Rotation.DepthFactor, 0.2);

    // Two complete rows are too few; the choice stays at the height.
    Session two;
    // Row 3 has no abscissa, which leaves two points, one short of the minimum.
    two.state.Table = TableOf({{"1", "2", nullptr}, {"1", "2", "3"}, {"4", "5", "6"}});
    two.prompter.ExpectMessage("Less than 3 data points\nChoose other vectors");
    const CollectionOutcome refused = two.Collect(1, 2, 3);
    EXPECT_FALSE(refused.Success);
    // No new prompt is handed back, so the caller has nothing to replace the current one with.
    EXPECT_FALSE(refused.ProceedText.has_value());
    EXPECT_EQ(two.state.DataWindowStep, 3);
    EXPECT_EQ(two.prompter.LastFlags(), Exclamation);
    EXPECT_EQ(two.cube.Rotation.Angle, 20);
}

// Each axis without spread is refused with its message and returns the choice to its step.
TEST(CollectCubePoints, AxisWithoutSpreadReturnsToItsStep) {
    struct Case {
        int x, y, z;
        QString message;
        int step;
        QString proceed;
    };
    const std::vector<Case> cases = {
        {4, 1, 2, "Abscissa range is 0, end of calculations, select other abscissa vector !", 1,
         "Select column for abscissa x"},
        {1, 4, 2, "Ordinate range is 0, end of calculations, select other ordinate vector !", 2,
         "Column 1 is abscissa x.\nSelect column for ordinate y"},
        {2, 1, 4, "Range for height z is 0, end of calculations, select other vector for height !", 3,
         "Column 1 is ordinate y.\nSelect column for height z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        Session s;
        // Column 4 is constant and is put on each axis in turn. Columns 1 and 2 have spread, so no
        // other axis can cause the refusal.
        s.state.Table = TableOf({{"1", "2", "3"}, {"3", "1", "2"}, {"0", "0", "0"}, {"5", "5", "5"}});
        // Neither the default nor the start angle, so a reset made before the refusal would show.
        s.cube.Rotation = UnitCubeAt(-33).Rotation;
        s.prompter.ExpectMessage(c.message);
        const CollectionOutcome out = s.Collect(c.x, c.y, c.z);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(s.state.DataWindowStep, c.step);
        EXPECT_EQ(out.ProceedText, c.proceed);
        EXPECT_EQ(s.cube.Rotation.Angle, -33) << "the angle changes only with a collection that succeeds";
        EXPECT_TRUE(s.prompter.Done());
    }
}

// The same file scaled by 1E-60 and by 1E60: the same decisions, the windows scaled and every
// point at the same place in the cube. A spread of rounding alone (0.1 + 0.2 against 0.3) is none
// at every scale; a span no number holds has no window.
TEST(CollectCubePoints, ScaledFilesGiveTheSameDecisionsAndScaledWindows) {
    // In the last column 0.1 + 0.2 exceeds 0.3 by about 5.6e-17, so a plain comparison of largest
    // and smallest would find a spread.
    const std::vector<std::vector<double>> columns = {
        {0.3, 1.7, 2.2, 9.1, 4.4}, {1, 2, 2.5, 8, 3}, {5, 7.5, 6, -2, 3.25}, {0.1 + 0.2, 0.3, 0.3, 0.3, 0.3}};
    Session plain;
    plain.state.Table = qv::testing::MakeTable(columns, 1);
    ASSERT_TRUE(plain.Collect(1, 2, 3).Success);
    CubeProjection(plain.cube, plain.state.Scale);
    // The tolerance is relative because a fixed one would accept anything at 1E-60 and hardly a
    // rounding error at 1E60.
    const auto near = [](double value, double expected) {
        return std::fabs(value - expected) <= 1E-12 * std::fabs(expected);
    };
    for (const double f : {1E-60, 1E60}) {
        SCOPED_TRACE(f);
        Session s;
        s.state.Table = qv::testing::MakeTable(columns, f);
        ASSERT_TRUE(s.Collect(1, 2, 3).Success);
        CubeProjection(s.cube, s.state.Scale);
        for (const auto& [w, p] : {std::pair{&s.cube.Abscissa, &plain.cube.Abscissa},
                                   {&s.cube.Ordinate, &plain.cube.Ordinate},
                                   {&s.cube.Height, &plain.cube.Height}})
            for (const auto& [value, expected] : {std::pair{w->MinData, p->MinData},
                                                  {w->MaxData, p->MaxData},
                                                  {w->Start, p->Start},
                                                  {w->End, p->End},
                                                  {w->Tick, p->Tick}})
                EXPECT_TRUE(near(value, f * expected)) << value << " against " << expected;
        for (size_t i = 0; i < columns[0].size(); ++i) {
            const UnitPoint a = MapToUnitCube(s.cube, s.cube.Points.X[i], s.cube.Points.Y[i], s.cube.Points.Z[i]);
            // The plain side reads the source columns directly. That works because no cell is
            // empty, so point i is row i.
            const UnitPoint b = MapToUnitCube(plain.cube, columns[0][i], columns[1][i], columns[2][i]);
            EXPECT_NEAR(a.a, b.a, 1E-12) << i;
            EXPECT_NEAR(a.b, b.b, 1E-12) << i;
            EXPECT_NEAR(a.c, b.c, 1E-12) << i;
        }
    }
    const struct {
        int x, y, z;
        const char* message;
    } refusals[] = {
        {4, 1, 2, "Abscissa range is 0, end of calculations, select other abscissa vector !"},
        {1, 4, 2, "Ordinate range is 0, end of calculations, select other ordinate vector !"},
        {1, 2, 4, "Range for height z is 0, end of calculations, select other vector for height !"},
    };
    // Scale 1 is included, so each axis is refused at three magnitudes.
    for (const double f : {1.0, 1E-60, 1E60})
        for (const auto& c : refusals) {
            SCOPED_TRACE(std::to_string(f) + c.message);
            Session s;
            s.state.Table = qv::testing::MakeTable(columns, f);
            s.prompter.ExpectMessage(c.message);
            EXPECT_FALSE(s.Collect(c.x, c.y, c.z).Success);
            EXPECT_TRUE(s.prompter.Done());
        }
    Session huge;
    // Both ends are valid doubles, but their distance of 3E308 is above the largest double, about
    // 1.8E308, so the range overflows.
    huge.state.Table = qv::testing::MakeTable({{1, 2, 3}, {1, 2, 3}, {-1.5E308, 0, 1.5E308}}, 1);
    huge.prompter.ExpectMessage(
        "Range for height z is too large, end of calculations, select other vector for height !");
    EXPECT_FALSE(huge.Collect(1, 2, 3).Success);
    EXPECT_EQ(huge.state.DataWindowStep, 3);
}

TEST(CollectCubePoints, ThreeStepChoiceWithItsRefusals) {
    Session s;
    s.state.Table = TableOf({{"1", "2", "3"}, {"3", "1", "2"}, {"0", "4", "1"}});
    s.state.DataWindowStep = 1;
    auto& p = s.prompter;
    // Answering No leaves the step and the prompt as they were, so the same column can be clicked
    // again.
    p.ExpectMessage("Confirm column 2 as abscissa x", AnswerNo);
    EXPECT_FALSE(ClickDataColumn(s.state, s.cube, 2).ProceedText);
    EXPECT_EQ(s.state.DataWindowStep, 1);
    EXPECT_EQ(p.LastFlags(), YesNo | Question);

    p.ExpectMessage("Confirm column 2 as abscissa x", AnswerYes);
    EXPECT_EQ(ClickDataColumn(s.state, s.cube, 2).ProceedText, "Column 2 is abscissa x.\nSelect column for ordinate y");
    EXPECT_EQ(s.state.DataWindowStep, 2);

    // A repeated column is refused before any confirmation is asked, so a single message is
    // scripted for the click.
    p.ExpectMessage("The ordinate y can not be the same as the abscissa x");
    ClickDataColumn(s.state, s.cube, 2);
    p.ExpectMessage("Confirm column 3 as ordinate y", AnswerYes);
    EXPECT_EQ(ClickDataColumn(s.state, s.cube, 3).ProceedText, "Column 3 is ordinate y.\nSelect column for height z");
    EXPECT_EQ(s.state.DataWindowStep, 3);

    for (int taken : {2, 3}) {
        p.ExpectMessage("The height z can not be the same as the abscissa x or the ordinate y");
        EXPECT_FALSE(ClickDataColumn(s.state, s.cube, taken).Success);
    }
    p.ExpectMessage("Confirm column 1 as height z", AnswerYes);
    // The third confirmation also collects the points. Success is true only for such a completed
    // choice, not for the confirmed first two steps.
    EXPECT_TRUE(ClickDataColumn(s.state, s.cube, 1).Success);
    EXPECT_EQ(s.state.MessageAnswer, AnswerYes);
    EXPECT_EQ(s.cube.Points.XColumn, 2);
    EXPECT_EQ(s.cube.Points.YColumn, 3);
    EXPECT_EQ(s.cube.Points.ZColumn, 1);
    EXPECT_EQ(s.state.DataWindowStep, 3);

    // The rows are columns x, y and z, the count, a blank row and the angle, so the angle stands
    // at index 5.
    const auto rows = CubeResultsRows(s.cube);
    EXPECT_EQ(rows[0][1], "2");
    EXPECT_EQ(rows[3][0], "number of data points");
    EXPECT_EQ(rows[3][1], "3");
    EXPECT_EQ(rows[5][1], "20 °");

    // Outside the three steps a click does nothing.
    s.state.DataWindowStep = 0;
    EXPECT_FALSE(ClickDataColumn(s.state, s.cube, 1).Success);
    EXPECT_TRUE(p.Done());
}

TEST(AngleDial, AngleAtTheMousePosition) {
    struct Case {
        double x, y;
        int angle;
    };
    // Left of the centre the angle snaps to -90 or 90 by the sign of y, and is 0 on the axis.
    // Elsewhere it is rounded down: 26.57 gives 26 and -26.57 gives -27. With pi as 3.14159, the
    // arctangent of -1 is -45.00004 degrees, hence -46, while +1 still gives 45.
    const std::vector<Case> cases = {
        {-0.5, -0.2, -90}, {-0.1, 0.9, 90}, {1, 1, 45},     {1, 0.5, 26}, {-1, 0, 0},
        {0, 0.7, 0},       {0.8, 0, 0},     {1, -0.5, -27}, {1, -1, -46}, // towards minus infinity
    };
    for (const Case& c : cases) {
        const DialAngle d = DialAngleAt(c.x, c.y);
        EXPECT_EQ(d.Angle, c.angle) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(d.Radians, c.angle * 3.14159 / 180) << c.x << ", " << c.y;
    }

    CubeRotation r;
    r.DialReady = 0; // an angle is being applied
    EXPECT_FALSE(TurnDial(r, 1, 1, 1));
    // -1 marks the dial as ready and 0 as busy. The refused moves below must leave the angle at
    // its default of 20.
    r.DialReady = -1;
    EXPECT_FALSE(TurnDial(r, 2, 1, 1));
    EXPECT_FALSE(TurnDial(r, 3, 1, 1)); // not the left button alone
    EXPECT_EQ(r.Angle, 20);
    // The position is left of the centre and below it, so the angle snaps to -90, which is -90 *
    // 3.14159 / 180 in radians.
    EXPECT_TRUE(TurnDial(r, 1, -1, -1));
    EXPECT_EQ(r.Angle, -90);
    EXPECT_DOUBLE_EQ(r.Radians, -1.570795);
}
