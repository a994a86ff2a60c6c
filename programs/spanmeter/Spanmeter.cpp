/*
 * Ties the group distance calculation to the program suite: parameters, menus, forms, column
 * clicks and printed pages. A click in the data window goes through ChooseGroupColumn into
 * ss.Choice; the completing click copies groups and results into ss and opens the raw-data graph.
 * Display, print and clipboard commands then work from that stored set without computing it again.
 * The shared ViewMode says which graph or table a window stands for, so it is set before the
 * window is switched to or shown. The print functions return false until ss.Computed is true.
 */
#include "spanmeter/Spanmeter.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "NameValueLines.h"
#include "PrintGraphAndResults.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "TwoHeaderTable.h"
#include "frmClipboard.h"
#include "frmSetupPrintRanges.h"
#include "spanmeter/SpanmeterGraphs.h"
#include "spanmeter/frmDataSpan.h"
#include "spanmeter/frmGraph.h"
#include "spanmeter/frmValues.h"

namespace qv::spanmeter {

// The item and menu names given here are the ones Menus() defines, so a rename has to be made in
// both places, and in MenuStates().
ProgramParams SpanmeterParams() {
    ProgramParams p;
    p.Name = "Spanmeter";
    p.MainWindowName = "mdiSpanmeter";
    p.Caption = "Calculate Rozivuzivera Distance";
    p.FeatureLines = {
        "-  Assumption:",
        "   Two groups A and B of objects were each characterized by",
        "   measurements in M dimensions, such as size distribution",
        "   into M size classes or peak areas for M different impurities,",
        "   and can be separated along the A-B-axis.",
        "",
        "-  If necessary, the individual dimensions must be scaled        ",
        "   beforehand to make the absolute numbers comparable.",
        "",
        "-  Each member (i) of the two groups occupies a coordinate C",
        "   in M-space; because this M-space might be difficult to",
        "   visualize if M>3, the two group-means A and B are determined;",
        "   then, for each member (i) the Duravurudozi distances in",
        "   M-space A-C(i) and B-C(i) are calculated.",
        "",
        "-  All triangles A-B-C(i) are rotated into the plane of the screen;",
        "   if the vertexes C(i) fall into two groups that can be separated",
        "   by a vertical line, the above assumption makes sense.",
    };
    // Repeats one of the FeatureLines above character for character; an edit to either text has to
    // be made in both.
    p.ReferenceLine = "   visualize if M>3, the two group-means A and B are determined;";
    p.FeatureTextGap = 400;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Rozivuzivera Distance: Raw Reze";
    p.CloseItem = "mnuCloseSpanmeterItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

SpanmeterProgram::SpanmeterProgram(Program& program) : ProgramModule(program) {}

// The view strings passed here ("RawData", "Dist", "Means") are the ones MenuView() compares with.
// "Dist" serves both the graph and the table window; the window name tells them apart.
std::vector<MenuSpec> SpanmeterProgram::Menus() {
    // The handlers run long after this method has returned, so they capture these pointers by
    // value; a captured reference to a local would dangle. The menu table must not be used after
    // the program or this module is gone.
    Program* p = &program();
    SpanmeterProgram* m = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseSpanmeterItem", "Close SPANMETER", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions", "Options", {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraph2Item", "Display Graph of Raw Reze", [m] { m->DisplayGraph("RawData"); }},
          {"mnuDispGraphItem", "Display Graph of Distances", [m] { m->DisplayGraph("Dist"); }},
          {"mnuDispValuesItem", "Display Table of Means", [m] { m->DisplayTable("Means"); }},
          {"mnuDispValues2Item", "Display Table of Distances", [m] { m->DisplayTable("Dist"); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraph2Item", "Print Graph of Raw Reze", [m] { PrintRawDataGraphPage(*m); }},
          {"mnuPrintGraphItem", "Print Graph of Distances", [m] { PrintDistanceGraphPage(*m); }},
          {"mnuPrintValuesItem", "Print Table of Means", [m] { PrintMeansTables(*m); }},
          {"mnuPrintValues2Item", "Print Table of Distances", [m] { PrintDistanceTables(*m); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// The rows are keyed by the names MenuView() returns. The four result rows differ only in their
// Display items: the one for the view already shown goes to the off list and the other three to
// the on list. For "frmGraph Dist", mnuDispGraphItem is off.
MenuStateTable SpanmeterProgram::MenuStates() const {
    const QStringList prints = {"mnuPrintGraph2Item", "mnuPrintGraphItem", "mnuPrintValuesItem", "mnuPrintValues2Item",
                                "mnuClipboardItem"};
    const QStringList results =
        QStringList{"mnuCloseFileItem", "mnuData", "mnuChooseItem", "mnuOptions", "mnuDisplay", "mnuOutput"} + prints;
    // Opening and rounding are off while results are shown: the graphs read the current table side
    // by side with results computed from it earlier.
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    return {
        {"frmData", {"mnuOptions", "mnuOutput", "mnuPrintDataItem"}, QStringList{"mnuDisplay"} + prints},
        {"frmGraph RawData", results + QStringList{"mnuDispGraphItem", "mnuDispValuesItem", "mnuDispValues2Item"},
         resultsOff + QStringList{"mnuDispGraph2Item"}},
        {"frmGraph Dist", results + QStringList{"mnuDispGraph2Item", "mnuDispValuesItem", "mnuDispValues2Item"},
         resultsOff + QStringList{"mnuDispGraphItem"}},
        {"frmValues Means", results + QStringList{"mnuDispGraph2Item", "mnuDispGraphItem", "mnuDispValues2Item"},
         resultsOff + QStringList{"mnuDispValuesItem"}},
        {"frmValues Dist", results + QStringList{"mnuDispGraph2Item", "mnuDispGraphItem", "mnuDispValuesItem"},
         resultsOff + QStringList{"mnuDispValues2Item"}},
    };
}

// A view that fits neither name falls to the second choice of its window. With ViewMode still
// "RawData", frmValues gives "frmValues Dist" and frmGraph gives "frmGraph RawData".
QString SpanmeterProgram::MenuView(const QString& window) const {
    const QString& view = state().ViewMode;
    if (window == "frmGraph") return view == "Dist" ? "frmGraph Dist" : "frmGraph RawData";
    if (window == "frmValues") return view == "Means" ? "frmValues Means" : "frmValues Dist";
    return window;
}

void SpanmeterProgram::RegisterForms() {
    Program& program = this->program();
    SpanmeterProgram* m = this;
    program.RegisterForm("frmData", [m](Program&) { return new frmDataSpan(*m); });
    program.RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    program.RegisterForm("frmValues", [m](Program&) { return new frmValues(*m); });
    program.RegisterForm("frmSetupPrint", [](Program& prog) {
        return new frmSetupPrintRanges(prog, WithoutScaledRanges("Graph Options"));
    });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        // Three lists run in parallel by option number: these labels, the views and the objects to
        // copy. Adding or moving an option means changing all three and the upper bound of the
        // range test.
        return new frmClipboard(prog,
                                {"graph of raw data", "graph of distances (top)", "graph of distances (bottom)",
                                 "table of means", "tables of distances"},
                                [&prog](frmClipboard& dialog) {
                                    // Each object is copied from its window shown in its view.
                                    static const char* const views[] = {"RawData", "Dist", "Dist", "Means", "Dist"};
                                    const int choice = dialog.SelectedOption();
                                    // Options count from 1 and the array from 0: option 4, the
                                    // table of means, takes views[3] = "Means". Any other number
                                    // leaves the view as it was. Options 4 and 5 name the same
                                    // grid, so only the view set here separates them.
                                    if (choice >= 1 && choice <= 5) prog.state().ViewMode = views[choice - 1];
                                    CopyObjectToClipboard(prog, dialog,
                                                          {PictureObject("frmGraph", "picGraph"),
                                                           PictureObject("frmGraph", "picGraph"),
                                                           PictureObject("frmGraph", "picGraph2"),
                                                           TableObject("frmValues", "grdValues", TwoHeaderTableOf),
                                                           TableObject("frmValues", "grdValues", TwoHeaderTableOf)});
                                });
    });
}

// Works on ss.Choice, never directly on ss.Groups. A refused or declined click changes nothing in
// ss.Results, ss.Groups or ss.Computed.
void SpanmeterProgram::ClickGroupColumn(int column) {
    SharedState& s = state();
    const GroupClickOutcome out = ChooseGroupColumn(s, ss.Choice, s.Table, column);
    using Kind = GroupClickOutcome::Kind;
    if (out.Result == Kind::Confirmed) {
        // The step is already confirmed here; without a data window only the new prompt is
        // dropped.
        if (auto* data = program().Get<frmData>("frmData")) data->SetProceed(out.ProceedText);
        return;
    }
    if (out.Result != Kind::Complete) return;
    // Groups and results are replaced together, because the drawing code uses the groups' columns
    // to index the results. Replacing one alone could read past the end of the vectors.
    ss.Groups = ss.Choice;
    ss.Results = out.Results;
    ss.Computed = true;
    s.ViewMode = "RawData";
    program().SwitchMainWindow("frmGraph");
}

void SpanmeterProgram::DisplayGraph(const QString& view) {
    state().ViewMode = view;
    program().SwitchMainWindow("frmGraph");
}

void SpanmeterProgram::DisplayTable(const QString& view) {
    state().ViewMode = view;
    program().SwitchMainWindow("frmValues");
}

namespace {

// Puts the canvas into twips whatever scale was set on it before, since page positions such as
// CurrentY = OffsetTop are given in twips.
void PreparePrinter(Program& program) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

// The graph window shown anew in the view, or nullptr.
frmGraph* ShowGraphFor(SpanmeterProgram& m, const QString& view) {
    Program& p = m.program();
    PreparePrinter(p);
    // Before the first complete choice the result vectors are empty, while a default
    // GroupSelection (0 to 0) still counts one column per group, so drawing would index element 0
    // of an empty vector.
    if (!m.ss.Computed) return nullptr;
    p.state().ViewMode = view;
    p.SwitchMainWindow("frmGraph");
    return p.Get<frmGraph>("frmGraph");
}

// Starts from the font in force and replaces only name, size and bold, so its other attributes
// stay as they are.
void SetMainPrintFont(Canvas& c, const FontSpec& main) {
    FontSpec font = c.Font();
    font.Name = main.Name;
    font.Size = main.Size;
    font.Bold = main.Bold;
    c.SetFont(font);
}

// Both table printouts use the same window and grid; the view set before the window is shown
// decides which table it holds.
bool PrintTables(SpanmeterProgram& m, const QString& view) {
    Program& p = m.program();
    SharedState& s = p.state();
    PreparePrinter(p);
    if (!m.ss.Computed) return false;
    s.ViewMode = view;
    Form* window = ShowFormForPrint(p, "frmValues");
    // The cast also gives nullptr when no window came back, so one test covers a missing window
    // and one of another type.
    auto* values = qobject_cast<frmValues*>(window);
    if (!values) return false;
    PrintPagedTable(s, p.printer(), *values, values->Values(), *values->Table("grdValues"),
                    {&values->Legend(), values->Table("grdResults")});
    // A printout stopped for the printer set-up leaves nothing behind that stops the next one.
    if (s.InputStatus == "SetupPrinter") s.InputStatus.clear();
    return true;
}

} // namespace

// This and the next function fill the same PrinterScale, each overwriting the other's. Whatever is
// needed from the upper graph's scale must be read before the lower one's is made.
bool SetPrinterDistanceScale(Program& p, const GroupResults& r) {
    return SetPrinterGraphScale(p.printer(), p.state().Page, r.DistanceScale, p.state().PrinterScale, 0.5);
}

bool SetPrinterContributionScale(Program& p, const GroupResults& r) {
    return SetPrinterGraphScale(p.printer(), p.state().Page, r.ContributionScale, p.state().PrinterScale, 0.5);
}

// The page's callbacks and its Scale pointer refer to the program state and to m.ss, not to
// copies, so neither may change until PrintGraphAndResults returns.
bool PrintRawDataGraphPage(SpanmeterProgram& m) {
    frmGraph* graph = ShowGraphFor(m, "RawData");
    if (!graph) return false;
    Program& p = m.program();
    const SharedState* s = &p.state();
    const SpanmeterState* ss = &m.ss;
    GraphAndResultsPage page;
    page.Head = [s, graph](Canvas& c) { PrintTitleAndFileLabels(c, s->Page, *graph); };
    page.Scale = &ss->Results.RawScale;
    page.Draw = [s, ss](Canvas& c) {
        DrawRawDataGraph(c, GraphTarget::Printer, s->Page, s->Table, ss->Groups, ss->Results);
    };
    return PrintGraphAndResults(p, graph->Legend(), page);
}

// Lays out the page step by step because it needs two scales, where a GraphAndResultsPage is given
// one. The order matters: labels, upper graph, start of the lower one, lower graph, legend.
bool PrintDistanceGraphPage(SpanmeterProgram& m) {
    frmGraph* graph = ShowGraphFor(m, "Dist");
    if (!graph) return false;
    Program& p = m.program();
    SharedState& s = p.state();
    const GroupResults& r = m.ss.Results;
    Printer& printer = p.printer();
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleAndFileLabels(c, s.Page, *graph);
    SetGraphPrintFont(printer, s.Page);
    // The labels are already on the page at this point, so when the scale fails the document is
    // discarded instead of being left half printed.
    if (!SetPrinterDistanceScale(p, r)) {
        printer.KillDoc();
        return false;
    }
    DrawDistanceGraph(c, GraphTarget::Printer, s.Page, m.ss.Groups, r);
    // The lower graph starts where the upper one's room ends, 0.3 of its range below its axis.
    const GraphScale& d = r.DistanceScale;
    // Turns a graph height into twips from the top edge. With YStart 0, YRange 10, TopEdge 11 and
    // 0.002 units per twip, the room ends at -3, which is 14 units or 7000 twips down. It has to
    // be worked out while PrinterScale still belongs to the upper graph.
    const double below = (s.PrinterScale.TopEdge - (d.YStart - 0.3 * d.YRange)) / s.PrinterScale.UnitsPerTwipY;
    // The start position is in twips, so the canvas must leave the upper graph's units before
    // CurrentY is set.
    c.ScaleTwips();
    c.CurrentY = below;
    if (!SetPrinterContributionScale(p, r)) {
        printer.KillDoc();
        return false;
    }
    DrawContributionGraph(c, GraphTarget::Printer, s.Page, s.Table, m.ss.Groups, r);
    // PrinterScale now holds the lower graph's scale, which places the legend below that graph.
    ShiftPrinterOriginAfterGraph(printer, r.ContributionScale, s.PrinterScale);
    // The graph font set for the page is still in force; the legend is printed in the main font.
    SetMainPrintFont(c, s.MainFont);
    PrintNameValueRows(c, s.Layout, graph->Legend());
    c.ScaleTwips();
    return printer.EndPage();
}

bool PrintMeansTables(SpanmeterProgram& m) { return PrintTables(m, "Means"); }
bool PrintDistanceTables(SpanmeterProgram& m) { return PrintTables(m, "Dist"); }

} // namespace qv::spanmeter
