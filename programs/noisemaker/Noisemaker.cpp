/*
 * Ties the simulation to the shared program shell by supplying its texts, menus, menu states and
 * windows and by carrying out the commands. A simulation runs from the choice of a model through
 * the questions for periods and noise to SimulateInto, which computes the values, sets the scale
 * and only then brings up the graph. The chosen model and the simulated values live in st, while
 * the table, the scale and InputStatus belong to the state shared with the shell. A failed
 * simulation is reported through InputStatus, and the command that started it has to read or clear
 * that.
 */
#include "noisemaker/Noisemaker.h"
#include "ComputedColumnCommands.h"
#include "GraphPrimitives.h"
#include "PrintGraphAndResults.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmComputedData.h"
#include "frmDefFunction.h"
#include "frmSetupPrintRanges.h"
#include "noisemaker/ModelEquations.h"
#include "noisemaker/NoiseGraph.h"
#include "noisemaker/frmGraph.h"
#include "noisemaker/frmNewFile.h"
#include "noisemaker/frmNoiseScale.h"
#include "noisemaker/frmSetFunction.h"

namespace qv::noisemaker {

ProgramParams NoisemakerParams() {
    ProgramParams p;
    p.Name = "Noisemaker";
    p.MainWindowName = "mdiNoisemaker";
    p.Caption = "Noisemaker";
    p.FeatureLines = {
        "-  Create new data columns with N rows.",
        "",
        "-  For each column a deterministic model, e.g. a GC-peak, is",
        "   combined with a Monte Carlo simulation that yields",
        "   Normally Distributed noise (random noise, RN).",
        "",
        "-  The following 5 models are predefined:",
        "   Sine-Waves,  Saw-Teeth,  Step function,  Base-Line,  GC-Peaks.",
        "",
        "-  An additional function can be defined by the user.",
        "",
        "-  The new data columns can be stored in a new data file or added",
        "   to an existing one.",
        "",
        "-  A example is found in file PLOV1.DAT.",
        "",
        "-  The simulated values are presented in graphical and tabular format.",
        "",
        "-  Use these simulated signals as input for other programs,",
        "   such as ZUDERO.",
    };
    // Repeats one of the feature lines above word for word, so a change to that line has to be
    // made here as well.
    p.ReferenceLine = "-  The simulated values are presented in graphical and tabular format.";
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Simulate Noisy Reze: Raw Reze";
    p.CloseItem = "mnuCloseNoisemakerItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    // Holds both single items and whole menus. The title page row in MenuStates switches off the
    // same names and Close File besides.
    p.TitlePageMenusOff = {"mnuSaveItem", "mnuSaveAsItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

NoisemakerProgram::NoisemakerProgram(Program& program) : ProgramModule(program) {}

// The actions keep plain pointers to the program and to this module, so both must outlive the
// menus built from them.
std::vector<MenuSpec> NoisemakerProgram::Menus() {
    Program* p = &program();
    NoisemakerProgram* nm = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuNewItem", "New", [p] { p->Show("frmNewFile"); }},
          {"mnuOpenItem", "Open",
           [p, nm] {
               // The reader also gets the module's own state, so opening a file can affect the
               // simulation settings as well as the shared table.
               p->OpenFileCommand(
                   [nm](SharedState& s, const QString& path) { return ReadNoiseDataFile(s, nm->st, path); });
           }},
          {"mnuSaveItem", "Save", [p] { SaveTableCommand(*p); }},
          {"mnuSaveAsItem", "Save as", [p] { SaveTableAsCommand(*p); }},
          {"mnuCloseFileItem", "Close File", [p] { CloseEditableFileCommand(*p); }},
          {"mnuCloseNoisemakerItem", "Close NOISEMAKER", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData", "Reze", {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuNewFunctionItem", "Select New Function", [p] { p->Show("frmSetFunction"); }},
          {"mnuNumberItem", "Change Number of Waves/Teeth/Steps", [nm] { nm->ChangePeriods(); }},
          {"mnuNoiseItem", "Change Random Noise", [nm] { nm->ChangeNoise(); }},
          {"mnuUserFunctionItem", "Change User Defined Function", [nm] { nm->ChangeUserFunction(); }},
          {"mnuCalcItem", "New Simulation", [nm] { nm->NewSimulation(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph", [nm] { nm->DisplayGraph(); }},
          {"mnuDispDataItem", "Display Reze File", [nm] { nm->DisplayDataFile(); }},
          {"mnuDispCommentItem", "Display Equations", [nm] { nm->DisplayEquations(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Reze File", [nm] { nm->PrintRawData(); }},
          {"mnuPrintGraphItem", "Print Graph", [nm] { nm->PrintGraph(); }},
          {"mnuPrintCommentItem", "Print Equations", [nm] { nm->PrintEquations(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

namespace {

// Has to name each item and menu that Menus() creates. Row switches off only what it finds here,
// so an item missing from this list would keep the state of the view before.
const QStringList& AllItems() {
    static const QStringList items = {
        "mnuNewItem",
        "mnuOpenItem",
        "mnuSaveItem",
        "mnuSaveAsItem",
        "mnuCloseFileItem",
        "mnuCloseNoisemakerItem",
        "mnuRoundItem",
        "mnuFontsItem",
        "mnuScaleItem",
        "mnuNewFunctionItem",
        "mnuNumberItem",
        "mnuNoiseItem",
        "mnuUserFunctionItem",
        "mnuCalcItem",
        "mnuDispGraphItem",
        "mnuDispDataItem",
        "mnuDispCommentItem",
        "mnuSetupPrinterItem",
        "mnuSetupPrintItem",
        "mnuPrintDataItem",
        "mnuPrintGraphItem",
        "mnuPrintCommentItem",
        "mnuClipboardItem",
        "mnuFile",
        "mnuData",
        "mnuOptions",
        "mnuDisplay",
        "mnuOutput",
    };
    return items;
}

// A row naming every item: those on, and all others off.
MenuStateRow Row(const QString& view, const QStringList& on) {
    QStringList off;
    // The items that are off are spelled out too, so nothing stays on from the view shown earlier.
    for (const QString& item : AllItems())
        if (!on.contains(item)) off << item;
    return {view, on, off};
}

// What the menus of the data and graph windows follow: the model chosen (none, a built-in one,
// the user formula), whether a simulation exists, whether the table is modified, and for the
// graph whether the road has reached the table.
struct ViewKey {
    int modelKind = 0; // 0 none, 1 a built-in model, 2 the user formula
    bool simulated = false;
    bool modified = false;
    bool dataFile = false;
};

// Builds the key that joins a row of the table with the current state, for example "frmGraph
// model1 simulated modified file". MenuStates and MenuView both go through it, because a
// difference in spelling would leave a view without its row.
QString ViewName(const QString& window, const ViewKey& k) {
    return window + " model" + QString::number(k.modelKind) + (k.simulated ? " simulated" : "") +
           (k.modified ? " modified" : "") + (k.dataFile ? " file" : "");
}

} // namespace

// Lists a row for each state in which the windows can appear: one for the title page, 12 for the
// data window (3 model kinds, simulated or not, modified or not) and 8 for the graph, which needs
// a model and a simulation.
MenuStateTable NoisemakerProgram::MenuStates() const {
    MenuStateTable table;
    table.push_back(
        {"frmTitlePage",
         {"mnuNewItem", "mnuOpenItem"},
         {"mnuSaveItem", "mnuSaveAsItem", "mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"}});
    // New and Open are not in this list, nor are they added below, so both are off in the data and
    // graph windows.
    const QStringList always = {"mnuFile",
                                "mnuCloseFileItem",
                                "mnuCloseNoisemakerItem",
                                "mnuOptions",
                                "mnuFontsItem",
                                "mnuNewFunctionItem",
                                "mnuDisplay",
                                "mnuDispCommentItem",
                                "mnuOutput",
                                "mnuSetupPrinterItem",
                                "mnuSetupPrintItem"};
    for (int kind : {0, 1, 2})
        for (bool simulated : {false, true})
            for (bool modified : {false, true}) {
                QStringList model;
                // The number of periods can be set even before a model is chosen, but not while
                // the user formula is the model.
                if (kind != 2) model << "mnuNumberItem";
                // Noise and New Simulation need a model to work on.
                if (kind > 0)
                    model << "mnuNoiseItem"
                          << "mnuCalcItem";
                if (kind == 2) model << "mnuUserFunctionItem";
                // Saving is offered only when the table has changes to write.
                const QStringList save = modified ? QStringList{"mnuSaveItem", "mnuSaveAsItem"} : QStringList{};
                // The graph and its copy only once there is a simulation to draw.
                const QStringList graph =
                    simulated ? QStringList{"mnuDispGraphItem", "mnuClipboardItem"} : QStringList{};
                table.push_back(
                    Row(ViewName("frmData", {kind, simulated, modified, false}),
                        always + model + save + graph + QStringList{"mnuData", "mnuRoundItem", "mnuPrintDataItem"}));
                for (bool dataFile : {false, true}) {
                    if (kind == 0 || !simulated) continue; // the graph exists only after a simulation
                    // The Reze menu is left out, so rounding is off while the graph is in front.
                    // Display Graph is left out too, as the graph is already shown.
                    QStringList on = always + model + save + QStringList{"mnuScaleItem",        "mnuNoiseItem",
                                                                         "mnuCalcItem",         "mnuPrintGraphItem",
                                                                         "mnuPrintCommentItem", "mnuClipboardItem"};
                    // The way back to the table is open only once the road has reached it, as
                    // MenuView decides.
                    if (dataFile) on << "mnuDispDataItem";
                    table.push_back(Row(ViewName("frmGraph", {kind, simulated, modified, dataFile}), on));
                }
            }
    return table;
}

// Windows other than these two have a single state each and are looked up under their own name.
QString NoisemakerProgram::MenuView(const QString& window) const {
    if (window != "frmData" && window != "frmGraph") return window;
    const SharedState& s = program().state();
    ViewKey k;
    // The user formula is tested first, so that it is not taken for a built-in model by the
    // comparison with 0.
    k.modelKind = st.ModelIndex == UserFormula ? 2 : (st.ModelIndex > 0 ? 1 : 0);
    k.simulated = st.Simulated;
    k.modified = s.Table.Modified;
    if (window == "frmGraph") {
        // The graph can still be open when no model is set, but the table has no graph row for
        // kind 0. Kind 1 and simulated are filled in so that the key built here finds a row.
        if (k.modelKind == 0) k.modelKind = 1; // the last simulation's menus
        k.simulated = true;
        // These three road states are the ones that count as having reached the table.
        k.dataFile = s.RoadState == "Added" || s.RoadState == "Complete" || s.RoadState == "Calc";
    }
    return ViewName(window, k);
}

// Registers a factory for each window, so a window is built only when it is asked for. Most of
// them capture this module and must not be used after it is gone.
void NoisemakerProgram::RegisterForms() {
    Program& program = this->program();
    NoisemakerProgram* nm = this;
    program.RegisterForm("frmData", [](Program& prog) {
        ComputedDataParams params;
        params.MinRows = MinNoiseRows;
        params.ColonBeforeReminder = true;
        params.OpenProceed = "Define function and other parameters by choosing the corresponding option (existing "
                             "data can not be changed)";
        return new frmComputedData(prog, params);
    });
    program.RegisterForm("frmNewFile", [nm](Program&) { return new frmNewFile(*nm); });
    program.RegisterForm("frmSetFunction", [nm](Program&) { return new frmSetFunction(*nm); });
    program.RegisterForm("frmGraph", [nm](Program&) { return new frmGraph(*nm); });
    // The editor's Continue leads back into FunctionEditorContinue, which completes the path that
    // FunctionChosen starts for the user formula.
    program.RegisterForm("frmDefFunction", [nm](Program& prog) {
        return new frmDefFunction(prog, nm->st.Function, "User Defined Function",
                                  [nm] { nm->FunctionEditorContinue(); });
    });
    program.RegisterForm("frmDefScale", [nm](Program&) { return new frmNoiseScale(*nm); });
    program.RegisterForm("frmSetupPrint",
                         [](Program& prog) { return new frmSetupPrintRanges(prog, WithoutScaledRanges()); });
    program.RegisterForm("frmComment", [nm](Program& prog) {
        CommentParams params;
        params.Title = "Simulate Noisy Reze: Equations used";
        params.WidthLine = QString(71, ' ') + "c4 = value for peak position";
        // At least as wide as that line, and as wide as the widest text drawn (the heading
        // "Additional symbols:" in a font whose columns are wider than the text font's).
        auto drawnWidth = std::make_shared<double>(0);
        // Draw and DrawnWidth share one number through the shared pointer. It is 0 until the sheet
        // has been drawn, so the width is meaningful only afterwards. The 300 added is room to the
        // right of the widest text.
        params.Draw = [&prog, drawnWidth, line = params.WidthLine](Canvas& target, bool onPrinter) {
            const double widest = DrawModelEquations(target, onPrinter, prog.state().TextFont);
            *drawnWidth = std::max(target.TextWidth(line), widest) + 300;
        };
        params.DrawnWidth = [drawnWidth] { return static_cast<int>(std::lround(*drawnWidth)); };
        // Its lines reach character column 98 of the text font, more than a portrait page holds
        // between the usual margins: the printed sheet is set smaller to fit where it must.
        params.FitPrintToPage = true;
        // It closes on a click elsewhere.
        params.StaysInFront = false;
        (void)nm;
        return new frmComment(prog, params);
    });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        // The only object offered is the graph picture, so the dialog gets a single choice.
        return new frmClipboard(prog, {"graph"}, [&prog](frmClipboard& dialog) {
            CopyObjectToClipboard(prog, dialog, {PictureObject("frmGraph", "picGraph")});
            SharedState& s = prog.state();
            // The refusal has been shown; an "Error" left behind would stop the next window's load.
            if (s.ClipboardChoice == 0 && s.InputStatus == "Error") s.InputStatus.clear();
        });
    });
}

// Puts the simulation settings back to their start. With NoModel set, FunctionChosen refuses to go
// on until a model has been picked.
void NoisemakerProgram::TitlePageDefaults() {
    SharedState& s = program().state();
    ComputedShellTitleDefaults(s);
    st.ModelIndex = NoModel;
    st.Pi = ProgramPi;
    st.Function = UserFunction{};
}

bool NoisemakerProgram::CanClose() { return CanCloseEditable(program()); }

// Takes the choice from the function window. A built-in model is asked about and simulated at
// once, while the user formula goes to its editor first and is simulated when that continues.
void NoisemakerProgram::FunctionChosen(int model) {
    Program& p = program();
    // A value of 0 or below means nothing new was picked, and the earlier model stays in force.
    if (model > 0) st.ModelIndex = model;
    p.Unload("frmSetFunction");
    if (st.ModelIndex == UserFormula) {
        p.Show("frmDefFunction");
        return;
    }
    // Without any model, the selection comes up again after the message, so there is no way on to
    // the questions from here.
    if (st.ModelIndex == NoModel) {
        p.state().MsgBox("No function defined", Exclamation);
        p.Show("frmSetFunction");
        return;
    }
    // The periods are asked for before the noise, because the second call simulates straight away
    // with what is stored by then.
    AskPeriodCount(p.state(), st);
    AskNoiseAndSimulate();
}

// Returns false when the simulation fails, with the window and the scale unchanged. newScale asks
// for a fresh scale even if the present one would still do.
bool NoisemakerProgram::SimulateInto(const QString& window, bool newScale) {
    Program& p = program();
    SharedState& s = p.state();
    // Simulated before the window in front goes: a formula that fails leaves it where it was.
    // The scale is kept only when it is that of a simulation of this table.
    const bool hadSimulation = st.Simulated;
    if (!SimulateModel(s, st)) return false;
    // hadSimulation was read before the run, since afterwards it could no longer tell a first
    // simulation from a repeated one. The scale has to be ready before the switch, because the
    // graph is drawn with it.
    if (newScale || !hadSimulation || !HasNoiseGraphScale(s.Scale)) SetNoiseGraphScale(s.Scale, st);
    p.SwitchMainWindow(window);
    return true;
}

// The result of the simulation is dropped here. Callers that need to know look for "Error" in
// InputStatus.
void NoisemakerProgram::AskNoiseAndSimulate() {
    AskNoisePercent(program().state(), st);
    SimulateInto("frmGraph", true);
}

// Simulates with the formula just edited. On success the editor closes and the graph comes to the
// front. On failure the editor stays open for a correction.
void NoisemakerProgram::FunctionEditorContinue() {
    Program& p = program();
    SharedState& s = p.state();
    AskPeriodCount(s, st);
    AskNoiseAndSimulate();
    if (s.InputStatus != "Error") {
        p.Unload("frmDefFunction");
        p.Show("frmGraph");
        return;
    }
    // Continue is hidden after a failed formula, and the status is cleared so that the error does
    // not carry over into the next action.
    if (auto* editor = p.Get<frmDefFunction>("frmDefFunction")) editor->HideContinue();
    s.InputStatus.clear();
}

// Only stores the new number. The values and the graph remain those of the last run until another
// simulation is made.
void NoisemakerProgram::ChangePeriods() { AskPeriodCount(program().state(), st); }

void NoisemakerProgram::ChangeNoise() {
    AskNoiseAndSimulate();
    SharedState& s = program().state();
    // After a failure the status is reset and the window in front stays where it is.
    if (s.InputStatus == "Error") {
        s.InputStatus.clear();
        return;
    }
    program().Show("frmGraph");
}

void NoisemakerProgram::ChangeUserFunction() { program().Show("frmDefFunction"); }

void NoisemakerProgram::NewSimulation() {
    // Repeats the model with the settings as they are and keeps the present scale where it still
    // fits, so a zoom chosen by the user survives. A failure only has its status cleared here.
    if (!SimulateInto("frmGraph", false)) program().state().InputStatus.clear();
}

// The column has to be in the table before the data window is brought up to show it.
void NoisemakerProgram::Attach() {
    AttachSimulatedColumn(program().state(), st);
    program().SwitchMainWindow("frmData");
}

void NoisemakerProgram::DisplayGraph() {
    // Without a simulation there is nothing to draw, and the present window stays.
    if (!st.Simulated) return;
    program().SwitchMainWindow("frmGraph");
}
void NoisemakerProgram::DisplayDataFile() { program().SwitchMainWindow("frmData"); }
void NoisemakerProgram::DisplayEquations() { program().Show("frmComment"); }

namespace {
// Sets the printer's canvas to twips and the print colour. Each print command calls it before it
// hands over to the printing routine.
void PreparePrinter(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}
} // namespace

void NoisemakerProgram::PrintRawData() {
    PreparePrinter(program().printer());
    PrintRawDataTable(program(), "frmData", "grdData", GridPrintWidthQuestion());
}

// Returns false if there is no simulation or no graph window, and otherwise the result of the
// printing.
bool NoisemakerProgram::PrintGraph() {
    Program& p = program();
    SharedState* s = &p.state();
    PreparePrinter(p.printer());
    if (!st.Simulated) return false;
    p.SwitchMainWindow("frmGraph"); // shown again, drawn anew
    // The window is fetched after the switch, so the results grid printed below is that of the
    // graph now shown.
    auto* graph = p.Get<frmGraph>("frmGraph");
    if (!graph) return false;
    const QWidget* window = graph;
    // The two drawing steps are handed over as functions that hold pointers to the state and the
    // window, all of which must stay alive while the page is printed.
    GraphAndResultsPage page;
    page.Head = [s, window](Canvas& c) { PrintTitleBlock(c, s->Page, *window); };
    page.Scale = &s->Scale;
    NoisemakerState* nm = &st;
    // The true selects the paper version, whose line width comes from the page settings instead of
    // being fixed at 1.
    page.Draw = [s, nm](Canvas& c) { DrawNoiseGraph(c, true, *s, *nm); };
    return PrintGraphAndResults(p, graph->Results(), page);
}

// The page is drawn by the registered equations window's own settings, so the printed sheet and
// the screen share one drawing.
bool NoisemakerProgram::PrintEquations() {
    PreparePrinter(program().printer());
    return PrintExplanationPage(program());
}

} // namespace qv::noisemaker
