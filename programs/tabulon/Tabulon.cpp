/*
 * Connects the Tabulon functions to the program framework: start parameters, menus, menu states,
 * window factories and the commands behind the menu items. The TabulonState t is what they share.
 * A Select command writes the function into t and rebuilds the graph window, and later commands,
 * menu states and table windows read the function from there. Windows and menu items are addressed
 * by name strings, which must agree between the parameters, the menus, the state table and
 * RegisterForms. Printing goes through the windows too: the window is shown first and its labels,
 * grid and results are then drawn on the printer's canvas.
 */
#include "tabulon/Tabulon.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "tabulon/FunctionGraph.h"
#include "tabulon/Output.h"
#include "tabulon/frmGraph.h"
#include "tabulon/frmTable.h"
#include <cmath>

namespace qv::tabulon {

// Collects the fixed settings of the program; nothing here depends on the selected function. The
// feature lines appear in the order given, with empty strings as spacing between the groups.
ProgramParams TabulonParams() {
    ProgramParams p;
    p.Name = "Tabulon";
    p.MainWindowName = "mdiTabulon";
    p.Caption = "Tabulon";
    p.FeatureLines = {
        "Calculate selected statistical functions",
        "",
        "Approximate critical Chi²-values as a function of f for various p",
        "-  plot lgt(Chi²) vs. lgt(f) for various p",
        "-  list Chi² for various combinations of p and f ",
        "",
        "Approximate critical F-values as a function of f1 and f2 for p=0.05 resp. 0.025",
        "-  plot lgt(F) vs. lgt(f1) as a function of f2 resp. vs. lgt(f2) as a function of f1",
        "-  list F for various combinations of f1 and f2",
        "   (both for p = 0.05 resp. 0.025)",
        "",
        "Approximate critical Student's t-values as a function of f for various p",
        "-  plot t or t/sqr(N) vs. lgt(f) for various p",
        "-  list t or t/sqr(N) for various combinations of f and p",
        "",
        "Approximate probability p as a function of f for various Student's t",
        "-  plot lgt(p) vs lgt(f)  for various t",
        "-  list p for various combinations of t and f",
        "",
        "Approximate and plot cumulative probability CP as a function of z",
        "",
        "Determine and plot probability density PD as a function of z",
        "",
        "Approximate and plot normalized deviation z as a function of CP",
    };
    // The title page is as wide as the first F line.
    p.ReferenceLine = "Approximate critical F-values as a function of f1 and f2 for p=0.05 resp. 0.025";
    p.Credits = {"Quorvane statistics suite",
                 "Statistics for\nanalytical chemistry:\nregression, calibration,\nvalidation, tests\nand tables",
                 "Version 0.1"};
    p.HasWeighting = false;
    p.HasProbability = false;
    p.OpensDataFiles = false;
    // These names refer to items and menus defined in Menus(), so renaming one there has to be
    // repeated here. The three menus switched off are the same as in the frmTitlePage row of
    // TabulonMenuStates.
    p.CloseItem = "mnuCloseTabulonItem";
    p.OpenItem = "mnuChiItem";
    p.TitlePageMenusOff = {"mnuOptions", "mnuDisplay", "mnuOutput"};
    p.ReportsLauncherFailure = true;
    return p;
}

TabulonProgram::TabulonProgram(Program& program) : ProgramModule(program) {}

// The actions hold plain pointers to the program and this module, so both must live as long as the
// menus do.
std::vector<MenuSpec> TabulonProgram::Menus() {
    Program* p = &program();
    TabulonProgram* m = this;
    // Makes the action for one Select item. The inner lambda copies the code, since the reference
    // parameter is gone by the time the item is clicked.
    const auto select = [m](const QString& code) { return [m, code] { m->SelectCommand(code); }; };
    return {
        {"mnuSelect",
         "Select",
         {{"mnuChiItem", "Chi squared", select(FunctionChi)},
          {"mnuFItem", "F", select(FunctionF)},
          {"mnuTItem", "Student's t", select(FunctionT)},
          {"mnuPItem", "Probability p", select(FunctionP)},
          {"mnuCPItem", "Cumulative Probabilities CP", select(FunctionCP)},
          {"mnuPDItem", "Probability Density PD", select(FunctionPD)},
          {"mnuZItem", "Normalized Deviation z", select(FunctionZ)},
          {"mnuCloseTabulonItem", "Close TABULON", [p] { p->CloseProgramCommand(); }}}},
        {"mnuOptions", "Options", {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph", [p] { p->SwitchMainWindow("frmGraph"); }},
          {"mnuDispValuesItem", "Display Values", [m] { m->ShowTable("frmValues"); }},
          {"mnuDispAccuracyItem", "Display Accuracy", [m] { m->DisplayAccuracyCommand(); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintGraphItem", "Print Graph", [m] { m->PrintGraph(); }},
          {"mnuPrintValuesItem", "Print Values", [m] { m->PrintTable("frmValues"); }},
          {"mnuPrintAccuracyItem", "Print Accuracy", [m] { m->PrintTable("frmAccuracy"); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// Builds one row per window. The graph row is completed first, then copied for the two table
// windows, and in each copy the window's own item moves to Off while "Display Graph" moves to On.
// For F, "Display Values" is on in the graph and accuracy rows and off in the values row.
qv::MenuStateTable TabulonMenuStates(const QString& function) {
    const bool values =
        function == FunctionChi || function == FunctionF || function == FunctionT || function == FunctionP;
    // "Display Accuracy" is on for all functions, because PD answers it with a message box. "Print
    // Accuracy" is off for PD, which has no table to print.
    MenuStateRow graph{
        "frmGraph", {"mnuOptions", "mnuDisplay", "mnuOutput", "mnuDispAccuracyItem"}, {"mnuDispGraphItem"}};
    (values ? graph.On : graph.Off) << "mnuDispValuesItem"
                                    << "mnuPrintValuesItem";
    (function == FunctionPD ? graph.Off : graph.On) << "mnuPrintAccuracyItem";
    // The table windows keep the graph window's items but show their own table as the current one.
    MenuStateRow valuesRow = graph, accuracy = graph;
    // The copies are changed only after the function's items are in the graph row; an item added
    // to graph below this point would be missing in both table windows.
    valuesRow.View = "frmValues";
    accuracy.View = "frmAccuracy";
    valuesRow.On.removeAll("mnuDispValuesItem");
    valuesRow.Off << "mnuDispValuesItem";
    valuesRow.Off.removeAll("mnuDispGraphItem");
    valuesRow.On << "mnuDispGraphItem";
    accuracy.On.removeAll("mnuDispAccuracyItem");
    accuracy.Off << "mnuDispAccuracyItem";
    accuracy.Off.removeAll("mnuDispGraphItem");
    accuracy.On << "mnuDispGraphItem";
    return {{"frmTitlePage", {}, {"mnuOptions", "mnuDisplay", "mnuOutput"}}, graph, valuesRow, accuracy};
}

// Worked out from the current function at each call, so t must be updated before the states are
// applied.
qv::MenuStateTable TabulonProgram::MenuStates() const { return TabulonMenuStates(t.SelectedFunction); }

// DragMove ignores mouse moves while DragReady is false, so the flag has to be set before a curve
// can be dragged.
void TabulonProgram::TitlePageDefaults() {
    state().InputStatus.clear();
    t.DragReady = true;
}

// Registers factories, not windows: each form is created when its factory runs and so reads the
// state of that moment. The values and accuracy windows share the class frmTable and differ in the
// flag, which is true for accuracy.
void TabulonProgram::RegisterForms() {
    TabulonProgram* m = this;
    program().RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    program().RegisterForm("frmValues", [m](Program&) { return new frmTable(*m, false); });
    program().RegisterForm("frmAccuracy", [m](Program&) { return new frmTable(*m, true); });
    program().RegisterForm("frmClipboard", [m](Program& prog) {
        // The options are those of the function selected when the dialog is loaded.
        auto* dialog = new frmClipboard(prog, ClipboardOptions(m->t.SelectedFunction),
                                        [m](frmClipboard& d) { CopyTabulonObject(*m, d); });
        dialog->SetSubtitle("Currently calulated is: ***" + m->t.SelectedFunction + "***");
        return dialog;
    });
}

// Any window name passed here must be registered in RegisterForms. Unloading first matters because
// SelectCommand replaces the graph window alone, so a table window still loaded may hold the
// previous function's table.
void TabulonProgram::ShowTable(const QString& window) {
    Program& p = program();
    // A table window is built anew from the current function.
    if (p.IsLoaded(window)) p.Unload(window);
    p.SwitchMainWindow(window);
}

// In the message box case the current window stays where it is.
void TabulonProgram::DisplayAccuracyCommand() {
    if (!HasAccuracyWindow(t.SelectedFunction)) {
        state().MsgBox(PdAccuracyText(), Information, PdAccuracyTitle);
        return;
    }
    ShowTable("frmAccuracy");
}

// Prints title block, graph, comment and results on one page, from top to bottom. The graph window
// is made current first, because the title block, the comment label and the result lines are taken
// from it.
void TabulonProgram::PrintGraph() {
    Program& p = program();
    SharedState& s = p.state();
    p.SwitchMainWindow("frmGraph");
    Form* window = p.Find("frmGraph");
    if (!window) return;
    Printer& printer = p.printer();
    Canvas& c = printer.canvas();
    // The title block is placed in twips; after it the canvas changes to the graph's own units, so
    // the two parts cannot be swapped.
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleBlock(c, s.Page, *window);
    SetGraphPrintFont(printer, s.Page);
    // If the graph cannot be scaled to the page, the title block is already on the canvas, so the
    // whole job is dropped instead of being printed half done.
    if (!SetPrinterGraphScale(printer, s.Page, t.Scale, s.PrinterScale)) {
        printer.KillDoc();
        return;
    }
    DrawFunctionGraph(c, s, t, PrintedLineWidth(s.Page), PrintedThickLineWidth(s.Page));
    // Text positions after the graph count from the shifted origin, so this has to come after the
    // drawing and before the comment and the results.
    ShiftPrinterOriginAfterGraph(printer, t.Scale, s.PrinterScale);
    // The comment in its label's font, then the results as lines.
    if (auto* comment = window->findChild<QLabel*>("lblComment")) {
        c.SetFont(LabelFont(comment));
        for (const QString& line : comment->text().split('\n')) {
            c.CurrentX = 0;
            c.Print(line);
        }
        // An empty line separates the comment from the results.
        c.CurrentX = 0;
        c.Print(QString());
    }
    // Starts from the canvas font and takes over the main font's settings, so the results are not
    // printed in the comment's font.
    FontSpec font = c.Font();
    CopyFont(s.MainFont, font);
    c.SetFont(font);
    if (auto* graph = qobject_cast<frmGraph*>(window)) PrintResultsLines(c, graph->Results());
    c.ScaleTwips();
    printer.EndPage();
    // The graph was drawn on paper; the window's picture keeps its own curve memory.
    p.ReloadCurrentMainWindow();
}

void TabulonProgram::PrintTable(const QString& window) { PrintTable(window, program().printer()); }

// Rebuilds the table window for the current function, shows it, and prints from its grid and
// texts. The overload without a target passes the program's own printer. Functions without an
// accuracy table return before anything is started, and so does a window that is not a frmTable
// before its pages are laid out.
void TabulonProgram::PrintTable(const QString& window, PrintTarget& printer) {
    Program& p = program();
    if (window == "frmAccuracy" && !HasAccuracyWindow(t.SelectedFunction)) return;
    printer.canvas().ScaleTwips();
    printer.canvas().ForeColor = ColorPrintText;
    if (p.IsLoaded(window)) p.Unload(window);
    auto* table = qobject_cast<frmTable*>(ShowFormForPrint(p, window));
    if (!table) return;
    // ShowFormForPrint started the program's printer; the target starts the same way.
    StartTablePrint(p.state().Layout, printer.canvas());
    SharedState& s = p.state();
    const bool values = window == "frmValues";
    PagedTableHead head;
    head.WidthQuestion = GridPrintWidthQuestion();
    const bool fTable = values && t.SelectedFunction == FunctionF;
    // Row fitting differs for the F table with its two stacked blocks, so the flag is captured by
    // value and travels with head.
    head.FitRows = [fTable](TableLayout& layout, const GridSizes& sizes, int fixedRows, double currentY, int height) {
        return FitValueRowsToPage(layout, sizes, fixedRows, currentY, height, fTable);
    };
    // Chi's, T's and P's titles over the value columns stand above the frame.
    if (values && !fTable) head.RowsAboveFrame = 1;
    if (!values) {
        // The reference block under the table of every page, 1000 twips left of its left edge.
        const QStringList reference = table->Texts().Reference;
        auto* label = table->findChild<QLabel*>("lblRef");
        // Without the label the main font is used, and the width check below is skipped.
        const FontSpec font = label ? LabelFont(label) : s.MainFont;
        // The page must hold the block as wide as the window shows it.
        if (label && s.Page.PrintableWidth < WidthTwipsOf(label)) {
            s.MsgBox(ReferenceTooWide, Exclamation, "Print");
            printer.KillDoc();
            return;
        }
        // Runs later, from within the paged printing, so the lines and the font are captured as
        // copies. The block begins 500 twips under the table; with the table's left edge at 1500
        // its lines start at 500. CurrentX is set again for each line to keep them aligned.
        head.AfterTable = [reference, font](Canvas& printer, const TableLayout& layout) {
            printer.SetFont(font);
            printer.CurrentY = layout.TableBottom + 500;
            for (const QString& line : reference) {
                printer.CurrentX = layout.TableLeft - 1000;
                printer.Print(line);
            }
        };
    }
    PrintPagedTable(s, printer, *table, table->Grid(), table->PrintedTable(), head);
    // Ends a pending "SetupPrinter" status once the table is printed; any other status is left
    // alone.
    if (s.InputStatus == "SetupPrinter") s.InputStatus.clear();
}

// The state must change before the window is rebuilt, since frmGraph::Load takes its texts, scale
// and options from t.
void TabulonProgram::SelectCommand(const QString& code) {
    SelectFunction(t, code);
    Program& p = program();
    // The graph window is built anew for the new function.
    if (p.IsLoaded("frmGraph")) p.Unload("frmGraph");
    p.SwitchMainWindow("frmGraph");
}

} // namespace qv::tabulon
