#pragma once
// The graph window of a fitted line: the line's graph in a square picture at the right, the
// title, file label and main results at the left, and while an interpolation mode is on the
// grid of the interpolation's results below them. With it the interpolations both ways, the
// interpolation window's hooks and the printed graph page, all written against FittedLine.
#include "FittedLine.h"
#include "Form.h"
#include "TableDescription.h"
#include "frmInterpolation.h"

namespace qv {

class FlexGrid;
class PictureBox;

class LineGraphWindow : public Form {
    Q_OBJECT
public:
    LineGraphWindow(Program& program, FittedLine& line, const QString& name = "frmGraph");
    void Load() override;

    PictureBox& Picture() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    FlexGrid& InterpolationGrid() { return *grdInterpol; }
    FittedLine& Shown() { return line_; }
    const TableDescription* Table(const QString& grid) const override;

protected:
    // The window's title (what a program's graph is called; it may depend on its options).
    virtual QString GraphTitle() const = 0;
    // The label under the title: the file's name unless the program's line has another one.
    virtual void PlaceSubtitle(QLabel* label);
    // The results grid's rows (the line's main results unless the program has its own).
    virtual TableDescription FillResults(FlexGrid& grid);
    // The interpolation grid's labels and values (its font and widths set). The family's six
    // rows unless the program shows more.
    virtual void FillInterpolation(FlexGrid& grid);
    // After the window is built: a program's own controls placed under the grids.
    virtual void Built() {}

private:
    void PlaceInterpolationGrid();

    FittedLine& line_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    FlexGrid* grdInterpol;
};

// The interpolations the interpolation window and the graph's mouse ask for: each stores its
// values, redraws the picture with the marks and fills the interpolation grid.
void InterpolateYFromX(Program& program, FittedLine& line, double x, Form& window, PictureBox& picture, FlexGrid& grid);
// false, after a message, for a horizontal line: it gives no x for a y.
bool InterpolateXFromY(Program& program, FittedLine& line, double yStar, Form& window, PictureBox& picture,
                       FlexGrid& grid);
// The interpolation grid's rows for the values stored.
void FillInterpolationGrid(Program& program, const FittedLine& line, FlexGrid& grid);

// The message that refuses X from y* on a line of slope 0.
QString ZeroSlopeMessage();

// The interpolation window's hooks for a line shown in the graph window of that name: the
// interpolations on the window while it is loaded, the line's slope, limits and p for the
// printed lines, which open with firstPrintedLine (the program's own).
InterpolationHooks LineInterpolationHooks(Program& program, FittedLine& line, const QString& firstPrintedLine,
                                          const QString& graphWindow = "frmGraph");

// Print Graph and Main Results: the title block, the graph at the printed graph lengths and
// the rows of the results grid (and of the interpolation grid while a mode is on) as
// "name : value" lines below or beside it; one page. A graph that fails on paper drops the
// page. false when nothing was printed.
// With titleOnly the heading is the window's title alone (PrintFormTitle).
bool PrintGraphPage(Program& program, FittedLine& line, LineGraphWindow& window, FlexGrid& grid,
                    bool titleOnly = false);
// The Output command: the graph window shown when it is not the one in front (a graph that
// failed there prints nothing), then the page.
void PrintGraphCommand(Program& program, FittedLine& line, const QString& graphWindow = "frmGraph");

} // namespace qv
