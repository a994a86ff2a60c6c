#include "GraphArithmetic.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {
bool Finite(double a, double b, double c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }
double Sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
} // namespace

AxisSpan WidenedByTwentieth(double min, double max) { return {min - (max - min) / 20, max + (max - min) / 20}; }

double TickInterval(double span) {
    if (!std::isfinite(span) || span <= 0) return 0;
    const double p = std::pow(10.0, std::floor(std::log10(span) / 1.0000001));
    const double r = span / p;
    if (r >= 1 && r <= 2) return p / 5;
    if (r > 2 && r <= 5) return p / 2;
    return p;
}

double FirstTick(double start, double tick) { return std::floor(std::fabs(start) / tick) * Sgn(start) * tick; }

std::vector<double> TickValues(double start, double end, double tick) {
    std::vector<double> ticks;
    if (!Finite(start, end, tick) || tick == 0) return ticks;
    const double first = std::floor(std::fabs(start) / tick) * Sgn(start); // in whole intervals
    if (!std::isfinite(first * tick)) return ticks;
    // The count is known before the loop: an axis of a million ticks, or a tick too small to
    // move v at all, is refused instead of looping.
    const double count = (end - first * tick) / tick;
    if (!(count <= MaxTicks)) return ticks;
    // Tick i is (first + i) intervals, one product each: a sum of intervals drifts by their
    // rounding and loses the tick at the end (96 + 20 x 0.4 by addition is above 104). A tick
    // within a rounding of an end counts as on it.
    const double slack = std::fabs(tick) * 1E-9;
    const auto beyondEnd = [&](double v) { return tick > 0 ? v > end + slack : v < end - slack; };
    for (int i = 0; i <= MaxTicks + 1; ++i) {
        const double v = (first + i) * tick;
        if (beyondEnd(v)) break;
        if (v < start - slack) continue;
        // Numbers too coarse to tell the ticks apart give each one once.
        if (!ticks.empty() && ticks.back() == v) continue;
        ticks.push_back(v);
    }
    return ticks;
}

long long TickNumber(double value, double tick) {
    if (!std::isfinite(value) || !std::isfinite(tick) || tick == 0) return 0;
    const double n = std::nearbyint(value / tick);
    // Beyond 2^62 no label is told from its neighbour anyway.
    return std::fabs(n) < 4.6E18 ? static_cast<long long>(n) : 0;
}

std::vector<bool> TickLabelsToDraw(std::span<const double> positions, std::span<const double> extents, double gap,
                                   long long firstNumber) {
    const size_t n = std::min(positions.size(), extents.size());
    std::vector<bool> draw(n, false);
    if (n == 0) return draw;
    const auto multipleOf = [firstNumber](size_t i, long long m) {
        const long long k = firstNumber + static_cast<long long>(i);
        return k % m == 0;
    };
    // Two drawn labels at a and b (a before b) keep their room when the half extents and the gap
    // fit between their centres.
    const auto apart = [&](size_t a, size_t b) {
        return std::fabs(positions[b] - positions[a]) >= (std::fabs(extents[a]) + std::fabs(extents[b])) / 2 + gap;
    };
    // m grows until the labels it keeps stand apart; a step beyond the whole axis keeps one
    // label at most, and the first one stands alone when no tick is a multiple of any step.
    for (long long decade = 1; decade <= 100000000000000000LL; decade *= 10) {
        for (const long long f : {1LL, 2LL, 5LL}) {
            const long long m = f * decade;
            std::fill(draw.begin(), draw.end(), false);
            bool fits = true, any = false;
            size_t last = 0;
            for (size_t i = 0; i < n && fits; ++i) {
                if (!multipleOf(i, m)) continue;
                if (any && !apart(last, i)) fits = false;
                draw[i] = true;
                last = i;
                any = true;
            }
            if (fits && any) return draw;
        }
    }
    std::fill(draw.begin(), draw.end(), false);
    draw[0] = true;
    return draw;
}

QString TickLabel(double value, double tick) {
    // The ticks are multiples of the interval, so they carry its rounding errors (0.0999999999999999,
    // -1.4E-16 for 0): the label keeps seven digits below the interval and no more.
    int digits = 15;
    if (std::isfinite(tick) && tick != 0) {
        if (std::fabs(value) < std::fabs(tick) * 1e-7) value = 0;
        if (value != 0)
            digits = std::clamp(static_cast<int>(std::ceil(std::log10(std::fabs(value / tick)))) + 7, 1, 15);
    }
    QString plain = QString::number(value, 'g', digits).toUpper();
    ParseResult r = ParseNumberQuiet(plain);
    return r ? *r : QString();
}

ClipSegment ClipToFrame(const ClipSegment& s, const GraphScale& g) {
    double yL, yR, xB, xT;
    if (s.X1 != s.X2) {
        yL = s.Y1 + (s.Y2 - s.Y1) * (g.XStart - s.X1) / (s.X2 - s.X1);
        yR = s.Y1 + (s.Y2 - s.Y1) * (g.XEnd - s.X1) / (s.X2 - s.X1);
    } else {
        yL = s.Y1;
        yR = s.Y2;
    }
    if (s.Y1 != s.Y2) {
        xB = s.X1 + (s.X2 - s.X1) * (g.YStart - s.Y1) / (s.Y2 - s.Y1);
        xT = s.X1 + (s.X2 - s.X1) * (g.YEnd - s.Y1) / (s.Y2 - s.Y1);
    } else {
        xB = s.X1;
        xT = s.X2;
    }
    ClipSegment r = s;
    if (s.X1 < g.XStart) {
        r.X1 = g.XStart;
        r.Y1 = yL;
    }
    if (s.X1 > g.XEnd) {
        r.X1 = g.XEnd;
        r.Y1 = yR;
    }
    if (s.X2 < g.XStart) {
        r.X2 = g.XStart;
        r.Y2 = yL;
    }
    if (s.X2 > g.XEnd) {
        r.X2 = g.XEnd;
        r.Y2 = yR;
    }
    if (s.Y1 < g.YStart) {
        r.X1 = xB;
        r.Y1 = g.YStart;
    }
    if (s.Y1 > g.YEnd) {
        r.X1 = xT;
        r.Y1 = g.YEnd;
    }
    if (s.Y2 < g.YStart) {
        r.X2 = xB;
        r.Y2 = g.YStart;
    }
    if (s.Y2 > g.YEnd) {
        r.X2 = xT;
        r.Y2 = g.YEnd;
    }
    return r;
}

bool IsInsideFrame(double x, double y, const GraphScale& g) {
    return g.XStart < x && x < g.XEnd && g.YStart < y && y < g.YEnd;
}

ScaleCorners ScreenGraphWindow(const GraphScale& g) {
    return {g.XStart - 0.15 * g.XRange, g.YEnd + 0.075 * g.YRange, g.XStart + 1.05 * g.XRange,
            g.YEnd - 1.125 * g.YRange};
}

ScaleCorners StackedGraphWindow(const GraphScale& g) {
    return {g.XStart - 0.15 * g.XRange, g.YEnd + 0.15 * g.YRange, g.XStart + 1.05 * g.XRange, g.YEnd - 1.25 * g.YRange};
}

PrinterGraphScale ComputePrinterGraphScale(const GraphScale& g, const PageSetup& page, int orientation,
                                           double scaleWidth, double scaleHeight, double currentY, double heightShare) {
    PrinterGraphScale p;
    p.UnitsPerTwipX = g.XRange / page.GraphLengthX;
    p.UnitsPerTwipY = g.YRange / (page.GraphLengthY * heightShare);
    p.PageWidthUnits = scaleWidth * p.UnitsPerTwipX;
    p.PageHeightUnits = scaleHeight * p.UnitsPerTwipY;
    if (orientation == 1)
        p.LeftEdge = g.XStart + 0.4 * g.XRange - (page.PrintableWidth / 2.0 + page.OffsetLeft) * p.UnitsPerTwipX;
    else
        p.LeftEdge = g.XStart - 0.15 * g.XRange - page.OffsetLeft * p.UnitsPerTwipX;
    p.TopEdge = g.YEnd + 0.075 * g.YRange + currentY * p.UnitsPerTwipY;
    return p;
}

ScaleCorners PrinterGraphCorners(const PrinterGraphScale& p) {
    return {p.LeftEdge, p.TopEdge, p.LeftEdge + p.PageWidthUnits, p.TopEdge - p.PageHeightUnits};
}

ScaleCorners ShiftPrinterGraphOrigin(PrinterGraphScale& p, const GraphScale& g, int orientation) {
    if (orientation == 1) {
        p.LeftEdge = p.LeftEdge - g.XStart;
        p.TopEdge = p.TopEdge - g.YStart + 0.2 * g.YRange;
    } else {
        p.LeftEdge = p.LeftEdge - g.XStart - 1.2 * g.XRange;
        p.TopEdge = p.TopEdge - g.YEnd;
    }
    return {p.LeftEdge / p.UnitsPerTwipX, p.TopEdge / p.UnitsPerTwipY,
            (p.LeftEdge + p.PageWidthUnits) / p.UnitsPerTwipX, (p.TopEdge - p.PageHeightUnits) / p.UnitsPerTwipY};
}

bool IsDrawableScale(const ScaleCorners& c) {
    return std::isfinite(c.Left) && std::isfinite(c.Top) && std::isfinite(c.Right) && std::isfinite(c.Bottom) &&
           c.Left != c.Right && c.Top != c.Bottom;
}

std::optional<GraphFontChoice> GraphPrintFontFor(double graphLengthX) {
    if (graphLengthX < 3000) return GraphFontChoice{"Arial Narrow", 8};
    if (graphLengthX < 5000) return GraphFontChoice{"Arial", 8};
    if (graphLengthX < 7000) return GraphFontChoice{"Arial", 9};
    if (graphLengthX < 9000) return GraphFontChoice{"Arial", 10};
    if (graphLengthX < 10000) return GraphFontChoice{"Arial", 12};
    return std::nullopt;
}

} // namespace qv
