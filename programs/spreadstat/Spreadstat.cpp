/*
 * Binds the mean and standard deviation computation to the program's windows, menus, printing and
 * clipboard. A column chosen in the data window reaches ColumnsChosen, which runs
 * ComputeSpreadstat on st and switches to the graph window when it succeeds. The display and print
 * commands carry no view of their own to the windows or pages: they write it into the shared
 * ViewMode first and act afterwards. MenuView reads the same field to pick the row of MenuStates,
 * so the order of these two steps must be kept.
 */
#include "spreadstat/Spreadstat.h"
#include "DrawMergedTitleTable.h"
#include "Printer.h"
#include "TableDescription.h"
#include "frmClipboard.h"
#include "frmInterpolation.h"
#include "spreadstat/Printing.h"
#include "spreadstat/frmDataOneColumn.h"
#include "spreadstat/frmDefScale.h"
#include "spreadstat/frmGraph.h"
#include "spreadstat/frmValues.h"

namespace qv::spreadstat {

// The item and menu names given here are keys into the table built by Menus(), so renaming an
// entry there means renaming it here and in MenuStates as well.
ProgramParams SpreadstatParams() {
    ProgramParams p;
    p.Name = "SPREADSTAT";
    p.MainWindowName = "mdiSpreadstat";
    p.Caption = "Mean and Standard Deviation";
    p.FeatureLines = {
        "-  Calculate and display for a chosen vector:",
        "",
        "     confidence limits for the mean and the population",
        "          for p = 0.0001 ... 0.5 (two-sided)",
        "     confidence limits for the standard deviation",
        "          for p = 0.002 ... 0.2",
        "",
        "-  The same polynomial approximations of critical values are",
        "   used as in program TABULON.",
    };
    // Word for word the last but one entry of FeatureLines; an edit to one belongs in both.
    p.ReferenceLine = "-  The same polynomial approximations of critical values are";
    p.FeatureTextGap = 500;
    p.Credits = SuiteCredits();
    p.GraphLengthY = 5670;
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Mean and Standard Deviation: Raw Reze";
    p.CloseItem = "mnuCloseSpreadstatItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    // These are the top-level menus of Menus() except mnuFile, which holds the items to open a
    // file and to close the program.
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

SpreadstatProgram::SpreadstatProgram(Program& program) : ProgramModule(program) {}

// Commands common to the suite go through the program pointer, those that depend on a view through
// this module with ViewMean or ViewStdv. The actions hold plain pointers, so the program and the
// module must outlive the returned table.
std::vector<MenuSpec> SpreadstatProgram::Menus() {
    Program* p = &program();
    SpreadstatProgram* m = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseSpreadstatItem", "Close SPREADSTAT", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuSpecLimitsItem", "Specification Limits", [m] { m->SpecificationLimits(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph of Population and Mean", [m] { m->DisplayGraph(ViewMean); }},
          {"mnuDispGraph2Item", "Display Graph of Standard Deviation", [m] { m->DisplayGraph(ViewStdv); }},
          {"mnuDispValuesItem", "Display Values of Population and Mean", [m] { m->DisplayValues(ViewMean); }},
          {"mnuDispValues2Item", "Display Values of Standard Deviation", [m] { m->DisplayValues(ViewStdv); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph of Population and Mean", [m] { m->PrintGraph(ViewMean); }},
          {"mnuPrintGraph2Item", "Print Graph of Standard Deviation", [m] { m->PrintGraph(ViewStdv); }},
          {"mnuPrintValuesItem", "Print Values of Population and Mean", [m] { m->PrintValues(ViewMean); }},
          {"mnuPrintValues2Item", "Print Values of Standard Deviation", [m] { m->PrintValues(ViewStdv); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

namespace {
// Keys of menu state rows, not names of registered forms. One form serves both views, and these
// keys give its "Stdv" view a row of its own; only MenuView turns a form name into one of them.
const char* const kGraphStdv = "frmGraph Stdv";
const char* const kValuesStdv = "frmValues Stdv";
} // namespace

// Each row has a key, the items switched on and the items switched off. In a result window the
// display item of what is already shown is off and the other three are on. Scale is on for both
// graphs, but specification limits only for the mean graph, since only that view lists them among
// its results. An item in neither list, such as mnuFontsItem, is not mentioned by that row.
MenuStateTable SpreadstatProgram::MenuStates() const {
    const QStringList prints = {"mnuPrintGraphItem", "mnuPrintGraph2Item", "mnuPrintValuesItem", "mnuPrintValues2Item",
                                "mnuClipboardItem"};
    // The graph and table windows: no new file, no rounding, no raw-data printout.
    const QStringList results =
        QStringList{"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"} + prints;
    // Taken by all four result rows; each adds the display item of its own view and whatever else
    // does not apply there.
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    return {
        {"frmData",
         {"mnuOptions", "mnuOutput", "mnuPrintDataItem"},
         QStringList{"mnuScaleItem", "mnuSpecLimitsItem", "mnuDisplay", "mnuDispGraphItem", "mnuDispGraph2Item",
                     "mnuDispValuesItem", "mnuDispValues2Item"} +
             prints},
        {"frmGraph",
         results + QStringList{"mnuScaleItem", "mnuSpecLimitsItem", "mnuDispGraph2Item", "mnuDispValuesItem",
                               "mnuDispValues2Item"},
         resultsOff + QStringList{"mnuDispGraphItem"}},
        {kGraphStdv,
         results + QStringList{"mnuScaleItem", "mnuDispGraphItem", "mnuDispValuesItem", "mnuDispValues2Item"},
         resultsOff + QStringList{"mnuSpecLimitsItem", "mnuDispGraph2Item"}},
        {"frmValues", results + QStringList{"mnuDispGraphItem", "mnuDispGraph2Item", "mnuDispValues2Item"},
         resultsOff + QStringList{"mnuScaleItem", "mnuSpecLimitsItem", "mnuDispValuesItem"}},
        {kValuesStdv, results + QStringList{"mnuDispGraphItem", "mnuDispGraph2Item", "mnuDispValuesItem"},
         resultsOff + QStringList{"mnuScaleItem", "mnuSpecLimitsItem", "mnuDispValues2Item"}},
    };
}

// Only the two result windows in the "Stdv" view are renamed: "frmGraph" becomes "frmGraph Stdv",
// while "frmData" keeps its name in either view. The result must be a key of MenuStates.
QString SpreadstatProgram::MenuView(const QString& window) const {
    if (program().state().ViewMode != ViewStdv) return window;
    if (window == "frmGraph") return kGraphStdv;
    if (window == "frmValues") return kValuesStdv;
    return window;
}

// The names registered here are those used by Show, Unload and Get, by the menu states and by the
// clipboard objects. The factories keep the module's address and build a form only when they are
// called.
void SpreadstatProgram::RegisterForms() {
    Program& program = this->program();
    SpreadstatProgram* m = this;
    program.RegisterForm("frmData", [m](Program&) { return new frmDataOneColumn(*m); });
    program.RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    program.RegisterForm("frmValues", [m](Program&) { return new frmValues(*m); });
    program.RegisterForm("frmDefScale", [m](Program&) { return NewDefScale(*m); });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        return new frmClipboard(prog,
                                {"graph: population and mean", "graph: standard deviation", "table: main results",
                                 "table: population and mean", "table: standard deviation"},
                                [&prog](frmClipboard& dialog) {
                                    // Each object is of one view; it is set before its window loads.
                                    const int choice = dialog.SelectedOption();
                                    // Options count from 1 in the order of the five texts above.
                                    // Options 2 and 5 are of the standard deviation; 1, 3 and 4
                                    // use the mean view. Any other number leaves the view
                                    // unchanged.
                                    if (choice >= 1 && choice <= 5)
                                        prog.state().ViewMode = choice == 2 || choice == 5 ? ViewStdv : ViewMean;
                                    // The objects stand in the order of the option texts. The two
                                    // graphs name the same window and control, as do the two
                                    // tables of values, so only the ViewMode set above tells them
                                    // apart.
                                    CopyObjectToClipboard(prog, dialog,
                                                          {PictureObject("frmGraph", "picGraph"),
                                                           PictureObject("frmGraph", "picGraph"),
                                                           TableObject("frmGraph", "grdResults", ResultsTableOf),
                                                           TableObject("frmValues", "grdValues", MergedTitleTableOf),
                                                           TableObject("frmValues", "grdValues", MergedTitleTableOf)});
                                });
    });
}

void SpreadstatProgram::BeforeChooseVectors() {
    // The limits are in the unit of the old column and would be meaningless for another one.
    ResetForChooseVectors(st);
    // The scale dialog belongs to the graph of the old choice: its OK would show that graph again
    // with the choice half made.
    program().Unload("frmDefScale");
}

// Expects st.Stats.Column to hold the chosen column already, because ComputeSpreadstat takes it
// from there.
void SpreadstatProgram::ColumnsChosen() {
    SharedState& s = program().state();
    const SpreadstatOutcome outcome = ComputeSpreadstat(s, st);
    if (!outcome.Success) {
        s.MsgBox(outcome.Message, Exclamation);
        // The refusal for fewer than two values brings no ProceedText, so the prompt then stays as
        // it is. The data window is looked up by name and may be absent, hence the test of the
        // pointer.
        if (!outcome.ProceedText.isEmpty())
            if (auto* data = program().Get<frmData>("frmData")) data->SetProceed(outcome.ProceedText);
        return;
    }
    // A successful computation has set ViewMode to the mean view, so a new column starts with that
    // graph whichever view was shown before.
    program().SwitchMainWindow(GraphWindow());
}

// Both graphs share one window, so the view has to be in force before the window is switched.
void SpreadstatProgram::DisplayGraph(const QString& viewMode) {
    program().state().ViewMode = viewMode;
    program().SwitchMainWindow(GraphWindow());
}

// As in DisplayGraph, the view comes first, because one window serves both tables of values.
void SpreadstatProgram::DisplayValues(const QString& viewMode) {
    program().state().ViewMode = viewMode;
    program().SwitchMainWindow(ValuesWindow());
}

// A limit of 0 means none, so a true limit of exactly 0 cannot be expressed; MeanSdResultRows
// leaves out the row of such a limit.
void SpreadstatProgram::SpecificationLimits() {
    SpecificationLimitsCommand(program(), st.LowerSpecLimit, st.UpperSpecLimit, GraphWindow());
}

// The page routine receives only the module, so ViewMode is what tells it which graph to print.
void SpreadstatProgram::PrintGraph(const QString& viewMode) {
    program().state().ViewMode = viewMode;
    PrintMeanSdGraphPage(*this);
}

// The view travels through ViewMode here too, as the call has no argument for it.
void SpreadstatProgram::PrintValues(const QString& viewMode) {
    program().state().ViewMode = viewMode;
    PrintMeanSdValuesPages(*this);
}

} // namespace qv::spreadstat
