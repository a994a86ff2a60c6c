/*
 * Runs a three-factor design from input to result windows, with the design, model, limits and walk
 * kept in one shared state, st. Results come from a chosen file or are typed in after the factor
 * levels, and both routes meet in RunFactorAnalysis, which checks them before storing anything.
 * From there the order is fixed: geometry and effects first, then limits and their windows, then
 * the walk, then the graph. A new design stops at the limits dialog and continues in
 * LimitsAccepted, while a changed one goes straight to the walk. Results that are not finite are
 * refused with a message.
 */
#include "trivar/Trivar.h"
#include "ClipboardPictures.h"
#include "DrawOneHeaderTable.h"
#include "FlexGrid.h"
#include "Printer.h"
#include "RezeFile.h"
#include "frmClipboard.h"
#include "frmSetupPrintRanges.h"
#include "trivar/Output.h"
#include "trivar/frmData2.h"
#include "trivar/frmDefScale.h"
#include "trivar/frmDesignData.h"
#include "trivar/frmGraph.h"
#include "trivar/frmInterpolation.h"
#include "trivar/frmValues.h"
#include <cmath>

namespace qv::trivar {

ProgramParams TrivarParams() {
    ProgramParams p;
    p.Name = "Trivar";
    p.MainWindowName = "mdiTrivar";
    p.Caption = "Factor Analysis";
    p.FeatureLines = {
        "-  3 independently controllable factors (parameters) are each set to",
        "   a LOW and a HIGH value; conduct the 8 possible experiments;",
        "   assess the target variable (observation).",
        "",
        "-  The 8 results for the target variable are entered together with the",
        "   numerical values associated with the low/high states of the controlled",
        "   experimental factors A, B, C. The program evaluates the model:",
        "        R = a\u00B7A + b\u00B7B + c\u00B7C + d\u00B7A\u00B7B + e\u00B7A\u00B7C + f\u00B7B\u00B7C + "
        "g\u00B7A\u00B7B\u00B7C",
        "   and reduces it so only coefficients a, b, ... g that are significant",
        "   on the p=0.005 level are retained.",
        "",
        "-  Within defined limits of the 3 factors and the target variable,",
        "   the direction of steepest ascent is determined in order to find",
        "   the optimal result of the target variable.",
        "",
        "-  Any combination of A, B, and C can be entered to evaluate the reduced",
        "   model at that coordinate. The user should design the next experiments",
        "   so that previous data points can be incorporated into a new",
        "   8-point analysis.",
        "",
        "-  The final approach to the optimum should be done using a multi-linear",
        "   regression package to reduce constraints on A, B, and C.",
        "",
        "-  Reze can be entered manually or by means of a matching data file",
        "   (see file Ostrel.dat).",
    };
    p.ReferenceLine = "   model at that coordinate. The user should design the next experiments";
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.GraphLengthY = 5670;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Factor Optimization: Input Experimental Results";
    // The item names here and in TitlePageMenusOff are the same strings that Menus() and
    // MenuStates() use, so a renamed item has to be renamed in all of these places.
    p.CloseItem = "mnuCloseTrivarItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput", "mnuChooseItem"};
    return p;
}

TrivarProgram::TrivarProgram(Program& program) : ProgramModule(program) {}

std::vector<MenuSpec> TrivarProgram::Menus() {
    // The menu actions capture these two pointers by value, so they stay usable after this method
    // returns, but only for as long as the program and this module exist.
    Program* p = &program();
    TrivarProgram* m = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [m] { m->OpenCommand(); }},
          {"mnuOpen2Item", "Enter Reze Manually", [m] { m->EnterManuallyCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseTrivarItem", "Close TRIVAR", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale, Limits", [m] { m->LimitsCommand(); }},
          {"mnuStdvItem", "Standard Deviation", [m] { m->StandardDeviationCommand(); }},
          {"mnuChangeItem", "Experimental values", [m] { m->ExperimentalValuesCommand(); }},
          {"mnuInterpolationItem", "Interpolation", [m] { m->InterpolationCommand(); }},
          {"mnuClearItem", "Clear Interpolation", [m] { m->ClearInterpolationCommand(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph and Results", [m] { m->ShowGraphWindow(); }},
          {"mnuDispOptItem", "Display Table of Optimization", [m] { m->ShowTableWindow(OptView); }},
          {"mnuDispEffectsItem", "Display Table of Effects", [m] { m->ShowTableWindow(EffectsView); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [m] { m->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph", [m] { m->PrintGraphCommand(); }},
          {"mnuPrintOptItem", "Print Table of Optimization", [m] { m->PrintTablesCommand(OptView); }},
          {"mnuPrintEffectsItem", "Print Table of Effects", [m] { m->PrintTablesCommand(EffectsView); }},
          {"mnuClipboardItem", "Copy to Clipboard",
           [p] {
               // The choice is cleared before the dialog is shown, so one made for an earlier copy
               // is not carried over.
               p->state().ClipboardChoice = 0;
               p->Show("frmClipboard");
           }}}},
    };
}

namespace {
// These are keys for rows of the menu state table, not names of windows. MenuView returns them so
// that one window can have different menu states depending on what it currently shows.
const char* const kTypedData = "frmData typed";
const char* const kOptTable = "frmValues Opt";
const char* const kEffectsTable = "frmValues Effects";
} // namespace

MenuStateTable TrivarProgram::MenuStates() const {
    const QStringList source = {"mnuOpenItem", "mnuOpen2Item"};
    const QStringList optionItems = {"mnuScaleItem", "mnuStdvItem", "mnuChangeItem"};
    // The interpolation items are switched on in the graph window's row alone, since the chosen
    // point is drawn there; both table views switch them off.
    const QStringList interpolation = {"mnuInterpolationItem", "mnuClearItem"};
    const QStringList prints = {"mnuPrintGraphItem", "mnuPrintOptItem", "mnuPrintEffectsItem", "mnuClipboardItem"};
    const QStringList fileOn = {"mnuCloseFileItem", "mnuChooseItem", "mnuData"};
    // The result windows: everything but a new file, the rounding and the raw data.
    const QStringList results =
        fileOn + QStringList{"mnuOptions", "mnuFontsItem", "mnuDisplay", "mnuOutput"} + optionItems + prints;
    // Each row names what is on first and what is off second. The result windows share these two
    // lists and add only their own display items: a window's own item is off and those of the
    // other two are on.
    const QStringList resultsOff = source + QStringList{"mnuRoundItem", "mnuPrintDataItem"};
    return {
        {"frmTitlePage", source, {"mnuChooseItem"}},
        {"frmData", fileOn + QStringList{"mnuRoundItem", "mnuOptions", "mnuFontsItem", "mnuOutput", "mnuPrintDataItem"},
         source + optionItems + interpolation + prints + QStringList{"mnuDisplay"}},
        {kTypedData, fileOn + QStringList{"mnuRoundItem"},
         source + QStringList{"mnuOptions", "mnuDisplay", "mnuOutput"}},
        {"frmData2",
         {"mnuData", "mnuRoundItem", "mnuOptions", "mnuFontsItem"},
         source + optionItems + interpolation +
             QStringList{"mnuCloseFileItem", "mnuChooseItem", "mnuDisplay", "mnuOutput"}},
        {"frmGraph", results + interpolation + QStringList{"mnuDispOptItem", "mnuDispEffectsItem"},
         resultsOff + QStringList{"mnuDispGraphItem"}},
        {kOptTable, results + QStringList{"mnuDispGraphItem", "mnuDispEffectsItem"},
         resultsOff + interpolation + QStringList{"mnuDispOptItem"}},
        {kEffectsTable, results + QStringList{"mnuDispGraphItem", "mnuDispOptItem"},
         resultsOff + interpolation + QStringList{"mnuDispEffectsItem"}},
    };
}

// Picks the row of MenuStates for a window. The data window keeps its own name only during the
// column choice, so a file design whose values are being changed gets the typed row too. For the
// table window, a view mode other than EffectsView counts as the optimization table.
QString TrivarProgram::MenuView(const QString& window) const {
    if (window == "frmData" && !ChoosingColumns()) return kTypedData;
    if (window == "frmValues") return program().state().ViewMode == EffectsView ? kEffectsTable : kOptTable;
    return window;
}

void TrivarProgram::TitlePageDefaults() {
    // The design starts anew; s, the limits' and the interpolation's states stay for the run.
    const double s = st.S, threshold = st.Threshold;
    // Mode 2 stands for a printer page that is still open. If it were lost in the reset,
    // EndInterpolationPage would return early and leave that page unfinished.
    const int mode = st.InterpolationMode;
    // A default state has source "File" and entry state "New", so ChoosingColumns() is true again
    // afterwards. A field added to TrivarState is reset here unless it is saved and put back like
    // these three.
    st = TrivarState{};
    st.S = s;
    st.Threshold = threshold;
    st.InterpolationMode = mode;
    // The interpolation window belongs to the design that is gone.
    program().Unload("frmInterpolation");
    program().state().Page.LineWidth = 1;
}

void TrivarProgram::BeforeChooseVectors() {
    if (ChoosingColumns()) return; // the data window asks for the columns again
    // The design in force in the correction grid; OK analyses it anew.
    const QString state = st.DesignEntryState;
    // The grid is filled from the stored header, dimension and results, so nothing is read from
    // the data table again.
    st.Entry = CorrectionEntry(st.Headers[3], st.Dimensions[3], st.Input.Results);
    if (state != "Change") st.Entry.EntryState = "not Corr";
}

void TrivarProgram::RegisterForms() {
    // The method has to be called through this, because the local reference of the same name hides
    // it from its own declaration onwards.
    Program& program = this->program();
    TrivarProgram* m = this;
    program.RegisterForm("frmData", [m](Program&) { return new frmDesignData(*m); });
    program.RegisterForm("frmData2", [m](Program&) { return new frmData2(*m); });
    program.RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    program.RegisterForm("frmValues", [m](Program&) { return new frmValues(*m); });
    program.RegisterForm("frmDefScale", [m](Program&) { return new frmDefScale(*m); });
    program.RegisterForm("frmInterpolation", [m](Program&) { return new frmInterpolation(*m); });
    program.RegisterForm("frmSetupPrint", [](Program& prog) {
        SharedState* s = &prog.state();
        SetupPrintRanges ranges = FormattedXPlainYRanges(s->Scale);
        // The original function is copied out before Texts is replaced, and the new function holds
        // that copy. Calling ranges.Texts from inside its own replacement would not reach the
        // original. The 21 units in the second text match the y range that SetPrintScale stores.
        const auto abscissa = ranges.Texts;
        ranges.Texts = [abscissa] { return QStringList{abscissa().value(0), "Scaled range:  21 units"}; };
        return new frmSetupPrintRanges(prog, ranges);
    });
    program.RegisterForm("frmClipboard", [m](Program& prog) {
        return new frmClipboard(prog, {"graph", "table of parameters", "table of optimisation", "table of effects"},
                                [m](frmClipboard& dialog) { CopyTrivarObject(*m, dialog); });
    });
}

QString TrivarProgram::FileLabelText() const { return "File " + program().state().Table.FilePath; }

void TrivarProgram::OpenCommand() {
    program().OpenFileCommand([this](SharedState& s, const QString& path) {
        // A file that is not accepted returns before the two assignments, so the source and entry
        // state of the design in force stay. On success the pair "File" and "New" makes
        // ChoosingColumns() true, which sends RunFactorAnalysis to the file's columns.
        if (!OpenDataFile(s, path)) return false;
        st.DesignSource = "File";
        st.DesignEntryState = "New";
        return true;
    });
}

void TrivarProgram::EnterManuallyCommand() {
    Program& p = program();
    p.Unload("frmTitlePage");
    DataTable& t = p.state().Table;
    // The table is emptied so that no data of an earlier file remain behind the typed design. With
    // the path set to "none", FileLabelText gives "File none".
    t = DataTable{};
    t.FilePath = "none";
    // The two "New" values mean different things: the source says the design is typed, the entry
    // state that it starts afresh. Together they keep ChoosingColumns() false, so the analysis
    // takes st.Input instead of reading columns.
    st.DesignSource = "New";
    st.DesignEntryState = "New";
    p.Show("frmData2");
}

// Only the three factors are filled in here. Index 3 of the headers and dimensions belongs to the
// results and is left alone.
void TrivarProgram::LevelsEntered(const LevelsOutcome& levels) {
    Program& p = program();
    for (int k = 0; k < FactorCount; ++k) {
        st.Headers[k] = levels.Headers[k];
        st.Dimensions[k] = levels.Dimensions[k];
    }
    st.Input.Low = levels.Low;
    st.Input.High = levels.High;
    st.Design = PrepareDesign(st.Input.Low, st.Input.High);
    // Column numbers count from 1, in the order A, B, C, results; code that indexes the table's
    // lists subtracts 1.
    st.Columns = {1, 2, 3, 4};
    st.Entry = NewTypedEntry();
    p.Unload("frmData2");
    p.state().DataWindowStep = 1;
    p.Show("frmData");
}

// Has to run after each change of the input or the threshold. The geometry comes first because the
// effects are computed from it. Limits, windows and walk are not touched, so callers that show
// results must follow with Search().
void TrivarProgram::ComputeModel() {
    st.Design = PrepareDesign(st.Input.Low, st.Input.High);
    st.Model = ComputeEffects(st.Design, st.Input.Results, st.Threshold);
}

namespace {
// A value beyond a double's range is never shown: the analysis is refused instead.
const QString ModelBeyondRange =
    QStringLiteral("The effects of these levels and results lie beyond the range of numbers");
const QString WalkBeyondRange =
    QStringLiteral("The model's values within these limits lie beyond the range of numbers");
const QString PointBeyondRange = QStringLiteral("The model's value at this point lies beyond the range of numbers");
} // namespace

// Needs the model, geometry and limits to be current. The walk is made in a local value and stored
// only when finite. It may end with another target window than the one it was given, which is why
// Windows.Target is replaced together with Ascent.
bool TrivarProgram::Search() {
    const AxisWindow target = LimitWindow(st.Limits.TargetLower, st.Limits.TargetUpper);
    const AscentOutcome walk = SearchSteepestAscent(st.Model, st.Design, st.Limits, st.TargetUpperAsSet, target);
    if (!walk.Finite()) return false;
    st.Windows.Target = walk.TargetWindow;
    st.Ascent = walk;
    return true;
}

// By the time a walk is refused here the model has already changed, so the earlier walk no longer
// fits it. It is cleared, which keeps old steps from appearing beside the new model.
void TrivarProgram::SearchAndShowGraph() {
    if (Search()) {
        ShowGraphWindow();
        return;
    }
    // No walk to show: the limits are asked for again.
    st.Ascent = AscentOutcome{};
    state().MsgBox(WalkBeyondRange + "\n" + "Change limits", Exclamation);
    program().Show("frmDefScale");
}

namespace {
// The printed graphs' y window and the abscissa of the first factor: the print setup's ranges.
void SetPrintScale(SharedState& s, const AxisWindow& a) {
    // The y range of 21 is the height of a graph, which reaches from -2 to 19: 19 - (-2) = 21.
    GraphScale& g = s.Scale;
    g.XStart = a.Start;
    g.XEnd = a.End;
    g.XRange = a.Range;
    g.YStart = 0;
    g.YEnd = 21;
    g.YRange = 21;
}
} // namespace

void TrivarProgram::RunFactorAnalysis() {
    Program& p = program();
    SharedState& s = p.state();
    // The work is done on copies, because the file may be refused while it is read and the model
    // may be refused further down. A typed or changed design starts from what st already holds.
    DesignInput input = st.Input;
    std::array<QString, 4> headers = st.Headers, dimensions = st.Dimensions;
    if (ChoosingColumns()) {
        const DesignReadOutcome read = ReadFileDesign(s, s.Table, st.Columns);
        if (!read.Accepted) return;
        input = read.Input;
        const int columns[] = {st.Columns.A, st.Columns.B, st.Columns.C, st.Columns.Results};
        for (int k = 0; k < 4; ++k) {
            // Column numbers start at 1 and the lists at 0, so results in column 4 are looked up
            // at index 3. An index outside the list gives an empty text instead of an access out
            // of range.
            headers[k] = s.Table.Headers.value(columns[k] - 1);
            dimensions[k] = s.Table.Dimensions.value(columns[k] - 1);
        }
    }
    // The deviation is asked for only while it is 0, and since TitlePageDefaults keeps it, later
    // designs reuse it. The threshold is derived from it and has to be renewed whenever it is
    // entered. Both stay in force even if the design is refused below.
    if (st.S == 0 && AskStandardDeviation(s, st.S, headers[3])) st.Threshold = SignificanceThreshold(st.S);
    // Checked before anything is stored: a refused design leaves the data window as it was.
    if (!ComputeEffects(PrepareDesign(input.Low, input.High), input.Results, st.Threshold).Finite()) {
        s.MsgBox(ModelBeyondRange + "\n" + "Change data", Exclamation);
        return;
    }
    st.Input = input;
    st.Headers = headers;
    st.Dimensions = dimensions;
    // A design in state "Change" keeps the limits already set. Otherwise they are derived from the
    // levels and results, and the target limits are also remembered as set, since the search takes
    // the upper one separately.
    if (st.DesignEntryState != "Change") {
        st.Limits = DesignLimits(st.Input.Low, st.Input.High, st.Input.Results);
        st.TargetLowerAsSet = st.Limits.TargetLower;
        st.TargetUpperAsSet = st.Limits.TargetUpper;
    }
    // This is needed even when the limits are unchanged, because an earlier Search() may have
    // replaced the target window with that of its walk.
    st.Windows = LimitWindows(st.Limits);
    SetPrintScale(s, st.Windows.Factor[0]);
    p.Unload("frmData");
    p.Unload("frmData2");
    p.Unload(p.CurrentMainWindow());
    // The check above threw its result away, so the model is computed again from the stored input
    // before anything reads st.Model.
    ComputeModel();
    if (st.DesignEntryState == "New") {
        // No walk exists yet for a new design. It is made once the limits are confirmed, in
        // LimitsAccepted, which also opens the graph.
        st.Ascent = AscentOutcome{};
        p.Show("frmBackground");
        p.Show("frmDefScale");
        return;
    }
    SearchAndShowGraph();
}

void TrivarProgram::ExperimentalValuesCommand() {
    Program& p = program();
    // With this state ChoosingColumns() is false even for a file design. The next analysis
    // therefore uses the corrected st.Input instead of the file's columns, and it keeps the
    // limits.
    st.DesignEntryState = "Change";
    st.Entry = CorrectionEntry(st.Headers[3], st.Dimensions[3], st.Input.Results);
    p.SwitchMainWindow("frmData");
}

void TrivarProgram::StandardDeviationCommand() {
    SharedState& s = program().state();
    // The deviation is changed in place, so both old values are needed to undo it. They must be
    // restored as a pair, because the threshold is derived from the deviation.
    const double before = st.S, threshold = st.Threshold;
    if (AskStandardDeviation(s, st.S, st.Headers[3])) st.Threshold = SignificanceThreshold(st.S);
    // The trial result is only tested, so st.Model still holds the old model if the new threshold
    // is refused.
    if (!ComputeEffects(st.Design, st.Input.Results, st.Threshold).Finite()) {
        s.MsgBox(ModelBeyondRange + "\n" + "Change data", Exclamation);
        st.S = before;
        st.Threshold = threshold;
        return;
    }
    ComputeModel();
    SearchAndShowGraph();
}

void TrivarProgram::LimitsCommand() { program().Show("frmDefScale"); }

bool TrivarProgram::LimitsAccepted(const OptimizationLimits& limits) {
    Program& p = program();
    // Search() reads the limits from st, so the new ones must be in place before they can be
    // tried. The whole state is copied first, which lets a refusal undo limits, remembered targets
    // and windows in one step.
    const TrivarState before = st;
    st.Limits = limits;
    st.TargetLowerAsSet = limits.TargetLower;
    st.TargetUpperAsSet = limits.TargetUpper;
    st.Windows = LimitWindows(st.Limits);
    if (!Search()) {
        // The limits in force stay; the dialog stays (or comes back) for others.
        st = before;
        p.state().MsgBox(WalkBeyondRange + "\n" + "Change limits", Exclamation);
        p.Show("frmDefScale");
        return false;
    }
    // The print scale lies in the shared state, which the restore above does not cover, so it is
    // set only once the walk has been accepted.
    SetPrintScale(p.state(), st.Windows.Factor[0]);
    p.Unload("frmDefScale");
    ShowGraphWindow();
    return true;
}

void TrivarProgram::InterpolationCommand() {
    if (st.InterpolationMode == 0) st.InterpolationMode = 1; // a page already open stays open
    // Each start of the interpolation begins at the centre of the design, set before the windows
    // that use the point are shown.
    st.Point = st.Design.Centre;
    ShowGraphWindow();
    program().Unload("frmInterpolation");
    program().Show("frmInterpolation");
}

void TrivarProgram::ClearInterpolationCommand() {
    Program& p = program();
    // Lines sent to an open page are printed, not dropped.
    EndInterpolationPage();
    // The mode may be cleared only after the page has ended, because EndInterpolationPage does
    // nothing unless it is 2. The window is unloaded later still, since its FormFeed may be needed
    // to end the page.
    st.InterpolationMode = 0;
    st.InterpolationReady = false;
    p.Unload("frmInterpolation");
    ShowGraphWindow();
}

void TrivarProgram::ShowGraphWindow() { program().SwitchMainWindow("frmGraph"); }

void TrivarProgram::ShowTableWindow(const QString& viewMode) {
    // Set before the switch, because both table views share one window and MenuView tells them
    // apart by this value.
    program().state().ViewMode = viewMode;
    program().SwitchMainWindow("frmValues");
}

bool TrivarProgram::InterpolateModelAtPoint(const FactorValues& point) {
    const double r = InterpolateModel(st.Model, st.Design, point);
    // The test fails for infinity as well as for NaN, and it comes before the point and its value
    // are stored, so these two always change together.
    if (!std::isfinite(r)) {
        state().MsgBox(PointBeyondRange + "\n" + "Enter other value !", Exclamation);
        return false;
    }
    st.Point = point;
    st.PointR = r;
    // Without an open graph window there is nothing to redraw, but the point and its value are
    // stored all the same.
    if (auto* graph = program().Get<frmGraph>("frmGraph")) graph->ShowInterpolation();
    return true;
}

bool TrivarProgram::CanClose() {
    // Closing is never refused here; the override exists for this call.
    EndInterpolationPage();
    return true;
}

// Does nothing unless the mode is 2, so callers need not check first. While the interpolation
// window is open its FormFeed takes over. TitlePageDefaults unloads that window yet keeps the
// mode, and in that case the page is ended here directly.
void TrivarProgram::EndInterpolationPage() {
    if (st.InterpolationMode != 2) return;
    if (auto* window = program().Get<frmInterpolation>("frmInterpolation")) {
        window->FormFeed();
        return;
    }
    program().printer().canvas().ScaleTwips();
    program().printer().EndPage();
    // Back to 1 rather than 0: interpolation stays on and only the page is finished, so a second
    // call does nothing.
    st.InterpolationMode = 1;
}

void TrivarProgram::PrintGraphCommand() {
    EndInterpolationPage();
    PrintTrivarGraph(*this);
}

void TrivarProgram::PrintTablesCommand(const QString& viewMode) {
    EndInterpolationPage();
    // The print function is given only the module, so the view is passed through the shared state.
    // It is not put back here afterwards.
    program().state().ViewMode = viewMode;
    PrintTrivarTables(*this);
}

void TrivarProgram::PrintDataCommand() {
    EndInterpolationPage();
    // This calls the program's own command of the same name, not this method again.
    program().PrintDataCommand();
}

} // namespace qv::trivar
