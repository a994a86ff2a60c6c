#include "PainterCanvas.h"
#include "Fonts.h"
#include "Twips.h"
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

Qt::PenStyle ToPenStyle(DrawStyle s) {
    switch (s) {
    case DrawStyle::Solid: return Qt::SolidLine;
    case DrawStyle::Dash: return Qt::DashLine;
    case DrawStyle::Dot: return Qt::DotLine;
    case DrawStyle::DashDot: return Qt::DashDotLine;
    case DrawStyle::DashDotDot: return Qt::DashDotDotLine;
    case DrawStyle::Transparent: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// The dash and dot patterns of the styles in pixels of a 96-dpi screen, where they were made.
QVector<qreal> ScreenPattern(DrawStyle s) {
    switch (s) {
    case DrawStyle::Dash: return {4, 2};
    case DrawStyle::Dot: return {1, 2};
    case DrawStyle::DashDot: return {4, 2, 1, 2};
    case DrawStyle::DashDotDot: return {4, 2, 1, 2, 1, 2};
    default: return {};
    }
}

// A pen of width device pixels. On a device finer than the screen (a printer page) the pattern
// keeps its size on paper: in the device's own pixels its dots and gaps would be too small to
// see and the line would look solid.
QPen StyledPen(const QPaintDevice* device, Color color, int width, DrawStyle style) {
    QPen pen(ToQColor(color), std::max(1, width), ToPenStyle(style));
    const double perScreenPixel = device && device->logicalDpiX() > 96 ? device->logicalDpiX() / 96.0 : 1.0;
    const QVector<qreal> pattern = ScreenPattern(style);
    if (perScreenPixel <= 1 || pattern.isEmpty()) return pen;
    // The pattern is given in pen widths; a screen pixel of it is perScreenPixel device pixels,
    // or the pen's width where the pen is wider still.
    const double unit = std::max<double>(pen.width(), perScreenPixel) / pen.width();
    QVector<qreal> scaled;
    for (qreal v : pattern) scaled << v * unit;
    pen.setDashPattern(scaled);
    pen.setCapStyle(Qt::FlatCap); // caps would fill the gaps of a fine pattern
    return pen;
}

// Recorded calls play one after the other on one painter: each sets what it draws with, and
// a pen is set only when it differs (a new pen costs a printer page more than the line).
void SetPenIfNew(QPainter& p, const QPen& pen) {
    if (p.pen() != pen) p.setPen(pen);
}

bool IsSymbolFont(const FontSpec& f) { return f.Name.trimmed().compare("Symbol", Qt::CaseInsensitive) == 0; }

} // namespace

PainterCanvas::PainterCanvas(QPaintDevice* device) : device_(device) {}
PainterCanvas::PainterCanvas(QPainter* painter) : painter_(painter) {}
PainterCanvas::~PainterCanvas() = default;

void PainterCanvas::SetDevice(QPaintDevice* device) {
    EndPainting();
    device_ = device;
    painter_ = nullptr;
    metrics_.reset();
}

void PainterCanvas::SetPainter(QPainter* painter) {
    EndPainting();
    painter_ = painter;
    device_ = nullptr;
    metrics_.reset();
}

QPaintDevice* PainterCanvas::Device() const {
    if (painter_) return painter_->device();
    return device_;
}

void PainterCanvas::SetArea(const QSizeF& pixels) { area_ = pixels; }
void PainterCanvas::ClearArea() { area_ = QSizeF(); }

QSizeF PainterCanvas::AreaPixels() const {
    if (!area_.isEmpty()) return area_;
    if (QPaintDevice* d = Device()) return QSizeF(d->width(), d->height());
    return QSizeF(0, 0);
}

double PainterCanvas::DeviceTwipsPerPixelX() const {
    QPaintDevice* d = Device();
    return d && d->logicalDpiX() > 0 ? 1440.0 / d->logicalDpiX() : TwipsPerPixelX();
}

double PainterCanvas::DeviceTwipsPerPixelY() const {
    QPaintDevice* d = Device();
    return d && d->logicalDpiY() > 0 ? 1440.0 / d->logicalDpiY() : TwipsPerPixelY();
}

// ---- scale ------------------------------------------------------------------------------------

void PainterCanvas::Scale(double x1, double y1, double x2, double y2) {
    // A scale without extent maps nothing; the previous one stays.
    if (x1 == x2 || y1 == y2) return;
    userScale_ = true;
    clip_.reset();
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void PainterCanvas::ScaleTwips() {
    userScale_ = false;
    clip_.reset();
}

double PainterCanvas::ScaleLeft() const { return userScale_ ? left_ : 0; }
double PainterCanvas::ScaleTop() const { return userScale_ ? top_ : 0; }

double PainterCanvas::ScaleWidth() const { return userScale_ ? width_ : AreaPixels().width() * DeviceTwipsPerPixelX(); }

double PainterCanvas::ScaleHeight() const {
    return userScale_ ? height_ : AreaPixels().height() * DeviceTwipsPerPixelY();
}

double PainterCanvas::UnitsPerPixelX() const {
    if (!userScale_) return DeviceTwipsPerPixelX();
    return width_ / std::max(1.0, AreaPixels().width());
}

double PainterCanvas::UnitsPerPixelY() const {
    if (!userScale_) return DeviceTwipsPerPixelY();
    return height_ / std::max(1.0, AreaPixels().height());
}

QPointF PainterCanvas::ToDevice(double x, double y) const { return Mapping()(x, y); }

PainterCanvas::DeviceMapping PainterCanvas::Mapping() const {
    return {ScaleLeft(), ScaleTop(), UnitsPerPixelX(), UnitsPerPixelY()};
}

QPointF PainterCanvas::FromDevice(const QPointF& pixel) const {
    return QPointF(ScaleLeft() + pixel.x() * UnitsPerPixelX(), ScaleTop() + pixel.y() * UnitsPerPixelY());
}

// ---- drawing ----------------------------------------------------------------------------------

template <class Draw> void PainterCanvas::Paint(Draw&& draw) {
    EndMarkRun();
    if (recorder_) {
        if (clip_)
            recorder_->emplace_back([clip = *clip_, d = std::forward<Draw>(draw)](QPainter& p) {
                p.setClipRect(clip);
                d(p);
                p.setClipping(false);
            });
        else
            recorder_->emplace_back(std::forward<Draw>(draw));
        return;
    }
    if (painter_) {
        if (!painter_->isActive()) return;
        painter_->save();
        if (clip_) painter_->setClipRect(*clip_, Qt::IntersectClip);
        draw(*painter_);
        painter_->restore();
        return;
    }
    if (!device_ || device_->width() <= 0 || device_->height() <= 0) return;
    if (device_->devType() != QInternal::Image) {
        QPainter p(device_);
        if (!p.isActive()) return;
        if (clip_) p.setClipRect(*clip_);
        draw(p);
        return;
    }
    // On a picture one painter serves the calls of a whole drawing: set up and torn down per
    // call it costs more than a line or a box.
    if (!open_) {
        open_ = std::make_unique<QPainter>(device_);
        if (!open_->isActive()) {
            open_.reset();
            return;
        }
    }
    open_->save();
    if (clip_) open_->setClipRect(*clip_);
    draw(*open_);
    open_->restore();
}

void PainterCanvas::EndPainting() const { open_.reset(); }

void PainterCanvas::SetClip(double x1, double y1, double x2, double y2) {
    EndMarkRun();
    clip_ = QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized();
}

void PainterCanvas::SetFont(const FontSpec& font) {
    font_ = font;
    metrics_.reset();
}

// The font and its metrics on the device, made once per font and device: a new QFont for every
// text looks its face up again, and a table of thousands of cells measures every cell twice
// (to place it, then to print it).
const PainterCanvas::TextMetrics& PainterCanvas::Metrics() const {
    QPaintDevice* d = Device();
    const int dpiX = d ? d->logicalDpiX() : 0, dpiY = d ? d->logicalDpiY() : 0;
    if (!metrics_ || metrics_->device != d || metrics_->dpiX != dpiX || metrics_->dpiY != dpiY) {
        QFont f = ToQFont(font_);
        // A printed page sets its texts as a printer sets them, letter by letter without kerning:
        // a table of thousands of numbers is then measured and printed without shaping each.
        if (recorder_ || unshaped_) f.setStyleStrategy(QFont::PreferNoShaping);
        metrics_.emplace(TextMetrics{d, dpiX, dpiY, f, d ? QFontMetricsF(f, d) : QFontMetricsF(f), {}, {}, 0});
    }
    return *metrics_;
}

QFont PainterCanvas::DeviceFont() const { return Metrics().font; }

QString PainterCanvas::Shown(const QString& text) const { return IsSymbolFont(font_) ? SymbolToUnicode(text) : text; }

void PainterCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
    if (DrawStyle == qv::DrawStyle::Transparent) return;
    const QPointF a = ToDevice(x1, y1), b = ToDevice(x2, y2);
    // A one-pixel solid segment on a screen picture (a bar per point) is written as the raster
    // engine would draw it, without a painter for each.
    if (DrawWidth <= 1 && DrawStyle == qv::DrawStyle::Solid && !painter_ && !recorder_ && a != b && device_ &&
        device_->devType() == QInternal::Image) {
        std::vector<QLineF> one{QLineF(a, b)};
        const QRgb rgb = ToQColor(color).rgba();
        WriteVerticalRuns(one, rgb);
        if (!one.empty()) WriteSlantedLines(one, rgb);
        if (one.empty()) {
            EndMarkRun();
            return;
        }
    }
    const QPen pen = StyledPen(Device(), color, DrawWidth, DrawStyle);
    Paint([a, b, pen](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        SetPenIfNew(p, pen);
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    });
}

// Many vertical segments (the stems of a point cloud) overlap in the same pixel column; the
// raster engine would write every pixel of each one. On a plain screen image they are merged per
// column and written once, with the pixels the raster engine sets for a one-pixel line: column
// floor(x), rows floor(top) ... floor(bottom). The segments written are taken out of lines.
void PainterCanvas::WriteVerticalRuns(std::vector<QLineF>& lines, QRgb rgb) const {
    QImage* image = device_ && device_->devType() == QInternal::Image ? static_cast<QImage*>(device_) : nullptr;
    if (!image || image->isNull() ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return;
    const int w = image->width(), h = image->height();
    struct Run {
        int column, first, last;
    };
    std::vector<Run> runs;
    std::erase_if(lines, [&](const QLineF& l) {
        if (l.x1() != l.x2() || !std::isfinite(l.x1()) || !std::isfinite(l.y1()) || !std::isfinite(l.y2()))
            return false;
        if (!WellInsideClip(l)) return false;
        const double column = std::floor(l.x1());
        const double first = std::floor(std::min(l.y1(), l.y2())), last = std::floor(std::max(l.y1(), l.y2()));
        if (column >= 0 && column < w && last >= 0 && first < h)
            runs.push_back({int(column), int(std::max(first, 0.0)), int(std::min(last, h - 1.0))});
        return true;
    });
    if (runs.empty()) return;
    // By column in one counting pass, then by first row within each column.
    std::vector<int> perColumn(size_t(w) + 1, 0);
    for (const Run& r : runs) ++perColumn[size_t(r.column) + 1];
    for (size_t c = 1; c < perColumn.size(); ++c) perColumn[c] += perColumn[c - 1];
    std::vector<Run> sorted(runs.size());
    {
        std::vector<int> next(perColumn.begin(), perColumn.end() - 1);
        for (const Run& r : runs) sorted[size_t(next[size_t(r.column)]++)] = r;
    }
    for (size_t c = 0; c + 1 < perColumn.size(); ++c)
        std::sort(sorted.begin() + perColumn[c], sorted.begin() + perColumn[c + 1],
                  [](const Run& a, const Run& b) { return a.first < b.first; });
    runs.swap(sorted);
    const QRgb pixel = image->format() == QImage::Format_RGB32 ? (rgb | 0xff000000u) : qPremultiply(rgb);
    const qsizetype stride = image->bytesPerLine() / 4;
    EndPainting(); // its pixels are written here
    auto* pixels = reinterpret_cast<QRgb*>(image->bits());
    const auto fill = [&](int column, int first, int last) {
        for (int y = first; y <= last; ++y) pixels[qsizetype(y) * stride + column] = pixel;
    };
    Run open = runs.front();
    for (size_t i = 1; i < runs.size(); ++i) {
        const Run& r = runs[i];
        if (r.column == open.column && r.first <= open.last + 1) {
            open.last = std::max(open.last, r.last);
            continue;
        }
        fill(open.column, open.first, open.last);
        open = r;
    }
    fill(open.column, open.first, open.last);
}

// Whether a segment lies so far inside the clip (when there is one) that the raster engine
// would cut nothing of it: it is then drawn as without a clip.
bool PainterCanvas::WellInsideClip(const QLineF& l) const {
    if (!clip_) return true;
    const QRectF inner = clip_->adjusted(2, 2, -2, -2);
    const auto in = [&](double x, double y) {
        return x >= inner.left() && x <= inner.right() && y >= inner.top() && y <= inner.bottom();
    };
    return in(l.x1(), l.y1()) && in(l.x2(), l.y2());
}

// The raster engine's one-pixel line with square caps, stepped in 26.6 and 16.16 fixed point as
// it steps it, for segments well inside the image (the engine clips nothing there): the same
// pixels, without a span blended per pixel. A dashed pen's pattern starts again at each
// segment, counted from its first pixel, or from its last where the engine steps it backwards.
void PainterCanvas::WriteSlantedLines(std::vector<QLineF>& lines, QRgb rgb, const Dashes* dashes) const {
    QImage* image = device_ && device_->devType() == QInternal::Image ? static_cast<QImage*>(device_) : nullptr;
    if (!image || image->isNull() ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return;
    const int w = image->width(), h = image->height();
    const QRgb pixel = image->format() == QImage::Format_RGB32 ? (rgb | 0xff000000u) : qPremultiply(rgb);
    const qsizetype stride = image->bytesPerLine() / 4;
    EndPainting(); // its pixels are written here
    auto* pixels = reinterpret_cast<QRgb*>(image->bits());
    const auto inside = [&](double x, double y) { return x >= 2 && y >= 2 && x <= w - 3 && y <= h - 3; };
    const auto fixedDiv = [](int a, int b) { return int(qint64(a) * 65536 / b); };
    // The dash a segment's steps begin in, and whether its pixels are drawn.
    struct Dasher {
        const Dashes* d;
        const std::vector<int>* ends = nullptr;
        int offset = 0, index = 0;
        bool backward = false;
        Dasher(const Dashes* dashes, bool reversed, int steps) : d(dashes), backward(reversed) {
            if (!d) return;
            ends = reversed ? &d->backward : &d->forward;
            // The steps start half a pixel into the pattern.
            offset = reversed ? d->length - steps * 64 + 32 : 32;
            offset %= d->length;
            if (offset < 0) offset += d->length;
            while (offset >= (*ends)[size_t(index)]) ++index;
        }
        bool On() const { return !d || ((index & 1) == (backward ? 1 : 0)); }
        void Step() {
            if (!d) return;
            offset += 64;
            if (offset >= (*ends)[size_t(index)]) index = (index + 1) % int(ends->size());
            offset %= d->length;
        }
    };
    std::erase_if(lines, [&](const QLineF& l) {
        if (!inside(l.x1(), l.y1()) || !inside(l.x2(), l.y2()) || !WellInsideClip(l)) return false;
        int x1 = int(l.x1() * 64), y1 = int(l.y1() * 64), x2 = int(l.x2() * 64), y2 = int(l.y2() * 64);
        if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
            const bool reversed = y1 > y2;
            if (reversed) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            const int xinc = fixedDiv(x2 - x1, y2 - y1);
            int x = x1 * 1024 - (xinc >> 1);
            y1 -= 32;
            y2 += 32;
            int y = (y1 + 32) >> 6;
            const int ys = (y2 + 32) >> 6;
            if (y == ys) return true;
            x += int((qint64(y) * 64 + (xinc > 0 ? 32 : 0) - y1) * xinc >> 6);
            Dasher dash(dashes, reversed, ys - y);
            do {
                if (dash.On()) pixels[qsizetype(y) * stride + (x >> 16)] = pixel;
                dash.Step();
                x += xinc;
            } while (++y < ys);
        } else {
            if (x1 == x2) return true; // under a 64th of a pixel: nothing, as the engine draws
            const bool reversed = x1 > x2;
            if (reversed) {
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            const int yinc = fixedDiv(y2 - y1, x2 - x1);
            int y = y1 * 1024 - (yinc >> 1);
            x1 -= 32;
            x2 += 32;
            int x = (x1 + 32) >> 6;
            const int xs = (x2 + 32) >> 6;
            if (x == xs) return true;
            y += int((qint64(x) * 64 + (yinc > 0 ? 32 : 0) - x1) * yinc >> 6);
            Dasher dash(dashes, reversed, xs - x);
            do {
                if (dash.On()) pixels[qsizetype(y >> 16) * stride + x] = pixel;
                dash.Step();
                y += yinc;
            } while (++x < xs);
        }
        return true;
    });
}

std::optional<PainterCanvas::Dashes> PainterCanvas::DashesOf(const QPen& pen) {
    if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen || pen.style() == Qt::CustomDashLine) return std::nullopt;
    const double width = pen.widthF() > 0 ? pen.widthF() : 1;
    const QList<qreal> pattern = pen.dashPattern();
    if (pattern.isEmpty() || pen.dashOffset() != 0) return std::nullopt;
    Dashes d;
    int sum = 0;
    for (qreal v : pattern) d.forward.push_back(sum += int(v * width * 64));
    sum = 0;
    for (auto it = pattern.rbegin(); it != pattern.rend(); ++it) d.backward.push_back(sum += int(*it * width * 64));
    d.length = sum;
    if (d.length <= 0) return std::nullopt;
    return d;
}

void PainterCanvas::Lines(const std::vector<QLineF>& segments, Color color) {
    EndMarkRun();
    if (DrawStyle == qv::DrawStyle::Transparent || segments.empty()) return;
    // One painter and one pen for all: per segment they cost more than the drawing.
    std::vector<QLineF> lines;
    std::vector<QPointF> points; // a segment of no length is a point, as Line draws it
    lines.reserve(segments.size());
    const DeviceMapping toDevice = Mapping();
    for (const QLineF& l : segments) {
        const QPointF a = toDevice(l.x1(), l.y1()), b = toDevice(l.x2(), l.y2());
        if (a == b)
            points.push_back(a);
        else
            lines.emplace_back(a, b);
    }
    QPen pen = StyledPen(Device(), color, DrawWidth, DrawStyle);
    // On a screen picture a one-pixel pen takes the raster engine's direct line path; the same
    // pixels, without outlining every segment as a shape.
    const QPaintDevice* device = Device();
    if (pen.width() <= 1 && device && device->devType() == QInternal::Image) pen.setCosmetic(true);
    if (pen.isCosmetic() && pen.style() == Qt::SolidLine && pen.color().alpha() == 255 && !painter_) {
        WriteVerticalRuns(lines, pen.color().rgba());
        if (pen.capStyle() == Qt::SquareCap) WriteSlantedLines(lines, pen.color().rgba());
    } else if (pen.isCosmetic() && pen.color().alpha() == 255 && !painter_ && pen.capStyle() == Qt::SquareCap) {
        // Dashed: thousands of short pieces of a limit curve, each dashed by the engine alone.
        if (const std::optional<Dashes> dashes = DashesOf(pen)) WriteSlantedLines(lines, pen.color().rgba(), &*dashes);
    }
    if (lines.empty() && points.empty()) return;
    Paint([pen, lines = std::move(lines), points = std::move(points)](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        SetPenIfNew(p, pen);
        if (!lines.empty()) p.drawLines(lines.data(), int(lines.size()));
        if (!points.empty()) p.drawPoints(points.data(), int(points.size()));
    });
}

void PainterCanvas::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
    const QRectF r = QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized();
    const QPen pen = StyledPen(Device(), color, DrawWidth, DrawStyle);
    const bool fillSolid = FillStyle == qv::FillStyle::Solid, outline = DrawStyle != qv::DrawStyle::Transparent;
    const QColor solid = ToQColor(color), fill = ToQColor(FillColor);
    Paint([r, pen, filled, fillSolid, outline, solid, fill](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        if (filled) {
            p.fillRect(r, solid);
            return;
        }
        if (fillSolid) p.fillRect(r, fill);
        if (!outline) return;
        SetPenIfNew(p, pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    });
}

QImage* PainterCanvas::WritableImage() const {
    if (painter_ || recorder_ || !device_ || device_->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device_);
    if (image->isNull() ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    return image;
}

void PainterCanvas::FillBoxes(const std::vector<BoxCorners>& boxes, Color color) {
    EndMarkRun();
    if (boxes.empty()) return;
    const DeviceMapping toDevice = Mapping();
    std::vector<QRectF> rects;
    rects.reserve(boxes.size());
    for (const BoxCorners& b : boxes) rects.push_back(QRectF(toDevice(b.x1, b.y1), toDevice(b.x2, b.y2)).normalized());
    const QColor solid = ToQColor(color);
    QImage* image = WritableImage();
    if (!image) {
        Paint([rects = std::move(rects), solid](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing, false);
            for (const QRectF& r : rects) p.fillRect(r, solid);
        });
        return;
    }
    // The raster engine fills the pixels from the rounded left and top to the rounded right and
    // bottom (exclusive); its clip keeps the pixels whose centres lie inside the clip.
    const int w = image->width(), h = image->height();
    const auto [x0, y0, x1, y1] = WritablePixels(w, h);
    const QRgb pixel =
        image->format() == QImage::Format_RGB32 ? (solid.rgba() | 0xff000000u) : qPremultiply(solid.rgba());
    const qsizetype stride = image->bytesPerLine() / 4;
    EndPainting(); // its pixels are written here
    auto* pixels = reinterpret_cast<QRgb*>(image->bits());
    const auto clamp = [](double v, int lo, int hi) {
        if (!(v > lo)) return lo; // NaN too
        return v < hi ? int(v) : hi;
    };
    for (const QRectF& r : rects) {
        const int left = clamp(std::floor(r.left() + 0.5), x0, x1), right = clamp(std::floor(r.right() + 0.5), x0, x1);
        const int top = clamp(std::floor(r.top() + 0.5), y0, y1), bottom = clamp(std::floor(r.bottom() + 0.5), y0, y1);
        for (int y = top; y < bottom; ++y) std::fill(pixels + qsizetype(y) * stride + left, pixels + qsizetype(y) * stride + right, pixel);
    }
}

const PainterCanvas::TextStamp& PainterCanvas::TextStampFor(const QString& text, int phaseX, const QImage& target) {
    const TextMetrics& m = Metrics();
    TextStamps& cache = *textStamps_;
    QHash<QString, TextStamp>& stamps = cache.byPhase[phaseX];
    if (const auto it = stamps.constFind(text); it != stamps.constEnd()) return *it;
    if (cache.count >= 4096) { // a redraw uses a few dozen texts; a long session no more
        for (auto& each : cache.byPhase) each.clear();
        cache.count = 0;
    }
    const QString shown = Shown(text);
    const QRectF bounds = m.metrics.boundingRect(shown); // about the baseline's start
    TextStamp stamp{TextWidthPixels(text), {}};
    // Room for every pixel the glyphs may ink, the baseline's start at (padX + phase, baseline).
    const int padX = int(std::ceil(std::max(0.0, -bounds.left()))) + 2;
    const int baseline = int(std::ceil(std::max(-bounds.top(), m.metrics.ascent()))) + 2;
    const int width = padX + int(std::ceil(std::max({bounds.right(), stamp.width, 0.0}))) + 3;
    const int height = baseline + int(std::ceil(std::max(bounds.bottom(), m.metrics.descent()))) + 3;
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(target.dotsPerMeterX());
    img.setDotsPerMeterY(target.dotsPerMeterY());
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(m.font);
        p.setPen(QPen(ToQColor(cache.color)));
        p.drawText(QPointF(padX + phaseX / 4.0, baseline), shown);
    }
    for (int sy = 0; sy < height; ++sy) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(sy));
        for (int sx = 0; sx < width; ++sx)
            if (qAlpha(line[sx]) != 0)
                stamp.inked.push_back({sx - padX, sy - baseline, line[sx], unsigned(qAlpha(line[sx]))});
    }
    ++cache.count;
    return *stamps.insert(text, std::move(stamp));
}

const PainterCanvas::CircleStamp& PainterCanvas::StampFor(double radius, const QPen& pen, const QBrush& brush,
                                                          int phaseX, int phaseY) {
    for (const CircleStamp& s : stamps_)
        if (s.radius == radius && s.phaseX == phaseX && s.phaseY == phaseY && s.pen == pen && s.brush == brush) return s;
    if (stamps_.size() >= 256) { // a graph uses a few dozen; a long session no more
        stamps_.clear();
        lastStamps_.fill(-1);
    }
    const int half = int(std::ceil(radius + pen.widthF())) + 2;
    CircleStamp s{radius, pen, brush, phaseX, phaseY, {}, half};
    const int size = 2 * half + 1;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(pen);
        p.setBrush(brush);
        p.drawEllipse(QPointF(half + phaseX / 4.0, half + phaseY / 4.0), radius, radius);
    }
    for (int sy = 0; sy < size; ++sy) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(sy));
        for (int sx = 0; sx < size; ++sx)
            if (qAlpha(line[sx]) != 0) s.inked.push_back({sx - half, sy - half, line[sx], unsigned(qAlpha(line[sx]))});
    }
    stamps_.push_back(std::move(s));
    return stamps_.back();
}

namespace {

// Source over of a premultiplied stamp pixel onto a target pixel: every channel of the target
// times (255 - alpha) / 255, rounded to nearest, two channels a multiplication.
inline void Blend(QRgb& t, QRgb rgb, unsigned alpha) {
    if (alpha == 255) {
        t = rgb;
        return;
    }
    const unsigned keep = 255 - alpha;
    unsigned rb = (t & 0xff00ffu) * keep + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    unsigned ag = ((t >> 8) & 0xff00ffu) * keep + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    t = rgb + (ag | rb);
}

} // namespace

PainterCanvas::PixelBounds PainterCanvas::WritablePixels(int w, int h) const {
    PixelBounds b{0, 0, w, h};
    if (clip_) {
        // A pixel is inside when its centre is.
        b.x0 = std::max(b.x0, int(std::ceil(clip_->left() - 0.5)));
        b.y0 = std::max(b.y0, int(std::ceil(clip_->top() - 0.5)));
        b.x1 = std::min(b.x1, int(std::floor(clip_->right() - 0.5)) + 1);
        b.y1 = std::min(b.y1, int(std::floor(clip_->bottom() - 0.5)) + 1);
    }
    return b;
}

bool PainterCanvas::StampCircle(const QPointF& centre, double radius, Color color) {
    QImage* image = !painter_ && !recorder_ && device_ && device_->devType() == QInternal::Image
                        ? static_cast<QImage*>(device_)
                        : nullptr;
    if (!image || image->isNull() ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
        !std::isfinite(radius) || radius > 64 || !std::isfinite(centre.x()) || !std::isfinite(centre.y()) ||
        std::abs(centre.x()) > 1E6 || std::abs(centre.y()) > 1E6)
        return false;
    // The centre to the nearest quarter of a pixel: the stamp drawn for that place within its
    // pixel.
    const double qx = std::round(centre.x() * 4), qy = std::round(centre.y() * 4);
    const int px = int(std::floor(qx / 4)), py = int(std::floor(qy / 4));
    const int phaseX = int(qx) - 4 * px, phaseY = int(qy) - 4 * py;
    const CircleStyle style{radius, color, FillColor, DrawWidth, DrawStyle, FillStyle};
    if (!(style == lastStyle_)) {
        lastStyle_ = style;
        lastStamps_.fill(-1);
    }
    int& index = lastStamps_[size_t(phaseY * 4 + phaseX)];
    if (index < 0 || size_t(index) >= stamps_.size()) {
        const QPen pen =
            DrawStyle == qv::DrawStyle::Transparent ? QPen(Qt::NoPen) : StyledPen(Device(), color, DrawWidth, DrawStyle);
        const QBrush brush = FillStyle == qv::FillStyle::Solid ? QBrush(ToQColor(FillColor)) : QBrush(Qt::NoBrush);
        const CircleStamp& made = StampFor(radius, pen, brush, phaseX, phaseY);
        index = int(&made - stamps_.data());
    }
    const CircleStamp& stamp = stamps_[size_t(index)];
    const int w = image->width(), h = image->height();
    EndPainting();
    uchar* bits = image->bits(); // detaches a shared image before anything is written
    if (!run_.active || !(run_.style == style) || run_.bits != bits || run_.w != w || run_.h != h) {
        if (run_.w != w || run_.h != h || run_.seen.size() != size_t(w) * size_t(h)) {
            run_.seen.assign(size_t(w) * size_t(h), 0);
            run_.generation = 0;
        }
        if (++run_.generation > 0xFFFF) {
            std::fill(run_.seen.begin(), run_.seen.end(), 0);
            run_.generation = 1;
        }
        run_.active = true;
        run_.style = style;
        run_.bits = bits;
        run_.w = w;
        run_.h = h;
    }
    if (px >= 0 && py >= 0 && px < w && py < h) {
        uint32_t& seen = run_.seen[size_t(py) * size_t(w) + size_t(px)];
        if (seen >> 16 != run_.generation) seen = run_.generation << 16;
        const uint32_t place = 1u << (phaseY * 4 + phaseX);
        if (seen & place) return true;
        seen |= place;
    }
    const auto [x0, y0, x1, y1] = WritablePixels(w, h);
    const qsizetype stride = image->bytesPerLine() / 4;
    auto* pixels = reinterpret_cast<QRgb*>(bits);
    if (px - stamp.reach >= x0 && py - stamp.reach >= y0 && px + stamp.reach < x1 && py + stamp.reach < y1) {
        // Wholly inside, as nearly every mark is: no pixel to test.
        QRgb* at = pixels + qsizetype(py) * stride + px;
        for (const StampPixel& sp : stamp.inked) Blend(at[qsizetype(sp.dy) * stride + sp.dx], sp.rgb, sp.alpha);
        return true;
    }
    for (const StampPixel& sp : stamp.inked) {
        const int x = px + sp.dx, y = py + sp.dy;
        if (x < x0 || y < y0 || x >= x1 || y >= y1) continue;
        Blend(pixels[qsizetype(y) * stride + x], sp.rgb, sp.alpha);
    }
    return true;
}

void PainterCanvas::Circle(double x, double y, double radius, Color color) {
    // The radius is measured along x, so the circle stays round on any scale.
    const QPointF c = ToDevice(x, y);
    const double r = std::abs(radius / UnitsPerPixelX());
    // On a picture of its own (a screen graph) a mark per point is stamped, as Marks does.
    if (StampCircle(c, r, color)) return;
    const QPen pen = DrawStyle == qv::DrawStyle::Transparent ? QPen(Qt::NoPen) : StyledPen(Device(), color, DrawWidth, DrawStyle);
    const QBrush brush = FillStyle == qv::FillStyle::Solid ? QBrush(ToQColor(FillColor)) : QBrush(Qt::NoBrush);
    Paint([c, r, pen, brush](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        SetPenIfNew(p, pen);
        p.setBrush(brush);
        p.drawEllipse(c, r, r);
    });
}

void PainterCanvas::Marks(const std::vector<QPointF>& centres, double radius, Color color) {
    EndMarkRun();
    QImage* image =
        !painter_ && device_ && device_->devType() == QInternal::Image ? static_cast<QImage*>(device_) : nullptr;
    const bool stampable =
        image && !image->isNull() &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied);
    const double r = std::abs(radius / UnitsPerPixelX());
    if (!stampable || !std::isfinite(r) || r > 64) {
        Canvas::Marks(centres, radius, color);
        return;
    }
    // The mark as Circle draws it, centred on the middle of the stamp's middle pixel.
    const int pen = DrawStyle == qv::DrawStyle::Transparent ? 0 : std::max(1, DrawWidth);
    const int half = int(std::ceil(r + pen)) + 1;
    const int size = 2 * half + 1;
    QImage stamp(size, size, QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    {
        QPainter p(&stamp);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (pen == 0)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(ToQColor(color), pen, ToPenStyle(DrawStyle)));
        if (FillStyle == qv::FillStyle::Solid)
            p.setBrush(ToQColor(FillColor));
        else
            p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(half + 0.5, half + 0.5), r, r);
    }
    // Only the stamp's inked pixels are blended.
    std::vector<StampPixel> inked;
    for (int sy = 0; sy < size; ++sy) {
        const QRgb* line = reinterpret_cast<const QRgb*>(stamp.constScanLine(sy));
        for (int sx = 0; sx < size; ++sx)
            if (qAlpha(line[sx]) != 0) inked.push_back({sx - half, sy - half, line[sx], unsigned(qAlpha(line[sx]))});
    }
    const int w = image->width(), h = image->height();
    const auto [x0, y0, x1, y1] = WritablePixels(w, h);
    if (x0 >= x1 || y0 >= y1) return;
    std::vector<unsigned char> marked(size_t(w) * size_t(h), 0);
    const qsizetype stride = image->bytesPerLine() / 4;
    EndPainting(); // its pixels are written here
    auto* pixels = reinterpret_cast<QRgb*>(image->bits());
    const DeviceMapping toDevice = Mapping();
    // Stamped row by row, so that neighbouring stamps find their pixels in the cache; marks of
    // one colour blend to the same pixels in any order (to rounding).
    struct Spot {
        int px, py;
    };
    std::vector<Spot> spots;
    spots.reserve(centres.size());
    const int firstRow = -half - 2, rowCount = h + 2 * half + 5;
    std::vector<int> perRow(size_t(rowCount) + 1, 0);
    for (const QPointF& c : centres) {
        const QPointF d = toDevice(c.x(), c.y());
        if (!std::isfinite(d.x()) || !std::isfinite(d.y())) continue;
        if (d.x() < -half - 1 || d.y() < -half - 1 || d.x() > w + half + 1 || d.y() > h + half + 1) continue;
        spots.push_back({int(std::floor(d.x())), int(std::floor(d.y()))});
        ++perRow[size_t(spots.back().py - firstRow) + 1];
    }
    for (size_t r = 1; r < perRow.size(); ++r) perRow[r] += perRow[r - 1];
    std::vector<Spot> ordered(spots.size());
    for (const Spot& sp : spots) ordered[size_t(perRow[size_t(sp.py - firstRow)]++)] = sp;
    for (const Spot& spot : ordered) {
        const int px = spot.px, py = spot.py;
        // A second point on a marked pixel would stamp the same mark again.
        if (px >= 0 && py >= 0 && px < w && py < h) {
            unsigned char& seen = marked[size_t(py) * size_t(w) + size_t(px)];
            if (seen) continue;
            seen = 1;
        }
        const bool inside = px - half >= x0 && py - half >= y0 && px + half < x1 && py + half < y1;
        QRgb* origin = pixels + qsizetype(py) * stride + px;
        for (const StampPixel& sp : inked) {
            if (!inside) {
                const int x = px + sp.dx, y = py + sp.dy;
                if (x < x0 || y < y0 || x >= x1 || y >= y1) continue;
            }
            QRgb& t = origin[qsizetype(sp.dy) * stride + sp.dx];
            Blend(t, sp.rgb, sp.alpha);
        }
    }
}

void PainterCanvas::PSet(double x, double y, Color color) {
    const QPointF c = ToDevice(x, y);
    const int width = DrawWidth;
    const QColor q = ToQColor(color);
    // A one-pixel dot on a screen picture is written straight into it.
    QImage* image = !painter_ && !recorder_ && device_ && device_->devType() == QInternal::Image
                        ? static_cast<QImage*>(device_)
                        : nullptr;
    if (width <= 1 && image && !image->isNull() &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied)) {
        EndMarkRun();
        if (!std::isfinite(c.x()) || !std::isfinite(c.y())) return;
        const double fx = std::floor(c.x()), fy = std::floor(c.y());
        if (fx < 0 || fy < 0 || fx >= image->width() || fy >= image->height()) return;
        if (clip_ && !clip_->contains(QPointF(fx + 0.5, fy + 0.5))) return;
        image->setPixel(int(fx), int(fy), q.rgb());
        return;
    }
    Paint([c, width, q](QPainter& p) {
        if (width <= 1) {
            p.fillRect(QRectF(std::floor(c.x()), std::floor(c.y()), 1, 1), q);
            return;
        }
        // A wide point is a dot of DrawWidth pixels.
        p.setRenderHint(QPainter::Antialiasing, true);
        SetPenIfNew(p, QPen(Qt::NoPen));
        p.setBrush(q);
        p.drawEllipse(c, width / 2.0, width / 2.0);
    });
}

// ---- text -------------------------------------------------------------------------------------

double PainterCanvas::LineHeightPixels() const { return Metrics().metrics.height(); }

double PainterCanvas::TextWidthPixels(const QString& line) const {
    const TextMetrics& m = Metrics();
    for (size_t i = 0; i < m.texts.size(); ++i)
        if (m.texts[i] == line && !m.texts[i].isNull()) return m.widths[i];
    double w = 0;
    if (m.font.styleStrategy() & QFont::PreferNoShaping) {
        // Unshaped printable ASCII is the sum of its letters' advances: kept per letter.
        bool plain = true;
        for (const QChar ch : line) {
            const char16_t u = ch.unicode();
            if (u < 0x20 || u > 0x7E) {
                plain = false;
                break;
            }
            double& a = m.advances[u - 0x20];
            if (a < 0) a = m.metrics.horizontalAdvance(ch);
            w += a;
        }
        if (!plain || IsSymbolFont(font_)) w = m.metrics.horizontalAdvance(Shown(line));
    } else {
        w = m.metrics.horizontalAdvance(Shown(line));
    }
    const size_t slot = m.next;
    m.texts[slot] = line.isNull() ? QString("") : line;
    m.widths[slot] = w;
    m.next = (slot + 1) % m.texts.size();
    return w;
}

double PainterCanvas::TextWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : CanvasTextLines(text)) widest = std::max(widest, TextWidthPixels(line));
    return widest * std::abs(UnitsPerPixelX());
}

double PainterCanvas::TextHeight(const QString& text) const {
    return CanvasTextLines(text).size() * LineHeightPixels() * std::abs(UnitsPerPixelY());
}

double PainterCanvas::ColumnWidth() const {
    const TextMetrics& m = Metrics();
    if (m.averageChar < 0) m.averageChar = AverageCharWidth(m.metrics);
    return m.averageChar * std::abs(UnitsPerPixelX());
}

void PainterCanvas::Print(const QString& text, bool endLine) {
    const QStringList lines = CanvasTextLines(text);
    const double lineUnits = LineHeightPixels() * UnitsPerPixelY(); // signed: down the page
    const QFont f = DeviceFont();
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            CurrentX = ScaleLeft();
            CurrentY += lineUnits;
        }
        const QString shown = Shown(lines[i]);
        const QPointF at = ToDevice(CurrentX, CurrentY);
        const double w = TextWidthPixels(lines[i]);
        if (!shown.isEmpty()) {
            const bool opaque = !FontTransparent;
            const QColor back = ToQColor(backColor_), fore = ToQColor(ForeColor);
            const double ascent = Metrics().metrics.ascent(), height = Metrics().metrics.height();
            Paint([f, at, w, shown, opaque, back, fore, ascent, height](QPainter& p) {
                // Set only when it changes: each new font is looked up for the device again.
                if (p.font() != f) p.setFont(f);
                if (opaque) p.fillRect(QRectF(at, QSizeF(w, height)), back);
                SetPenIfNew(p, QPen(fore));
                p.drawText(QPointF(at.x(), at.y() + ascent), shown);
            });
        }
        CurrentX += w * UnitsPerPixelX();
    }
    if (endLine) {
        CurrentX = ScaleLeft();
        CurrentY += lineUnits;
    }
}

void PainterCanvas::PrintTexts(const std::vector<PlacedText>& texts) {
    QImage* image = WritableImage();
    if (!image || !FontTransparent) {
        Canvas::PrintTexts(texts);
        return;
    }
    EndMarkRun();
    const TextMetrics& m = Metrics();
    if (!textStamps_ || textStamps_->font != m.font || textStamps_->color != ForeColor ||
        textStamps_->dpmX != image->dotsPerMeterX() || textStamps_->dpmY != image->dotsPerMeterY()) {
        textStamps_.emplace();
        textStamps_->font = m.font;
        textStamps_->color = ForeColor;
        textStamps_->dpmX = image->dotsPerMeterX();
        textStamps_->dpmY = image->dotsPerMeterY();
    }
    const DeviceMapping toDevice = Mapping();
    const double ascent = m.metrics.ascent();
    const int w = image->width(), h = image->height();
    const auto [x0, y0, x1, y1] = WritablePixels(w, h);
    const qsizetype stride = image->bytesPerLine() / 4;
    QRgb* pixels = nullptr;
    for (const PlacedText& t : texts) {
        CurrentX = t.x;
        CurrentY = t.y;
        if (t.text.contains('\n') || t.text.contains('\r')) {
            Print(t.text, false); // lines of their own: as Print sets them
            pixels = nullptr;
            continue;
        }
        const QPointF at = toDevice(t.x, t.y);
        if (t.text.isEmpty() || !std::isfinite(at.x()) || !std::isfinite(at.y()) || std::abs(at.x()) > 1E6 ||
            std::abs(at.y()) > 1E6) {
            CurrentX += TextWidthPixels(t.text) * UnitsPerPixelX();
            continue;
        }
        // Where the painter sets the text: its baseline's start in 64ths of a pixel, across in
        // quarters of a pixel (a glyph drawn for each) and down to the nearest row.
        const qint64 x64 = qint64(std::floor(at.x() * 64)), y64 = qint64(std::floor((at.y() + ascent) * 64));
        const qint64 quarter = (x64 + 1) >> 4;
        const int px = int(quarter >> 2), row = int((y64 + 32) >> 6);
        const TextStamp& stamp = TextStampFor(t.text, int(quarter & 3), *image);
        if (!pixels) {
            EndPainting();
            pixels = reinterpret_cast<QRgb*>(image->bits()); // detaches a shared image first
        }
        for (const StampPixel& sp : stamp.inked) {
            const int x = px + sp.dx, y = row + sp.dy;
            if (x < x0 || y < y0 || x >= x1 || y >= y1) continue;
            Blend(pixels[qsizetype(y) * stride + x], sp.rgb, sp.alpha);
        }
        CurrentX += stamp.width * UnitsPerPixelX();
    }
}

void PainterCanvas::Tab(int col) {
    const double column = ColumnWidth() * AxisSign(UnitsPerPixelX());
    const double target = ScaleLeft() + (std::max(1, col) - 1) * column;
    // Past the column already: the column on the next line, as the classic Print did.
    const double tolerance = 1e-9 * std::abs(ScaleWidth());
    if ((CurrentX - target) * AxisSign(UnitsPerPixelX()) > tolerance) CurrentY += LineHeightPixels() * UnitsPerPixelY();
    CurrentX = target;
}

void PainterCanvas::Cls() {
    const QSizeF a = AreaPixels();
    const QColor back = ToQColor(backColor_);
    Paint([a, back](QPainter& p) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRectF(QPointF(0, 0), a), back);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    });
    CurrentX = 0;
    CurrentY = 0;
}

} // namespace qv
