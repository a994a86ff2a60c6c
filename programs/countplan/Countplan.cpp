/*
 * Wires the Countplan module into the shared Program: start parameters, menus, menu states per
 * window, form factories and two print jobs. Menu entries and factories are closures, so nothing
 * in them runs until an item is chosen or a form is built. The plan's data sits in t, while the
 * probability index and page settings sit in the shared state; the print jobs draw on both.
 * StartCommand fills t before the graph window comes up. The print routines bring up the matching
 * window first, because the result rows and tables they print are taken from it.
 */
#include "countplan/Countplan.h"
#include "ClipboardPictures.h"
#include "DrawMergedTitleTable.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "NameValueLines.h"
#include "PrintFormTitle.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "countplan/NecessaryNGraph.h"
#include "countplan/frmGraph.h"
#include "countplan/frmLimits.h"
#include "countplan/frmValues.h"
#include "frmClipboard.h"
#include "frmSetProbab.h"
#include "frmSetupPrintRanges.h"
#include <cmath>

namespace qv::countplan {

// The item names given here, such as mnuOpenItem and mnuCloseCountplanItem, are plain strings that
// must match the names in Menus(); renaming one means changing both.
ProgramParams CountplanParams() {
    ProgramParams p;
    p.Name = "Countplan";
    p.MainWindowName = "mdiCountplan";
    p.Caption = "Calculate Necessary N";
    // Reverses a local copy for the feature text only. The frmSetProbab factory calls
    // ProbabilityOptions() again and so keeps the original order.
    QStringList available = ProbabilityOptions();
    std::reverse(available.begin(), available.end());
    p.FeatureLines = {
        "Determine necessary Number of measurements, given p, ",
        "SD and SL, such that a one-sided t-test will find the mean",
        "of N repeat measurements to be within specifications.",
        "",
        "-   set probability of error p",
        "-   set lower and/or upper specification limits SL",
        "-   set standard deviation SD",
        "-   plot N = f(Mean) and PD-curve of mean for selected p",
        "    (available p: " + available.join(", "),
        "     for one-sided test)",
        "",
        "Example for start up is:\t24Mean = 98.5",
        "\t24SD = 0.3",
        "\t24SL = 95.0 ... 100.0",
        "",
        "",
        "Equations used:\t18d    =   | Mean - SL |",
        "\t18d  >=    t(f,p) \u2022 SD / SQR(N)",
        "",
        "                where:\t18t(f,p)\t24:  Student's t",
        "\t18f\t24:  degree of freedom = N - 1",
    };
    p.ReferenceLine = "Determine necessary Number of measurements, given p, ";
    p.FeatureTextGap = 400;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.OpensDataFiles = false;
    p.CloseItem = "mnuCloseCountplanItem";
    p.OpenItem = "mnuOpenItem";
    p.TitlePageMenusOff = {"mnuOptions", "mnuDisplay", "mnuOutput"};
    p.ReportsLauncherFailure = true;
    return p;
}

CountplanProgram::CountplanProgram(Program& program) : ProgramModule(program) {}

// The actions capture raw pointers to the module and its program, so both must outlive the menus
// built from this list. Commands that need t go through the module, the others straight to the
// program.
std::vector<MenuSpec> CountplanProgram::Menus() {
    Program* p = &program();
    CountplanProgram* m = this;
    return {
        {"mnuSelect",
         "File",
         {{"mnuOpenItem", "Start", [m] { m->StartCommand(); }},
          {"mnuCloseCountplanItem", "Close COUNTPLAN", [p] { p->CloseProgramCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuSetPItem", "Select Probability of Error", [p] { p->Show("frmSetProbab"); }},
          {"mnuSetStdItem", "Set Experimental Standard Deviation", [m] { m->SetStandardDeviationCommand(); }},
          {"mnuSetSLItem", "Set Specification Limits and Tic Marks", [p] { p->Show("frmLimits"); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph", [p] { p->SwitchMainWindow("frmGraph"); }},
          {"mnuDispValuesItem", "Display Values", [p] { p->SwitchMainWindow("frmValues"); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintGraphItem", "Print Graph", [m] { m->PrintGraph(); }},
          {"mnuPrintValuesItem", "Print Values", [m] { m->PrintValues(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// Each row names a window, then the items that are on and those that are off. The title page
// offers only the start item; the graph and values windows turn that off and each offers the
// switch to the other, never to itself.
qv::MenuStateTable CountplanProgram::MenuStates() const {
    const QStringList windowMenus = {"mnuOptions", "mnuDisplay", "mnuOutput"};
    return {{"frmTitlePage", {"mnuOpenItem"}, windowMenus},
            {"frmGraph", windowMenus + QStringList{"mnuDispValuesItem"}, {"mnuOpenItem", "mnuDispGraphItem"}},
            {"frmValues", windowMenus + QStringList{"mnuDispGraphItem"}, {"mnuOpenItem", "mnuDispValuesItem"}}};
}

void CountplanProgram::TitlePageDefaults() { t.DragReady = true; }

void CountplanProgram::RegisterForms() {
    CountplanProgram* m = this;
    program().RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    program().RegisterForm("frmValues", [m](Program&) { return new frmValues(*m); });
    program().RegisterForm("frmLimits", [m](Program&) { return new frmLimits(*m); });
    // The print-job set-up shows the ranges of the graph's own scale.
    program().RegisterForm("frmSetupPrint", [m](Program& prog) {
        // The ranges are read from t.Scale when the factory runs, not at registration, so the
        // dialog gets the scale as it stands then.
        return new frmSetupPrintRanges(prog, FormattedXPlainYRanges(m->t.Scale));
    });
    program().RegisterForm("frmSetProbab", [](Program& prog) {
        // Every window computes its N as it loads: nothing to do before it is built anew.
        auto* dialog = new frmSetProbab(prog, ProbabilityOptions(), {});
        dialog->SetCaption("Select Probability of Error");
        return dialog;
    });
    program().RegisterForm("frmClipboard", [](Program& prog) {
        return new frmClipboard(prog, {"graph", "values"}, [&prog](frmClipboard& dialog) {
            const ClipboardObject values{"frmValues", [](Program& program, Form& window, frmClipboard& d) {
                                             auto* grid = window.findChild<FlexGrid*>("grdValues");
                                             // The order of the test matters: a missing grid ends
                                             // it before the grid is dereferenced. In either
                                             // failing case false is returned and the clipboard is
                                             // left alone.
                                             if (!grid || !DrawMergedTitleTable(program.state(), *grid, d.Picture()))
                                                 return false;
                                             CopyPictureToClipboard(program, d.Picture());
                                             return true;
                                         }};
            // The graph and values objects stand in the same order as the two labels given to the
            // dialog; keep both lists in step.
            CopyObjectToClipboard(prog, dialog, {PictureObject("frmGraph", "picGraph"), values});
        });
    });
}

// The start values must be in t before the switch, because the graph window computes its N as it
// loads.
void CountplanProgram::StartCommand() {
    SetStartValues(t, state());
    program().SwitchMainWindow("frmGraph");
}

// The window computes N only while loading, so a new SD shows up through a reload. The reload
// follows whatever the prompt's outcome, as no result is checked.
void CountplanProgram::SetStandardDeviationCommand() {
    AskExperimentalSD(state(), t.Limits);
    program().ReloadCurrentMainWindow();
}

// Prints the graph in its own scale, then the result rows, the interpolation rows and the
// explanation below it, all on one page.
void CountplanProgram::PrintGraph() {
    Program& p = program();
    SharedState& s = p.state();
    Printer& printer = p.printer();
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    // The graph window has to be current before Get, since its title, Results() and
    // Interpolation() supply the printed text.
    p.SwitchMainWindow("frmGraph");
    auto* window = p.Get<frmGraph>("frmGraph");
    if (!window) return;
    c.CurrentY = s.Page.OffsetTop;
    PrintFormTitle(c, s.Page, *window);
    SetGraphPrintFont(printer, s.Page);
    // Without a usable scale the job is dropped, title included, and nothing is drawn.
    if (!SetPrinterGraphScale(printer, s.Page, t.Scale, s.PrinterScale)) {
        printer.KillDoc();
        return;
    }
    DrawNecessaryNGraph(c, t, s.ProbabilityIndex, PrintedLineWidth(s.Page));
    // Has to follow the drawing, which still needs the graph's coordinates; the text below is
    // placed from the shifted origin.
    ShiftPrinterOriginAfterGraph(printer, t.Scale, s.PrinterScale);
    // Starts from the canvas's current font and copies the main font over it, so the rows do not
    // keep the graph's print font.
    FontSpec font = c.Font();
    CopyFont(s.MainFont, font);
    c.SetFont(font);
    PrintNameValueRows(c, s.Layout, window->Results());
    c.CurrentX = 0;
    c.Print("");
    PrintNameValueRows(c, s.Layout, window->Interpolation());
    c.CurrentX = 0;
    c.Print("");
    for (const QString& line : ExplanationLines()) {
        c.CurrentX = 0;
        c.Print(line);
    }
    c.ScaleTwips();
    printer.EndPage();
}

// Prints the values table with a centred comment block and the results table as its head. The
// block's width is checked first, so a page that is too narrow gives a message instead of cut-off
// lines.
void CountplanProgram::PrintValues() {
    Program& p = program();
    SharedState& s = p.state();
    Printer& printer = p.printer();
    printer.canvas().ScaleTwips();
    printer.canvas().ForeColor = ColorPrintText;
    // The cast yields null both when no form comes back and when it is of another class, so one
    // test covers both.
    auto* window = qobject_cast<frmValues*>(ShowFormForPrint(p, "frmValues"));
    if (!window) return;
    // The comment block as the label shows it: its lines left-aligned, the block centred.
    const FontSpec commentFont = window->CommentFont();
    Canvas& c = printer.canvas();
    FontSpec before = c.Font();
    c.SetFont(commentFont);
    double widest = 0;
    for (const QString& line : ValuesCommentLines()) widest = std::max(widest, std::fabs(c.TextWidth(line)));
    // The 200 is a margin of 100 on each side of the widest line. A widest line of 5000 gives a
    // block of 5200.
    const int blockWidth = static_cast<int>(std::lround(widest)) + 200;
    // Measuring needed the comment font; the previous one is put back, and the callback below sets
    // the comment font again when it prints.
    c.SetFont(before);
    if (s.Page.PrintableWidth < blockWidth) {
        s.MsgBox(CommentTooWide, Exclamation, "Print");
        printer.KillDoc();
        return;
    }
    PagedTableHead head;
    // Points into the window, which must therefore stay open until PrintPagedTable returns.
    head.Grid = &window->Results();
    head.Table = window->Table("grdResults");
    head.BeforeHeadTable = [&s, commentFont, blockWidth](Canvas& printer) {
        printer.SetFont(commentFont);
        // With a printable width of 9000 and a block of 5200, the lines start 1900 + 100 = 2000
        // right of the page offset. Every line shares this left edge, so only the block as a whole
        // is centred.
        const double left = s.Page.OffsetLeft + (s.Page.PrintableWidth - blockWidth) / 2 + 100;
        for (const QString& line : ValuesCommentLines()) {
            printer.CurrentX = left;
            printer.Print(line);
        }
        printer.CurrentY += 400;
    };
    PrintPagedTable(s, printer, *window, window->Values(), *window->Table("grdValues"), head);
    s.InputStatus.clear();
}

} // namespace qv::countplan
