/*
 * Draws a grid as a picture of a table and hands finished pictures to the clipboard callback. A
 * drawing call first measures the grid, stores the table's edges in the shared layout and resizes
 * the picture, then prints the texts and lays the rules over them, taking every position from that
 * layout and the grid's own column widths and row heights. A table description says which cells
 * are merged and where rules go. A grid that is too large ends the call before anything is drawn.
 */
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "PictureBox.h"
#include "Program.h"
#include <QImage>
#include <cstdint>

namespace qv {

namespace {
constexpr int kFrameWidth = 2;
constexpr int kThinWidth = 1;

// Sum of the widths of columns 0 .. last-1 / of the heights of rows 0 .. last-1.
int WidthBefore(const FlexGrid& grid, int col) {
    int w = 0;
    // The second bound keeps the sum inside the grid: a column past the end gives the full width.
    for (int c = 0; c < col && c < grid.Cols(); ++c) w += grid.ColWidth(c);
    return w;
}
int HeightBefore(const FlexGrid& grid, int row) {
    int h = 0;
    for (int r = 0; r < row && r < grid.Rows(); ++r) h += grid.RowHeight(r);
    return h;
}

// With left 70, width 900 and a text 300 wide, printing starts at 70 + 600 / 2 = 370. A text wider
// than its column starts left of it and overhangs equally on both sides.
void PrintCentered(Canvas& picture, double left, double width, const QString& text) {
    picture.CurrentX = left + (width - picture.TextWidth(text)) / 2;
    picture.Print(text, false);
}
} // namespace

QString TableOverflowMessage() { return "Overflow: Table is to big. Transfer to clipboard not possible"; }

// The resize function holds the box by reference, so the box must outlive the returned picture. It
// sets the twips scale and clears the canvas after the new size is in place.
TablePicture PictureOf(PictureBox& box) {
    return {box.canvas(), [&box](int width, int height) {
                box.SetBorderStyle(0);
                box.SetWidth(width);
                box.SetHeight(height);
                Canvas& c = box.canvas();
                c.ScaleTwips();
                c.Cls();
            }};
}

void CopyPictureToClipboard(Program& program, const PictureBox& picture) {
    if (program.PutPictureOnClipboard) program.PutPictureOnClipboard(picture.Image());
}

// On refusal the layout and the picture's size stay as they were, but the canvas already has the
// grid's font.
bool PrepareTablePicture(SharedState& state, const FlexGrid& grid, TablePicture& picture) {
    Canvas& c = picture.canvas;
    FontSpec font = c.Font();
    CopyFont(grid.GridFont(), font);
    c.SetFont(font);
    // Summed in 64 bits so that a very large grid cannot overflow before the limit is checked; the
    // sums are narrowed to int after that.
    std::int64_t width = 0, height = 0;
    for (int col = 0; col < grid.Cols(); ++col) width += grid.ColWidth(col);
    for (int row = 0; row < grid.Rows(); ++row) height += grid.RowHeight(row);
    // The margins match the size requested below: 70 left plus 100 right makes 170, 90 above plus
    // 100 below makes 190.
    if (width + 170 > MaxPictureTwips || height + 190 > MaxPictureTwips) {
        state.MsgBox(TableOverflowMessage(), Exclamation);
        return false;
    }
    TableLayout& t = state.Layout;
    t.TableWidth = static_cast<int>(width);
    t.TableLeft = 70;
    t.TableRight = t.TableWidth + 70;
    t.TableTop = 90;
    t.TableBottom = static_cast<int>(height) + 90;
    // Rules lie 20 above the table's nominal edges, so the top one is at 90 - 20 = 70, level with
    // the left margin.
    t.RuleOffset = -20;
    if (picture.Resize) picture.Resize(t.TableRight + 100, t.TableBottom + 100);
    c.SetFont(font); // a resized picture keeps its font, but say so
    return true;
}

void DrawTableFrame(Canvas& picture, const TableLayout& t) {
    picture.DrawWidth = kFrameWidth;
    const double top = t.TableTop + t.RuleOffset;
    const double bottom = t.TableBottom + t.RuleOffset;
    picture.Line(t.TableLeft, top, t.TableRight, top);
    picture.Line(t.TableRight, top, t.TableRight, bottom);
    picture.Line(t.TableRight, bottom, t.TableLeft, bottom);
    picture.Line(t.TableLeft, bottom, t.TableLeft, top);
    picture.DrawWidth = kThinWidth;
}

// The rule runs below the row, hence row + 1: with rows 240 high, row 1 gives y = 70 + 2 * 240 =
// 550.
void DrawGridRowRule(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int row) {
    picture.DrawWidth = kFrameWidth;
    const double y = t.TableTop + t.RuleOffset + HeightBefore(grid, row + 1);
    picture.Line(t.TableLeft, y, t.TableRight, y);
    picture.DrawWidth = kThinWidth;
}

void DrawGridColumnRule(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int col) {
    picture.DrawWidth = kFrameWidth;
    const double x = t.TableLeft + WidthBefore(grid, col + 1);
    picture.Line(x, t.TableTop + t.RuleOffset, x, t.TableBottom + t.RuleOffset);
    picture.DrawWidth = kThinWidth;
}

// Sets no line width of its own and so relies on the thin one that DrawTableFrame leaves behind.
// The first rule lies below firstRow, not above it.
void DrawGridRowRules(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int firstRow) {
    double y = t.TableTop + t.RuleOffset + HeightBefore(grid, firstRow);
    for (int r = firstRow; r < grid.Rows(); ++r) {
        y += grid.RowHeight(r);
        picture.Line(t.TableLeft, y, t.TableRight - 20, y);
    }
}

bool DrawTablePicture(SharedState& state, const FlexGrid& grid, const TableDescription& table, TablePicture& picture) {
    if (!PrepareTablePicture(state, grid, picture)) return false;
    Canvas& c = picture.canvas;
    const TableLayout& t = state.Layout;

    // Every cell centred in its column, a merged run's text once over the run.
    c.CurrentX = t.TableLeft;
    c.CurrentY = table.PictureTextOnFrame ? t.TableTop + t.RuleOffset : t.TableTop;
    for (int r = 0; r < table.Rows && r < grid.Rows(); ++r) {
        double x = t.TableLeft;
        for (int col = 0; col < table.Cols && col < grid.Cols(); ++col) {
            const MergedRun* run = table.RunAt(r, col);
            if (!run) {
                PrintCentered(c, x, grid.ColWidth(col), table.Text(r, col));
            } else if (col == run->FirstCol) {
                // Only the first cell of a run prints, centred over the summed widths: columns 0
                // and 1 of 900 each centre the text in 1800. The run's other cells print nothing.
                int width = 0;
                for (int k = run->FirstCol; k <= run->LastCol && k < grid.Cols(); ++k) width += grid.ColWidth(k);
                PrintCentered(c, x, width, table.Text(r, col));
            }
            // Advances for covered cells of a run too, or the columns after it would shift left.
            x += grid.ColWidth(col);
        }
        c.CurrentY += grid.RowHeight(r);
    }

    // The frame comes first because it leaves the thin width that the next two steps draw with;
    // the thick rules set their own.
    DrawTableFrame(c, t);
    if (table.ThinRowRulesFrom >= 0) DrawGridRowRules(grid, c, t, table.ThinRowRulesFrom);
    const double top = t.TableTop + t.RuleOffset;
    for (const ColumnRule& rule : table.ThinColumnRules) {
        // The rule stands at the column's right edge, from the top of FirstRow to the bottom of
        // LastRow: rows 1 to 2 of height 240 give y from 310 to 790.
        const double x = t.TableLeft + WidthBefore(grid, rule.Col + 1);
        c.Line(x, top + HeightBefore(grid, rule.FirstRow), x, top + HeightBefore(grid, rule.LastRow + 1));
    }
    for (int row : table.ThickRowRules) DrawGridRowRule(grid, c, t, row);
    for (int col : table.ThickColumnRules) DrawGridColumnRule(grid, c, t, col);
    return true;
}

bool DrawTablePicture(SharedState& state, const FlexGrid& grid, const TableDescription& table, PictureBox& picture) {
    TablePicture p = PictureOf(picture);
    return DrawTablePicture(state, grid, table, p);
}

// The description is derived from the grid at each call, so the picture follows the grid's present
// contents.
bool RenderResultsTable(SharedState& state, const FlexGrid& grid, TablePicture& picture) {
    return DrawTablePicture(state, grid, ResultsTableOf(grid), picture);
}

bool RenderResultsTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    return DrawTablePicture(state, grid, ResultsTableOf(grid), picture);
}

bool RenderValuesTable(SharedState& state, const FlexGrid& grid, TablePicture& picture) {
    return DrawTablePicture(state, grid, ValuesTableOf(grid), picture);
}

bool RenderValuesTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    return DrawTablePicture(state, grid, ValuesTableOf(grid), picture);
}

bool DrawDataTable(SharedState& state, const FlexGrid& grid, TablePicture& picture) {
    return DrawTablePicture(state, grid, DataTableOf(grid), picture);
}

// Ends in the PictureBox overload of DrawTablePicture, which wraps the box for the duration of the
// call.
bool DrawDataTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    return DrawTablePicture(state, grid, DataTableOf(grid), picture);
}

} // namespace qv
