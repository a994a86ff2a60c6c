/*
 * Binds the simulated series to the shared window framework: it supplies the parameters, menus,
 * menu states and form factories, and carries out the commands. The commands that alter the series
 * change the one SeriesState z first and then have a main window shown or reloaded, so that its
 * Load draws the new state. Printing the graph or the values brings up the window concerned first
 * and then draws from z or from that window's table. Menu items and forms are tied together by
 * plain string names, which must agree between the menus, the state table, the registrations and
 * the calls that show a form.
 */
#include "zozoderi/Zozoderi.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "NumberText.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmSetProbab.h"
#include "frmSetupPrintRanges.h"
#include "zozoderi/Views.h"
#include "zozoderi/frmGraph.h"
#include "zozoderi/frmValues.h"
#include <QTimer>
#include <memory>

namespace qv::zozoderi {

ProgramParams ZozoderiParams() {
    ProgramParams p;
    p.Name = "Zozoderi";
    p.MainWindowName = "mdiVarezivi";
    p.Caption = "Simulate Measurement Series";
    // The two explanations stand one above the other, both at column 18.
    p.FeatureLines = {
        "-  Simulate series of N normally distributed measurements x(0,1);",
        "    N = 20 is default, N = 200 is upper limit",
        "",
        "-  Calculate and plot for p= 0.05 (all vs. i)",
        "       x()",
        "       mean ± CL(mean)",
        "       SD ± CL(SD)",
        "",
        "-  Display table of values",
        "",
        "-  Choose other N",
        "",
        "-  Select other p-values from list",
        "   (available p: 0.002, 0.01, 0.02, 0.05, 0.1, 0.2 for a two-sided test)",
        "",
        "-  Explanations:\t18CL : confidence limits(p)",
        "\t18SD : standard deviation",
    };
    p.ReferenceLine = "   (available p: 0.002, 0.01, 0.02, 0.05, 0.1, 0.2 for a two-sided test)";
    p.FeatureTextGap = 200;
    p.Credits = SuiteCredits();
    p.GraphLengthY = 1701;
    p.HasWeighting = false;
    p.HasProbability = false;
    p.OpensDataFiles = false;
    // Both names refer to items built in Menus(); renaming one there means renaming it here.
    p.CloseItem = "mnuCloseVareziviItem";
    p.OpenItem = "mnuOpenItem";
    return p;
}

ZozoderiProgram::ZozoderiProgram(Program& program) : ProgramModule(program) {}

namespace {

// The explanation keeps itself in front of the program's windows, but not of the clipboard
// dialog: that was asked for after it and is to be seen whole while it is open.
class ExplanationWindow : public frmComment {
public:
    ExplanationWindow(Program& program, CommentParams params) : frmComment(program, std::move(params)), p_(program) {}
    bool KeepsInFront() const override { return !p_.IsLoaded("frmClipboard"); }

private:
    Program& p_;
};

// Once the clipboard dialog is gone the explanation, when open, is in front again.
class ClipboardDialog : public frmClipboard {
public:
    using frmClipboard::frmClipboard;
    void Unloading() override {
        frmClipboard::Unloading();
        // The delayed call may run after this dialog is gone, so it captures the Program pointer
        // and not this. Program is also the timer's context, which drops the call if the Program
        // is destroyed first. The zero delay lets the unloading finish, and whether the
        // explanation is open is asked only then.
        Program* p = &program();
        QTimer::singleShot(0, p, [p] {
            if (p->IsLoaded("frmComment")) p->Show("frmComment");
        });
    }
};

} // namespace

// The actions capture raw pointers to the program and to this module, so both must outlive the
// menus built from them. The names are the ones VareziviMenuStates switches on and off.
std::vector<MenuSpec> ZozoderiProgram::Menus() {
    Program* p = &program();
    ZozoderiProgram* m = this;
    return {
        {"mnuSelect",
         "File",
         {{"mnuOpenItem", "Start", [m] { m->StartCommand(); }},
          {"mnuCloseVareziviItem", CloseCaption, [p] { p->CloseProgramCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuSetPItem", "Select p", [p] { p->Show("frmSetProbab"); }},
          {"mnuChooseItem", "Choose Number of Measurements", [m] { m->ChooseNumberCommand(); }},
          {"mnuDigitizeItem", "Digitize", [m] { m->DigitizeCommand(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph", [p] { p->SwitchMainWindow("frmGraph"); }},
          {"mnuDispValuesItem", "Display Values", [p] { p->SwitchMainWindow("frmValues"); }},
          {"mnuDispCommentItem", "Display Comment", [p] { p->Show("frmComment"); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintGraphItem", "Print Graph", [m] { m->PrintGraph(); }},
          {"mnuPrintValuesItem", "Print Values", [m] { m->PrintValues(); }},
          {"mnuPrintCommentItem", "Print Comment", [m] { m->PrintComment(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// Turns the window rows of Views into lists of item names to enable and to disable. The function
// MenuStateTable of this namespace hides the qv type of the same name, hence the qualified names
// here.
qv::MenuStateTable VareziviMenuStates() {
    // A name other than the first two falls through to frmValues, so a further window in the table
    // needs its own case here.
    const auto windowOf = [](const QString& window) {
        if (window == "title page") return QStringLiteral("frmTitlePage");
        if (window == "graph window") return QStringLiteral("frmGraph");
        return QStringLiteral("frmValues");
    };
    qv::MenuStateTable table;
    for (const MenuStates& row : zozoderi::MenuStateTable()) {
        MenuStateRow r{windowOf(row.Window), {}, {}};
        // True puts the item in On, false in Off, and nullopt in neither, which leaves the item as
        // it was. A plain bool such as row.Start converts to a filled optional, so its item is
        // listed in every row.
        const auto set = [&r](const QString& item, std::optional<bool> on) {
            if (on) (*on ? r.On : r.Off) << item;
        };
        set("mnuOpenItem", row.Start);
        set("mnuOptions", row.Options);
        set("mnuFontsItem", row.Font);
        set("mnuSetPItem", row.SelectP);
        set("mnuDisplay", row.Display);
        set("mnuDispGraphItem", row.DisplayGraph);
        set("mnuDispValuesItem", row.DisplayValues);
        set("mnuOutput", row.Output);
        table.push_back(r);
    }
    return table;
}

qv::MenuStateTable ZozoderiProgram::MenuStates() const { return VareziviMenuStates(); }

void ZozoderiProgram::TitlePageDefaults() {
    // Start keeps the digitizing switch; only the title page clears it.
    z.Digitizing = false;
    // A status left from an earlier entry must not stop a later command.
    state().InputStatus.clear();
}

void ZozoderiProgram::RegisterForms() {
    Program& program = this->program();
    ZozoderiProgram* m = this;
    program.RegisterForm("frmGraph", [m](Program&) { return new frmGraph(*m); });
    program.RegisterForm("frmValues", [m](Program&) { return new frmValues(*m); });
    program.RegisterForm("frmSetProbab", [m](Program& prog) {
        ProbabilityChoice choice;
        // The order is tied to ProbabilityIndex, which counts from 1: index 3 is 0.05 and index 6
        // is 0.002. The clicked index goes to ChooseProbability unchanged, so reordering these
        // texts would select the wrong p.
        choice.Options = {"0.2", "0.1", "0.05", "0.02", "0.01", "0.002"};
        choice.Selected = [m] { return m->z.ProbabilityIndex; };
        choice.Clicked = [m](int index) { m->ProbabilityClicked(index); };
        // The dialog's bottom edge meets the graph window's: with the graph at top 0 and 9000
        // twips high, a dialog of 3000 twips goes to 6000. Without a graph window the dialog is
        // not moved here.
        choice.Place = [&prog](frmSetProbab& dialog) {
            // At the graph window's lower left corner.
            if (Form* graph = prog.Find("frmGraph"))
                dialog.MoveTwips(graph->LeftTwips(), graph->TopTwips() + graph->HeightTwips() - dialog.HeightTwips());
        };
        return new frmSetProbab(prog, choice);
    });
    program.RegisterForm("frmSetupPrint", [m](Program& prog) {
        SetupPrintRanges ranges;
        // Read at each call, so the texts follow the current N. For N = 20 the x text ends in 0 -
        // 21 and the y text in 0 - 6; the x axis is the same for the three panels, the y window is
        // that of the standard deviation.
        ranges.Texts = [m] {
            const GraphScale sd = PanelScale(m->z, Panel::StdDev);
            return QStringList{"Scaled range:  " + PlainNumberText(sd.XStart) + " - " + PlainNumberText(sd.XEnd),
                               "Scaled range:  " + PlainNumberText(sd.YStart) + " - " + PlainNumberText(sd.YEnd)};
        };
        ranges.StackedGraphs = PrintedGraphStack;
        return new frmSetupPrintRanges(prog, ranges);
    });
    program.RegisterForm("frmComment", [](Program& prog) {
        const FontSpec font = {"Arial", 9, false, false};
        // The drawing and the width callback share this number and both outlive the factory call,
        // hence the shared pointer. It is 0 until the first drawing on screen has measured the
        // text; printing leaves it alone. The font is set before measuring because the width
        // depends on it.
        auto width = std::make_shared<int>(0);
        CommentParams params{"Simulation of Measurements: Comment",
                             {},
                             [font, width](Canvas& target, bool onPrinter) {
                                 target.SetFont(font);
                                 if (!onPrinter) *width = static_cast<int>(ExplanationWindowWidth(target));
                                 DrawVareziviExplanation(target, font);
                             },
                             font,
                             [width] { return *width; }};
        return new ExplanationWindow(prog, params);
    });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        return new ClipboardDialog(
            prog, QStringList{"top graph", "middle graph", "bottom graph", "values"}, [&prog](frmClipboard& dialog) {
                // The objects stand in the order of the names offered above: picGraph3 is the top
                // graph and picGraph the bottom one.
                CopyObjectToClipboard(prog, dialog,
                                      {PictureObject("frmGraph", "picGraph3"), PictureObject("frmGraph", "picGraph2"),
                                       PictureObject("frmGraph", "picGraph"),
                                       TableObject("frmValues", "grdValues", DescribeGrid)});
            });
    });
}

// The series must be built before the switch, because frmGraph draws it while loading.
void ZozoderiProgram::StartCommand() {
    Start(z, state().Random);
    program().SwitchMainWindow("frmGraph");
}

// The draws continue from the shared generator, and the t and chi-square tables stay, since they
// do not depend on the measured values.
void ZozoderiProgram::NewSeriesCommand() {
    NewSeries(z, state().Random);
    program().SwitchMainWindow("frmGraph");
}

void ZozoderiProgram::ChooseNumberCommand() {
    // A refused number leaves the series as it was, so there is nothing to draw again.
    if (ChooseNumberOfMeasurements(state(), z) == CommandResult::Done) program().SwitchMainWindow("frmGraph");
}

void ZozoderiProgram::DigitizeCommand() {
    // An empty entry gives Unchanged and no redraw. An entry of 0 or below is also Done: it ends
    // digitizing and brings the raw values back.
    if (Digitize(state(), z) == CommandResult::Done) program().SwitchMainWindow("frmGraph");
}

// The measurements stay and only p and what follows from it change. Reloading, instead of
// switching to the graph, keeps a user who is looking at the table there.
void ZozoderiProgram::ProbabilityClicked(int index) {
    ChooseProbability(z, index);
    program().ReloadCurrentMainWindow();
}

void ZozoderiProgram::PrintGraph() {
    Program& p = program();
    SharedState& s = p.state();
    p.SwitchMainWindow("frmGraph");
    // The title block takes its texts from the loaded window, so without one nothing is printed.
    Form* window = p.Find("frmGraph");
    if (!window) return;
    Printer& printer = p.printer();
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleBlock(c, s.Page, *window);
    SetGraphPrintFont(printer, s.Page);
    const int width = PrintedLineWidth(s.Page);
    const Panel panels[3] = {Panel::Values, Panel::Mean, Panel::StdDev};
    for (Panel panel : panels) {
        const GraphScale g = PanelScale(z, panel);
        // The shift after the last panel starts from the scale kept here.
        if (!SetPrinterGraphScale(printer, s.Page, g, s.PrinterScale)) {
            // Panels drawn before the failure are discarded with the job, so no partial page comes
            // out.
            printer.KillDoc();
            return;
        }
        if (panel == Panel::Values) DrawValuesPanel(c, z, width);
        if (panel == Panel::Mean) DrawMeanPanel(c, z, width);
        // The legend follows the last panel, not another frame, so the loop ends before the step
        // to a next panel.
        if (panel == Panel::StdDev) {
            DrawSdPanel(c, z, width);
            ShiftPrinterOriginAfterGraph(printer, g, s.PrinterScale);
            break;
        }
        // The next panel starts 1.5 units below this frame, carried into twips across the reset.
        const double share = (g.YStart - 1.5 - c.ScaleTop()) / c.ScaleHeight();
        // Only the fraction of the page height survives the change of scale. If the panel's scale
        // had its top at 4 and a height of -10, a frame bottom at -3 would give (-4.5 - 4) / -10 =
        // 0.85, and the next panel would start 85 % down the page in twips.
        c.ScaleTwips();
        c.CurrentY = c.ScaleTop() + share * c.ScaleHeight();
    }
    // The legend is set in the main font instead of the panels' graph font. It starts at the
    // current position, so nothing should move that between the last panel's shift and the
    // drawing.
    FontSpec font = c.Font();
    CopyFont(s.MainFont, font);
    c.SetFont(font);
    DrawVareziviLegend(c);
    c.ScaleTwips();
    printer.EndPage();
}

void ZozoderiProgram::PrintValues() {
    Program& p = program();
    Printer& printer = p.printer();
    printer.canvas().ScaleTwips();
    printer.canvas().ForeColor = ColorPrintText;
    // The table is built when frmValues loads, so the form has to be shown before it is printed.
    // The cast also gives null for a missing form, which ends the command.
    Form* window = ShowFormForPrint(p, "frmValues");
    auto* values = qobject_cast<frmValues*>(window);
    if (!values) return;
    // Table() returns null for other names, so the dereference relies on this exact grid name.
    PrintPagedTable(p.state(), printer, *values, values->Values(), *values->Table("grdValues"));
}

void ZozoderiProgram::PrintComment() { PrintExplanationCommand(program()); }

// For N = 20 there are 22 rows: headers in 0 and 1, measurement i in row i + 1, the last in row
// 21. A row with fewer than 10 texts yields blank cells, because value(c) returns an empty string
// past the end.
TableDescription VareziviValuesTable(const SeriesState& z) {
    const std::vector<QStringList> rows = ValuesTableRows(z);
    TableDescription t(static_cast<int>(rows.size()), 10, 2, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < 10; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)].value(c));
    // Figures are right-aligned, columns 5 and 9 centred. The header alignment is set apart from
    // this, from column 1 on.
    t.AlignAll(CellAlign::RightCenter);
    t.Align[5] = t.Align[9] = CellAlign::CenterCenter;
    for (int c = 1; c < 10; ++c) t.FixedAlign[static_cast<size_t>(c)] = CellAlign::CenterCenter;
    t.Merged = {{0, 3, 4}, {0, 7, 8}};
    t.ThinRowRulesFrom = 2;
    const int last = t.Rows - 1;
    // Under the merged headers the rules start at row 1.
    for (int c : {0, 1, 2, 4, 5, 6, 8}) t.ThinColumnRules.push_back({c, 0, last});
    // Starting at row 0, these two rules would cut through the headers that join columns 3 with 4
    // and 7 with 8.
    for (int c : {3, 7}) t.ThinColumnRules.push_back({c, 1, last});
    t.ThickRowRules = {1};
    t.ThickColumnRules = {0};
    return t;
}

} // namespace qv::zozoderi
