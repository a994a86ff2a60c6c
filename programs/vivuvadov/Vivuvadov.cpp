/*
 * Turns menu picks, dialog answers and grid clicks of the two-regression program into changes of
 * one VivuvadovState and switches between its windows. The usual path runs from the file choice to
 * the data window, through the column clicks that end in a computation, and on to the graph and
 * detailed tables. The reading and computing are done by FilesOk and GridClick, which return
 * outcomes; the commands here translate those outcomes into windows loaded, unloaded or switched.
 * Since windows, menu states and printouts read the same state, a command sets fields such as
 * ValuesRegression and SecondFileShown before it shows or prints anything.
 */
#include "vivuvadov/Vivuvadov.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "NumberText.h"
#include "PlaceSubtitleLabel.h"
#include "PrintGraphAndResults.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmData.h"
#include "frmDefScale.h"
#include "frmSetProbab.h"
#include "vivuvadov/frmDataVivu.h"
#include "vivuvadov/frmFiles.h"
#include "vivuvadov/frmGraph.h"
#include "vivuvadov/frmValues.h"

namespace qv::vivuvadov {

ProgramParams VivuvadovParams() {
    ProgramParams p;
    p.Name = "Vivuvadov";
    p.MainWindowName = "mdiRidedizoz";
    p.Caption = "Ridedizozion of  Two Regression Lines";
    p.FeatureLines = {
        "-  Choose two sets of data (for format, see Vivuvadov.dat),",
        "   that each represent a linear portion of a curve",
        "   e.g. a conductivity titration experiment.",
        "",
        "-  Calculate the two linear regressions and determine the",
        "   intersection point.",
        "",
        "-  The confidence limits of the intersection point are",
        "   obtained by approximating the overlap of the distributions",
        "   z1 = PD(y, x) for Y1 and z2 = PD(y, x) for Y2, and summing",
        "   over a large x-interval (the curve in the graph window).",
    };
    // Repeats the last but one feature line character for character, so an edit to one of the two
    // has to be made in the other as well.
    p.ReferenceLine = "   z1 = PD(y, x) for Y1 and z2 = PD(y, x) for Y2, and summing";
    p.FeatureTextGap = 400;
    p.Credits = SuiteCredits();
    p.FontSizeNarrow = 8;
    p.FontSizeMedium = 10;
    p.FontSizeWide = 10;
    p.HasWeighting = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Ridedizozion of Two Regression Lines: Raw Reze";
    // These item names, and those listed in TitlePageMenusOff, have to match the names Menus()
    // gives its entries.
    p.CloseItem = "mnuCloseRidedizozItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    p.ReportsLauncherFailure = true;
    return p;
}

VivuvadovProgram::VivuvadovProgram(Program& program) : ProgramModule(program) {}

// Entries bound to p run commands that Program supplies, those bound to v run this module's own.
// The lambdas hold plain pointers, so both objects must outlive the menus built from this table.
std::vector<MenuSpec> VivuvadovProgram::Menus() {
    Program* p = &program();
    VivuvadovProgram* v = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open Files", [v] { v->OpenFilesCommand(); }},
          {"mnuCloseFileItem", "Close Files", [p] { p->CloseFileCommand(); }},
          {"mnuCloseRidedizozItem", "Close VIVUVADOV", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [v] { v->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuSetPItem", "Select p", [p] { p->Show("frmSetProbab"); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph and Main Results", [v] { v->DisplayGraph(); }},
          {"mnuDispValuesItem", "Display Table of Detailed Results, 1st Regression", [v] { v->DisplayValues("1"); }},
          {"mnuDispValues2Item", "Display Table of Detailed Results, 2nd Regression", [v] { v->DisplayValues("2"); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [v] { v->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Main Results", [v] { v->PrintGraphCommand(); }},
          {"mnuPrintValuesItem", "Print Table of Detailed Results, 1st Regression",
           [v] { v->PrintValuesCommand("1"); }},
          {"mnuPrintValues2Item", "Print Table of Detailed Results, 2nd Regression",
           [v] { v->PrintValuesCommand("2"); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

namespace {
// These are keys of the menu state table, not form names: the single form frmValues shows either
// regression, and MenuView picks the key for it.
const char* const kValues1 = "frmValues 1";
const char* const kValues2 = "frmValues 2";
} // namespace

// Each row names a view, then the items on in it, then those off. A result view turns off its own
// display item and leaves on the other two, so in frmGraph mnuDispGraphItem is off while both
// table items are on. A new menu item that depends on the window belongs in one of the two lists
// of each row.
MenuStateTable VivuvadovProgram::MenuStates() const {
    const QStringList outputs = {"mnuPrintGraphItem", "mnuPrintValuesItem", "mnuPrintValues2Item", "mnuClipboardItem"};
    const QStringList results =
        QStringList{"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuSetPItem", "mnuDisplay", "mnuOutput"} + outputs;
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    return {
        {"frmData",
         {"mnuCloseFileItem", "mnuData", "mnuRoundItem", "mnuOptions", "mnuOutput", "mnuPrintDataItem"},
         QStringList{"mnuOpenItem", "mnuScaleItem", "mnuSetPItem", "mnuDisplay"} + outputs},
        {"frmGraph", results + QStringList{"mnuScaleItem", "mnuDispValuesItem", "mnuDispValues2Item"},
         resultsOff + QStringList{"mnuDispGraphItem"}},
        {kValues1, results + QStringList{"mnuDispGraphItem", "mnuDispValues2Item"},
         resultsOff + QStringList{"mnuScaleItem", "mnuDispValuesItem"}},
        {kValues2, results + QStringList{"mnuDispGraphItem", "mnuDispValuesItem"},
         resultsOff + QStringList{"mnuScaleItem", "mnuDispValues2Item"}},
    };
}

// Gives frmValues a different menu view for each regression. With ValuesRegression "2" it becomes
// "frmValues 2", any other value gives "frmValues 1", and the other windows keep their own name.
QString VivuvadovProgram::MenuView(const QString& window) const {
    if (window == "frmValues") return st.ValuesRegression == "2" ? kValues2 : kValues1;
    return window;
}

// Registers factories, so a form is constructed when its factory is called and not here. The names
// are the ones passed to Show, SwitchMainWindow, Get and Unload elsewhere in the program, and must
// stay equal to them.
void VivuvadovProgram::RegisterForms() {
    Program& program = this->program();
    VivuvadovProgram* v = this;
    program.RegisterForm("frmFiles", [v](Program&) { return new frmFiles(*v); });
    program.RegisterForm("frmData", [v](Program&) { return new frmDataVivu(*v); });
    program.RegisterForm("frmGraph", [v](Program&) { return new frmGraph(*v); });
    program.RegisterForm("frmValues", [v](Program&) { return new frmValues(*v); });
    program.RegisterForm("frmDefScale", [](Program& prog) {
        DefScaleParams params;
        params.CommitTogether = true;
        return new frmDefScale(prog, prog.state().Scale, params);
    });
    program.RegisterForm("frmSetProbab", [v](Program& prog) {
        // The callback reads ProbabilityIndex when it runs, not when the dialog is made, and hands
        // both the shared state and this module's state to SelectProbability.
        return new frmSetProbab(prog,
                                [v, &prog] { SelectProbability(prog.state(), v->st, prog.state().ProbabilityIndex); });
    });
    program.RegisterForm("frmClipboard", [v](Program& prog) {
        // The detailed results of one regression: its table window loaded for it first.
        const auto values = [v](const QString& k) {
            // The table object is captured by value, because the returned ClipboardObject outlives
            // this call.
            const ClipboardObject table = TableObject("frmValues", "grdValues", ValuesTableOf);
            return ClipboardObject{"frmValues", [v, k, table](Program& p, Form& window, frmClipboard& dialog) {
                                       Form* shown = &window;
                                       // With table 1 on show and "2" asked for, the regression is
                                       // stored first and the window switched after, so that the
                                       // load sees the new value. The window is then looked up
                                       // again instead of using the reference passed in, and a
                                       // failed lookup ends the copy with false.
                                       if (v->st.ValuesRegression != k) {
                                           v->st.ValuesRegression = k;
                                           p.SwitchMainWindow("frmValues");
                                           shown = p.Find("frmValues");
                                           if (!shown) return false;
                                       }
                                       return table.Copy(p, *shown, dialog);
                                   }};
        };
        auto* dialog =
            new frmClipboard(prog,
                             {"graph", "table of main results", "tables of detailed results: 1st regression",
                              "tables of detailed results: 2nd regression"},
                             [&prog, values](frmClipboard& d) {
                                 // The four objects stand in the same order as the four option
                                 // texts above; a change to one list needs the same change in the
                                 // other.
                                 CopyObjectToClipboard(prog, d,
                                                       {PictureObject("frmGraph", "picGraph"),
                                                        TableObject("frmGraph", "grdResults", ResultsTableOf),
                                                        values("1"), values("2")});
                                 // A missing choice has been told; nothing else is in error.
                                 if (prog.state().InputStatus == "Error") prog.state().InputStatus.clear();
                             });
        dialog->SetComments(QString("The following objects can be copied to clipboard") + "\n" +
                                "for import into texts or graphics.",
                            QString("Procedure:") + "\n" + "Select one of the possible objects, change to the chosen" +
                                "\n" + "application and select menu position 'PASTE'");
        return dialog;
    });
}

// Needs both conditions for file 2: when both regressions come from one file SecondFileShown stays
// false, and even regression 2 is labelled with file 1.
void SetRegressionFileLabel(Form& window, QLabel* label, int flag, const VivuvadovState& vs) {
    const bool second = vs.ValuesRegression == "2" && vs.SecondFileShown;
    PlaceSubtitleLabel(window, label,
                       second ? "File 2  " + vs.SecondTable.FilePath : "File 1  " + vs.FirstTable.FilePath, flag);
}

QString ShownFileLabel(const VivuvadovState& vs) {
    return vs.SecondFileShown ? "File 2  " + vs.SecondTable.FilePath : "File 1  " + vs.FirstTable.FilePath;
}

// The label above must already have its final place and height, since the top is computed from
// them with a gap of 100 twips. With top 600 and height 300 above, this label lands at 1000. The
// top is set last so that it overrides the one PlaceSubtitleLabel gives.
void SetSecondFileLabel(Form& window, QLabel* label, QLabel* above, int flag, const VivuvadovState& vs) {
    PlaceSubtitleLabel(window, label, "File 2  " + vs.SecondTable.FilePath, flag);
    SetTopTwips(label, TopTwipsOf(above) + HeightTwipsOf(above) + 100);
}

namespace {

// The data window on show again; a table its load refuses brings the title page back.
void ShowDataWindow(Program& p) {
    // The title page goes first and the switch comes next, because Accepted() reports the result
    // of the window's load. On refusal the status text is cleared too, so that it does not carry
    // over into the next command.
    SharedState& s = p.state();
    p.Unload("frmTitlePage");
    p.SwitchMainWindow("frmData");
    auto* data = p.Get<frmDataVivu>("frmData");
    if (!data || !data->Accepted()) {
        s.InputStatus.clear();
        p.Unload("frmData");
        p.Show("frmTitlePage");
    }
}

// Called at the start of each print command, so that positions and gaps given in twips hold and
// the text has its print colour whatever was drawn before.
void PreparePrinter(Program& program) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

} // namespace

// Starts again with file 1: the labels and the choice of regression file depend on this flag, and
// a value left from an earlier two-file run would name the wrong file.
void VivuvadovProgram::OpenFilesCommand() {
    st.SecondFileShown = false;
    program().Show("frmFiles");
}

// The return value tells whether the dialog is finished, not whether data was read: a refused or
// abandoned read also gives true.
bool VivuvadovProgram::FilesOkCommand(FileChoice choice) {
    if (choice == FileChoice::None) return false;
    // frmFiles shows itself again when it is deactivated, so it is unloaded before FilesOk or
    // another window can take the focus.
    program().Unload("frmFiles");
    const FilesOutcome out = FilesOk(state(), st, choice);
    if (out.Result != FilesOutcome::ShowDataWindow) {
        // Nothing read: where no main window is left (a refused run) the title page comes back.
        if (!program().CurrentMainWindow()) program().Show("frmTitlePage");
        return true;
    }
    // Clears rounding left on the second table by an earlier run, before the data window is
    // loaded.
    st.SecondTable.RoundingOn = false;
    ShowDataWindow(program());
    return true;
}

void VivuvadovProgram::FilesExitCommand() {
    program().Unload("frmFiles");
    // After a refused run the data window is gone: the title page, not an empty desktop.
    if (!program().CurrentMainWindow()) program().Show("frmTitlePage");
}

// Works in two stages: GridClick judges the click and updates the state, and its outcome selects
// the window action. Computed alone leaves the first switch and goes on to the result of the run;
// the other outcomes return from it.
void VivuvadovProgram::ColumnClick(int c) {
    Program& p = program();
    const ClickOutcome out = GridClick(state(), st, c);
    auto* data = p.Get<frmData>("frmData");
    switch (out.Result) {
    case ClickOutcome::Nothing: return;
    case ClickOutcome::Confirmed:
        if (data) data->SetProceed(st.ProceedText);
        return;
    // The old window is unloaded first so that a fresh one is filled from the table now on show.
    // The pointer data must not be used after an unload.
    case ClickOutcome::ReloadDataWindow:
        p.Unload("frmData");
        ShowDataWindow(p);
        return;
    case ClickOutcome::ShowTitlePage:
        p.Unload("frmData");
        p.Show("frmTitlePage");
        return;
    case ClickOutcome::Computed: break;
    }
    switch (out.Run.Result) {
    case RunOutcome::ShowGraph: p.SwitchMainWindow("frmGraph"); return;
    // An empty prompt leaves the text in the window as it is.
    case RunOutcome::StayInDataWindow:
        if (data && !st.ProceedText.isEmpty()) data->SetProceed(st.ProceedText);
        return;
    case RunOutcome::ReloadDataWindow:
        p.Unload("frmData");
        ShowDataWindow(p);
        return;
    case RunOutcome::ShowFileChoice:
        p.Unload("frmData");
        p.Show("frmFiles");
        return;
    }
}

// Asks until the answer parses or is given up. An "InputError" status is cleared and the question
// repeated, while a missing or empty answer returns with both tables unchanged and no reload.
void VivuvadovProgram::RoundCommand() {
    SharedState& s = state();
    for (;;) {
        const QString answer = s.Ask().InputBox(program().RoundPrompt());
        ParseResult r = ParseNumber(answer, s);
        if (s.InputStatus == "InputError") {
            s.InputStatus.clear();
            continue;
        }
        if (!r || r->isEmpty()) return;
        // One switch and one digit count serve both tables.
        Program::ApplyRoundAnswer(st.FirstTable, LeadingNumberValue(*r));
        st.SecondTable.RoundingOn = st.FirstTable.RoundingOn;
        st.SecondTable.RoundingDigits = st.FirstTable.RoundingDigits;
        break;
    }
    // Loads the current window again so that it picks up the new rounding settings.
    program().ReloadCurrentMainWindow();
}

void VivuvadovProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }

// The regression is stored before the switch because the window's file label and its menu view
// both depend on it. A call with "2" leads to the view "frmValues 2".
void VivuvadovProgram::DisplayValues(const QString& regression) {
    st.ValuesRegression = regression;
    program().SwitchMainWindow("frmValues");
}

// Prints from the live graph window, whose labels and results grid supply the texts. If another
// window is current it switches to the graph first, and gives false when that leaves no graph
// window.
bool VivuvadovProgram::PrintGraphCommand() {
    Program& p = program();
    PreparePrinter(p);
    auto* graph = p.Get<frmGraph>("frmGraph");
    if (!graph || p.CurrentMainWindow() != graph) {
        p.SwitchMainWindow("frmGraph");
        // Fetched again because the first lookup may have found nothing, or a window the switch
        // has replaced.
        graph = p.Get<frmGraph>("frmGraph");
        if (!graph) return false;
    }
    SharedState* s = &state();
    VivuvadovState* vs = &st;
    const QWidget* window = graph;
    GraphAndResultsPage page;
    // The title block: title, file 1 and, once read, file 2.
    page.Head = [s, window](Canvas& c) {
        // Finds each label by object name and skips a missing or hidden one, so a run with a
        // single file prints no line for file 2. PrintCenteredLine moves down the page, which
        // makes the order of the calls the printed order.
        const auto line = [&](const char* name) {
            auto* label = window->findChild<QLabel*>(name);
            if (label && !label->isHidden()) PrintCenteredLine(c, s->Page, *label, label->text());
        };
        line("lblTitle");
        line("lblFile");
        line("lblFile2");
        c.CurrentY += 300;
    };
    // Page and screen use the same scale and the same drawing routine, so a range changed under
    // Scale applies to the printout too; the target passed below selects the line widths.
    page.Scale = &s->Scale;
    page.Draw = [s, vs](Canvas& c) { DrawRidedizozionGraph(c, GraphTarget::Printer, *s, *vs); };
    return PrintGraphAndResults(p, graph->Results(), page);
}

bool VivuvadovProgram::PrintValuesCommand(const QString& regression) {
    Program& p = program();
    PreparePrinter(p);
    st.ValuesRegression = regression;
    const bool printed = PrintDetailedResultsTable(p, "frmValues");
    // The status is cleared after the printed flag is taken, so it neither alters the return value
    // nor lingers into the next command.
    if (state().InputStatus == "SetupPrinter") state().InputStatus.clear();
    return printed;
}

bool VivuvadovProgram::PrintDataCommand() {
    Program& p = program();
    PreparePrinter(p);
    // The pages are headed by the file of the table on show, not by file 1 above it.
    const bool printed = PrintRawDataTable(p, "frmData", "grdData", {}, ShownFileLabel(st));
    if (state().InputStatus == "SetupPrinter") state().InputStatus.clear();
    return printed;
}

} // namespace qv::vivuvadov
