#include "GraphPrimitives.h"
#include "Printer.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {
double W(const Canvas& c, const QString& text) { return std::fabs(c.TextWidth(text)); }
double H(const Canvas& c, const QString& text) { return std::fabs(c.TextHeight(text)); }

void PrintAt(Canvas& c, double x, double y, const QString& text) {
    c.CurrentX = x;
    c.CurrentY = y;
    c.Print(text);
}

void ApplyScale(Canvas& c, const ScaleCorners& s) { c.Scale(s.Left, s.Top, s.Right, s.Bottom); }
} // namespace

void SetScreenGraphScale(Canvas& picture, const GraphScale& g) {
    const ScaleCorners s = ScreenGraphWindow(g);
    if (IsDrawableScale(s)) ApplyScale(picture, s);
}

void DrawPlotFrame(Canvas& c, const GraphScale& g) {
    c.Line(g.XStart, g.YStart, g.XStart, g.YEnd);
    c.Line(g.XStart, g.YEnd, g.XEnd, g.YEnd);
    c.Line(g.XEnd, g.YEnd, g.XEnd, g.YStart);
    c.Line(g.XEnd, g.YStart, g.XStart, g.YStart);
}

void DrawYTick(Canvas& c, const GraphScale& g, double y) { c.Line(g.XStart, y, g.XStart - g.XTickLength, y); }

void DrawXTick(Canvas& c, const GraphScale& g, double x) { c.Line(x, g.YStart, x, g.YStart - g.YTickLength); }

void PrintYTickLabel(Canvas& c, const GraphScale& g, double y, const QString& text) {
    PrintAt(c, g.XStart - W(c, text) - 1.5 * g.XTickLength, y + H(c, text) / 2, text);
}

void PrintXTickLabel(Canvas& c, const GraphScale& g, double x, const QString& text) {
    PrintAt(c, x - W(c, text) / 2, g.YStart - 1.2 * g.YTickLength, text);
}

void PrintYAxisTitle(Canvas& c, const GraphScale& g, const QString& text) {
    const double h = H(c, text);
    double top = g.YEnd + 1.5 * h;
    // A tick label at or near the top of the axis reaches half a line above its tick: the title
    // goes up as far as needed to leave a line free above that label.
    const std::vector<double> ticks = TickValues(g.YStart, g.YEnd, g.YTick);
    if (!ticks.empty()) top = std::max(top, *std::max_element(ticks.begin(), ticks.end()) + 2.5 * h);
    PrintAt(c, g.XStart - 3 * g.XTickLength, top, text);
}

void PrintXAxisTitle(Canvas& c, const GraphScale& g, const QString& text) {
    PrintAt(c, g.XEnd - W(c, text), g.YStart - 1.2 * g.YTickLength - 1.2 * H(c, text), text);
}

void PrintXCaptionLeft(Canvas& c, const GraphScale& g, const QString& text) {
    PrintAt(c, g.XStart, g.YStart - 1.2 * g.YTickLength - 1.2 * H(c, text), text);
}

namespace {
enum class Along { X, Y };
std::vector<bool> LabelsThatFit(const Canvas& c, Along along, const std::vector<double>& values,
                                const QStringList& texts, double tick) {
    std::vector<double> extents;
    extents.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const auto k = static_cast<qsizetype>(i);
        extents.push_back(k >= texts.size() ? 0 : along == Along::X ? W(c, texts[k]) : H(c, texts[k]));
    }
    const double gap = along == Along::X ? W(c, " ") : H(c, "0") / 4;
    const long long first = values.empty() ? 0 : TickNumber(values.front(), tick);
    return TickLabelsToDraw(values, extents, gap, first);
}

void DrawTicks(Canvas& c, const GraphScale& g, Along along, TickLabels labels) {
    const bool x = along == Along::X;
    const double tick = x ? g.XTick : g.YTick;
    const std::vector<double> values = x ? TickValues(g.XStart, g.XEnd, tick) : TickValues(g.YStart, g.YEnd, tick);
    QStringList texts;
    for (double v : values) texts << TickLabel(v, tick);
    std::vector<bool> draw(values.size(), true);
    if (labels == TickLabels::NoOverlap) draw = LabelsThatFit(c, along, values, texts, tick);
    for (size_t i = 0; i < values.size(); ++i) {
        if (x) {
            DrawXTick(c, g, values[i]);
            if (draw[i]) PrintXTickLabel(c, g, values[i], texts[static_cast<qsizetype>(i)]);
        } else {
            DrawYTick(c, g, values[i]);
            if (draw[i]) PrintYTickLabel(c, g, values[i], texts[static_cast<qsizetype>(i)]);
        }
    }
}
} // namespace

void DrawXTicks(Canvas& c, const GraphScale& g, TickLabels labels) { DrawTicks(c, g, Along::X, labels); }

void DrawYTicks(Canvas& c, const GraphScale& g, TickLabels labels) { DrawTicks(c, g, Along::Y, labels); }

std::vector<bool> XTickLabelsThatFit(const Canvas& c, const std::vector<double>& values, const QStringList& texts,
                                     double tick) {
    return LabelsThatFit(c, Along::X, values, texts, tick);
}

std::vector<bool> YTickLabelsThatFit(const Canvas& c, const std::vector<double>& values, const QStringList& texts,
                                     double tick) {
    return LabelsThatFit(c, Along::Y, values, texts, tick);
}

void DrawGraphAxes(Canvas& c, GraphScale& g, const QString& xTitle, const QString& yTitle, int drawWidth) {
    c.DrawWidth = drawWidth;
    c.DrawStyle = DrawStyle::Solid;
    DrawPlotFrame(c, g);
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    PrintXAxisTitle(c, g, xTitle);
    PrintYAxisTitle(c, g, yTitle);
    DrawXTicks(c, g);
    DrawYTicks(c, g);
}

namespace {
// Whether a point lies on the frame, its edges widened by a rounding's width.
bool OnFrame(double x, double y, const GraphScale& g) {
    const double tx = 1E-9 * std::fabs(g.XEnd - g.XStart), ty = 1E-9 * std::fabs(g.YEnd - g.YStart);
    return x >= std::min(g.XStart, g.XEnd) - tx && x <= std::max(g.XStart, g.XEnd) + tx &&
           y >= std::min(g.YStart, g.YEnd) - ty && y <= std::max(g.YStart, g.YEnd) + ty;
}

// The part of a segment that lies on the frame; false when none does. A segment on it already
// stays as it is; another is cut at the edges by parameter (the Liang-Barsky clip).
bool CutToFrame(ClipSegment& s, const GraphScale& g) {
    if (OnFrame(s.X1, s.Y1, g) && OnFrame(s.X2, s.Y2, g)) return true;
    double t0 = 0, t1 = 1;
    const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.X1 - std::min(g.XStart, g.XEnd), std::max(g.XStart, g.XEnd) - s.X1,
                         s.Y1 - std::min(g.YStart, g.YEnd), std::max(g.YStart, g.YEnd) - s.Y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const ClipSegment whole = s;
    s.X1 = whole.X1 + t0 * dx;
    s.Y1 = whole.Y1 + t0 * dy;
    s.X2 = whole.X1 + t1 * dx;
    s.Y2 = whole.Y1 + t1 * dy;
    return true;
}

// Whether any part of the segment lies within the frame (its edges included).
bool MeetsFrame(const GraphScale& g, double x1, double y1, double x2, double y2) {
    ClipSegment s{x1, y1, x2, y2};
    return CutToFrame(s, g);
}
} // namespace

// The part of the segment to draw; false for none.
static bool PartToDraw(const GraphScale& g, const ClipSegment& segment, ClipSegment& s) {
    s = ClipToFrame(segment, g);
    if (!std::isfinite(s.X1) || !std::isfinite(s.Y1) || !std::isfinite(s.X2) || !std::isfinite(s.Y2)) return false;
    // The cuts lie on the edge lines, not always on the frame's edges: a segment past a corner
    // is cut beyond the corner, and a later cut can override an earlier one that was on the
    // frame. Of what the cuts give, only the part on the frame is drawn; a segment wholly
    // outside leaves its point on an edge where its line touches one, and nothing elsewhere.
    return CutToFrame(s, g);
}

void DrawClippedLine(Canvas& c, const GraphScale& g, const ClipSegment& segment) {
    ClipSegment s;
    if (PartToDraw(g, segment, s)) c.Line(s.X1, s.Y1, s.X2, s.Y2);
}

void DrawClippedLines(Canvas& c, const GraphScale& g, const std::vector<ClipSegment>& segments) {
    std::vector<QLineF> parts;
    parts.reserve(segments.size());
    ClipSegment s;
    for (const ClipSegment& segment : segments)
        if (PartToDraw(g, segment, s)) parts.emplace_back(s.X1, s.Y1, s.X2, s.Y2);
    c.Lines(parts, c.ForeColor);
}

void DrawClippedLine(Canvas& c, const GraphScale& g, double x1, double y1, double x2, double y2) {
    DrawClippedLine(c, g, ClipSegment{x1, y1, x2, y2});
}

void DrawClippedLine(Canvas& c, const GraphScale& g, double x1, double y1, double x2, double y2, ClipOutside outside) {
    if (outside == ClipOutside::DrawNothing && !MeetsFrame(g, x1, y1, x2, y2)) return;
    DrawClippedLine(c, g, ClipSegment{x1, y1, x2, y2});
}

int PrintedLineWidth(const PageSetup& page) { return 3 * page.LineWidth - 1; }
int PrintedThickLineWidth(const PageSetup& page) { return 3 * page.LineWidth + 2; }

void SetGraphPrintFont(Canvas& printer, const PageSetup& page) {
    FontSpec f = printer.Font();
    if (auto choice = GraphPrintFontFor(page.GraphLengthX)) {
        f.Name = choice->Name;
        f.Size = choice->Size;
    }
    f.Bold = page.LineWidth > 1;
    printer.SetFont(f);
}

void SetGraphPrintFont(Printer& printer, const PageSetup& page) { SetGraphPrintFont(printer.canvas(), page); }

bool SetPrinterGraphScale(Canvas& c, int orientation, const PageSetup& page, const GraphScale& g, PrinterGraphScale& p,
                          double heightShare) {
    p = ComputePrinterGraphScale(g, page, orientation, c.ScaleWidth(), c.ScaleHeight(), c.CurrentY, heightShare);
    const ScaleCorners s = PrinterGraphCorners(p);
    if (!IsDrawableScale(s)) return false;
    ApplyScale(c, s);
    return true;
}

bool SetPrinterGraphScale(Printer& printer, const PageSetup& page, const GraphScale& g, PrinterGraphScale& p,
                          double heightShare) {
    return SetPrinterGraphScale(printer.canvas(), printer.Orientation(), page, g, p, heightShare);
}

void ShiftPrinterOriginAfterGraph(Canvas& c, int orientation, const GraphScale& g, PrinterGraphScale& p) {
    const ScaleCorners s = ShiftPrinterGraphOrigin(p, g, orientation);
    if (IsDrawableScale(s))
        ApplyScale(c, s);
    else
        c.ScaleTwips();
    c.CurrentX = 0;
    c.CurrentY = 0;
}

void ShiftPrinterOriginAfterGraph(Printer& printer, const GraphScale& g, PrinterGraphScale& p) {
    ShiftPrinterOriginAfterGraph(printer.canvas(), printer.Orientation(), g, p);
}

void PrintSymbolAt(int column, int code, Canvas& target, const FontSpec& textFont) {
    target.Tab(column);
    PrintSymbolTo(code, target, textFont);
}

void PrintSymbolTo(int code, Canvas& target, const FontSpec& textFont) {
    FontSpec f = target.Font();
    f.Name = "Symbol";
    target.SetFont(f);
    // The canvas shows the Symbol font's codes as their Unicode characters.
    target.Print(QString(QChar(static_cast<char16_t>(code & 0xFF))), false);
    f.Name = textFont.Name;
    target.SetFont(f);
}

} // namespace qv
