#include "RecordingCanvas.h"
#include "cubeview/CubeDrawing.h"
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace qv;
using namespace qv::cubeview;

namespace {

using Call = RecordingCanvas::Call;

// Windows 0 .. 10 on every axis with a tick of 2, the given points, at the given angle.
CubeviewState Cube(int angle, std::vector<std::array<double, 3>> points = {}) {
    CubeviewState cube;
    for (AxisWindow* w : {&cube.Abscissa, &cube.Ordinate, &cube.Height}) *w = {0, 10, 0, 10, 10, 2};
    cube.Rotation.Angle = angle;
    cube.Rotation.Radians = DegreesToRadians(angle);
    for (const auto& p : points) {
        cube.Points.X.push_back(p[0]);
        cube.Points.Y.push_back(p[1]);
        cube.Points.Z.push_back(p[2]);
    }
    cube.Points.Count = static_cast<int>(points.size());
    return cube;
}

struct Drawn {
    RecordingCanvas canvas{6000, 6000};
    GraphScale scale;
};

void Draw(Drawn& d, CubeviewState& cube, int lineWidth = ScreenCubeLineWidth) {
    CubeProjection(cube, d.scale);
    const ScaleCorners w = CubeGraphWindow(d.scale);
    d.canvas.Scale(w.Left, w.Top, w.Right, w.Bottom);
    d.canvas.SetFont(FontSpec{"Arial", 8, false, false});
    DrawCubePoints(d.canvas, cube, d.scale, lineWidth);
}

struct Spot {
    double U, V;
};
Spot P(const CubeviewState& cube, double a, double b, double c) {
    const ProjectedPoint p = ProjectCubePoint(cube, a, b, c);
    return {p.U, p.V};
}
Spot Corner(const CubeviewState& cube, int k) { return {cube.Corners.U[k - 1], cube.Corners.V[k - 1]}; }

bool Near(double a, double b) { return std::fabs(a - b) < 1e-9; }
bool Joins(const Call& l, Spot from, Spot to) {
    return (Near(l.x1, from.U) && Near(l.y1, from.V) && Near(l.x2, to.U) && Near(l.y2, to.V)) ||
           (Near(l.x1, to.U) && Near(l.y1, to.V) && Near(l.x2, from.U) && Near(l.y2, from.V));
}
int CountLines(const RecordingCanvas& c, Spot from, Spot to) {
    int n = 0;
    for (const Call& l : c.Lines()) n += Joins(l, from, to);
    return n;
}

// The corner pairs of the dotted edges.
std::set<std::pair<int, int>> DottedEdges(const RecordingCanvas& c, const CubeviewState& cube) {
    std::set<std::pair<int, int>> edges;
    for (const Call& l : c.Lines()) {
        if (l.style != DrawStyle::Dot) continue;
        EXPECT_EQ(l.width, 1);
        for (int a = 1; a <= 8; ++a)
            for (int b = a + 1; b <= 8; ++b)
                if (Joins(l, Corner(cube, a), Corner(cube, b))) edges.insert({a, b});
    }
    return edges;
}

} // namespace

// The edges of the corner farthest back are dotted at width 1, the nine others solid at the
// target's width; the dotted corner switches at 0, not at 1 like the extents.
TEST(DrawCube, FarthestFloorCornerDotted) {
    struct Case {
        int angle;
        std::set<std::pair<int, int>> dotted;
    };
    const std::set<std::pair<int, int>> corner4 = {{2, 4}, {3, 4}, {4, 8}}, corner3 = {{1, 3}, {3, 4}, {3, 7}};
    for (const Case& c : std::vector<Case>{{20, corner4}, {0, corner4}, {-1, corner3}, {-70, corner3}}) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        CubeviewState cube = Cube(c.angle);
        GraphScale g;
        CubeProjection(cube, g);
        RecordingCanvas canvas;
        canvas.DrawWidth = 5; // the edges take the target's width
        DrawCube(canvas, cube, 5);
        ASSERT_EQ(canvas.Lines().size(), 12u);
        EXPECT_EQ(DottedEdges(canvas, cube), c.dotted);
        int solid = 0;
        for (const Call& l : canvas.Lines()) solid += l.style == DrawStyle::Solid && l.width == 5;
        EXPECT_EQ(solid, 9);
        EXPECT_EQ(canvas.DrawWidth, 5);
        EXPECT_EQ(canvas.DrawStyle, DrawStyle::Solid);
    }
}

// Where the ordinate and height ticks stand for the start angle and for 0.
TEST(DrawCubePoints, TicksOnTheSidesTheAngleTurnsTowardsTheViewer) {
    for (int angle : {20, 0}) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        CubeviewState cube = Cube(angle);
        Drawn d;
        Draw(d, cube);
        const CubeTickLengths len = TickLengthsFor(cube.Rotation.Radians);
        const bool left = angle >= 1;
        for (double b = 0; b <= 1; b += 0.2) {
            const int onLeft = CountLines(d.canvas, P(cube, 0, b, 0), P(cube, -len.AlongX, b, 0));
            const int onRight = CountLines(d.canvas, P(cube, 1, b, 0), P(cube, 1 + len.AlongX, b, 0));
            EXPECT_EQ(onLeft, left ? 1 : 0) << "ordinate tick " << b;
            EXPECT_EQ(onRight, left ? 0 : 1) << "ordinate tick " << b;
        }
        for (double c = 0; c <= 1; c += 0.2) {
            const int frontRight = CountLines(d.canvas, P(cube, 1, 0, c), P(cube, 1 + len.Height, -len.Height, c));
            const int frontLeft = CountLines(d.canvas, P(cube, 0, 0, c), P(cube, -len.Height, -len.Height, c));
            EXPECT_EQ(frontRight, left ? 1 : 0) << "height tick " << c;
            EXPECT_EQ(frontLeft, left ? 0 : 1) << "height tick " << c;
        }
        // Six labels per axis: 0, 2, ..., 10.
        EXPECT_EQ(d.canvas.TextStrings().count("10"), 3);
        EXPECT_EQ(d.canvas.TextStrings().count("0"), 3);
    }
}

// A tick on Start is drawn; the loop's first value below Start is not.
TEST(DrawCubePoints, TicksFromStartToEnd) {
    CubeviewState cube = Cube(20);
    cube.Abscissa = {2, 12, 1.5, 12.5, 11, 2}; // the loop starts at 0
    cube.Ordinate = {0, 10, 2, 12, 10, 2};     // starts on Start
    cube.Height = {0, 1, -0.25, 1.25, 1.5, 0.5};
    Drawn d;
    Draw(d, cube);
    const QStringList texts = d.canvas.TextStrings();
    EXPECT_EQ(texts.count("0"), 1) << "only the height's 0";
    EXPECT_EQ(texts.count("2"), 2);
    EXPECT_EQ(texts.count("12"), 2);
    EXPECT_EQ(texts.count("14"), 0);
    EXPECT_EQ(texts.count("-0.5"), 0);
    EXPECT_EQ(texts.count("1"), 1);
    EXPECT_EQ(texts.size(), 6 + 6 + 3);
}

// Abscissa labels by the angle, for the outer end (U, V) of their tick: left of it, centred
// below it or right of it; in the user scale whose y runs up.
TEST(DrawCubePoints, AbscissaLabelPlacement) {
    enum Place { Left, Below, Right };
    struct Case {
        int angle;
        Place place;
    };
    for (const Case& c : std::vector<Case>{{-45, Left}, {-44, Below}, {45, Below}, {46, Right}, {90, Right}}) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        CubeviewState cube = Cube(c.angle);
        cube.Ordinate.Tick = cube.Height.Tick = 100; // only the abscissa's labels but "0"
        Drawn d;
        Draw(d, cube);
        const Call* label = d.canvas.FindText("4");
        ASSERT_NE(label, nullptr);
        const Spot end = P(cube, 0.4, -TickLengthsFor(cube.Rotation.Radians).AlongY, 0);
        const double w = d.canvas.TextWidth("4"), h = d.canvas.TextHeight("4");
        switch (c.place) {
        case Left:
            EXPECT_NEAR(label->x1, end.U - w - 0.01, 1e-9);
            EXPECT_NEAR(label->y1, end.V + h / 2, 1e-9);
            break;
        case Below:
            EXPECT_NEAR(label->x1, end.U - w / 2, 1e-9);
            EXPECT_NEAR(label->y1, end.V, 1e-9);
            break;
        case Right:
            EXPECT_NEAR(label->x1, end.U + 0.01, 1e-9);
            EXPECT_NEAR(label->y1, end.V + h / 2, 1e-9);
            break;
        }
        EXPECT_FALSE(label->endLine);
    }
}

// Points strictly inside all three windows get a floor cross, a stem and a circle; a point on
// an edge is counted by the collection but not drawn.
TEST(DrawCubePoints, PointsInsideTheWindowsOnly) {
    CubeviewState cube = Cube(20, {{5, 5, 5}, {0, 5, 5}, {2, 10, 3}, {7, 4, 10}, {3, 8, 1}, {11, 5, 5}});
    PageSetup page;
    page.LineWidth = 2;
    Drawn d;
    Draw(d, cube, PrintedCubeLineWidth(page));
    const std::vector<Call> circles = d.canvas.Circles();
    ASSERT_EQ(circles.size(), 3u); // the origin, (5, 5, 5) and (3, 8, 1)
    EXPECT_EQ(circles[0].fillStyle, FillStyle::Solid);
    EXPECT_NEAR(circles[0].x2, 0.005 * d.scale.XRange, 1e-12);
    EXPECT_NEAR(circles[0].x1, 0, 1e-12);
    EXPECT_EQ(circles[1].fillStyle, FillStyle::Transparent);
    EXPECT_EQ(circles[1].x2, 0.005);

    const CubeTickLengths len = TickLengthsFor(cube.Rotation.Radians);
    const Spot top = P(cube, 0.3, 0.8, 0.1);
    EXPECT_NEAR(circles[2].x1, top.U, 1e-12);
    EXPECT_NEAR(circles[2].y1, top.V, 1e-12);
    EXPECT_EQ(CountLines(d.canvas, P(cube, 0.3, 0.8, 0), top), 1) << "stem";
    EXPECT_EQ(CountLines(d.canvas, P(cube, 0.3 - len.AlongX / 2, 0.8, 0), P(cube, 0.3 + len.AlongX / 2, 0.8, 0)), 1);
    EXPECT_EQ(CountLines(d.canvas, P(cube, 0.3, 0.8 - len.AlongY / 2, 0), P(cube, 0.3, 0.8 + len.AlongY / 2, 0)), 1);
    // Every solid line at the printed width 3 * 2 - 1, the hidden edges dotted at 1.
    for (const Call& l : d.canvas.Lines()) EXPECT_EQ(l.width, l.style == DrawStyle::Dot ? 1 : 5);
    // 12 edges, 18 ticks, 3 lines for each of the two points drawn.
    EXPECT_EQ(d.canvas.Lines().size(), 12u + 18u + 6u);
}

TEST(DrawAngleDial, PointerSquareAndMarkedCorner) {
    CubeRotation r;
    r.Angle = 30;
    r.Radians = DegreesToRadians(30);
    RecordingCanvas canvas(2000, 2000);
    const ScaleCorners w = DialWindow();
    canvas.Scale(w.Left, w.Top, w.Right, w.Bottom);
    DrawAngleDial(canvas, r);

    const std::vector<Call> circles = canvas.Circles();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].x2, 1);
    EXPECT_EQ(circles[0].fillStyle, FillStyle::Transparent);
    const double marked = DegreesToRadians(255);
    EXPECT_NEAR(circles[1].x1, std::cos(marked), 1e-12);
    EXPECT_NEAR(circles[1].y1, std::sin(marked), 1e-12);
    EXPECT_EQ(circles[1].x2, 0.025);
    EXPECT_EQ(circles[1].fillStyle, FillStyle::Solid);
    EXPECT_EQ(canvas.FillStyle, FillStyle::Transparent);

    const std::vector<Call> lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 3u + 1u + 4u);
    const Call& pointer = lines[3];
    EXPECT_EQ(pointer.width, 3);
    EXPECT_NEAR(pointer.x2, std::cos(r.Radians), 1e-12);
    EXPECT_NEAR(pointer.y2, std::sin(r.Radians), 1e-12);
    // The square closes on the marked corner.
    EXPECT_NEAR(lines[4].x1, std::cos(marked), 1e-12);
    EXPECT_NEAR(lines[7].x2, std::cos(marked), 1e-12);
    EXPECT_NEAR(lines[7].y2, std::sin(marked), 1e-12);
    for (size_t i = 4; i < 8; ++i) EXPECT_EQ(lines[i].width, 1);

    EXPECT_EQ(canvas.TextStrings(), (QStringList{"+90", "0", "-90"}));
    const Call* top = canvas.FindText("+90");
    EXPECT_NEAR(top->x1, -canvas.TextWidth("+90") / 2, 1e-12);
    EXPECT_NEAR(top->y1, 1.25, 1e-12);
    EXPECT_NEAR(canvas.FindText("0")->y1, canvas.TextHeight("0") / 2, 1e-12);
    EXPECT_NEAR(canvas.FindText("-90")->y1, -1.08, 1e-12);
}
