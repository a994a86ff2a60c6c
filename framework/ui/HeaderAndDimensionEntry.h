#pragma once
// The entry of an attached column's header and dimension in a data window: the cell being
// described is marked, each Enter takes the typed text into the table and its grid and moves
// on, header first, then dimension. The data windows of the programs that attach a column share it.
#include "Canvas.h"
#include <QString>

class QLineEdit;

namespace qv {

class FlexGrid;
struct SharedState;

// The mark of the cell whose text is typed now.
inline constexpr Color EntryCellColor = 0x80FFFF;

// Which cell gives its mark back after an Enter: the cell just described, or the grid's current
// cell (the same one unless the user moved the grid's selection meanwhile).
enum class EntryCellReset { DescribedCell, CurrentCell };

// The start of the entry on the new last column: the header cell (row 1) becomes the grid's
// current cell and is marked; the box is emptied, shown and takes the focus.
void BeginHeaderEntry(FlexGrid& grid, QLineEdit& box, int column);

// Enter with text. Step 1: the header of the last column, its cell given back, the dimension
// cell (row 2) current and marked, the box emptied. Step 2: the dimension in brackets, its cell
// given back, the box hidden, RoadState "Complete". Returns the data window's next prompt;
// empty, with nothing changed, when no entry is under way (RoadState not "Added").
QString EnterHeaderOrDimension(SharedState& state, FlexGrid& grid, QLineEdit& box, const QString& text,
                               EntryCellReset reset);

} // namespace qv
