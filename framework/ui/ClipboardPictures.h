#pragma once
// Graphs and tables put on the clipboard as pictures: a graph as the image of its picture box,
// a table drawn afresh as a ruled table into a picture (twips, insets 70 across and 90 down, no
// column gap, frame and thick rules 2 wide, thin rules 1) whose image is then taken.
#include "Canvas.h"
#include "SharedState.h"
#include "TableDescription.h"
#include <QString>
#include <functional>

namespace qv {

class FlexGrid;
class PictureBox;
class Program;

// A picture a table is drawn into: its canvas, in twips, and the way to size it.
struct TablePicture {
    Canvas& canvas;
    std::function<void(int widthTwips, int heightTwips)> Resize;
};
// A picture box as such a picture: sized without a border, cleared, in twips.
TablePicture PictureOf(PictureBox& box);

// Lengths of a clipboard picture are 16-bit twips.
inline constexpr int MaxPictureTwips = 32767;
QString TableOverflowMessage();

// The picture box's persistent image onto the clipboard, at its drawn size.
void CopyPictureToClipboard(Program& program, const PictureBox& picture);

// The grid's font into the picture; the picture and state.Layout sized for the whole grid
// (TableLeft 70, TableTop 90, TableRight/Bottom after all columns/rows, RuleOffset -20; the
// picture 100 twips beyond). false after the overflow message when the picture would be wider
// or taller than 16-bit twips allow; nothing is drawn then.
bool PrepareTablePicture(SharedState& state, const FlexGrid& grid, TablePicture& picture);

// The lines, all 20 twips above the boundaries they mark.
void DrawTableFrame(Canvas& picture, const TableLayout& t);
void DrawGridRowRule(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int row);    // thick, under row
void DrawGridColumnRule(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int col); // thick, after col
// Thin rules under every row from firstRow on, stopping 20 twips short of the right edge.
void DrawGridRowRules(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int firstRow);

// A described table drawn into the picture at the grid's column widths and row heights: every
// cell centred, a merged run's text once over it, the frame and thick rules 2 wide, thin rules 1
// (those under the rows stop 20 twips short of the right edge). false on overflow.
bool DrawTablePicture(SharedState& state, const FlexGrid& grid, const TableDescription& table, TablePicture& picture);
bool DrawTablePicture(SharedState& state, const FlexGrid& grid, const TableDescription& table, PictureBox& picture);

// The grid's texts with the rules of its kind (see TableDescription.h).
// A two-part results grid: names and values. false on overflow.
bool RenderResultsTable(SharedState& state, const FlexGrid& grid, TablePicture& picture);
bool RenderResultsTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);
// The regression's table of detailed results: columns 0 to 3, the residuals header merged over
// columns 4 and 5, a weight column 6 when the grid has one; three header rows, the points, then
// two summary rows. false on overflow.
bool RenderValuesTable(SharedState& state, const FlexGrid& grid, TablePicture& picture);
bool RenderValuesTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);

// A data window's grid (column numbers, headers, dimensions, then the rows) as a ruled table:
// thin rules under every value row and between the columns, thick rules under the column
// numbers and the dimensions and after the row numbers. false on overflow.
bool DrawDataTable(SharedState& state, const FlexGrid& grid, TablePicture& picture);
bool DrawDataTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);

} // namespace qv
