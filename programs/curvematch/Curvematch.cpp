/*
 * Joins the curve test to the shared program shell: it supplies the parameters, menus, menu states
 * and forms, and carries out the commands. The main path starts in ColumnsChosen, which collects
 * the points, asks for the method deviation and opens the function editor; the editor's Continue
 * evaluates the formula and, on success, brings up the graph window. Commands work on two stores,
 * the module's own st and the program's SharedState, whose InputStatus and RoadState carry the
 * outcome of one step to the next. Points must have been collected before a formula is evaluated,
 * and the graph and values are read from the last successful evaluation.
 */
#include "curvematch/Curvematch.h"
#include "ComputedColumnCommands.h"
#include "CopyGraphOrValuesToClipboard.h"
#include "FlexGrid.h"
#include "GraphOptions.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "PrintFitGraphPage.h"
#include "PrintRawDataPages.h"
#include "PrintResultsAndValues.h"
#include "curvematch/FitGraph.h"
#include "curvematch/frmGraph.h"
#include "curvematch/frmValues.h"
#include "frmClipboard.h"
#include "frmComputedData.h"
#include "frmDefFunction.h"
#include "frmDefScale.h"

namespace qv::curvematch {

ProgramParams CurvematchParams() {
    ProgramParams p;
    p.Name = "Curvematch";
    p.MainWindowName = "mdiCurvematch";
    p.Caption = "Curvematch";
    p.FeatureLines = {
        "-  Enter the equation that is thought to best represent",
        "   a choosen data set y(x).",
        "",
        "-  Calculate a new data set Y(x). The residuals y(x) - Y(x)",
        "   are calculated and plotted or printed.",
        "",
        "-  Any trend in the residuals that goes beyond",
        "   the analytical uncertainty should be interpreted",
        "   as a deficiency in the model.",
        "",
        "-  Modify the model until a sufficient fit is obtained.",
        "",
        "-  Add the new data set to the file and save under",
        "   the same or a new file name.",
    };
    // Repeats the fourth entry of FeatureLines character for character, so an edit to one has to
    // be made in the other to keep them equal.
    p.ReferenceLine = "-  Calculate a new data set Y(x). The residuals y(x) - Y(x)";
    p.FeatureTextGap = 600;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Curvematch: Raw Reze";
    // This name is also the one Menus passes to EditableFileMenu; the two have to change together.
    p.CloseItem = "mnuCloseCurvematchItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuSaveItem", "mnuSaveAsItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

CurvematchProgram::CurvematchProgram(Program& program) : ProgramModule(program) {}

// The actions hold raw pointers to the program and to this module, so both must outlive the menus
// built here. The item names are the keys that MenuStates lists again as plain strings, and a
// renamed item has to be renamed there too.
std::vector<MenuSpec> CurvematchProgram::Menus() {
    Program* p = &program();
    CurvematchProgram* cm = this;
    return {
        EditableFileMenu(*p, "mnuCloseCurvematchItem", "Close CURVEMATCH"),
        RoundAndChooseMenu(*p),
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuFunctionItem", "Reze Simulation: Change Function", [cm] { cm->ChangeFunction(); }},
          {"mnuStdvItem", "Reze Simulation: Change Std. Dev. of Method", [cm] { cm->ChangeMethodDeviation(); }},
          {"mnuResidualsItem", "Residuals", [cm] { cm->Residuals(); }}}},
        DisplayGraphValuesDataMenu([cm] { cm->DisplayGraph(); }, [cm] { cm->DisplayValues(); },
                                   [cm] { cm->DisplayDataFile(); }),
        GraphValuesOutputMenu(
            *p, [cm] { cm->PrintRawData(); }, [cm] { cm->PrintGraph(); }, [cm] { cm->PrintValues(); },
            "Copy to clipboard"),
    };
}

namespace {
// A view of a window: the road's part that changes its menus, and whether the table is modified.
QString ViewName(const QString& window, bool attached, bool modified) {
    // The suffixes come in a fixed order, each with its leading space: frmGraph with both flags
    // gives "frmGraph attached modified". MenuStates and MenuView both build their names here,
    // which keeps the table's keys and the looked-up view equal.
    return window + (attached ? " attached" : "") + (modified ? " modified" : "");
}
} // namespace

// Adds twelve rows, three windows for each of the four flag combinations. A row holds the view
// name, then the items switched on, then those switched off. With attached true and modified
// false, the "frmGraph attached" row has the save items in its off list and mnuDispDataItem in its
// on list.
MenuStateTable CurvematchProgram::MenuStates() const {
    const QStringList save = {"mnuSaveItem", "mnuSaveAsItem"};
    const QStringList common = {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput"};
    MenuStateTable table;
    for (bool attached : {false, true})
        for (bool modified : {false, true}) {
            // The save items go into exactly one of the two lists, so every view states them.
            const QStringList saveOn = modified ? save : QStringList{};
            const QStringList saveOff = modified ? QStringList{} : save;
            // The data window: the formula's items only once there are values (the method
            // deviation's item with them: before a choice it would evaluate no points); the
            // clipboard's pictures with them, being the graph and values windows' own.
            const QStringList chosen = {"mnuFunctionItem",  "mnuStdvItem",       "mnuDisplay",
                                        "mnuDispGraphItem", "mnuDispValuesItem", "mnuClipboardItem"};
            // Before the choice of columns mnuDispDataItem is in neither list, because mnuDisplay
            // is itself off there. Afterwards it is off, this window being the one it would
            // display.
            table.push_back({ViewName("frmData", attached, modified),
                             common + QStringList{"mnuPrintDataItem"} + saveOn + (attached ? chosen : QStringList{}),
                             QStringList{"mnuOpenItem", "mnuScaleItem", "mnuResidualsItem", "mnuPrintGraphItem",
                                         "mnuPrintValuesItem"} +
                                 saveOff + (attached ? QStringList{"mnuDispDataItem"} : chosen)});
            const QStringList dataFile = attached ? QStringList{"mnuDispDataItem"} : QStringList{};
            const QStringList noDataFile = attached ? QStringList{} : QStringList{"mnuDispDataItem"};
            table.push_back(
                {ViewName("frmGraph", attached, modified),
                 common +
                     QStringList{"mnuScaleItem", "mnuFunctionItem", "mnuStdvItem", "mnuResidualsItem", "mnuDisplay",
                                 "mnuDispValuesItem", "mnuPrintGraphItem", "mnuPrintValuesItem", "mnuClipboardItem"} +
                     saveOn + dataFile,
                 QStringList{"mnuOpenItem", "mnuDispGraphItem", "mnuPrintDataItem"} + saveOff + noDataFile});
            table.push_back({ViewName("frmValues", attached, modified),
                             common +
                                 QStringList{"mnuFunctionItem", "mnuStdvItem", "mnuDisplay", "mnuDispGraphItem",
                                             "mnuPrintGraphItem", "mnuPrintValuesItem", "mnuClipboardItem"} +
                                 saveOn + dataFile,
                             QStringList{"mnuOpenItem", "mnuScaleItem", "mnuResidualsItem", "mnuDispValuesItem",
                                         "mnuPrintDataItem"} +
                                 saveOff + noDataFile});
        }
    return table;
}

// Windows other than the three main ones keep their plain name. The attached flag has a different
// source for the data window than for the other two: once EvaluateModel has set RoadState to
// "Calc", a modified table gives "frmData attached modified", while the graph and values windows
// ask DataFileOffered.
QString CurvematchProgram::MenuView(const QString& window) const {
    const SharedState& s = program().state();
    if (window != "frmData" && window != "frmGraph" && window != "frmValues") return window;
    // The data window offers the formula's items once the road has left the column choice.
    const bool attached = window == "frmData" ? s.RoadState != "Open" : DataFileOffered(s.RoadState);
    return ViewName(window, attached, s.Table.Modified);
}

void CurvematchProgram::RegisterForms() {
    Program& program = this->program();
    CurvematchProgram* cm = this;
    program.RegisterForm("frmData", [](Program& prog) { return new frmComputedData(prog, {XPromptText(), false}); });
    program.RegisterForm("frmGraph", [cm](Program&) { return new frmGraph(*cm); });
    program.RegisterForm("frmValues", [cm](Program&) { return new frmValues(*cm); });
    // The editor is handed st.Function, the member EvaluateModel reads, and its Continue leads to
    // FunctionEditorContinue. CollectPairs resets that member, so a new choice of columns starts
    // with an empty formula.
    program.RegisterForm("frmDefFunction", [cm](Program& prog) {
        return new frmDefFunction(prog, cm->st.Function, "Define Fitting Function",
                                  [cm] { cm->FunctionEditorContinue(); });
    });
    program.RegisterForm("frmDefScale", [](Program& prog) { return new frmDefScale(prog, prog.state().Scale); });
    RegisterGraphOrValuesClipboard(program);
}

void CurvematchProgram::TitlePageDefaults() { ComputedShellTitleDefaults(program().state()); }

bool CurvematchProgram::CanClose() { return CanCloseEditable(program()); }

// The data window is unloaded only after the pairs and their scale are accepted. On refusal it is
// left loaded here, and the outcome's Proceed and Step go to ColumnsRefused.
void CurvematchProgram::ColumnsChosen() {
    SharedState& s = program().state();
    const PairsOutcome outcome = CollectPairs(s, st);
    if (!outcome.Success) {
        ColumnsRefused(program(), outcome.Proceed, outcome.Step);
        return;
    }
    program().Unload("frmData");
    // Follows CollectPairs because the prompt quotes the unit of the chosen y column. An empty
    // answer keeps the earlier deviation, and the editor opens all the same.
    AskMethodDeviation(s, st);
    program().Show("frmDefFunction");
}

void CurvematchProgram::FunctionEditorContinue() {
    SharedState& s = program().state();
    if (EvaluateModel(s, st)) {
        program().Unload("frmDefFunction");
        program().SwitchMainWindow("frmGraph");
        return;
    }
    // The editor is looked up again and may be absent, hence the test. EvaluateModel leaves
    // InputStatus at "Error" and does not clear it on entry, so it is cleared here before the next
    // try.
    if (auto* editor = program().Get<frmDefFunction>("frmDefFunction")) editor->HideContinue();
    s.InputStatus.clear();
}

// Opens the editor without CollectPairs, so the points, the scale and the present formula are kept
// for editing.
void CurvematchProgram::ChangeFunction() { program().Show("frmDefFunction"); }

// The computed values do not depend on the deviation, yet the formula is evaluated again: this is
// what sets RoadState to "Calc" and decides between the graph and the editor. An empty answer
// takes the same path with the old deviation.
void CurvematchProgram::ChangeMethodDeviation() {
    SharedState& s = program().state();
    AskMethodDeviation(s, st);
    if (EvaluateModel(s, st)) {
        program().SwitchMainWindow("frmGraph");
        return;
    }
    program().Unload(program().CurrentMainWindow());
    s.InputStatus.clear();
    program().Show("frmDefFunction");
}

// Changes only how residuals are drawn. DrawFitGraph applies the factor and base position while
// drawing, so the formula need not be evaluated again.
void CurvematchProgram::Residuals() {
    SharedState& s = program().state();
    if (AskResiduals(s, s.Scale, st.ResidualFactor, st.ResidualPosition, ResidualPlotPrompts()))
        program().SwitchMainWindow("frmGraph");
}

// Each value carries the table row its point came from, so gaps left by incomplete pairs do not
// shift the results.
void CurvematchProgram::Attach() { AttachValuesCommand(program(), ComputedValuesOf(st)); }

void CurvematchProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }
void CurvematchProgram::DisplayValues() { program().SwitchMainWindow("frmValues"); }
void CurvematchProgram::DisplayDataFile() { program().SwitchMainWindow("frmData"); }

void CurvematchProgram::PrintRawData() { PrintRawDataPages(program()); }

// The drawing callback holds pointers, not copies, so it shows the state at the moment it runs,
// and both objects must still exist then.
void CurvematchProgram::PrintGraph() {
    SharedState* s = &program().state();
    CurvematchState* cm = &st;
    PrintFitGraphPage(program(), "frmGraph", [s, cm](Canvas& c) { DrawFitGraph(c, true, *s, *cm); });
}

void CurvematchProgram::PrintValues() { PrintResultsAndValues(program()); }

} // namespace qv::curvematch
