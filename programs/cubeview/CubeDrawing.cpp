#include "cubeview/CubeDrawing.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace qv::cubeview {

CubeTickLengths TickLengthsFor(double radians) {
    return {0.04 * (1 + std::cos(radians)), 0.04 * (1 + std::fabs(std::sin(radians))),
            0.02 * (1 + std::fabs(std::sin(radians)))};
}

ScaleCorners CubeGraphWindow(const GraphScale& g) {
    return {g.XStart - 0.15 * g.XRange, g.YEnd + 0.05 * g.YRange, g.XStart + 1.15 * g.XRange, g.YEnd - 1.1 * g.YRange};
}

ScaleCorners DialWindow() { return {-1.1, 1.25, 1.4, -1.25}; }

namespace {

void Edge(Canvas& t, const CubeCorners& k, int from, int to) {
    const size_t a = static_cast<size_t>(from - 1), b = static_cast<size_t>(to - 1);
    t.Line(k.U[a], k.V[a], k.U[b], k.V[b]);
}

// The projection of a unit-cube point as a drawing position.
struct Spot {
    double U, V;
};
Spot At(const CubeviewState& cube, double a, double b, double c) {
    const ProjectedPoint p = ProjectCubePoint(cube, a, b, c);
    return {p.U, p.V};
}

void Segment(Canvas& t, Spot from, Spot to) { t.Line(from.U, from.V, to.U, to.V); }

enum class Place { Left, Right, Below };

// A label at a tick's outer end: its right edge 0.01 left of it, its start 0.01 right of it
// (both centred vertically), or centred horizontally with its top edge there.
void Label(Canvas& t, const QString& text, Spot at, Place place) {
    const double w = t.TextWidth(text), h = t.TextHeight(text);
    const double down = AxisSign(t.ScaleHeight()); // the direction in which text runs down
    switch (place) {
    case Place::Left:
        t.CurrentX = at.U - w - 0.01;
        t.CurrentY = at.V - down * h / 2;
        break;
    case Place::Right:
        t.CurrentX = at.U + 0.01;
        t.CurrentY = at.V - down * h / 2;
        break;
    case Place::Below:
        t.CurrentX = at.U - w / 2;
        t.CurrentY = at.V;
        break;
    }
    t.Print(text, false);
}

// The ticks of one window at their unit-cube positions (0 at Start, 1 at End).
template <typename Draw> void ForEachTick(const AxisWindow& w, double factor, Draw draw) {
    for (double t : TickValues(w.Start, w.End, w.Tick)) draw((t - w.Start) * factor, TickLabel(t, w.Tick));
}

void DrawTicks(Canvas& target, const CubeviewState& cube, const CubeTickLengths& len) {
    const int angle = cube.Rotation.Angle;
    const Place abscissaPlace = angle <= -45 ? Place::Left : (angle <= 45 ? Place::Below : Place::Right);
    ForEachTick(cube.Abscissa, cube.Factors.X, [&](double a, const QString& text) {
        const Spot outer = At(cube, a, -len.AlongY, 0);
        Segment(target, At(cube, a, 0, 0), outer);
        Label(target, text, outer, abscissaPlace);
    });

    // The ordinate on the floor's left side once it has turned towards the viewer, else on the
    // right side; the height on the front vertical edge on the same side.
    const bool turnedLeft = angle >= 1;
    ForEachTick(cube.Ordinate, cube.Factors.Y, [&](double b, const QString& text) {
        if (turnedLeft) {
            const Spot outer = At(cube, -len.AlongX, b, 0);
            Segment(target, At(cube, 0, b, 0), outer);
            Label(target, text, outer, angle <= 45 ? Place::Left : Place::Below);
        } else {
            const Spot outer = At(cube, 1 + len.AlongX, b, 0);
            Segment(target, At(cube, 1, b, 0), outer);
            Label(target, text, outer, angle <= -45 ? Place::Below : Place::Right);
        }
    });
    ForEachTick(cube.Height, cube.Factors.Z, [&](double c, const QString& text) {
        if (turnedLeft) {
            const Spot outer = At(cube, 1 + len.Height, -len.Height, c);
            Segment(target, At(cube, 1, 0, c), outer);
            Label(target, text, outer, Place::Right);
        } else {
            const Spot outer = At(cube, -len.Height, -len.Height, c);
            Segment(target, At(cube, 0, 0, c), outer);
            Label(target, text, outer, Place::Left);
        }
    });
}

bool StrictlyInside(const AxisWindow& w, double v) { return w.Start < v && v < w.End; }

} // namespace

void DrawCube(Canvas& t, const CubeviewState& cube, int lineWidth) {
    const CubeCorners& k = cube.Corners;
    for (auto [from, to] : {std::pair{1, 2}, {1, 5}, {2, 6}, {5, 6}, {5, 7}, {6, 8}, {7, 8}}) Edge(t, k, from, to);
    // The edges of the floor corner farthest back are hidden behind the cube: dotted.
    const bool negative = cube.Rotation.Angle < 0;
    const int back = negative ? 3 : 4;
    if (negative) {
        Edge(t, k, 2, 4);
        Edge(t, k, 4, 8);
    } else {
        Edge(t, k, 1, 3);
        Edge(t, k, 3, 7);
    }
    t.DrawWidth = 1;
    t.DrawStyle = DrawStyle::Dot;
    Edge(t, k, negative ? 1 : 2, back);
    Edge(t, k, 3, 4);
    Edge(t, k, back, negative ? 7 : 8);
    t.DrawWidth = lineWidth;
    t.DrawStyle = DrawStyle::Solid;
}

void DrawCubePoints(Canvas& t, const CubeviewState& cube, const GraphScale& scale, int lineWidth) {
    t.DrawWidth = lineWidth;
    t.DrawStyle = DrawStyle::Solid;
    DrawCube(t, cube, lineWidth);
    const CubeTickLengths len = TickLengthsFor(cube.Rotation.Radians);
    DrawTicks(t, cube, len);

    t.FillStyle = FillStyle::Solid;
    t.Circle(0, 0, 0.005 * scale.XRange, t.ForeColor);
    t.FillStyle = FillStyle::Transparent;

    // The dial redraws every point at each mouse move: the marks go to the canvas in two calls,
    // gathered in buffers kept from one redraw to the next (megabytes each, fresh pages every time
    // otherwise).
    const CubePoints& p = cube.Points;
    static thread_local std::vector<QLineF> segments;
    static thread_local std::vector<QPointF> tops;
    segments.clear();
    tops.clear();
    segments.reserve(3 * static_cast<size_t>(std::max(p.Count, 0)));
    tops.reserve(static_cast<size_t>(std::max(p.Count, 0)));
    const auto segment = [&](Spot from, Spot to) { segments.emplace_back(from.U, from.V, to.U, to.V); };
    for (size_t i = 0; i < static_cast<size_t>(p.Count); ++i) {
        if (!StrictlyInside(cube.Abscissa, p.X[i]) || !StrictlyInside(cube.Ordinate, p.Y[i]) ||
            !StrictlyInside(cube.Height, p.Z[i]))
            continue;
        const UnitPoint u = MapToUnitCube(cube, p.X[i], p.Y[i], p.Z[i]);
        segment(At(cube, u.a - len.AlongX / 2, u.b, 0), At(cube, u.a + len.AlongX / 2, u.b, 0));
        segment(At(cube, u.a, u.b - len.AlongY / 2, 0), At(cube, u.a, u.b + len.AlongY / 2, 0));
        const Spot top = At(cube, u.a, u.b, u.c);
        segment(At(cube, u.a, u.b, 0), top);
        tops.emplace_back(top.U, top.V);
    }
    t.Lines(segments, t.ForeColor);
    t.Marks(tops, 0.005, t.ForeColor);
}

void DrawAngleDial(Canvas& t, const CubeRotation& rotation) {
    t.Circle(0, 0, 1, t.ForeColor);
    t.Line(0, 1, 0, 1.08);
    t.Line(1, 0, 1.08, 0);
    t.Line(0, -1, 0, -1.08);

    const double down = AxisSign(t.ScaleHeight());
    t.CurrentX = -t.TextWidth("+90") / 2;
    t.CurrentY = 1.25;
    t.Print("+90", false);
    t.CurrentX = 1.12;
    t.CurrentY = -down * t.TextHeight("0") / 2;
    t.Print("0", false);
    t.CurrentX = -t.TextWidth("-90") / 2;
    t.CurrentY = -1.08;
    t.Print("-90", false);

    t.DrawWidth = 3;
    t.Line(0, 0, std::cos(rotation.Radians), std::sin(rotation.Radians));
    t.DrawWidth = 1;

    // The cube's floor seen from above, corner 1 marked; the pointer runs along the abscissa.
    const auto onCircle = [&](double degrees) {
        const double r = DegreesToRadians(rotation.Angle + degrees);
        return Spot{std::cos(r), std::sin(r)};
    };
    t.FillStyle = FillStyle::Solid;
    const Spot marked = onCircle(225);
    t.Circle(marked.U, marked.V, 0.025, t.ForeColor);
    t.FillStyle = FillStyle::Transparent;
    // Closed on the first corner itself: with this pi, 585 degrees would miss it.
    const std::array<Spot, 4> square = {marked, onCircle(315), onCircle(405), onCircle(495)};
    for (size_t i = 0; i < 4; ++i) Segment(t, square[i], square[(i + 1) % 4]);
}

} // namespace qv::cubeview
