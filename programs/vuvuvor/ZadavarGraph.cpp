/*
 * Draws the points and the new vector on a canvas and prepares the texts for the results and
 * values grids. The functions read SharedState and ZadavarState and change neither the points nor
 * the new values, so they can be called again for screen or paper. Drawing is in data units, so
 * the caller must have set the canvas scale from state.Scale beforehand. ZadavarState::Computed()
 * guards the reads of NewY, which may be empty.
 */
#include "vuvuvor/ZadavarGraph.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include <QPointF>

namespace qv::vuvuvor {

namespace {
// Columns count from 1 while the header lists count from 0; column 0 means none is chosen and
// gives an empty title.
QString AxisTitle(const DataTable& t, int column) {
    if (column < 1) return {};
    return t.Headers.value(column - 1) + "  " + t.Dimensions.value(column - 1);
}
} // namespace

void DrawZadavarGraph(Canvas& c, bool onPaper, SharedState& state, const ZadavarState& z) {
    GraphScale& g = state.Scale;
    const int lineWidth = onPaper ? 3 * state.Page.LineWidth : 1;
    DrawGraphAxes(c, g, AxisTitle(state.Table, state.XColumn), AxisTitle(state.Table, state.YColumn), lineWidth);

    std::vector<QPointF> points;
    for (size_t i = 0; i < z.PointX.size(); ++i)
        if (IsInsideFrame(z.PointX[i], z.PointY[i], g)) points.emplace_back(z.PointX[i], z.PointY[i]);
    // Solid filling is for the marks alone and is set back to transparent right after them.
    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    c.Marks(points, g.XRange / 200, c.ForeColor);
    c.FillStyle = FillStyle::Transparent;

    // The new vector only while it waits to be attached.
    if (state.RoadState != "Calc" || !z.Computed()) return;
    // Half the width and height of a cross, one hundredth of each range: an x range of 50 gives
    // 0.5, so the cross is 1 wide. Separate values keep its proportions when the x and y units
    // differ.
    const double dx = g.XRange / 100, dy = g.YRange / 100;
    for (size_t i = 0; i < z.PointX.size(); ++i) {
        const double x = z.PointX[i], y = z.NewY[i];
        if (!IsInsideFrame(x, y, g)) continue;
        c.Line(x - dx, y - dy, x + dx, y + dy);
        c.Line(x + dx, y - dy, x - dx, y + dy);
    }
    const double base = z.ResidualPosition;
    c.Line(g.XStart, base, g.XEnd, base);
    for (size_t i = 0; i < z.PointX.size(); ++i) {
        const double x = z.PointX[i];
        // Positive when the measured value is the larger, so the bar then rises. For y = 12, a new
        // value of 10, factor 1 and base 5 it runs from 5 to 7.
        const double d = z.ResidualFactor * (z.PointY[i] - z.NewY[i]);
        // A bar may reach past the frame even where its point lies inside, so bar and cap are
        // clipped instead of skipped as the crosses are.
        DrawClippedLine(c, g, x, base, x, base + d);
        DrawClippedLine(c, g, x - g.XTickLength / 2, base + d, x + g.XTickLength / 2, base + d);
    }
    c.DrawWidth = lineWidth;
}

// The two empty pairs are blank separator rows. They count towards the eight rows for which both
// windows create their grid, so a row added here concerns those constructors too.
std::vector<std::pair<QString, QString>> ZadavarResultRows(const SharedState& state, const ZadavarState& z) {
    return {
        {"abscissa is column", QString::number(state.XColumn)},
        {"ordinate is column", QString::number(state.YColumn)},
        {"number of data points", QString::number(z.PointCount())},
        {},
        {"data set", z.DataCalculation == "Original" ? QString("original") : z.DataFormula.Formula},
        {"standard deviation", z.NoiseSDType == "Fixed" ? PlainNumberText(z.FixedSD) : z.SDFormula.Formula},
        {},
        {"Factor for residuals", PlainNumberText(z.ResidualFactor)},
    };
}

std::vector<std::vector<QString>> ZadavarValuesTexts(const SharedState& state, const ZadavarState& z) {
    const DataTable& t = state.Table;
    const auto header = [&](int c) { return c >= 1 ? t.Headers.value(c - 1) : QString(); };
    const auto dimension = [&](int c) { return c >= 1 ? t.Dimensions.value(c - 1) : QString(); };
    // With rounding on, the table's own digit count applies. Otherwise the plain text goes through
    // the quiet parser, and is kept as it is if the parser gives nothing.
    const auto shown = [&](double v) {
        if (t.RoundingOn) return FormatSignificant(v, t.RoundingDigits, t.RoundingDigits + 5);
        const ParseResult r = ParseNumberQuiet(PlainNumberText(v));
        return r ? *r : PlainNumberText(v);
    };
    const QString yh = header(state.YColumn), yd = dimension(state.YColumn);
    // The residual column holds y - y', and is headed so.
    std::vector<std::vector<QString>> rows = {
        {"i ", "Abscissa x(i)", "Original y(i)", "Modified Y(x(i))", "Residuals y(i)-Y(x(i))"},
        {"", header(state.XColumn), yh, yh, "abs."},
        {"", dimension(state.XColumn), yd, yd, yd},
    };
    // Asks for a complete vector and not for RoadState "Calc", so the last two columns can be
    // filled when the graph draws no crosses. Without a vector they stay empty but the rows keep
    // five cells.
    const bool computed = z.Computed();
    for (size_t i = 0; i < z.PointX.size(); ++i)
        rows.push_back({QString::number(i + 1), shown(z.PointX[i]), shown(z.PointY[i]),
                        computed ? FormatSignificant(z.NewY[i], 5, 10) : QString(),
                        computed ? FormatSignificant(z.PointY[i] - z.NewY[i], 3, 8) : QString()});
    return rows;
}

} // namespace qv::vuvuvor
