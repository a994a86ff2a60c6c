/*
 * Draws an already computed ScanState on a Canvas and supplies the wording that goes with it.
 * DrawScan picks one of three routines by view mode; each draws the axes and marks first, which
 * also settles the tick lengths in scan.Scale, and then its curves. No t value is calculated here,
 * so ScanParameter must have filled the state for the same view mode beforehand. Title and comment
 * come from one table that is searched by view mode.
 */
#include "duomean/ScanGraph.h"
#include "GraphPrimitives.h"
#include <cmath>

namespace qv::duomean {

namespace {

// mode refers to a constant of Scan.h, which lives as long as the program, so a row needs no copy
// of its own.
struct ScanText {
    const QString& mode;
    const char* title;
    const char* name;
    const char* lead;
};
const ScanText ScanTexts[] = {
    {ScanMean1, "Variation of Mean 1", "Mean 1.", "If for any Mean 1  t>tcrit, "},
    {ScanMean2, "Variation of Mean 2", "Mean 2.", "If for any Mean 2  t>tcrit, "},
    {ScanStdv1, "Variation of Std. Dev. 1", "Std. Dev. 1.", "If for any Std. Dev. 1  t>tcrit, "},
    {ScanStdv2, "Variation of Std. Dev. 2", "Std. Dev. 2", "If for any Std. Dev. 2  t>tcrit, "},
    {ScanN1, "Variation of N 1", "N 1.", "If for any N 1  t>tcrit, "},
    {ScanN2, "Variation of N 2", "N 2.", "If for any N 2  t>tcrit, "},
};

// Null for a name outside the table, so a caller has to test the result before using it.
const ScanText* TextOf(const QString& viewMode) {
    for (const ScanText& t : ScanTexts)
        if (t.mode == viewMode) return &t;
    return nullptr;
}

// The scanned input's value of each data set, the scanned set's first.
std::pair<double, double> MarkValues(const DuomeanInput& in, const QString& viewMode) {
    if (viewMode == ScanMean1) return {in.Mean1, in.Mean2};
    if (viewMode == ScanMean2) return {in.Mean2, in.Mean1};
    if (viewMode == ScanStdv1) return {in.S1, in.S2};
    if (viewMode == ScanStdv2) return {in.S2, in.S1};
    if (viewMode == ScanN1) return {in.N1, in.N2};
    // N 2 is what remains: a name not matched above would get these values too.
    return {in.N2, in.N1};
}

void DrawAxesAndMarks(Canvas& c, ScanState& scan, const DuomeanInput& input, const QString& viewMode,
                      ScanLineWidths widths) {
    GraphScale& g = scan.Scale;
    const ScanText* text = TextOf(viewMode);
    DrawGraphAxes(c, g, text ? text->title : "", "Resulting t", widths.Thin);
    // The marks have to follow DrawGraphAxes, because their height is taken from the tick length
    // that call sets. With a t range of 10 the tick is 10 / 50 = 0.2 and a mark reaches up to 0.6.
    const auto [scanned, other] = MarkValues(input, viewMode);
    c.DrawWidth = widths.Bold;
    c.Line(scanned, 0, scanned, 3 * g.YTickLength);
    c.DrawWidth = widths.Thin;
    c.Line(other, 0, other, 3 * g.YTickLength);
}

} // namespace

QString ScanAxisTitle(const QString& viewMode) {
    const ScanText* t = TextOf(viewMode);
    return t ? t->title : QString();
}

QString ScanComment(const QString& viewMode) {
    const ScanText* t = TextOf(viewMode);
    if (!t) return QString();
    const bool counts = viewMode == ScanN1 || viewMode == ScanN2;
    const QString first =
        QString("Comment:") + "\n" +
        (counts ? "Bold circles give the calculated t-factor" : "Bold lines give the calculated t-factor") + "\n" +
        "as a function of ";
    // The line breaks are set by hand: frmGraph shows this text in a label without word wrap and
    // measures its height from these lines.
    const QString thin = QString("Thin lines respresent the critical t-factors") + "\n" +
                         "for the appropriate equations." + "\n" + "Both are calculated using all relevant equations.";
    const QString last = QString("the difference") + "\n" + "of means is significant on the p = 0.05 level.";
    return first + t->name + "\n" + thin + "\n" + "\n" + t->lead + last;
}

void DrawMeanScan(Canvas& c, ScanState& scan, const DuomeanInput& input, const QString& viewMode,
                  ScanLineWidths widths) {
    DrawAxesAndMarks(c, scan, input, viewMode, widths);
    const GraphScale& g = scan.Scale;
    // The two segments join points 1, 2 and 3, and index 0 holds no point, so four entries are the
    // minimum.
    if (scan.ScanX.size() < 4) return;
    c.DrawWidth = widths.Bold;
    for (size_t s = 3; s < ScanSeriesCount; ++s)
        for (size_t i = 1; i <= 2; ++i)
            DrawClippedLine(c, g, scan.ScanX[i], scan.ScanY[s][i], scan.ScanX[i + 1], scan.ScanY[s][i + 1]);
    c.DrawWidth = widths.Thin;
    // The critical t depends on the degrees of freedom and not on a mean, so its value at point 1
    // holds for the full width.
    for (size_t k = 0; k < SlotCount; ++k) c.Line(g.XStart, scan.ScanY[k][1], g.XEnd, scan.ScanY[k][1]);
}

void DrawSdScan(Canvas& c, ScanState& scan, const DuomeanInput& input, const QString& viewMode, ScanLineWidths widths) {
    DrawAxesAndMarks(c, scan, input, viewMode, widths);
    const GraphScale& g = scan.Scale;
    if (scan.ScanX.empty()) return;
    // A negative PointCount is raised to 0 before the cast, which would otherwise turn it into a
    // huge index. 500 points in a vector of 501 give last = 500, hence 499 segments per series.
    const size_t last = std::min(static_cast<size_t>(std::max(scan.PointCount, 0)), scan.ScanX.size() - 1);
    const auto series = [&](size_t s) {
        for (size_t i = 2; i <= last; ++i)
            DrawClippedLine(c, g, scan.ScanX[i - 1], scan.ScanY[s][i - 1], scan.ScanX[i], scan.ScanY[s][i]);
    };
    c.DrawWidth = widths.Bold;
    for (size_t s = 3; s < ScanSeriesCount; ++s) series(s);
    c.DrawWidth = widths.Thin;
    for (size_t s = 0; s < 3; ++s) series(s);
}

void DrawNScan(Canvas& c, ScanState& scan, const DuomeanInput& input, const QString& viewMode, ScanLineWidths widths) {
    DrawAxesAndMarks(c, scan, input, viewMode, widths);
    const GraphScale& g = scan.Scale;
    if (scan.ScanY[0].empty()) return;
    // Here the index is the count itself, so the right end of the axis is also the last index,
    // limited to what series 1 holds. An axis ending at 20 gives circles for 2 to 20.
    const size_t end = std::min(static_cast<size_t>(std::max(g.XEnd, 0.0)), scan.ScanY[0].size() - 1);
    c.DrawWidth = widths.Bold;
    for (size_t s = 3; s < ScanSeriesCount; ++s)
        for (size_t n = 2; n <= end; ++n)
            c.Circle(static_cast<double>(n), scan.ScanY[s][n], g.XRange / 200, c.ForeColor);
    c.DrawWidth = widths.Thin;
    // Counts start at 2, the fewest that give a standard deviation, so the first segment runs from
    // 2 to 3 and the loop begins at its right end.
    for (size_t s = 0; s < 3; ++s)
        for (size_t n = 3; n <= end; ++n)
            DrawClippedLine(c, g, static_cast<double>(n - 1), scan.ScanY[s][n - 1], static_cast<double>(n),
                            scan.ScanY[s][n]);
}

void DrawScan(Canvas& c, ScanState& scan, const DuomeanInput& input, const QString& viewMode, ScanLineWidths widths) {
    if (viewMode == ScanMean1 || viewMode == ScanMean2) DrawMeanScan(c, scan, input, viewMode, widths);
    if (viewMode == ScanStdv1 || viewMode == ScanStdv2) DrawSdScan(c, scan, input, viewMode, widths);
    if (viewMode == ScanN1 || viewMode == ScanN2) DrawNScan(c, scan, input, viewMode, widths);
}

} // namespace qv::duomean
