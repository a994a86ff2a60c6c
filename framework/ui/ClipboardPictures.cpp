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
    for (int c = 0; c < col && c < grid.Cols(); ++c) w += grid.ColWidth(c);
    return w;
}
int HeightBefore(const FlexGrid& grid, int row) {
    int h = 0;
    for (int r = 0; r < row && r < grid.Rows(); ++r) h += grid.RowHeight(r);
    return h;
}

void PrintCentered(Canvas& picture, double left, double width, const QString& text) {
    picture.CurrentX = left + (width - picture.TextWidth(text)) / 2;
    picture.Print(text, false);
}
} // namespace

QString TableOverflowMessage() { return "Overflow: Table is to big. Transfer to clipboard not possible"; }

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

bool PrepareTablePicture(SharedState& state, const FlexGrid& grid, TablePicture& picture) {
    Canvas& c = picture.canvas;
    FontSpec font = c.Font();
    CopyFont(grid.GridFont(), font);
    c.SetFont(font);
    std::int64_t width = 0, height = 0;
    for (int col = 0; col < grid.Cols(); ++col) width += grid.ColWidth(col);
    for (int row = 0; row < grid.Rows(); ++row) height += grid.RowHeight(row);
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
    t.RuleOffset = -20;
    if (picture.Resize) picture.Resize(t.TableRight + 100, t.TableBottom + 100);
    c.SetFont(font); // a resized picture keeps its font, but say so
    return true;
}

void RenderGridRows(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int firstRow, int lastRow) {
    for (int r = firstRow; r <= lastRow && r < grid.Rows(); ++r) {
        double x = t.TableLeft;
        for (int col = 0; col < grid.Cols(); ++col) {
            PrintCentered(picture, x, grid.ColWidth(col), grid.TextMatrix(r, col));
            x += grid.ColWidth(col);
        }
        picture.CurrentY += grid.RowHeight(r);
    }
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

void DrawGridRowRules(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int firstRow) {
    double y = t.TableTop + t.RuleOffset + HeightBefore(grid, firstRow);
    for (int r = firstRow; r < grid.Rows(); ++r) {
        y += grid.RowHeight(r);
        picture.Line(t.TableLeft, y, t.TableRight - 20, y);
    }
}

void DrawGridColumnRulesSpan(const FlexGrid& grid, Canvas& picture, const TableLayout& t, int firstRow,
                             int lastRow) {
    const double y1 = t.TableTop + t.RuleOffset + HeightBefore(grid, firstRow);
    const double y2 = t.TableTop + t.RuleOffset + HeightBefore(grid, lastRow + 1);
    double x = t.TableLeft;
    for (int col = 0; col <= grid.Cols() - 2; ++col) {
        x += grid.ColWidth(col);
        picture.Line(x, y1, x, y2);
    }
}

bool RenderResultsTable(SharedState& state, const FlexGrid& grid, TablePicture& picture) {
    if (!PrepareTablePicture(state, grid, picture)) return false;
    Canvas& c = picture.canvas;
    const TableLayout& t = state.Layout;
    c.CurrentY = t.TableTop + t.RuleOffset;
    RenderGridRows(grid, c, t, 0, grid.Rows() - 1);
    DrawTableFrame(c, t);
    DrawGridRowRules(grid, c, t, 0);
    DrawGridColumnRule(grid, c, t, 0);
    return true;
}

bool RenderResultsTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    TablePicture p = PictureOf(picture);
    return RenderResultsTable(state, grid, p);
}

bool RenderValuesTable(SharedState& state, const FlexGrid& grid, TablePicture& picture) {
    if (!PrepareTablePicture(state, grid, picture)) return false;
    Canvas& c = picture.canvas;
    const TableLayout& t = state.Layout;
    const bool weighted = grid.Cols() > 6;
    const int lastPointRow = grid.Rows() - 3; // n + 2: two summary rows follow the points

    // Row 0 starts 20 twips below the frame's top line.
    c.CurrentX = t.TableLeft;
    c.CurrentY = t.TableTop;
    for (int col = 0; col <= 3 && col < grid.Cols(); ++col)
        PrintCentered(c, t.TableLeft + WidthBefore(grid, col), grid.ColWidth(col), grid.TextMatrix(0, col));
    if (grid.Cols() > 5)
        PrintCentered(c, t.TableLeft + WidthBefore(grid, 4), grid.ColWidth(4) + grid.ColWidth(5),
                      grid.TextMatrix(0, 4));
    if (weighted) PrintCentered(c, t.TableLeft + WidthBefore(grid, 6), grid.ColWidth(6), grid.TextMatrix(0, 6));
    c.CurrentY += grid.RowHeight(0);
    RenderGridRows(grid, c, t, 1, grid.Rows() - 1);

    DrawTableFrame(c, t);
    DrawGridRowRules(grid, c, t, 3);
    // Thin rules through the header row: after columns 0 to 3, not through the merged header.
    const double top = t.TableTop + t.RuleOffset;
    const double bottom = top + grid.RowHeight(0);
    for (int col = 0; col <= 3 && col < grid.Cols() - 1; ++col) {
        const double x = t.TableLeft + WidthBefore(grid, col + 1);
        c.Line(x, top, x, bottom);
    }
    if (weighted) {
        const double x = t.TableLeft + WidthBefore(grid, 6);
        c.Line(x, top, x, bottom);
    }
    DrawGridColumnRulesSpan(grid, c, t, 1, grid.Rows() - 1);
    for (int row : {0, 2, lastPointRow}) DrawGridRowRule(grid, c, t, row);
    DrawGridColumnRule(grid, c, t, 0);
    return true;
}

bool RenderValuesTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    TablePicture p = PictureOf(picture);
    return RenderValuesTable(state, grid, p);
}

bool DrawDataTable(SharedState& state, const FlexGrid& grid, TablePicture& picture) {
    if (!PrepareTablePicture(state, grid, picture)) return false;
    Canvas& c = picture.canvas;
    const TableLayout& t = state.Layout;
    c.CurrentY = t.TableTop;
    RenderGridRows(grid, c, t, 0, grid.Rows() - 1);
    DrawTableFrame(c, t);
    DrawGridRowRules(grid, c, t, 3);
    DrawGridColumnRulesSpan(grid, c, t, 0, grid.Rows() - 1);
    DrawGridRowRule(grid, c, t, 0);
    DrawGridRowRule(grid, c, t, 2);
    DrawGridColumnRule(grid, c, t, 0);
    return true;
}

bool DrawDataTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    TablePicture p = PictureOf(picture);
    return DrawDataTable(state, grid, p);
}

} // namespace qv
