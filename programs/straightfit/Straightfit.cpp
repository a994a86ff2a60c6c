/*
 * Joins the regression's computations to the windows and menus of the surrounding program. It
 * supplies the program's texts, its menus with their state for each window, and the factories that
 * build the windows, and it carries out the menu commands. The commands work on one
 * StraightfitState, st, together with the program's shared state: they compute first and then call
 * ShowGraphWindow. Drawing comes back through DrawRegressionGraph, and a weighting curve that
 * fails there leaves "Error" in InputStatus, which DisplayGraph and FunctionEditorContinue check
 * after showing the graph and then clear.
 */
#include "straightfit/Straightfit.h"
#include "LineGraph.h"
#include "LodExplanation.h"
#include "Printer.h"
#include "Program.h"
#include "TableDescription.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmData.h"
#include "frmDefFunction.h"
#include "frmDefScale.h"
#include "frmInterpolation.h"
#include "frmSetProbab.h"
#include "straightfit/frmGraph.h"
#include "straightfit/frmValues.h"

namespace qv::straightfit {

ProgramParams StraightfitParams() {
    ProgramParams p;
    p.Name = "Straightfit";
    p.MainWindowName = "mdiStraightfit";
    p.Caption = "Linear Regression";
    p.FeatureLines = {
        "-  Choose any 2 vectors and define either as abscissa X or",
        "   as ordinate Y.",
        "",
        "-  Calculate linear regression and display graph: points,",
        "   regression line, upper and lower 95% confidence limits CL",
        "   for regression line.",
        "",
        "-  Display key results: number of points N, intercept a,",
        "   slope b, both with 95 % confidence limits, coefficient",
        "   of determination r\u00B2, residual standard deviation.",
        "",
        "-  Interpolate Y=f(x), \u00B1 95% CL  for any x,",
        "   interpolate X=f(y*,k), \u00B1 95% CL for any mean y* from k",
        "   determinations.",
        "",
        "-  Calculate and display the residuals; add specification",
        "   limits; print all results and table of values.",
        "",
        "-  Determine the limit of detection LOD and limit of",
        "   quantitation LOQ according to the interpolation at level",
        "   y = a + CL of the regression line and its lower CL; this is",
        "   sensitive to the calibration-point pattern!",
    };
    // The same text, leading blanks included, as the fifth entry of FeatureLines; whoever edits
    // one should look at the other.
    p.ReferenceLine = "   regression line, upper and lower 95% confidence limits CL";
    p.Credits = SuiteCredits();
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Linear Regression: Raw Reze";
    // This and the item and menu names below are plain strings that must match the names given in
    // Menus(); the compiler does not notice a misspelling.
    p.CloseItem = "mnuCloseStraightfitItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

// Commands that need the regression's own records go through sf, the others through p or a
// function taking the program. The lambdas hold plain pointers and own nothing, so the menus must
// not be used after the program or this module is gone. The item names are the keys that
// MenuStates refers to.
std::vector<MenuSpec> StraightfitProgram::Menus() {
    Program* p = &program();
    StraightfitProgram* sf = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseStraightfitItem", "Close STRAIGHTFIT", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuSpecLimitsItem", "Specification Limits", [sf] { sf->SpecificationLimits(); }},
          {"mnuSetPItem", "Select p", [p] { p->Show("frmSetProbab"); }},
          {"mnuDispCommentItem", "LOD Explanations", [p] { p->Show("frmComment"); }},
          {"mnuLODItem", "LOD Calculation", [sf] { sf->LodCalculation(); }},
          {"mnuResidualsItem", "Residuals  On/Off", [sf] { sf->Residuals(); }},
          {"mnuInterpolateYItem", "Interpolate Y=F(x)", [p] { InterpolateYCommand(*p); }},
          {"mnuInterpolateXItem", "Interpolate X = F(y*)", [sf] { sf->InterpolateXCommand(); }},
          {"mnuClearItem", "Clear Interpolation", [p] { ClearInterpolationCommand(*p); }},
          {"mnuWeightItem", "Weighted Regression", [sf] { sf->WeightedRegression(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph and Main Results", [sf] { sf->DisplayGraph(); }},
          {"mnuDispValuesItem", "Display Table of Detailed Results", [sf] { sf->DisplayValues(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Main Results", [sf] { sf->PrintGraphCommand(); }},
          {"mnuPrintValuesItem", "Print Table of Detailed Results", [sf] { sf->PrintValuesCommand(); }},
          {"mnuPrintCommentItem", "Print LOD Explanations", [p] { PrintExplanationCommand(*p); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

namespace {
// Not a registered window but a second menu state of frmGraph. MenuView returns it and MenuStates
// has a row under it, so both use this one constant.
const char* const kInterpolatingGraph = "frmGraph interpolating";
} // namespace

// Each row names a window, then the items switched on, then those switched off. Some items, such
// as mnuFontsItem and mnuChooseItem, stand in no row, so this table says nothing about them.
MenuStateTable StraightfitProgram::MenuStates() const {
    // A new entry here reaches the frmData row and both graph rows by itself. The frmValues row
    // lists these items singly, five on and four off, so it has to be extended by hand.
    const QStringList options = {"mnuScaleItem",        "mnuSpecLimitsItem",   "mnuSetPItem",
                                 "mnuDispCommentItem",  "mnuLODItem",          "mnuResidualsItem",
                                 "mnuInterpolateYItem", "mnuInterpolateXItem", "mnuWeightItem"};
    const QStringList outputs = {"mnuPrintGraphItem", "mnuPrintValuesItem", "mnuPrintCommentItem", "mnuClipboardItem"};
    // The graph and table windows: no new file, no rounding, no raw-data printout.
    const QStringList results =
        QStringList{"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"} + outputs;
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    // The two graph rows differ in one item: mnuClearItem is on only while an interpolation is
    // shown. In frmData the Options menu itself is on while the items in options are off.
    return {
        {"frmData",
         {"mnuOptions", "mnuOutput", "mnuPrintDataItem"},
         options + QStringList{"mnuClearItem", "mnuDisplay"} + outputs},
        {"frmGraph", results + options + QStringList{"mnuDispValuesItem"},
         resultsOff + QStringList{"mnuClearItem", "mnuDispGraphItem"}},
        {kInterpolatingGraph, results + options + QStringList{"mnuClearItem", "mnuDispValuesItem"},
         resultsOff + QStringList{"mnuDispGraphItem"}},
        {"frmValues",
         results + QStringList{"mnuSetPItem", "mnuDispCommentItem", "mnuInterpolateYItem", "mnuInterpolateXItem",
                               "mnuWeightItem", "mnuDispGraphItem"},
         resultsOff + QStringList{"mnuScaleItem", "mnuSpecLimitsItem", "mnuLODItem", "mnuResidualsItem", "mnuClearItem",
                                  "mnuDispValuesItem"}},
    };
}

// Only frmGraph has two menu states; any other window name is its own key.
QString StraightfitProgram::MenuView(const QString& window) const {
    if (window == "frmGraph" && program().state().Interpolation.On()) return kInterpolatingGraph;
    return window;
}

// No window is built here: each factory runs when its window is wanted, and the names are the ones
// used by Show, Unload and Get. The factories capture this module by pointer, so it has to outlive
// them.
void StraightfitProgram::RegisterForms() {
    Program& program = this->program();
    StraightfitProgram* sf = this;
    program.RegisterForm("frmGraph", [sf](Program&) { return new frmGraph(*sf); });
    program.RegisterForm("frmValues", [sf](Program&) { return new frmValues(*sf); });
    program.RegisterForm("frmDefFunction", [sf](Program& prog) {
        return new frmDefFunction(prog, sf->st.WeightFunction, "Define Weighting Function",
                                  [sf] { sf->FunctionEditorContinue(); });
    });
    program.RegisterForm("frmDefScale", [](Program& prog) { return new frmDefScale(prog, prog.state().Scale); });
    program.RegisterForm("frmSetProbab", [sf](Program& prog) {
        // Since prog is itself a reference, the capture refers to the Program object and not to
        // the factory's parameter, and stays valid after the factory has returned for as long as
        // the program exists.
        return new frmSetProbab(prog, [sf, &prog] {
            // The detection limits keep the t they were computed with until LOD Calculation.
            ComputeRegression(prog.state(), sf->st);
            // A failed refit has kept the previous line, so the status is dropped here rather than
            // left for a later command such as DisplayGraph to mistake for a failed drawing.
            if (prog.state().InputStatus == "Error") prog.state().InputStatus.clear();
        });
    });
    program.RegisterForm("frmInterpolation", [sf](Program& prog) {
        return new frmInterpolation(prog, LineInterpolationHooks(prog, *sf, "Interpolation from LINEAR REGRESSION"));
    });
    program.RegisterForm("frmComment", [](Program& prog) {
        SharedState* s = &prog.state();
        // The level is looked up inside the drawing function, through the state pointer, so each
        // drawing shows the probability selected at that moment and not the one from when the
        // window was built.
        CommentParams params{LodExplanationTitle(), LodAssumptionLine(), [s](Canvas& target, bool onPrinter) {
                                 // The error probabilities are the same for every f.
                                 const QString p = PlainNumberText(StudentTTable(1).Level(s->ProbabilityIndex));
                                 DrawLodExplanation(target, onPrinter, p, s->TextFont);
                             }};
        params.GivesWayTo = {"frmClipboard"};
        return new frmComment(prog, std::move(params));
    });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        // These three descriptions stand in the same order as the three objects passed to
        // CopyObjectToClipboard below; a change to one list needs the same change to the other.
        return new frmClipboard(prog, {"graph", "table of main results", "tables of detailed results"},
                                [&prog](frmClipboard& dialog) {
                                    CopyObjectToClipboard(prog, dialog,
                                                          {PictureObject("frmGraph", "picGraph"),
                                                           TableObject("frmGraph", "grdResults", ResultsTableOf),
                                                           TableObject("frmValues", "grdValues", ValuesTableOf)});
                                });
    });
}

StraightfitProgram::StraightfitProgram(Program& program) : ProgramModule(program) {}

void StraightfitProgram::BeforeChooseVectors() { ResetForChooseVectors(st); }

// On a refusal the step to return to is already in the shared state, so only the instruction text
// is passed on, and only if the data window exists. The graph is shown after a successful fit
// alone.
void StraightfitProgram::ColumnsChosen() {
    ColumnChoiceOutcome outcome = SelectVectorsAndCompute(program().state(), st);
    if (!outcome.Success) {
        if (auto* data = program().Get<frmData>("frmData")) data->SetProceed(outcome.ProceedText);
        return;
    }
    ShowGraphWindow();
}

void StraightfitProgram::ShowGraphWindow() {
    if (!program().HasForm(GraphWindow())) return; // the results stay in the state
    program().SwitchMainWindow(GraphWindow());
}

void StraightfitProgram::DisplayGraph() {
    ShowGraphWindow();
    SharedState& s = program().state();
    if (s.InputStatus == "Error") {
        // The weighting curve could not be drawn and has been warned about; the editor, when
        // the formula must change, goes in front of the graph that was begun.
        s.InputStatus.clear();
        // DrawRegressionGraph opens the editor only when the curve fails beyond its first x. A
        // failure at the start opens none, since moving the start of the scale may be enough, so
        // the editor is brought forward only if it is loaded.
        if (program().IsLoaded("frmDefFunction")) program().Show("frmDefFunction");
    }
}

void StraightfitProgram::DisplayValues() { program().SwitchMainWindow(ValuesWindow()); }

// The namespace is needed in the call because the member of the same name hides the free function.
// Both kinds of curve failure return false, but only the later one calls for the editor.
bool StraightfitProgram::DrawRegressionGraph(Canvas& target, GraphTarget kind) {
    const GraphDrawOutcome outcome = straightfit::DrawRegressionGraph(target, kind, program().state(), st);
    if (outcome == GraphDrawOutcome::CurveFailedLater) program().Show("frmDefFunction");
    return outcome == GraphDrawOutcome::Drawn;
}

void StraightfitProgram::InterpolateXCommand() {
    SharedState& s = program().state();
    // Tested before anything is computed or switched, so a refusal leaves the limits and the
    // interpolation mode as they were.
    if (st.Regression.b == 0) {
        // A horizontal line gives no x for any y.
        s.MsgBox(ZeroSlopeMessage(), Exclamation, "Interpolation");
        return;
    }
    // Limits that were already calculated are kept. The result is not looked at, because the
    // interpolation starts in either case.
    if (st.Lod == LimitNotCalculated) ComputeDetectionLimits(st.Regression, st.Lod, st.Loq, s);
    // The X-from-y* mode on with k = 2 and no value yet; results already sent stay on their open
    // page. The graph is shown anew with the interpolation window, built for this mode, in front.
    StartInterpolation(program(), false);
}

// Without qv:: the name would find this member instead of the free function that does the
// printing.
void StraightfitProgram::PrintGraphCommand() { qv::PrintGraphCommand(program(), *this); }

void StraightfitProgram::PrintValuesCommand() { program().PrintValuesCommand(); }

// After a Yes nothing has been refitted; that happens in FunctionEditorContinue. After a No the
// unweighted line is already in st when the graph is shown.
void StraightfitProgram::WeightedRegression() {
    if (WeightedRegressionCommand(program().state(), st) == WeightCommandOutcome::ShowEditor)
        program().Show("frmDefFunction");
    else
        ShowGraphWindow();
}

void StraightfitProgram::FunctionEditorContinue() {
    SharedState& s = program().state();
    if (WeightedRegressionContinue(s, st)) {
        // The editor has to go before the graph is shown: drawing may open it again for a failing
        // curve, and unloading it afterwards would close the one the user now needs.
        program().Unload("frmDefFunction");
        ShowGraphWindow();
        if (s.InputStatus == "Error") {
            // The weighting curve could not be drawn; the graph window brought the editor back.
            s.InputStatus.clear();
            // Removes the graph whose curve broke off. The weighted fit itself succeeded and stays
            // in st, with Weighted still on.
            program().Unload("frmGraph");
        }
        return;
    }
    // The editor stays open for another formula. The earlier fit is still in st and only its
    // window is unloaded below, so DisplayGraph can show it again.
    if (auto* editor = program().Get<frmDefFunction>("frmDefFunction")) editor->HideContinue();
    s.InputStatus.clear();
    program().Unload("frmGraph");
}

void StraightfitProgram::Residuals() { ResidualsCommand(program(), st.ResidualFactor, st.ResidualBase); }

// Both limits are in x units and 0 stands for none, so a limit at exactly x = 0 cannot be
// expressed.
void StraightfitProgram::SpecificationLimits() {
    SpecificationLimitsCommand(program(), st.LowerSpecLimit, st.UpperSpecLimit);
}

void StraightfitProgram::LodCalculation() {
    LodCalculationCommand(program().state(), st);
    // Shown after either answer, because the limits the graph draws may have been set or removed.
    ShowGraphWindow();
}

} // namespace qv::straightfit
