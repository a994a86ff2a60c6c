/*
 * Makes a hidden grid for a window, places it below another grid, and later sizes, centres and
 * shows it.
 */
#include "ValuesGrid.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"

namespace qv {

FlexGrid* MakeValuesGrid(Form& window, int rows, int cols, int fixedRows) {
    auto* grid = new FlexGrid(&window);
    grid->setObjectName("grdValues");
    grid->SetRows(rows);
    grid->SetCols(cols);
    grid->SetFixedRows(fixedRows);
    grid->SetFixedCols(1);
    grid->hide();
    // The window is the connection's context, so the slot, which holds a reference to it, is
    // disconnected when the window goes.
    QObject::connect(grid, &FlexGrid::Scroll, &window, [&window, grid] { GridScrolled(window, *grid); });
    return grid;
}

void PlaceValuesGrid(Form& window, FlexGrid& values, const FlexGrid& results) {
    const SharedState& s = window.program().state();
    FontSpec font = values.GridFont();
    CopyFont(s.MainFont, font);
    values.SetGridFont(font);
    window.Picture1().SetFont(s.MainFont);
    values.SetTop(results.Top() + results.Height() + 100);
}

void ShowValuesGrid(Form& window, FlexGrid& values) {
    FitGridSize(values);
    // Its cells as painted, in whole pixels, and its frame: else the last row and column are cut.
    FitGridWidthToPixels(values);
    FitGridHeightToPixels(values);
    FitGridToForm(window, values);
    // Centred after the fitting steps, because the left edge follows from the final width: a grid
    // 6000 wide in a window of 10000 starts at 1950.
    values.SetLeft((window.WidthTwips() - values.Width() - 100) / 2);
    values.show();
}

} // namespace qv
