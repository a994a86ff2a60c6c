/*
 * Puts the raw data, both graphs and the tables on paper. Before drawing, each printout brings the
 * printer canvas back to twips and the print colour, as drawing a graph leaves that graph's own
 * units in force. The graph page runs in a fixed order: check of the room, heading, first scale
 * and graph, second scale and graph, end of page; the second scale is worked out from the first
 * while that is still set. The tables come from the values window, shown again for each set that
 * st.ValuesSetIndex steps to.
 */
#include "thermorate/StabilityPrinting.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "thermorate/StabilityGraphs.h"
#include "thermorate/Thermorate.h"
#include "thermorate/frmGraph.h"
#include "thermorate/frmValues.h"
#include <QLabel>
#include <cmath>

namespace qv::thermorate {

namespace {

void PreparePrinter(Program& program) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

} // namespace

void PrintStabilityPageHeader(Canvas& printer, const PageSetup& page, const QWidget& window) {
    printer.CurrentY = page.OffsetTop;
    if (const auto* title = window.findChild<QLabel*>("lblTitle"))
        PrintCenteredLine(printer, page, *title, title->text());
    if (const auto* file = window.findChild<QLabel*>("lblFile")) PrintCenteredLine(printer, page, *file, file->text());
    printer.CurrentY += 200;
}

bool PrintStabilityRawData(ThermorateProgram& thermorate) {
    Program& p = thermorate.program();
    PreparePrinter(p);
    const bool printed = PrintRawDataTable(p);
    // The result is taken before the status is cleared; left set, "SetupPrinter" would still stand
    // when the next command looks at it.
    if (p.state().InputStatus == "SetupPrinter") p.state().InputStatus.clear();
    return printed;
}

TwoGraphLimits TwoGraphPageLimits(const PageSetup& page, int orientation) {
    // Side by side, two graphs and the gap of a fifth take 2.2 graph lengths, so dividing by 2.4
    // leaves room for labels. A width of 12000 twips gives a limit of 5000, and 5000 + 1000 + 5000
    // = 11000 fits.
    if (orientation == 2) return {page.PrintableWidth / 2.4, page.PrintableHeight / 1.3};
    return {page.PrintableWidth / 1.3, page.PrintableHeight / 2.5};
}

std::optional<QString> TwoGraphFitRefusal(const PageSetup& page, int orientation) {
    const TwoGraphLimits limits = TwoGraphPageLimits(page, orientation);
    if (page.GraphLengthX <= limits.X && page.GraphLengthY <= limits.Y) return std::nullopt;
    return QString("The two graphs do not fit on the page.") + "\n" +
           "Reduce the graph lengths with Setup Print Job to at most the limits shown there.";
}

bool SetPrinterScaleForSecondGraph(Canvas& c, int orientation, const PageSetup& page, const GraphScale& first,
                                   const GraphScale& second) {
    // These are units of the first graph, so its scale must still be in force on the canvas when
    // this is called.
    const double x = orientation == 2 ? first.XEnd + 0.2 * first.XRange : first.XStart;
    const double y = orientation == 2 ? first.YEnd : first.YStart - 0.2 * first.YRange;
    // The place on the paper, carried across the reset of the scale as a share of the page.
    const double shareX = (x - c.ScaleLeft()) / c.ScaleWidth();
    const double shareY = (y - c.ScaleTop()) / c.ScaleHeight();
    c.ScaleTwips();
    const double px = shareX * c.ScaleWidth(), py = shareY * c.ScaleHeight();
    // Written as "not greater than zero" so that a NaN is refused too, before it gets into a
    // division or the scale.
    if (!(page.GraphLengthX > 0) || !(page.GraphLengthY > 0) || !(second.XRange > 0) || !(second.YRange > 0) ||
        !std::isfinite(px) || !std::isfinite(py))
        return false;
    // Graph units per twip. With an x range of 10 on 5000 twips ux is 0.002; for px = 6000 and
    // XStart = 0 the page's left edge becomes -12, which puts XStart 6000 twips in.
    const double ux = second.XRange / page.GraphLengthX, uy = second.YRange / page.GraphLengthY;
    const double width = c.ScaleWidth() * ux, height = c.ScaleHeight() * uy;
    const double left = second.XStart - px * ux, top = second.YEnd + py * uy;
    c.Scale(left, top, left + width, top - height);
    return true;
}

bool PrintStabilityGraphs(ThermorateProgram& thermorate) {
    Program& p = thermorate.program();
    SharedState& s = p.state();
    ThermorateState& st = thermorate.st;
    Printer& printer = p.printer();
    if (const auto refusal = TwoGraphFitRefusal(s.Page, printer.Orientation())) {
        s.MsgBox(*refusal, Exclamation);
        return false;
    }
    if (!p.CurrentMainWindow() || p.CurrentMainWindow()->Name() != "frmGraph") p.SwitchMainWindow("frmGraph");
    auto* graph = p.Get<frmGraph>("frmGraph");
    if (!graph) return false;
    PreparePrinter(p);
    Canvas& c = printer.canvas();
    PrintStabilityPageHeader(c, s.Page, *graph);
    SetGraphPrintFont(printer, s.Page);
    // Set only after the heading, whose positions are in twips. The heading is already on the page
    // by now, so a failure has to discard the document.
    if (!SetPrinterGraphScale(printer, s.Page, st.AssayTimeScale, s.PrinterScale)) {
        printer.KillDoc();
        return false;
    }
    DrawAssayTimeGraph(c, GraphTarget::Printer, s.Page, s.Table, st);
    if (!SetPrinterScaleForSecondGraph(c, printer.Orientation(), s.Page, st.AssayTimeScale, st.RateTemperatureScale)) {
        printer.KillDoc();
        return false;
    }
    DrawRateTemperatureGraph(c, GraphTarget::Printer, s.Page, st);
    c.ScaleTwips();
    return printer.EndPage();
}

bool PrintStabilityTables(ThermorateProgram& thermorate) {
    Program& p = thermorate.program();
    SharedState& s = p.state();
    ThermorateState& st = thermorate.st;
    const bool valuesView = s.ViewMode == "Values";
    bool printed = false;
    for (;;) {
        PreparePrinter(p);
        auto* values = qobject_cast<frmValues*>(ShowFormForPrint(p, "frmValues"));
        if (!values) return printed;
        const TableDescription* table = values->Table("grdValues");
        if (!table) return printed;
        PagedTableHead head;
        if (valuesView) {
            head.Grid = &values->ResultsGrid();
            head.Table = values->Table("grdResults");
        }
        PrintPagedTable(s, p.printer(), *values, values->ValuesGrid(), *table, head);
        if (s.InputStatus == "SetupPrinter") {
            s.InputStatus.clear();
            return printed;
        }
        printed = true;
        // The results view ends after one pass. From index 1 with three sets the loop prints sets
        // 1, 2 and 3 and leaves the index at 3.
        if (!valuesView || st.ValuesSetIndex >= st.Results.SetCount()) return printed;
        st.ValuesSetIndex += 1;
    }
}

} // namespace qv::thermorate
