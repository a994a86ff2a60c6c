/*
 * Draws the two regression lines with their points, confidence bands and intersection, and lists
 * the results beside them. Load lays out the window, then draws the picture, then fills the grid,
 * and it keeps the filled table for printing and copying. DrawRidedizozionGraph works on a canvas
 * passed in, so screen and printer share it, and the result rows are built in one place for the
 * short header and the full list. Everything shown is read from VivuvadovState and the shared
 * scale, which must be computed before the window loads.
 */
#include "vivuvadov/frmGraph.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "LineResults.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "Statistics.h"
#include "TextMeasure.h"
#include "vivuvadov/Vivuvadov.h"
#include <algorithm>
#include <cmath>

namespace qv::vivuvadov {

namespace {

// Columns count from 1 and the lists from 0, so column 3 takes entry 2.
QString AxisTitle(const DataTable& t, int column) {
    return t.Headers.value(column - 1) + "  " + t.Dimensions.value(column - 1);
}

// Draws points strictly inside the frame; one lying exactly on an edge is left out. The radius
// follows the abscissa, 0.05 for a range of 10. The fill settings are put back afterwards so that
// later drawing is not affected.
void Points(Canvas& c, const GraphScale& g, const std::vector<double>& x, const std::vector<double>& y, bool filled) {
    const FillStyle fill = c.FillStyle;
    const Color fillColor = c.FillColor;
    c.FillStyle = filled ? FillStyle::Solid : FillStyle::Transparent;
    c.FillColor = c.ForeColor;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (x[i] > g.XStart && x[i] < g.XEnd && y[i] > g.YStart && y[i] < g.YEnd)
            c.Circle(x[i], y[i], g.XRange / 200, c.ForeColor);
    c.FillStyle = fill;
    c.FillColor = fillColor;
}

// Draws one limit of the confidence band, the upper for sign 1 and the lower for -1. The curve is
// approximated by 40 chords of equal width: a range of 80 gives steps of 2, the first from XStart
// to XStart + 2.
void Band(Canvas& c, const GraphScale& g, const RegressionState& line, double sign) {
    const double w = g.XRange / 40;
    for (int k = 1; k <= 40; ++k) {
        const double x0 = g.XStart + (k - 1) * w, x1 = g.XStart + k * w;
        DrawClippedLine(c, g, x0, YFromX(line, x0) + sign * ConfidenceBandY(line, x0), x1,
                        YFromX(line, x1) + sign * ConfidenceBandY(line, x1));
    }
}

QString FS(double v, int digits, int length) { return FormatSignificant(v, digits, length); }

// The significant digits that tell the crossing and its two limits apart: 4, as near 0, or
// where the crossing lies far from 0 against the width of its limits, as many as show that width
// to the three digits 4 give it near 0 (up to the digits a double holds).
int CrossingDigits(const Ridedizozion& r) {
    // For a crossing near 1234 with limits 0.5 apart the orders of magnitude are 3 and -1, which
    // gives 3 + 1 + 3 = 7 digits. A zero crossing or zero width has no usable logarithm and keeps
    // 4.
    const double largest = std::max({std::fabs(r.X), std::fabs(r.LowerLimit), std::fabs(r.UpperLimit)});
    const double width = std::fabs(r.UpperLimit - r.LowerLimit);
    int d = 4;
    if (largest > 0 && width > 0)
        d = static_cast<int>(
            std::clamp(std::floor(std::log10(largest)) - std::floor(std::log10(width)) + 3, 4.0, 15.0));
    // Compares the formatted texts, as rounding can still make different values look alike. Values
    // that are really equal count as apart, otherwise the loop below would add digits up to 15 for
    // nothing.
    const auto apart = [&](int digits) {
        const QString x = FS(r.X, digits, digits + 5);
        return (r.LowerLimit == r.X || FS(r.LowerLimit, digits, digits + 5) != x) &&
               (r.UpperLimit == r.X || FS(r.UpperLimit, digits, digits + 5) != x) &&
               (r.LowerLimit == r.UpperLimit ||
                FS(r.LowerLimit, digits, digits + 5) != FS(r.UpperLimit, digits, digits + 5));
    };
    while (d < 15 && !apart(d)) ++d;
    return d;
}

} // namespace

// Expects the canvas to carry the coordinate scale of s.Scale already when drawing to the screen,
// and leaves it with a solid line of normal width.
void DrawRidedizozionGraph(Canvas& c, GraphTarget kind, const SharedState& s, const VivuvadovState& vs) {
    GraphScale g = s.Scale;
    const bool paper = kind == GraphTarget::Printer;
    const int normal = paper ? PrintedLineWidth(s.Page) : 1;
    const int thick = paper ? PrintedThickLineWidth(s.Page) : 2;
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = normal;
    // The axes take their titles from regression 1's columns, also when regression 2 comes from
    // another file.
    DrawGraphAxes(c, g, AxisTitle(vs.FirstTable, vs.X1Column), AxisTitle(vs.FirstTable, vs.Y1Column), normal);

    // Filled circles mark the first regression and hollow ones the second.
    Points(c, g, vs.X1, vs.Y1, true);
    Points(c, g, vs.X2, vs.Y2, false);
    for (const RegressionState* line : {&vs.Line1, &vs.Line2})
        DrawClippedLine(c, g, g.XStart, YFromX(*line, g.XStart), g.XEnd, YFromX(*line, g.XEnd));

    c.DrawStyle = DrawStyle::Dot;
    c.DrawWidth = 1;
    for (const RegressionState* line : {&vs.Line1, &vs.Line2}) {
        Band(c, g, *line, 1);
        Band(c, g, *line, -1);
    }

    const Ridedizozion& r = vs.Crossing;
    // The overlap part is drawn from a complete table only, since the code below reads fixed row
    // positions.
    if (r.Table.size() == OverlapRows) {
        c.DrawStyle = DrawStyle::Solid;
        c.DrawWidth = normal;
        const double ys = r.Y;
        // The curve climbs a quarter of the ordinate range, on the side of the crossing with room.
        const double o = ys > g.YStart + g.YRange / 2 ? -g.YRange / 5 : g.YRange / 5;
        // With a range of 0 to 100 and a crossing at 70, the offset is -20 and the curve runs from
        // 50 at 0 percent to 75 at 100 percent.
        const auto curveY = [&](double percent) { return ys + o + percent * g.YRange / 400; };
        // The curve's table reaches far beyond the frame: a piece outside is not drawn, since its
        // trace along the edge would land past the frame's corner.
        for (int i = 1; i < OverlapRows - 1; ++i)
            DrawClippedLine(c, g, r.Table[i - 1].X, curveY(r.Table[i - 1].Cumulative), r.Table[i].X,
                            curveY(r.Table[i].Cumulative), ClipOutside::DrawNothing);
        c.DrawWidth = thick;
        // The thick bar at the height of the crossing spans its confidence interval.
        DrawClippedLine(c, g, r.LowerLimit, ys, r.UpperLimit, ys);
        c.DrawWidth = normal;
        // The height of the curve at the crossing comes from row 249, so a change in how the table
        // is laid out must be carried over to this index.
        DrawClippedLine(c, g, r.X, ys - g.YTickLength, r.X, curveY(r.Table[249].Cumulative) + g.YTickLength);
        c.DrawStyle = DrawStyle::Dot;
        c.DrawWidth = 1;
        DrawClippedLine(c, g, r.LowerLimit, ys - g.YTickLength, r.LowerLimit, curveY(r.LowerPercent) + g.YTickLength);
        DrawClippedLine(c, g, r.UpperLimit, ys - g.YTickLength, r.UpperLimit, curveY(r.UpperPercent) + g.YTickLength);
    }
    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = normal;
}

// The header's 9 rows need no crossing; its digits are worked out after the early return. The
// abscissa and its two limits share one digit count so that they can be compared, and CI is half
// the distance between the limits, 0.2 for 2.1 and 2.5.
std::vector<std::pair<QString, QString>> RidedizozionResultRows(const SharedState&, const VivuvadovState& vs,
                                                                bool headerOnly) {
    const RegressionState& l1 = vs.Line1;
    const RegressionState& l2 = vs.Line2;
    const Ridedizozion& r = vs.Crossing;
    std::vector<std::pair<QString, QString>> rows = {
        {"abscissa 1 is column", QString::number(vs.X1Column)},
        {"ordinate 1 is column", QString::number(vs.Y1Column)},
        {"number of data points 1", QString::number(vs.X1.size())},
        {"Student's t 1", FS(l1.t, 3, 8)},
        {"abscissa 2 is column", QString::number(vs.X2Column)},
        {"ordinate 2 is column", QString::number(vs.Y2Column)},
        {"number of data points 2", QString::number(vs.X2.size())},
        {"Student's t 2", FS(l2.t, 3, 8)},
        {"Probability of error", PlainNumberText(l1.p)},
    };
    if (headerOnly) return rows;
    const int digits = CrossingDigits(r);
    const std::vector<std::pair<QString, QString>> more = {
        {"", ""},
        {"slope 1", FS(l1.b, 4, 9)},
        {"intercept1", FS(l1.a, 5, 10)},
        {"residual std. dev. 1", " \u00B1" + FS(std::sqrt(l1.s2), 3, 8)},
        {"slope 2", FS(l2.b, 4, 9)},
        {"intercept2", FS(l2.a, 5, 10)},
        {"residual std. dev. 2", " \u00B1" + FS(std::sqrt(l2.s2), 3, 8)},
        {"", ""},
        {"intersection point", ""},
        {"abscissa", FS(r.X, digits, digits + 5)},
        {"ordinate", FS(r.Y, 4, 9)},
        {"CI", "\u00B1" + FS((r.UpperLimit - r.LowerLimit) / 2, 3, 8)},
        {"CL", FS(r.LowerLimit, digits, digits + 5) + " ... " + FS(r.UpperLimit, digits, digits + 5)},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

TableDescription RidedizozionResultsTable(const SharedState& state, const VivuvadovState& vs, bool headerOnly) {
    const auto rows = RidedizozionResultRows(state, vs, headerOnly);
    // The lambda refers to the local rows, so the cells have to be read before this function
    // returns.
    return TwoColumnResultsTable(static_cast<int>(rows.size()), [&rows](int r, int c) {
        return c == 0 ? rows[size_t(r)].first : rows[size_t(r)].second;
    });
}

// Places the grid under the lower of the file labels. It tests isHidden and not isVisible, because
// a child of a window not yet shown counts as invisible in Qt.
TableDescription FillRegressionHeader(Form& window, FlexGrid& grid, const VivuvadovState& vs) {
    SharedState& s = window.program().state();
    QLabel* lower = window.findChild<QLabel*>("lblFile");
    if (auto* second = window.findChild<QLabel*>("lblFile2"); second && !second->isHidden()) lower = second;
    PlaceResultsGrid(window, grid, lower);
    TableDescription table = RidedizozionResultsTable(s, vs, true);
    FillGrid(grid, table);
    return table;
}

TableDescription FillRidedizozionResults(Form& window, FlexGrid& grid, const VivuvadovState& vs) {
    TableDescription table = RidedizozionResultsTable(window.program().state(), vs, false);
    FillGrid(grid, table);
    return table;
}

frmGraph::frmGraph(VivuvadovProgram& vivuvadov) : Form(vivuvadov.program(), "frmGraph"), vivuvadov_(vivuvadov) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    lblFile2 = MakeLabel(this, "lblFile2");
    StyleLabel(lblFile2, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    picGraph = MakeGraphPicture(this, "picGraph");
    grdResults = MakeResultsGrid(this, 9);
}

// Sizes the window first, since the square picture is derived from its height: a window 15000 by
// 10000 twips gives a side of 9520, placed at 5350 from the left.
void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    VivuvadovState& vs = vivuvadov_.st;
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = HeightTwips() - 30 - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    picGraph->show();

    SetTitleLabel(*this, lblTitle, "Ridedizozion of 2 Regression Lines", 1);
    // Set back to regression 1 before the label is made, so that the upper label names file 1 even
    // after table 2 was on show.
    vs.ValuesRegression = "1";
    SetRegressionFileLabel(*this, lblFile, 1, vs);
    if (vs.SeparateFiles && vs.SecondFileShown) {
        SetSecondFileLabel(*this, lblFile2, lblFile, 1, vs);
        lblFile2->show();
    } else {
        lblFile2->hide();
    }

    picGraph->Cls();
    // The scale must be set before drawing, which gives its positions in data units.
    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    DrawRidedizozionGraph(picGraph->canvas(), GraphTarget::Screen, s, vs);
    picGraph->update();

    // The header call positions the grid; the next one replaces its rows with the full list, whose
    // description is kept in results_.
    FillRegressionHeader(*this, *grdResults, vs);
    results_ = FillRidedizozionResults(*this, *grdResults, vs);
    ShowResultsGrid(*this, *grdResults, WidthTwips() - side - 130);
}

// The pointer refers to a member, so it holds while the form exists and its contents change with
// the next Load. Other grid names give null.
const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::vivuvadov
