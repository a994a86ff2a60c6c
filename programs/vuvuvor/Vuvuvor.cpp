/*
 * Turns one pair of data columns into simulated series by adding noise, and connects the shared
 * windows, menus and print commands to that job. Choosing columns fills the state z and opens the
 * graph; the user then picks how the values and the noise are obtained, and Calculate makes a new
 * vector from z. FormulaKind, 1 for the data and 2 for the noise, tells the choice dialog and the
 * formula editor which question they are serving, so it has to be set before either is opened. The
 * menu states are worked out from z and the shared table state, so they need an update after
 * changes that do not switch the window.
 */
#include "vuvuvor/Vuvuvor.h"
#include "ComputedColumnCommands.h"
#include "CopyGraphOrValuesToClipboard.h"
#include "FlexGrid.h"
#include "GraphOptions.h"
#include "GraphPrimitives.h"
#include "PrintFitGraphPage.h"
#include "PrintResultsAndValues.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmComputedData.h"
#include "frmDefFunction.h"
#include "frmDefScale.h"
#include "frmInterpolation.h"
#include "frmSelect.h"
#include "frmSetupPrintRanges.h"
#include "vuvuvor/ZadavarGraph.h"
#include "vuvuvor/frmGraph.h"
#include "vuvuvor/frmValues.h"

namespace qv::vuvuvor {

ProgramParams VuvuvorParams() {
    ProgramParams p;
    p.Name = "Vuvuvor";
    p.MainWindowName = "mdiZadavar";
    p.Caption = "Vuvuvor";
    p.FeatureLines = {
        "PURPOSE :",
        "-  Produce a series of similar but not identical data sets in order to test",
        "    a data evaluation procedure.",
        "",
        "",
        "FEATURES :",
        "-  Read abscissa (x) and ordinate (y) values from a data file.",
        "",
        "-  Enter a deterministic function Y = f(x). This function can be found",
        "   by using other programs (e.g. CURVEMATCH, STRAIGHTFIT).",
        "",
        "-  Enter a function that describes the noise SD = f(x).",
        "",
        "-  Simulate new data sets y'(i) = Y(x(i)) + ND(0, SD²(x)) or",
        "   y'(i) = y(i) + ND(0, SD²(x)).",
        "",
        "-  The new data sets can be added to the data file and can be saved",
        "   under the same or a new file name.",
        "",
        "-  The thus simulated data sets are statistically indistinguishable and",
        "   can be used to test a given evaluation procedure for robustness.",
    };
    // This repeats the second feature line word for word, so a change to that line has to be made
    // here too if the two are to stay alike.
    p.ReferenceLine = "-  Produce a series of similar but not identical data sets in order to test";
    p.FeatureTextGap = 600;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Create Vuvuvor Reze: Raw Reze";
    // The item names are plain strings that must be spelled exactly as in Menus and MenuStates;
    // the compiler would not notice a difference.
    p.CloseItem = "mnuCloseZadavarItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuSaveItem", "mnuSaveAsItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

// Uniforms comes from the program's shared state and is not set up here. Calculate passes it to
// NewDataVector whenever a new series is made.
VuvuvorProgram::VuvuvorProgram(Program& program) : ProgramModule(program), Uniforms(SharedUniforms(program.state())) {}

std::vector<MenuSpec> VuvuvorProgram::Menus() {
    // The menu actions keep these plain pointers and run long after this method has returned, so
    // the program and this module must outlive the menus. Capturing the local references by
    // reference would not do.
    Program* p = &program();
    VuvuvorProgram* vu = this;
    return {
        EditableFileMenu(*p, "mnuCloseZadavarItem", "Close VUVUVOR"),
        RoundAndChooseMenu(*p),
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuSetStdvItem", "Select Type of Standard Deviation for Noise", [vu] { vu->OpenChoice(2); }},
          {"mnuStdvFixedItem", "     Standard Deviation (constant): Change Value", [vu] { vu->ChangeFixedSD(); }},
          {"mnuStdvFunctionItem", "     Standard Deviation (variable): Change Function",
           [vu] { vu->ChangeFunction(2); }},
          {"mnuSetDataItem", "Select Reze Calculation", [vu] { vu->OpenChoice(1); }},
          {"mnuDataFunctionItem", "     Reze Simulation: Change Function", [vu] { vu->ChangeFunction(1); }},
          {"mnuCalcItem", "Calculate New Reze Vector", [vu] { vu->Calculate(); }},
          {"mnuResidualsItem", "Choose Position and Factor of Residuals", [vu] { vu->Residuals(); }}}},
        DisplayGraphValuesDataMenu([vu] { vu->DisplayGraph(); }, [vu] { vu->DisplayValues(); },
                                   [vu] { vu->DisplayDataFile(); }),
        GraphValuesOutputMenu(
            *p, [vu] { vu->PrintRawData(); }, [vu] { vu->PrintGraph(); }, [vu] { vu->PrintValues(); }),
    };
}

namespace {
// Adds the items to the row's On or Off list, so a condition always settles them one way or the
// other. Items that go into neither list are not mentioned in the row at all.
void Switch(MenuStateRow& row, const QStringList& items, bool on) { (on ? row.On : row.Off) += items; }
} // namespace

// Builds the rows for the data, graph and values windows from the state at the time of the call.
// Nothing is remembered between calls, so a change in z or the table shows in the menus after the
// next update.
MenuStateTable VuvuvorProgram::MenuStates() const {
    const SharedState& s = program().state();
    const bool modified = s.Table.Modified;
    const bool open = s.RoadState == "Open";
    const bool dataFile = DataFileOffered(s.RoadState);
    // Calculate needs both answers, where the values come from and what kind of noise is added.
    // With one of them still empty the item stays off.
    const bool bothChosen = !z.DataCalculation.isEmpty() && !z.NoiseSDType.isEmpty();
    const QStringList save = {"mnuSaveItem", "mnuSaveAsItem"};
    const QStringList choices = {"mnuSetStdvItem", "mnuStdvFixedItem",    "mnuStdvFunctionItem",
                                 "mnuSetDataItem", "mnuDataFunctionItem", "mnuCalcItem"};

    MenuStateRow data{"frmData",
                      {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput", "mnuPrintDataItem"},
                      {"mnuOpenItem", "mnuScaleItem", "mnuResidualsItem", "mnuPrintGraphItem", "mnuPrintValuesItem",
                       "mnuClipboardItem"}};
    // Saving is offered only while the table has unsaved changes, here and in the result windows
    // alike.
    Switch(data, save, modified);
    // After refused columns no series is left to compute or show.
    Switch(data, choices + QStringList{"mnuDisplay", "mnuDispGraphItem", "mnuDispValuesItem"},
           !open && z.PointCount() > 0);
    // The data window is already on show, so its own display item is off. The graph and values
    // rows do the same with theirs below.
    data.Off += QStringList{"mnuDispDataItem"};

    // Gives the part of the row that the graph and values windows share; the differences are added
    // afterwards. With DataCalculation "Original" and NoiseSDType "Fixed", for example, Calculate
    // and the constant SD are on, while the two function items are off.
    const auto results = [&](const QString& window) {
        MenuStateRow row{window,
                         {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuSetStdvItem", "mnuSetDataItem", "mnuDisplay",
                          "mnuOutput", "mnuPrintGraphItem", "mnuClipboardItem"},
                         {"mnuOpenItem", "mnuPrintDataItem"}};
        Switch(row, save, modified);
        Switch(row, {"mnuDataFunctionItem"}, z.DataCalculation == "Function");
        Switch(row, {"mnuCalcItem"}, bothChosen);
        Switch(row, {"mnuStdvFixedItem"}, z.NoiseSDType == "Fixed");
        Switch(row, {"mnuStdvFunctionItem"}, z.NoiseSDType == "Variable");
        Switch(row, {"mnuDispDataItem"}, dataFile);
        return row;
    };
    MenuStateRow graph = results("frmGraph");
    graph.On += QStringList{"mnuScaleItem"};
    graph.Off += QStringList{"mnuDispGraphItem"};
    Switch(graph, {"mnuResidualsItem", "mnuDispValuesItem", "mnuPrintValuesItem"}, !open);
    // Scale and the residual settings belong to the graph, so they are off while the table is in
    // front.
    MenuStateRow values = results("frmValues");
    values.On += QStringList{"mnuDispGraphItem", "mnuPrintValuesItem"};
    values.Off += QStringList{"mnuScaleItem", "mnuResidualsItem", "mnuDispValuesItem"};
    return {data, graph, values};
}

// Registers how each window is built; the functions run later, when a window is first needed or
// needed again after an unload. They read z at that moment, which is why the methods below set it
// before they call Show.
void VuvuvorProgram::RegisterForms() {
    Program& program = this->program();
    VuvuvorProgram* vu = this;
    program.RegisterForm("frmData", [](Program& prog) {
        ComputedDataParams params;
        params.XPrompt = XPromptText();
        // The entry and the clicks after it as Zudero's.
        params.Reset = EntryCellReset::CurrentCell;
        params.ClicksWhileDescribing = true;
        params.OffersRowNumber = false;
        params.NeedsTwoColumns = true;
        return new frmComputedData(prog, params);
    });
    program.RegisterForm("frmGraph", [vu](Program&) { return new frmGraph(*vu); });
    program.RegisterForm("frmValues", [vu](Program&) { return new frmValues(*vu); });
    program.RegisterForm("frmSelect", [vu](Program& prog) {
        return new frmSelect(
            prog, [vu] { return ZadavarChoiceFor(vu->z); }, [vu](frmSelect& d) { vu->SelectOk(d); });
    });
    // The caption is taken from FormulaKind while the window is being built, so an editor left
    // loaded would keep the caption of the earlier kind. OpenEditor unloads it for that reason.
    program.RegisterForm("frmDefFunction", [vu](Program& prog) {
        return new frmDefFunction(prog, vu->z.Working, EditorCaption(vu->z.FormulaKind),
                                  [vu] { vu->EditorContinue(); });
    });
    program.RegisterForm("frmDefScale", [](Program& prog) { return new frmDefScale(prog, prog.state().Scale); });
    program.RegisterForm("frmSetupPrint",
                         [](Program& prog) { return new frmSetupPrintRanges(prog, WithoutScaledRanges()); });
    RegisterGraphOrValuesClipboard(program);
}

void VuvuvorProgram::TitlePageDefaults() { ComputedShellTitleDefaults(program().state()); }

bool VuvuvorProgram::CanClose() { return CanCloseEditable(program()); }

void VuvuvorProgram::ColumnsChosen() {
    SharedState& s = program().state();
    // Reads the chosen pair into z. A refusal brings back the prompt text and the step at which
    // the data window is to go on.
    const PairsOutcome outcome = ReadVectorPair(s, z);
    if (!outcome.Success) {
        ColumnsRefused(program(), outcome.Proceed, outcome.Step);
        // No window is switched on this path, so the menus are updated by hand. The data window's
        // row depends on the number of points, which a refused pair may have changed.
        program().UpdateMenus();
        return;
    }
    program().SwitchMainWindow("frmGraph");
}

// The kind is 1 for the data calculation and 2 for the noise. It must be set before Show, since
// both the question asked and the handling of the answer in SelectOk depend on it.
void VuvuvorProgram::OpenChoice(int kind) {
    z.FormulaKind = kind;
    program().Unload("frmSelect"); // built anew for this question
    program().Show("frmSelect");
}

void VuvuvorProgram::SelectOk(frmSelect& dialog) {
    SharedState& s = program().state();
    // The option is read into a local at the start because the dialog is unloaded further down,
    // after which the reference must not be used.
    const int option = dialog.SelectedOption();
    // The value is checked before anything in z is changed, so Ok without a selection leaves the
    // earlier choice standing and the dialog open.
    if (option != 1 && option != 2) {
        s.MsgBox("You have not made any selection", Exclamation);
        return;
    }
    if (z.FormulaKind == 2) {
        z.NoiseSDType = option == 1 ? "Fixed" : "Variable";
        if (option == 1) {
            // A constant SD needs just a number, which is asked for while the dialog is still up.
            // An empty result means that no value was given, and FixedSD then keeps its old one.
            const auto sd = AskFixedSD(s);
            if (!sd) return; // the dialog stays
            z.FixedSD = *sd;
        }
    } else {
        z.DataCalculation = option == 1 ? "Original" : "Function";
    }
    program().Unload("frmSelect");
    // For both questions option 2 means a function, so it leads to the editor. Option 1 needs no
    // formula and goes back to the results at once.
    if (option == 2)
        OpenEditor();
    else
        ShowResultWindow();
    // The choice changes which items apply, such as Calculate and the two function commands, even
    // if the window in front stays the same.
    program().UpdateMenus();
}

// Stores the new value but does not call Calculate. It goes to the graph even if the values table
// was in front, unlike ShowResultWindow, and without an answer it leaves both the value and the
// window alone.
void VuvuvorProgram::ChangeFixedSD() {
    const auto sd = AskFixedSD(program().state());
    if (!sd) return;
    z.FixedSD = *sd;
    program().SwitchMainWindow("frmGraph");
}

void VuvuvorProgram::ChangeFunction(int kind) {
    z.FormulaKind = kind;
    OpenEditor();
}

void VuvuvorProgram::OpenEditor() {
    program().Unload("frmDefFunction"); // its caption and formula are those of the kind now
    // The formula for the current kind has to be in z.Working before Show, because the editor is
    // built from it.
    LoadWorkingFormula(z);
    program().Show("frmDefFunction");
    program().state().InputStatus.clear();
}

// Takes the edited text back into z before the window is unloaded and returns to the results.
// FormulaKind must still be the one the editor was opened with.
void VuvuvorProgram::EditorContinue() {
    StoreWorkingFormula(z);
    program().Unload("frmDefFunction");
    ShowResultWindow();
}

// Stays with the values table if that is the window in front and otherwise goes to the graph, also
// when there is no main window or the data window is on show.
void VuvuvorProgram::ShowResultWindow() {
    Form* current = program().CurrentMainWindow();
    const bool values = current && current->Name() == "frmValues";
    program().SwitchMainWindow(values ? "frmValues" : "frmGraph");
}

void VuvuvorProgram::Calculate() {
    SharedState& s = program().state();
    // The mode is derived from the choices in z and must be brought up to date before the vector
    // is made, as a choice may have changed since the last run.
    z.ZadavarMode = ModeOf(z);
    const VectorError error = NewDataVector(s, z, Uniforms);
    if (error == VectorError::None) {
        ShowResultWindow();
        return;
    }
    // The window in front keeps the vector it shows; no formula is to be mended.
    if (error == VectorError::Range) return;
    // A formula that failed is offered for correction: kind 1 for an error in the data function,
    // kind 2 for the remaining errors, which are put down to the noise function. The kind is set
    // before OpenEditor so that the right formula is loaded.
    program().Unload(program().CurrentMainWindow());
    z.FormulaKind = error == VectorError::Data ? 1 : 2;
    OpenEditor();
}

// Runs the same path as the menu command, including the return to the editor when a formula fails.
void VuvuvorProgram::NewSimulation() { Calculate(); }

void VuvuvorProgram::Residuals() {
    ResidualsCommand(program(), z.ResidualFactor, z.ResidualPosition, ResidualPlotPrompts());
}

void VuvuvorProgram::Attach() { AttachValuesCommand(program(), NewValuesOf(z)); }

void VuvuvorProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }
void VuvuvorProgram::DisplayValues() { program().SwitchMainWindow("frmValues"); }
void VuvuvorProgram::DisplayDataFile() { program().SwitchMainWindow("frmData"); }

namespace {
// Sets the printer's canvas to twips and to the text colour for printing. PrintRawData calls it
// before the table is laid out, so that no scale or colour from an earlier page carries over.
void PrepareTablePrinter(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}
} // namespace

void VuvuvorProgram::PrintRawData() {
    PrepareTablePrinter(program().printer());
    PrintRawDataTable(program(), "frmData", "grdData", GridPrintWidthQuestion());
}

void VuvuvorProgram::PrintGraph() {
    SharedState& s = program().state();
    // The drawing is passed as a function that the shared page routine calls with its canvas. It
    // uses the same state and z as the window, so the page shows the current series, and s can be
    // held by reference because it belongs to the program and not to this method.
    PrintFitGraphPage(program(), "frmGraph", [this, &s](Canvas& c) { DrawZadavarGraph(c, true, s, z); });
}

void VuvuvorProgram::PrintValues() { PrintResultsAndValues(program()); }

} // namespace qv::vuvuvor
