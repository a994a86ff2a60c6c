/*
 * Connects the outlier scan to the surrounding program: parameters, menus, menu states and form
 * factories are handed over as tables and callbacks that reach back to one RobustorProgram. A
 * chosen column passes through ChooseRobustColumn and, once accepted, to the graph window, whose
 * load computes the statistics again; a new K takes effect in the same way, by loading the window
 * in front anew. Windows, dialogs and printed pages read the same RobustorState rs, so a change to
 * it shows up wherever it is next drawn. Each print function prepares the printer's canvas before
 * it hands over to a page routine.
 */
#include "robustor/Robustor.h"
#include "FlexGrid.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Printer.h"
#include "StackedGraphsPage.h"
#include "TablePrinting.h"
#include "TwoHeaderTable.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmDefAbscissaScale.h"
#include "frmSetupPrintRanges.h"
#include "robustor/frmDataRobust.h"
#include "robustor/frmGraph.h"
#include "robustor/frmValues.h"

namespace qv::robustor {

ProgramParams RobustorParams() {
    ProgramParams p;
    p.Name = "Robustor";
    p.MainWindowName = "mdiRobustor";
    p.Caption = "Robustor";
    p.FeatureLines = {
        "-  A data vector is scanned for outliers using two models:",
        "   (1) ROBUSTOR's model using the median and the",
        "        median average deviation MAD",
        "   (2) the classical model using the mean and the",
        "        standard deviation SD.",
        "",
        "-  Model (1) is more robust than (2); more or less symmetrically",
        "   placed outliers are detected by (1), but not by (2).",
        "",
        "-  Reze points, mean, median, and limits of acceptance are",
        "   depicted for the situation before and after elimination of",
        "   points according to model (1).",
        "",
        "-  Limits of acceptance:",
        "   (1): median \u00B1 k \u2022 MAD",
        "   (2): mean \u00B1 z \u2022 SD, where z = 2 resp. 3.",
        "",
        "-  The default value for k is 3.5 (not very critical). It can be",
        "   changed by the user.",
    };
    // Repeats one of the FeatureLines word for word, so a change to that line has to be made here
    // as well.
    p.ReferenceLine = "-  Model (1) is more robust than (2); more or less symmetrically";
    p.FeatureTextGap = 500;
    p.Credits = SuiteCredits();
    // Two panels are printed one above the other.
    p.GraphLengthY = 2835;
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Robustor's Outlier-Test: Raw Reze";
    p.CloseItem = "mnuCloseRobustorItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    // These names, like CloseItem, OpenItem and CloseFileItem above, are plain strings that must
    // match the ones in Menus(); the compiler cannot notice a mismatch.
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

RobustorProgram::RobustorProgram(Program& program) : ProgramModule(program) {}

std::vector<MenuSpec> RobustorProgram::Menus() {
    Program* p = &program();
    // The actions copy the pointers p and r and run long after this method has returned, so the
    // module and its Program must outlive the menus. Actions with p are the general commands,
    // those with r need the scan in rs.
    RobustorProgram* r = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseRobustorItem", "Close ROBUSTOR", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vector", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuChooseKItem", "Choose new k", [r] { r->ChooseNewKCommand(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph", [r] { r->DisplayGraph(); }},
          {"mnuDispCommentItem", "Display Comment", [r] { r->DisplayComment(); }},
          {"mnuDispValuesItem", "Display Values", [r] { r->DisplayValues(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph", [r] { PrintRobustGraphPage(*r); }},
          {"mnuPrintCommentItem", "Print Comment", [r] { PrintRobustCommentPage(*r); }},
          {"mnuPrintValuesItem", "Print Values", [r] { PrintRobustValuesPages(*r); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// Each entry holds a window's name, the items switched on for it and those switched off. An item
// belongs in one of the two lists at most; one that is in neither, such as mnuSetupPrinterItem, is
// not mentioned for that window.
MenuStateTable RobustorProgram::MenuStates() const {
    // These four need a finished scan, so the data window switches them off and both result
    // windows switch them on through results.
    const QStringList outputs = {"mnuPrintGraphItem", "mnuPrintCommentItem", "mnuPrintValuesItem", "mnuClipboardItem"};
    const QStringList results =
        QStringList{"mnuCloseFileItem", "mnuData",    "mnuChooseItem",      "mnuOptions", "mnuFontsItem",
                    "mnuChooseKItem",   "mnuDisplay", "mnuDispCommentItem", "mnuOutput"} +
        outputs;
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    // The window in front does not offer itself: frmGraph turns mnuDispGraphItem off and frmValues
    // turns mnuDispValuesItem off. mnuScaleItem is on for frmGraph alone, because the scale it
    // edits is that of the upper panel.
    return {
        {"frmData",
         {"mnuOptions", "mnuFontsItem", "mnuOutput", "mnuPrintDataItem"},
         QStringList{"mnuScaleItem", "mnuChooseKItem", "mnuDisplay", "mnuDispGraphItem", "mnuDispCommentItem",
                     "mnuDispValuesItem"} +
             outputs},
        {"frmGraph", results + QStringList{"mnuScaleItem", "mnuDispValuesItem"},
         resultsOff + QStringList{"mnuDispGraphItem"}},
        {"frmValues", results + QStringList{"mnuDispGraphItem"},
         resultsOff + QStringList{"mnuScaleItem", "mnuDispValuesItem"}},
    };
}

// Registers factories only; a form is created when its lambda is called. The lambdas therefore
// copy r and take the Program as an argument instead of referring to the locals of this method,
// which are gone by then.
void RobustorProgram::RegisterForms() {
    Program& program = this->program();
    RobustorProgram* r = this;
    program.RegisterForm("frmData", [r](Program&) { return new frmDataRobust(*r); });
    program.RegisterForm("frmGraph", [r](Program&) { return new frmGraph(*r); });
    program.RegisterForm("frmValues", [r](Program&) { return new frmValues(*r); });
    program.RegisterForm("frmDefScale", [r](Program& prog) {
        AbscissaScaleParams params;
        params.ScaleFrameCaption = "Scale Upper Graph";
        params.Note = "scale of lower graph is set automatically and needs not to be changed";
        params.Scales = {&r->rs.TopScale};
        // Each pair with the digits that tell its two values apart; "from" and "to" with those
        // that let OK take them as shown and keep the data in the scale.
        params.Extremes = [r] {
            // Read through r at every call, so the dialog gets the extremes of the scan held at
            // that moment and not those at registration. The first pair is the data's range, the
            // second mean -+ 3 SD: a Mean of 10 and an SD of 2 give 4 and 16.
            const RobustScanState& s = r->rs.Scan;
            const GraphScale& g = r->rs.TopScale;
            const RangeEndTexts data = FormatApart(g.XMin, g.XMax);
            const RangeEndTexts sd = FormatApart(s.Mean - 3 * s.SD, s.Mean + 3 * s.SD);
            return std::array<QString, 4>{data.Start, data.End, sd.Start, sd.End};
        };
        params.ShownEnds = [](const GraphScale& g) { return FormatRangeEnds(g.XStart, g.XEnd, g.XMin, g.XMax); };
        return NewAbscissaScaleDialog(prog, params);
    });
    program.RegisterForm("frmSetupPrint", [](Program& prog) {
        return new frmSetupPrintRanges(prog, WithoutScaledRanges("Graph Options for both panels"));
    });
    program.RegisterForm("frmComment", [r](Program& prog) {
        // Given to the dialog and also set on the target before drawing, so both work with the
        // same font. The draw callback keeps its own copy, since this local ends with the factory
        // call.
        const FontSpec font = {"Arial", 9, false, false};
        CommentParams params{"Robustor's Outlier-test: Comment", RobustCommentWidthLine(),
                             [r, font](Canvas& target, bool) {
                                 target.SetFont(font);
                                 DrawRobustComment(target, r->rs.Scan);
                             },
                             font};
        // In front of the program's windows until Exit, but not of a dialog asked for after it.
        params.GivesWayTo = {"frmClipboard", "frmDefScale", "frmSetupPrint"};
        return new frmComment(prog, std::move(params));
    });
    // The four captions and the four objects below stand in the same order; an entry added to one
    // list needs its partner at the same place in the other. The last object belongs to the values
    // window, the other three to the graph window.
    program.RegisterForm("frmClipboard", [](Program& prog) {
        return new frmClipboard(
            prog, {"top graph", "bottom graph", "table of main results", "tables of detailed results"},
            [&prog](frmClipboard& dialog) {
                CopyObjectToClipboard(prog, dialog,
                                      {PictureObject("frmGraph", "picGraph"), PictureObject("frmGraph", "picGraph2"),
                                       TableObject("frmGraph", "grdResults", ResultsTableOf),
                                       TableObject("frmValues", "grdValues", TwoHeaderTableOf)});
            });
    });
}

void RobustorProgram::BeforeChooseVectors() {
    // The scale dialog belongs to the graph of the old choice: its OK would show that graph again
    // with the choice half made.
    program().Unload("frmDefScale");
}

void RobustorProgram::ChooseVector(int column) {
    const ScanStartOutcome outcome = ChooseRobustColumn(state(), rs, column);
    if (!outcome.Success) {
        // An empty text keeps the instruction already shown. The window is fetched as its base
        // class frmData, which is all that SetProceed needs.
        if (!outcome.ProceedText.isEmpty())
            if (auto* data = program().Get<frmData>("frmData")) data->SetProceed(outcome.ProceedText);
        return;
    }
    // Loading the graph window runs RobustScan once more on the column just accepted.
    program().SwitchMainWindow("frmGraph");
}

void RobustorProgram::ChooseNewKCommand() {
    // ChooseNewK changes K, and the reload brings eliminations and retained statistics into line
    // with it. With Median 10 and MAD 2, going from 3.5 to 4 moves the limits from 3 and 17 to 2
    // and 18, so a value of 17.5 (score 3.75) is retained again.
    if (ChooseNewK(state(), rs)) program().ReloadCurrentMainWindow();
}

// Graph and values are main windows that scan anew when loaded; the comment is shown in addition
// and draws from rs.Scan as it stands.
void RobustorProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }
void RobustorProgram::DisplayValues() { program().SwitchMainWindow("frmValues"); }
void RobustorProgram::DisplayComment() { program().Show("frmComment"); }

namespace {

// The canvas belongs to the printer and is shared by all print jobs, so its unit and text colour
// are set again before each one.
void PreparePrinter(Program& program) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

} // namespace

bool PrintRobustGraphPage(RobustorProgram& robustor) {
    Program& p = robustor.program();
    SharedState& s = p.state();
    RobustorState& rs = robustor.rs;
    PreparePrinter(p);
    // Shown anew, so that the panels and the results belong to the current K.
    p.SwitchMainWindow("frmGraph");
    // Fetched after the switch, because the window may not have existed before it. The pointer can
    // be null, and a window whose scan was refused exists but has nothing to print.
    auto* graph = p.Get<frmGraph>("frmGraph");
    if (!graph || !graph->Shown()) {
        // A refused load leaves "Error" here; it is cleared so that the status does not outlast
        // this command.
        s.InputStatus.clear();
        return false;
    }
    RobustorState* r = &rs;
    SharedState* state = &s;
    // The panels are drawn afresh for the printer by the functions that also serve the screen, not
    // copied from the window's pictures. Each goes with its own scale.
    return PrintStackedGraphsPage(
        p, *graph, graph->Results(),
        {&rs.TopScale, [r, state](Canvas& c) { DrawTopPanel(c, GraphTarget::Printer, *state, *r); }},
        {&rs.BottomScale, [r, state](Canvas& c) { DrawBottomPanel(c, GraphTarget::Printer, *state, *r); }});
}

bool PrintRobustCommentPage(RobustorProgram& robustor) {
    Program& p = robustor.program();
    PreparePrinter(p);
    return PrintExplanationPage(p, "frmComment");
}

bool PrintRobustValuesPages(RobustorProgram& robustor) {
    Program& p = robustor.program();
    PreparePrinter(p);
    const bool printed = PrintDetailedResultsTable(p, "frmValues");
    // Only the "SetupPrinter" status is taken back; any other stays as the print routine left it.
    // The result was stored before and does not depend on it.
    if (p.state().InputStatus == "SetupPrinter") p.state().InputStatus.clear();
    return printed;
}

} // namespace qv::robustor
