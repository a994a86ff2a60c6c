#pragma once
// The cube on any target (the graph picture or the printed page): its twelve edges, the ticks
// and labels of the three axes, the origin and every point inside the windows as a floor
// cross, a stem and a circle; and the angle dial beside it. One routine per drawing, with the
// target's line width as the parameter.
#include "Canvas.h"
#include "GraphArithmetic.h" // ScaleCorners
#include "cubeview/CubeGeometry.h"

namespace qv::cubeview {

// Lengths in unit-cube units for the angle (radians): AlongY of the abscissa ticks and of the
// floor cross's front-to-back arm, AlongX of the ordinate ticks and its left-to-right arm,
// Height the offset of the height ticks.
struct CubeTickLengths {
    double AlongY = 0, AlongX = 0, Height = 0;
};
CubeTickLengths TickLengthsFor(double radians);

// The graph picture's user scale for the projected cube's extents.
ScaleCorners CubeGraphWindow(const GraphScale& scale);
// The dial picture's user scale; the dial's centre is (0, 0).
ScaleCorners DialWindow();

// The solid line width of the cube: 1 on screen, 3 LineWidth - 1 on the printed page.
inline constexpr int ScreenCubeLineWidth = 1;
inline int PrintedCubeLineWidth(const PageSetup& page) { return 3 * page.LineWidth - 1; }

// The twelve edges between the projected corners of cube.Corners (CubeProjection first): the
// three of the farthest floor corner dotted at width 1 (corner 3's for negative angles, corner
// 4's from 0 on), the others solid at lineWidth.
void DrawCube(Canvas& target, const CubeviewState& cube, int lineWidth);

// Everything of the cube but the dial, in the target's scale set from scale (the extents of
// CubeProjection). A point on or beyond a window's edge is not drawn.
void DrawCubePoints(Canvas& target, const CubeviewState& cube, const GraphScale& scale, int lineWidth);

// The dial for the rotation's angle, in the scale of DialWindow.
void DrawAngleDial(Canvas& target, const CubeRotation& rotation);

} // namespace qv::cubeview
