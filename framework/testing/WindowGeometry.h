#pragma once
// What a window shows on the screen, measured as it paints (grids in whole pixels): a grid's last
// row or column cut at its edge without a scroll bar to reach it, a file label running under the
// graph picture beside it or beyond the window, and the page heading printed from that label.
#include "Canvas.h"
#include "FlexGrid.h"
#include "Form.h"
#include "RecordingCanvas.h"
#include "SharedState.h"
#include "TablePrinting.h"
#include "Twips.h"
#include <QLabel>
#include <QScrollBar>
#include <cmath>

namespace qv {

// Pixels of the grid's rows (columns) beyond its view while no vertical (horizontal) scroll bar
// reaches them; 0 when all are shown whole or can be scrolled to. Layout is queued: process
// events first.
inline int RowPixelsCut(const FlexGrid& grid) {
    if (grid.verticalScrollBar()->isVisible() && grid.verticalScrollBar()->maximum() > 0) return 0;
    int pixels = 0;
    for (int r = 0; r < grid.Rows(); ++r) pixels += TwipsToPixelsY(grid.RowHeight(r));
    return std::max(0, pixels - grid.viewport()->height());
}
inline int ColumnPixelsCut(const FlexGrid& grid) {
    if (grid.horizontalScrollBar()->isVisible() && grid.horizontalScrollBar()->maximum() > 0) return 0;
    int pixels = 0;
    for (int c = 0; c < grid.Cols(); ++c) pixels += TwipsToPixelsX(grid.ColWidth(c));
    return std::max(0, pixels - grid.viewport()->width());
}

// What is wrong with the lines of a file label: they do not read text, a line is cut at the
// label's edge, or they are taller than the label. "" when none.
inline QString FileLabelLinesFault(const QLabel& label, const QString& text) {
    if (QString(label.text()).remove('\n') != text) return "the label reads " + label.text();
    const QFontMetrics fm(label.font());
    for (const QString& line : label.text().split('\n'))
        if (fm.horizontalAdvance(line) > label.width()) return "a line is cut: " + line;
    if (label.text().count('\n') + 1 > 1 && label.height() < (label.text().count('\n') + 1) * fm.height())
        return "the lines are taller than the label";
    return {};
}

// What is wrong with the window's file label beside its graph picture: it reaches under the
// picture, or its lines are at fault (FileLabelLinesFault). "" when none.
inline QString FileLabelFault(const Form& window, const QString& text) {
    const auto* label = window.findChild<QLabel*>("lblFile");
    const auto* graph = window.findChild<QWidget*>("picGraph");
    if (!label || !graph) return "no file label or graph picture";
    if (label->geometry().right() >= graph->geometry().left()) return "the label runs under the graph";
    return FileLabelLinesFault(*label, text);
}

// The same for a file label centred on the whole window: it reaches beyond the window's edges.
inline QString WindowFileLabelFault(const Form& window, const QString& text) {
    const auto* label = window.findChild<QLabel*>("lblFile");
    if (!label) return "no file label";
    if (label->geometry().left() < 0 || label->geometry().right() >= window.width())
        return "the label runs beyond the window";
    return FileLabelLinesFault(*label, text);
}

// The page heading of the window printed on a recording page: the texts in order.
inline QStringList PrintedHeading(const QWidget& window, const PageSetup& page) {
    RecordingCanvas c(page.PrintableWidth + page.OffsetLeft, page.PrintableHeight + page.OffsetTop);
    PrintTitleAndFileLabels(c, page, window);
    QStringList texts;
    for (const auto& t : c.Texts()) {
        // Each line centred on the printable width (in the recording canvas's metrics).
        const double width = t.text.size() * RecordingCanvas::CharWidthTwipsAt10 * t.font.Size / 10;
        const double centre = t.x1 + width / 2;
        if (std::fabs(centre - (page.OffsetLeft + page.PrintableWidth / 2.0)) > 1) return {"not centred: " + t.text};
        texts << t.text;
    }
    return texts;
}

} // namespace qv
