/*
 * Builds the data-file editor's shell parameters and menu table and carries out the commands
 * behind the menus. A menu closure calls a command method, which changes the shared table or the
 * editor's record st_ and then hands the work to the data window or has the Program load a window.
 * st_.EditMode outlives the windows, so commands set it before they open or reload one. dataView_
 * selects which menu states apply while the data window is shown. Commands that work through the
 * data window look it up at each call and do nothing when it is absent.
 */
#include "reze/Reze.h"
#include "AskSaveModifiedTable.h"
#include "NumberText.h"
#include "RezeFile.h"
#include "Shell.h"
#include "TableDescription.h"
#include "frmClipboard.h"
#include "reze/TableEdit.h"
#include "reze/Transforms.h"
#include "reze/frmDataReze.h"
#include "reze/frmNewFile.h"
#include <QClipboard>
#include <QGuiApplication>
#include <cmath>

namespace qv::reze {

namespace {
// MenuStates() derives its lists from these names, so a top menu missing here would not be
// switched with the others.
const char* const kTopMenus[] = {"mnuFile", "mnuInput", "mnuModify", "mnuTransform", "mnuOptions", "mnuOutput"};
} // namespace

ProgramParams RezeParams() {
    ProgramParams p;
    p.Name = "Reze";
    p.MainWindowName = "mdiData";
    p.Caption = "TALV Reze";
    p.FeatureLines = {
        "-  Easy loading of existing data files.",
        "",
        "-  Easy creation of new data files.",
        "",
        "-  Possibiliy to:",
        "   * add or delete rows or columns",
        "   * change individual data entries",
        "   * transform data using any of the following functions:",
        "     log, exp, square, square root, add noise, ...",
        "   * transpose the data table (exchange rows and columns).",
        "",
        "-  Print the data table on a selected printer.",
        "",
        "-  Round and format data for printing.",
    };
    p.ReferenceLine = "   * transpose the data table (exchange rows and columns).";
    p.FeatureTextGap = 500;
    p.Credits = SuiteCredits("Data files:\ncreate, edit,\ntransform, transpose\nand import");
    p.SetsGraphLengths = false;
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded to !";
    p.DataTitle = "Display of Reze";
    p.CloseItem = "mnuCloseDataItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    // The same items and menus are off in the "frmTitlePage" entry of MenuStates(); a change to
    // one list belongs in the other too.
    p.TitlePageMenusOff = {"mnuSaveItem",  "mnuSaveAsItem", "mnuInput", "mnuModify",
                           "mnuTransform", "mnuOptions",    "mnuOutput"};
    return p;
}

// Items that the shared Program handles capture p, the editor's own capture r. The closures run
// long after this method has returned, so both are copied pointers, not references to locals.
std::vector<MenuSpec> RezeProgram::Menus() {
    Program* p = &program();
    RezeProgram* r = this;
    // Wraps a member function without arguments as a menu action; r and f are captured by value,
    // because the helper itself is gone when the item is clicked.
    const auto cmd = [r](void (RezeProgram::*f)()) { return [r, f] { (r->*f)(); }; };
    const auto mode = [r](const char* m) { return [r, m] { r->ModeCommand(m); }; };
    std::vector<MenuItemSpec> transforms;
    // The transform items come from the same specification list that TransformCommand() searches,
    // so a new entry there gets its menu item here. The mode is copied into the closure.
    for (const TransformSpec& t : TransformSpecs()) {
        const QString m = t.Mode;
        transforms.push_back({t.Item, t.Caption, [r, m] { r->TransformCommand(m); }});
    }
    // Transpose stands apart from the loop: it works on the whole table at once and needs neither
    // a constant nor a mode of the data window.
    transforms.push_back({"mnuTransposeItem", "R(i,j) -> T(j,i)", cmd(&RezeProgram::TransposeCommand)});
    return {
        {"mnuFile",
         "File",
         {{"mnuNewItem", "New", cmd(&RezeProgram::NewCommand)},
          {"mnuOpenItem", "Open", cmd(&RezeProgram::OpenCommand)},
          {"mnuSaveItem", "Save", cmd(&RezeProgram::SaveCommand)},
          {"mnuSaveAsItem", "Save as", cmd(&RezeProgram::SaveAsCommand)},
          {"mnuCloseFileItem", "Close File", cmd(&RezeProgram::CloseFileCommand)},
          {"mnuCloseDataItem", "Close REZE", cmd(&RezeProgram::CloseRezeCommand)}}},
        {"mnuInput",
         "Input Reze",
         {{"mnuRowByRowItem", "Row By Row", mode("RowByRow")},
          {"mnuColByColItem", "Column by Column", mode("ColByCol")},
          {"mnuInstructionsItem", "Instructions for Import Reze from Excel", cmd(&RezeProgram::InstructionsCommand)},
          {"mnuImportItem", "Import Reze from Excel", cmd(&RezeProgram::ImportCommand)}}},
        {"mnuModify",
         "Modify Table",
         {{"mnuChangeItem", "Change Item", mode("Change")},
          {"mnuAddRowItem", "Add Row", mode("AddRow")},
          {"mnuAddColItem", "Add Column", mode("AddCol")},
          {"mnuDelRowItem", "Delete Row", mode("DelRow")},
          {"mnuDelColItem", "Delete Column", mode("DelCol")}}},
        {"mnuTransform", "Transform", transforms},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font in Table", cmd(&RezeProgram::FontInTableCommand)},
          {"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuPrintTableItem", "Print Reze Table", [p] { p->PrintDataCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          // The choice is kept: the data table stays selected for the next copy.
          {"mnuClipboardItem", "Copy to Clipboard", [p] { p->Show("frmClipboard"); }}}},
    };
}

// The factories run when a window is first shown. "frmData" must keep this name, since
// DataWindow(), MenuStates() and the clipboard copy look the window up by it.
void RezeProgram::RegisterForms() {
    RezeProgram* r = this;
    program().RegisterForm("frmData", [r](Program&) { return new frmDataReze(*r); });
    program().RegisterForm("frmNewFile", [r](Program&) { return new frmNewFile(*r); });
    program().RegisterForm("frmClipboard", [](Program& pr) {
        return new frmClipboard(pr, {"data table"}, [&pr](frmClipboard& dialog) {
            CopyObjectToClipboard(pr, dialog, {TableObject("frmData", "grdData", DataTableOf)});
        });
    });
}

// Forgets the last file's name, change mark and mode, so that the next table does not inherit
// them. The cells themselves are not cleared here.
void RezeProgram::TitlePageDefaults() {
    SharedState& s = state();
    s.Table.Modified = false;
    s.Table.FilePath = "unnamed file";
    s.ExitStatus.clear();
    st_.EditMode.clear();
    st_.GridClickArmed = false;
}

RezeProgram::RezeProgram(Program& program) : ProgramModule(program) {
    // Without a clipboard the text is empty; ImportClipboardBlock() finds no lines in it and
    // answers with a refusal. Kept as a replaceable function so that another source can be set.
    ClipboardText = [] {
        const QClipboard* c = QGuiApplication::clipboard();
        return c ? c->text() : QString();
    };
}

// Null while the data window is not loaded, so callers must test the result.
frmDataReze* RezeProgram::DataWindow() { return program().Get<frmDataReze>("frmData"); }

// Each entry holds a window name as MenuView() returns it, then what is switched on, then what is
// switched off.
MenuStateTable RezeProgram::MenuStates() const {
    QStringList others; // the top menus but File
    for (const char* m : kTopMenus)
        if (QLatin1String(m) != QLatin1String("mnuFile")) others << m;
    const QStringList all = QStringList{"mnuFile"} + others;
    return {
        {"frmTitlePage",
         {"mnuFile", "mnuNewItem", "mnuOpenItem", "mnuCloseDataItem"},
         QStringList{"mnuSaveItem", "mnuSaveAsItem", "mnuCloseFileItem"} + others},
        {"frmData",
         all + QStringList{"mnuSaveItem", "mnuSaveAsItem", "mnuCloseFileItem", "mnuCloseDataItem"},
         {"mnuNewItem", "mnuOpenItem"}},
        // While an entry, change or transform runs, only its own buttons end it.
        {"frmData mode", {}, all},
        // An entry completed: the file can be saved; the rest waits for the window anew.
        {"frmData complete", {"mnuFile"}, others},
        {"frmNewFile",
         {"mnuFile", "mnuCloseDataItem"},
         others + QStringList{"mnuNewItem", "mnuOpenItem", "mnuSaveItem", "mnuSaveAsItem", "mnuCloseFileItem"}},
    };
}

// A view adds a word to the name: with dataView_ "mode", "frmData" becomes "frmData mode" and
// finds its own entry in MenuStates(). Other windows keep their plain name.
QString RezeProgram::MenuView(const QString& window) const {
    if (window == "frmData" && !dataView_.isEmpty()) return window + " " + dataView_;
    return window;
}

void RezeProgram::SetDataWindowView(const QString& view) {
    dataView_ = view;
    // Storing the view changes nothing on screen; the menus follow only when they are updated
    // here.
    program().UpdateMenus();
}

void RezeProgram::NewCommand() {
    DataTable& t = program().state().Table;
    t.RoundingOn = false;
    // Whatever a refused Open left, a new table has no name: Save cannot hit that file.
    t.FilePath = "unnamed file";
    program().SwitchMainWindow("frmNewFile");
}

void RezeProgram::OpenCommand() {
    st_.EditMode = "Open";
    program().OpenFileCommand();
}

void RezeProgram::SaveCommand() {
    WriteDataFile(program().state());
    if (frmDataReze* w = DataWindow()) w->UpdateFileLabel();
}

void RezeProgram::SaveAsCommand() {
    SaveDataFileAs(program().state());
    if (frmDataReze* w = DataWindow()) w->UpdateFileLabel();
}

// The flag tells the question whether the table stands transposed, which EditMode records until
// another command overwrites it.
bool RezeProgram::AskToSave() { return AskSaveModifiedTable(program().state(), st_.EditMode == "Transpose"); }

void RezeProgram::CloseFileCommand() {
    // Asked before anything is closed: when AskToSave() gives false, the file and its window stay
    // as they are.
    if (!AskToSave()) return;
    program().CloseFileCommand();
}

// No question is asked here, unlike in CloseFileCommand(): CanClose() asks it when the program
// closes, and a second one here would repeat it.
void RezeProgram::CloseRezeCommand() { program().CloseProgramCommand(); }

void RezeProgram::ModeCommand(const QString& mode) {
    if (frmDataReze* w = DataWindow()) w->StartMode(mode);
}

void RezeProgram::InstructionsCommand() {
    const QString text = QString("- Open your EXCEL spread sheet, mark the range of cells to import and") + "\n" +
                         "  select the COPY-command from the menu (or press CTRL-C)." + "\n" + "\n" +
                         "- Switch back to this program" + "\n" + "\n" +
                         "- Select option <Input Reze / Import Reze from Excel> in the menu" + "\n" + "\n" +
                         "- Indicate the top left cell of the range in the table where you would like" + "\n" +
                         "  to place the imported data (the table size is adjusted, if necessary).";
    program().state().MsgBox(text, OkOnly, "Instructions for Import from Excel");
}

void RezeProgram::ImportCommand() {
    if (frmDataReze* w = DataWindow()) w->StartImport();
}

// Asks until the answer is a number or the box is left empty. st_.TransformConstant is written
// only on success, so a cancelled command keeps the earlier value.
bool RezeProgram::AskConstant(const QString& prompt) {
    SharedState& s = program().state();
    for (;;) {
        const QString answer = s.Ask().InputBox(prompt);
        // An empty (or cancelled) box ends the command: otherwise there would be no way out.
        if (answer.isEmpty()) return false;
        const ParseResult r = ParseNumber(answer, s);
        if (s.InputStatus == "InputError") {
            // The error mark is cleared before asking again, so that the next answer is judged on
            // its own and nothing later sees a stale error.
            s.InputStatus.clear();
            continue;
        }
        if (!r || r->isEmpty()) continue;
        st_.TransformConstant = LeadingNumberValue(*r);
        return true;
    }
}

void RezeProgram::TransformCommand(const QString& mode) {
    frmDataReze* w = DataWindow();
    const TransformSpec* spec = FindTransform(mode);
    if (!w || !spec) return;
    QString description = spec->Description;
    // A null prompt marks a transform without a constant; it starts at once with its plain
    // description.
    if (spec->ConstantPrompt) {
        if (!AskConstant(spec->ConstantPrompt)) return;
        if (mode == "Clip") {
            // For Clip the stored constant is a power of ten, not the typed number. A digit of 3
            // is kept as 1000, and the description works it back: log10(1000) = 3, "3 significant
            // digits". Rounding removes the small error of the logarithm.
            const int digit = ClipDigit(st_.TransformConstant);
            st_.TransformConstant = std::pow(10.0, digit);
            description += GeneralNumberText(std::round(std::log10(st_.TransformConstant))) + " significant digits";
        } else if (mode == "Noise") {
            description += GeneralNumberText(st_.TransformConstant) + " % noise";
        } else {
            description += GeneralNumberText(st_.TransformConstant);
        }
    }
    w->StartTransform(mode, description);
}

void RezeProgram::TransposeCommand() {
    if (!DataWindow()) return;
    // The table is turned before the window is reloaded, because its row and column counts change
    // places and the grid has to be built anew. The mode is also set first, and an armed grid
    // click from an earlier mode is dropped.
    TransposeTable(program().state().Table, st_.Backup);
    st_.EditMode = "Transpose";
    st_.GridClickArmed = false;
    program().ReloadCurrentMainWindow();
}

void RezeProgram::FontInTableCommand() {
    SharedState& s = program().state();
    // The dialog works on a copy, so cancelling leaves the font in use untouched. Only name, size
    // and boldness are taken over; other settings of MainFont stay.
    FontSpec chosen = s.MainFont;
    if (!s.Ask().ChooseFont(chosen)) return;
    s.MainFont.Name = chosen.Name;
    s.MainFont.Size = chosen.Size;
    s.MainFont.Bold = chosen.Bold;
    // The window is unloaded and shown again so that the whole grid is built with the new font.
    // EditMode is set in between, so the new window opens as a plain display.
    program().Unload(program().CurrentMainWindow());
    st_.EditMode = "Open";
    program().Show("frmData");
}

} // namespace qv::reze
