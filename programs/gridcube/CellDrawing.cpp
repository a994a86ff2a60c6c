/*
 * Draws the grid of cells with a count and two bars per cell, working in the units of the graph's
 * axes. SetCellGraphScale has to be applied to the canvas first, and the bar width is handed to
 * DrawCellGrid in abscissa units, as ScreenBarWidth returns it. DrawCellGrid lays down axes, grid
 * lines and dotted bar zones, then goes through the cells column by column and turns means and SDs
 * into bar heights with BarShare.
 */
#include "gridcube/CellDrawing.h"
#include "GraphPrimitives.h"
#include <QHash>
#include <QLineF>
#include <cmath>
#include <vector>

namespace qv::gridcube {

// The window is 1.2 times the graph in both directions. Beside the graph 0.15 of XRange is left
// free at the left and 0.05 at the right; 0.075 of YRange is free above and 0.125 below.
void SetCellGraphScale(Canvas& c, const GraphScale& g) {
    c.Scale(g.XStart - 0.15 * g.XRange, g.YEnd + 0.075 * g.YRange, g.XStart + 1.05 * g.XRange,
            g.YEnd - 1.125 * g.YRange);
}

double ScreenBarWidth(const GraphScale& g, int n, double width, int tpp) {
    if (width <= 0 || n < 1 || tpp < 1) return 0;
    // The bar's width in pixels before rounding. floor(p + 1) below makes it at least one pixel:
    // width 5700, n 10 and 15 twips per pixel give p = 3.33, so 4 pixels or 60 twips, about 0.0105
    // of XRange.
    const double p = width / 1.9 / n / 6 / tpp;
    return std::floor(p + 1) * tpp / width * g.XRange;
}

double BarShare(double value, const BarScale& b) {
    // Tested before the range, so a value above End fills the cell even when the range is 0. With
    // Start 2, End 6 and Range 4, a value of 3 gives a quarter of the cell height.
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
    // Columns count from 1; a number outside the table, such as 0, gives an empty title instead of
    // reading past the headers.
    const auto title = [&t](int col) {
        return col >= 1 && col <= t.ColumnCount ? t.Headers[col - 1] + "  " + t.Dimensions[col - 1] : QString();
    };
    c.DrawStyle = DrawStyle::Solid;
    DrawGraphAxes(c, g, title(p.XColumn), title(p.YColumn), lineWidth);
    // Set again so that the grid lines do not depend on what DrawGraphAxes leaves behind.
    c.DrawWidth = lineWidth;
    c.DrawStyle = DrawStyle::Solid;
    // At 181 cells a side every part of the grid is thousands of calls: each kind goes in batches.
    std::vector<QLineF> lines;
    for (int k = 1; k <= n; ++k) {
        const double x = g.XStart + double(k) / n * g.XRange;
        const double y = g.YStart + double(k) / n * g.YRange;
        lines.emplace_back(x, g.YStart, x, g.YEnd);
        lines.emplace_back(g.XStart, y, g.XEnd, y);
    }
    c.Lines(lines, c.ForeColor);
    lines.clear();
    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dot;
    for (int k = 1; k <= n; ++k) {
        // Two bar widths left of each cell's right edge: the mean bar starts on this line and the
        // SD bar ends on the edge.
        const double x = g.XStart + double(k) / n * g.XRange - 2 * barWidth;
        lines.emplace_back(x, g.YStart, x, g.YEnd);
    }
    c.Lines(lines, c.ForeColor);
    c.DrawWidth = lineWidth;
    c.DrawStyle = DrawStyle::Solid;
    // The cell's width in twips, so n must not be 0. Width 11400 with 10 cells gives 600 and the
    // narrow font; with 5 cells it gives 1200 and size 12.
    const int w = static_cast<int>(widthTwips / 1.9 / n);
    FontSpec font{"Arial", 14, false, false};
    if (w <= 600)
        font = {"Arial Narrow", 8, false, false};
    else if (w <= 1000)
        font.Size = 10;
    else if (w <= 2000)
        font.Size = 12;
    // Must come before the counts are measured, since the stored half widths hold only for this
    // font.
    c.SetFont(font);
    const double cellHeight = g.YRange / n;
    const GridcubeState& d = grid;
    // The counts are few different numbers: each text made and measured once.
    struct CountText {
        QString text;
        double halfWidth;
    };
    QHash<int, CountText> countTexts;
    std::vector<PlacedText> counts;
    std::vector<BoxCorners> means, sds;
    const auto bar = [&](std::vector<BoxCorners>& bars, double x0, double y0, double value, const BarScale& scale) {
        // A share of 0 adds no box, so a value at or below Start leaves no bar, not even a flat
        // one.
        const double share = BarShare(value, scale);
        if (share > 0) bars.push_back({x0, y0, x0 + barWidth, y0 + share * cellHeight});
    };
    // Column by column: a column's counts, then its bars over them, as the cells of a column
    // follow one another.
    for (int ix = 1; ix <= n; ++ix) {
        for (int iy = 1; iy <= n; ++iy) {
            const CellStatistic& cell = d.Cell(ix, iy);
            if (cell.N <= 0) continue; // an empty cell has no mean to show
            if (d.Display.ShowCounts) {
                const int count = static_cast<int>(cell.N);
                auto known = countTexts.constFind(count);
                if (known == countTexts.constEnd()) {
                    const QString text = " " + QString::number(count);
                    known = countTexts.insert(count, {text, c.TextWidth(text) / 2});
                }
                // Centres the text in the part of the cell left of the bars: the middle of the
                // cell, moved left by one bar width, which is half of the two bars' zone.
                counts.push_back({g.XStart + (ix - 0.5) / n * g.XRange - barWidth - known->halfWidth,
                                  g.YStart + (iy - 0.3) / n * g.YRange, known->text});
            }
            const double x0 = g.XStart + double(ix) / n * g.XRange - 2 * barWidth;
            const double y0 = g.YStart + (iy - 1.0) / n * g.YRange;
            if (d.Display.ShowMeanBars) bar(means, x0, y0, cell.Mean, d.Bars.Mean);
            // A single value has no standard deviation, so its SD bar is left out while its mean
            // bar stays.
            if (d.Display.ShowSDBars && cell.N >= 2) bar(sds, x0 + barWidth, y0, cell.SD, d.Bars.SD);
        }
        c.PrintTexts(counts);
        c.FillBoxes(means, ColorBlack);
        c.FillBoxes(sds, RGB(128, 128, 128));
        counts.clear();
        means.clear();
        sds.clear();
    }
    c.FillStyle = FillStyle::Transparent;
}

} // namespace qv::gridcube
