#pragma once
// Cubeview's points and geometry: the three chosen columns as points, the window of each axis,
// the mapping into the unit cube, the turn about the cube's front-left vertical edge and the
// oblique projection onto the drawing plane. Plain functions over plain records; no window.
#include "AxisWindow.h"
#include "SharedState.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace qv::cubeview {

// The program's pi: the angles and the dial are worked with it as the program always has.
inline constexpr double CubePi = 3.14159;
inline constexpr double DegreesToRadians(double degrees) { return degrees * CubePi / 180; }
inline constexpr int StartAngle = 20;

struct CubePoints {
    int Count = 0;
    // RowCount entries each, of which the first Count hold the points in the file's row order.
    std::vector<double> X, Y, Z;
    int XColumn = 0, YColumn = 0, ZColumn = 0; // 1-based columns of abscissa, ordinate, height
};

// 1/(End - Start) of the abscissa, ordinate and height windows.
struct UnitFactors {
    double X = 1, Y = 1, Z = 1;
};

struct CubeRotation {
    int Angle = StartAngle; // degrees, -90 .. +90
    double Radians = DegreesToRadians(StartAngle);
    double DepthFactor = 0.2;
    // -1 while the dial accepts a new angle, 0 while one is being applied.
    int DialReady = 0;
};

// The eight corners of the unit cube turned and projected; corner k at index k - 1, with the
// unit-cube coordinates (a, b, c): 1 (0,0,0), 2 (1,0,0), 3 (0,1,0), 4 (1,1,0), 5 (0,0,1),
// 6 (1,0,1), 7 (0,1,1), 8 (1,1,1). a runs along the abscissa, b front to back, c upwards.
struct CubeCorners {
    std::array<double, 8> RX{}, RY{}, RZ{}, U{}, V{};
};

struct UnitPoint {
    double a = 0, b = 0, c = 0;
};
struct ProjectedPoint {
    double U = 0, V = 0;
    double RX = 0, RY = 0, RZ = 0;
};

// The program's records besides the shared state; they live until the next collection.
struct CubeviewState {
    CubePoints Points;
    AxisWindow Abscissa, Ordinate, Height;
    UnitFactors Factors;
    CubeRotation Rotation;
    CubeCorners Corners;
};

// The unit factors, the corner tables and the projected cube's extents in scale (XStart, XEnd,
// XRange across, YStart, YEnd, YRange upwards; the other fields are left alone). Every window
// must have End > Start, which the collection and the scale dialog guarantee.
void CubeProjection(CubeviewState& cube, GraphScale& scale);

// A data point in unit-cube coordinates: 0 at a window's Start, 1 at its End.
UnitPoint MapToUnitCube(const CubeviewState& cube, double x, double y, double z);

// A unit-cube point turned and projected by interpolation in the corner tables.
ProjectedPoint ProjectCubePoint(const CubeviewState& cube, double a, double b, double c);

// What the data window does after the height was confirmed or a collection was refused.
struct CollectionOutcome {
    bool Success = false; // unload the data window and show the graph window
    // On refusal: the instruction lblProceed shows now; nullopt keeps the one it shows. The
    // step the choice goes back to is in state.DataWindowStep.
    std::optional<QString> ProceedText;
};

// Collects the rows whose three cells are all filled, the three windows (a twentieth of each
// span as margin) and the start angle. On refusal its warning is shown: fewer than 3 points
// (the step stays 3), no spread of the abscissa (back to step 1), of the ordinate (step 2) or of
// the height (the step stays 3), judged against the values' magnitude, or a span beyond the
// largest number (the same steps); the angle is not changed then.
CollectionOutcome CollectCubePoints(SharedState& state, CubeviewState& cube);

// The data window's instructions at the three steps.
QString AbscissaInstruction();
QString OrdinateInstruction(int xColumn);
QString HeightInstruction(int yColumn);

// The three-step choice of abscissa, ordinate and height, shared with the cell display: the
// refusal or the question of state.DataWindowStep; Yes stores the column. Third is true when the
// height was confirmed (the caller collects); ProceedText the next instruction, if any.
struct ColumnChoice {
    bool Third = false;
    std::optional<QString> ProceedText;
};
ColumnChoice ChooseThreeColumns(SharedState& state, int& xColumn, int& yColumn, int& zColumn, int column);

// A click on column c of the data grid at the current state.DataWindowStep: the refusal or the
// question of that step; Yes takes the column, and at step 3 collects the points.
CollectionOutcome ClickDataColumn(SharedState& state, CubeviewState& cube, int column);

// The angle of the dial at the mouse position (x, y) in dial units: left of the centre -90 in
// the lower and +90 in the upper half; otherwise the pointer's angle in whole degrees rounded
// towards minus infinity, 0 on the vertical through the centre and left of it on the horizontal.
struct DialAngle {
    int Angle = 0;
    double Radians = 0;
};
DialAngle DialAngleAt(double x, double y);

// A mouse move over the dial: with the left button alone held and the dial ready, the rotation
// takes the angle at (x, y) and true is returned: the caller redraws cube and dial (DialReady 0
// while it does). Otherwise nothing changes.
bool TurnDial(CubeRotation& rotation, int button, double x, double y);

// The six rows of the results grid (column 0, column 1).
std::array<std::array<QString, 2>, 6> CubeResultsRows(const CubeviewState& cube);
// The rotation cell's text: the angle and " °".
QString RotationAngleText(int angle);

} // namespace qv::cubeview
