#include "Fonts.h"
#include "PainterCanvas.h"
#include "PictureBox.h"
#include "RecordingCanvas.h"
#include "Twips.h"
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>

using namespace qv;

namespace {

QImage WhiteImage(int w, int h, int dpi = 96) {
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    return img;
}

// The segments as the raster engine draws them with a one-pixel cosmetic pen on a white image,
// within the clip if there is one.
QImage EngineLines(const std::vector<QLineF>& segments, const QColor& color, int w, int h,
                   std::optional<QRectF> clip = std::nullopt, Qt::PenStyle style = Qt::SolidLine) {
    QImage engine = WhiteImage(w, h);
    QPainter p(&engine);
    if (clip) p.setClipRect(*clip);
    QPen pen(color, 1, style);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawLines(segments.data(), int(segments.size()));
    return engine;
}

bool IsWhite(QRgb p) { return qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250; }

// Non-white pixels of the image inside and outside a rectangle.
void CountInk(const QImage& img, const QRect& r, int& inside, int& outside) {
    inside = outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!IsWhite(img.pixel(x, y))) (r.contains(x, y) ? inside : outside)++;
}

} // namespace

// ---- the user scale -----------------------------------------------------------------------------

TEST(PainterCanvasScale, UserCornersLandOnTheDeviceCornersOnEveryDevice) {
    QImage img96 = WhiteImage(400, 300, 96);
    QImage img192 = WhiteImage(800, 600, 192);
    QPicture picture;
    QPainter picturePainter(&picture);
    QImage painted = WhiteImage(400, 300);
    QPainter imagePainter(&painted);

    PainterCanvas onImage(&img96), onFineImage(&img192), onPicture(&picturePainter), throughPainter(&imagePainter);
    onPicture.SetArea(QSizeF(500, 250));
    struct Case {
        PainterCanvas* canvas;
        QSizeF pixels;
        double twipsPerPixel;
    };
    const Case cases[] = {
        {&onImage, {400, 300}, 15},
        {&onFineImage, {800, 600}, 7.5},
        {&onPicture, {500, 250}, 1440.0 / picture.logicalDpiX()},
        {&throughPainter, {400, 300}, 15},
    };
    for (const Case& c : cases) {
        PainterCanvas& cv = *c.canvas;
        SCOPED_TRACE(c.pixels.width());
        // Twips with the origin at the top left.
        cv.ScaleTwips();
        EXPECT_DOUBLE_EQ(cv.ScaleLeft(), 0);
        EXPECT_DOUBLE_EQ(cv.ScaleTop(), 0);
        EXPECT_NEAR(cv.ScaleWidth(), c.pixels.width() * c.twipsPerPixel, 1e-9);
        EXPECT_NEAR(cv.ScaleHeight(), c.pixels.height() * c.twipsPerPixel, 1e-9);
        EXPECT_NEAR(cv.ToDevice(cv.ScaleWidth(), cv.ScaleHeight()).x(), c.pixels.width(), 1e-9);
        // A graph window with the y axis up.
        cv.Scale(-1, 10, 3, -2);
        EXPECT_DOUBLE_EQ(cv.ScaleLeft(), -1);
        EXPECT_DOUBLE_EQ(cv.ScaleTop(), 10);
        EXPECT_DOUBLE_EQ(cv.ScaleWidth(), 4);
        EXPECT_DOUBLE_EQ(cv.ScaleHeight(), -12);
        const QPointF topLeft = cv.ToDevice(-1, 10), bottomRight = cv.ToDevice(3, -2), mid = cv.ToDevice(1, 4);
        EXPECT_NEAR(topLeft.x(), 0, 1e-9);
        EXPECT_NEAR(topLeft.y(), 0, 1e-9);
        EXPECT_NEAR(bottomRight.x(), c.pixels.width(), 1e-9);
        EXPECT_NEAR(bottomRight.y(), c.pixels.height(), 1e-9);
        EXPECT_NEAR(mid.x(), c.pixels.width() / 2, 1e-9);
        EXPECT_NEAR(mid.y(), c.pixels.height() / 2, 1e-9);
        // Larger y lies higher up.
        EXPECT_LT(cv.ToDevice(0, 9).y(), cv.ToDevice(0, 1).y());
        const QPointF back = cv.FromDevice(QPointF(c.pixels.width() / 4, c.pixels.height() / 3));
        EXPECT_NEAR(back.x(), 0, 1e-9);
        EXPECT_NEAR(back.y(), 6, 1e-9);
        // A scale without extent is refused; the old one stays.
        cv.Scale(5, 5, 5, 7);
        EXPECT_DOUBLE_EQ(cv.ScaleWidth(), 4);
    }
}

TEST(PainterCanvasScale, DrawingLandsWhereTheScaleSays) {
    QImage img = WhiteImage(400, 300);
    PainterCanvas cv(&img);
    cv.Scale(-1, 10, 3, -2);
    cv.Line(-1, 4, 3, 4, ColorBlack); // across the middle
    cv.PSet(2, 7, RGB(255, 0, 0));    // at (300, 75)
    EXPECT_EQ(img.pixel(10, 150), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(390, 150), qRgb(0, 0, 0));
    EXPECT_TRUE(IsWhite(img.pixel(10, 140)));
    EXPECT_EQ(img.pixel(300, 75), qRgb(255, 0, 0));

    // A thick line is DrawWidth pixels wide; a dashed one has gaps.
    cv.DrawWidth = 5;
    cv.Line(-1, 1, 3, 1, ColorBlack); // y = 225
    EXPECT_EQ(img.pixel(200, 224), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(200, 226), qRgb(0, 0, 0));
    EXPECT_TRUE(IsWhite(img.pixel(200, 231)));
    cv.DrawWidth = 1;
    cv.DrawStyle = DrawStyle::Dash;
    cv.Line(-1, 9.5, 3, 9.5, ColorBlack); // y = 12.5
    int ink = 0;
    for (int x = 0; x < 400; ++x) ink += !IsWhite(img.pixel(x, 12)) || !IsWhite(img.pixel(x, 13));
    EXPECT_GT(ink, 100);
    EXPECT_LT(ink, 380);
}

TEST(PainterCanvasScale, CircleRadiusIsMeasuredAlongXAndFills) {
    QImage img = WhiteImage(400, 300);
    PainterCanvas cv(&img);
    cv.Scale(-1, 10, 3, -2); // 100 px per x unit, 25 px per y unit
    cv.FillStyle = FillStyle::Solid;
    cv.FillColor = RGB(0, 0, 255);
    cv.Circle(1, 4, 1, ColorBlack); // round, 100 px radius around (200, 150)
    EXPECT_EQ(img.pixel(200, 150), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(200, 150 + 90), qRgb(0, 0, 255)); // a y-radius of 25 px would stop long before
    EXPECT_EQ(img.pixel(200 - 90, 150), qRgb(0, 0, 255));
    EXPECT_TRUE(IsWhite(img.pixel(200 + 110, 150)));

    cv.Box(-1, 10, -0.5, 9, RGB(0, 255, 0), true); // filled in its colour: (0,0)-(50,25)
    EXPECT_EQ(img.pixel(25, 12), qRgb(0, 255, 0));
    cv.FillStyle = FillStyle::Transparent;
    cv.Box(2, 10, 3, 8, ColorBlack, false); // only the outline: (300,0)-(400,50)
    EXPECT_TRUE(IsWhite(img.pixel(350, 25)));
    EXPECT_EQ(img.pixel(300, 25), qRgb(0, 0, 0));
}

// A clip keeps a panel's marks inside its frame on every kind of target: drawn, stamped, kept for
// a printed page; a new scale lifts it.
TEST(PainterCanvasScale, AClipCutsWhatIsDrawnAtTheFrame) {
    const auto inkRight = [](const QImage& img, int fromX) {
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = fromX; x < img.width(); ++x) ink += !IsWhite(img.pixel(x, y));
        return ink;
    };
    const auto inkLeft = [&](const QImage& img, int toX) {
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < toX; ++x) ink += !IsWhite(img.pixel(x, y));
        return ink;
    };
    const auto draw = [](PainterCanvas& c, int how) {
        c.Scale(0, 0, 200, 100);
        c.SetClip(0, 0, 100, 100); // the left half
        c.FillStyle = FillStyle::Solid;
        c.FillColor = ColorBlack;
        if (how == 0) c.Circle(100, 50, 20, ColorBlack);
        if (how == 1) c.Marks({QPointF(100.5, 50.5), QPointF(150, 20)}, 20, ColorBlack);
        c.Line(0, 90, 200, 90, ColorBlack);
    };
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        QImage img = WhiteImage(200, 100);
        PainterCanvas c(&img);
        draw(c, how);
        EXPECT_GT(inkLeft(img, 100), 300);
        EXPECT_EQ(inkRight(img, 101), 0);
        // A new scale is a new panel: nothing is cut any more.
        c.Scale(0, 0, 200, 100);
        c.Line(0, 10, 200, 10, ColorBlack);
        EXPECT_GT(inkRight(img, 101), 90);
    }
    // Kept as calls (a printed page) and played on a painter later: cut alike.
    QImage page = WhiteImage(200, 100);
    std::vector<PainterCanvas::PaintOp> ops;
    {
        QImage metrics = WhiteImage(200, 100);
        PainterCanvas c(&metrics);
        c.SetRecorder(&ops);
        draw(c, 0);
    }
    QPainter p(&page);
    for (const auto& op : ops) op(p);
    p.end();
    EXPECT_GT(inkLeft(page, 100), 300);
    EXPECT_EQ(inkRight(page, 101), 0);
}

TEST(RecordingCanvasTest, RecordsTheClipOfEveryCall) {
    RecordingCanvas c;
    c.Scale(0, 10, 10, 0);
    c.SetClip(0, 10, 5, 0);
    c.Circle(4, 5, 1, ColorBlack);
    c.Circle(6, 5, 1, ColorBlack);
    c.ClearClip();
    c.Circle(7, 5, 1, ColorBlack);
    const auto circles = c.Circles();
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_TRUE(RecordingCanvas::InsideClip(circles[0]));
    EXPECT_FALSE(RecordingCanvas::InsideClip(circles[1]));
    EXPECT_FALSE(circles[2].clip.has_value());
}

// ---- text ---------------------------------------------------------------------------------------

// Stamped marks look like the circles they stand for, a point on a marked pixel adds nothing,
// and a canvas on a painter (printer, picture) still draws real circles.
TEST(PainterCanvasScale, MarksAreStampedCirclesOncePerPixel) {
    const std::vector<QPointF> centres = {{20.5, 20.5}, {60.5, 30.5}, {60.6, 30.7}, {99.5, 79.5}, {-50, 10}};
    const auto draw = [&](bool stamped, QImage& img) {
        PainterCanvas c(&img);
        c.Scale(0, 0, 200, 100); // one unit a pixel
        c.FillStyle = FillStyle::Solid;
        c.FillColor = RGB(200, 0, 0);
        if (stamped) {
            c.Marks(centres, 4.5, RGB(200, 0, 0));
        } else {
            for (const QPointF& p : {centres[0], centres[1], centres[3]}) c.Circle(p.x(), p.y(), 4.5, RGB(200, 0, 0));
        }
    };
    QImage circles = WhiteImage(200, 100), stamps = WhiteImage(200, 100);
    draw(false, circles);
    draw(true, stamps);
    int differing = 0, ink = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb a = circles.pixel(x, y), b = stamps.pixel(x, y);
            if (!IsWhite(a)) ++ink;
            const int d =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            if (d > 2) ++differing;
        }
    EXPECT_GT(ink, 150);
    EXPECT_EQ(differing, 0);

    // Through a painter the canvas draws every circle itself, the second one on (60, 30) too.
    QImage painted = WhiteImage(200, 100);
    {
        QPainter painter(&painted);
        PainterCanvas c(&painter);
        c.SetArea(QSizeF(200, 100));
        c.Scale(0, 0, 200, 100);
        c.FillStyle = FillStyle::Solid;
        c.FillColor = RGB(200, 0, 0);
        c.Marks({centres[1]}, 4.5, RGB(200, 0, 0));
    }
    QImage one = WhiteImage(200, 100);
    {
        QPainter painter(&one);
        PainterCanvas c(&painter);
        c.SetArea(QSizeF(200, 100));
        c.Scale(0, 0, 200, 100);
        c.FillStyle = FillStyle::Solid;
        c.FillColor = RGB(200, 0, 0);
        c.Circle(centres[1].x(), centres[1].y(), 4.5, RGB(200, 0, 0));
    }
    EXPECT_EQ(painted, one);
}

// Circles drawn one call each on a screen picture are stamped: they look like the painter's
// circles (to a quarter of a pixel of their centres), one on a marked pixel adds nothing, and
// anything drawn in between is covered again by the next circle. Dots and one-pixel segments
// written straight into the picture are the painter's pixels.
TEST(PainterCanvasScale, CircleCallsOnAPictureAreStampedAsThePainterDrawsThem) {
    const std::vector<QPointF> centres = {{20.3, 20.9}, {60.72, 30.11}, {61.3, 70.5}, {140.05, 50.6}, {199, 99}};
    const auto draw = [&](Canvas& c) {
        c.Scale(0, 0, 200, 100); // one unit a pixel
        c.FillStyle = FillStyle::Solid;
        c.FillColor = RGB(0, 0, 160);
        c.DrawWidth = 1;
        for (const QPointF& p : centres) c.Circle(p.x(), p.y(), 3.5, RGB(200, 0, 0));
        c.Line(10, 5, 190, 95, RGB(0, 120, 0));
        c.Line(100, 2, 100, 98, RGB(0, 120, 0));
        c.PSet(5.5, 90.2, RGB(0, 0, 0));
        c.Circle(100.2, 50.2, 3.5, RGB(200, 0, 0)); // over both lines
    };
    QImage stamped = WhiteImage(200, 100), painted = WhiteImage(200, 100);
    {
        PainterCanvas c(&stamped);
        draw(c);
    }
    {
        QPainter painter(&painted);
        PainterCanvas c(&painter);
        c.SetArea(QSizeF(200, 100));
        draw(c);
    }
    int ink = 0, far = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb a = stamped.pixel(x, y), b = painted.pixel(x, y);
            if (!IsWhite(b)) ++ink;
            const int d =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            if (d > 100) ++far;
        }
    EXPECT_GT(ink, 300);
    EXPECT_LE(far, 8) << "only edge pixels of a circle a quarter pixel away may differ";
    // The last circle covers the lines' crossing as the painter's does.
    EXPECT_EQ(stamped.pixel(100, 50), painted.pixel(100, 50));
    EXPECT_EQ(stamped.pixel(5, 90), qRgb(0, 0, 0));
    // A second circle on a marked pixel adds nothing, where an antialiased edge drawn twice
    // would darken.
    QImage twice = stamped;
    {
        PainterCanvas c(&twice);
        c.Scale(0, 0, 200, 100);
        c.FillStyle = FillStyle::Solid;
        c.FillColor = RGB(0, 0, 160);
        c.Circle(20.3, 20.9, 3.5, RGB(200, 0, 0));
        const QImage once = twice.copy();
        c.Circle(20.35, 20.95, 3.5, RGB(200, 0, 0));
        EXPECT_EQ(twice, once);
        // Another quarter of the same pixel is stamped; the first place stays marked after it.
        c.Circle(20.8, 20.9, 3.5, RGB(200, 0, 0));
        EXPECT_NE(twice, once);
        const QImage both = twice.copy();
        c.Circle(20.3, 20.9, 3.5, RGB(200, 0, 0));
        EXPECT_EQ(twice, both);
        // Once something else is drawn, the next circle is stamped over it again.
        c.Line(10, 20, 30, 20, RGB(0, 120, 0));
        const QRgb crossed = twice.pixel(20, 20);
        c.Circle(20.3, 20.9, 3.5, RGB(200, 0, 0));
        EXPECT_NE(twice.pixel(20, 20), crossed);
    }
}

// Where the canvas of one unit a pixel clips the segments drawn below.
const QRectF SegmentClip(20.3, 15.6, 80.4, 60.5);

// The segment tests' canvas: one unit a pixel on a 120 x 100 picture, clipped or not.
void SegmentScale(PainterCanvas& c, bool clipped) {
    c.Scale(0, 0, 120, 100);
    if (clipped) c.SetClip(SegmentClip.left(), SegmentClip.top(), SegmentClip.right(), SegmentClip.bottom());
}

// Vertical segments written straight into a screen image set the pixels the raster engine sets
// for the same one-pixel lines: overlapping ones, ones beyond the edges, slanted ones among them,
// in and out of a clip.
TEST(PainterCanvasScale, VerticalSegmentsGiveTheRasterEnginesPixels) {
    std::vector<QLineF> segments;
    for (int i = 0; i < 400; ++i) {
        const double x = -3 + std::fmod(i * 7.37, 130), y1 = -8 + std::fmod(i * 13.71, 120),
                     y2 = -8 + std::fmod(i * 5.13, 120);
        segments.emplace_back(x, y1, x, y2);
        if (i % 9 == 0) segments.emplace_back(x, y1, x + 4.5, y2); // slanted: still the engine's
        if (i % 11 == 0) segments.emplace_back(std::round(x), y1, std::round(x), y1 + 0.5);
    }
    for (const bool clipped : {false, true}) {
        QImage runs = WhiteImage(120, 100);
        {
            PainterCanvas c(&runs);
            SegmentScale(c, clipped);
            c.Lines(segments, RGB(0, 0, 160));
        }
        const QImage engine =
            EngineLines(segments, QColor(0, 0, 160), 120, 100, clipped ? std::optional(SegmentClip) : std::nullopt);
        EXPECT_EQ(runs, engine) << "clipped " << clipped;
    }
}

// Dashed and dotted segments written straight into a screen image set the raster engine's
// pixels: its pattern starts again at each segment, from either end as the engine steps it;
// pieces shorter than a pixel (a limit curve of thousands), long ones of many dashes, in and
// out of a clip.
TEST(PainterCanvasScale, DashedSegmentsGiveTheRasterEnginesPixels) {
    std::vector<QLineF> segments;
    for (int i = 0; i < 3000; ++i) {
        const double x = -2 + std::fmod(i * 7.373, 124), y = -2 + std::fmod(i * 13.717, 104);
        const double length = i % 3 == 0 ? std::fmod(i * 0.0917, 1.5) + 0.05 : 0.2 + std::fmod(i * 3.141, 40);
        const double angle = i * 0.6180339;
        segments.emplace_back(x, y, x + length * std::cos(angle), y + length * std::sin(angle));
    }
    for (const auto& [style, pen] : {std::pair{DrawStyle::Dash, Qt::DashLine}, std::pair{DrawStyle::Dot, Qt::DotLine}})
        for (const bool clipped : {false, true}) {
            QImage written = WhiteImage(120, 100);
            {
                PainterCanvas c(&written);
                SegmentScale(c, clipped);
                c.DrawStyle = style;
                c.Lines(segments, RGB(0, 120, 0));
            }
            const QImage engine = EngineLines(segments, QColor(0, 120, 0), 120, 100,
                                              clipped ? std::optional(SegmentClip) : std::nullopt, pen);
            EXPECT_EQ(written, engine) << "style " << int(style) << " clipped " << clipped;
        }
}

// Slanted segments written straight into a screen image set the raster engine's pixels too:
// steep and flat ones in every direction, short and long, some reaching the edges (which the
// engine draws itself), and segments shorter than a pixel; in and out of a clip, and one by one.
TEST(PainterCanvasScale, SlantedSegmentsGiveTheRasterEnginesPixels) {
    std::vector<QLineF> segments;
    for (int i = 0; i < 3000; ++i) {
        const double x = -2 + std::fmod(i * 7.373, 124), y = -2 + std::fmod(i * 13.717, 104);
        const double length = 0.2 + std::fmod(i * 3.141, 30), angle = i * 0.6180339;
        segments.emplace_back(x, y, x + length * std::cos(angle), y + length * std::sin(angle));
        if (i % 50 == 0) segments.emplace_back(std::round(x) + 0.5, y, std::round(x) + 8.5, y + 8); // diagonal
        if (i % 70 == 0) segments.emplace_back(x, std::round(y), x + 9, std::round(y));             // flat
    }
    for (const bool clipped : {false, true})
        for (const bool oneByOne : {false, true}) {
            QImage written = WhiteImage(120, 100);
            {
                PainterCanvas c(&written);
                SegmentScale(c, clipped);
                if (oneByOne)
                    for (const QLineF& l : segments) c.Line(l.x1(), l.y1(), l.x2(), l.y2(), RGB(0, 120, 0));
                else
                    c.Lines(segments, RGB(0, 120, 0));
            }
            const QImage engine = EngineLines(segments, QColor(0, 120, 0), 120, 100,
                                              clipped ? std::optional(SegmentClip) : std::nullopt);
            int differ = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 120; ++x) differ += written.pixel(x, y) != engine.pixel(x, y);
            EXPECT_EQ(differ, 0) << "clipped " << clipped << ", one by one " << oneByOne;
        }
}

// Filled boxes and short texts handed over in batches are written straight into a screen image:
// the boxes with the painter's pixels, the texts as the painter draws them (on the painter's rows
// and quarters of a pixel), in and out of a clip, beyond the edges, with the position left after
// the last.
TEST(PainterCanvasScale, BatchedBoxesAndTextsOnAPictureAreDrawnAsOneByOne) {
    std::vector<BoxCorners> boxes;
    std::vector<PlacedText> texts;
    for (int i = 0; i < 600; ++i) {
        const double x = -4 + std::fmod(i * 7.373, 210), y = -4 + std::fmod(i * 13.717, 108);
        boxes.push_back({x, y, x + std::fmod(i * 0.618, 4.7), y - std::fmod(i * 1.414, 9.3)});
        if (i % 3 == 0) texts.push_back({x, y, " " + QString::number(i % 17)});
    }
    texts.push_back({20.5, 40.25, "8\n9"}); // lines of its own
    const auto draw = [&](Canvas& c, bool batched, bool clipped) {
        c.Scale(0, 0, 200, 100); // one unit a pixel
        c.SetFont(FontSpec{"Arial Narrow", 8, false, false});
        c.ForeColor = RGB(0, 0, 140);
        if (clipped) c.SetClip(30.3, 20.6, 170.4, 80.5);
        if (batched) {
            c.PrintTexts(texts);
            c.FillBoxes(boxes, RGB(128, 128, 128));
            return;
        }
        for (const PlacedText& t : texts) {
            c.CurrentX = t.x;
            c.CurrentY = t.y;
            c.Print(t.text, false);
        }
        for (const BoxCorners& b : boxes) c.Box(b.x1, b.y1, b.x2, b.y2, RGB(128, 128, 128), true);
    };
    for (const bool clipped : {false, true}) {
        QImage written = WhiteImage(200, 100), painted = WhiteImage(200, 100);
        PainterCanvas c(&written);
        draw(c, true, clipped);
        {
            QPainter painter(&painted);
            PainterCanvas p(&painter);
            p.SetArea(QSizeF(200, 100));
            draw(p, false, clipped);
            EXPECT_NEAR(c.CurrentX, p.CurrentX, 1e-9);
            EXPECT_DOUBLE_EQ(c.CurrentY, p.CurrentY);
        }
        int ink = 0, far = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb a = written.pixel(x, y), b = painted.pixel(x, y);
                ink += !IsWhite(b);
                far += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))}) > 60;
            }
        EXPECT_GT(ink, clipped ? 1000 : 3000);
        // A glyph after another starts where the painter adds its advance: a quarter pixel off at
        // most, which moves some of its edge pixels.
        EXPECT_LE(far, ink / 100) << "clipped " << clipped;
        // The boxes alone give the painter's pixels exactly.
        QImage boxesWritten = WhiteImage(200, 100), boxesPainted = WhiteImage(200, 100);
        {
            PainterCanvas w(&boxesWritten);
            w.Scale(0, 0, 200, 100);
            if (clipped) w.SetClip(30.3, 20.6, 170.4, 80.5);
            w.FillBoxes(boxes, RGB(128, 128, 128));
            QPainter painter(&boxesPainted);
            PainterCanvas p(&painter);
            p.SetArea(QSizeF(200, 100));
            p.Scale(0, 0, 200, 100);
            if (clipped) p.SetClip(30.3, 20.6, 170.4, 80.5);
            for (const BoxCorners& b : boxes) p.Box(b.x1, b.y1, b.x2, b.y2, RGB(128, 128, 128), true);
        }
        EXPECT_EQ(boxesWritten, boxesPainted) << "clipped " << clipped;
    }
}

TEST(PainterCanvasText, TextSitsWithItsTopLeftAtThePosition) {
    QImage img = WhiteImage(400, 300);
    PainterCanvas cv(&img);
    cv.SetFont(FontSpec{"Arial", 14, false, false});
    cv.Scale(0, 100, 100, 0); // y up
    cv.CurrentX = 25;
    cv.CurrentY = 50;
    const double w = cv.TextWidth("HHHH"), h = cv.TextHeight("HHHH");
    cv.Print("HHHH", false);
    const QPointF at = cv.ToDevice(25, 50);
    const QRect box(qFloor(at.x()) - 1, qFloor(at.y()) - 1, qCeil(w / 100 * 400) + 2, qCeil(h / 100 * 300) + 2);
    int inside, outside;
    CountInk(img, box, inside, outside);
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
    // Without a line end the position moves right by the text's width only.
    EXPECT_NEAR(cv.CurrentX, 25 + w, 1e-9);
    EXPECT_DOUBLE_EQ(cv.CurrentY, 50);
}

TEST(PainterCanvasText, WidthsAndHeightsInUserUnits) {
    QImage img = WhiteImage(400, 300);
    PainterCanvas cv(&img);
    const FontSpec font{"Arial", 10, false, false};
    cv.SetFont(font);
    const QFontMetricsF fm(ToQFont(font), &img);
    cv.ScaleTwips();
    EXPECT_NEAR(cv.TextWidth("88888"), fm.horizontalAdvance("88888") * 15, 1e-6);
    EXPECT_NEAR(cv.TextHeight("88888"), fm.height() * 15, 1e-6);
    // 4 units over 400 pixels across, 12 units over 300 pixels down (pointing up): lengths stay positive.
    cv.Scale(-1, 10, 3, -2);
    EXPECT_NEAR(cv.TextWidth("88888"), fm.horizontalAdvance("88888") * 0.01, 1e-9);
    EXPECT_NEAR(cv.TextHeight("88888"), fm.height() * 0.04, 1e-9);
    EXPECT_NEAR(cv.TextHeight("two\nlines"), 2 * fm.height() * 0.04, 1e-9);
    EXPECT_NEAR(cv.ColumnWidth(), AverageCharWidth(fm) * 0.01, 1e-9);
    // Bigger type, wider text.
    cv.SetFont(FontSpec{"Arial", 20, false, false});
    EXPECT_GT(cv.TextWidth("88888"), 1.8 * fm.horizontalAdvance("88888") * 0.01);
}

TEST(PainterCanvasText, PrintAndTabFollowTheClassicLineRules) {
    QImage img = WhiteImage(600, 400);
    PainterCanvas cv(&img);
    cv.SetFont(FontSpec{"Courier New", 10, false, false});
    for (bool yUp : {false, true}) {
        SCOPED_TRACE(yUp);
        if (yUp)
            cv.Scale(0, 4000, 9000, 0);
        else
            cv.ScaleTwips();
        const double down = yUp ? -1 : 1;
        const double col = cv.ColumnWidth(), line = cv.TextHeight("X");
        cv.CurrentX = cv.ScaleLeft();
        cv.CurrentY = cv.ScaleTop();
        const double top = cv.CurrentY;
        cv.Tab(10); // right of the position: same line
        EXPECT_NEAR(cv.CurrentX, 9 * col, 1e-9);
        EXPECT_DOUBLE_EQ(cv.CurrentY, top);
        cv.Print("abc", false);
        EXPECT_NEAR(cv.CurrentX, 9 * col + cv.TextWidth("abc"), 1e-9);
        cv.Tab(5); // left of the position: column 5 of the next line
        EXPECT_NEAR(cv.CurrentX, 4 * col, 1e-9);
        EXPECT_NEAR(cv.CurrentY, top + down * line, 1e-9);
        cv.Tab(5); // exactly there: stays
        EXPECT_NEAR(cv.CurrentY, top + down * line, 1e-9);
        cv.Print("end"); // the line ends: back to the left, one line down
        EXPECT_DOUBLE_EQ(cv.CurrentX, cv.ScaleLeft());
        EXPECT_NEAR(cv.CurrentY, top + 2 * down * line, 1e-9);
        cv.Print(""); // an empty line still moves down
        EXPECT_NEAR(cv.CurrentY, top + 3 * down * line, 1e-9);
    }
}

TEST(PainterCanvasText, OpaqueTextPaintsItsBackgroundBox) {
    for (bool transparent : {true, false}) {
        QImage img = WhiteImage(200, 100);
        PainterCanvas cv(&img);
        cv.SetBackColor(RGB(255, 0, 0));
        cv.SetFont(FontSpec{"Arial", 12, false, false});
        cv.FontTransparent = transparent;
        cv.CurrentX = 150;
        cv.CurrentY = 150;
        cv.Print("ii", false);
        int red = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) red += img.pixel(x, y) == qRgb(255, 0, 0);
        if (transparent)
            EXPECT_EQ(red, 0);
        else
            EXPECT_GT(red, 20);
    }
}

// A page kept for the printer sets its texts without shaping; its widths, taken letter by letter
// for plain texts, are those the device measures for the whole text.
TEST(PainterCanvasText, APrintedPageMeasuresItsTextsAsTheDeviceDoes) {
    QImage device = WhiteImage(4000, 4000, 600);
    std::vector<PainterCanvas::PaintOp> ops;
    PainterCanvas c(&device);
    c.SetRecorder(&ops);
    c.SetFont({"Arial", 9, false, false});
    QFont f = ToQFont({"Arial", 9, false, false});
    f.setStyleStrategy(QFont::PreferNoShaping);
    const QFontMetricsF fm(f, &device);
    for (const QString t : {"0.00123", "Residual", "AVAT Te 11", "x(i)- median", "\u00b1 2.5", ""}) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_NEAR(c.TextWidth(t), fm.horizontalAdvance(t) * 1440.0 / 600, 1e-6);
    }
}

// A screen picture set to unshaped texts measures and draws them as a printed page does, and
// shapes them again once set back.
TEST(PainterCanvasText, UnshapedTextsOnAScreenPictureAreSetAsOnPaper) {
    QImage device = WhiteImage(4000, 400, 96);
    PainterCanvas c(&device);
    c.SetFont({"Arial", 9, false, false});
    QFont f = ToQFont({"Arial", 9, false, false});
    const QFontMetricsF shaped(f, &device);
    f.setStyleStrategy(QFont::PreferNoShaping);
    const QFontMetricsF unshaped(f, &device);
    const QString texts[] = {" 32767", "AVAT Te 11", "x(i)- median"};
    c.SetUnshapedText(true);
    for (const QString& t : texts)
        EXPECT_NEAR(c.TextWidth(t), unshaped.horizontalAdvance(t) * 15, 1e-6) << t.toStdString();
    c.Print(" 32767", false);
    int inside = 0, outside = 0;
    CountInk(device, QRect(0, 0, int(unshaped.horizontalAdvance(" 32767")) + 2, int(unshaped.height()) + 2), inside,
             outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    c.SetUnshapedText(false);
    for (const QString& t : texts)
        EXPECT_NEAR(c.TextWidth(t), shaped.horizontalAdvance(t) * 15, 1e-6) << t.toStdString();
}

TEST(PainterCanvasText, AnUnderlinedFontDrawsItsLine) {
    const auto rowsInked = [](bool underline) {
        QImage img = WhiteImage(300, 60);
        PainterCanvas c(&img);
        c.SetFont({"Arial", 14, true, false, underline});
        c.CurrentX = 300;
        c.CurrentY = 150;
        c.Print("WARN");
        // The lowest row with ink: an underline lies below the letters' baseline.
        int lowest = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!IsWhite(img.pixel(x, y))) lowest = y;
        return lowest;
    };
    EXPECT_GT(rowsInked(true), rowsInked(false));
}

TEST(PainterCanvasText, SymbolFontShowsTheMappedCharacters) {
    QImage img = WhiteImage(200, 100);
    PainterCanvas cv(&img);
    cv.SetFont(FontSpec{"Symbol", 12, false, false});
    const QFontMetricsF fm(ToQFont(FontSpec{"Symbol", 12, false, false}), &img);
    EXPECT_NEAR(cv.TextWidth(QString(QChar(0xE6))), fm.horizontalAdvance(QChar(0x239B)) * 15, 1e-6);
    EXPECT_NEAR(cv.TextWidth("a"), fm.horizontalAdvance(QChar(0x03B1)) * 15, 1e-6);
    cv.Print("s", false);
    int ink, outside;
    CountInk(img, img.rect(), ink, outside);
    EXPECT_GT(ink, 5);
}

TEST(PainterCanvasText, ClsClearsToTheBackgroundAndHomesThePosition) {
    QImage img = WhiteImage(100, 100);
    PainterCanvas cv(&img);
    cv.Line(0, 0, 1500, 1500, ColorBlack);
    cv.SetBackColor(ColorLightCyan);
    cv.CurrentX = 300;
    cv.CurrentY = 400;
    cv.Cls();
    EXPECT_DOUBLE_EQ(cv.CurrentX, 0);
    EXPECT_DOUBLE_EQ(cv.CurrentY, 0);
    for (QPoint p : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99)})
        EXPECT_EQ(img.pixel(p), qRgb(RedOf(ColorLightCyan), GreenOf(ColorLightCyan), BlueOf(ColorLightCyan)));
}

TEST(PainterCanvasDevices, PrinterPageIsMeasuredInTwipsOfItsPrintableArea) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    QPainter painter(&printer);
    ASSERT_TRUE(painter.isActive());
    PainterCanvas cv(&painter);
    cv.ScaleTwips();
    // A point is 20 twips; the canvas' twips come from the printer's resolution.
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    EXPECT_NEAR(cv.ScaleWidth(), paint.width() * 20, 1440.0 / printer.resolution() + 1);
    EXPECT_NEAR(cv.ScaleHeight(), paint.height() * 20, 1440.0 / printer.resolution() + 1);
    // Text measures the same length on paper as on screen (points are points).
    cv.SetFont(FontSpec{"Arial", 10, false, false});
    QImage screen = WhiteImage(10, 10);
    PainterCanvas onScreen(&screen);
    onScreen.SetFont(FontSpec{"Arial", 10, false, false});
    EXPECT_NEAR(cv.TextWidth("Linear Regression"), onScreen.TextWidth("Linear Regression"),
                0.03 * onScreen.TextWidth("Linear Regression"));
    cv.Print("Linear Regression");
    cv.Line(0, 0, 1440, 1440);
    EXPECT_TRUE(painter.end());
    EXPECT_GT(QFileInfo(dir.filePath("page.pdf")).size(), 0);
}

TEST(PainterCanvasDevices, PictureReplaysTheDrawing) {
    QPicture picture;
    {
        QPainter p(&picture);
        PainterCanvas cv(&p);
        cv.SetArea(QSizeF(200, 100));
        cv.Scale(0, 1, 1, 0);
        cv.Box(0.25, 0.75, 0.75, 0.25, RGB(0, 0, 255), true); // (50,25)-(150,75)
    }
    QImage img = WhiteImage(200, 100);
    QPainter p(&img);
    p.drawPicture(0, 0, picture);
    p.end();
    EXPECT_EQ(img.pixel(100, 50), qRgb(0, 0, 255));
    EXPECT_TRUE(IsWhite(img.pixel(20, 50)));
    EXPECT_TRUE(IsWhite(img.pixel(100, 90)));
}

// ---- picture box ------------------------------------------------------------------------------

TEST(PictureBoxTest, DrawingPersistsAndSurvivesResizing) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.SetBackColor(ColorWhite);
    box.SetWidth(3000); // 200 px at 15 twips a pixel, set while hidden
    box.SetHeight(1500);
    ASSERT_EQ(box.Image().size(), QSize(TwipsToPixelsX(3000), TwipsToPixelsY(1500)));
    Canvas& cv = box.canvas();
    cv.ScaleTwips();
    EXPECT_NEAR(cv.ScaleWidth(), PixelsToTwipsX(box.Image().width()), 1e-9);
    cv.Line(0, 150, 1500, 150, RGB(255, 0, 0));
    EXPECT_EQ(box.Image().pixel(50, 150 / TwipsPerPixelY()), qRgb(255, 0, 0));
    // Larger: the drawing stays, the new part is background.
    box.SetWidth(4500);
    const QImage grown = box.Image();
    EXPECT_EQ(grown.width(), TwipsToPixelsX(4500));
    EXPECT_EQ(grown.pixel(50, 150 / TwipsPerPixelY()), qRgb(255, 0, 0));
    EXPECT_TRUE(IsWhite(grown.pixel(grown.width() - 5, 150 / TwipsPerPixelY())));
    // The widget shows the image.
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(50, 150 / TwipsPerPixelY()), qRgb(255, 0, 0));
    // A new background colour clears, as Cls does.
    box.SetBackColor(ColorLightCyan);
    EXPECT_EQ(box.Image().pixel(50, 150 / TwipsPerPixelY()),
              qRgb(RedOf(ColorLightCyan), GreenOf(ColorLightCyan), BlueOf(ColorLightCyan)));
}

// A box nothing is drawn on keeps no image of its own (a window's background would take one of
// the window's size); it shows its colour, and its first drawing finds the size it has then.
TEST(PictureBoxTest, ABoxNothingIsDrawnOnShowsItsColour) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(120, 80);
    box.SetBackColor(RGB(0, 255, 255));
    box.canvas().CurrentX = 500;
    box.Cls();
    EXPECT_EQ(box.canvas().CurrentX, 0);
    box.resize(300, 200);
    const QImage shown = box.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(300, 200));
    EXPECT_EQ(shown.pixel(299, 199), qRgb(0, 255, 255));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 255, 255));
    EXPECT_EQ(box.InnerWidth(), 300 * TwipsPerPixelX());
    Canvas& cv = box.canvas();
    cv.ScaleTwips();
    cv.Line(0, 150, 299 * TwipsPerPixelX(), 150, RGB(255, 0, 0));
    const QImage drawn = box.Image();
    ASSERT_EQ(drawn.size(), QSize(300, 200));
    EXPECT_EQ(drawn.pixel(290, 150 / TwipsPerPixelY()), qRgb(255, 0, 0));
    EXPECT_EQ(drawn.pixel(290, 100), qRgb(0, 255, 255));
}

TEST(PictureBoxTest, GeometryInTwipsAndTheBorder) {
    QWidget parent;
    PictureBox box(&parent);
    box.Move(1500, 750, 3000, 2250);
    EXPECT_EQ(box.Left(), 1500);
    EXPECT_EQ(box.Top(), 750);
    EXPECT_EQ(box.Width(), 3000);
    EXPECT_EQ(box.Height(), 2250);
    EXPECT_EQ(box.BorderStyle(), 1);
    // The inner area lies within the one-pixel border.
    EXPECT_EQ(box.InnerWidth(), 3000 - 2 * TwipsPerPixelX());
    EXPECT_EQ(box.InnerHeight(), 2250 - 2 * TwipsPerPixelY());
    box.SetBorderStyle(0);
    EXPECT_EQ(box.InnerWidth(), 3000);
}

TEST(PictureBoxTest, MouseReportsPositionsInTheCanvasUnits) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(400, 300);
    box.canvas().Scale(-1, 10, 3, -2);
    struct Seen {
        int button = -1;
        double x = 0, y = 0;
    } down, move, up;
    QObject::connect(&box, &PictureBox::MouseDown, [&](int b, double x, double y) { down = {b, x, y}; });
    QObject::connect(&box, &PictureBox::MouseMove, [&](int b, double x, double y) { move = {b, x, y}; });
    QObject::connect(&box, &PictureBox::MouseUp, [&](int b, double x, double y) { up = {b, x, y}; });
    const QPointF at(100, 75), global(100, 75);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
    QMouseEvent drag(QEvent::MouseMove, QPointF(200, 150), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &drag);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(300, 225), global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &release);
    EXPECT_EQ(down.button, 1);
    EXPECT_NEAR(down.x, 0, 1e-9);
    EXPECT_NEAR(down.y, 7, 1e-9);
    EXPECT_EQ(move.button, 1); // the button held while moving
    EXPECT_NEAR(move.x, 1, 1e-9);
    EXPECT_NEAR(move.y, 4, 1e-9);
    EXPECT_EQ(up.button, 2);
    EXPECT_NEAR(up.x, 2, 1e-9);
    EXPECT_NEAR(up.y, 1, 1e-9);
}

// ---- recording canvas ---------------------------------------------------------------------------

TEST(RecordingCanvasTest, RecordsCallsWithTheirState) {
    RecordingCanvas cv(6000, 3000);
    cv.Scale(0, 10, 20, 0);
    cv.DrawWidth = 2;
    cv.DrawStyle = DrawStyle::Dot;
    cv.ForeColor = RGB(1, 1, 1);
    cv.Line(1, 2, 3, 4);
    cv.LineTo(5, 6); // from the current position, which Line leaves alone
    cv.FillStyle = FillStyle::Solid;
    cv.FillColor = RGB(0, 0, 255);
    cv.Circle(5, 5, 0.5, ColorBlack);
    cv.PSet(7, 8, RGB(255, 0, 0));
    cv.Box(1, 1, 2, 2, ColorBlack, true);
    cv.SetFont(FontSpec{"Arial", 8, true, false});
    cv.CurrentX = 2;
    cv.CurrentY = 9;
    cv.Print("x = 1");

    ASSERT_EQ(cv.Lines().size(), 2u);
    const auto line = cv.Lines()[0];
    EXPECT_EQ(std::tie(line.x1, line.y1, line.x2, line.y2), std::make_tuple(1.0, 2.0, 3.0, 4.0));
    EXPECT_EQ(line.color, RGB(1, 1, 1));
    EXPECT_EQ(line.width, 2);
    EXPECT_EQ(line.style, DrawStyle::Dot);
    EXPECT_EQ(cv.Lines()[1].x1, 0.0); // LineTo starts at CurrentX, still 0
    EXPECT_EQ(cv.Lines()[1].x2, 5.0);
    ASSERT_EQ(cv.Circles().size(), 1u);
    EXPECT_EQ(cv.Circles()[0].x2, 0.5);
    EXPECT_EQ(cv.Circles()[0].fillStyle, FillStyle::Solid);
    EXPECT_EQ(cv.Circles()[0].fillColor, RGB(0, 0, 255));
    EXPECT_EQ(cv.Points()[0].color, RGB(255, 0, 0));
    EXPECT_TRUE(cv.Boxes()[0].filled);
    const auto* text = cv.FindText("x = 1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::tie(text->x1, text->y1), std::make_tuple(2.0, 9.0));
    EXPECT_EQ(text->font.Name, "Arial");
    EXPECT_TRUE(text->font.Bold);
    EXPECT_TRUE(text->endLine);
    EXPECT_EQ(cv.Count(RecordingCanvas::Kind::Scale), 1);
    EXPECT_EQ(cv.TextStrings(), QStringList{"x = 1"});
    cv.Clear();
    EXPECT_TRUE(cv.calls.empty());
}

TEST(RecordingCanvasTest, FixedMetricsFollowSizeAndScale) {
    RecordingCanvas cv(9000, 6000);
    cv.SetFont(FontSpec{"Arial", 10, false, false});
    EXPECT_DOUBLE_EQ(cv.TextWidth("abc"), 300);
    EXPECT_DOUBLE_EQ(cv.TextHeight("abc"), 200);
    cv.SetFont(FontSpec{"Arial", 8, false, false});
    EXPECT_DOUBLE_EQ(cv.TextWidth("abcde"), 400);
    EXPECT_DOUBLE_EQ(cv.TextHeight("abc"), 160);
    EXPECT_DOUBLE_EQ(cv.TextWidth("ab\nabcd"), 320);
    // 90 units across 9000 twips, 30 units up over 6000 twips: lengths stay positive.
    cv.Scale(-10, 25, 80, -5);
    EXPECT_DOUBLE_EQ(cv.TextWidth("abcde"), 4);
    EXPECT_DOUBLE_EQ(cv.TextHeight("abc"), 0.8);
}

TEST(RecordingCanvasTest, PrintAndTabMatchThePainterCanvasRules) {
    RecordingCanvas cv(9000, 6000);
    cv.SetFont(FontSpec{"Courier New", 10, false, false}); // columns of 100 twips, lines of 200
    cv.Scale(0, 60, 90, 0);                                // 1 unit = 100 twips, y up
    cv.CurrentX = 0;
    cv.CurrentY = 60;
    cv.Tab(11);
    EXPECT_DOUBLE_EQ(cv.CurrentX, 10);
    cv.Print("abcd", false);
    EXPECT_DOUBLE_EQ(cv.CurrentX, 14);
    cv.Tab(3);
    EXPECT_DOUBLE_EQ(cv.CurrentX, 2);
    EXPECT_DOUBLE_EQ(cv.CurrentY, 58);
    cv.Print("line end");
    EXPECT_DOUBLE_EQ(cv.CurrentX, 0);
    EXPECT_DOUBLE_EQ(cv.CurrentY, 56);
    const auto tabs = cv.Of(RecordingCanvas::Kind::Tab);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[1].column, 3);
    EXPECT_DOUBLE_EQ(tabs[1].y2, 58);
    const auto texts = cv.Texts();
    EXPECT_DOUBLE_EQ(texts[0].x1, 10);
    EXPECT_DOUBLE_EQ(texts[0].x2, 14);
    EXPECT_FALSE(texts[0].endLine);
}
