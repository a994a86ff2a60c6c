#include "gridcube/CellDrawing.h"
#include "GraphPrimitives.h"
#include <cmath>

namespace qv::gridcube {

void SetCellGraphScale(Canvas& c, const GraphScale& g) {
    c.Scale(g.XStart - 0.15 * g.XRange, g.YEnd + 0.075 * g.YRange, g.XStart + 1.05 * g.XRange,
            g.YEnd - 1.125 * g.YRange);
}

double ScreenBarWidth(const GraphScale& g, int n, double width, int tpp) {
    if (width <= 0 || n < 1 || tpp < 1) return 0;
    const double p = width / 1.9 / n / 6 / tpp;
    return std::floor(p + 1) * tpp / width * g.XRange;
}

double BarShare(double value, const BarScale& b) {
    if (value > b.End) return 1;
    if (!(b.Range > 0) || value < b.Start) return 0;
    return (value - b.Start) / b.Range;
}

void DrawCellGrid(Canvas& c, SharedState& s, const GridcubeState& grid, double barWidth, double widthTwips,
                  int lineWidth) {
    GraphScale& g = s.Scale;
    const DataTable& t = s.Table;
    const CellPoints& p = grid.Points;
    const int n = grid.CellsPerAxis;
    const auto title = [&t](int col) {
        return col >= 1 && col <= t.ColumnCount ? t.Headers[col - 1] + "  " + t.Dimensions[col - 1] : QString();
    };
    c.DrawStyle = DrawStyle::Solid;
    DrawGraphAxes(c, g, title(p.XColumn), title(p.YColumn), lineWidth);
    c.DrawWidth = lineWidth;
    c.DrawStyle = DrawStyle::Solid;
    for (int k = 1; k <= n; ++k) {
        const double x = g.XStart + double(k) / n * g.XRange;
        const double y = g.YStart + double(k) / n * g.YRange;
        c.Line(x, g.YStart, x, g.YEnd);
        c.Line(g.XStart, y, g.XEnd, y);
    }
    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dot;
    for (int k = 1; k <= n; ++k) {
        const double x = g.XStart + double(k) / n * g.XRange - 2 * barWidth;
        c.Line(x, g.YStart, x, g.YEnd);
    }
    c.DrawWidth = lineWidth;
    c.DrawStyle = DrawStyle::Solid;
    const int w = static_cast<int>(widthTwips / 1.9 / n);
    FontSpec font{"Arial", 14, false, false};
    if (w <= 600)
        font = {"Arial Narrow", 8, false, false};
    else if (w <= 1000)
        font.Size = 10;
    else if (w <= 2000)
        font.Size = 12;
    c.SetFont(font);
    const double cellHeight = g.YRange / n;
    const auto bar = [&](double x0, double y0, double value, const BarScale& scale, Color color) {
        const double share = BarShare(value, scale);
        if (share <= 0) return;
        c.Box(x0, y0, x0 + barWidth, y0 + share * cellHeight, color, true);
    };
    const GridcubeState& d = grid;
    for (int ix = 1; ix <= n; ++ix)
        for (int iy = 1; iy <= n; ++iy) {
            const CellStatistic& cell = d.Cell(ix, iy);
            if (cell.N <= 0) continue; // an empty cell has no mean to show
            if (d.Display.ShowCounts) {
                const QString text = " " + QString::number(cell.N);
                c.CurrentX = g.XStart + (ix - 0.5) / n * g.XRange - barWidth - c.TextWidth(text) / 2;
                c.CurrentY = g.YStart + (iy - 0.3) / n * g.YRange;
                c.Print(text);
            }
            const double x0 = g.XStart + double(ix) / n * g.XRange - 2 * barWidth;
            const double y0 = g.YStart + (iy - 1.0) / n * g.YRange;
            if (d.Display.ShowMeanBars) bar(x0, y0, cell.Mean, d.Bars.Mean, ColorBlack);
            if (d.Display.ShowSDBars && cell.N >= 2) bar(x0 + barWidth, y0, cell.SD, d.Bars.SD, RGB(128, 128, 128));
        }
    c.FillStyle = FillStyle::Transparent;
}

} // namespace qv::gridcube
