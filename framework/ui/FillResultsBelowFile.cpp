#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include <QLabel>
#include <algorithm>

namespace qv {

FlexGrid* MakeTwoColumnGrid(QWidget* parent, const QString& name, int rows) {
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    g->SetRows(rows);
    g->SetCols(2);
    g->SetFixedRows(0);
    g->SetFixedCols(0);
    g->SetScrollBars(0);
    g->hide();
    return g;
}

FlexGrid* MakeValuesGrid(Form* window, int rows, int cols, int fixedRows) {
    auto* g = new FlexGrid(window);
    g->setObjectName("grdValues");
    g->SetRows(rows);
    g->SetCols(cols);
    g->SetFixedRows(fixedRows);
    g->SetFixedCols(1);
    g->hide();
    QObject::connect(g, &FlexGrid::Scroll, window, [window, g] { GridScrolled(*window, *g); });
    return g;
}

void ShowValuesGrid(Form& window, FlexGrid& grid) {
    FitGridSize(grid);
    FitGridToForm(window, grid);
    grid.SetLeft((window.WidthTwips() - grid.Width() - 100) / 2);
    grid.show();
}

TableDescription ResultsTableOfRows(const std::vector<std::pair<QString, QString>>& rows) {
    TableDescription t(static_cast<int>(rows.size()), 2);
    for (int r = 0; r < t.Rows; ++r) {
        t.SetText(r, 0, rows[static_cast<size_t>(r)].first);
        t.SetText(r, 1, rows[static_cast<size_t>(r)].second);
    }
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    return t;
}

TableDescription ValuesTableOfRows(const std::vector<std::vector<QString>>& rows, int cols, int fixedRows) {
    TableDescription t(static_cast<int>(rows.size()), cols, fixedRows, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < cols; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    return t;
}

TableDescription ValuesTableOfCells(const QList<QStringList>& cells, int fixedRows) {
    const int rows = static_cast<int>(cells.size());
    int cols = 1;
    for (const QStringList& row : cells) cols = std::max(cols, static_cast<int>(row.size()));
    TableDescription t(rows, cols, fixedRows, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) t.SetText(r, c, cells[r].value(c));
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    return t;
}

void FillResultsBelowFile(Form& window, FlexGrid& grid, const TableDescription& table) {
    const SharedState& s = window.program().state();
    FontSpec font = grid.GridFont();
    CopyFont(s.MainFont, font);
    grid.SetGridFont(font);
    window.Picture1().SetFont(s.MainFont);
    if (auto* file = window.findChild<QLabel*>("lblFile")) grid.SetTop(TopTwipsOf(file) + HeightTwipsOf(file) + 200);
    FillGrid(grid, table);
    FitGridColumnsAll(window, grid, 0, 1);
    FitGridSize(grid);
}

} // namespace qv
