/*
 * Ties the menus, dialogs, windows and printouts to one state, st. Opening a file starts the sets
 * afresh; once results exist, the graph and values windows can be shown, printed or copied.
 * st.InterpolationMode is 0 without an interpolation, above 0 with one, and 2 while a report page
 * is still open on the printer. Commands that print, close the file or drop the interpolation
 * therefore call EndReportPage first. ViewMode and st.ValuesSetIndex say what the values window
 * shows, so they are set before it is brought up.
 */
#include "thermorate/Thermorate.h"
#include "ClipboardPictures.h"
#include "DrawCentredHeaderTable.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RezeFile.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmData.h"
#include "frmSetupPrintRanges.h"
#include "frmTime.h"
#include "thermorate/StabilityGraphs.h"
#include "thermorate/StabilityPrinting.h"
#include "thermorate/StabilityTables.h"
#include "thermorate/frmDataThermo.h"
#include "thermorate/frmDefScaleTwo.h"
#include "thermorate/frmGraph.h"
#include "thermorate/frmInterpolation.h"
#include "thermorate/frmInterpolation2.h"
#include "thermorate/frmValues.h"
#include <QLineEdit>

namespace qv::thermorate {

ProgramParams ThermorateParams() {
    ProgramParams p;
    p.Name = "Thermorate";
    p.MainWindowName = "mdiThermorate";
    p.Caption = "Determine Thermorate Activation Energy";
    // Kept in variables because the same two texts go into the feature lines and into the list of
    // bold ones, and must agree to the letter.
    const QString bold1 = "   !!!  All concentration values have to be entered\t53!!!";
    const QString bold2 = "   !!!                            as %-of-nominal \t53!!!";
    p.FeatureLines = {
        "-  Arrange data by storage temperature, see QUELTA2.DAT:",
        "        TIME [months, days, ...] in first column,",
        "        corresponding ASSAY [%] in second column;",
        "   repeat in columns 3+4, etc, for other storage temperatures.",
        "",
        "-  Calculate linear regression over ASSAY vs. TIME for each",
        "   storage temperature.",
        "",
        "-  Plot resulting slopes in Thermorate diagram and",
        "   calculate THERMORATE ACTIVATION ENERGY.",
        "",
        "-  Print graphs, results and table of values for each temperature.",
        "   Temperatures must be in [\u00B0C].",
        "",
        "-  Interpolate shelf life for chosen temperatures and",
        "   assumed time-points for simulation.",
        "   Display and print interpolation results.",
        "",
        bold1,
        bold2,
    };
    p.BoldFeatureLines = {bold1, bold2};
    // Word for word one of the feature lines above; a change to one belongs in the other as well.
    p.ReferenceLine = "-  Print graphs, results and table of values for each temperature.";
    p.FeatureTextGap = 600;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Thermorate Activation Energy: Raw Reze";
    // These item names must match the ones given in Menus().
    p.CloseItem = "mnuCloseThermorateItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    // On the title page this leaves the File menu alone in use.
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

QString ThermorateTimeComment() {
    return "For a correct interpretation of the results, the correct dimension of the time unit must be defined. "
           "Select one of the possible time units !";
}

ThermorateProgram::ThermorateProgram(Program& program) : ProgramModule(program) {}

std::vector<MenuSpec> ThermorateProgram::Menus() {
    // The actions keep plain pointers, so the program and this module must outlive the menus.
    // Actions on p are commands shared by the suite's programs, those on t belong to this one. The
    // item names are also the keys used in MenuStates and with Enable, so a renamed item must be
    // changed there too.
    Program* p = &program();
    ThermorateProgram* t = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File", [t] { t->OpenFileCommand(); }},
          {"mnuCloseFileItem", "Close File", [t] { t->CloseFileCommand(); }},
          {"mnuCloseThermorateItem", "Close THERMORATE", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Set Temperatures", [t] { t->SetTemperaturesCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuTimeItem", "Define Time Dimension", [t] { t->TimeCommand(); }},
          {"mnuInterpolateYItem", "Interpolate Shelf Life", [t] { t->InterpolateCommand(); }},
          {"mnuClearItem", "Clear Interpolation", [t] { t->ClearInterpolationCommand(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph", [t] { t->DisplayGraph(); }},
          {"mnuDispResultsItem", "Display Table of Straightfit Statistics", [t] { t->DisplayResults(); }},
          {"mnuDispValuesItem", "Display Values for Each Temp.", [t] { t->DisplayValues(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [t] { t->PrintRawDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graphs", [t] { t->PrintGraphsCommand(); }},
          {"mnuPrintResultsItem", "Print Table of Straightfit Statistics", [t] { t->PrintResultsCommand(); }},
          {"mnuPrintValuesItem", "Print Values for Each Temp.", [t] { t->PrintValuesCommand(); }},
          {"mnuClipboardItem", "Copy to Clipboard",
           [t, p] {
               // ClipboardOk steps the index before it copies, so starting at 0 makes the first
               // transfer set 1.
               t->st.ValuesSetIndex = 0;
               ClipboardCommand(*p);
           }}}},
    };
}

namespace {
// These are keys of the menu table, not window names: one window has different menus according to
// its state. MenuView returns them and MenuStates lists them, so both must use the same constants.
const char* const kInterpolatingGraph = "frmGraph interpolating";
const char* const kResultsView = "frmValues Results";
const char* const kValuesView = "frmValues Values";
} // namespace

// Each entry gives a view, the items switched on and the items switched off. The lists are built
// up from what the views share, so a change to resultsOn or resultsOff reaches the graph and
// values views alike. The item for closing the program is in none of them and keeps its state.
MenuStateTable ThermorateProgram::MenuStates() const {
    const QStringList resultOutputs = {"mnuPrintGraphItem", "mnuPrintResultsItem", "mnuPrintValuesItem",
                                       "mnuClipboardItem"};
    const QStringList dataOn = {
        "mnuCloseFileItem", "mnuData",   "mnuRoundItem",     "mnuChooseItem",       "mnuOptions",       "mnuFontsItem",
        "mnuTimeItem",      "mnuOutput", "mnuPrintDataItem", "mnuSetupPrinterItem", "mnuSetupPrintItem"};
    // The Display menu is off as a whole, so its three items need no entry of their own here.
    const QStringList dataOff =
        QStringList{"mnuOpenItem", "mnuScaleItem", "mnuInterpolateYItem", "mnuClearItem", "mnuDisplay"} + resultOutputs;
    const QStringList resultsOn = QStringList{"mnuCloseFileItem",    "mnuData",          "mnuChooseItem",
                                              "mnuOptions",          "mnuFontsItem",     "mnuTimeItem",
                                              "mnuInterpolateYItem", "mnuDisplay",       "mnuOutput",
                                              "mnuSetupPrinterItem", "mnuSetupPrintItem"} +
                                  resultOutputs;
    // With results shown, rounding and the raw data printout are off; Set Temperatures stays on
    // and leads back to the data window, where both are available.
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    const QStringList graphOn = resultsOn + QStringList{"mnuScaleItem", "mnuDispResultsItem", "mnuDispValuesItem"};
    // The item that would show the view already in front is off, here and in both values views.
    const QStringList graphOff = resultsOff + QStringList{"mnuDispGraphItem"};
    const QStringList valuesOn = resultsOn + QStringList{"mnuDispGraphItem"};
    const QStringList valuesOff = resultsOff + QStringList{"mnuScaleItem", "mnuClearItem"};
    return {
        // The time unit can be chosen before there are results to complete.
        {"frmData", dataOn, dataOff},
        {"frmGraph", graphOn, graphOff + QStringList{"mnuClearItem"}},
        {kInterpolatingGraph, graphOn + QStringList{"mnuClearItem"}, graphOff},
        {kResultsView, valuesOn + QStringList{"mnuDispValuesItem"}, valuesOff + QStringList{"mnuDispResultsItem"}},
        {kValuesView, valuesOn + QStringList{"mnuDispResultsItem"}, valuesOff + QStringList{"mnuDispValuesItem"}},
    };
}

// Any mode above 0 counts as interpolating, so the Clear item also stays on while a report page is
// open. For the values window every ViewMode other than "Values" gets the results menus. Other
// windows go by their own name.
QString ThermorateProgram::MenuView(const QString& window) const {
    if (window == "frmGraph" && st.InterpolationMode > 0) return kInterpolatingGraph;
    if (window == "frmValues") return program().state().ViewMode == "Values" ? kValuesView : kResultsView;
    return window;
}

namespace {

// The suite's print setup dialog, opened with the ranges of one graph scale and adding the largest
// lengths at which both graphs still share a page. PrintStabilityGraphs refuses by the same
// limits, so the dialog and the refusal agree.
class SetupPrintJop : public frmSetupPrintRanges {
public:
    SetupPrintJop(Program& program, const GraphScale& scale)
        : frmSetupPrintRanges(program, FormattedXPlainYRanges(scale)) {}
    // The base class loads first, so that the caption set here is the one that stays and the limit
    // fields can be found.
    void Load() override {
        frmSetupPrintRanges::Load();
        SetCaption("Setup Print Jop");
        ShowTwoGraphLimits();
    }

private:
    // The limits beside the graph lengths leave room for two graphs on one page.
    void ShowTwoGraphLimits() {
        SharedState& s = program().state();
        const TwoGraphLimits limits = TwoGraphPageLimits(s.Page, program().printer().Orientation());
        // The limits are in twips and are shown in the page's unit: at 567 twips per unit a limit
        // of 5670 reads 10. Without a valid factor they are shown in twips, which avoids a
        // division by zero.
        const double perUnit = s.Page.TwipsPerUnit > 0 ? s.Page.TwipsPerUnit : 1;
        if (auto* x = findChild<QLineEdit*>("txtXLimit")) x->setText(FormatSignificant(limits.X / perUnit, 3, 8));
        if (auto* y = findChild<QLineEdit*>("txtYLimit")) y->setText(FormatSignificant(limits.Y / perUnit, 3, 8));
    }
};

} // namespace

// The functions run when a window is first needed, not here, so the time unit and graph scale they
// pass on are those of that moment. Some names, such as "frmDefScale", stand for this program's
// own class, so a command that asks for the name gets the right window.
void ThermorateProgram::RegisterForms() {
    Program& program = this->program();
    ThermorateProgram* t = this;
    program.RegisterForm("frmData", [t](Program&) { return new frmDataThermo(*t); });
    program.RegisterForm("frmGraph", [t](Program&) { return new frmGraph(*t); });
    program.RegisterForm("frmValues", [t](Program&) { return new frmValues(*t); });
    program.RegisterForm("frmDefScale", [t](Program&) { return new frmDefScaleTwo(*t); });
    program.RegisterForm("frmInterpolation", [t](Program&) { return new frmInterpolation(*t); });
    program.RegisterForm("frmInterpolation2", [t](Program&) { return new frmInterpolation2(*t); });
    // The dialog hands its choice to TimeDialogOk, which decides whether it closes.
    program.RegisterForm("frmTime", [t](Program& prog) {
        return new frmTime(prog, t->st.Unit,
                           {ThermorateTimeComment(), [t](std::optional<int> option) { t->TimeDialogOk(option); }});
    });
    program.RegisterForm("frmSetupPrint", [t](Program& prog) { return new SetupPrintJop(prog, t->st.AssayTimeScale); });
    program.RegisterForm("frmClipboard", [t](Program& prog) {
        // The order of these texts fixes the option numbers that ClipboardOk tests: 1 right graph,
        // 2 left graph, 3 statistics, 4 values.
        return new frmClipboard(
            prog, {"right hand graph", "left hand graph", "table of Straightfit statistics", "values for each temp."},
            [t](frmClipboard& dialog) { t->ClipboardOk(dialog); });
    });
}

void ThermorateProgram::OpenFileCommand() {
    // When reading fails the function returns before st is touched, so the sets and results of the
    // former file are kept.
    program().OpenFileCommand([this](SharedState& s, const QString& path) {
        if (!OpenDataFile(s, path)) return false;
        // A new table: the sets, their temperatures and the results of the last one start afresh.
        StartStabilitySets(s.Table, st);
        st.Results.Rows.clear();
        st.InterpolationMode = 0;
        st.InterpolationReady = 0;
        return true;
    });
}

void ThermorateProgram::CloseFileCommand() {
    // The interpolation's windows belong to the file; a report page still open is printed.
    EndReportPage();
    // Unloaded only after the page has ended, because EndReportPage still reports to
    // frmInterpolation2.
    program().Unload("frmInterpolation");
    program().Unload("frmInterpolation2");
    program().CloseFileCommand();
}

void ThermorateProgram::SetTemperaturesCommand() {
    // The report page still open goes with the interpolation's windows: printed, not lost.
    EndReportPage();
    program().Unload("frmInterpolation");
    program().Unload("frmInterpolation2");
    program().SwitchMainWindow("frmData");
}

void ThermorateProgram::ShowTimeDialog() { program().Show("frmTime"); }

void ThermorateProgram::TimeCommand() { program().Show("frmTime"); }

// What an accepted unit does depends on whether there are results. Without any it is only stored
// and the user stays with the data entry; with results ApplyTimeUnit works on them and the graph
// follows. Either way a choice that is not accepted leaves the dialog open.
void ThermorateProgram::TimeDialogOk(std::optional<int> option) {
    if (st.Results.SetCount() == 0) {
        // Nothing to complete yet: the unit is kept and the data window goes on with the entry.
        if (ChooseTimeUnit(st.Unit, option, state())) program().Unload("frmTime");
        return;
    }
    if (!ApplyTimeUnit(state(), st, option)) return; // the dialog stays for a unit
    program().Unload("frmTime");
    program().SwitchMainWindow("frmGraph");
}

void ThermorateProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }

void ThermorateProgram::DisplayResults() {
    // Set before the switch, because MenuView picks the menus by it.
    state().ViewMode = "Results";
    program().SwitchMainWindow("frmValues");
}

void ThermorateProgram::DisplayValues() {
    state().ViewMode = "Values";
    // Choosing this command again goes back to the first set, whichever one was shown last.
    st.ValuesSetIndex = 1;
    program().SwitchMainWindow("frmValues");
}

void ThermorateProgram::InterpolateCommand() { program().Show("frmInterpolation"); }

// Closing is never refused; this is the last chance to get an open report page printed.
bool ThermorateProgram::CanClose() {
    EndReportPage();
    return true;
}

// Can be called at any time: in modes other than 2 it does nothing. Dropping to mode 1 keeps the
// interpolation on view but marks the page as finished, so a second call does not end another
// page. The result window is told only if it exists, and callers that unload it must therefore do
// so afterwards.
void ThermorateProgram::EndReportPage() {
    if (st.InterpolationMode != 2) return;
    program().printer().canvas().ScaleTwips();
    program().printer().EndPage();
    st.InterpolationMode = 1;
    if (auto* result = program().Get<frmInterpolation2>("frmInterpolation2")) result->PageEnded();
}

void ThermorateProgram::ClearInterpolationCommand() {
    // Must come before the mode is set to 0, or the open page would no longer be recognised and
    // would stay unfinished.
    EndReportPage();
    st.InterpolationMode = 0;
    st.InterpolationReady = 0;
    program().Unload("frmInterpolation");
    program().Unload("frmInterpolation2");
    // The modes are already 0 here, so MenuView gives the plain graph menus with Clear off.
    program().SwitchMainWindow("frmGraph");
}

// Handles the three ways an interpolation can end. Refused time points change nothing, so the
// entry window stays as it is. A wish for other times closes both windows and opens the entry
// again. Otherwise the result goes to the graph and to its own window.
void ThermorateProgram::InterpolationDone(InterpolationOutcome outcome) {
    Program& p = program();
    if (outcome == InterpolationOutcome::NoSpread) return; // the time points were refused at Continue
    if (outcome == InterpolationOutcome::OtherTimesWanted) {
        st.InterpolationReady = 0;
        p.Unload("frmInterpolation2");
        // Unloaded before it is shown again, so that the entry begins with a new window.
        p.Unload("frmInterpolation");
        p.Show("frmInterpolation");
        return;
    }
    if (auto* graph = p.Get<frmGraph>("frmGraph")) graph->ShowInterpolation();
    // An existing result window is filled again; otherwise Show makes one, and the cast guards
    // against getting none or one of another type.
    if (auto* result = p.Get<frmInterpolation2>("frmInterpolation2")) {
        result->ShowResult();
    } else if (auto* shown = qobject_cast<frmInterpolation2*>(p.Show("frmInterpolation2"))) {
        shown->ShowResult();
    }
    p.Show("frmInterpolation2");
    // No main window is switched on this path, so the Clear item is turned on directly.
    p.Enable("mnuClearItem", true);
    // Set last, once the result is on view. A new file, Clear and a wish for other times put it
    // back to 0.
    st.InterpolationReady = -1;
}

// Each printout starts on a page of its own: a report page still open is printed first.
void ThermorateProgram::PrintRawDataCommand() {
    EndReportPage();
    PrintStabilityRawData(*this);
}

void ThermorateProgram::PrintGraphsCommand() {
    EndReportPage();
    PrintStabilityGraphs(*this);
}

void ThermorateProgram::PrintResultsCommand() {
    EndReportPage();
    // PrintStabilityTables reads the view from here, and the values window stays in it after the
    // printout.
    state().ViewMode = "Results";
    PrintStabilityTables(*this);
}

void ThermorateProgram::PrintValuesCommand() {
    EndReportPage();
    state().ViewMode = "Values";
    // Printing moves the index on and leaves it at the last set, so without this a second printout
    // would begin there.
    st.ValuesSetIndex = 1;
    PrintStabilityTables(*this);
}

// Copies one picture for each press of OK. The graphs are copied straight from their window, while
// the tables are first drawn into the dialog's own picture and copied only if that succeeded. The
// dialog is shown again at the end for the next choice.
void ThermorateProgram::ClipboardOk(frmClipboard& dialog) {
    Program& p = program();
    SharedState& s = state();
    s.ClipboardChoice = dialog.SelectedOption();
    if (s.ClipboardChoice == 0) {
        // Reported here; a status left set would stop a later command.
        s.MsgBox("No option selected, try again !", Exclamation);
        return;
    }
    // Taken down so that the Show below brings the window up anew, after the view and set for this
    // choice have been put in place.
    p.Unload(p.CurrentMainWindow());
    // Emptied first, so that a smaller table leaves nothing of the one before around it.
    dialog.Picture().Cls();
    const int choice = s.ClipboardChoice;
    QString complete = QString("\n") + "Transfer complete";
    if (choice == 1 || choice == 2) {
        p.Show("frmGraph");
        if (auto* graph = p.Get<frmGraph>("frmGraph"))
            CopyPictureToClipboard(p, choice == 1 ? graph->RightPicture() : graph->LeftPicture());
    } else if (choice == 3) {
        s.ViewMode = "Results";
        p.Show("frmValues");
        if (auto* values = p.Get<frmValues>("frmValues"))
            if (DrawCentredHeaderTable(s, values->ValuesGrid(), dialog.Picture(), 1))
                CopyPictureToClipboard(p, dialog.Picture());
    } else {
        s.ViewMode = "Values";
        // Each OK takes the next set. With three sets, the presses copy sets 1, 2 and 3; the first
        // two ask for a repeat, and the third puts the index back to 0, so a fourth would start
        // again at set 1.
        st.ValuesSetIndex += 1;
        p.Show("frmValues");
        if (auto* values = p.Get<frmValues>("frmValues"))
            if (RenderStabilityValuesTable(s, values->ValuesGrid(), dialog.Picture()))
                CopyPictureToClipboard(p, dialog.Picture());
        if (st.ValuesSetIndex < st.SetCount) {
            complete = "Transfer for " + QString::number(st.ValuesSetIndex) + ". group complete" + "\n" +
                       "Paste first chosen application, then repeat for next temperature by clicking on OK-button";
        } else {
            st.ValuesSetIndex = 0;
        }
    }
    p.Show("frmClipboard");
    dialog.ShowComplete(complete);
}

} // namespace qv::thermorate
