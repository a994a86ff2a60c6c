/*
 * Connects the cube's calculations and drawings to the program's windows, menus, printer and
 * clipboard. The windows made in RegisterForms and the print commands work on this module, whose
 * member cube holds the points, windows and angle. A click in the data window comes back through a
 * callback to ClickDataColumn, and a successful collection switches to the graph window. Printing
 * reuses what the windows hold: the graph page takes its labels and result rows from frmGraph and
 * its extents from the shared scale. Menu items are known by name, so Menus, MenuStates and
 * CubeviewParams have to agree on the spelling.
 */
#include "cubeview/Cubeview.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "NameValueLines.h"
#include "PictureBox.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "cubeview/CubeDrawing.h"
#include "cubeview/CubeTables.h"
#include "cubeview/frmCubeData.h"
#include "cubeview/frmCubeScale.h"
#include "cubeview/frmGraph.h"
#include "cubeview/frmValues.h"
#include "frmClipboard.h"

namespace qv::cubeview {

ProgramParams CubeviewParams() {
    ProgramParams p;
    p.Name = "Cubeview";
    p.MainWindowName = "mdiCubeview";
    p.Caption = "Display 3-Dimensional Reze";
    p.FeatureLines = {
        "-  Take any data file with at least 3 columns (vectors).",
        "",
        "-  Assign the vectors to the abscissa (horizontal axis)",
        "   the ordinate (front-to-back axis) and the height (vertical axis).",
        "",
        "-  For each axis the data range is automatically determined",
        "   (or overwritten with a SCALE operation).",
        "",
        "-  These ranges are mapped into a cube.",
        "",
        "-  Reze falling outside the cube is not displayed.",
        "",
        "-  The cube can be rotated in the range -90  ...  +90\u00B0 in order to",
        "   obtain a overview and see correlations, if present.",
        "",
        "-  A data table can be displayed or printed which contains the",
        "   original data and the normalized 2-dimensional coordinates",
        "   (values 0 ... 1).",
    };
    // Repeats one entry of FeatureLines character for character, so a change to that line belongs
    // here as well.
    p.ReferenceLine = "-  The cube can be rotated in the range -90  ...  +90\u00B0 in order to";
    p.FeatureTextGap = 400;
    p.Credits = SuiteCredits("Reze in three\ndimensions:\npoints in a cube,\nturned to see\ncorrelations");
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Display 3-Dimensional Reze: Raw Reze";
    // These names, like those in TitlePageMenusOff below, are the ones Menus gives its menus and
    // items.
    p.CloseItem = "mnuCloseCubeviewItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    p.ReportsLauncherFailure = true;
    return p;
}

CubeviewProgram::CubeviewProgram(Program& program) : ProgramModule(program) {}

// The actions keep plain pointers to the program and this module, so both must outlive the menus
// built from them.
std::vector<MenuSpec> CubeviewProgram::Menus() {
    Program* p = &program();
    CubeviewProgram* cv = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseCubeviewItem", "Close CUBEVIEW", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph and Results", [cv] { cv->DisplayGraph(); }},
          {"mnuDispValuesItem", "Display Results and Values", [cv] { cv->DisplayValues(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Results", [cv] { cv->PrintGraphCommand(); }},
          {"mnuPrintValuesItem", "Print Results and Values", [cv] { cv->PrintValuesCommand(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// Each row names a main window, then the items switched on and those switched off while it shows.
// The two result windows share most of both lists and differ in their own display item, which is
// off because that window is already showing, and in Scale, which only the graph offers.
MenuStateTable CubeviewProgram::MenuStates() const {
    const QStringList outputs = {"mnuPrintGraphItem", "mnuPrintValuesItem", "mnuClipboardItem"};
    const QStringList results =
        QStringList{"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"} + outputs;
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    return {
        {"frmData",
         {"mnuCloseFileItem", "mnuData", "mnuRoundItem", "mnuOptions", "mnuOutput", "mnuPrintDataItem"},
         QStringList{"mnuOpenItem", "mnuScaleItem", "mnuDisplay"} + outputs},
        {"frmGraph", results + QStringList{"mnuScaleItem", "mnuDispValuesItem"},
         resultsOff + QStringList{"mnuDispGraphItem"}},
        {"frmValues", results + QStringList{"mnuDispGraphItem"},
         resultsOff + QStringList{"mnuScaleItem", "mnuDispValuesItem"}},
    };
}

namespace {

// The table of values with the rules of its clipboard picture.
ClipboardObject ValuesPictureObject() {
    // The callback returns false when the window is not a frmValues, has no grdValues table or the
    // drawing fails, and in these cases the copy to the clipboard is not reached. The rules are
    // changed on a copy of the table, so the one the window holds stays as it was.
    return {
        "frmValues", [](Program& program, Form& window, frmClipboard& dialog) {
            auto* values = qobject_cast<frmValues*>(&window);
            const TableDescription* own = values ? values->Table("grdValues") : nullptr;
            if (!own) return false;
            if (!DrawTablePicture(program.state(), values->Values(), CubeValuesPictureRules(*own), dialog.Picture()))
                return false;
            CopyPictureToClipboard(program, dialog.Picture());
            return true;
        }};
}

} // namespace

void CubeviewProgram::RegisterForms() {
    Program& program = this->program();
    CubeviewProgram* cv = this;
    // The form is registered as "frmData" although its class is frmCubeData; ClickDataColumn below
    // fetches it under that name. The inner callback brings the clicked column back to this
    // module.
    program.RegisterForm(
        "frmData", [cv](Program& prog) { return new frmCubeData(prog, [cv](int c) { cv->ClickDataColumn(c); }); });
    program.RegisterForm("frmGraph", [cv](Program&) { return new frmGraph(*cv); });
    program.RegisterForm("frmValues", [cv](Program&) { return new frmValues(*cv); });
    program.RegisterForm("frmDefScale", [cv](Program&) { return new frmCubeScale(*cv); });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        return new frmClipboard(prog, {"graph", "table of values"}, [&prog](frmClipboard& dialog) {
            // The pictures stand in the same order as the names given to the dialog, graph first
            // and table second; a new entry has to go into both lists at the same place.
            CopyObjectToClipboard(prog, dialog, {PictureObject("frmGraph", "picGraph"), ValuesPictureObject()});
            // The message has been given; the next command starts afresh.
            if (prog.state().InputStatus == "Error") prog.state().InputStatus.clear();
        });
    });
}

void CubeviewProgram::ClickDataColumn(int column) {
    // The qualified name is needed because inside this method the member of the same name hides
    // the free function.
    const CollectionOutcome outcome = cubeview::ClickDataColumn(program().state(), cube, column);
    if (outcome.Success) {
        program().SwitchMainWindow("frmGraph");
        return;
    }
    // Without a text the data window keeps the instruction it shows, as after a No or a repeated
    // column.
    if (outcome.ProceedText)
        if (auto* data = program().Get<qv::frmData>("frmData")) data->SetProceed(*outcome.ProceedText);
}

void CubeviewProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }
void CubeviewProgram::DisplayValues() { program().SwitchMainWindow("frmValues"); }

namespace {

// Both print commands start here, so neither depends on the scale or colour an earlier job left on
// the printer's canvas.
void PrepareCubePrinter(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

} // namespace

void CubeviewProgram::PrintGraphCommand() {
    Program& p = program();
    SharedState& s = p.state();
    Printer& printer = p.printer();
    PrepareCubePrinter(printer);
    // The graph window has to be the current one before printing, since the title, the file labels
    // and the result rows are read from it below.
    if (p.CurrentMainWindow() == nullptr || p.CurrentMainWindow()->Name() != "frmGraph") p.SwitchMainWindow("frmGraph");
    auto* graph = p.Get<frmGraph>("frmGraph");
    if (!graph) return;
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleAndFileLabels(c, s.Page, *graph);
    SetGraphPrintFont(printer, s.Page);
    // The extents of the last drawing on screen.
    if (!SetPrinterGraphScale(printer, s.Page, s.Scale, s.PrinterScale)) {
        // With no usable printer scale the document is dropped before any of the cube is drawn,
        // and no page is ended.
        printer.KillDoc();
        return;
    }
    // The corners in cube and the extents in s.Scale must come from the same CubeProjection call,
    // or the cube would not fit its frame. A page LineWidth of 1 gives lines of width 3 * 1 - 1 =
    // 2.
    DrawCubePoints(c, cube, s.Scale, PrintedCubeLineWidth(s.Page));
    ShiftPrinterOriginAfterGraph(printer, s.Scale, s.PrinterScale);
    // Starts from the canvas's current font and copies MainFont over it, so the result rows are
    // not printed in the font set for the graph.
    FontSpec font = c.Font();
    CopyFont(s.MainFont, font);
    c.SetFont(font);
    PrintNameValueRows(c, s.Layout, graph->Results());
    // Takes the canvas back from the graph's user scale to twips before the page ends.
    c.ScaleTwips();
    printer.EndPage();
}

void CubeviewProgram::PrintValuesCommand() {
    PrepareCubePrinter(program().printer());
    PrintDetailedResultsTable(program(), "frmValues");
    // Cleared whatever the printing left there, so that no status carries over into the next
    // command.
    program().state().InputStatus.clear();
}

} // namespace qv::cubeview
