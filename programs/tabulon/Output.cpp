/*
 * Fits the value tables to pages, prints the graph page's results and puts the selected picture or
 * table on the clipboard. For the clipboard, ClipboardOptions supplies the labels and
 * CopyTabulonObject builds the matching objects from the selected function. The two F blocks are
 * first cut out of the full value grid into a temporary grid, which is then described and drawn
 * like any other table.
 */
#include "tabulon/Output.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "Program.h"
#include "TableDescription.h"
#include "frmClipboard.h"
#include "tabulon/Tabulon.h"
#include "tabulon/frmGraph.h"
#include "tabulon/frmTable.h"
#include <cmath>
#include <memory>

namespace qv::tabulon {

int FitValueRowsToPage(TableLayout& t, const GridSizes& grid, int fixedRows, double currentY, int printableHeight,
                       bool fTable) {
    // The general fit comes first because the test below reads the LastRow it has set.
    const int bottom = FitRowsToPage(t, grid, fixedRows, currentY, printableHeight);
    if (!fTable) return bottom;
    const int firstRow = t.FirstRow + 1;
    if (firstRow < 20 && t.LastRow > 20 && t.LastRow != FLastRow) {
        t.LastRow = FBlankRow;
        // The bottom must be worked out again for the changed LastRow. From FirstRow = 0, rows 0
        // to 21 take 22 heights; the height of row 1 stands for all of them, so the rows must be
        // equally high.
        return WholeTwips(currentY) + (22 - t.FirstRow) * grid.RowHeight(1);
    }
    return bottom;
}

void PrintResultsLines(Canvas& c, const FlexGrid& grid) {
    const double w0 = grid.ColWidth(0);
    // The absolute value keeps the position sums right whichever sign the canvas gives a width.
    const auto width = [&c](const QString& s) { return std::fabs(c.TextWidth(s)); };
    for (int r = 0; r < grid.Rows(); ++r) {
        const QString name = grid.TextMatrix(r, 0), value = grid.TextMatrix(r, 1);
        // With a column width of 1000 and a name 300 wide, the header starts at 350 and a row name
        // at 700, so that it ends at 1000.
        c.CurrentX = r == 0 ? (w0 - width(name)) / 2 : w0 - width(name);
        if (r == 0) {
            c.Print(name + "   " + value);
            continue;
        }
        // The false argument keeps the line open for the value; the empty Print at the end closes
        // it, even when the row has no value.
        c.Print(name, false);
        if (!value.isEmpty()) c.Print(" : " + value, false);
        c.Print(QString());
    }
}

// Order and count must match the object lists in CopyTabulonObject, where each label has its
// object at the same place. For CP, PD and Z, "values" means the results grid of the graph window.
QStringList ClipboardOptions(const QString& function) {
    if (function == FunctionF)
        return {"graph", "selected results", "accuracy", "values for p = 0.05", "values for p = 0.025"};
    if (function == FunctionCP || function == FunctionZ) return {"graph", "values", "accuracy"};
    if (function == FunctionPD) return {"graph", "values"};
    return {"graph", "selected results", "accuracy", "values"};
}

namespace {

// A part of a grid as a grid of its own (the same fonts, widths and heights): the rows given.
std::unique_ptr<FlexGrid> PartOfGrid(const FlexGrid& grid, const std::vector<int>& rows) {
    // A hidden helper grid that only serves as the source of a picture. The caller owns it and
    // must keep it until the drawing is done.
    auto part = std::make_unique<FlexGrid>();
    part->hide();
    part->SetGridFont(grid.GridFont());
    part->SetRows(static_cast<int>(rows.size()));
    part->SetCols(grid.Cols());
    part->SetFixedRows(0);
    part->SetFixedCols(0);
    for (int c = 0; c < grid.Cols(); ++c) part->SetColWidth(c, grid.ColWidth(c));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        // Sizes and texts are looked up by the source row: in the lower F block, row 1 of the part
        // comes from row 22 of the grid.
        part->SetRowHeight(r, grid.RowHeight(rows[static_cast<size_t>(r)]));
        for (int c = 0; c < grid.Cols(); ++c)
            part->SetTextMatrix(r, c, grid.TextMatrix(rows[static_cast<size_t>(r)], c));
    }
    return part;
}

// One block of the F table: the f2 header row, the block's title over the value columns, its
// rows; thin rules under the rows, thin column rules through all but the title, thick rules
// under the header and the title and after f1.
TableDescription FBlockTable(const FlexGrid& part) {
    TableDescription t = DescribeGrid(part);
    t.AlignAll(CellAlign::CenterCenter);
    const int last = t.Rows - 1;
    t.Merged = {{1, 1, t.Cols - 1}};
    t.ThinRowRulesFrom = 2;
    // Each column rule is drawn in two pieces, row 0 and rows 2 to last, to leave the merged title
    // in row 1 uncrossed. The loop stops before the last column, which needs no rule after it.
    for (int c = 1; c <= t.Cols - 2; ++c) {
        t.ThinColumnRules.push_back({c, 0, 0});
        t.ThinColumnRules.push_back({c, 2, last});
    }
    t.ThickRowRules = {0, 1};
    t.ThickColumnRules = {0};
    return t;
}

// Both blocks start with header row 0 and add 20 rows, 1 to 20 or 22 to 41, so one table
// description fits either. The blank row 21 belongs to neither.
ClipboardObject FBlockObject(bool upper) {
    return {"frmValues", [upper](Program& program, Form& window, frmClipboard& dialog) {
                auto* grid = window.findChild<FlexGrid*>("grdValues");
                // Row 41 must exist, so a grid with fewer than 42 rows ends here with false,
                // before any row is read.
                if (!grid || grid->Rows() <= FLastRow) return false;
                std::vector<int> rows{0};
                for (int r = upper ? 1 : 22; r <= (upper ? 20 : FLastRow); ++r) rows.push_back(r);
                const std::unique_ptr<FlexGrid> part = PartOfGrid(*grid, rows);
                // Drawing comes before copying, so a failed drawing leaves the clipboard as it
                // was.
                if (!DrawTablePicture(program.state(), *part, FBlockTable(*part), dialog.Picture())) return false;
                CopyPictureToClipboard(program, dialog.Picture());
                return true;
            }};
}

// The graph window's results grid: thin rules under its rows, a thick one under the header row
// and after the names.
TableDescription GraphResultsTable(const FlexGrid& grid) {
    TableDescription t = DescribeGrid(grid);
    t.AlignAll(CellAlign::CenterCenter);
    t.ThinRowRulesFrom = 1;
    t.ThickRowRules = {0};
    t.ThickColumnRules = {0};
    return t;
}

} // namespace

void CopyTabulonObject(TabulonProgram& module, frmClipboard& dialog) {
    const QString& f = module.t.SelectedFunction;
    const ClipboardObject graph = PictureObject("frmGraph", "picGraph");
    const ClipboardObject results = TableObject("frmGraph", "grdResults", GraphResultsTable);
    const ClipboardObject accuracy = TableObject("frmAccuracy", "grdAccuracy", DescribeGrid);
    const ClipboardObject values = TableObject("frmValues", "grdValues", DescribeGrid);
    // The lists run parallel to ClipboardOptions; a new entry has to go in at the same position in
    // both. F puts its two blocks where other functions have the single table of values.
    std::vector<ClipboardObject> objects;
    if (f == FunctionF)
        objects = {graph, results, accuracy, FBlockObject(true), FBlockObject(false)};
    else if (f == FunctionCP || f == FunctionZ)
        objects = {graph, results, accuracy};
    else if (f == FunctionPD)
        objects = {graph, results};
    else
        objects = {graph, results, accuracy, values};
    CopyObjectToClipboard(module.program(), dialog, objects);
}

} // namespace qv::tabulon
