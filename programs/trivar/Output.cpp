/*
 * Puts the four graphs and the tables on the printer or into a clipboard picture. Both graph
 * outputs place one graph after another on a shared canvas: a scale in the units of that graph's
 * axis window is set first, then the graph is drawn through the same helper, so only the scale
 * decides where it lands. The printer's scale is derived from twips and the current print
 * position, so the canvas must be back in twips before each graph. Tables are drawn from the grids
 * of the values window, whose content depends on the shared ViewMode.
 */
#include "trivar/Output.h"
#include "ClipboardPictures.h"
#include "DrawOneHeaderTable.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "trivar/Trivar.h"
#include "trivar/TrivarGraph.h"
#include "trivar/TrivarTables.h"
#include "trivar/frmGraph.h"
#include "trivar/frmValues.h"

namespace qv::trivar {

namespace {
AxisWindow WindowOf(const TrivarState& st, int p) {
    return p < 3 ? st.Windows.Factor[static_cast<size_t>(p)] : st.Windows.Target;
}

// Draws in the units of graph p's axis window, so the caller must have set the scale for the same
// p.
void DrawGraph(Canvas& c, const TrivarState& st, int p, const GraphPen& pen) {
    const bool interpolating = st.InterpolationMode > 0;
    if (p == 3)
        DrawTargetGraph(c, st, interpolating, pen);
    else
        DrawFactorGraph(c, st, p, interpolating, pen);
}
} // namespace

// Needs the canvas in twips with CurrentY at the top of the row, because uX and uY are axis units
// per twip and convert the page size, offsets and position into axis units.
void SetTrivarPrinterScale(Canvas& c, int orientation, const PageSetup& page, const TrivarState& st, int p) {
    const AxisWindow w = WindowOf(st, p);
    const double uX = w.Range * 4 / page.GraphLengthX;
    const double uY = 21 / page.GraphLengthY;
    const double width = c.ScaleWidth() * uX, height = c.ScaleHeight() * uY;
    // Start of graph p lands p quarters of GraphLengthX right of the left offset, or p - 2
    // quarters from the middle of the printable width. With a length of 8000, portrait graph 0
    // starts 4000 twips left of the middle and graph 3 starts 2000 right of it.
    const double left = orientation == 2
                            ? w.Start - p * w.Range - page.OffsetLeft * uX
                            : w.Start - (p - 2) * w.Range - (page.PrintableWidth / 2.0 + page.OffsetLeft) * uX;
    const double top = 21 + 0.075 * 21 + c.CurrentY * uY;
    // The bottom is top - height, so values grow upwards although CurrentY grows down the page.
    c.Scale(left, top, left + width, top - height);
}

void PrintTrivarGraph(TrivarProgram& module) {
    Program& program = module.program();
    SharedState& s = program.state();
    const Form* current = program.CurrentMainWindow();
    if (!current || current->Name() != "frmGraph") program.SwitchMainWindow("frmGraph");
    auto* graph = program.Get<frmGraph>("frmGraph");
    if (!graph) return;
    const TrivarState& st = module.st;
    Printer& printer = program.printer();
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleAndFileLabels(c, s.Page, *graph);
    const double top = c.CurrentY;
    SetGraphPrintFont(c, s.Page);
    const GraphPen pen{PrintedLineWidth(s.Page), ColorPrintText};
    for (int p = 0; p < 4; ++p) {
        // Set while the canvas is in twips and before the scale, which reads it; this keeps the
        // four graphs at one height.
        c.CurrentY = top;
        SetTrivarPrinterScale(c, printer.Orientation(), s.Page, st, p);
        DrawGraph(c, st, p, pen);
        c.ScaleTwips();
    }
    if (st.InterpolationMode > 0) {
        // Under the row of graphs, from the left margin, in either orientation.
        FlexGrid& opt = graph->Opt();
        // The frame's lower edge, -2, lies 21 + 0.075 * 21 + 2 = 24.575 units below the row's top,
        // at GraphLengthY / 21 twips per unit; 200 twips of space follow.
        c.CurrentY = top + s.Page.GraphLengthY * (0.075 * 21 + 21 + 2) / 21 + 200;
        c.CurrentX = s.Page.OffsetLeft;
        c.Print("");
        const double valueX = s.Page.OffsetLeft + opt.ColWidth(0) + 100;
        for (int r = 0; r < opt.Rows(); ++r) {
            c.CurrentX = s.Page.OffsetLeft;
            const QString value = opt.TextMatrix(r, 1);
            // A row without a value ends its line here; otherwise the line stays open for the
            // value at valueX.
            c.Print(opt.TextMatrix(r, 0), value.isEmpty());
            if (value.isEmpty()) continue;
            c.CurrentX = valueX;
            c.Print(" : " + value);
        }
    }
    c.ScaleTwips();
    printer.EndPage();
}

void PrintTrivarTables(TrivarProgram& module) {
    Program& program = module.program();
    SharedState& s = program.state();
    Printer& printer = program.printer();
    printer.canvas().ScaleTwips();
    printer.canvas().ForeColor = ColorPrintText;
    auto* window = qobject_cast<frmValues*>(ShowFormForPrint(program, "frmValues"));
    if (!window) return;
    const TableDescription* levels = window->Table("grdResults");
    const TableDescription* values = window->Table("grdValues");
    PagedTableHead head{&window->Levels(), levels};
    head.ThinColumnRules = true;
    PrintPagedTable(s, printer, *window, window->Values(), *values, head);
    // Reached only after printing; the return for a missing window leaves the status as it was.
    if (s.InputStatus == "SetupPrinter") s.InputStatus.clear();
}

void RenderTrivarGraphs(const TrivarState& st, const PictureBox& targetPicture, PictureBox& picture,
                        const FontSpec& font) {
    picture.SetBorderStyle(0);
    picture.SetWidth(4 * targetPicture.InnerWidth());
    picture.SetHeight(targetPicture.InnerHeight());
    picture.Cls();
    Canvas& c = picture.canvas();
    c.SetFont(font);
    for (int p = 0; p < 4; ++p) {
        // If End is Start + Range, the picture spans 4.2 ranges for every p, and graph 2 starts at
        // 2.1 / 4.2, the middle.
        const AxisWindow w = WindowOf(st, p);
        // Each graph a quarter of the picture, a tenth of its range to spare on each side.
        c.Scale(w.Start - (p + 0.1) * w.Range, 19.1, w.End + (3.1 - p) * w.Range, -2.1);
        DrawGraph(c, st, p, {});
    }
    c.ScaleTwips();
}

bool RenderEffectsTable(SharedState& state, const TrivarState& st, const FlexGrid& grid, PictureBox& picture) {
    TableDescription t = EffectsTable(st);
    t.ThinRowRulesFrom = 2;
    return DrawTablePicture(state, grid, t, picture);
}

void CopyTrivarObject(TrivarProgram& module, frmClipboard& dialog) {
    Program& program = module.program();
    SharedState& s = program.state();
    const int choice = dialog.SelectedOption();
    // Set before the copy, since the optimisation and effects tables share grdValues and differ by
    // view; the graph leaves ViewMode alone.
    if (choice == 2 || choice == 3) s.ViewMode = OptView;
    if (choice == 4) s.ViewMode = EffectsView;
    TrivarProgram* m = &module;
    const auto table = [](const char* grid, auto draw) {
        return ClipboardObject{"frmValues", [grid, draw](Program& p, Form& w, frmClipboard& d) {
                                   // A missing grid or a failed drawing returns before the
                                   // clipboard is touched.
                                   auto* g = w.findChild<FlexGrid*>(grid);
                                   if (!g || !draw(p.state(), *g, d.Picture())) return false;
                                   CopyPictureToClipboard(p, d.Picture());
                                   return true;
                               }};
    };
    const auto drawOneHeader = [](SharedState& state, const FlexGrid& g, PictureBox& pic) {
        return DrawOneHeaderTable(state, g, pic);
    };
    const auto drawData = [](SharedState& state, const FlexGrid& g, PictureBox& pic) {
        return DrawDataTable(state, g, pic);
    };
    const auto drawEffects = [m](SharedState& state, const FlexGrid& g, PictureBox& pic) {
        return RenderEffectsTable(state, m->st, g, pic);
    };
    const ClipboardObject graph{"frmGraph", [m](Program& p, Form& w, frmClipboard& d) {
                                    auto* g = qobject_cast<frmGraph*>(&w);
                                    if (!g) return false;
                                    RenderTrivarGraphs(m->st, g->Picture(3), d.Picture(), p.state().MainFont);
                                    CopyPictureToClipboard(p, d.Picture());
                                    return true;
                                }};
    CopyObjectToClipboard(
        program, dialog,
        {graph, table("grdResults", drawOneHeader), table("grdValues", drawData), table("grdValues", drawEffects)});
}

} // namespace qv::trivar
