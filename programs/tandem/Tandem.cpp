/*
 * Plugs the correlation program into a general host by supplying its parameters, its menu tree,
 * the menu states per window and the factories for its forms. A menu action calls either a host
 * command or a method of the module. The display methods write the shared ViewMode and then have
 * the host show a window, which reads from that state what to draw. Windows, menu items and forms
 * are tied together by name strings, so a renamed one must be changed in the menus, the state
 * table and the registrations alike. The pair graph also needs its two columns loaded into st
 * before its window opens.
 */
#include "tandem/Tandem.h"
#include "SixValueScaleOk.h"
#include "frmClipboard.h"
#include "tandem/PairGraph.h"
#include "tandem/Tables.h"
#include "tandem/TandemPrinting.h"
#include "tandem/frmDataVectors.h"
#include "tandem/frmGraph.h"
#include "tandem/frmOverview.h"
#include "tandem/frmValues.h"
#include <QRadioButton>

namespace qv::tandem {

// The item names given here must match the names in Menus(). TitlePageMenusOff repeats the
// disabled list of the frmTitlePage row in MenuStates(), so the two have to change together.
ProgramParams TandemParams() {
    ProgramParams p;
    p.Name = "Tandem";
    p.MainWindowName = "mdiTandem";
    p.Caption = "Correlations";
    p.FeatureLines = {
        "-  Read several groups (vectors) of data that might",
        "   conceivably be correlated due to underlying physico-",
        "   chemical processes;",
        "",
        "-  Example:",
        "   the impurity profile of a synthesized product is",
        "   determined on several batches that were obtained under",
        "   nearly but not fully identical conditions;",
        "   if a slight change in temparature, pH etc. shifts the",
        "   balance between competing side reactions, some",
        "   concentrations are expected to be correlated.",
        "",
        "-  Display the degree of correlation in terms of sign, t-factor,",
        "   and probability of such a correlation occuring purely due",
        "   to chance for every pair of groups (vectors).",
        "",
        "-  Significant correlation can indicate e.g. commonality of",
        "   reaction pathways.",
        "",
        "",
        "-  The calculation is limited to 20 vectors.",
    };
    // Equal, character for character, to one entry of FeatureLines; an edit of that entry has to
    // be repeated here to keep them equal.
    p.ReferenceLine = "-  Display the degree of correlation in terms of sign, t-factor,";
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Correlations: Raw Reze";
    p.CloseItem = "mnuCloseTandemItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    p.ReportsLauncherFailure = true;
    return p;
}

// The two graph views share one window and differ in ViewMode alone. The last return is a
// catch-all: an empty or unknown view also leads to the values window.
QString WindowOfView(const QString& view) {
    if (view == ViewOverview) return QStringLiteral("frmOverview");
    if (view == ViewCircles || view == ViewIndex) return QStringLiteral("frmGraph");
    return QStringLiteral("frmValues");
}

TandemProgram::TandemProgram(Program& program) : ProgramModule(program) {}

// The actions capture bare pointers to the program and to this module, so both must outlive the
// menus built from these specs. The first string of an item is the key that MenuStates() uses; the
// second is the text shown.
std::vector<MenuSpec> TandemProgram::Menus() {
    Program* p = &program();
    TandemProgram* m = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseTandemItem", "Close TANDEM", [p] { p->CloseProgramCommand(); }}}},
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
         {{"mnuDispOverviewItem", "Display Overview", [m] { m->Display(ViewOverview); }},
          {"mnuDispMeanStdvItem", "Display Means and Standard Deviations", [m] { m->Display(ViewMeanStdv); }},
          {"mnuDispTandemCoeffItem", "Display Correlation Coefficients", [m] { m->Display(ViewCoefficients); }},
          {"mnuDispTItem", "Display Student's t-factors", [m] { m->Display(ViewT); }},
          {"mnuDispPItem", "Display Probabilities of Error", [m] { m->Display(ViewP); }},
          {"mnuDispSquaresItem", "Display Sums of Squares", [m] { m->Display(ViewSquares); }},
          {"mnuDispGraphItem", "Display Correlation Graph Pairwise", [m] { m->DisplayGraph(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "PrintTable of Raw Reze", [m] { m->PrintRawData(); }},
          {"mnuPrintOverviewItem", "Print Overview", [m] { m->PrintOverview(); }},
          {"mnuPrintMeanStdvItem", "Print Mean and Standard Deviations", [m] { m->PrintTable(ViewMeanStdv); }},
          {"mnuPrintTandemCoeffItem", "Print Correlation Coefficients", [m] { m->PrintTable(ViewCoefficients); }},
          {"mnuPrintTItem", "Print Student's t-factors", [m] { m->PrintTable(ViewT); }},
          {"mnuPrintPItem", "Print Probabilities of Error", [m] { m->PrintTable(ViewP); }},
          {"mnuPrintSquaresItem", "Print Sums of Squares", [m] { m->PrintTable(ViewSquares); }},
          {"mnuPrintGraphItem", "Print Current Graph", [m] { m->PrintGraph(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [m] { TandemClipboardCommand(*m); }}}},
    };
}

namespace {

// The views that frmValues can show. MenuStates() builds a row for each and MenuView() accepts no
// others, so a new table view has to be added here and in DisplayItemOf().
const QStringList kTableViews = {ViewMeanStdv, ViewCoefficients, ViewT, ViewP, ViewSquares};

// The final return stands for ViewSquares but catches whatever was not matched before, so a view
// added to kTableViews without its own line here would share the item of the sums of squares.
QString DisplayItemOf(const QString& view) {
    if (view == ViewMeanStdv) return "mnuDispMeanStdvItem";
    if (view == ViewCoefficients) return "mnuDispTandemCoeffItem";
    if (view == ViewT) return "mnuDispTItem";
    if (view == ViewP) return "mnuDispPItem";
    return "mnuDispSquaresItem";
}

QStringList TableDisplayItems() {
    QStringList items;
    for (const QString& view : kTableViews) items << DisplayItemOf(view);
    return items;
}

// Printouts that need computed results: off in the data window, on in the overview, values and
// graph windows.
const QStringList kResultPrints = {"mnuPrintOverviewItem", "mnuPrintMeanStdvItem", "mnuPrintTandemCoeffItem",
                                   "mnuPrintTItem",        "mnuPrintPItem",        "mnuPrintSquaresItem"};
// Leaves out mnuDisplay because the data window uses this list too and must keep that menu off;
// the overview and values rows add it themselves.
const QStringList kResultMenus = {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput"};

} // namespace

// Each row holds a key, the items to enable and the items to disable. The key is what MenuView()
// returns for the window. Items such as mnuChooseItem or mnuFontsItem stand in no row, so this
// table does not decide about them.
MenuStateTable TandemProgram::MenuStates() const {
    MenuStateTable table;
    table.push_back(
        {"frmTitlePage", {"mnuOpenItem"}, {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"}});
    // Before a run of columns is taken there is nothing to display, so the raw data table is the
    // one printout enabled here.
    table.push_back({"frmData", QStringList{"mnuRoundItem", "mnuPrintDataItem"} + kResultMenus,
                     QStringList{"mnuOpenItem", "mnuScaleItem", "mnuDisplay", "mnuPrintGraphItem", "mnuClipboardItem"} +
                         kResultPrints});
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    table.push_back({"frmOverview",
                     kResultMenus + QStringList{"mnuDisplay", "mnuDispGraphItem", "mnuClipboardItem"} +
                         TableDisplayItems() + kResultPrints,
                     resultsOff + QStringList{"mnuScaleItem", "mnuDispOverviewItem", "mnuPrintGraphItem"}});
    // The table views share frmValues, yet each has to disable its own display item, hence one row
    // per view. For ViewT the key is "frmValues " followed by ViewT, mnuDispTItem is off and the
    // other four table items are on. MenuView() must build the key in the same way, including the
    // blank.
    for (const QString& view : kTableViews) {
        QStringList displays = TableDisplayItems();
        displays.removeAll(DisplayItemOf(view));
        table.push_back({"frmValues " + view,
                         kResultMenus +
                             QStringList{"mnuDisplay", "mnuDispOverviewItem", "mnuDispGraphItem", "mnuClipboardItem"} +
                             displays + kResultPrints,
                         resultsOff + QStringList{"mnuScaleItem", DisplayItemOf(view), "mnuPrintGraphItem"}});
    }
    // The one row that enables mnuScaleItem and mnuPrintGraphItem, as both act on the graph in
    // view.
    table.push_back({"frmGraph",
                     kResultMenus +
                         QStringList{"mnuScaleItem", "mnuDispOverviewItem", "mnuPrintGraphItem", "mnuClipboardItem"} +
                         TableDisplayItems() + kResultPrints,
                     resultsOff + QStringList{"mnuDispGraphItem"}});
    return table;
}

// Turns a window name into a key of MenuStates(). Names other than frmValues are their own key. If
// ViewMode is not a table view while frmValues is asked for, for example ViewOverview, the row of
// ViewMeanStdv is used, so the lookup still finds a row.
QString TandemProgram::MenuView(const QString& window) const {
    if (window != "frmValues") return window;
    const QString view = program().state().ViewMode;
    return "frmValues " + (kTableViews.contains(view) ? view : ViewMeanStdv);
}

// The names are those used with Show, Get, Find and Unload elsewhere. The factories run later,
// when a form is first needed, and capture the module by pointer, so the module must live as long
// as the registrations.
void TandemProgram::RegisterForms() {
    Program& program = this->program();
    TandemProgram* m = this;
    program.RegisterForm("frmData", [m](Program&) { return new frmDataVectors(*m); });
    program.RegisterForm("frmOverview", [m](Program&) { return new frmOverview(*m); });
    program.RegisterForm("frmValues", [m](Program&) { return new frmValues(*m); });
    program.RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    program.RegisterForm("frmDefScale", [](Program& prog) {
        return new frmDefScale(prog, prog.state().Scale,
                               SixValueScaleParams("frmGraph", "Entry for ORDINATE TO to small. Try again"));
    });
    // The order of these texts fixes the option numbers that TandemClipboardOk() evaluates: 1 is
    // the graph, 2 the overview, 3 to 7 the tables in the order of its own array. Reordering them
    // here alone would copy the wrong object.
    program.RegisterForm("frmClipboard", [m](Program& prog) {
        return new frmClipboard(prog,
                                {"current graph", "overview", "means and std. dev.", "correlation coefficients",
                                 "Student's t factors", "probabilities of error", "sums of squares"},
                                [m](frmClipboard& dialog) { TandemClipboardOk(*m, dialog); });
    });
}

// Works on the range held in st, so FirstColumn and LastColumn must be set before the call.
void TandemProgram::ComputeMatrix() { st.Matrix = ComputePairMatrix(state().Table, st.FirstColumn, st.LastColumn); }

// ViewMode has to be written before the switch, because a window reads it while loading and
// MenuView() derives the menu key of frmValues from it.
void TandemProgram::Display(const QString& view) {
    state().ViewMode = view;
    program().SwitchMainWindow(WindowOfView(view));
}

// With FirstColumn = 4 the pair is columns 4 and 5; the second lies inside the run because a run
// has at least three columns. The load comes first, since its result decides which window replaces
// the current one.
void TandemProgram::DisplayGraph() {
    Program& p = program();
    const bool loaded = LoadPairColumns(state(), st, st.FirstColumn, st.FirstColumn + 1);
    state().ViewMode = ViewCircles;
    p.Unload(p.CurrentMainWindow());
    p.Show(loaded ? "frmGraph" : "frmData");
}

// x and y are column numbers of the whole table, counted from 1, not positions within the chosen
// run. ViewMode is not touched, so a new pair keeps the marks chosen before.
void TandemProgram::ChoosePair(int x, int y) {
    // A refused pair has said so; the graph keeps the pair it shows.
    if (!LoadPairColumns(state(), st, x, y)) return;
    program().SwitchMainWindow("frmGraph");
}

// The early return keeps a click on the button already chosen from rebuilding the window for
// nothing.
void TandemProgram::SetGraphView(const QString& view) {
    if (state().ViewMode == view) return;
    state().ViewMode = view;
    program().SwitchMainWindow("frmGraph");
}

bool TandemProgram::PrintOverview() { return PrintOverviewPage(*this); }
bool TandemProgram::PrintTable(const QString& view) { return PrintPairTablePage(*this, view); }
bool TandemProgram::PrintGraph() { return PrintPairGraphPage(*this); }
bool TandemProgram::PrintRawData() { return PrintRawDataPages(*this); }

} // namespace qv::tandem
