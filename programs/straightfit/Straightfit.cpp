#include "Straightfit.h"
#include "Program.h"
#include "frmData.h"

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
          {"mnuScaleItem", "Scale", {}},
          {"mnuSpecLimitsItem", "Specification Limits", {}},
          {"mnuSetPItem", "Select p", {}},
          {"mnuDispCommentItem", "LOD Explanations", {}},
          {"mnuLODItem", "LOD Calculation", {}},
          {"mnuResidualsItem", "Residuals  On/Off", {}},
          {"mnuInterpolateYItem", "Interpolate Y=F(x)", {}},
          {"mnuInterpolateXItem", "Interpolate X = F(y*)", {}},
          {"mnuClearItem", "Clear Interpolation", {}},
          {"mnuWeightItem", "Weighted Regression", {}}}},
        {"mnuDisplay", "Display",
         {{"mnuDispGraphItem", "Display Graph and Main Results", {}},
          {"mnuDispValuesItem", "Display Table of Detailed Results", {}}}},
        {"mnuOutput", "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Main Results", {}},
          {"mnuPrintValuesItem", "Print Table of Detailed Results", {}},
          {"mnuPrintCommentItem", "Print LOD Explanations", {}},
          {"mnuClipboardItem", "Copy to Clipboard", {}}}},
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
    program.ComputeHook = [p] {
        p->state().MsgBox("The regression is not available in this version yet.", Exclamation);
        p->state().DataWindowStep = 1;
        if (auto* data = p->Get<frmData>("frmData")) data->SetProceed("Select column for independent variable x");
    };
}

} // namespace qv
