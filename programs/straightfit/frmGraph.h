#pragma once
// The graph window: the regression graph in a square picture at the right, the title, file
// label and main results at the left, and while an interpolation mode is on the grid of the
// interpolation's results below them.
#include "Form.h"
#include "SharedState.h"
#include "Statistics.h"

namespace qv {
class FlexGrid;
class PictureBox;
}

namespace qv::straightfit {

class StraightfitProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(StraightfitProgram& sf);
    void Load() override;

    PictureBox& Picture() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    FlexGrid& InterpolationGrid() { return *grdInterpol; }

private:
    void PlaceInterpolationGrid();

    StraightfitProgram& sf_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    FlexGrid* grdInterpol;
};

// The interpolation's values read off the line: Y, CI(Y) and CL(y) at x; X and CI(X) for y*
// with the stored k (false, nothing changed, for a slope of 0).
void ComputeYFromX(InterpolationState& ip, const RegressionState& line, double x);
bool ComputeXFromY(InterpolationState& ip, const RegressionState& line, double yStar);

// The interpolations the interpolation window and the graph's mouse ask for: each stores its
// values, redraws the picture with the marks and fills the interpolation grid.
void InterpolateYFromX(StraightfitProgram& sf, double x, Form& window, PictureBox& picture, FlexGrid& grid);
// false, after a message, for a horizontal line: it gives no x for a y.
bool InterpolateXFromY(StraightfitProgram& sf, double yStar, Form& window, PictureBox& picture, FlexGrid& grid);
// The interpolation grid's rows for the values stored.
void FillInterpolationGrid(StraightfitProgram& sf, FlexGrid& grid);

// The message that refuses X from y* on a line of slope 0.
QString ZeroSlopeMessage();

// Print Graph and Main Results: the title block, the graph at the printed graph lengths and
// the rows of the results grid (and of the interpolation grid while a mode is on) as
// "name : value" lines below or beside it; one page. A weighting curve that fails on paper
// drops the page. false when nothing was printed.
bool PrintGraphPage(StraightfitProgram& sf, frmGraph& window, FlexGrid& grid);

} // namespace qv::straightfit
