/*
 * Connects the histogram computation to the shared program frame: its parameters, menus, menu
 * states per window, form factories, commands and printing. A menu command or dialog calls into
 * BinnerProgram, which hands the work to the binning functions and passes their BinOutcome to
 * Follow, where it becomes a window change. The computed state sits in bs; which of the two graph
 * views is meant sits in the shared ViewMode. Both views use the window frmGraph, so ViewMode has
 * to be set before that window is switched to. Printing goes through the same window, since the
 * page takes its titles and results from the graph form.
 */
#include "binner/Binner.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "NameValueLines.h"
#include "PictureBox.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "TwoHeaderTable.h"
#include "binner/Graphs.h"
#include "binner/frmDataBinner.h"
#include "binner/frmDefScaleBinner.h"
#include "binner/frmGraph.h"
#include "binner/frmRange.h"
#include "binner/frmValues.h"
#include "frmClipboard.h"
#include "frmSetupPrintRanges.h"

namespace qv::binner {

ProgramParams BinnerParams() {
    ProgramParams p;
    p.Name = "Binner";
    p.MainWindowName = "mdiBinner";
    p.Caption = "Histogram";
    p.FeatureLines = {
        "-  Choose any vector (column) in any data file.",
        "",
        "-  Define number of bins (classes) and subdivided x-interval.",
        "",
        "-  Sort vector elements.",
        "",
        "-  Plot histogram, area-equivalent Gaussian peak;",
        "   adjust x-scale (Xmin, Xmax) and Ymax to arbitrary",
        "   values to facilitate comparisons.",
        "",
        "-  Print table of events/bin, % events/bin, cumulative %",
        "   events, bin boundaries in terms of z, and expected",
        "   number of events in bin under the assumption of an",
        "   underlying Gaussian distribution (Chi\u00B2-test).",
        "",
        "-  Plot points on a non-linear probability scale that results",
        "   in a straight line for normally distributed data.",
    };
    p.ReferenceLine = "-  Define number of bins (classes) and subdivided x-interval.";
    p.Credits = SuiteCredits();
    p.GraphLengthY = 5670;
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Histogram: Raw Reze";
    // These names and those in TitlePageMenusOff have to match the ids given in Menus(), since
    // items are found by name. The File menu is not in the off list, so a file can be opened from
    // the title page.
    p.CloseItem = "mnuCloseBinnerItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

BinnerProgram::BinnerProgram(Program& program) : ProgramModule(program) {}

// The commands capture plain pointers to the program and to this module, so the returned table
// must not be called after either is gone. The ids are the ones MenuStates lists; renaming one
// here means renaming it there too.
std::vector<MenuSpec> BinnerProgram::Menus() {
    Program* p = &program();
    BinnerProgram* b = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseBinnerItem", "Close BINNER", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vector", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuRangeItem", "Range, Bins", [p] { p->Show("frmRange"); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuNDItem", "Plot Normal Distribution On/Off", [b] { b->ToggleOverlay(); }},
          {"mnuStackItem", "Stack", [b] { b->StackCommand(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispBinnerItem", "Display Histogram", [b] { b->ShowView(HistogramView); }},
          {"mnuDispNPSItem", "Disp Normal Probability Scale", [b] { b->ShowView(ProbabilityView); }},
          {"mnuDispValuesItem", "Display Values", [b] { b->DisplayValues(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Histogram", [b] { PrintBinnerGraphPage(*b, HistogramView); }},
          {"mnuPrintNPSItem", "Print Normal Probability Scale", [b] { PrintBinnerGraphPage(*b, ProbabilityView); }},
          {"mnuPrintValuesItem", "Print Values", [b] { PrintBinnerValues(*b); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

namespace {
const QString kProbabilityGraph = QStringLiteral("frmGraph NPS");
}

// Gives the probability view a key of its own, because it shares the window frmGraph with the
// histogram but needs other menu items switched on. Other windows go by their own name.
QString BinnerProgram::MenuView(const QString& window) const {
    if (window == "frmGraph" && program().state().ViewMode == ProbabilityView) return kProbabilityGraph;
    return window;
}

// Builds one row per window key: first the items that are on, then those that are off. The lists
// common to the result windows are put together first, and each row adds its differences.
MenuStateTable BinnerProgram::MenuStates() const {
    const QStringList outputs = {"mnuPrintGraphItem", "mnuPrintNPSItem", "mnuPrintValuesItem", "mnuClipboardItem"};
    const QStringList results =
        QStringList{"mnuCloseFileItem", "mnuData",      "mnuChooseItem", "mnuOptions", "mnuFontsItem",
                    "mnuRangeItem",     "mnuStackItem", "mnuDisplay",    "mnuOutput"} +
        outputs;
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    const QStringList graph = results + QStringList{"mnuScaleItem", "mnuDispValuesItem"};
    // The item that would show the view already on screen is in the off list of its row, for
    // example mnuDispBinnerItem for the histogram. The normal curve item is on in the histogram
    // row alone.
    return {
        {"frmData",
         {"mnuOptions", "mnuFontsItem", "mnuOutput", "mnuPrintDataItem"},
         QStringList{"mnuRangeItem", "mnuScaleItem", "mnuNDItem", "mnuStackItem", "mnuDisplay"} + outputs},
        {"frmGraph", graph + QStringList{"mnuNDItem", "mnuDispNPSItem"}, resultsOff + QStringList{"mnuDispBinnerItem"}},
        {kProbabilityGraph, graph + QStringList{"mnuDispBinnerItem"},
         resultsOff + QStringList{"mnuNDItem", "mnuDispNPSItem"}},
        {"frmValues", results + QStringList{"mnuDispBinnerItem", "mnuDispNPSItem"},
         resultsOff + QStringList{"mnuScaleItem", "mnuNDItem", "mnuDispValuesItem"}},
    };
}

void BinnerProgram::RegisterForms() {
    Program& program = this->program();
    BinnerProgram* b = this;
    program.RegisterForm("frmData", [b](Program&) { return new frmDataBinner(*b); });
    program.RegisterForm("frmGraph", [b](Program&) { return new frmGraph(*b); });
    program.RegisterForm("frmValues", [b](Program&) { return new frmValues(*b); });
    program.RegisterForm("frmRange", [b](Program&) { return new frmRange(*b); });
    program.RegisterForm("frmDefScale", [b](Program&) { return new frmDefScaleBinner(*b); });
    // The ranges are worked out when the dialog is created, not at registration, so they follow
    // the histogram scale of that moment.
    program.RegisterForm("frmSetupPrint", [b](Program& prog) {
        return new frmSetupPrintRanges(prog, FormattedXPlainYRanges(b->bs.HistogramScale));
    });
    // The four captions and the four objects copied below run in parallel, so a new option needs
    // an entry at the same place in both lists.
    program.RegisterForm("frmClipboard", [](Program& prog) {
        return new frmClipboard(
            prog,
            {"graph: histogram", "graph: normal probability scale", "table: main results", "table: detailed results"},
            [&prog](frmClipboard& dialog) {
                // The graph window is loaded anew in the view the option names.
                const int option = dialog.SelectedOption();
                // The first two objects are the same picture and differ just by ViewMode, so the
                // mode must be set before the copy. Option 4 copies the class table and leaves the
                // mode as it is.
                if (option == 2)
                    prog.state().ViewMode = ProbabilityView;
                else if (option == 1 || option == 3)
                    prog.state().ViewMode = HistogramView;
                CopyObjectToClipboard(prog, dialog,
                                      {PictureObject("frmGraph", "picGraph"), PictureObject("frmGraph", "picGraph"),
                                       TableObject("frmGraph", "grdResults", ResultsTableOf),
                                       TableObject("frmValues", "grdValues", TwoHeaderTableOf)});
            });
    });
}

void BinnerProgram::TitlePageDefaults() {
    // A new file starts with one vector, no normal curves and no classes yet.
    ResetForNewFile(bs);
    // One class is fewer than the two LoadBinVectors demands for stacking, so a stacked load is
    // turned back until a single vector has set a new number of classes.
    bs.Table.Bins = 1;
    state().ViewMode = HistogramView;
}

void BinnerProgram::BeforeChooseVectors() {
    bs.StackMode = StackSingle;
    // The range and scale dialogs belong to the old choice: an Accept or OK would bin or show it
    // again with the new choice half made.
    program().Unload("frmRange");
    program().Unload("frmDefScale");
}

// Turns the outcome of a computation step into a window change. Messages were already shown by the
// step itself, so none is shown here.
void BinnerProgram::Follow(const BinOutcome& outcome) {
    Program& p = program();
    switch (outcome.Next) {
    case BinnerNext::DataWindow:
        // The switch is skipped when the data window is already the main window. The second test
        // covers the case where no window exists at all: both lookups then give null and would
        // compare equal.
        if (p.CurrentMainWindow() != p.Find("frmData") || !p.Find("frmData")) p.SwitchMainWindow("frmData");
        break;
    case BinnerNext::RangeDialog:
        p.Unload("frmData");
        p.Show("frmRange");
        break;
    case BinnerNext::Graph:
        // A fresh binning is shown as a histogram, even if the probability view was the last one
        // used.
        p.state().ViewMode = HistogramView;
        p.SwitchMainWindow("frmGraph");
        break;
    }
}

// The prompt is written to the data window before Follow runs, because Follow may unload that
// window.
void BinnerProgram::ChooseColumn(int column) {
    const ColumnClickOutcome out = ChooseDataColumn(state(), bs, column);
    if (!out.ProceedText.isEmpty())
        if (auto* data = program().Get<frmData>("frmData")) data->SetProceed(out.ProceedText);
    Follow(out.Result);
}

void BinnerProgram::Accept(const RangeChoice& choice) { Follow(RangeDialogAccept(state(), bs, choice)); }

void BinnerProgram::ShowView(const QString& viewMode) {
    state().ViewMode = viewMode;
    program().SwitchMainWindow("frmGraph");
}

// ToggleNormalOverlay also sets the histogram view, so the switch that follows shows the view the
// curve belongs to.
void BinnerProgram::ToggleOverlay() {
    ToggleNormalOverlay(state(), bs);
    program().SwitchMainWindow("frmGraph");
}

void BinnerProgram::StackCommand() {
    const BinOutcome out = AskStack(state(), bs);
    // The answer was YES: the columns still have to be clicked, so the data window comes up and
    // the outcome needs no further handling.
    if (bs.StackMode == StackStacked) {
        program().SwitchMainWindow("frmData");
        return;
    }
    // Switches directly instead of through Follow, which would force the histogram view. Removing
    // the stack from the probability view thus stays in that view.
    if (out.Next == BinnerNext::Graph) {
        program().SwitchMainWindow("frmGraph");
        return;
    }
    Follow(out);
}

void BinnerProgram::DisplayValues() { program().SwitchMainWindow("frmValues"); }

namespace {

// Both print commands start here, so neither depends on the scale or text colour an earlier job
// left on the canvas.
void PreparePrinter(Program& program) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

} // namespace

// Draws in a fixed order: titles, graph in its own scale, then the text below it. The graph window
// must be up first, as the titles and the result rows are read from it.
bool PrintBinnerGraphPage(BinnerProgram& binner, const QString& viewMode) {
    Program& p = binner.program();
    SharedState& s = p.state();
    BinnerState& bs = binner.bs;
    PreparePrinter(p);
    // Shown anew when it does not show the view now set.
    const bool showing = p.CurrentMainWindow() == p.Find("frmGraph") && p.Find("frmGraph") && s.ViewMode == viewMode;
    // Set after the comparison above, which needs the old mode, and before the switch, which loads
    // the window in the new one.
    s.ViewMode = viewMode;
    if (!showing) p.SwitchMainWindow("frmGraph");
    auto* graph = p.Get<frmGraph>("frmGraph");
    // Nothing has been sent to the printer yet, so clearing the input status is enough here; there
    // is no document to discard.
    if (!graph || !graph->Shown()) {
        s.InputStatus.clear();
        return false;
    }
    Printer& printer = p.printer();
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleAndFileLabels(c, s.Page, *graph);
    SetGraphPrintFont(printer, s.Page);
    const bool histogram = viewMode == HistogramView;
    const GraphScale& scale = histogram ? bs.HistogramScale : bs.ProbabilityScale;
    // The titles are already on the page when the scale fails, so the whole document is dropped
    // rather than ended with half a page.
    if (!SetPrinterGraphScale(printer, s.Page, scale, s.PrinterScale)) {
        printer.KillDoc();
        return false;
    }
    const int width = PrintedLineWidth(s.Page);
    if (histogram)
        DrawHistogram(c, bs, s.Table, width);
    else
        DrawProbabilityScale(c, bs, s.Table, width);
    // Uses the same scale as the drawing, and has to come before the text so that this is placed
    // relative to the finished graph.
    ShiftPrinterOriginAfterGraph(printer, scale, s.PrinterScale);
    // The graph was drawn in its own print font. Name, size and weight go back to the main font
    // for the text; other attributes of the canvas font are kept.
    FontSpec font = c.Font();
    font.Name = s.MainFont.Name;
    font.Size = s.MainFont.Size;
    font.Bold = s.MainFont.Bold;
    c.SetFont(font);
    if (histogram)
        PrintNameValueRows(c, s.Layout, graph->Results());
    else
        PrintProbabilityComment(c, bs);
    c.ScaleTwips();
    return printer.EndPage();
}

// The input status is cleared whether or not the table was printed, so that no leftover status
// reaches the next command.
bool PrintBinnerValues(BinnerProgram& binner) {
    Program& p = binner.program();
    PreparePrinter(p);
    const bool printed = PrintDetailedResultsTable(p, "frmValues");
    p.state().InputStatus.clear();
    return printed;
}

} // namespace qv::binner
