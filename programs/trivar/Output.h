#pragma once
// The Output menu's printouts and the clipboard objects: the four graphs in a row on a page (with
// the interpolation table while interpolating), the table of levels over the steps or the
// effects on every page, and the graphs or one of three tables as a picture.
#include "Canvas.h"
#include "SharedState.h"

namespace qv {
class FlexGrid;
class PictureBox;
class frmClipboard;
} // namespace qv

namespace qv::trivar {

class TrivarProgram;
struct TrivarState;

// The printer's scale for graph p (0 A, 1 B, 2 C, 3 the target) of the row of four: each a
// quarter of the graph length X, from the left margin in landscape, centred on the printable
// width in portrait, the frame (-2 .. 19) graph length Y high under the printer's CurrentY.
void SetTrivarPrinterScale(Canvas& printer, int orientation, const PageSetup& page, const TrivarState& st, int p);
// Print Graph: the graph window shown when it is not in front, its title and file labels, the
// four graphs and, while interpolating, the interpolation table; one page.
void PrintTrivarGraph(TrivarProgram& module);
// Print Table of Optimization / Effects: the table window in the view of ViewMode, its table of
// levels on every page over the steps or the effects.
void PrintTrivarTables(TrivarProgram& module);
// The four graphs side by side into the picture, four times as wide as the target's picture.
void RenderTrivarGraphs(const TrivarState& st, const PictureBox& targetPicture, PictureBox& picture,
                        const FontSpec& font);
// The effects grid as a ruled picture: the two merged headers over row 0. false on overflow.
bool RenderEffectsTable(SharedState& state, const TrivarState& st, const FlexGrid& grid, PictureBox& picture);
// The clipboard dialog's OK: graph, table of parameters, table of optimisation, table of effects.
void CopyTrivarObject(TrivarProgram& module, frmClipboard& dialog);

} // namespace qv::trivar
