// One step of the angle dial on the largest table: the projection and the whole cube with
// 32767 points redrawn on the graph picture, as at every mouse move.
#include "PictureBox.h"
#include "cubeview/CubeDrawing.h"
#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qv;
using namespace qv::cubeview;

namespace {

constexpr int Points = 32767;

CubeviewState LargeCube() {
    CubeviewState cube;
    for (int i = 0; i < Points; ++i) {
        // X runs from 0 to 100, Y from -20 to 20 and Z from 0 to 32.766, which agrees with the
        // ends handed to FitAxisWindow below.
        cube.Points.X.push_back(std::sin(i * 0.01) * 50 + 50);
        cube.Points.Y.push_back(std::cos(i * 0.013) * 20);
        cube.Points.Z.push_back(i * 0.001);
    }
    // Count is a field of its own beside the three vectors, so it has to be set to their common
    // length.
    cube.Points.Count = Points;
    cube.Abscissa = *FitAxisWindow(0, 100, 20);
    cube.Ordinate = *FitAxisWindow(-20, 20, 20);
    cube.Height = *FitAxisWindow(0, Points * 0.001, 20);
    return cube;
}

// The graph picture of a 1280 x 1024 screen: (screen height - 1050 - 450) twips square.
void BM_DialStep(benchmark::State& bs) {
    CubeviewState cube = LargeCube();
    PictureBox picture;
    // 1024 pixels at 15 twips are 15360; less 1050 and 450 that leaves 13860 twips, or 924 pixels,
    // the side of the image in BM_DialStepHeldPainter.
    picture.Move(0, 0, 13860, 13860);
    Canvas& canvas = picture.canvas();
    GraphScale scale;
    int angle = -90;
    for (auto _ : bs) {
        cube.Rotation.Angle = angle;
        // The angle is held twice, in degrees and in radians, so both fields change together at
        // each step.
        cube.Rotation.Radians = DegreesToRadians(angle);
        // Walks from -90 to 90 by one degree and starts over, 181 positions in all, so the time is
        // a mean over the whole dial and not that of one view.
        angle = angle == 90 ? -90 : angle + 1;
        picture.Cls();
        // The order matters: the projection for the new angle goes into scale, CubeGraphWindow
        // takes the window's corners from it, and the canvas needs that window before the points
        // are drawn in its units.
        CubeProjection(cube, scale);
        const ScaleCorners w = CubeGraphWindow(scale);
        canvas.Scale(w.Left, w.Top, w.Right, w.Bottom);
        DrawCubePoints(canvas, cube, scale, ScreenCubeLineWidth);
    }
}
BENCHMARK(BM_DialStep)->Unit(benchmark::kMillisecond);

// The same through one painter held open for the whole redraw (as on a printed page), which
// shows what opening a painter per call costs.
void BM_DialStepHeldPainter(benchmark::State& bs) {
    CubeviewState cube = LargeCube();
    QImage image(924, 924, QImage::Format_RGB32);
    GraphScale scale;
    int angle = -90;
    for (auto _ : bs) {
        cube.Rotation.Angle = angle;
        cube.Rotation.Radians = DegreesToRadians(angle);
        angle = angle == 90 ? -90 : angle + 1;
        image.fill(Qt::white);
        // Opened after the fill and once per pass. As locals of the loop body, the canvas and then
        // the painter it points to are gone before the next pass fills the image.
        QPainter painter(&image);
        PainterCanvas canvas(&painter);
        canvas.SetArea(QSizeF(924, 924));
        CubeProjection(cube, scale);
        const ScaleCorners w = CubeGraphWindow(scale);
        canvas.Scale(w.Left, w.Top, w.Right, w.Bottom);
        DrawCubePoints(canvas, cube, scale, ScreenCubeLineWidth);
    }
}
BENCHMARK(BM_DialStepHeldPainter)->Unit(benchmark::kMillisecond);

// The geometry alone: projection, mapping and the drawing routine on a canvas that paints
// nothing.
class NoPaintCanvas : public Canvas {
public:
    // Kept as a corner and signed extents for the getters below: Scale(0, 10, 20, -10) gives width
    // 20 and height -20.
    void Scale(double x1, double y1, double x2, double y2) override { l = x1, t = y1, w = x2 - x1, h = y2 - y1; }
    void ScaleTwips() override {}
    double ScaleLeft() const override { return l; }
    double ScaleTop() const override { return t; }
    double ScaleWidth() const override { return w; }
    double ScaleHeight() const override { return h; }
    void SetFont(const FontSpec& f) override { font = f; }
    FontSpec Font() const override { return font; }
    using Canvas::Line;
    // An override of one Line hides the base class's other overloads, hence the using declaration
    // above.
    void Line(double, double, double, double, Color) override { ++count; }
    void Box(double, double, double, double, Color, bool) override { ++count; }
    void Circle(double, double, double, Color) override { ++count; }
    void PSet(double, double, Color) override { ++count; }
    void Print(const QString&, bool) override { ++count; }
    void Tab(int) override {}
    // Text sizes are fixed figures that ignore font and window, 0.1 for ten characters, so no font
    // metrics enter the time.
    double TextWidth(const QString& s) const override { return s.size() * 0.01; }
    double TextHeight(const QString&) const override { return 0.02; }
    void Cls() override {}
    void SetClip(double, double, double, double) override {}
    void ClearClip() override {}
    long count = 0;

private:
    // Extents of 1 keep a division by width or height from meeting zero before the first Scale.
    double l = 0, t = 0, w = 1, h = 1;
    FontSpec font;
};
void BM_DialStepGeometry(benchmark::State& bs) {
    CubeviewState cube = LargeCube();
    NoPaintCanvas canvas;
    GraphScale scale;
    int angle = -90;
    for (auto _ : bs) {
        cube.Rotation.Angle = angle;
        cube.Rotation.Radians = DegreesToRadians(angle);
        angle = angle == 90 ? -90 : angle + 1;
        CubeProjection(cube, scale);
        const ScaleCorners w = CubeGraphWindow(scale);
        canvas.Scale(w.Left, w.Top, w.Right, w.Bottom);
        DrawCubePoints(canvas, cube, scale, ScreenCubeLineWidth);
    }
    benchmark::DoNotOptimize(canvas.count);
}
BENCHMARK(BM_DialStepGeometry)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Has to precede QApplication, which picks its platform plugin when constructed. A value set
    // by the caller is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has by now taken Qt's own options out of argc and argv; the benchmark library
    // parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
