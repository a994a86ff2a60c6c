#pragma once
// Labels sized to their captions, grid columns to their texts, grids to their cells and then
// fitted into their window with scroll bars. All lengths in twips.
#include "Prompter.h"
#include <QString>

class QLabel;

namespace qv {

class Form;
class FlexGrid;

void CopyFont(const FontSpec& source, FontSpec& target);
void SetTitleLabel(Form& window, QLabel* label, const QString& caption, int flag = 0);
void SetFileLabel(Form& window, QLabel* label, int flag = 0);
// The same place and font for a label of another text (PlaceSubtitleLabel).
void SetFileLabel(Form& window, QLabel* label, int flag, const QString& text);
// The same with a text of the program's own in place of "File " + the path.
// A file label placed with flag 1 that is wider than the part of the window left of its graph
// picture is broken into lines after the path's separators (within a part that has none, by
// characters), each line fitting that part, and is as tall as its lines; a label that fits stays
// as it is. The printed page heads with the same lines (PrintTitleBlock).
void FitFileLabelBesideGraph(Form& window, QLabel* label);
// The same for a label placed with flag 0, centred on the whole window: a label wider than the
// window is broken into lines that fit it.
void FitFileLabelToWindow(Form& window, QLabel* label);
void FitGridColumnsAll(Form& window, FlexGrid& grid, int firstCol, int lastCol);
void FitGridColumns(Form& window, FlexGrid& grid, int firstCol, int lastCol);
void FitMergedHeader(Form& window, FlexGrid& grid, int row, int firstCol, int lastCol);
void FitGridSize(FlexGrid& grid);
// Widens a grid sized by FitGridSize so that its columns, each painted in whole screen pixels,
// and its frame fit: otherwise the roundings add up and the last column is cut at the edge.
void FitGridWidthToPixels(FlexGrid& grid);
void FitGridRowHeights(Form& window, FlexGrid& grid);
// Heightens a grid sized by FitGridSize or FitGridRowHeights so that its rows, each painted in
// whole screen pixels, and its frame fit: otherwise the rows' roundings add up and the last row
// is cut at the bottom edge without a scroll bar. Before FitGridToForm, which then sets the
// scroll bar where the grid is taller than the window allows.
void FitGridHeightToPixels(FlexGrid& grid);
// FitGridRowHeights with the row height taken to whole screen pixels, as the grid paints its
// rows: otherwise every row's rounding adds up and the last rows fall below the grid's edge.
// The height of row `sample` serves every row; the grid is then as tall as its rows and frame
// are painted (FitGridHeightToPixels).
void FitResultsRowHeights(Form& window, FlexGrid& grid, int sample = 1);
void FitGridToForm(Form& window, FlexGrid& grid);
void FitGridToContents(Form& window, FlexGrid& grid);
// The Scroll handler every scrolling grid shares.
void GridScrolled(Form& window, FlexGrid& grid);

// The room a grid is fitted into: it may be WindowWidth - 100 wide and HeightLimit tall.
// The plain versions above use the window's width and its height - grid top - 380; a window
// that keeps controls below its grid passes a smaller limit.
struct GridRoom {
    int WindowWidth = 0;
    int HeightLimit = 0;
};
GridRoom WindowRoom(Form& window, const FlexGrid& grid);
void FitGridToForm(Form& window, FlexGrid& grid, const GridRoom& room);
void FitGridToContents(Form& window, FlexGrid& grid, const GridRoom& room);
void GridScrolled(Form& window, FlexGrid& grid, const GridRoom& room);

} // namespace qv
