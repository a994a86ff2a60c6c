/*
 * Builds a callback that prints a comment's lines under a table, the block centred by its widest
 * line and the lines sharing one left edge.
 */
#include "PrintCommentBelowTable.h"
#include "Canvas.h"
#include <algorithm>
#include <cmath>

namespace qv {

std::function<void(Canvas&, const TableLayout&)> PrintCommentBelowTable(const PageSetup& page, const QString& comment,
                                                                        const FontSpec& font) {
    if (comment.isEmpty()) return {};
    // The page setup is captured by reference and must outlive the callback; the lines and the
    // font are copies.
    return [&page, lines = comment.split('\n'), font](Canvas& c, const TableLayout& t) {
        const FontSpec before = c.Font();
        c.SetFont(font);
        double width = 0;
        for (const QString& line : lines) width = std::max(width, std::fabs(c.TextWidth(line)));
        const double left = page.OffsetLeft + (page.PrintableWidth - width) / 2;
        c.CurrentY = t.TableBottom + 500;
        for (const QString& line : lines) {
            c.CurrentX = left;
            c.Print(line);
        }
        c.SetFont(before);
    };
}

} // namespace qv
