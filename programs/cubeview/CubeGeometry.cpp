/*
 * Turns three chosen data columns into points, fits a window to each axis and projects the unit
 * cube onto the drawing plane. Clicks go through ClickDataColumn to ChooseThreeColumns, with
 * state.DataWindowStep carrying the choice from one click to the next, and the third confirmation
 * runs CollectCubePoints. A collection leaves Factors alone and empties Corners, so CubeProjection
 * has to run before MapToUnitCube and ProjectCubePoint fit the new windows. The same holds after
 * TurnDial, which changes the angle but not the corner tables.
 */
#include "cubeview/CubeGeometry.h"
#include "CompletePairs.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::cubeview {

// The turn keeps corner 1 at the origin and sends corner 2 to (c, s) and corner 3 to (-s, c); V
// then adds the depth RY, scaled by DepthFactor, to the height. At 20 degrees corner 4 has RX
// 0.940 - 0.342 = 0.598 and RY 1.282, so its V is 0.2 * 1.282 = 0.256.
void CubeProjection(CubeviewState& cube, GraphScale& g) {
    cube.Factors.X = 1 / (cube.Abscissa.End - cube.Abscissa.Start);
    cube.Factors.Y = 1 / (cube.Ordinate.End - cube.Ordinate.Start);
    cube.Factors.Z = 1 / (cube.Height.End - cube.Height.Start);

    const double s = std::sin(cube.Rotation.Radians), c = std::cos(cube.Rotation.Radians);
    CubeCorners& k = cube.Corners;
    k.RX = {0, c, -s, c - s, 0, c, -s, c - s};
    k.RY = {0, s, c, c + s, 0, s, c, c + s};
    k.RZ = {0, 0, 0, 0, 1, 1, 1, 1};
    for (size_t i = 0; i < 8; ++i) {
        k.U[i] = k.RX[i];
        k.V[i] = k.RZ[i] + cube.Rotation.DepthFactor * k.RY[i];
    }

    // The outermost corners for the sign of the angle (corner numbers, 1-based).
    const auto U = [&](int corner) { return k.U[static_cast<size_t>(corner - 1)]; };
    const auto V = [&](int corner) { return k.V[static_cast<size_t>(corner - 1)]; };
    // Angle is in whole degrees, so this branch takes 0 and the negative angles, where s <= 0 puts
    // corner 4 farthest right and corner 7 highest. For positive angles corner 3 lies left of the
    // origin: at 20 degrees X runs from -0.342 to 0.940 and Y from 0 to 1.256.
    if (cube.Rotation.Angle < 1) {
        g.XStart = U(1), g.XEnd = U(4), g.YStart = V(2), g.YEnd = V(7);
    } else {
        g.XStart = U(3), g.XEnd = U(2), g.YStart = V(1), g.YEnd = V(8);
    }
    g.XRange = g.XEnd - g.XStart;
    g.YRange = g.YEnd - g.YStart;
}

// Linear and not clamped: in a window from 10 to 30 the factor is 0.05, so 15 gives 0.25 and 35
// gives 1.25.
UnitPoint MapToUnitCube(const CubeviewState& cube, double x, double y, double z) {
    return {(x - cube.Abscissa.Start) * cube.Factors.X, (y - cube.Ordinate.Start) * cube.Factors.Y,
            (z - cube.Height.Start) * cube.Factors.Z};
}

// Starts at corner 1 and adds a, b and c times the edges to corners 2, 3 and 5, so no sine or
// cosine is needed per point. Values outside 0 .. 1 extend the edges in a straight line, which the
// ticks outside the cube rely on.
ProjectedPoint ProjectCubePoint(const CubeviewState& cube, double a, double b, double c) {
    const CubeCorners& k = cube.Corners;
    ProjectedPoint p;
    p.RX = k.RX[0] + a * (k.RX[1] - k.RX[0]) + b * (k.RX[2] - k.RX[0]);
    p.RY = k.RY[0] + b * (k.RY[2] - k.RY[0]) + a * (k.RY[1] - k.RY[0]);
    p.RZ = k.RZ[0] + c * (k.RZ[4] - k.RZ[0]);
    p.U = p.RX;
    p.V = p.RZ + cube.Rotation.DepthFactor * p.RY;
    return p;
}

QString AbscissaInstruction() { return "Select column for abscissa x"; }
QString OrdinateInstruction(int xColumn) {
    return "Column " + QString::number(xColumn) + " is abscissa x." + "\n" + "Select column for ordinate y";
}
QString HeightInstruction(int yColumn) {
    return "Column " + QString::number(yColumn) + " is ordinate y." + "\n" + "Select column for height z";
}

namespace {

CollectionOutcome Refuse(SharedState& state, const QString& text, int step, std::optional<QString> proceed) {
    state.MsgBox(text, Exclamation);
    state.DataWindowStep = step;
    return {false, std::move(proceed)};
}

// The window of the first n values (n >= 1), judged against their magnitude.
struct AxisFit {
    std::optional<AxisWindow> Window;
    bool SpanTooLarge = false; // finite values whose span no number holds
};
// Entries from n on can still be the zeros CollectCubePoints put there and would pull the window
// towards 0. Ends such as -1e308 and 1e308 are finite, but their difference overflows to infinity.
AxisFit FitValues(const std::vector<double>& v, int n) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.begin() + n);
    return {FitScaleFreeAxisWindow(*lo, *hi, 20), !std::isfinite(*hi - *lo)};
}

// The documented refusal for no spread; for a span beyond the largest number ours, with "0"
// replaced by "too large".
QString NoWindowText(const AxisFit& fit, const QString& zeroText) {
    if (!fit.SpanTooLarge) return zeroText;
    // Every refusal text passed in has to contain " is 0, " exactly, or it comes back unchanged.
    return QString(zeroText).replace(" is 0, ", " is too large, ");
}

} // namespace

CollectionOutcome CollectCubePoints(SharedState& state, CubeviewState& cube) {
    const DataTable& table = state.Table;
    CubePoints& p = cube.Points;
    const size_t rows = static_cast<size_t>(std::max(table.RowCount, 0));
    p.Count = 0;
    p.X.assign(rows, 0);
    p.Y.assign(rows, 0);
    p.Z.assign(rows, 0);
    cube.Corners = CubeCorners{};

    p.Count = CollectCompleteTriples(table, p.XColumn, p.YColumn, p.ZColumn, p.X, p.Y, p.Z);
    if (p.Count <= 2)
        return Refuse(state, QString("Less than 3 data points") + "\n" + "Choose other vectors", 3, std::nullopt);

    const AxisFit abscissa = FitValues(p.X, p.Count);
    if (!abscissa.Window)
        return Refuse(
            state, NoWindowText(abscissa, "Abscissa range is 0, end of calculations, select other abscissa vector !"),
            1, AbscissaInstruction());
    const AxisFit ordinate = FitValues(p.Y, p.Count);
    if (!ordinate.Window)
        return Refuse(
            state, NoWindowText(ordinate, "Ordinate range is 0, end of calculations, select other ordinate vector !"),
            2, OrdinateInstruction(p.XColumn));
    const AxisFit height = FitValues(p.Z, p.Count);
    if (!height.Window)
        return Refuse(
            state,
            NoWindowText(height, "Range for height z is 0, end of calculations, select other vector for height !"), 3,
            HeightInstruction(p.YColumn));

    // Stored only after all three fits succeeded: a refusal leaves the old windows and angle,
    // although the points and corners have already been replaced.
    cube.Abscissa = *abscissa.Window;
    cube.Ordinate = *ordinate.Window;
    cube.Height = *height.Window;
    cube.Rotation.Angle = StartAngle;
    cube.Rotation.Radians = DegreesToRadians(StartAngle);
    cube.Rotation.DepthFactor = 0.2;
    return {true, std::nullopt};
}

// A refused column or a No returns an empty choice and leaves step and columns as they were, so
// the next click is judged at the same step. The third Yes does not move the step either;
// CollectCubePoints sets it when it refuses.
ColumnChoice ChooseThreeColumns(SharedState& state, int& xColumn, int& yColumn, int& zColumn, int c) {
    const QString column = QString::number(c);
    const auto confirmed = [&](const QString& what) {
        return state.MsgBox("Confirm column " + column + " as " + what, YesNo | Question) == AnswerYes;
    };
    switch (state.DataWindowStep) {
    case 1:
        if (!confirmed("abscissa x")) return {};
        xColumn = c;
        state.DataWindowStep = 2;
        return {false, OrdinateInstruction(c)};
    case 2:
        if (c == xColumn) {
            state.MsgBox("The ordinate y can not be the same as the abscissa x", Exclamation);
            return {};
        }
        if (!confirmed("ordinate y")) return {};
        yColumn = c;
        state.DataWindowStep = 3;
        return {false, HeightInstruction(c)};
    case 3:
        if (c == xColumn || c == yColumn) {
            state.MsgBox("The height z can not be the same as the abscissa x or the ordinate y", Exclamation);
            return {};
        }
        if (!confirmed("height z")) return {};
        zColumn = c;
        return {true, std::nullopt};
    default: return {};
    }
}

CollectionOutcome ClickDataColumn(SharedState& state, CubeviewState& cube, int c) {
    CubePoints& p = cube.Points;
    const ColumnChoice choice = ChooseThreeColumns(state, p.XColumn, p.YColumn, p.ZColumn, c);
    if (!choice.Third) return {false, choice.ProceedText};
    return CollectCubePoints(state, cube);
}

DialAngle DialAngleAt(double x, double y) {
    if (x < 0 && y < 0) return {-90, -1.570795};
    if (x < 0 && y > 0) return {90, 1.570795};
    // Has to come before the division by x. Further on, (1, -0.5) gives -26.57 degrees, which
    // floor makes -27, while (1, 0.5) gives 26.
    if (x == 0) return {0, 0};
    const int angle = static_cast<int>(std::floor(std::atan(y / x) * 180 / CubePi));
    return {angle, DegreesToRadians(angle)};
}

bool TurnDial(CubeRotation& rotation, int button, double x, double y) {
    if (button != 1 || rotation.DialReady != -1) return false;
    const DialAngle d = DialAngleAt(x, y);
    // Angle and Radians change together: the choice of outermost corners reads the one, the sines
    // and cosines the other.
    rotation.Angle = d.Angle;
    rotation.Radians = d.Radians;
    return true;
}

QString RotationAngleText(int angle) { return QString::number(angle) + " °"; }

std::array<std::array<QString, 2>, 6> CubeResultsRows(const CubeviewState& cube) {
    const CubePoints& p = cube.Points;
    return {{{"abscissa is column", QString::number(p.XColumn)},
             {"ordinate is column", QString::number(p.YColumn)},
             {"height is column", QString::number(p.ZColumn)},
             {"number of data points", QString::number(p.Count)},
             {QString(), QString()},
             {"rotation angle", RotationAngleText(cube.Rotation.Angle)}}};
}

} // namespace qv::cubeview
