#include "Placement.h"
#include "Form.h"
#include "PictureBox.h"
#include "Twips.h"
#include <QMdiSubWindow>
#include <cmath>
#include <limits>
#include <vector>

namespace qv {

std::optional<QPoint> FreePlace(const QSize& size, const QRect& area, const QList<QRect>& taken,
                                const QPoint& preferred, int gap) {
    const int w = size.width(), h = size.height();
    if (w > area.width() || h > area.height()) return std::nullopt;
    QList<QRect> keep;
    for (const QRect& r : taken)
        if (!r.isEmpty()) keep << r.adjusted(-gap, -gap, gap, gap);
    // A nearest free place touches an edge of the area or of a taken box on each axis, unless it
    // is the preferred place itself.
    std::vector<int> xs{preferred.x(), area.left(), area.right() + 1 - w};
    std::vector<int> ys{preferred.y(), area.top(), area.bottom() + 1 - h};
    for (const QRect& r : keep) {
        xs.insert(xs.end(), {r.right() + 1, r.left() - w, r.left(), r.right() + 1 - w});
        ys.insert(ys.end(), {r.bottom() + 1, r.top() - h, r.top(), r.bottom() + 1 - h});
    }
    std::optional<QPoint> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int y : ys) {
        for (int x : xs) {
            const QRect box(x, y, w, h);
            if (!area.contains(box)) continue;
            bool free = true;
            for (const QRect& r : keep) free = free && !r.intersects(box);
            if (!free) continue;
            const double d = std::hypot(x - preferred.x(), y - preferred.y());
            // Equal distances: the higher place, then the one further left, so the choice is stable.
            if (d < bestDistance || (d == bestDistance && (y < best->y() || (y == best->y() && x < best->x())))) {
                bestDistance = d;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

bool PlaceClearOf(Form& window, Form& shown, int left, int top) {
    QMdiSubWindow* sub = window.SubWindow();
    if (!sub || !sub->parentWidget()) return false;
    QWidget* view = sub->parentWidget();
    // Everything the window shows counts (grids, labels, buttons); its pictures may be covered
    // when nothing else is free.
    QList<QRect> results, pictures;
    for (QWidget* w : shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || w->objectName() == shown.objectName() + "_surface") continue;
        const QRect r(w->mapTo(view, QPoint(0, 0)), w->size());
        (qobject_cast<PictureBox*>(w) ? pictures : results) << r;
    }
    const QPoint preferred(TwipsToPixelsX(left), TwipsToPixelsY(top));
    const int gap = TwipsToPixelsX(60);
    std::optional<QPoint> at = FreePlace(sub->size(), view->rect(), results + pictures, preferred, gap);
    // No room beside the pictures: over a picture's area rather than over the results.
    if (!at) at = FreePlace(sub->size(), view->rect(), results, preferred, gap);
    if (!at) return false;
    sub->move(*at);
    return true;
}

} // namespace qv
