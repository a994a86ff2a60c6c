/*
 * Connects the t-test of two means to the shared program shell: start parameters, menus, menu
 * states, window factories and commands. A menu lambda calls either a shared command of Program or
 * a method of DuomeanProgram, which mostly unloads and shows windows by name. Data from a file
 * pass from OpenCommand through frmData to ColumnsLoaded, which computes the results and shows
 * frmValues; typed data go through frmData2 instead. Menu states are looked up by a view name made
 * from the window, st.ManualEntry and the shared ViewMode, so MenuStates and MenuView have to
 * spell it alike.
 */
#include "duomean/Duomean.h"
#include "ClipboardPictures.h"
#include "DrawOneHeaderTable.h"
#include "FlexGrid.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RezeFile.h"
#include "duomean/Explanation.h"
#include "duomean/Output.h"
#include "duomean/Results.h"
#include "duomean/frmData2.h"
#include "duomean/frmDataTwoSets.h"
#include "duomean/frmGraph.h"
#include "duomean/frmValues.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include <QRadioButton>

namespace qv::duomean {

ProgramParams DuomeanParams() {
    ProgramParams p;
    p.Name = "Duomean";
    p.MainWindowName = "mdiDuomean";
    p.Caption = "Duomean";
    p.FeatureLines = {
        "-  Enter the mean (mean), the standard deviation (SD), and the",
        "   number of measurements (N) for the two data sets that are",
        "   to be compared.",
        "",
        "-  Entry of these 6 parameters can be done manually or by",
        "   choosing two vectors from an opened data file.",
        "",
        "-  The t-test is then performed. The appropriate models from among",
        "   the 5 found in the literature are automatically selected.",
        "",
        "-  The tests are carried out on the p = 0.05 level (two-tailed, 95%).",
        "",
        "-  Scan one of the six parameters in order to find the limit",
        "   between hypothesis H0 (the means are indistinguishable",
        "   and H1 (the means are different).",
    };
    // The same text as the entry of FeatureLines that opens the paragraph on the t-test; editing
    // one alone would leave the two different.
    p.ReferenceLine = "-  The t-test is then performed. The appropriate models from among";
    p.FeatureTextGap = 500;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "t-Test: Raw Reze";
    p.CloseItem = "mnuCloseDuomeanItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

DuomeanProgram::DuomeanProgram(Program& program) : ProgramModule(program) {}

// The actions capture the bare pointers p and m, so the menus may be used only while the program
// and this module exist.
std::vector<MenuSpec> DuomeanProgram::Menus() {
    Program* p = &program();
    DuomeanProgram* m = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuStartItem", "Enter Reze Manually", [m] { m->EnterManually(); }},
          {"mnuOpenItem", "Read Reze from File", [m] { m->OpenCommand(); }},
          {"mnuCloseFileItem", "Close Reze File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseDuomeanItem", "Close DUOMEAN", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round", [p] { p->RoundCommand(); }},
          {"mnuNewDataItem", "New Reze Sets", [m] { m->NewDataSets(); }},
          {"mnuChangeDataItem", "Change Reze Manually", [m] { m->ChangeData(); }},
          {"mnuChooseItem", "Choose New Vectors in File", [m] { m->ChooseNewVectors(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScanItem", "Scan", [m] { m->ShowWindow("frmGraph"); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispValuesItem", "Display Results of T-Test", [m] { m->ShowWindow("frmValues"); }},
          {"mnuReferencesItem", "References", [m] { m->ShowExplanation(ExplainReferences); }},
          {"mnuEquationsItem", "Equations", [m] { m->ShowExplanation(ExplainEquations); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintValuesItem", "Print Results", [m] { PrintResultsCommand(*m); }},
          {"mnuPrintGraphItem", "Print Current Scan", [m] { PrintCurrentScan(*m); }},
          {"mnuPrintReferencesItem", "Print References", [m] { m->PrintExplanation(ExplainReferences); }},
          {"mnuPrintEquationsItem", "Print Equations", [m] { m->PrintExplanation(ExplainEquations); }},
          {"mnuClipboardItem", "Copy to Clipboard",
           [m] {
               // The command comes first because the option button can be found only once the
               // dialog exists. If no dialog or button is found, nothing is changed.
               ClipboardCommand(m->program());
               // A scan can be copied once one has been chosen.
               if (Form* d = m->program().Find("frmClipboard"))
                   if (auto* o = d->findChild<QRadioButton*>("optClipboard(3)"))
                       o->setEnabled(!m->program().state().ViewMode.isEmpty());
           }}}},
    };
}

namespace {

// The views: the window, then " manual" for typed data, then " noscan" before any scan.
QString ViewOf(const QString& window, bool manual, bool noScan) {
    // Typed data before any scan in frmValues give "frmValues manual noscan". The order of the
    // suffixes is part of the name, so swapping them in one place would make lookups miss.
    return window + (manual ? " manual" : "") + (noScan ? " noscan" : "");
}

} // namespace

// Builds one row for each pairing of five windows with two data sources and two scan states, 5 x 2
// x 2 = 20 rows. A row holds the view name, the items switched on and the items switched off.
MenuStateTable DuomeanProgram::MenuStates() const {
    MenuStateTable table;
    // Items that the results and the scan window both switch on. mnuPrintGraphItem is kept out of
    // the list because in the results window it depends on whether there has been a scan.
    const QStringList outputs = {"mnuSetupPrinterItem",    "mnuSetupPrintItem",     "mnuPrintValuesItem",
                                 "mnuPrintReferencesItem", "mnuPrintEquationsItem", "mnuClipboardItem"};
    for (bool manual : {false, true}) {
        // Typed data can be replaced by a file; a file's data can be closed and chosen anew.
        const QStringList source =
            manual ? QStringList{"mnuOpenItem"} : QStringList{"mnuCloseFileItem", "mnuChooseItem"};
        const QStringList sourceOff =
            manual ? QStringList{"mnuCloseFileItem", "mnuChooseItem"} : QStringList{"mnuOpenItem"};
        for (bool noScan : {false, true}) {
            const QStringList scanPrint = noScan ? QStringList{} : QStringList{"mnuPrintGraphItem"};
            const QStringList scanPrintOff = noScan ? QStringList{"mnuPrintGraphItem"} : QStringList{};
            table.push_back({ViewOf("frmTitlePage", manual, noScan), {"mnuStartItem", "mnuOpenItem"}, {}});
            // Closing the file is offered for both data sources: OpenCommand leaves st.ManualEntry
            // as it was, so after typed data this window appears under its manual name although a
            // file is open.
            table.push_back({ViewOf("frmData", manual, noScan),
                             {"mnuCloseFileItem", "mnuData", "mnuRoundItem", "mnuChooseItem", "mnuOptions"},
                             {"mnuStartItem", "mnuOpenItem", "mnuNewDataItem", "mnuChangeDataItem", "mnuScanItem",
                              "mnuDisplay", "mnuOutput"}});
            // While values are being entered the other menus are off, and only the file command
            // that suits the present data source remains.
            table.push_back({ViewOf("frmData2", manual, noScan),
                             manual ? QStringList{"mnuOpenItem"} : QStringList{"mnuCloseFileItem"},
                             QStringList{"mnuStartItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"} +
                                 (manual ? QStringList{"mnuCloseFileItem"} : QStringList{"mnuOpenItem"})});
            table.push_back(
                {ViewOf("frmValues", manual, noScan),
                 QStringList{"mnuData", "mnuRoundItem", "mnuNewDataItem", "mnuChangeDataItem", "mnuOptions",
                             "mnuScanItem", "mnuDisplay", "mnuReferencesItem", "mnuEquationsItem", "mnuOutput"} +
                     outputs + source + scanPrint,
                 QStringList{"mnuStartItem", "mnuDispValuesItem"} + sourceOff + scanPrintOff});
            // The scan can be printed here whatever noScan says, and mnuScanItem is off because it
            // leads to this same window.
            table.push_back({ViewOf("frmGraph", manual, noScan),
                             QStringList{"mnuData", "mnuNewDataItem", "mnuChangeDataItem", "mnuOptions", "mnuDisplay",
                                         "mnuDispValuesItem", "mnuReferencesItem", "mnuEquationsItem", "mnuOutput",
                                         "mnuPrintGraphItem"} +
                                 outputs + source,
                             QStringList{"mnuStartItem", "mnuRoundItem", "mnuScanItem"} + sourceOff});
        }
    }
    return table;
}

// Reads the state at the moment of the call, so st.ManualEntry and ViewMode have to be up to date
// before a view is asked for.
QString DuomeanProgram::MenuView(const QString& window) const {
    return ViewOf(window, st.ManualEntry, program().state().ViewMode.isEmpty());
}

void DuomeanProgram::TitlePageDefaults() { program().state().ViewMode = NoScan; }

// The factories run when a window is needed, not now. They keep the pointer m, and the new window
// is handed to the caller.
void DuomeanProgram::RegisterForms() {
    Program& program = this->program();
    DuomeanProgram* m = this;
    program.RegisterForm("frmData", [m](Program&) { return new frmDataTwoSets(*m); });
    program.RegisterForm("frmData2", [m](Program&) { return new frmData2(*m); });
    program.RegisterForm("frmValues", [m](Program&) { return new frmValues(*m); });
    program.RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    // The mode is read when the window is made. An open window therefore keeps its old text, which
    // is why ShowExplanation unloads it before showing it again.
    program.RegisterForm("frmComment", [m](Program& prog) { return new ExplanationWindow(prog, m->ExplanationMode); });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        return new frmClipboard(
            prog, {"data table", "table: outcome of t-test", "graph: current scan"}, [&prog](frmClipboard& dialog) {
                // The results window's two tables, each by its own renderer.
                const auto table = [](const char* grid, auto draw) {
                    // Copies only after the grid was found and drawn; otherwise false is returned
                    // with the clipboard call not reached. The grid name is held as a plain
                    // pointer, which is sound only for string literals such as those passed below.
                    return ClipboardObject{"frmValues", [grid, draw](Program& p, Form& w, frmClipboard& d) {
                                               auto* g = w.findChild<FlexGrid*>(grid);
                                               if (!g || !draw(p.state(), *g, d.Picture())) return false;
                                               CopyPictureToClipboard(p, d.Picture());
                                               return true;
                                           }};
                };
                // The objects stand in the order of the three labels given to the dialog: data
                // table, outcome, scan. Reordering one list means reordering the other.
                CopyObjectToClipboard(prog, dialog,
                                      {table("grdData", DrawOneHeaderTable), table("grdValues", DrawVariantTable),
                                       PictureObject("frmGraph", "picGraph")});
            });
    });
}

// ManualEntry is set before frmData2 is shown, so that its view name already carries " manual".
// Only the title page needs unloading, since mnuStartItem is switched on in no other view.
void DuomeanProgram::EnterManually() {
    st.ManualEntry = true;
    EntryReturn = "frmTitlePage";
    program().Unload("frmTitlePage");
    program().Show("frmData2");
}

void DuomeanProgram::OpenCommand() {
    Program& p = program();
    SharedState& s = p.state();
    const QString path = s.Ask().OpenFileName("data-files (*.dat)|*.dat|all files (*.*)|*.*");
    // A cancelled file dialog ends here, before any window or state has been touched.
    if (path.isEmpty()) return;
    p.Show("frmBackground");
    // The path is taken only with a table read from it.
    if (!OpenDataFile(s, path)) {
        // After a failed read the former main window is brought back over the background; without
        // one, nothing more is shown.
        if (Form* current = p.CurrentMainWindow()) p.Show(current->Name());
        return;
    }
    p.Unload(p.CurrentMainWindow());
    // Unloaded by its own name as well, so that it goes even when it is not what CurrentMainWindow
    // returns.
    p.Unload("frmTitlePage");
    s.ViewMode = NoScan;
    p.Show("frmData");
    // The data window reports a failure through the shared InputStatus, so it can be tested only
    // after Show. The status is cleared so that a later command does not take it for its own
    // error, and the user lands on the title page.
    if (s.InputStatus == "Error") {
        s.InputStatus.clear();
        p.Unload("frmData");
        p.Show("frmTitlePage");
    }
}

namespace {
// Without a main window the title page's name is given, so the entry window still has somewhere to
// return to.
QString NameOf(const Form* window) { return window ? window->Name() : QStringLiteral("frmTitlePage"); }
} // namespace

void DuomeanProgram::NewDataSets() {
    // The name is taken before the window is unloaded, because afterwards the pointer can no
    // longer be relied on.
    EntryReturn = NameOf(program().CurrentMainWindow());
    program().Unload(program().CurrentMainWindow());
    if (auto* f = qobject_cast<frmData2*>(program().Show("frmData2"))) f->ShowEmpty();
}

// Unlike NewDataSets, this leaves the main window loaded and the entry window filled; only the
// explanation window is closed.
void DuomeanProgram::ChangeData() {
    program().Unload("frmComment");
    EntryReturn = NameOf(program().CurrentMainWindow());
    program().Show("frmData2");
}

// No file is read again: the new columns are taken from the table already in the shared state.
void DuomeanProgram::ChooseNewVectors() {
    program().Unload(program().CurrentMainWindow());
    program().Show("frmData");
}

void DuomeanProgram::ShowWindow(const QString& name) { program().SwitchMainWindow(name); }

void DuomeanProgram::ShowExplanation(const QString& mode) {
    ExplanationMode = mode;
    program().Unload("frmComment");
    program().Show("frmComment");
}

void DuomeanProgram::PrintExplanation(const QString& mode) {
    // PrintExplanationCommand is given no mode as an argument, so the mode has to be stored before
    // the call. An open explanation window is closed first, as it may show the other text.
    ExplanationMode = mode;
    program().Unload("frmComment");
    PrintExplanationCommand(program());
}

// Expects both column numbers in st. On a refusal the data window stays open with the prompt of
// the step to repeat, and the earlier results remain; on success both windows are unloaded, so
// that frmValues is built afresh from the new results.
void DuomeanProgram::ColumnsLoaded() {
    SharedState& s = program().state();
    const LoadOutcome outcome = LoadTwoColumns(s, st);
    if (!outcome.Success) {
        s.MsgBox(outcome.Message, Exclamation);
        if (!outcome.ProceedText.isEmpty())
            if (auto* data = program().Get<frmData>("frmData")) data->SetProceed(outcome.ProceedText);
        return;
    }
    program().Unload("frmData");
    program().Unload("frmValues");
    program().Show("frmValues");
}

QString DuomeanProgram::FileLabelText() const { return DuomeanFileLabel(program().state().Table, st.ManualEntry); }

// Uses the same formats as ManualEntryTextsFor, so a value reads alike in both places; a change of
// digits here belongs there too.
QString DuomeanProgram::MeanText(double v) const {
    return st.ManualEntry ? PlainNumberText(v) : FormatSignificant(v, 5, 10);
}

QString DuomeanProgram::SdText(double v) const {
    return st.ManualEntry ? PlainNumberText(v) : FormatSignificant(v, 3, 8);
}

} // namespace qv::duomean
