/*
 * Ties the simulation to the program's windows, menus, printer and clipboard. Menu commands change
 * the state in ms through the calculation routines, then unload and show a window so that it is
 * built from the new values. ViewMode chooses between the calibration and the check view and has
 * to be set before the window is shown. Failures travel back through InputStatus, which the
 * commands clear once they have reacted, so that a later command does not take an old error for
 * its own. FileAttached records that a data table was opened or created here and controls one of
 * the menu items.
 */
#include "mockline/Mockline.h"
#include "AskSaveModifiedTable.h"
#include "ClipboardPictures.h"
#include "DisplayDataTableCommand.h"
#include "Interpolation.h"
#include "LineGraph.h"
#include "LodExplanation.h"
#include "NumberText.h"
#include "Printer.h"
#include "RezeFile.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmDefFunction.h"
#include "frmDefScale.h"
#include "frmInterpolation.h"
#include "frmSetProbab.h"
#include "mockline/AddData.h"
#include "mockline/frmAssumptions.h"
#include "mockline/frmCosts.h"
#include "mockline/frmDataMockline.h"
#include "mockline/frmGraph.h"
#include "mockline/frmValues.h"
#include <QLineEdit>

namespace qv::mockline {

ProgramParams MocklineParams() {
    ProgramParams p;
    p.Name = "Mockline";
    p.MainWindowName = "mdiMockline";
    p.Caption = "Simulate Calibrations";
    p.FeatureLines = {
        "-  Enter the instrument characteristics (intercept, slope, noise, digitizer",
        "   resolution) and calibration design (number of calibration points and",
        "   replications, number of replications on unknown) in order to simulate",
        "   a calibration curve.",
        "",
        "-  A calibration is simulated by using the Monte Carlo method that generates",
        "   the predefined number of measurements per calibration solution. Both the",
        "   concentration X and the simulated signal Y must be posititve. The",
        "   evaluation is done in analogy to program STRAIGHTFIT.",
        "",
        "-  The quality of the calibration can be checked by backcalculating, i.e. by",
        "   treating each calibration measurement as if it were the result obtained on",
        "   an unknown sample.",
        "",
        "-  The initial set of simulation parameters can be varied to study the effects",
        "   on the confidence limits of the interpolated concentration.",
        "",
        "-  By repeating the simulation and backcalculation, one gets a feeling for the",
        "   amount of noise that would have to be expected under these experimental",
        "   conditions - provided that no artifacts are introduced.",
        "",
        "-  In addition, the costs of an individual result can be estimated if the",
        "   frequency of calibration runs, the number of unknown samples per day,",
        "   and some economic indicators for the lab (salaries, investments & write-offs,",
        "   consumables) are entered.",
    };
    // A word-for-word copy of one of the feature lines above; the two stay equal only if both are
    // edited.
    p.ReferenceLine = "   and some economic indicators for the lab (salaries, investments & write-offs,";
    p.Credits = SuiteCredits();
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Simulation of Calibration: Raw Reze";
    p.CloseItem = "mnuCloseMocklineItem";
    p.OpenItem = "mnuOpenItem";
    // Save stands where other programs close their file: off on the title page, on with the table.
    p.CloseFileItem = "mnuSaveItem";
    // Together with CloseFileItem these are the items that the title row of MocklineMenuStates
    // switches off, so the two lists should be changed together.
    p.TitlePageMenusOff = {"mnuSaveAsItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

// The random source is fetched once and then handed to both AcceptAssumptions and NewSimulation.
MocklineProgram::MocklineProgram(Program& program) : ProgramModule(program) {
    Uniforms = ProcessUniforms(program.state());
}

// The braces fill GraphOptions by position: lower limit, upper limit, residual factor, residual
// base. A failure beyond the first point opens the function editor; one at the first point does
// not, because moving the start of the axis may be enough to cure it. Both return false and leave
// InputStatus at "Error" for the command that showed the window.
bool MocklineProgram::DrawLineGraph(Canvas& target, GraphTarget kind) {
    const CalibrationDrawOutcome outcome = DrawCalibrationGraph(
        target, kind, program().state(), ms, {LowerSpec, UpperSpec, ResidualFactorValue, ResidualBase});
    if (outcome == CalibrationDrawOutcome::CurveFailedLater) program().Show("frmDefFunction");
    return outcome == CalibrationDrawOutcome::Drawn;
}

// The actions keep plain pointers to the program and this module, so the menus must not outlive
// either. The item names are the keys that MocklineMenuStates uses to switch entries on and off; a
// renamed item has to be renamed there as well.
std::vector<MenuSpec> MocklineProgram::Menus() {
    Program* p = &program();
    MocklineProgram* ml = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Start", [ml] { ml->StartCommand(); }},
          {"mnuSaveItem", "Save", [p] { WriteDataFile(p->state()); }},
          {"mnuSaveAsItem", "Save as", [p] { SaveDataFileAs(p->state()); }},
          {"mnuCloseMocklineItem", "Close MOCKLINE", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuAssumptionsItem", "Change Assumptions", [ml] { ml->ChangeAssumptions(); }},
          {"mnuNewFileItem", "Add Reze to New File", [ml] { ml->AddToNewFileCommand(); }},
          {"mnuOpenFileItem", "Add Reze to Existing File", [ml] { ml->AddToExistingFileCommand(); }},
          {"mnuAddDataItem", "Add Reze to Opened File", [ml] { ml->AddToOpenedFileCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuSpecLimitsItem", "Specification Limits",
           [p, ml] { SpecificationLimitsCommand(*p, ml->LowerSpec, ml->UpperSpec); }},
          {"mnuSetPItem", "Select p", [p] { p->Show("frmSetProbab"); }},
          {"mnuDispCommentItem", "LOD Explanations", [p] { p->Show("frmComment"); }},
          {"mnuLODItem", "LOD Calculation", [ml] { ml->LodCalculation(); }},
          {"mnuResidualsItem", "Residuals",
           [p, ml] { ResidualsCommand(*p, ml->ResidualFactorValue, ml->ResidualBase); }},
          {"mnuInterpolateYItem", "Interpolate Y=F(x)", [p] { InterpolateYCommand(*p); }},
          {"mnuInterpolateXItem", "Interpolate X = F(y*)", [ml] { ml->InterpolateXCommand(); }},
          {"mnuClearItem", "Clear Interpolation", [p] { ClearInterpolationCommand(*p); }},
          {"mnuWeightItem", "Weighted Straightfit", [ml] { ml->WeightCommand(); }},
          {"mnuCostItem", "Cost Factors", [p] { p->Show("frmCosts"); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Calibration Graph and Main Results",
           [ml] { ml->Display("frmGraph", "calib"); }},
          {"mnuDispGraphCheckItem", "Display Calibration Check Graph", [ml] { ml->Display("frmGraph", "check"); }},
          {"mnuDispDataItem", "Display Table of Reze File", [p] { DisplayDataTableCommand(*p); }},
          {"mnuDispValuesItem", "Display Table of Detailed Calibration Results",
           [ml] { ml->Display("frmValues", "calib"); }},
          {"mnuDispValuesCheckItem", "Display Calibration Check Table", [ml] { ml->Display("frmValues", "check"); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Main Results", [ml] { ml->PrintGraphCommand("calib"); }},
          {"mnuPrintGraphCheckItem", "Print Graph of Calibration Check", [ml] { ml->PrintGraphCommand("check"); }},
          {"mnuPrintValuesItem", "Print Table of Detailed Calibration Results",
           [ml] { ml->PrintValuesCommand("calib"); }},
          {"mnuPrintValuesCheckItem", "Print Table of Calibration Check", [ml] { ml->PrintValuesCommand("check"); }},
          {"mnuPrintCommentItem", "Print LOD Explanations", [ml] { ml->PrintLodExplanationCommand(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// Depends on its three arguments alone and builds one row per view. An item belongs in either the
// On or the Off list of a row, so adding a menu item means placing it in each row where its state
// matters.
MenuStateTable MocklineMenuStates(bool fileAttached, bool fileNamed, bool interpolating) {
    const QStringList addNamed = {"mnuNewFileItem", "mnuOpenFileItem"};
    const QStringList prints = {"mnuPrintGraphItem", "mnuPrintGraphCheckItem", "mnuPrintValuesItem",
                                "mnuPrintValuesCheckItem", "mnuClipboardItem"};
    const QStringList calibOptions = {"mnuSpecLimitsItem", "mnuSetPItem",         "mnuLODItem",
                                      "mnuResidualsItem",  "mnuInterpolateYItem", "mnuInterpolateXItem"};
    // Puts the item in exactly one of the two lists, so a condition that turns false switches it
    // off explicitly instead of leaving its earlier state.
    const auto when = [](bool on, const QString& item, QStringList& onList, QStringList& offList) {
        (on ? onList : offList) << item;
    };
    // Shared by the graph and table windows.
    const QStringList resultsOn =
        QStringList{"mnuData", "mnuAssumptionsItem", "mnuOptions", "mnuFontsItem", "mnuDisplay", "mnuOutput"} +
        addNamed + prints;
    const QStringList resultsOff = {"mnuOpenItem", "mnuSaveItem", "mnuSaveAsItem"};

    // The item that would show the current view again is switched off; the other views stay
    // reachable. The remaining rows follow the same pattern.
    MenuStateRow calib{"frmGraph calib",
                       resultsOn + calibOptions +
                           QStringList{"mnuScaleItem", "mnuDispCommentItem", "mnuWeightItem", "mnuDispGraphCheckItem",
                                       "mnuDispValuesItem", "mnuDispValuesCheckItem", "mnuPrintCommentItem"},
                       resultsOff + QStringList{"mnuDispGraphItem"}};
    // Clearing an interpolation depends on a flag in this row only. The check and table rows list
    // the item as off whatever the flag says.
    when(interpolating, "mnuClearItem", calib.On, calib.Off);
    MenuStateRow check{
        "frmGraph check",
        resultsOn + QStringList{"mnuScaleItem", "mnuDispGraphItem", "mnuDispValuesItem", "mnuDispValuesCheckItem"},
        resultsOff + calibOptions +
            QStringList{"mnuDispCommentItem", "mnuClearItem", "mnuWeightItem", "mnuDispGraphCheckItem",
                        "mnuPrintCommentItem"}};
    MenuStateRow valuesCalib{
        "frmValues calib",
        resultsOn +
            QStringList{"mnuDispCommentItem", "mnuDispGraphItem", "mnuDispValuesCheckItem", "mnuPrintCommentItem"},
        resultsOff + calibOptions + QStringList{"mnuScaleItem", "mnuClearItem", "mnuWeightItem", "mnuDispValuesItem"}};
    // The two table views differ in a single pair of items, so the second row is a copy with that
    // pair swapped. The copy is taken before the loop below, which then adds the file-dependent
    // items to each row once.
    MenuStateRow valuesCheck = valuesCalib;
    valuesCheck.View = "frmValues check";
    valuesCheck.On.removeAll("mnuDispValuesCheckItem");
    valuesCheck.On << "mnuDispValuesItem";
    valuesCheck.Off.removeAll("mnuDispValuesItem");
    valuesCheck.Off << "mnuDispValuesCheckItem";
    // The two file conditions are independent. With a table made here but not yet named, data can
    // be added to it while its display item stays off; with a named file that was not attached
    // here it is the other way round.
    for (MenuStateRow* row : {&calib, &check, &valuesCalib, &valuesCheck}) {
        when(fileAttached, "mnuAddDataItem", row->On, row->Off);
        when(fileNamed, "mnuDispDataItem", row->On, row->Off);
    }
    const MenuStateRow title{"frmTitlePage",
                             {"mnuOpenItem"},
                             {"mnuSaveItem", "mnuSaveAsItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"}};
    // From the data window the results can be reached again, but adding data is off until a graph
    // or table window is back.
    const MenuStateRow data{"frmData",
                            {"mnuSaveItem", "mnuSaveAsItem", "mnuData", "mnuAssumptionsItem", "mnuDisplay",
                             "mnuDispGraphItem", "mnuDispGraphCheckItem", "mnuDispValuesItem",
                             "mnuDispValuesCheckItem"},
                            {"mnuOpenItem", "mnuNewFileItem", "mnuOpenFileItem", "mnuAddDataItem", "mnuOptions",
                             "mnuDispDataItem", "mnuOutput", "mnuPrintCommentItem"}};
    return {title, calib, check, valuesCalib, valuesCheck, data};
}

// The row data are computed afresh from the current state. A change of FileAttached or of the file
// name shows only when the menus are updated after it.
MenuStateTable MocklineProgram::MenuStates() const {
    const SharedState& s = program().state();
    return MocklineMenuStates(FileAttached, !s.Table.FilePath.isEmpty(), s.Interpolation.On());
}

// The result has to equal a View string in MocklineMenuStates, such as "frmGraph check". A
// ViewMode other than "check" counts as the calibration view, and windows without two views keep
// their plain name.
QString MocklineProgram::MenuView(const QString& window) const {
    if (window == "frmGraph" || window == "frmValues")
        return window + (program().state().ViewMode == "check" ? " check" : " calib");
    return window;
}

// Accepted assumptions and draft are reset together; otherwise the assumptions window and the
// results could start from different states. Simulated = false also makes NewSimulation refuse
// until a design has been accepted. Numerical entries such as slope and intercept are left as they
// are.
void MocklineProgram::TitlePageDefaults() {
    ms.CostsAccepted.clear();
    ms.Assumptions.Weighted = ms.Draft.Weighted = false;
    ms.Assumptions.Simulated = ms.Draft.Simulated = false;
    FileAttached = false;
    // Zero cannot equal a valid number of solutions, which is at least 3.
    ms.Draft.AllocatedSolutionCount = 0;
    for (SimulationAssumptions* a : {&ms.Assumptions, &ms.Draft}) {
        a->ConcHeader.clear();
        a->ConcDimension.clear();
        a->SignalHeader.clear();
        a->SignalDimension.clear();
    }
}

// Registers a factory for each window; nothing is created here. A factory runs when its window is
// built, so the window finds the state of that moment. The factories hold a pointer to this
// module, which therefore has to live as long as they can be called.
void MocklineProgram::RegisterForms() {
    Program& program = this->program();
    MocklineProgram* ml = this;
    program.RegisterForm("frmAssumptions", [ml](Program&) { return new frmAssumptions(*ml); });
    program.RegisterForm("frmData", [ml](Program&) { return new frmDataMockline(*ml); });
    program.RegisterForm("frmCosts", [ml](Program&) { return new frmCosts(*ml); });
    program.RegisterForm("frmGraph", [ml](Program&) { return new frmGraph(*ml); });
    program.RegisterForm("frmValues", [ml](Program&) { return new frmValues(*ml); });
    // The editor gets the draft's SD function, not the accepted one. Its continue action leads to
    // FunctionEditorContinue, which decides whether the assumptions window may come next.
    program.RegisterForm("frmDefFunction", [ml](Program& prog) {
        return new frmDefFunction(prog, ml->ms.Draft.SdFunction, "User Defined Function for SD",
                                  [ml] { ml->FunctionEditorContinue(); });
    });
    program.RegisterForm("frmDefScale", [](Program& prog) { return new frmDefScale(prog, prog.state().Scale); });
    program.RegisterForm("frmSetProbab",
                         [ml](Program& prog) { return new frmSetProbab(prog, [ml] { ml->ProbabilityChanged(); }); });
    program.RegisterForm("frmInterpolation", [ml](Program& prog) {
        return new frmInterpolation(prog,
                                    LineInterpolationHooks(prog, *ml, "Interpolation from SIMULATED CALIBRATION"));
    });
    program.RegisterForm("frmComment", [](Program& prog) {
        SharedState* s = &prog.state();
        // The probability text is worked out inside the drawing function, so each drawing uses the
        // index selected at that time and not the one from when the window was built.
        CommentParams params{"Simulate Calibration: LOD Explanations", LodAssumptionLine(),
                             [s](Canvas& target, bool onPrinter) {
                                 const QString p = PlainNumberText(StudentTTable(1).Level(s->ProbabilityIndex));
                                 DrawLodExplanation(target, onPrinter, p, s->TextFont);
                             }};
        params.GivesWayTo = {"frmClipboard"};
        return new frmComment(prog, std::move(params));
    });
    // The order of these five texts is a contract with ClipboardOk: the chosen number, counted
    // from 1, picks both the view mode and the object copied there.
    program.RegisterForm("frmClipboard", [ml](Program& prog) {
        return new frmClipboard(prog,
                                {"calibration graph ", "graph of calibration check", "table of main results",
                                 "tables of  detailed calibration results", "tables of  calibration check"},
                                [ml](frmClipboard& dialog) { ml->ClipboardOk(dialog); });
    });
}

// A fresh start forgets the previous LOQ in the draft as well as in the accepted assumptions, so
// neither can bring back the mark of an earlier simulation. ChangeAssumptions keeps it.
void MocklineProgram::StartCommand() {
    ms.Assumptions.PreviousLoq = ms.Draft.PreviousLoq = LimitNotCalculated;
    program().Unload(program().CurrentMainWindow());
    program().Show("frmAssumptions");
}

// Leaves the current window open, so the results stay in place until AcceptCommand replaces them.
void MocklineProgram::ChangeAssumptions() { program().Show("frmAssumptions"); }

// Takes the texts of the assumptions window through AcceptAssumptions and acts on one of three
// outcomes: refused, function editor needed, or simulated. Only the last one replaces the current
// window with a new graph.
void MocklineProgram::AcceptCommand(const AssumptionTexts& boxes) {
    SharedState& s = program().state();
    const AcceptOutcome outcome = AcceptAssumptions(ms, boxes, s, Uniforms);
    // EmptyBox holds the object name of the input field concerned. The field is emptied and
    // focused if the window and the field can be found, and the window stays open for correction
    // in any case.
    if (outcome.Result == AcceptOutcome::Refused) {
        if (!outcome.EmptyBox.isEmpty())
            if (auto* w = program().Find("frmAssumptions"))
                if (auto* box = w->findChild<QLineEdit*>(outcome.EmptyBox)) {
                    box->clear();
                    box->setFocus();
                }
        return;
    }
    if (outcome.Result == AcceptOutcome::ShowFunctionEditor) {
        // The editor must be shown before its Continue button can be hidden, since Get looks for
        // the window that Show has created.
        program().Show("frmDefFunction");
        if (auto* editor = program().Get<frmDefFunction>("frmDefFunction")) editor->HideContinue();
        return;
    }
    // The graph is scaled from the shared state, so the weighting flag and the scale have to be
    // copied there before frmGraph is shown. Afterwards the curve would already have been drawn
    // with the old axes.
    s.Weighted = ms.Assumptions.Weighted;
    s.Scale = ms.Calibration.Scale;
    program().Unload("frmAssumptions");
    program().Unload(program().CurrentMainWindow());
    program().Show("frmGraph");
    if (s.InputStatus == "Error") {
        // The noise curve could not be drawn and has been warned about.
        s.InputStatus.clear();
        program().Unload("frmGraph");
    }
}

// The old window goes first, then ViewMode changes, then the new window is built in that view.
// Changing the mode earlier would alter it under a window still showing the other view. An error
// raised while showing is cleared at the end so that it does not reach the next command.
void MocklineProgram::Display(const QString& window, const QString& view) {
    program().Unload(program().CurrentMainWindow());
    program().state().ViewMode = view;
    program().Show(window);
    SharedState& s = program().state();
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

// What is drawn again depends on the window and the view. The calibration graph renews calibration
// and check, the calibration table only the calibration, and both check views only the check.
void MocklineProgram::NewSimulationCommand(bool fromValues) {
    SharedState& s = program().state();
    const bool calibration = s.ViewMode != "check";
    // The values window keeps the check it shows with a new calibration.
    const bool newCheck = !fromValues || !calibration;
    // On failure the window stays as it is, which matches the data, because NewSimulation has kept
    // the previous results.
    if (!NewSimulation(ms, s, Uniforms, calibration, newCheck)) return;
    const QString window = fromValues ? "frmValues" : "frmGraph";
    program().Unload(window);
    program().Show(window);
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

// The shared weighting flag is copied whatever the outcome, because the constant SD branch
// switches the weighting on without a fit. When the command ended without a change, the copy
// merely repeats the current value.
void MocklineProgram::WeightCommand() {
    const WeightCommandOutcome outcome = WeightedStraightfitCommand(ms, program().state());
    program().state().Weighted = ms.Assumptions.Weighted;
    if (outcome == WeightCommandOutcome::ShowAssumptions) {
        program().Unload(program().CurrentMainWindow());
        program().Show("frmAssumptions");
    } else if (outcome == WeightCommandOutcome::ShowGraph) {
        Display("frmGraph", "calib");
    }
}

// A failed calculation drops both limits, which is what the drawing code relies on when it tests
// only Lod. The calibration graph is then shown in either case, with or without the limit marks.
void MocklineProgram::LodCalculation() {
    SharedState& s = program().state();
    if (!ComputeDetectionLimits(ms.Regression, ms.Lod, ms.Loq, s)) ms.Lod = ms.Loq = LimitNotCalculated;
    if (s.InputStatus == "Error") s.InputStatus.clear();
    Display("frmGraph", "calib");
}

void MocklineProgram::InterpolateXCommand() {
    SharedState& s = program().state();
    // Finding x from a signal divides by the slope, so a flat line has no answer. The command
    // stops before it touches the view or the interpolation mode.
    if (ms.Regression.b == 0) {
        s.MsgBox(ZeroSlopeMessage(), Exclamation, "Interpolation");
        return;
    }
    // The marks for an interpolated x are placed by comparing it with Lod and Loq, so the limits
    // are computed now if that has not been done. Limits already present are kept.
    if (ms.Lod == LimitNotCalculated && !ComputeDetectionLimits(ms.Regression, ms.Lod, ms.Loq, s))
        ms.Lod = ms.Loq = LimitNotCalculated;
    s.ViewMode = "calib";
    StartInterpolationMode(s.Interpolation, false);
    // The interpolation's k starts at the simulation's repeats per sample and is its own from
    // then on: a k typed there leaves the design alone.
    s.Interpolation.K = std::max(1, ms.Assumptions.RepeatsPerSample);
    // An interpolation window still open from the other direction is removed, so that the new one
    // is built for the mode just started. The graph is brought up beneath it first.
    program().Unload("frmInterpolation");
    program().SwitchMainWindow("frmGraph");
    program().Show("frmInterpolation");
}

// The fit is repeated because the confidence values depend on the selected probability. It runs on
// copies, so a failed fit leaves the old line and calibration in use. Lod and Loq are not touched
// here.
void MocklineProgram::ProbabilityChanged() {
    SharedState& s = program().state();
    SimulatedCalibration c = ms.Calibration;
    RegressionState line = ms.Regression;
    if (WeightedRegression(c, ms.Assumptions, line, s) == FitOutcome::Done) {
        ms.Calibration = std::move(c);
        ms.Regression = line;
    }
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

// Called from the editor's Continue button. Without an error the editor closes and the assumptions
// window comes back showing the function's caption. With an error the editor stays open for
// correction, Continue is hidden, and the graph whose curve could not be drawn is removed.
void MocklineProgram::FunctionEditorContinue() {
    SharedState& s = program().state();
    if (s.InputStatus != "Error") {
        program().Unload("frmDefFunction");
        program().Show("frmAssumptions");
        if (auto* a = program().Get<frmAssumptions>("frmAssumptions")) a->ShowFunctionCaption();
        return;
    }
    if (auto* editor = program().Get<frmDefFunction>("frmDefFunction")) editor->HideContinue();
    s.InputStatus.clear();
    program().Unload("frmGraph");
}

// Prepares the printer canvas, then builds the graph window, because the page takes its results
// table from that window.
void MocklineProgram::PrintGraphCommand(const QString& view) {
    SharedState& s = program().state();
    Canvas& c = program().printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    // The graph window is always built anew, in the view printed.
    program().Unload(program().CurrentMainWindow());
    s.ViewMode = view;
    program().Show("frmGraph");
    auto* graph = program().Get<LineGraphWindow>("frmGraph");
    // A noise curve that failed on the screen would fail on paper too, so nothing is printed. The
    // null test covers the case that the window could not be created.
    if (!graph || s.InputStatus == "Error") {
        s.InputStatus.clear();
        return;
    }
    PrintGraphPage(program(), *this, *graph, graph->Results(), true);
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

// The view has to be set before the pages are made; the values window itself is not shown by this
// command.
void MocklineProgram::PrintValuesCommand(const QString& view) {
    program().Unload(program().CurrentMainWindow());
    program().state().ViewMode = view;
    PrintValuesPages(program());
}

void MocklineProgram::PrintLodExplanationCommand() { PrintExplanationCommand(program()); }

// Options 2 and 5 are the check graph and the check tables; the others need the calibration view.
// ViewMode is set before copying, since the first two list entries name the same picture and the
// last two the same table, and the view alone tells them apart.
void MocklineProgram::ClipboardOk(frmClipboard& dialog) {
    SharedState& s = program().state();
    const int choice = dialog.SelectedOption();
    s.ViewMode = (choice == 2 || choice == 5) ? "check" : "calib";
    CopyObjectToClipboard(program(), dialog,
                          {PictureObject("frmGraph", "picGraph"), PictureObject("frmGraph", "picGraph"),
                           TableObject("frmGraph", "grdResults", ResultsTableOf),
                           TableObject("frmValues", "grdValues", ValuesTableOf),
                           TableObject("frmValues", "grdValues", ValuesTableOf)});
}

// Changes in the data table are offered for saving first, and the answer decides whether the
// program may close.
bool MocklineProgram::CanClose() { return AskSaveModifiedTable(program().state()); }

namespace {

// Two more columns must fit the format's column count.
bool RoomForTwoColumns(SharedState& s) {
    // The two columns are counted before they are added: a table of 32765 columns just fits, one
    // of 32766 is refused.
    if (s.Table.ColumnCount + 2 <= 32767) return true;
    s.MsgBox("A data file holds at most 32767 columns. No column was added.", Exclamation);
    return false;
}

// The data window after an add; when it cannot be shown the graph comes back.
void ShowDataWindow(Program& program) {
    // The data window is unloaded even if it is not the current main window, because one built
    // before the add would still show the old columns.
    SharedState& s = program.state();
    program.Unload(program.CurrentMainWindow());
    program.Unload("frmData");
    program.Show("frmData");
    if (s.InputStatus == "Error") {
        s.InputStatus.clear();
        program.Unload("frmData");
        program.Show("frmGraph");
    }
}

} // namespace

// The order matters: the old table is offered for saving while it still exists, the windows go
// next, and only then is the table overwritten with the simulated data.
void MocklineProgram::AddToNewFileCommand() {
    SharedState& s = program().state();
    // The table in memory is given up: its changes are offered for saving first.
    if (!AskSaveModifiedTable(s)) return;
    program().Unload(program().CurrentMainWindow());
    MakeSimulatedTable(s.Table, ms.Calibration);
    SaveDataFileAs(s);
    // A save that fails does not undo the new table. It stays in memory and is shown, so it can be
    // saved later from the data window's menu.
    if (s.InputStatus == "Error") s.InputStatus.clear();
    program().Show("frmData");
    // The flag is set before UpdateMenus, which reads it through MenuStates to enable adding to
    // the opened file.
    FileAttached = true;
    program().UpdateMenus();
}

void MocklineProgram::AddToExistingFileCommand() {
    SharedState& s = program().state();
    if (!AskSaveModifiedTable(s)) return;
    const QString path = s.Ask().OpenFileName("data-files (*.dat)|*.dat|all files (*.*)|*.*");
    if (path.isEmpty()) return;
    // ReadDataFile takes the path from the table it is about to fill, so the path is written there
    // first. The copy made here brings back the old table and its path together if reading fails.
    const DataTable before = s.Table;
    s.Table.FilePath = path;
    program().Show("frmBackground");
    if (!ReadDataFile(s)) {
        s.InputStatus.clear();
        s.Table = before;
        return;
    }
    // A rounding setting from the table in memory before does not carry over to the file just
    // read.
    s.Table.RoundingOn = false;
    // Tested only after reading, because the column count that matters is that of the file just
    // opened.
    if (!RoomForTwoColumns(s)) return;
    AddDataToOpenedTable(s.Table, ms);
    ShowDataWindow(program());
    FileAttached = true;
    program().UpdateMenus();
}

// Extends the table in memory instead of replacing it, so there is no question about saving first.
// FileAttached needs no change: the menu item is enabled only while it is already set.
void MocklineProgram::AddToOpenedFileCommand() {
    SharedState& s = program().state();
    if (!RoomForTwoColumns(s)) return;
    AddDataToOpenedTable(s.Table, ms);
    ShowDataWindow(program());
}

} // namespace qv::mockline
