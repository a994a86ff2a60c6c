#include "PrintedTable.h"
#include "FlexGrid.h"
#include <algorithm>

namespace qv {

int FlexGridSizes::Rows() const { return grid_.Rows(); }
int FlexGridSizes::Cols() const { return grid_.Cols(); }
int FlexGridSizes::FixedRows() const { return grid_.FixedRows(); }
int FlexGridSizes::ColWidth(int col) const { return grid_.ColWidth(col); }
int FlexGridSizes::RowHeight(int row) const { return grid_.RowHeight(row); }

namespace {

// Room kept free beside a merged header's text, so that a cut text stays off the rules (twips).
constexpr int kMergedTextGap = 120;

void Rule(Canvas& printer, const RuleSegment& s) { printer.Line(s.X1, s.Y1, s.X2, s.Y2); }

// The cells of one row: the header right-aligned, the block's cells centred; the line ended.
void PrintRowCells(Canvas& printer, TableLayout& t, const FlexGrid& grid, int row) {
    printer.CurrentY = t.CursorY;
    t.CursorX = t.TableLeft;
    PrintCellRight(printer, t, grid, grid.TextMatrix(row, 0), 0);
    for (int col = t.FirstColumnBlock + 1; col <= t.LastColumn; ++col)
        PrintCellCentered(printer, t, grid, grid.TextMatrix(row, col), col);
    printer.Print(QString());
}

} // namespace

void PrintCellLeft(Canvas& printer, TableLayout& t, const FlexGrid& grid, const QString& text, int col) {
    printer.CurrentX = t.CursorX;
    printer.Print(text, false);
    t.CursorX += CellRoom(t, FlexGridSizes(grid), col);
}

void PrintCellRight(Canvas& printer, TableLayout& t, const FlexGrid& grid, const QString& text, int col) {
    t.CursorX += CellRoom(t, FlexGridSizes(grid), col);
    printer.CurrentX = t.CursorX - printer.TextWidth(text) - 40;
    printer.Print(text, false);
}

void PrintCellCentered(Canvas& printer, TableLayout& t, const FlexGrid& grid, const QString& text, int col) {
    const int room = CellRoom(t, FlexGridSizes(grid), col);
    printer.CurrentX = t.CursorX + (room - printer.TextWidth(text)) / 2;
    printer.Print(text, false);
    t.CursorX += room;
}

void PrintGridRow(Canvas& printer, TableLayout& t, const FlexGrid& grid, int row) {
    PrintRowCells(printer, t, grid, row);
    t.CursorY += grid.RowHeight(row);
}

void PrintGridRowRange(Canvas& printer, TableLayout& t, const FlexGrid& grid, int first, int last) {
    const DataRowRange rows = PageDataRows(t, first, last);
    if (rows.Empty()) return;
    const FlexGridSizes sizes(grid);
    t.CursorY = DataRowTop(t, sizes, rows.First);
    for (int k = rows.First; k <= rows.Last; ++k) {
        PrintRowCells(printer, t, grid, k + grid.FixedRows() - 1);
        t.CursorY += grid.RowHeight(1);
    }
}

void PrintMergedCell(Canvas& printer, TableLayout& t, const FlexGrid& grid, int row, int firstCol, int lastCol) {
    PrintMergedText(printer, t, grid, grid.TextMatrix(row, firstCol), row, firstCol, lastCol);
}

void PrintMergedText(Canvas& printer, TableLayout& t, const FlexGrid& grid, const QString& text, int row, int firstCol,
                     int lastCol) {
    const FlexGridSizes sizes(grid);
    if (!GridRowOnPage(t, sizes, row)) return;
    const int width = MergedRunWidth(t, sizes, firstCol, lastCol);
    if (width == 0) return;
    // Clipped to the run's part in the block: a text wider than its columns on this page is cut
    // at their end instead of running over the rules beside it.
    // Clipped by whole words: a part of a word (of a number above all) would read as another one.
    QString shown = text;
    if (printer.TextWidth(shown) > width) {
        QString cut = shown.trimmed();
        while (printer.TextWidth(cut) > width - kMergedTextGap) {
            const qsizetype blank = cut.lastIndexOf(u' ');
            if (blank <= 0) break;
            cut = cut.left(blank).trimmed();
        }
        // A first word that alone is too wide is cut by letters, unless it holds a digit.
        const bool holdsDigit = std::any_of(cut.begin(), cut.end(), [](QChar ch) { return ch.isDigit(); });
        if (printer.TextWidth(cut) > width - kMergedTextGap && !holdsDigit)
            while (cut.size() > 1 && printer.TextWidth(cut) > width - kMergedTextGap) cut.chop(1);
        if (printer.TextWidth(cut) <= width - kMergedTextGap || !holdsDigit) shown = cut;
        // Where the end that was cut holds a number (the table's "= 0.025" of a second half),
        // the words before it give way instead: the part on this page still tells which it is.
        const QString full = text.trimmed();
        const QString dropped = full.mid(shown.size());
        if (shown.size() < full.size() &&
            std::any_of(dropped.begin(), dropped.end(), [](QChar ch) { return ch.isDigit(); })) {
            QString tail = full;
            while (printer.TextWidth(tail) > width - kMergedTextGap) {
                const qsizetype blank = tail.indexOf(u' ');
                if (blank < 0) break;
                tail = tail.mid(blank + 1).trimmed();
            }
            if (printer.TextWidth(tail) <= width - kMergedTextGap) shown = tail;
        }
    }
    printer.CurrentX = t.CursorX + (width - printer.TextWidth(shown)) / 2;
    printer.Print(shown, false);
    t.CursorX += width;
}

void PrintTableFrame(Canvas& printer, TableLayout& t) {
    t.RuleOffset = -20;
    printer.DrawWidth = kThickRuleWidth;
    for (const RuleSegment& s : TableFrame(t)) Rule(printer, s);
    printer.DrawWidth = kThinRuleWidth;
}

void PrintGridRowRules(Canvas& printer, const TableLayout& t, const FlexGrid& grid) {
    for (int y : GridRowRuleYs(t, FlexGridSizes(grid))) printer.Line(t.TableLeft, y, t.TableRight, y);
}

void PrintRowRule(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int row) {
    printer.DrawWidth = kThickRuleWidth;
    if (auto y = RowRuleY(t, FlexGridSizes(grid), row)) printer.Line(t.TableLeft, *y, t.TableRight, *y);
    printer.DrawWidth = kThinRuleWidth;
}

void PrintColumnRule(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int col) {
    printer.DrawWidth = kThickRuleWidth;
    if (auto x = ColumnRuleX(t, FlexGridSizes(grid), col))
        printer.Line(*x, t.TableTop + t.RuleOffset, *x, t.TableBottom + t.RuleOffset);
    printer.DrawWidth = kThinRuleWidth;
}

void PrintColumnRuleSpan(Canvas& printer, const TableLayout& t, const FlexGrid& grid, int col, int firstRow,
                         int lastRow) {
    for (const RuleSegment& s : ColumnRuleSpan(t, FlexGridSizes(grid), col, firstRow, lastRow)) Rule(printer, s);
}

} // namespace qv
