#pragma once
// Where a child window goes so that it hides nothing another window shows.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace qv {

class Form;

// The top-left corner nearest to `preferred` at which a box of `size` lies inside `area` and
// overlaps none of `taken`, keeping `gap` from each; nullopt when there is no such place.
std::optional<QPoint> FreePlace(const QSize& size, const QRect& area, const QList<QRect>& taken,
                                const QPoint& preferred, int gap = 0);

// Moves `window` as near to (left, top) (twips in the main window's area) as it can go without
// covering what `shown` shows (its grids, labels and buttons), and without covering its pictures
// either when there is room for that. false, and the window left where it is, when no place in
// view is free of the grids and labels.
bool PlaceClearOf(Form& window, Form& shown, int left, int top);

} // namespace qv
