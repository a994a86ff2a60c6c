/*
 * Ties the chart's windows, menus and commands together around one DriftchartState, st, which the
 * forms reach through a reference to the module. Confirmed columns arrive in ColumnsChosen, which
 * loads the series and opens the mean dialog; its OK comes back to MeanOk, which computes the mean
 * and sums and switches to the graph. From there the trace can be changed, the mean defined anew,
 * or the values shown and printed. MeanDefined marks that a chart exists and decides which menu
 * entries the data window gets.
 */
#include "driftchart/Driftchart.h"
#include "ComputedColumnCommands.h"
#include "CopyGraphOrValuesToClipboard.h"
#include "PrintFitGraphPage.h"
#include "PrintRawDataPages.h"
#include "PrintResultsAndValues.h"
#include "driftchart/DriftGraph.h"
#include "driftchart/frmDriftData.h"
#include "driftchart/frmGraph.h"
#include "driftchart/frmMean.h"
#include "driftchart/frmValues.h"
#include "frmClipboard.h"
#include "frmDefScale.h"
#include "frmSetupPrintRanges.h"

namespace qv::driftchart {

ProgramParams DriftchartParams() {
    ProgramParams p;
    p.Name = "Driftchart";
    p.MainWindowName = "mdiDriftchart";
    p.Caption = "Driftchart";
    p.FeatureLines = {
        "Averaging individual results to a mean reduces noise and",
        "allows smaller differences between two means to be detected.",
        "The technique, when applied to a long series of measurements,",
        "such as in a Control Chart, makes small shifts in the",
        "process-mean visible that would otherwise go unnoticed",
        "",
        "",
        "The individual steps are:",
        "",
        "-  determine the mean over all available points or a",
        "   subset thereof, or use a pre-defined reference value,",
        "",
        "-  subtract the mean of reference value from all",
        "   N measurements to obtain residuals,",
        "",
        "-  sum the residuals i = 1 ... k and plot vs. k,",
        "   for 1  <  k  <=  N.",
        "",
        "If the DRIFTCHART trace changes slope, the process-mean has shifted.",
    };
    p.ReferenceLine = "If the DRIFTCHART trace changes slope, the process-mean has shifted.";
    p.FeatureTextGap = 600;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Tallyline Chart: Raw Reze";
    // The item and menu names from here on are matched as text with those in the menu table, so a
    // renamed item has to be renamed here and in MenuStates too.
    p.CloseItem = "mnuCloseDriftchartItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

DriftchartProgram::DriftchartProgram(Program& program) : ProgramModule(program) {}

// The commands hold plain pointers to the program and to this module, so both must outlive the
// menus built from them.
std::vector<MenuSpec> DriftchartProgram::Menus() {
    Program* p = &program();
    DriftchartProgram* d = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseDriftchartItem", "Close DRIFTCHART", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuMeanItem", "Define Mean", [d] { d->DefineMean(); }},
          {"mnuTraceItem", "Driftchart Trace", [d] { d->Trace(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph", [d] { d->DisplayGraph(); }},
          {"mnuDispValuesItem", "Display Values", [d] { d->DisplayValues(); }}}},
        GraphValuesOutputMenu(
            *p, [d] { d->PrintRawData(); }, [d] { d->PrintGraph(); }, [d] { d->PrintValues(); }),
    };
}

namespace {
// The data window's view once a chart exists: its trace can be changed from there too.
const char* const kDataCharted = "frmData charted";
} // namespace

// Each entry names a window view, then the items switched on, then those switched off. The graph
// and values windows share the results list and differ in the item that would show the window
// already in front, which is off, and in the scale, which is on for the graph only.
MenuStateTable DriftchartProgram::MenuStates() const {
    const QStringList common = {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput"};
    const QStringList dataOn = common + QStringList{"mnuPrintDataItem"};
    const QStringList dataOff = {"mnuOpenItem",       "mnuScaleItem",       "mnuMeanItem",     "mnuDisplay",
                                 "mnuPrintGraphItem", "mnuPrintValuesItem", "mnuClipboardItem"};
    const QStringList results = common + QStringList{"mnuMeanItem",       "mnuTraceItem",       "mnuDisplay",
                                                     "mnuPrintGraphItem", "mnuPrintValuesItem", "mnuClipboardItem"};
    return {
        // No trace before a mean has been defined: the scale holds no chart to draw it on.
        {"frmData", dataOn, dataOff + QStringList{"mnuTraceItem"}},
        {kDataCharted, dataOn + QStringList{"mnuTraceItem"}, dataOff},
        {"frmGraph",
         results + QStringList{"mnuScaleItem", "mnuDispValuesItem"},
         {"mnuOpenItem", "mnuDispGraphItem", "mnuPrintDataItem"}},
        {"frmValues",
         results + QStringList{"mnuDispGraphItem"},
         {"mnuOpenItem", "mnuScaleItem", "mnuDispValuesItem", "mnuPrintDataItem"}},
    };
}

// Gives the data window its second view once a mean exists; other windows go by their own name.
// The returned text has to be a key of the table in MenuStates.
QString DriftchartProgram::MenuView(const QString& window) const {
    if (window == "frmData" && st.MeanDefined) return kDataCharted;
    return window;
}

// Registers how each window is made under the name that Show, Get and SwitchMainWindow use for it.
// The four chart forms get this module, so they share st; the scale and print setup forms need
// only the program.
void DriftchartProgram::RegisterForms() {
    Program& program = this->program();
    DriftchartProgram* d = this;
    program.RegisterForm("frmData", [d](Program&) { return new frmDriftData(*d); });
    program.RegisterForm("frmMean", [d](Program&) { return new frmMean(*d); });
    program.RegisterForm("frmGraph", [d](Program&) { return new frmGraph(*d); });
    program.RegisterForm("frmValues", [d](Program&) { return new frmValues(*d); });
    program.RegisterForm("frmDefScale", [](Program& prog) {
        DefScaleParams params;
        params.CommitTogether = true;
        return new frmDefScale(prog, prog.state().Scale, params);
    });
    program.RegisterForm("frmSetupPrint",
                         [](Program& prog) { return new frmSetupPrintRanges(prog, WithoutScaledRanges()); });
    RegisterGraphOrValuesClipboard(program, "table of results");
}

// Reached from the data window once x and y are confirmed. Either the series loads and the mean
// dialog follows, or the data window stays open at the step where the choice has to be repeated.
void DriftchartProgram::ColumnsChosen() {
    SharedState& s = program().state();
    // A refused series leaves st as it was, so the branch below has to end the old chart itself.
    const SeriesOutcome out = LoadDriftSeries(s, st);
    if (!out.Success) {
        if (auto* data = program().Get<frmDriftData>("frmData"))
            if (!out.Proceed.isEmpty()) data->SetProceed(out.Proceed);
        // The step tells the data window which column the next click chooses: 1 for x, 2 for y. A
        // constant x gives 1, a constant y gives 2 and keeps the confirmed x.
        s.DataWindowStep = out.Step;
        // The refused columns end the earlier chart: none of its commands stays on.
        st.MeanDefined = false;
        st.CumulativeSums.clear();
        // Comes after MeanDefined is cleared, because MenuView picks the data window's entry by
        // that flag.
        program().UpdateMenus();
        return;
    }
    program().Unload("frmData");
    // No main window is left in front to switch the menus: the mean is defined from here on.
    program().Enable("mnuMeanItem", true);
    program().Enable("mnuTraceItem", false);
    program().Show("frmMean");
}

// A closed file takes its chart along: the next file starts without one.
void DriftchartProgram::TitlePageDefaults() { st = DriftchartState{}; }

// The dialog stays open on a refusal, so the entries can be corrected in place; without a loaded
// dialog nothing happens.
void DriftchartProgram::MeanOk() {
    auto* dialog = program().Get<frmMean>("frmMean");
    if (!dialog) return;
    // The qualified name is needed: inside the class a plain DefineMean means the member that
    // opens the dialog, not the function that computes the mean.
    const MeanOutcome out = qv::driftchart::DefineMean(program().state(), st, dialog->Entries());
    if (!out.Accepted) {
        // Only a box found empty or unreadable is named here. An empty first value gives
        // "txtFirst", while 0.4 is refused with a message, names no box and stays as typed.
        if (!out.EmptyEntry.isEmpty()) dialog->EmptyAndFocus(out.EmptyEntry);
        return;
    }
    // The dialog goes before the graph comes up, since its Deactivated shows it again as long as
    // it is loaded.
    program().Unload(dialog);
    program().SwitchMainWindow("frmGraph");
}

// Opens the dialog only; the present mean, sums and trace stay in force until MeanOk accepts new
// entries.
void DriftchartProgram::DefineMean() { program().Show("frmMean"); }

// The trace questions write factor and offset only when both answers are accepted. An empty answer
// gives false, and the chart on screen is left as it is.
void DriftchartProgram::Trace() {
    if (!st.MeanDefined) return;
    if (AskDriftTrace(program().state(), st)) program().SwitchMainWindow("frmGraph");
}

void DriftchartProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }
void DriftchartProgram::DisplayValues() { program().SwitchMainWindow("frmValues"); }

bool DriftchartProgram::PrintRawData() { return PrintRawDataPages(program()); }

bool DriftchartProgram::PrintGraph() {
    // The drawing callback holds pointers rather than copies, so it draws the series, scale and
    // page setup as they stand when it runs.
    SharedState* s = &program().state();
    const DriftchartState* d = &st;
    return PrintFitGraphPage(program(), "frmGraph", [s, d](Canvas& c) { DrawDriftChart(c, true, *s, *d); });
}

bool DriftchartProgram::PrintValues() { return PrintResultsAndValues(program()); }

} // namespace qv::driftchart
