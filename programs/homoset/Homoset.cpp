/*
 * Connects the group tests to the shared program by supplying its texts, menus, windows and the
 * table of enabled menu items. A command first changes ViewMode or a test flag in the state, then
 * opens or switches a window, which takes its content from that state. The three done flags unlock
 * the tests one after another. MenuStates lists a row for each reachable mix of window, view and
 * flags, and MenuView names the row that applies now, so both must build their names the same way.
 */
#include "homoset/Homoset.h"
#include "ClipboardPictures.h"
#include "DrawCentredHeaderTable.h"
#include "FlexGrid.h"
#include "PictureBox.h"
#include "Printer.h"
#include "frmClipboard.h"
#include "frmSetupPrintRanges.h"
#include "homoset/Groups.h"
#include "homoset/HomosetPrinting.h"
#include "homoset/RangeTest.h"
#include "homoset/frmDataGroups.h"
#include "homoset/frmDefScale.h"
#include "homoset/frmGraph.h"
#include "homoset/frmTests.h"
#include "homoset/frmValues.h"

namespace qv::homoset {

ProgramParams HomosetParams() {
    ProgramParams p;
    p.Name = "Homoset";
    p.MainWindowName = "mdiHomoset";
    p.Caption = "Multiple Reze Sets";
    p.FeatureLines = {
        "-  Read several groups (vectors) of data purportedly",
        "   belonging to the same population-",
        "",
        "-  Test for homogeneity of variance (BARTLETT-test)",
        "   If intra-group variances cannot be distinguished on the",
        "   p=0.05 significance level, continue:",
        "",
        "-  Test for additive constant between groups, i. e. at least",
        "   one group mean is shifted relative to the others",
        "   (ANOVA). If there are two or more group means",
        "   that are different on the p=0.05 significance level,",
        "   continue:",
        "",
        "-  Sort according to group means, test for clustering,",
        "   and display clusters (MULTIPLE RANGE test).",
    };
    // Word for word one of the FeatureLines above; keep the two the same when the text changes.
    p.ReferenceLine = "-  Test for additive constant between groups, i. e. at least";
    p.FeatureTextGap = 500;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Multiple Reze Sets: Raw Reze";
    p.CloseItem = "mnuCloseHomosetItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    // The same six names are switched off in the frmTitlePage row of MenuStates, so a new
    // top-level menu has to be considered in both places.
    p.TitlePageMenusOff = {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuTests", "mnuDisplay", "mnuOutput"};
    p.ReportsLauncherFailure = true;
    return p;
}

// Anything but the two graph views leads to the values window, including the views of the tests
// window, so callers pass only views that a main window shows.
QString WindowOfView(const QString& view) {
    return view == ViewMeansGraph || view == ViewGrouped ? QStringLiteral("frmGraph") : QStringLiteral("frmValues");
}

HomosetProgram::HomosetProgram(Program& program) : ProgramModule(program) {}

// The item names are the keys used by HomosetParams and MenuStates; a renamed item must be renamed
// there too. Items that no MenuStates row mentions, such as mnuBartlettItem, are governed there
// only through their parent menu. The actions hold plain pointers to the program and this module,
// so both must outlive the menus.
std::vector<MenuSpec> HomosetProgram::Menus() {
    Program* p = &program();
    HomosetProgram* m = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseHomosetItem", "Close HOMOSET", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }}}},
        {"mnuTests",
         "Tests",
         {{"mnuBartlettItem", "Bartlett Test", [m] { m->Bartlett(); }},
          {"mnuAnovaItem", "ANOVA", [m] { m->Anova(); }},
          {"mnuMultipleItem", "Mulitple Range Test", [m] { m->RangeTest(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispMeansTableItem", "Display Means and Standard Deviations (Table)",
           [m] { m->Display(ViewMeansTable); }},
          {"mnuDispMeansGraphItem", "Display Means and Standard Deviations (Graph)",
           [m] { m->Display(ViewMeansGraph); }},
          {"mnuDispGroupedItem", "Display Grouped Means (Graph)", [m] { m->Display(ViewGrouped); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintMeansTableItem", "Print Means and Standard Deviations (Table)",
           [m] { m->PrintTable(ViewMeansTable); }},
          {"mnuPrintMeansGraphItem", "Print Means and Standard Deviations (Graph)",
           [m] { m->PrintGraph(ViewMeansGraph); }},
          {"mnuPrintMultipleItem", "Print Multiple Range Test", [m] { m->PrintRangeTest(); }},
          {"mnuPrintGroupedItem", "Print Grouped Means (Graph)", [m] { m->PrintGraph(ViewGrouped); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

namespace {

// The view a window's menu row follows ("MeansG" while the tests window names its own view).
QString ShownView(const QString& window, const QString& viewMode) {
    // A view of the other window falls back to this window's plain one, so the answer is a view
    // for which MenuStates has rows.
    if (window == "frmGraph") return viewMode == ViewGrouped ? ViewGrouped : ViewMeansGraph;
    for (const QString& v : {ViewRangePart1, ViewRangePart2, ViewRangePart3})
        if (viewMode == v) return v;
    return ViewMeansTable;
}

// The flags become three digits in the order of the tests: the means graph after the Bartlett test
// alone is "frmGraph MeansG 100".
QString RowName(const QString& window, const QString& view, bool bartlett, bool anova, bool range) {
    return QString("%1 %2 %3%4%5").arg(window, view).arg(int(bartlett)).arg(int(anova)).arg(int(range));
}

// Puts the item in exactly one of the lists, so a row states it as on or off and does not leave it
// as the previous window had it.
void Put(QStringList& on, QStringList& off, const QString& item, bool enabled) { (enabled ? on : off) << item; }

} // namespace

// Builds 50 rows: one each for the title page and the data window, and 8 flag mixes for each of
// the 2 graph and 4 value views.
MenuStateTable HomosetProgram::MenuStates() const {
    MenuStateTable table;
    // These need computed groups, so the data window switches them off together.
    const QStringList resultsPrints = {"mnuPrintMeansTableItem", "mnuPrintMeansGraphItem", "mnuPrintMultipleItem",
                                       "mnuPrintGroupedItem", "mnuClipboardItem"};
    table.push_back({"frmTitlePage",
                     {"mnuOpenItem"},
                     {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuTests", "mnuDisplay", "mnuOutput"}});
    table.push_back({"frmData",
                     {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput", "mnuRoundItem", "mnuPrintDataItem"},
                     QStringList{"mnuOpenItem", "mnuScaleItem", "mnuTests", "mnuDisplay"} + resultsPrints});
    // These lists must cover whatever ShownView can return; a view missing here would give
    // MenuView a name without a row.
    const QStringList graphViews = {ViewMeansGraph, ViewGrouped};
    const QStringList valueViews = {ViewMeansTable, ViewRangePart1, ViewRangePart2, ViewRangePart3};
    for (const QString& window : {QStringLiteral("frmGraph"), QStringLiteral("frmValues")}) {
        const bool graph = window == "frmGraph";
        for (const QString& view : graph ? graphViews : valueViews)
            for (int flags = 0; flags < 8; ++flags) {
                // One bit per test: flags = 3 means Bartlett and ANOVA are done but the range test
                // is not, which enables the range test and leaves the grouped means off.
                const bool b = flags & 1, a = flags & 2, r = flags & 4;
                QStringList on = {"mnuCloseFileItem",
                                  "mnuData",
                                  "mnuOptions",
                                  "mnuOutput",
                                  "mnuTests",
                                  "mnuDisplay",
                                  "mnuPrintMeansTableItem",
                                  "mnuPrintMeansGraphItem",
                                  "mnuClipboardItem"};
                QStringList off = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
                Put(on, off, "mnuScaleItem", graph);
                // This is where the order of the tests is kept. AnovaCommand and RangeTestCommand
                // check the statistics, not whether the preceding test was run.
                Put(on, off, "mnuAnovaItem", b);
                Put(on, off, "mnuMultipleItem", a);
                // The item of the view on screen is off. In the values window the means table
                // stays available while a part of the range test is shown.
                Put(on, off, "mnuDispMeansTableItem", graph || view != ViewMeansTable);
                Put(on, off, "mnuDispMeansGraphItem", !graph || view != ViewMeansGraph);
                // The grouping exists only once RangeTestCommand has built it, hence the flag here
                // and for the two prints below.
                Put(on, off, "mnuDispGroupedItem", r && view != ViewGrouped);
                Put(on, off, "mnuPrintMultipleItem", r);
                Put(on, off, "mnuPrintGroupedItem", r);
                table.push_back({RowName(window, view, b, a, r), on, off});
            }
    }
    return table;
}

// Other windows have a single row named after themselves. The two result windows need the full
// name, taken from the present state, so the answer changes as tests are completed.
QString HomosetProgram::MenuView(const QString& window) const {
    if (window != "frmGraph" && window != "frmValues") return window;
    return RowName(window, ShownView(window, program().state().ViewMode), st.BartlettDone, st.AnovaDone,
                   st.RangeTestDone);
}

void HomosetProgram::TitlePageDefaults() {
    // Every file is shown unrounded first; the q table is filled anew each time.
    program().state().Table.RoundingOn = false;
    FillCriticalQTable(st);
    // The tests window stays in front until its Exit, but not past its file.
    program().Unload("frmTests");
}

void HomosetProgram::BeforeChooseVectors() {
    // Its figures and its Exit belong to the choice being replaced.
    program().Unload("frmTests");
}

// The factories run when a window is created, not here, and keep a pointer to this module, which
// must therefore outlive the registrations.
void HomosetProgram::RegisterForms() {
    Program& program = this->program();
    HomosetProgram* m = this;
    program.RegisterForm("frmData", [m](Program&) { return new frmDataGroups(*m); });
    program.RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    program.RegisterForm("frmValues", [m](Program&) { return new frmValues(*m); });
    program.RegisterForm("frmTests", [m](Program&) { return new frmTests(*m); });
    program.RegisterForm("frmDefScale", [m](Program&) { return NewDefScale(*m); });
    // The print-job window with the abscissa formatted and the ordinate in plain numbers.
    program.RegisterForm("frmSetupPrint", [](Program& prog) {
        // The scale is read on creation, so the ranges start from the groups loaded by then.
        return new frmSetupPrintRanges(prog, FormattedXPlainYRanges(prog.state().Scale));
    });
    program.RegisterForm("frmClipboard", [m](Program& prog) {
        return new frmClipboard(prog,
                                {"graph: means and std. dev.", "graph: grouped means", "table: means and std. dev.",
                                 "table: differences", "table: reduced q-values", "table: grouped means"},
                                [m](frmClipboard& dialog) { ClipboardOk(*m, dialog); });
    });
}

// The command sets the view before the window is shown, and the unload comes first so that a tests
// window open for ANOVA is built anew in the Bartlett layout.
void HomosetProgram::Bartlett() {
    BartlettCommand(program().state(), st);
    program().Unload("frmTests");
    program().Show("frmTests");
}

// On a refusal AnovaCommand has already shown its message; flags, view and windows stay as they
// were.
void HomosetProgram::Anova() {
    if (!AnovaCommand(program().state(), st)) return;
    program().Unload("frmTests");
    program().Show("frmTests");
}

// The command has built the order and groups before the switch, so the values window finds them
// ready. The tests window goes because the view now belongs to the range test.
void HomosetProgram::RangeTest() {
    if (!RangeTestCommand(program().state(), st)) return;
    program().Unload("frmTests");
    program().SwitchMainWindow("frmValues");
}

// The view is set first, since the window shown next depends on it.
void HomosetProgram::Display(const QString& view) {
    program().state().ViewMode = view;
    program().SwitchMainWindow(WindowOfView(view));
}

// Sets the view to be printed and does not restore the previous one. Unlike PrintTable, it
// switches no window itself.
bool HomosetProgram::PrintGraph(const QString& view) {
    program().state().ViewMode = view;
    return PrintMeansGraphPage(*this);
}

// The switch must come before printing, because the page is taken from the values window in the
// requested view.
bool HomosetProgram::PrintTable(const QString& view) {
    program().state().ViewMode = view;
    program().SwitchMainWindow("frmValues");
    return PrintResultsAndTablePage(*this);
}

// The result of each job is ignored, so a part that reports false does not stop the next. The view
// is left at the last part.
void HomosetProgram::PrintRangeTest() {
    // One job per part, each from the window rebuilt in its view.
    for (const QString& view : {ViewRangePart1, ViewRangePart2, ViewRangePart3}) PrintTable(view);
}

// Steps through the three parts and ends at the grouped means, where WindowOfView changes from the
// values window to the graph. In any other view nothing happens.
void HomosetProgram::Continue() {
    SharedState& s = program().state();
    if (s.ViewMode == ViewRangePart1)
        s.ViewMode = ViewRangePart2;
    else if (s.ViewMode == ViewRangePart2)
        s.ViewMode = ViewRangePart3;
    else if (s.ViewMode == ViewRangePart3)
        s.ViewMode = ViewGrouped;
    else
        return;
    program().SwitchMainWindow(WindowOfView(s.ViewMode));
}

// Leaves the Bartlett or ANOVA view for the means graph. The done flags are kept, so the next test
// stays unlocked after the window closes.
void HomosetProgram::TestsExit() {
    program().state().ViewMode = ViewMeansGraph;
    program().Unload("frmTests");
    program().SwitchMainWindow("frmGraph");
}

} // namespace qv::homoset
