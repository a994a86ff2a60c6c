#pragma once
// The Canvas drawn with QPainter on any paint device: a picture box's image, a printer page, a
// picture for the clipboard. Coordinates are mapped by hand to device pixels, so pens, dots and
// fonts keep their device sizes whatever the user scale.
#include "Canvas.h"
#include <QLineF>
#include <QPointF>
#include <QRgb>
#include <QBrush>
#include <QFont>
#include <QPen>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <memory>
#include <optional>
#include <functional>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;

namespace qv {

class PainterCanvas : public Canvas {
public:
    PainterCanvas() = default;
    // Draws on the device through a painter opened for each call, so the device may be shown,
    // copied or replaced between calls (an image). Not for a printer or a picture: there the
    // painter must stay open, use the painter form.
    explicit PainterCanvas(QPaintDevice* device);
    // Draws through a painter that the caller keeps open (a printer page, a QPicture).
    explicit PainterCanvas(QPainter* painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void SetDevice(QPaintDevice* device);
    void SetPainter(QPainter* painter);
    // What is drawn is kept in ops instead, each as a call on a painter of the device's kind
    // (a page kept until it is sent); the device only measures. nullptr: draw again.
    using PaintOp = std::function<void(QPainter&)>;
    void SetRecorder(std::vector<PaintOp>* ops) {
        recorder_ = ops;
        metrics_.reset();
    }
    QPaintDevice* Device() const;
    // Texts set letter by letter without shaping, as on a printed page: for thousands of plain
    // labels on a screen picture. Off by default (a printed page always sets them so).
    void SetUnshapedText(bool on) {
        unshaped_ = on;
        metrics_.reset();
    }

    // The drawable area in device pixels; by default the device's own size. A QPicture has no
    // size until something is drawn on it, so its user sets the area.
    void SetArea(const QSizeF& pixels);
    void ClearArea();
    QSizeF AreaPixels() const;
    // Twips per device pixel (1440 / the device's logical dpi).
    double DeviceTwipsPerPixelX() const;
    double DeviceTwipsPerPixelY() const;

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color c) { backColor_ = c; }

    // User units <-> device pixels.
    QPointF ToDevice(double x, double y) const;
    QPointF FromDevice(const QPointF& pixel) const;

    void Scale(double x1, double y1, double x2, double y2) override;
    void ScaleTwips() override;
    double ScaleLeft() const override;
    double ScaleTop() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    void SetFont(const FontSpec& font) override;
    FontSpec Font() const override { return font_; }

    using Canvas::Line;
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
    void Circle(double x, double y, double radius, Color color) override;
    void PSet(double x, double y, Color color) override;
    // On an image of its own (a picture box) the mark is drawn once and stamped at each
    // centre, once per pixel; printers and pictures get real circles.
    void Marks(const std::vector<QPointF>& centres, double radius, Color color) override;
    void Lines(const std::vector<QLineF>& segments, Color color) override;
    // On an image of its own the boxes are filled straight into it, with the pixels the painter
    // fills; elsewhere through one painter.
    void FillBoxes(const std::vector<BoxCorners>& boxes, Color color) override;
    // On an image of its own each text is stamped from one drawn once per text, colour and place
    // within its pixel (to a quarter); elsewhere printed one by one.
    void PrintTexts(const std::vector<PlacedText>& texts) override;

    void Print(const QString& text, bool endLine = true) override;
    void Tab(int col) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Cls() override;
    // Ends the painter kept open on a picture: before the picture is shown, copied, replaced or
    // written into pixel by pixel.
    void EndPainting() const;
    void SetClip(double x1, double y1, double x2, double y2) override;
    void ClearClip() override {
        EndMarkRun();
        clip_.reset();
    }

    // Width of one character column (the font's average character) in user units.
    double ColumnWidth() const;

private:
    template <class Draw> void Paint(Draw&& draw);
    // The user scale to pixels, taken once for a batch of points.
    struct DeviceMapping {
        double left, top, unitsX, unitsY;
        QPointF operator()(double x, double y) const { return QPointF((x - left) / unitsX, (y - top) / unitsY); }
    };
    DeviceMapping Mapping() const;
    void WriteVerticalRuns(std::vector<QLineF>& lines, QRgb rgb) const;
    // The pixels a mark inks, with their colours, around its middle pixel.
    struct StampPixel {
        int dx, dy;
        QRgb rgb;
        unsigned alpha;
    };
    // One circle as the painter draws it: its radius, pen and fill, and where its centre lies
    // within its pixel (in quarters), drawn once and kept.
    struct CircleStamp {
        double radius;
        QPen pen;
        QBrush brush;
        int phaseX, phaseY;
        std::vector<StampPixel> inked;
        int reach = 0; // no inked pixel lies further from the centre's pixel, across or down
    };
    const CircleStamp& StampFor(double radius, const QPen& pen, const QBrush& brush, int phaseX, int phaseY);
    // The pixels of a w x h image that a stamp may write: all, or those within the clip.
    struct PixelBounds {
        int x0, y0, x1, y1;
    };
    PixelBounds WritablePixels(int w, int h) const;
    // A circle stamped straight into the image, false where it must be painted.
    bool StampCircle(const QPointF& centre, double radius, Color color);
    // The styles of the last circle, with its stamps by place within the pixel: points of one
    // graph share them, so a point costs no pen or lookup.
    struct CircleStyle {
        double radius = -1;
        Color color = 0, fillColor = 0;
        int width = 0;
        qv::DrawStyle style = qv::DrawStyle::Solid;
        qv::FillStyle fill = qv::FillStyle::Transparent;
        bool operator==(const CircleStyle&) const = default;
    };
    CircleStyle lastStyle_;
    std::array<int, 16> lastStamps_{};
    // Something else is drawn: a mark at a pixel already marked must be stamped again.
    void EndMarkRun() { run_.active = false; }
    // A pen's dashes in 64ths of a pixel, summed: each dash's end, forward and from the end.
    struct Dashes {
        std::vector<int> forward, backward;
        int length = 0;
    };
    static std::optional<Dashes> DashesOf(const QPen& pen);
    void WriteSlantedLines(std::vector<QLineF>& lines, QRgb rgb, const Dashes* dashes = nullptr) const;
    bool WellInsideClip(const QLineF& l) const;
    // The device as an image the canvas may write into (no painter, no recorder), else nullptr.
    QImage* WritableImage() const;
    // A text as Print draws it, kept per text and place within its pixel (a quarter across) for
    // the present font, colour and device resolution.
    struct TextStamp {
        double width; // pixels
        std::vector<StampPixel> inked;
    };
    const TextStamp& TextStampFor(const QString& text, int phaseX, const QImage& target);
    struct TextStamps {
        QFont font;
        Color color = 0;
        int dpmX = 0, dpmY = 0;
        QHash<QString, TextStamp> byPhase[4]; // by the quarter of its pixel the text starts in
        int count = 0;
    };
    std::optional<TextStamps> textStamps_;
    struct TextMetrics {
        const QPaintDevice* device;
        int dpiX, dpiY;
        QFont font;
        QFontMetricsF metrics;
        // The last texts measured, with their widths in pixels.
        mutable std::array<QString, 4> texts;
        mutable std::array<double, 4> widths;
        mutable size_t next;
        mutable double averageChar = -1; // the classic average character, measured on first use
        // Advances of the printable ASCII letters of a font set without shaping, measured on use.
        mutable std::array<double, 95> advances = MakeUnmeasured();
        static std::array<double, 95> MakeUnmeasured() {
            std::array<double, 95> a;
            a.fill(-1);
            return a;
        }
    };
    const TextMetrics& Metrics() const;
    QFont DeviceFont() const;
    QString Shown(const QString& text) const; // the Symbol font's codes as Unicode
    double LineHeightPixels() const;
    double TextWidthPixels(const QString& line) const;
    double UnitsPerPixelX() const; // signed
    double UnitsPerPixelY() const;

    QPaintDevice* device_ = nullptr;
    QPainter* painter_ = nullptr;
    std::vector<PaintOp>* recorder_ = nullptr;
    bool unshaped_ = false;
    std::optional<QRectF> clip_; // device pixels
    std::vector<CircleStamp> stamps_;
    // Circles one after the other in one style: for each pixel their centres fell on, the places
    // within it (a quarter across and down) already stamped, so that a second circle at a marked
    // place (thousands of points on a small picture) adds nothing, whatever came in between.
    struct MarkRun {
        bool active = false;
        CircleStyle style;
        const uchar* bits = nullptr;
        int w = 0, h = 0;
        std::vector<uint32_t> seen; // the run's number above, its stamped places' bits below
        uint32_t generation = 0;    // 16 bits
    } run_;
    QSizeF area_; // empty: the device's size
    bool userScale_ = false;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1; // user scale
    FontSpec font_;
    mutable std::optional<TextMetrics> metrics_;
    Color backColor_ = ColorWhite;
    // The painter kept open on a picture from one call to the next (last, so that it ends first).
    mutable std::unique_ptr<QPainter> open_;
};

} // namespace qv
