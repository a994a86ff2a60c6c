/*
 * Turns the computed grid into tables for display and into a data table of its own. The functions
 * read the points, cells, ranges and axis scale and change none of them. Cells and data columns
 * count from 1, table rows and columns from 0, so most loops carry an offset. MakeCellFile
 * produces the data table that CellFileTable can lay out; the other tables are built directly from
 * the grid.
 */
#include "gridcube/CellTables.h"
#include "NumberText.h"
#include "cubeview/CubeTables.h"

namespace qv::gridcube {

namespace {

QString Range(double lo, double hi, int digits, int maxLength) {
    return FormatSignificant(lo, digits, maxLength) + " ... " + FormatSignificant(hi, digits, maxLength);
}

// Gives an empty text for a column number outside the table, so a heading can be built before a
// column is chosen. DimensionOf does the same for the units.
QString HeaderOf(const DataTable& t, int c) { return c >= 1 && c <= t.ColumnCount ? t.Headers[c - 1] : QString(); }
QString DimensionOf(const DataTable& t, int c) {
    return c >= 1 && c <= t.ColumnCount ? t.Dimensions[c - 1] : QString();
}

} // namespace

QString NotCalculatedText() { return "not calc."; }

TableDescription CellResultsTable(const GridcubeState& grid, bool withStatistics) {
    // Five rows for the plain form, 14 with statistics. Rows 5, 8 and 11 get no text and separate
    // the groups.
    TableDescription t(withStatistics ? 14 : 5, 2, 0, 1);
    const CellPoints& p = grid.Points;
    double inCells = 0;
    // Summed over the cells instead of taken from the point count, so it can be smaller than that
    // count when points lie outside the grid.
    for (const CellStatistic& c : grid.Cells) inCells += c.N;
    const QString rows[5][2] = {{"abscissa is column", QString::number(p.XColumn)},
                                {"ordinate is column", QString::number(p.YColumn)},
                                {"height is column", QString::number(p.ZColumn)},
                                {"number of data points", QString::number(p.Count)},
                                {"data points in cells", QString::number(inCells)}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) t.SetText(r, c, rows[r][c]);
    if (withStatistics) {
        const CellExtremes& e = grid.Extremes;
        const int n = grid.CellsPerAxis;
        t.SetText(6, 0, "total number of cells");
        t.SetText(6, 1, QString::number(n * n));
        t.SetText(7, 0, "range of cell values");
        t.SetText(7, 1, PlainNumberText(grid.ZMin) + " ... " + PlainNumberText(grid.ZMax));
        // Ranges over no cell are not shown as numbers.
        t.SetText(9, 0, "range of means");
        t.SetText(9, 1, e.HasMeans ? Range(e.MeanMin, e.MeanMax, 5, 10) : NotCalculatedText());
        t.SetText(10, 0, "depicted range");
        t.SetText(10, 1, Range(grid.Bars.Mean.Start, grid.Bars.Mean.End, 5, 10));
        t.SetText(12, 0, "range of std. dev.");
        t.SetText(12, 1, e.HasSDs ? Range(e.SDMin, e.SDMax, 3, 8) : NotCalculatedText());
        t.SetText(13, 0, "depicted range");
        t.SetText(13, 1, Range(grid.Bars.SD.Start, grid.Bars.SD.End, 3, 8));
    }
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    return t;
}

// A standard deviation needs two values. The caller supplies the replacement text, since the
// tables word it differently.
QString CellSDText(const CellStatistic& c, int digits, int maxLength, const QString& notCalculated) {
    return c.N < 2 ? notCalculated : FormatSignificant(c.SD, digits, maxLength);
}

TableDescription CellValuesTable(const SharedState& s, const GridcubeState& grid) {
    const int n = grid.CellsPerAxis;
    const GraphScale& g = s.Scale;
    const DataTable& d = s.Table;
    const CellPoints& p = grid.Points;
    // Counted beforehand because the table gets its size at construction. The count must agree
    // with the cells that the loop below does not skip, or rows would be left over or missing.
    int occupied = 0;
    for (const CellStatistic& c : grid.Cells) occupied += c.N > 0;
    TableDescription t(4 + occupied, 8, 4, 1);
    const QString head[4][8] = {
        {"", "Cell Indices", "Cell Indices", "Cell Ranges", "Cell Ranges", "Number of", "Cell Mean", "Cell Std. Dev."},
        {"", "X", "Y", "X-Range", "Y-Range", "Values in Cell", "", ""},
        {"", "", "", HeaderOf(d, p.XColumn), HeaderOf(d, p.YColumn), "", HeaderOf(d, p.ZColumn),
         HeaderOf(d, p.ZColumn)},
        {"", "", "", DimensionOf(d, p.XColumn), DimensionOf(d, p.YColumn), "", DimensionOf(d, p.ZColumn),
         DimensionOf(d, p.ZColumn)}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) t.SetText(r, c, head[r][c]);
    int row = 4;
    for (int ix = 1; ix <= n; ++ix)
        for (int iy = 1; iy <= n; ++iy) {
            const CellStatistic& c = grid.Cell(ix, iy);
            if (c.N == 0) continue;
            t.SetText(row, 1, QString::number(ix));
            t.SetText(row, 2, QString::number(iy));
            // The cell's lower and upper edge on the axis: with XStart 0, XRange 10 and 5 cells,
            // index 2 gives 2 ... 4.
            t.SetText(row, 3, Range(g.XStart + (ix - 1) * g.XRange / n, g.XStart + ix * g.XRange / n, 4, 9));
            t.SetText(row, 4, Range(g.YStart + (iy - 1) * g.YRange / n, g.YStart + iy * g.YRange / n, 4, 9));
            t.SetText(row, 5, QString::number(c.N));
            t.SetText(row, 6, FormatSignificant(c.Mean, 4, 9));
            t.SetText(row, 7, CellSDText(c, 2, 7, "not calc. (n=1)"));
            ++row;
        }
    t.AlignAll(CellAlign::CenterCenter);
    // In row 0, columns 1 and 2 share one heading and so do columns 3 and 4, which is why their
    // texts are entered twice above.
    t.Merged = {{0, 1, 2}, {0, 3, 4}};
    t.ThickRowRules = {1, 3};
    t.ThinRowRulesFrom = 4;
    // Each entry is a column, a first row and a last row. The rules after columns 1 and 3 start at
    // row 1, as they would otherwise cut through the merged headings.
    t.ThinColumnRules = {{1, 1, t.Rows - 1}, {2, 0, t.Rows - 1}, {3, 1, t.Rows - 1},
                         {4, 0, t.Rows - 1}, {5, 0, t.Rows - 1}, {6, 0, t.Rows - 1}};
    return t;
}

TableDescription SelectedDataTable(const SharedState& s, const GridcubeState& grid) {
    const CellPoints& p = grid.Points;
    const DataTable& d = s.Table;
    const int n = grid.CellsPerAxis;
    TableDescription t(3 + p.Count, 6, 3, 1);
    const QString head[3][6] = {
        {"i ", "Abscissa x(i)", "Ordinate y(i)", "Cell value z(i)", "Corresp. Cell Indices", "Corresp. Cell Indices"},
        {"", HeaderOf(d, p.XColumn), HeaderOf(d, p.YColumn), HeaderOf(d, p.ZColumn), "X", "Y"},
        {"", DimensionOf(d, p.XColumn), DimensionOf(d, p.YColumn), DimensionOf(d, p.ZColumn), "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) t.SetText(r, c, head[r][c]);
    // Tells on which side a point misses the grid. With 10 cells, index 11 gives the text for
    // above and 0 the one for below. The axes are judged separately, so a point can be out left
    // and still have a valid Y index.
    const auto index = [n](int i, const char* below, const char* above) {
        return i > n ? QString(above) : i < 1 ? QString(below) : QString::number(i);
    };
    for (int i = 0; i < p.Count; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int row = 3 + i;
        const CellIndex at = CellIndexOf(s.Scale, n, p.X[k], p.Y[k]);
        t.SetText(row, 0, QString::number(i + 1));
        t.SetText(row, 1, cubeview::CubeValueText(d, p.X[k]));
        t.SetText(row, 2, cubeview::CubeValueText(d, p.Y[k]));
        t.SetText(row, 3, cubeview::CubeValueText(d, p.Z[k]));
        t.SetText(row, 4, index(at.ix, "out left", "out right"));
        t.SetText(row, 5, index(at.iy, "out bottom", "out top"));
    }
    t.AlignAll(CellAlign::CenterCenter);
    // Must follow AlignAll, which would otherwise overwrite the right-aligned numbering.
    t.Align[0] = CellAlign::RightCenter;
    t.FixedAlign[0] = CellAlign::RightCenter;
    t.Merged = {{0, 4, 5}};
    t.ThickRowRules = {0, 2};
    t.ThickColumnRules = {0};
    t.ThinRowRulesFrom = 3;
    t.ThinColumnRules = {{1, 0, t.Rows - 1}, {2, 0, t.Rows - 1}, {3, 0, t.Rows - 1}, {4, 1, t.Rows - 1}};
    return t;
}

// Lists the values behind one cell. ix and iy must be valid indices, since the cell is read before
// anything is checked.
TableDescription SelectedCellTable(const SharedState& s, const GridcubeState& grid, int ix, int iy) {
    const CellStatistic& c = grid.Cell(ix, iy);
    const CellPoints& p = grid.Points;
    const int n = grid.CellsPerAxis;
    // The cell keeps only its statistics, so its points are found again with CellIndexOf. They
    // stay in data order.
    std::vector<int> in;
    for (int i = 0; i < p.Count; ++i) {
        const size_t k = static_cast<size_t>(i);
        const CellIndex at = CellIndexOf(s.Scale, n, p.X[k], p.Y[k]);
        if (at.InGrid(n) && at.ix == ix && at.iy == iy) in.push_back(i);
    }
    TableDescription t(5 + static_cast<int>(in.size()), 2, 5, 1);
    const QString head[5][2] = {{"Cell index (x/y)", QString::number(ix) + " / " + QString::number(iy)},
                                {"Mean", FormatSignificant(c.Mean, 4, 9)},
                                {"Std. Dev.", CellSDText(c, 4, 9, "not calc.")},
                                {"Number of Values", QString::number(c.N)},
                                {"i", "Value(i)"}};
    for (int r = 0; r < 5; ++r)
        for (int col = 0; col < 2; ++col) t.SetText(r, col, head[r][col]);
    for (size_t r = 0; r < in.size(); ++r) {
        // The point's number in the whole selection, counted from 1, so it matches the first
        // column of SelectedDataTable instead of restarting in each cell.
        t.SetText(5 + static_cast<int>(r), 0, QString::number(in[r] + 1));
        t.SetText(5 + static_cast<int>(r), 1, PlainNumberText(p.Z[static_cast<size_t>(in[r])]));
    }
    t.AlignAll(CellAlign::CenterCenter);
    t.ThinRowRulesFrom = 0;
    t.ThickRowRules = {3, 4};
    t.ThickColumnRules = {0};
    return t;
}

// Writes one row per cell, empty ones included, so the file has n * n rows whatever the data. The
// headers fix the order of the seven columns.
DataTable MakeCellFile(const SharedState& s, const GridcubeState& grid) {
    const int n = grid.CellsPerAxis;
    const GraphScale& g = s.Scale;
    DataTable t;
    t.Resize(n * n, 7);
    const QString z = DimensionOf(s.Table, grid.Points.ZColumn);
    t.Headers = {"cell-index x", "cell-index y", "central x value", "central y value", "N", "mean Z", "SD(Z)"};
    t.Dimensions = {"--", "--", "--", "--", "--", z, z};
    // Stands for a missing mean or SD, so that an empty cell cannot be taken for one with the
    // value 0.
    const Cell blank = Cell::FromText(" ");
    for (int ix = 1; ix <= n; ++ix)
        for (int iy = 1; iy <= n; ++iy) {
            // The Y index runs fastest: with 10 cells per axis, cell 2 / 3 goes to row 10 + 3 =
            // 13. Rows count from 1.
            const int row = (ix - 1) * n + iy;
            const CellStatistic& c = grid.Cell(ix, iy);
            t.At(1, row) = Cell::FromReal(ix);
            t.At(2, row) = Cell::FromReal(iy);
            // The middle of the cell: with XStart 0, XRange 10 and 5 cells, index 2 gives 3. It is
            // stored as text to keep the five-digit form.
            t.At(3, row) = Cell::FromText(FormatSignificant(g.XStart + (ix - 0.5) * g.XRange / n, 5, 10));
            t.At(4, row) = Cell::FromText(FormatSignificant(g.YStart + (iy - 0.5) * g.YRange / n, 5, 10));
            t.At(5, row) = Cell::FromReal(c.N);
            t.At(6, row) = c.N >= 1 ? Cell::FromText(FormatSignificant(c.Mean, 5, 10)) : blank;
            t.At(7, row) = c.N >= 2 ? Cell::FromText(FormatSignificant(c.SD, 5, 10)) : blank;
        }
    return t;
}

TableDescription CellFileTable(const DataTable& cells) {
    TableDescription t(2 + cells.RowCount, 8, 2, 1);
    t.SetText(0, 0, "i ");
    // The table has eight columns, the first for the row number, so at most seven data columns
    // fit; further ones are left out.
    for (int c = 1; c <= cells.ColumnCount && c < 8; ++c) {
        t.SetText(0, c, cells.Headers[c - 1]);
        t.SetText(1, c, cells.Dimensions[c - 1]);
    }
    for (int r = 1; r <= cells.RowCount; ++r) {
        // Two heading rows come first and r starts at 1, so data row 1 goes to table row 2.
        t.SetText(1 + r, 0, QString::number(r));
        for (int c = 1; c <= cells.ColumnCount && c < 8; ++c) {
            const Cell& cell = cells.At(c, r);
            // Real cells are formatted here; the others, such as the rounded means and the blanks,
            // already carry their text.
            t.SetText(1 + r, c, cell.kind == Cell::Kind::Real ? PlainNumberText(cell.value) : cell.text.toString());
        }
    }
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = CellAlign::RightCenter;
    t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsDataTable(t);
    return t;
}

} // namespace qv::gridcube
