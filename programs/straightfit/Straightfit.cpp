#include "Straightfit.h"
#include "Printer.h"
#include "Program.h"
#include "LodExplanation.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmData.h"
#include "frmDefFunction.h"
#include "frmDefScale.h"
#include "frmGraph.h"
#include "frmInterpolation.h"
#include "frmSetProbab.h"
#include "frmValues.h"

namespace qv {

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
    p.ReferenceLine = "   regression line, upper and lower 95% confidence limits CL";
    p.Credits = {"Quorvane statistics suite",
                 "Statistics for\nanalytical chemistry:\nregression, calibration,\nvalidation, tests\nand tables",
                 "Version 0.1"};
    p.DataTitle = "Linear Regression: Raw Reze";
    p.CloseItem = "mnuCloseStraightfitItem";
    return p;
}

std::vector<MenuSpec> StraightfitMenus(Program& program) {
    Program* p = &program;
    return {
        {"mnuFile", "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseStraightfitItem", "Close STRAIGHTFIT", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData", "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions", "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuSpecLimitsItem", "Specification Limits", [p] { StraightfitProgram::Of(*p).SpecificationLimits(); }},
          {"mnuSetPItem", "Select p", [p] { p->Show("frmSetProbab"); }},
          {"mnuDispCommentItem", "LOD Explanations", [p] { p->Show("frmComment"); }},
          {"mnuLODItem", "LOD Calculation", [p] { StraightfitProgram::Of(*p).LodCalculation(); }},
          {"mnuResidualsItem", "Residuals  On/Off", [p] { StraightfitProgram::Of(*p).Residuals(); }},
          {"mnuInterpolateYItem", "Interpolate Y=F(x)", [p] { InterpolateYCommand(*p); }},
          {"mnuInterpolateXItem", "Interpolate X = F(y*)", [p] { StraightfitProgram::Of(*p).InterpolateXCommand(); }},
          {"mnuClearItem", "Clear Interpolation", [p] { ClearInterpolationCommand(*p); }},
          {"mnuWeightItem", "Weighted Regression", [p] { StraightfitProgram::Of(*p).WeightedRegression(); }}}},
        {"mnuDisplay", "Display",
         {{"mnuDispGraphItem", "Display Graph and Main Results", [p] { StraightfitProgram::Of(*p).DisplayGraph(); }},
          {"mnuDispValuesItem", "Display Table of Detailed Results", [p] { StraightfitProgram::Of(*p).DisplayValues(); }}}},
        {"mnuOutput", "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Main Results", [p] { StraightfitProgram::Of(*p).PrintGraphCommand(); }},
          {"mnuPrintValuesItem", "Print Table of Detailed Results", [p] { StraightfitProgram::Of(*p).PrintValuesCommand(); }},
          {"mnuPrintCommentItem", "Print LOD Explanations", [p] { PrintExplanationCommand(*p); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

void SetupStraightfit(Program& program) {
    Program* p = &program;
    program.DataWindowMenus = [p] {
        p->Enable("mnuOptions", true);
        for (const char* item : {"mnuScaleItem", "mnuSpecLimitsItem", "mnuSetPItem", "mnuDispCommentItem",
                                 "mnuLODItem", "mnuResidualsItem", "mnuInterpolateYItem", "mnuInterpolateXItem",
                                 "mnuClearItem", "mnuWeightItem"})
            p->Enable(item, false);
        p->Enable("mnuDisplay", false);
        p->Enable("mnuOutput", true);
        p->Enable("mnuPrintDataItem", true);
        for (const char* item : {"mnuPrintGraphItem", "mnuPrintValuesItem", "mnuPrintCommentItem", "mnuClipboardItem"})
            p->Enable(item, false);
    };
    auto* sf = new StraightfitProgram(program);
    program.ComputeHook = [sf] { sf->ColumnsChosen(); };
    program.ChooseVectorsReset = [sf] { ResetForChooseVectors(sf->st); };
    program.RegisterForm("frmGraph", [](Program& prog) { return new frmGraph(prog); });
    program.RegisterForm("frmValues", [](Program& prog) { return new frmValues(prog); });
    program.RegisterForm("frmDefFunction", [sf](Program& prog) {
        return new frmDefFunction(prog, sf->st.WeightFunction, "Define Weighting Function",
                                  [sf] { sf->FunctionEditorContinue(); });
    });
    program.RegisterForm("frmDefScale", [](Program& prog) { return new frmDefScale(prog, prog.state().Scale); });
    program.RegisterForm("frmSetProbab", [sf](Program& prog) {
        return new frmSetProbab(prog, [sf, &prog] {
            // The detection limits keep the t they were computed with until LOD Calculation.
            ComputeRegression(prog.state(), sf->st);
            if (prog.state().InputStatus == "Error") prog.state().InputStatus.clear();
        });
    });
    program.RegisterForm("frmInterpolation", [sf](Program& prog) {
        InterpolationHooks hooks;
        hooks.InterpolateYFromX = [sf](double x) { sf->InterpolateYFromX(x); };
        hooks.InterpolateXFromY = [sf](double y) { return sf->InterpolateXFromY(y); };
        hooks.Line = [sf] {
            const RegressionState& line = sf->st.Regression;
            return InterpolationLine{line.b, sf->st.Lod, sf->st.Loq, line.p};
        };
        return new frmInterpolation(prog, hooks);
    });
    program.RegisterForm("frmComment", [sf](Program& prog) {
        SharedState* s = &prog.state();
        return new frmComment(prog, {LodExplanationTitle(), LodAssumptionLine(), [s](Canvas& target, bool onPrinter) {
                                         // The error probabilities are the same for every f.
                                         const QString p = PlainNumberText(StudentTTable(1).Level(s->ProbabilityIndex));
                                         DrawLodExplanation(target, onPrinter, p, s->TextFont);
                                     }});
    });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        return new frmClipboard(prog, {"graph", "table of main results", "tables of detailed results"},
                                [&prog](frmClipboard& dialog) {
                                    CopyObjectToClipboard(
                                        prog, dialog,
                                        {{ClipboardObject::Kind::Picture, "frmGraph", "picGraph"},
                                         {ClipboardObject::Kind::ResultsTable, "frmGraph", "grdResults"},
                                         {ClipboardObject::Kind::ValuesTable, "frmValues", "grdValues"}});
                                });
    });
}

StraightfitProgram::StraightfitProgram(Program& program) : QObject(&program), program_(program) {
    setObjectName("straightfitProgram");
}

StraightfitProgram& StraightfitProgram::Of(Program& program) {
    return *program.findChild<StraightfitProgram*>("straightfitProgram", Qt::FindDirectChildrenOnly);
}

void StraightfitProgram::ColumnsChosen() {
    ColumnChoiceOutcome outcome = SelectVectorsAndCompute(program_.state(), st);
    if (!outcome.Success) {
        if (auto* data = program_.Get<frmData>("frmData")) data->SetProceed(outcome.ProceedText);
        return;
    }
    ShowGraphWindow();
}

void StraightfitProgram::ShowGraphWindow() {
    if (!program_.HasForm("frmGraph")) return; // the results stay in the state
    program_.SwitchMainWindow("frmGraph");
}

void StraightfitProgram::DisplayGraph() {
    ShowGraphWindow();
    SharedState& s = program_.state();
    if (s.InputStatus == "Error") {
        // The weighting curve could not be drawn and has been warned about; the editor, when
        // the formula must change, goes in front of the graph that was begun.
        s.InputStatus.clear();
        if (program_.IsLoaded("frmDefFunction")) program_.Show("frmDefFunction");
    }
}

void StraightfitProgram::DisplayValues() { program_.SwitchMainWindow("frmValues"); }

bool StraightfitProgram::DrawRegressionGraph(Canvas& target, GraphTarget kind) {
    const GraphDrawOutcome outcome = qv::DrawRegressionGraph(target, kind, program_.state(), st);
    if (outcome == GraphDrawOutcome::CurveFailedLater) program_.Show("frmDefFunction");
    return outcome == GraphDrawOutcome::Drawn;
}

void StraightfitProgram::InterpolateXCommand() {
    SharedState& s = program_.state();
    if (st.Regression.b == 0) {
        // A horizontal line gives no x for any y.
        s.MsgBox(ZeroSlopeMessage(), Exclamation, "Interpolation");
        return;
    }
    if (st.Lod == LimitNotCalculated) ComputeDetectionLimits(st.Regression, st.Lod, st.Loq, s);
    // The X-from-y* mode on with k = 2 and no value yet; results already sent stay on their open
    // page. The graph is shown anew with the interpolation window, built for this mode, in front.
    StartInterpolation(program_, false);
}

void StraightfitProgram::InterpolateYFromX(double x) {
    if (auto* g = program_.Get<frmGraph>("frmGraph")) qv::InterpolateYFromX(program_, x, *g, g->Picture(), g->InterpolationGrid());
}

bool StraightfitProgram::InterpolateXFromY(double yStar) {
    auto* g = program_.Get<frmGraph>("frmGraph");
    return g && qv::InterpolateXFromY(program_, yStar, *g, g->Picture(), g->InterpolationGrid());
}

void StraightfitProgram::PrintGraphCommand() {
    SharedState& s = program_.state();
    Canvas& c = program_.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    auto* graph = program_.Get<frmGraph>("frmGraph");
    if (!graph || program_.CurrentMainWindow() != graph) {
        program_.SwitchMainWindow("frmGraph");
        graph = program_.Get<frmGraph>("frmGraph");
        if (!graph) return;
        if (s.InputStatus == "Error") {
            // The graph window's weighting curve failed and was warned; paper would fail alike.
            s.InputStatus.clear();
            return;
        }
    }
    PrintGraphPage(program_, *graph, graph->Results());
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

void StraightfitProgram::PrintValuesCommand() { program_.PrintValuesCommand(); }

void StraightfitProgram::WeightedRegression() {
    if (WeightedRegressionCommand(program_.state(), st) == WeightCommandOutcome::ShowEditor)
        program_.Show("frmDefFunction");
    else
        ShowGraphWindow();
}

void StraightfitProgram::FunctionEditorContinue() {
    SharedState& s = program_.state();
    if (WeightedRegressionContinue(s, st)) {
        program_.Unload("frmDefFunction");
        ShowGraphWindow();
        if (s.InputStatus == "Error") {
            // The weighting curve could not be drawn; the graph window brought the editor back.
            s.InputStatus.clear();
            program_.Unload("frmGraph");
        }
        return;
    }
    if (auto* editor = program_.Get<frmDefFunction>("frmDefFunction")) editor->HideContinue();
    s.InputStatus.clear();
    program_.Unload("frmGraph");
}

void StraightfitProgram::Residuals() { ResidualsCommand(program_, st.ResidualFactor, st.ResidualBase); }

void StraightfitProgram::SpecificationLimits() {
    SpecificationLimitsCommand(program_, st.LowerSpecLimit, st.UpperSpecLimit);
}

void StraightfitProgram::LodCalculation() {
    LodCalculationCommand(program_.state(), st);
    ShowGraphWindow();
}

} // namespace qv
