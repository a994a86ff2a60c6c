/*
 * Describes the result rows and the table of values as TableDescription records, which hold texts,
 * alignment, merged cells and rules apart from any grid or page. The values table takes each point
 * through MapToUnitCube and ProjectCubePoint, so CubeProjection must have run for the current
 * windows and angle. CubeValuesPictureRules then changes only the column rules of a finished
 * table.
 */
#include "cubeview/CubeTables.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "NumberText.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "Twips.h"

namespace qv::cubeview {

TableDescription CubeResultsTable(const CubeviewState& cube) {
    const auto rows = CubeResultsRows(cube);
    // The callback refers to the local rows, so it must not be called after this function returns.
    return TwoColumnResultsTable(static_cast<int>(rows.size()), [&rows](int r, int c) {
        return rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    });
}

void FillCubeResultsGrid(Form& window, QLabel& fileLabel, FlexGrid& grid, const TableDescription& table) {
    PlaceResultsGrid(window, grid, &fileLabel);
    FillGrid(grid, table);
    FitGridColumnsAll(window, grid, 0, 1);
    FitGridSize(grid);
    FitResultsRowHeights(window, grid, 0);
    // Its columns as painted, in whole pixels, and its frame.
    FitGridWidthToPixels(grid);
}

// Without rounding the value is written as plain text and parsed again to get its canonical form;
// if that parse gives no result, the cell stays empty.
QString CubeValueText(const DataTable& t, double value) {
    if (t.RoundingOn) return FormatSignificant(value, t.RoundingDigits, t.RoundingDigits + 5);
    const ParseResult canonical = ParseNumberQuiet(PlainNumberText(value));
    return canonical ? *canonical : QString();
}

TableDescription CubeValuesTable(const SharedState& s, const CubeviewState& cube) {
    const CubePoints& p = cube.Points;
    const DataTable& data = s.Table;
    const int n = p.Count;
    // Four header rows come first, so point i (from 0) stands in row i + 4 under the number i + 1:
    // three points make 7 rows, with last = 6.
    TableDescription t(n + 4, 6, 4, 1);
    const QString three = "3-dim Coordinates ", two = "2-dim Coordinates ";
    const QStringList header[4] = {
        {"", three, three, three, two, two},
        {"i ", "Abscissa x(i)", "Ordinate y(i)", "Height z(i)", "Abscissa X(i)", "Ordinate Y(i)"},
        {"", data.Headers.value(p.XColumn - 1), data.Headers.value(p.YColumn - 1), data.Headers.value(p.ZColumn - 1),
         "", ""},
        {"", data.Dimensions.value(p.XColumn - 1), data.Dimensions.value(p.YColumn - 1),
         data.Dimensions.value(p.ZColumn - 1), "", ""},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) t.SetText(r, c, header[r][c]);
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int row = i + 4;
        const UnitPoint u = MapToUnitCube(cube, p.X[k], p.Y[k], p.Z[k]);
        const ProjectedPoint q = ProjectCubePoint(cube, u.a, u.b, u.c);
        t.SetText(row, 0, QString::number(i + 1));
        t.SetText(row, 1, CubeValueText(data, p.X[k]));
        t.SetText(row, 2, CubeValueText(data, p.Y[k]));
        t.SetText(row, 3, CubeValueText(data, p.Z[k]));
        t.SetText(row, 4, FormatSignificant(q.U, 4, 9));
        t.SetText(row, 5, FormatSignificant(q.V, 4, 9));
    }
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    t.Merged = {{0, 1, 3}, {0, 4, 5}};
    const int last = t.Rows - 1;
    t.ThinRowRulesFrom = 4;
    // The thin column rules start at row 1 so that they do not cut through the merged headings of
    // row 0.
    t.ThinColumnRules = {{1, 1, last}, {2, 1, last}, {4, 1, last}};
    t.ThickRowRules = {0, 1, 3};
    t.ThickColumnRules = {0, 3};
    return t;
}

// Works on its own copy, so the caller's table keeps the printed rules. With 6 columns the loop
// adds rules after columns 0 to 4; the row rules carry over.
TableDescription CubeValuesPictureRules(TableDescription t) {
    const int last = t.Rows - 1;
    t.ThinColumnRules = {{3, 0, 0}};
    for (int c = 0; c < t.Cols - 1; ++c) t.ThinColumnRules.push_back({c, 1, last});
    t.ThickColumnRules = {0};
    return t;
}

} // namespace qv::cubeview
