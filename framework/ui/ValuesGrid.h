#pragma once
// The values grid of a values window, below its results grid: its font and place, and how it is
// shown once filled.
class QWidget;

namespace qv {

class FlexGrid;
class Form;

// grdValues with its first column fixed, hidden until the load fills it; its scrolling keeps it
// inside the window.
FlexGrid* MakeValuesGrid(Form& window, int rows, int cols, int fixedRows);

// The grid in the main font (the window measures its texts in it too), 100 twips below `results`.
void PlaceValuesGrid(Form& window, FlexGrid& values, const FlexGrid& results);
// The filled grid sized to its cells as they are painted, in whole pixels with its frame, kept
// inside the window, centred and shown.
void ShowValuesGrid(Form& window, FlexGrid& values);

} // namespace qv
