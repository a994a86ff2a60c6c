/*
 * Sets up the calibration validation program and carries out its commands. Once the columns are
 * chosen, ColumnsChosen runs the validation and opens the graph. The display commands then go
 * through ShowView, which stores ViewMode before it switches windows, and menu states and windows
 * choose their content by that value. ViewMode and the interpolation modes live in the shared
 * state, while the regression and its limits live in v, which both graphs and their printed pages
 * read. Virtual methods such as Validate, AxisTitle and ValidationParts let a derived program run
 * on the same windows with its own calculations.
 */
#include "zodez/Zodez.h"
#include "ClipboardPictures.h"
#include "LineGraph.h"
#include "LodExplanation.h"
#include "NumberText.h"
#include "Printer.h"
#include "SixValueScaleOk.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmData.h"
#include "frmDefScale.h"
#include "frmInterpolation.h"
#include "zodez/ValidationDrawing.h"
#include "zodez/frmGraph.h"
#include "zodez/frmValues.h"

namespace qv::zodez {

ProgramParams ZodezParams() {
    ProgramParams p;
    p.Name = "Zodez";
    p.MainWindowName = "mdiValid";
    p.Caption = "Validate Calibration";
    p.FeatureLines = {
        "-  It is assumed several repeat determinations y were carried out",
        "   at each concentration x.",
        "",
        "-  The data are sorted and grouped by concentration values x.",
        "",
        "-  In addition to the functions available in program STRAIGHTFIT there exist",
        "   the following modules:",
        "   *  mean, SD and COV for each concentration group",
        "   *  back-calculated calibration data (Xbc)",
        "   *  a special graph that shows nominal x (Xnom)",
        "         vs. relative ACCURACY",
        "         vs. relative PRECISION (COV)",
        "         vs. relative CL",
        "      so that deviations from linearity and regions of insufficient",
        "      precision can be pinpointed; the ordinate scale spans \u00B1 30 %.",
        "      The point where the uncertainty of the estimated X(y) exceeds",
        "      \u00B1 15 % is given.",
        "",
        "-  EXPLANATIONS:",
        "       rel. ACCURACY\t30: 100 \u2022 (Xbc - Xnom) / Xnom",
        "       COV (coeff. of variation)\t30: 100 \u2022 SD(x) / x",
        "       rel. CL (confidence limit)\t30: (t \u2022 COV)",
        "       SD\t30: standard deviation",
        "       t\t30: Student's t",
    };
    // Character for character the entry in FeatureLines that introduces the modules; a change to
    // one belongs in the other too.
    p.ReferenceLine = "-  In addition to the functions available in program STRAIGHTFIT there exist";
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Validate Calibration: Raw Reze";
    // These names, and those below, are keys into the menu table: the close item is the one
    // Menus() hands to MenusWith, the others are spelled out there. Renaming an item means
    // changing it in the menu table, here and in MenuStatesWith.
    p.CloseItem = "mnuCloseValidItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

ZodezProgram::ZodezProgram(Program& program) : ProgramModule(program) {}

QString ZodezProgram::WindowTitle() const { return "Validate Calibration"; }
// ColumnsChosen reaches this through the virtual call, so a derived program can put its own run
// here while the drawing and printing code goes on reading v.
ValidationOutcome ZodezProgram::Validate() { return RunValidation(program().state(), v); }
std::vector<ResultRow> ZodezProgram::ResultRows() const { return ZodezResultRows(program().state(), v); }
TableColumns ZodezProgram::Columns() const { return ZodezTableColumns(program().state()); }

// Column numbers count from 1 and the lists from 0, so a chosen column 3 reads entry 2 of both
// Headers and Dimensions. The two blanks stand between name and dimension even when the dimension
// is empty.
QString ZodezProgram::AxisTitle(bool x) const {
    const SharedState& s = program().state();
    const int column = x ? s.XColumn : s.YColumn;
    return s.Table.Headers.value(column - 1) + "  " + s.Table.Dimensions.value(column - 1);
}

// The hooks get this object as the fitted line, and the heading comes from the virtual method, so
// a derived program that only needs another heading overrides InterpolationHeading alone.
InterpolationHooks ZodezProgram::Interpolation() {
    return LineInterpolationHooks(program(), *this, InterpolationHeading());
}

void ZodezProgram::FillInterpolation(FlexGrid& grid) { FillInterpolationGrid(program(), *this, grid); }

QString ZodezProgram::InterpolationHeading() const { return "Interpolation from VALIDATION OF CALIBRATION"; }
QString ZodezProgram::ExplanationTitle() const { return "Validate Calibration: LOD Explanations"; }

// Returns true in every case, because this program has no state in which it declines to draw. The
// optional parts come from CalibrationParts, which a derived program can override without touching
// this method.
bool ZodezProgram::DrawLineGraph(Canvas& target, GraphTarget kind) {
    DrawCalibrationGraph(target, kind, program().state(), *this, v, AxisTitle(true), AxisTitle(false),
                         CalibrationParts());
    return true;
}

std::vector<MenuSpec> ZodezProgram::Menus() { return MenusWith("mnuCloseValidItem", "Close ZODEZ", true); }

// Builds the whole table first and then takes the two explanation items out if they are not
// wanted. The close item's name and caption are parameters because they are what differs from one
// program to the next; its action stays the same.
std::vector<MenuSpec> ZodezProgram::MenusWith(const QString& closeItem, const QString& closeCaption, bool explanation) {
    // The actions below copy these raw pointers, not the objects, so the menus must not be used
    // once the program or this module is gone.
    Program* p = &program();
    ZodezProgram* z = this;
    // The interpolations are offered in the table window too and lead to the calibration graph.
    const auto interpolateY = [p] {
        // The mode must be set before the command runs: from the table window it is still Results
        // or Values, and the results grid takes its rows by the current view.
        p->state().ViewMode = ViewGraph;
        InterpolateYCommand(*p);
    };
    std::vector<MenuSpec> menus = {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [p] { p->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [p] { p->CloseFileCommand(); }},
          {closeItem, closeCaption, [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuSpecLimitsItem", "Specification Limits", [z] { z->SpecificationLimits(); }},
          {"mnuDispCommentItem", "LOD Explanations", [p] { p->Show("frmComment"); }},
          {"mnuLODItem", "LOD Calculation", [z] { z->LodCalculation(); }},
          {"mnuResidualsItem", "Residuals", [z] { z->Residuals(); }},
          {"mnuInterpolateYItem", "Interpolate Y=F(x)", interpolateY},
          {"mnuInterpolateXItem", "Interpolate X = F(y*)", [z] { z->InterpolateXCommand(); }},
          {"mnuClearItem", "Clear Interpolation", [p] { ClearInterpolationCommand(*p); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph and Results", [z] { z->DisplayGraph(); }},
          {"mnuDispValidationItem", "Display Validation Graph", [z] { z->DisplayValidation(); }},
          {"mnuDispResultsItem", "Display Results", [z] { z->DisplayResults(); }},
          {"mnuDispValuesItem", "Display Values", [z] { z->DisplayValues(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Results", [z] { z->PrintGraph(ViewGraph); }},
          {"mnuPrintValidationItem", "Print Validation Graph", [z] { z->PrintGraph(ViewValidation); }},
          {"mnuPrintResultsItem", "Print Results", [z] { z->PrintTables(ViewResults); }},
          {"mnuPrintValuesItem", "Print Values", [z] { z->PrintTables(ViewValues); }},
          {"mnuPrintCommentItem", "Print LOD Explanations", [z] { z->PrintComment(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
    // Removal by name keeps the table above in one piece. Options and Output lose one item each,
    // so no menu becomes empty.
    if (!explanation)
        for (MenuSpec& m : menus)
            std::erase_if(m.items, [](const MenuItemSpec& i) {
                return i.name == "mnuDispCommentItem" || i.name == "mnuPrintCommentItem";
            });
    return menus;
}

namespace {
// Row names of the menu state table. MenuView returns them and MenuStatesWith files its rows under
// them, so both must use these constants. The plain window names serve as the rows for the
// calibration view without interpolation and for the values table.
const char* const kGraph = "frmGraph";
const char* const kGraphInterpolating = "frmGraph interpolating";
const char* const kValidation = "frmGraph validation";
const char* const kValidationInterpolating = "frmGraph validation interpolating";
const char* const kValues = "frmValues";
const char* const kResults = "frmValues results";
} // namespace

MenuStateTable ZodezProgram::MenuStates() const { return MenuStatesWith(true, false); }

// Each row holds a state name, the items switched on and the items switched off. The rows are put
// together from lists shared by several states. Items that no row names, such as mnuFontsItem and
// mnuSetupPrinterItem, get no setting from this table, so a new item that depends on the view must
// be added to the lists here.
MenuStateTable ZodezProgram::MenuStatesWith(bool explanation, bool scaleInValidation) const {
    QStringList prints = {"mnuPrintGraphItem",  "mnuPrintValidationItem", "mnuPrintResultsItem",
                          "mnuPrintValuesItem", "mnuPrintCommentItem",    "mnuClipboardItem"};
    // These items separate the two graph views: on in the calibration view, off in the validation
    // view. The name applies to the graph window only, since the table window offers three of them
    // as well.
    QStringList calibrationOnly = {"mnuResidualsItem", "mnuInterpolateYItem", "mnuInterpolateXItem",
                                   "mnuDispValidationItem"};
    // Scale is on in the calibration view either way. With scaleInValidation false it joins
    // calibrationOnly and so goes off in the validation view; with true it goes into graphOn,
    // which both views share.
    if (!scaleInValidation) calibrationOnly.prepend("mnuScaleItem");
    const QStringList scale = scaleInValidation ? QStringList{"mnuScaleItem"} : QStringList{};
    // The graph window in both views.
    QStringList graphOn =
        QStringList{"mnuCloseFileItem", "mnuData",    "mnuOptions",         "mnuSpecLimitsItem", "mnuDispCommentItem",
                    "mnuLODItem",       "mnuDisplay", "mnuDispResultsItem", "mnuDispValuesItem", "mnuOutput"} +
        prints + scale;
    const QStringList graphOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    QStringList tableOn =
        QStringList{
            "mnuCloseFileItem",    "mnuData",    "mnuOptions",       "mnuDispCommentItem",    "mnuInterpolateYItem",
            "mnuInterpolateXItem", "mnuDisplay", "mnuDispGraphItem", "mnuDispValidationItem", "mnuOutput"} +
        prints;
    const QStringList tableOff = {"mnuOpenItem", "mnuRoundItem",     "mnuScaleItem", "mnuSpecLimitsItem",
                                  "mnuLODItem",  "mnuResidualsItem", "mnuClearItem", "mnuPrintDataItem"};
    // graphOn and tableOn already hold their own copies of prints, so all three lists have to be
    // filtered; filtering prints alone would leave the explanation items in the other two. It must
    // happen before the rows below copy the lists.
    if (!explanation)
        for (QStringList* list : {&prints, &graphOn, &tableOn})
            list->removeIf([](const QString& i) { return i == "mnuDispCommentItem" || i == "mnuPrintCommentItem"; });
    // In the graph rows, the interpolating state differs from the plain one only in mnuClearItem,
    // which is on while there is an interpolation to clear. In the graph and table windows the
    // Display item of the view already shown is off.
    return {
        {"frmData",
         {"mnuCloseFileItem", "mnuData", "mnuRoundItem", "mnuOptions", "mnuOutput", "mnuPrintDataItem"},
         QStringList{"mnuOpenItem", "mnuScaleItem", "mnuSpecLimitsItem", "mnuLODItem", "mnuResidualsItem",
                     "mnuInterpolateYItem", "mnuInterpolateXItem", "mnuClearItem", "mnuDisplay"} +
             prints + (explanation ? QStringList{"mnuDispCommentItem"} : QStringList{})},
        {kGraph, graphOn + calibrationOnly, graphOff + QStringList{"mnuDispGraphItem", "mnuClearItem"}},
        {kGraphInterpolating, graphOn + calibrationOnly + QStringList{"mnuClearItem"},
         graphOff + QStringList{"mnuDispGraphItem"}},
        {kValidation, graphOn + QStringList{"mnuDispGraphItem"},
         graphOff + calibrationOnly + QStringList{"mnuClearItem"}},
        {kValidationInterpolating, graphOn + QStringList{"mnuDispGraphItem", "mnuClearItem"},
         graphOff + calibrationOnly},
        {kValues, tableOn + QStringList{"mnuDispResultsItem"}, tableOff + QStringList{"mnuDispValuesItem"}},
        {kResults, tableOn + QStringList{"mnuDispValuesItem"}, tableOff + QStringList{"mnuDispResultsItem"}},
    };
}

// Translates a window name into a row name of the menu state table. For example, frmGraph with
// ViewMode Validation and an interpolation on gives "frmGraph validation interpolating". In the
// graph window any mode other than Validation counts as the calibration view, and in the table
// window any mode other than Results counts as Values. Other windows keep their own name, which is
// how frmData finds its row.
QString ZodezProgram::MenuView(const QString& window) const {
    const SharedState& s = program().state();
    if (window == "frmGraph") {
        const bool on = s.Interpolation.On();
        if (s.ViewMode == ViewValidation) return on ? kValidationInterpolating : kValidation;
        return on ? kGraphInterpolating : kGraph;
    }
    if (window == "frmValues") return s.ViewMode == ViewResults ? kResults : kValues;
    return window;
}

namespace {

// A table of the table window, rendered into the dialog's picture and copied.
ClipboardObject ValuesObject(bool (*render)(Program&, frmValues&, PictureBox&)) {
    return {"frmValues", [render](Program& program, Form& window, frmClipboard& dialog) {
                auto* values = qobject_cast<frmValues*>(&window);
                // A window of another class makes the cast null, and the test stops before render
                // uses it. Copying comes last, so a table that could not be rendered never
                // replaces what is on the clipboard.
                if (!values || !render(program, *values, dialog.Picture())) return false;
                CopyPictureToClipboard(program, dialog.Picture());
                return true;
            }};
}

} // namespace

// Registers factories, not windows: each lambda runs when its form is created, so titles and hooks
// taken from virtual methods reflect the program at that moment. The lambdas keep a raw pointer to
// this module, which must outlive the registrations.
void ZodezProgram::RegisterForms() {
    Program& program = this->program();
    ZodezProgram* z = this;
    program.RegisterForm("frmGraph", [z](Program&) { return new frmGraph(*z); });
    program.RegisterForm("frmValues", [z](Program&) { return new frmValues(*z); });
    program.RegisterForm(
        "frmDefScale", [](Program& prog) { return new frmDefScale(prog, prog.state().Scale, SixValueScaleParams()); });
    program.RegisterForm("frmInterpolation",
                         [z](Program& prog) { return new frmInterpolation(prog, z->Interpolation()); });
    program.RegisterForm("frmComment", [z](Program& prog) {
        // The drawing callback keeps this pointer and reads TextFont at each drawing, so a font
        // chosen while the window is open is used the next time it draws.
        SharedState* s = &prog.state();
        // Validation has the one error probability 0.05.
        CommentParams params{z->ExplanationTitle(), LodAssumptionLine(), [s](Canvas& target, bool onPrinter) {
                                 DrawLodExplanation(target, onPrinter, "0.05", s->TextFont);
                             }};
        params.GivesWayTo = {"frmClipboard"};
        return new frmComment(prog, std::move(params));
    });
    // Captions, views and copy objects are three parallel lists of five, matched by position.
    // Option 4, for example, is "table: results of validation", takes views[3], which is Results,
    // and is rendered by RenderGroupTable. The first two options share the same picture box, so
    // only the view set beforehand decides which graph is copied. A new option needs an entry in
    // all three lists at the same place.
    program.RegisterForm("frmClipboard", [](Program& prog) {
        return new frmClipboard(
            prog,
            {"graph: regression", "graph: validation", "table: results of regression", "table: results of validation",
             "table: values"},
            [&prog](frmClipboard& dialog) {
                // Each object is shown in its own view before it is copied.
                static const QString views[] = {ViewGraph, ViewValidation, ViewGraph, ViewResults, ViewValues};
                const int choice = dialog.SelectedOption();
                // Options count from 1. The range test protects the five-element array and leaves
                // ViewMode as it was when nothing valid is selected.
                if (choice >= 1 && choice <= 5) prog.state().ViewMode = views[choice - 1];
                CopyObjectToClipboard(prog, dialog,
                                      {PictureObject("frmGraph", "picGraph"), PictureObject("frmGraph", "picGraph"),
                                       TableObject("frmGraph", "grdResults", ResultsTableOf),
                                       ValuesObject(RenderGroupTable), ValuesObject(RenderPointTable)});
            });
    });
}

// On failure the data window stays and receives the outcome's text, so the user can choose other
// columns; the null test covers a data window that is not there. Only a successful run moves on to
// the graph.
void ZodezProgram::ColumnsChosen() {
    const ValidationOutcome outcome = Validate();
    if (!outcome.Success) {
        if (auto* data = program().Get<frmData>("frmData")) data->SetProceed(outcome.ProceedText);
        return;
    }
    ShowView(ViewGraph);
}

void ZodezProgram::ShowView(const QString& view) {
    // Must come before the switch: frmGraph decides in Load, from ViewMode, which of its two
    // layouts to build. Four views share two windows, so the mode is what tells Graph from
    // Validation and Results from Values.
    program().state().ViewMode = view;
    const bool graph = view == ViewGraph || view == ViewValidation;
    program().SwitchMainWindow(graph ? GraphWindow() : ValuesWindow());
}

void ZodezProgram::DisplayGraph() {
    ShowView(ViewGraph);
    InterpolationState& ip = program().state().Interpolation;
    // An interpolation in either direction brings its window back on top of the graph. The graph
    // is switched first, and Ready is set only after Show.
    if (ip.ModeYofX == 1 || ip.ModeXofY == 1) {
        program().Show("frmInterpolation");
        ip.Ready = -1;
    }
}

// The validation graph has no interpolation, so its window goes and Ready returns to 0. ModeYofX
// and ModeXofY are not changed here, and those are what DisplayGraph tests, not Ready.
void ZodezProgram::DisplayValidation() {
    ShowView(ViewValidation);
    program().Unload("frmInterpolation");
    program().state().Interpolation.Ready = 0;
}

void ZodezProgram::DisplayResults() { ShowView(ViewResults); }
void ZodezProgram::DisplayValues() { ShowView(ViewValues); }

void ZodezProgram::LodCalculation() {
    SharedState& s = program().state();
    const int answer = s.MsgBox(QString("Calculate LOD, LOQ") + "\n" + "click YES for calculation, NO for removing",
                                Question | YesNo, "LOD, LOQ");
    // Both limits are reset before the answer is looked at, so No needs no branch of its own. The
    // second reset below covers a calculation that fails after writing to either value.
    v.Lod = v.Loq = LimitNotCalculated;
    // A falling line refuses the limits; they stay uncalculated then.
    if (answer == AnswerYes && !ComputeDetectionLimits(v.Regression, v.Lod, v.Loq, s))
        v.Lod = v.Loq = LimitNotCalculated;
    // A refused calculation must not leave its error status behind for the next command. Other
    // status values are kept.
    if (s.InputStatus == "Error") s.InputStatus.clear();
    // The window is shown again even if the view is unchanged, because the graph has to be redrawn
    // with or without the limit marks. Any view but Validation leads to the calibration graph.
    const QString view = s.ViewMode == ViewValidation ? ViewValidation : ViewGraph;
    ShowView(view);
}

void ZodezProgram::InterpolateXCommand() {
    SharedState& s = program().state();
    // Solving the line for x divides by the slope. The return comes before anything is changed, so
    // limits, status and view stay as they were.
    if (v.Regression.b == 0) {
        // A horizontal line gives no x for any y.
        s.MsgBox(ZeroSlopeMessage(), Exclamation, "Interpolation");
        return;
    }
    // Limits that exist are kept; missing ones are calculated first, including those removed by a
    // No in LodCalculation. Testing Lod is enough, because this class resets both limits together.
    // A refusal does not stop the interpolation, which then runs without limits.
    if (v.Lod == LimitNotCalculated && !ComputeDetectionLimits(v.Regression, v.Lod, v.Loq, s))
        v.Lod = v.Loq = LimitNotCalculated;
    if (s.InputStatus == "Error") s.InputStatus.clear();
    s.ViewMode = ViewGraph;
    StartInterpolation(program(), false);
}

void ZodezProgram::Residuals() { ResidualsCommand(program(), v.ResidualFactor, v.ResidualBase); }

void ZodezProgram::SpecificationLimits() {
    // The limits are drawn in both graphs; the window comes back in the view it was in.
    SpecificationLimitsCommand(program(), v.LowerSpecLimit, v.UpperSpecLimit);
}

// Shows the view on the screen before printing, because the page is made from the loaded graph
// window. The program stays in the printed view afterwards.
void ZodezProgram::PrintGraph(const QString& view) {
    SharedState& s = program().state();
    Canvas& c = program().printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    ShowView(view);
    // The same steps as in DisplayValidation, repeated because ShowView alone does not close the
    // interpolation window.
    if (view == ViewValidation) {
        program().Unload("frmInterpolation");
        s.Interpolation.Ready = 0;
    }
    // Without a graph window of the expected class the pointer is null and the page is skipped.
    if (auto* graph = program().Get<frmGraph>("frmGraph"))
        PrintGraphWindowPage(program(), *this, v, *graph, AxisTitle(true), ValidationParts());
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

// Unlike PrintGraph this does not go through ShowView: it only sets ViewMode, which selects the
// results or the values, and passes the table window's name on to the printing routine.
void ZodezProgram::PrintTables(const QString& view) {
    SharedState& s = program().state();
    Canvas& c = program().printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    s.ViewMode = view;
    PrintValueTables(program(), ValuesWindow());
    // Clears any status here, whereas PrintGraph clears only "Error".
    s.InputStatus.clear();
}

void ZodezProgram::PrintComment() { PrintExplanationCommand(program()); }

} // namespace qv::zodez
