/*
 * Takes a results grid from creation to display: it is made hidden, given the main font and a
 * position, filled by the caller, then fitted and shown. TwoColumnResultsTable separately
 * describes such rows as a table, asking a callback for the text of each cell.
 */
#include "ResultsGrid.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include <QLabel>

namespace qv {

FlexGrid* MakeResultsGrid(QWidget* window, int rows) {
    auto* grid = new FlexGrid(window);
    grid->setObjectName("grdResults");
    grid->SetRows(rows);
    grid->SetCols(2);
    grid->SetScrollBars(0);
    grid->hide();
    return grid;
}

void PlaceResultsGrid(Form& window, FlexGrid& grid, const QWidget* above) {
    const SharedState& s = window.program().state();
    FontSpec font = grid.GridFont();
    CopyFont(s.MainFont, font);
    grid.SetGridFont(font);
    window.Picture1().SetFont(s.MainFont);
    // In twips, a label at 1000 that is 300 high puts the grid at 1500; with a null `above` the
    // top stays as it was.
    if (above) grid.SetTop(TopTwipsOf(above) + HeightTwipsOf(above) + 200);
}

void PlaceResultsGridBelowFile(Form& window, FlexGrid& grid) {
    PlaceResultsGrid(window, grid, window.findChild<QLabel*>("lblFile"));
}

void ShowResultsGrid(Form& window, FlexGrid& grid, int room) {
    FitGridColumnsAll(window, grid, 0, 1);
    FitGridSize(grid);
    FitResultsRowHeights(window, grid);
    // Centring needs the fitted width, so it follows the fitting: room 6000 and width 4000 give
    // left 1000.
    grid.SetLeft((room - grid.Width()) / 2);
    grid.show();
}

TableDescription TwoColumnResultsTable(int rows, const std::function<QString(int row, int col)>& cell) {
    TableDescription t(rows, 2, 0, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < 2; ++c) t.SetText(r, c, cell(r, c));
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    return t;
}

} // namespace qv
