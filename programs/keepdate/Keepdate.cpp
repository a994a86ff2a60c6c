/*
 * Ties the shelf-life calculation to the shared program shell: it supplies the fixed texts, the
 * menus, the item states for each window, the makers of the forms and the commands behind them. A
 * run goes from the clicks on columns to the evaluation mode, then through collecting and fitting
 * to the time unit, and ends at the graph. The series, its unit, its limits and its scale live in
 * ks, which windows, printing and clipboard all read, so a command changes ks first and then
 * reloads or switches the window. The functions called along the way decide the outcome; the
 * methods here turn it into windows shown or unloaded.
 */
#include "keepdate/Keepdate.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "GraphOptions.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "PrintGraphAndResults.h"
#include "Printer.h"
#include "SixValueScaleOk.h"
#include "TablePrinting.h"
#include "TimeUnit.h"
#include "frmClipboard.h"
#include "frmDefScale.h"
#include "frmInterpolation.h"
#include "frmSetupPrintRanges.h"
#include "frmTime.h"
#include "keepdate/DegradationGraph.h"
#include "keepdate/frmDataKeep.h"
#include "keepdate/frmEvaluation.h"
#include "keepdate/frmGraph.h"
#include "keepdate/frmValues.h"
#include <QLineEdit>

namespace qv::keepdate {

ProgramParams KeepdateParams() {
    ProgramParams p;
    p.Name = "Keepdate";
    p.MainWindowName = "mdiKeepdate";
    p.Caption = "Shelf-Life";
    p.FeatureLines = {
        "-  Calculates linear regression that describes product degradation",
        "   as a function of time.",
        "",
        "-  For pharmaceutical products shelf-lives over 5 years are unusual,",
        "   so an upper limit of 60 months for the X-range is assumed.",
        "   Time units can be minutes, hours, days, weeks, or months.",
        "",
        "-  The regulatory shelf-life model is incorporated: the point in time where",
        "   the lower 90%-Confidence Limit (of the regression line) cuts the",
        "   y=90%-of-nominal concentration level is the accepted upper limit",
        "   on the product's shelf-life.",
        "",
        "-  A second limit (default = 95 %) is provided that can be set to",
        "   any specific value.",
    };
    // Repeats one of the feature lines character for character, so a change of wording has to be
    // made in both places.
    p.ReferenceLine = "-  The regulatory shelf-life model is incorporated: the point in time where";
    p.FeatureTextGap = 500;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Determine Shelf Life: Raw Reze";
    // These names, like those in TitlePageMenusOff, must match the ones given in Menus.
    p.CloseItem = "mnuCloseKeepdateItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

QString KeepdateTimeComment() {
    return "For a clear interpretation of the results, the correct dimension of the time unit must be defined. "
           "Select one of the possible time units !";
}

KeepdateProgram::KeepdateProgram(Program& program) : ProgramModule(program) {}

// Commands common to the shell go through p, the ones particular to this program through k. The
// lambdas hold plain pointers, so program and module must outlive the menus. The item names double
// as keys in MenuStates.
std::vector<MenuSpec> KeepdateProgram::Menus() {
    Program* p = &program();
    KeepdateProgram* k = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseKeepdateItem", "Close KEEPDATE", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuTimeItem", "Define Time Dimension", [k] { k->TimeCommand(); }},
          {"mnuSecondLimitItem", "Change Second Limit", [k] { k->SecondLimitCommand(); }},
          {"mnuResidualsItem", "Residuals", [k] { k->ResidualsCommand(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph and Results", [k] { k->DisplayGraph(); }},
          {"mnuDispValuesItem", "Display Results and Values", [k] { k->DisplayValues(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Results", [k] { k->PrintGraphCommand(); }},
          {"mnuPrintValuesItem", "Print Results and Values", [k] { k->PrintValuesCommand(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// Each row gives a window, the items it switches on and those it switches off. Names in neither
// list, such as mnuSetupPrinterItem, are not touched by the row, so an item that depends on the
// window has to be entered in every row.
MenuStateTable KeepdateProgram::MenuStates() const {
    const QStringList outputs = {"mnuPrintGraphItem", "mnuPrintValuesItem", "mnuClipboardItem"};
    // Graph and values window share this list. Their rows differ just in scale and residuals,
    // which need the graph, and in which of the two display items is on.
    const QStringList results =
        QStringList{"mnuCloseFileItem",   "mnuData",    "mnuChooseItem", "mnuOptions", "mnuFontsItem", "mnuTimeItem",
                    "mnuSecondLimitItem", "mnuDisplay", "mnuOutput"} +
        outputs;
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    return {
        // The search needs a fitted series: the time unit is asked for after the fit.
        {"frmData",
         {"mnuCloseFileItem", "mnuData", "mnuRoundItem", "mnuChooseItem", "mnuOptions", "mnuFontsItem", "mnuOutput",
          "mnuPrintDataItem"},
         QStringList{"mnuOpenItem", "mnuScaleItem", "mnuTimeItem", "mnuSecondLimitItem", "mnuResidualsItem",
                     "mnuDisplay"} +
             outputs},
        {"frmGraph", results + QStringList{"mnuScaleItem", "mnuResidualsItem", "mnuDispValuesItem"},
         resultsOff + QStringList{"mnuDispGraphItem"}},
        {"frmValues", results + QStringList{"mnuDispGraphItem"},
         resultsOff + QStringList{"mnuScaleItem", "mnuResidualsItem", "mnuDispValuesItem"}},
    };
}

namespace {

// The scale dialog's OK: the time axis's end against the time limit first, then the six values.
bool KeepdateScaleOk(KeepdateProgram& k, frmDefScale& dialog, GraphScale& scale) {
    // Runs before the general check so that an end beyond the time limit is refused with its own
    // message. A refusal here returns before the scale is touched.
    SharedState& s = k.program().state();
    if (QLineEdit* end = dialog.Box("txtXEnd")) {
        // An end that is empty or not a number is passed on, as the general check below deals with
        // all six values.
        if (const ParseResult v = ParseNumberQuiet(end->text()); v && !v->isEmpty()) {
            // The limit depends on the time unit in force, so the same number can be accepted in
            // one unit and refused in another.
            if (const auto high = TimeAxisEndRefusal(v->toDouble(), k.ks.Unit)) {
                s.MsgBox(*high, Exclamation, "Define Scale");
                end->setFocus();
                return false;
            }
        }
    }
    return SixValueScaleOk(dialog, scale, "frmGraph");
}

} // namespace

// Registers a maker for each form rather than the form itself. The lambdas run later, when this
// method's locals are gone, so they capture the module pointer by value and take the program as an
// argument.
void KeepdateProgram::RegisterForms() {
    Program& program = this->program();
    KeepdateProgram* k = this;
    program.RegisterForm("frmData", [k](Program&) { return new frmDataKeep(*k); });
    program.RegisterForm("frmEvaluation", [k](Program&) { return new frmEvaluation(*k); });
    program.RegisterForm("frmGraph", [k](Program&) { return new frmGraph(*k); });
    program.RegisterForm("frmValues", [k](Program&) { return new frmValues(*k); });
    program.RegisterForm("frmTime", [k](Program& prog) {
        // The dialog gets the current unit, and its OK comes back to TimeDialogOk, which decides
        // about the windows.
        return new frmTime(prog, k->ks.Unit,
                           {KeepdateTimeComment(), [k](std::optional<int> option) { k->TimeDialogOk(option); }});
    });
    program.RegisterForm("frmDefScale", [k](Program& prog) {
        DefScaleParams params = SixValueScaleParams();
        // Puts the check of the time limit in front of the standard one for six values.
        params.OkHandler = [k](frmDefScale& dialog, GraphScale& scale) { return KeepdateScaleOk(*k, dialog, scale); };
        return new frmDefScale(prog, k->ks.Scale, params);
    });
    // The print job's scaled ranges are those of the degradation graph's own scale.
    program.RegisterForm("frmSetupPrint", [k](Program& prog) {
        // A pointer, not a copy: the texts are put together when the dialog asks for them and so
        // show the scale as it is then. The lambda below copies both the pointer and range,
        // because it outlives this maker.
        const GraphScale* g = &k->ks.Scale;
        auto range = [](double start, double end) {
            return "Scaled range:  " + FormatSignificant(start, 4, 9) + " - " + FormatSignificant(end, 4, 9);
        };
        SetupPrintRanges ranges;
        ranges.Texts = [g, range] { return QStringList{range(g->XStart, g->XEnd), range(g->YStart, g->YEnd)}; };
        return new frmSetupPrintRanges(prog, ranges);
    });
    program.RegisterForm("frmClipboard", [k](Program& prog) {
        // The three captions stand in the same order as the objects in ClipboardOk; keep the two
        // lists in step.
        return new frmClipboard(prog, {"graph", "table of main results", "table of values"},
                                [k](frmClipboard& dialog) { k->ClipboardOk(dialog); });
    });
}

// ChooseColumn decides what a click means. An empty text leaves the prompt as it is, and the
// evaluation dialog opens only when the outcome says so.
void KeepdateProgram::ColumnClicked(int column) {
    const ColumnChoiceOutcome out = ChooseColumn(state(), ks, column);
    if (!out.ProceedText.isEmpty())
        if (auto* data = program().Get<frmDataKeep>("frmData")) data->SetProceed(out.ProceedText);
    if (out.OpenEvaluation) program().Show("frmEvaluation");
}

void KeepdateProgram::EvaluationOk(std::optional<int> mode) {
    // Without an accepted mode nothing is unloaded, so the dialog stays open for another try.
    if (!ChooseEvaluationMode(ks, mode)) return;
    Program& p = program();
    p.Unload("frmEvaluation");
    p.Unload("frmData");
    // Both windows are gone by now, so each outcome settles what the user sees next: no new window
    // with too few pairs, a fresh data window when the x values have no spread, or the question
    // for the time unit after a fit.
    switch (CollectAndFit(state(), ks)) {
    case CollectOutcome::TooFewPairs: return; // the data window waits for Choose Vectors
    case CollectOutcome::SxxZero: p.Show("frmData"); return;
    case CollectOutcome::Fitted: p.Show("frmTime"); return;
    }
}

// The data window is unloaded and shown anew, not just uncovered, so leaving the dialog gives up
// the window with the choice made in it.
void KeepdateProgram::EvaluationExit() {
    Program& p = program();
    p.Unload("frmEvaluation");
    p.Unload("frmData");
    p.Show("frmData");
}

void KeepdateProgram::TimeCommand() {
    if (ks.Pairs.PairCount() < 3) return; // nothing fitted to search along (the item is off then)
    program().Show("frmTime");
}

void KeepdateProgram::TimeDialogOk(std::optional<int> option) {
    const TimeDialogOutcome out = ApplyTimeUnit(state(), ks, option);
    // Has to come before the unloading, since the dialog must stay open until a unit is chosen.
    if (out.Then == TimeDialogOutcome::NeedsUnit) return;
    Program& p = program();
    // When the dialog was called from the menu, the window in view is the graph or the values, and
    // its figures are still in the old unit.
    p.Unload(p.CurrentMainWindow());
    p.Unload("frmTime");
    switch (out.Then) {
    case TimeDialogOutcome::DataWindow: p.Show("frmData"); break;
    case TimeDialogOutcome::ContentStep:
        p.Show("frmData");
        // Set after Show, because the prompt can only be written into a window that exists. The
        // step goes straight to 2, so the content column is chosen next.
        state().DataWindowStep = 2;
        if (auto* data = p.Get<frmDataKeep>("frmData")) data->SetProceed(out.ProceedText);
        break;
    // Any outcome not named above leads to the graph.
    default: p.Show("frmGraph"); break;
    }
}

void KeepdateProgram::SecondLimitCommand() {
    // Only an actual change reloads, and it reloads the window in view, so a user at the values
    // stays there.
    if (ChangeSecondLimit(state(), ks)) program().ReloadCurrentMainWindow();
}

// Factor and position belong to the module and not to a window, so they last across window changes
// and are used for paper too. A factor of 0 draws no residuals.
void KeepdateProgram::ResidualsCommand() {
    // The base line's range is this program's own graph scale.
    if (AskResiduals(state(), ks.Scale, ResidualFactor, ResidualPosition, LowerCaseResidualPrompts()))
        program().SwitchMainWindow("frmGraph");
}

void KeepdateProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }
void KeepdateProgram::DisplayValues() { program().SwitchMainWindow("frmValues"); }

namespace {
// Sets units and colour before each print, so that whatever an earlier job left on the shared
// printer canvas does not matter.
void PreparePrinter(Program& program) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}
} // namespace

bool KeepdateProgram::PrintGraphCommand() {
    Program& p = program();
    SharedState& s = state();
    PreparePrinter(p);
    // The graph window has to exist, as the title labels, the results table and the picture width
    // are all taken from it. Printing from the values window therefore changes the view to the
    // graph.
    if (!p.CurrentMainWindow() || p.CurrentMainWindow()->Name() != "frmGraph") p.SwitchMainWindow("frmGraph");
    auto* graph = p.Get<frmGraph>("frmGraph");
    if (!graph) return false;
    SharedState* sp = &s;
    KeepdateProgram* k = this;
    // Read once here and copied into the drawing lambda as a plain number.
    const int columns = graph->Picture().Image().width();
    GraphAndResultsPage page;
    page.Head = [sp, graph](Canvas& printer) {
        // The titles start at the current position, so it has to be moved to the page's top offset
        // first.
        printer.CurrentY = sp->Page.OffsetTop;
        PrintTitleAndFileLabels(printer, sp->Page, *graph);
    };
    page.Scale = &ks.Scale;
    // Draws from ks and not from the screen picture. The bound gets at least 2000 segments: a
    // picture 800 pixels wide still gives 2000, one of 3000 pixels gives 3000.
    page.Draw = [sp, k, columns](Canvas& printer) {
        // The bound in the picture's segments: as fine on paper as the eye can tell.
        DrawDegradationGraph(printer, GraphTarget::Printer, sp->Page, sp->Table, k->ks,
                             {k->ResidualFactor, k->ResidualPosition}, std::max(columns, 2000));
    };
    return PrintGraphAndResults(p, graph->Results(), page);
}

bool KeepdateProgram::PrintValuesCommand() {
    Program& p = program();
    SharedState& s = state();
    PreparePrinter(p);
    // The cast gives null when no values window came back, and the command then ends without
    // printing.
    auto* values = qobject_cast<frmValues*>(ShowFormForPrint(p, "frmValues"));
    if (!values) return false;
    PagedTableHead head;
    // Grid and table are pointers into the values window, which must stay open until
    // PrintPagedTable has returned.
    head.Grid = &values->ResultsGrid();
    head.Table = values->Table("grdResults");
    PrintPagedTable(s, p.printer(), *values, values->ValuesGrid(), *values->Table("grdValues"), head);
    // This status means the job did not go through as a normal print. It is cleared so that it
    // does not linger in the shared state, and the caller learns of it by the false.
    if (s.InputStatus == "SetupPrinter") {
        s.InputStatus.clear();
        return false;
    }
    return true;
}

void KeepdateProgram::ClipboardOk(frmClipboard& dialog) {
    Program& p = program();
    // Objects in the order of the dialog's captions: graph, main results, values. The first two
    // come from the graph window and the third from the values window.
    CopyObjectToClipboard(p, dialog,
                          {PictureObject("frmGraph", "picGraph"), TableObject("frmGraph", "grdResults", ResultsTableOf),
                           TableObject("frmValues", "grdValues", DegradationValuesTableOf)});
    // A missing choice has been reported; a status left behind would stop a later command.
    if (state().InputStatus == "Error") state().InputStatus.clear();
}

} // namespace qv::keepdate
