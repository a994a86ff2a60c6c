/*
 * Keeps the margins, offsets, printable area and graph lengths of a PageSetup in step with the
 * paper. These lengths are held in twips, and the unit matters only when a typed value is
 * converted. The margins come first: offsets and printable area are derived from them, and the
 * graph limits from the printable area, so after a margin change the area must be recomputed
 * before ClipGraphLengths runs.
 */
#include "PageSetup.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {
constexpr double kGraphLimitFactor = 1.3;

// The classic integer assignment: nearest whole number, halves to even, within 16 bits.
int ToInt16(double v) {
    // std::clamp would pass a NaN through, and casting that to int is undefined. Infinities need
    // no test, since the clamp brings them to the ends of the range.
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(v);
    return static_cast<int>(std::clamp(r, -32768.0, 32767.0));
}
} // namespace

const std::array<PrintUnitEntry, 3>& PrintUnits() {
    static const std::array<PrintUnitEntry, 3> units{{
        {"Inch", 1440, "optInch"},
        {"mm", 56.7, "optmm"},
        {"cm", 567, "optcm"},
    }};
    return units;
}

// The match is exact, case included. The result points into the static table, so it stays valid
// and is not the caller's to free.
const PrintUnitEntry* PrintUnit(const QString& unitName) {
    for (const PrintUnitEntry& u : PrintUnits())
        if (unitName == QLatin1String(u.UnitName)) return &u;
    return nullptr;
}

bool SelectPrintUnit(PageSetup& page, const QString& unitName) {
    const PrintUnitEntry* u = PrintUnit(unitName);
    if (!u) return false;
    page.UnitName = u->UnitName;
    page.TwipsPerUnit = u->TwipsPerUnit;
    return true;
}

void ComputePrintableArea(PageSetup& page, const PaperInfo& paper) {
    page.PrintableWidth = paper.PaperWidth - page.MarginLeft - page.MarginRight;
    page.PrintableHeight = paper.PaperHeight - page.MarginTop - page.MarginBottom;
}

// lround takes halves away from zero, unlike ToInt16: a border of 5 twips gives 3, not 2.
int HalfBorderX(const PaperInfo& paper) {
    return static_cast<int>(std::lround((paper.PaperWidth - paper.ScaleWidth) / 2.0));
}

int HalfBorderY(const PaperInfo& paper) {
    return static_cast<int>(std::lround((paper.PaperHeight - paper.ScaleHeight) / 2.0));
}

void ComputePageOffsets(PageSetup& page, const PaperInfo& paper) {
    const int hx = HalfBorderX(paper);
    const int hy = HalfBorderY(paper);
    page.OffsetLeft = page.MarginLeft - hx;
    page.OffsetRight = page.MarginRight - hx;
    page.OffsetTop = page.MarginTop - hy;
    page.OffsetBottom = page.MarginBottom - hy;
}

void SetPageDefaults(PageSetup& page, const PaperInfo& paper, bool setsGraphLengths, double graphLengthY) {
    page.LineWidth = 1;
    page.UnitName = "mm";
    page.TwipsPerUnit = 56.7;
    if (setsGraphLengths) {
        page.GraphLengthX = 5670;
        page.GraphLengthY = graphLengthY;
    }
    // 1134 twips are 20 mm at 56.7 twips per mm. The two calls below read these margins, so they
    // must follow.
    page.MarginTop = page.MarginBottom = page.MarginLeft = page.MarginRight = 1134;
    ComputePageOffsets(page, paper);
    ComputePrintableArea(page, paper);
    page.MarginsOrientation = paper.Orientation;
}

void ApplyPrinterOrientation(PageSetup& page, const PaperInfo& paper) {
    const int o = paper.Orientation;
    if (o != page.MarginsOrientation) {
        // The copies are needed because the assignments below overwrite margins that later ones
        // read. Leaving orientation 1, top 1, left 2, bottom 3, right 4 become 2, 3, 4, 1; the
        // branch for orientation 2 turns them back.
        const int top = page.MarginTop, bottom = page.MarginBottom, left = page.MarginLeft, right = page.MarginRight;
        if (page.MarginsOrientation == 1) {
            page.MarginTop = left;
            page.MarginLeft = bottom;
            page.MarginBottom = right;
            page.MarginRight = top;
            page.MarginsOrientation = o;
        } else if (page.MarginsOrientation == 2) {
            page.MarginTop = right;
            page.MarginRight = bottom;
            page.MarginBottom = left;
            page.MarginLeft = top;
            page.MarginsOrientation = o;
        }
    }
    ComputePrintableArea(page, paper);
}

int MarginTwips(double value, double twipsPerUnit) { return ToInt16(value * twipsPerUnit); }

double GraphLengthLimitX(const PageSetup& page) { return page.PrintableWidth / kGraphLimitFactor; }
double GraphLengthLimitY(const PageSetup& page, int stackedGraphs) {
    // The max keeps a count of 0 from dividing by zero. With a printable height of 13000 and two
    // graphs, each may be 5000 long.
    return page.PrintableHeight / kGraphLimitFactor / std::max(stackedGraphs, 1);
}

void ClipGraphLengths(PageSetup& page, int stackedGraphs) {
    if (page.GraphLengthX > GraphLengthLimitX(page)) page.GraphLengthX = GraphLengthLimitX(page);
    const double limitY = GraphLengthLimitY(page, stackedGraphs);
    if (page.GraphLengthY > limitY) page.GraphLengthY = limitY;
}

void SavePageSetup(PageSetup& page) {
    page.SavedMarginTop = page.MarginTop;
    page.SavedMarginBottom = page.MarginBottom;
    page.SavedMarginLeft = page.MarginLeft;
    page.SavedMarginRight = page.MarginRight;
    page.SavedUnitName = page.UnitName;
    page.SavedTwipsPerUnit = page.TwipsPerUnit;
    page.SavedGraphLengthX = page.GraphLengthX;
    page.SavedGraphLengthY = page.GraphLengthY;
}

void RestorePageSetup(PageSetup& page, const PaperInfo& paper) {
    page.MarginTop = page.SavedMarginTop;
    page.MarginBottom = page.SavedMarginBottom;
    page.MarginLeft = page.SavedMarginLeft;
    page.MarginRight = page.SavedMarginRight;
    page.UnitName = page.SavedUnitName;
    page.TwipsPerUnit = page.SavedTwipsPerUnit;
    page.GraphLengthX = page.SavedGraphLengthX;
    page.GraphLengthY = page.SavedGraphLengthY;
    // The printable area has no saved copy, so it is worked out again from the restored margins.
    ComputePrintableArea(page, paper);
}

void AcceptPageSetup(PageSetup& page, const PaperInfo& paper, std::optional<double> lineWidth) {
    ComputePageOffsets(page, paper);
    page.PrintableWidth = std::min(paper.PaperWidth - page.MarginLeft - page.MarginRight, paper.ScaleWidth);
    page.PrintableHeight = std::min(paper.PaperHeight - page.MarginTop - page.MarginBottom, paper.ScaleHeight);
    if (lineWidth && std::isfinite(*lineWidth)) {
        const int w = ToInt16(*lineWidth);
        // The test comes after rounding, so 0.6 is taken as 1, while 0.5 rounds to 0 and keeps the
        // old width.
        if (w >= 1) page.LineWidth = w;
    }
}

} // namespace qv
