#include "PageSetup.h"
#include <cmath>

namespace qv {

void ComputePrintableArea(PageSetup& page, const PaperInfo& paper) {
    page.PrintableWidth = paper.PaperWidth - page.MarginLeft - page.MarginRight;
    page.PrintableHeight = paper.PaperHeight - page.MarginTop - page.MarginBottom;
}

void SetPageDefaults(PageSetup& page, const PaperInfo& paper, bool setsGraphLengths, double graphLengthY) {
    page.LineWidth = 1;
    page.UnitName = "mm";
    page.TwipsPerUnit = 56.7;
    if (setsGraphLengths) {
        page.GraphLengthX = 5670;
        page.GraphLengthY = graphLengthY;
    }
    page.MarginTop = page.MarginBottom = page.MarginLeft = page.MarginRight = 1134;
    int hx = static_cast<int>(std::lround((paper.PaperWidth - paper.ScaleWidth) / 2.0));
    page.OffsetLeft = page.MarginLeft - hx;
    page.OffsetRight = page.MarginRight - hx;
    int hy = static_cast<int>(std::lround((paper.PaperHeight - paper.ScaleHeight) / 2.0));
    page.OffsetTop = page.MarginTop - hy;
    page.OffsetBottom = page.MarginBottom - hy;
    ComputePrintableArea(page, paper);
    page.MarginsOrientation = paper.Orientation;
}

} // namespace qv
