/*
 * Shows a fitted line's graph beside its results and its interpolation, and prints the same
 * content as a page. Load places the controls, recalculates the shared interpolation for the
 * current fit and then draws and fills the grids. A new interpolation changes the shared state
 * first and redraws afterwards, so graph, grid and input boxes agree. Printing takes its rows from
 * the window's grids, which is why PrintGraphCommand makes the window current before
 * PrintGraphPage runs. A graph that cannot be drawn ends both loading and printing early.
 */
#include "LineGraph.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Interpolation.h"
#include "Layout.h"
#include "LineResults.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "NameValueLines.h"
#include "NumberText.h"
#include "Paging.h"
#include "PictureBox.h"
#include "PrintFormTitle.h"
#include "PrintedTable.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "TextMeasure.h"
#include <QLineEdit>
#include <cmath>

namespace qv {

namespace {

// The interpolation window's boxes follow the value interpolated (when the window is there).
void ShowInInterpolationWindow(Program& program, const QString& value, const QString& k = {}) {
    Form* window = program.Find("frmInterpolation");
    if (!window) return;
    if (auto* input = window->findChild<QLineEdit*>("txtInput")) input->setText(value);
    // InterpolateYFromX passes no k, and the text of txtM then stays as it is.
    if (!k.isEmpty())
        if (auto* m = window->findChild<QLineEdit*>("txtM")) m->setText(k);
}

// The marks of the previous interpolation are part of the drawing, so the whole graph is cleared
// and drawn again. No scale is set here; that is Load's step.
void Redraw(FittedLine& line, PictureBox& picture) {
    picture.Cls();
    line.DrawLineGraph(picture.canvas(), GraphTarget::Screen);
    picture.update();
}

} // namespace

// Creates the controls without placing them, since sizes and contents depend on the screen and the
// fit and are set in Load. The window keeps a reference to line, which must outlive it.
LineGraphWindow::LineGraphWindow(Program& program, FittedLine& line, const QString& name)
    : Form(program, name), line_(line) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);

    picGraph = MakeGraphPicture(this, "picGraph");

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(5);
    grdResults->SetCols(2);
    grdResults->SetScrollBars(0);
    grdResults->hide(); // shown once filled: a failed weighting curve leaves the graph alone

    grdInterpol = new FlexGrid(this);
    grdInterpol->setObjectName("grdInterpol");
    grdInterpol->SetRows(6);
    grdInterpol->SetCols(2);
    grdInterpol->SetFixedRows(0);
    grdInterpol->SetFixedCols(1);
    grdInterpol->SetScrollBars(0);
    grdInterpol->hide();
    // Dragging over the graph interpolates; clicks bring the interpolation window back.
    ConnectInterpolationEvents(program, *this, *picGraph, {lblTitle, lblFile, grdResults, grdInterpol});
}

void LineGraphWindow::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    // The graph is a square sized by the window's height: 10470 twips give a side of 9990. Its
    // left edge follows from the width, and the results share what remains.
    const int side = HeightTwips() - 30 - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    picGraph->show();

    SetTitleLabel(*this, lblTitle, GraphTitle(), 1);
    PlaceSubtitle(lblFile);

    // The value last interpolated is read off the line now fitted: the marks and the grid
    // must not show the figures of an earlier fit.
    InterpolationState& ip = s.Interpolation;
    const RegressionState& line = line_.Line();
    if (ip.ModeYofX != 0 && std::isfinite(ip.X)) ComputeYFromX(ip, line, ip.X);
    // A slope of 0 gives no x for the stored y. The figures are emptied together, so that no x
    // read off the earlier line stays beside the new one.
    if (ip.ModeXofY != 0 && std::isfinite(ip.Y) && !ComputeXFromY(ip, line, ip.Y))
        ip.X = ip.Y = ip.CIX = InterpolationState::None;

    // The scale must be set before drawing, because DrawLineGraph works in its user units.
    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    // On failure the grids are not filled or shown and Built() is not reached.
    if (!line_.DrawLineGraph(picGraph->canvas(), GraphTarget::Screen)) return;

    results_ = FillResults(*grdResults);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    FitResultsRowHeights(*this, *grdResults);
    // Centred in the part of the window left of the graph, as the labels are.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - side - 130) / 2);
    grdResults->show();

    // This has to follow the results grid, whose column widths and left edge the interpolation
    // grid takes over.
    if (s.Interpolation.On()) PlaceInterpolationGrid();
    Built();
}

void LineGraphWindow::PlaceSubtitle(QLabel* label) { SetFileLabel(*this, label, 1); }

TableDescription LineGraphWindow::FillResults(FlexGrid& grid) {
    FillMainResultsHeader(*this, grid, line_);
    return FillMainResults(*this, grid, line_);
}

void LineGraphWindow::FillInterpolation(FlexGrid& grid) { FillInterpolationGrid(program(), line_, grid); }

// Only the results grid has a description. The pointer leads into the window itself, so it is
// valid no longer than the window, and Load replaces what it points to.
const TableDescription* LineGraphWindow::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

void LineGraphWindow::PlaceInterpolationGrid() {
    SharedState& s = program().state();
    FlexGrid& g = *grdInterpol;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    for (int c = 0; c < 2; ++c) {
        g.SetColAlignment(c, CellAlign::CenterCenter);
        g.SetFixedAlignment(c, CellAlign::CenterCenter);
        g.SetColWidth(c, grdResults->ColWidth(c));
    }
    g.SetWidth(grdResults->ColWidth(0) + grdResults->ColWidth(1) + 240);
    // After a rebuild the grid shows the interpolation whose marks are in the graph.
    FillInterpolation(g);
    FitResultsRowHeights(*this, g);
    // The grid stands on a fixed bottom margin, so its height must be final before this line:
    // 10470 - 1800 - 400 puts a grid of 1800 twips at 8270.
    g.SetTop(HeightTwips() - g.Height() - 400);
    g.SetLeft(grdResults->Left());
    g.show();
}

void FillInterpolationGrid(Program& program, const FittedLine& line, FlexGrid& grid) {
    SetResultRows(grid, InterpolationRows(program.state().Interpolation, line));
}

// The calculation comes first because the marks and the grid rows are both taken from the shared
// interpolation state.
void InterpolateYFromX(Program& program, FittedLine& line, double x, Form&, PictureBox& picture, FlexGrid& grid) {
    ComputeYFromX(program.state().Interpolation, line.Line(), x);
    Redraw(line, picture);
    FillInterpolationGrid(program, line, grid);
    ShowInInterpolationWindow(program, FormatSignificant(x, 4, 9));
}

QString ZeroSlopeMessage() {
    return QString("The slope of the regression line is 0.") + "\n" + "X = F(y*) can not be calculated";
}

bool InterpolateXFromY(Program& program, FittedLine& line, double yStar, Form&, PictureBox& picture, FlexGrid& grid) {
    SharedState& s = program.state();
    InterpolationState& ip = s.Interpolation;
    // With a slope of 0 the function leaves before the redraw, so the graph, the grid and the
    // input boxes keep what they show.
    if (!ComputeXFromY(ip, line.Line(), yStar)) {
        s.MsgBox(ZeroSlopeMessage(), Exclamation, "Interpolation");
        return false;
    }
    Redraw(line, picture);
    FillInterpolationGrid(program, line, grid);
    ShowInInterpolationWindow(program, FormatSignificant(yStar, 4, 9), QString::number(ip.K));
    return true;
}

bool PrintGraphPage(Program& program, FittedLine& line, LineGraphWindow& window, FlexGrid& grid, bool titleOnly) {
    SharedState& s = program.state();
    Printer& printer = program.printer();
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    if (titleOnly)
        PrintFormTitle(c, s.Page, window);
    else
        PrintTitleBlock(c, s.Page, window);

    SetGraphPrintFont(printer, s.Page);
    // The drawing is tried only when the scale could be set; a failure of either ends the page in
    // the same way.
    if (!SetPrinterGraphScale(printer, s.Page, s.Scale, s.PrinterScale) ||
        !line.DrawLineGraph(c, GraphTarget::Printer)) {
        // Half a graph is no page: drop what was begun.
        printer.KillDoc();
        return false;
    }
    ShiftPrinterOriginAfterGraph(printer, s.Scale, s.PrinterScale);
    // The rows below the graph are printed in the main font, which replaces the graph's font set
    // above.
    FontSpec font = c.Font();
    CopyFont(s.MainFont, font);
    c.SetFont(font);

    PrintNameValueRows(c, s.Layout, grid);
    if (s.Interpolation.On()) {
        c.Print(QString());
        PrintNameValueRows(c, s.Layout, window.InterpolationGrid());
    }
    // The graph left its own user scale on the canvas; the page ends in twips, the units
    // PrintGraphCommand starts from.
    c.ScaleTwips();
    return printer.EndPage();
}

// The hooks hold pointers to program and line, so both must outlive them. The window is looked up
// by name at each call and may therefore be closed or rebuilt in between; without it, y from x
// does nothing and x from y returns false.
InterpolationHooks LineInterpolationHooks(Program& program, FittedLine& line, const QString& firstPrintedLine,
                                          const QString& graphWindow) {
    Program* p = &program;
    FittedLine* l = &line;
    InterpolationHooks hooks;
    hooks.InterpolateYFromX = [p, l, graphWindow](double x) {
        if (auto* g = p->Get<LineGraphWindow>(graphWindow))
            InterpolateYFromX(*p, *l, x, *g, g->Picture(), g->InterpolationGrid());
    };
    hooks.InterpolateXFromY = [p, l, graphWindow](double y) {
        auto* g = p->Get<LineGraphWindow>(graphWindow);
        return g && InterpolateXFromY(*p, *l, y, *g, g->Picture(), g->InterpolationGrid());
    };
    // Slope, limits and p are read at the call, so a new fit is seen without making new hooks.
    hooks.Line = [l] { return InterpolationLine{l->Line().b, l->Lod(), l->Loq(), l->Line().p}; };
    hooks.GraphWindow = graphWindow;
    hooks.FirstPrintedLine = firstPrintedLine;
    return hooks;
}

void PrintGraphCommand(Program& program, FittedLine& line, const QString& graphWindow) {
    SharedState& s = program.state();
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    auto* graph = program.Get<LineGraphWindow>(graphWindow);
    if (!graph || program.CurrentMainWindow() != graph) {
        program.SwitchMainWindow(graphWindow);
        // The pointer is fetched again after the switch, since the window may not have existed
        // before it.
        graph = program.Get<LineGraphWindow>(graphWindow);
        if (!graph) return;
        if (s.InputStatus == "Error") {
            // The graph window's drawing failed and was warned; paper would fail alike.
            s.InputStatus.clear();
            return;
        }
    }
    PrintGraphPage(program, line, *graph, graph->Results());
    // The status is shared by the whole program; a failure of this page must not be taken for one
    // of the next command.
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

} // namespace qv
