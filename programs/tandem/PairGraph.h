#pragma once
// The scatter graph of two of the chosen columns: its points and scale, and its one drawing for
// the screen and the printer.
#include "DataTable.h"
#include "SharedState.h"
#include "tandem/TandemState.h"

namespace qv {
class Canvas;
}

namespace qv {
class PainterCanvas;
}

namespace qv::tandem {

// The ViewMode values of the graph window.
inline const QString ViewCircles = QStringLiteral("Circles");
inline const QString ViewIndex = QStringLiteral("Index");
inline const QString ViewOverview = QStringLiteral("Overview");

QString AbscissaRangeMessage();
QString OrdinateRangeMessage();

// The points of the columns x and y: the rows where both cells hold a value (as the matrix
// counts them), and the scale from those points. On success the pair, its points and
// state.Scale are taken. An axis without spread is refused with its exclamation box, the data
// window's step set back to 1, and nothing of the pair, its points or the scale changes.
bool LoadPairColumns(SharedState& state, TandemState& st, int x, int y);

// The pair graph on a target in the scale's user units: frame, axis titles (header and
// dimension of each column), ticks, then each point strictly inside the scale as a circle of
// radius XRange / 150 ("Circles") or its row number centred on it ("Index").
void DrawPairGraph(Canvas& target, GraphScale& scale, const DataTable& table, const TandemState& st,
                   const QString& view, int drawWidth);
// The same on a screen picture in lines of width 1. The row numbers of the view "Index", a text
// per point, go through one painter kept open for the redraw instead of one per text.
void DrawPairGraphOnScreen(PainterCanvas& picture, GraphScale& scale, const DataTable& table, const TandemState& st,
                           const QString& view);

} // namespace qv::tandem
