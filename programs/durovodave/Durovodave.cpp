/*
 * Ties the Durovodave module to the common program: its title page, menus, menu states, windows
 * and printing. Parameters come from typing or from two columns of a file; both ways lead to the
 * dialog frmData2 and, once accepted, to the graph window. Whether the data were typed is kept
 * only in the table's file path, which EnterManually sets and MenuView reads to choose the menu
 * state. Windows, menu items and commands find each other by name, so a name must be spelled alike
 * in every place that uses it. The factories and menu actions keep pointers to the module, which
 * must outlive them.
 */
#include "durovodave/Durovodave.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Printer.h"
#include "ResultsGrid.h"
#include "StackedGraphsPage.h"
#include "TableDescription.h"
#include "durovodave/frmData2.h"
#include "durovodave/frmDataDuro.h"
#include "durovodave/frmGraph.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmDefAbscissaScale.h"
#include "frmSetupPrintRanges.h"
#include <memory>

namespace qv::durovodave {

ProgramParams DurovodaveParams() {
    ProgramParams p;
    p.Name = "Durovodave";
    p.MainWindowName = "mdiHypothesis";
    p.Caption = "Test hypothesis";
    // The Greek letters are kept as QString so that the sums below join strings; fromUtf8 relies
    // on the literals being encoded as UTF-8.
    const QString a = QString::fromUtf8("\u03B1"), b = QString::fromUtf8("\u03B2"), s = QString::fromUtf8("\u03C3");
    // Character column 15 of the line above in the proportional title page font.
    const QString tab15 = QString(24, ' ');
    p.FeatureLines = {
        "-  Display hypotheses based on large n (>=20), so Normal Distribution    ",
        QString::fromUtf8("   ND(\u00B5, ") + s +
            QString::fromUtf8(" \u00B2) can be used instead of t-distributions. Alpha(") + a + ") is total risk",
        "   (probability) for Type I error.",
        "",
        QString::fromUtf8("-  Choose test 1: {\u00B5Ref < \u00B5Test};        ") + a + "(upper),      " + b + "(lower)",
        tab15 + QString::fromUtf8("2: {\u00B5Ref > \u00B5Test};        ") + a + "(lower),       " + b + "(upper)",
        tab15 + QString::fromUtf8("3: {\u00B5Ref <> \u00B5Test};  \u00BD\u2022") + a +
            QString::fromUtf8("(upper),  \u00BD\u2022") + a + "(lower),  " + b + "(central)",
        "",
        QString::fromUtf8("-  \u00B5Ref, ") + s + QString::fromUtf8("Ref (REFERENCE), \u00B5Test, ") + s +
            "Test (TEST data) are variable,",
        "   " + a + " is fixed, " + b + " is determined (probability asssociated with Type I resp.",
        "   Type II errors).",
        "",
        "-  Nomenclature:",
        "      H0 : the 2 distributions 'are indistinguishable'",
        "      H1 : the 2 distributions 'can be distinguished according to",
        "              test 1, 2, or 3'",
        "       " + a + "  : risk that one is wrong in assuming 'H1' when 'H0' is true",
        "       " + b + "  : risk of 'H1' being right when 'H0' is retained.",
    };
    // Repeats the first feature line exactly, with its trailing blanks, so a change to one belongs
    // in the other.
    p.ReferenceLine = "-  Display hypotheses based on large n (>=20), so Normal Distribution    ";
    p.FeatureTextGap = 500;
    p.Credits = SuiteCredits();
    // Two graphs are printed one above the other.
    p.GraphLengthY = 2835;
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Test Durovodave: Raw Reze";
    // These names, and those in TitlePageMenusOff, must match the entries of Menus().
    p.CloseItem = "mnuCloseHypoItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuOutput"};
    return p;
}

DurovodaveProgram::DurovodaveProgram(Program& program) : ProgramModule(program) {}

std::vector<MenuSpec> DurovodaveProgram::Menus() {
    // The actions run long after this function has returned. They therefore copy these two
    // pointers rather than refer to local variables. Commands shared by the programs go through p,
    // the module's own through d.
    Program* p = &program();
    DurovodaveProgram* d = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuStartItem", "Enter Reze Manually", [d] { d->EnterManually(); }},
          {"mnuOpenItem", "Read Reze from File", [d] { d->ReadFromFile(); }},
          {"mnuCloseFileItem", "Close data File", [p] { p->CloseFileCommand(); }},
          {"mnuCloseHypoItem", "Close DUROVODAVE", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round", [p] { p->RoundCommand(); }},
          {"mnuChangeDataItem", "Change Reze, Test", [d] { d->ChangeData(); }},
          {"mnuChooseItem", "Choose New Vectors in File", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuDispCommentItem", "Display Comment", [p] { p->Show("frmComment"); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintGraphItem", "Print Graph", [d] { PrintHypothesisGraphPage(*d); }},
          {"mnuPrintCommentItem", "Print Comment", [d] { PrintHypothesisComment(*d); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

namespace {
// These are names of menu states, not of windows: no form is registered under them. MenuView hands
// them out in place of frmGraph, because one window needs two different menus.
const char* const kGraphTyped = "frmGraph typed";
const char* const kGraphFromFile = "frmGraph from file";
} // namespace

// Each entry names a view, then the items switched on, then those switched off. An item that
// differs between views should be listed in both, as it might otherwise keep the state of the view
// before.
MenuStateTable DurovodaveProgram::MenuStates() const {
    // Common to both graph views. What differs is added below and is exactly reversed: typed data
    // allow opening a file, while file data allow typing, closing, rounding and choosing other
    // columns.
    const QStringList graph = {"mnuData",           "mnuChangeDataItem",  "mnuOptions",          "mnuFontsItem",
                               "mnuScaleItem",      "mnuDispCommentItem", "mnuOutput",           "mnuSetupPrinterItem",
                               "mnuSetupPrintItem", "mnuPrintGraphItem",  "mnuPrintCommentItem", "mnuClipboardItem"};
    return {
        {"frmTitlePage", {"mnuStartItem"}, {}},
        // A table is open: the parameters come from it.
        {"frmData",
         {"mnuStartItem", "mnuChooseItem", "mnuOptions", "mnuFontsItem", "mnuDispCommentItem"},
         {"mnuChangeDataItem", "mnuScaleItem", "mnuOutput"}},
        {kGraphTyped,
         graph + QStringList{"mnuOpenItem"},
         {"mnuStartItem", "mnuCloseFileItem", "mnuChooseItem", "mnuRoundItem"}},
        {kGraphFromFile,
         graph + QStringList{"mnuStartItem", "mnuCloseFileItem", "mnuChooseItem", "mnuRoundItem"},
         {"mnuOpenItem"}},
    };
}

QString DurovodaveProgram::MenuView(const QString& window) const {
    // Other windows have a menu state under their own name. The graph is judged by the current
    // path, so the path has to be set before the graph is shown.
    if (window != "frmGraph") return window;
    return program().state().Table.FilePath == TypedInPath ? kGraphTyped : kGraphFromFile;
}

TableDescription HypothesisResultsTable(const std::vector<ResultRow>& rows) {
    TableDescription t = TwoColumnResultsTable(static_cast<int>(rows.size()), [&rows](int r, int c) {
        return c == 0 ? rows[static_cast<size_t>(r)].Label : rows[static_cast<size_t>(r)].Value;
    });
    // The names are parted from the values by a thin rule, not a thick one.
    t.ThickColumnRules.clear();
    // One rule at column 0 from the first row to the last: with 6 rows it is {0, 0, 5}.
    t.ThinColumnRules = {{0, 0, t.Rows - 1}};
    return t;
}

namespace {
// Reads the texts back from the grid instead of computing them again, so the picture carries the
// same digits as the window.
TableDescription HypothesisResultsTableOf(const FlexGrid& grid) {
    std::vector<ResultRow> rows;
    for (int r = 0; r < grid.Rows(); ++r) rows.push_back({grid.TextMatrix(r, 0), grid.TextMatrix(r, 1)});
    return HypothesisResultsTable(rows);
}
} // namespace

bool RenderHypothesisResults(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    return DrawTablePicture(state, grid, HypothesisResultsTableOf(grid), picture);
}

// Only factories are stored here; each runs when its window is needed and reads the module's state
// at that moment. The names are the keys that Show, Unload and Get use elsewhere.
void DurovodaveProgram::RegisterForms() {
    Program& program = this->program();
    DurovodaveProgram* d = this;
    program.RegisterForm("frmData", [d](Program&) { return new frmDataDuro(*d); });
    program.RegisterForm("frmData2", [d](Program&) { return new frmData2(*d); });
    program.RegisterForm("frmGraph", [d](Program&) { return new frmGraph(*d); });
    program.RegisterForm("frmDefScale", [d](Program& prog) {
        AbscissaScaleParams params;
        params.ScaleFrameCaption = "Scale";
        params.Note = "ordinate of both graphs is set automatically and needs not to be changed";
        // Both graphs share one abscissa, so the dialog gets both scales; changing just one would
        // put the curves out of line with each other.
        params.Scales = {&d->st.DensityScale, &d->st.CumulativeScale};
        // Evaluated when the dialog asks, so it gives the current extremes. The density scale
        // speaks for both graphs, and the two ordinate texts stay empty because the ordinate is
        // automatic.
        params.Extremes = [d] {
            const GraphScale& g = d->st.DensityScale;
            return std::array<QString, 4>{FormatSignificant(g.XMin, 4, 9), FormatSignificant(g.XMax, 4, 9), {}, {}};
        };
        return NewAbscissaScaleDialog(prog, params);
    });
    program.RegisterForm("frmSetupPrint", [d](Program& prog) {
        return new frmSetupPrintRanges(prog, FormattedXPlainYRanges(d->st.DensityScale));
    });
    program.RegisterForm("frmComment", [d](Program& prog) {
        const FontSpec font = {"Arial", 9, false, false};
        // DrawHypothesisComment writes a value into this number and the last function of params
        // reads it. Both outlive this factory, so they share ownership; a local variable would be
        // gone by then. Each new comment window starts again at 0.
        auto tracker = std::make_shared<double>(0);
        CommentParams params{"Test Durovodave: Comment", QString(),
                             [d, font, tracker](Canvas& target, bool onPrinter) {
                                 target.SetFont(font);
                                 DrawHypothesisComment(target, onPrinter ? GraphTarget::Printer : GraphTarget::Screen,
                                                       d->st, font, *tracker);
                             },
                             font, [tracker] { return static_cast<int>(*tracker); }};
        // It closes on a click elsewhere.
        params.StaysInFront = false;
        return new frmComment(prog, params);
    });
    program.RegisterForm("frmClipboard", [](Program& prog) {
        // The three copy actions stand in the same order as the three captions: upper graph, lower
        // graph, table.
        return new frmClipboard(prog, {"top graph", "bottom graph", "table of results"}, [&prog](frmClipboard& dialog) {
            CopyObjectToClipboard(prog, dialog,
                                  {PictureObject("frmGraph", "picGraph"),
                                   PictureObject("frmGraph", "picGraph2"),
                                   {"frmGraph", [](Program& p, Form& w, frmClipboard& dlg) {
                                        auto* g = w.findChild<FlexGrid*>("grdResults");
                                        // The table has no picture of its own, so it is drawn into
                                        // the dialog's picture first and copied from there.
                                        // Without a grid, or when drawing fails, nothing is copied
                                        // and false is returned.
                                        if (!g || !RenderHypothesisResults(p.state(), *g, dlg.Picture())) return false;
                                        CopyPictureToClipboard(p, dlg.Picture());
                                        return true;
                                    }}});
        });
    });
}

void DurovodaveProgram::EnterManually() {
    Program& p = program();
    // Marks the data as typed before any window opens; the graph's menu depends on it later.
    state().Table.FilePath = TypedInPath;
    // The title page stays behind the dialog; another main window goes.
    if (Form* current = p.CurrentMainWindow(); current && current->Name() != "frmTitlePage") p.Unload(current);
    // Unloaded first so that the dialog is built anew and not shown with what an earlier use left
    // in it.
    p.Unload("frmData2");
    p.Show("frmData2");
}

void DurovodaveProgram::ReadFromFile() {
    Program& p = program();
    // The old window goes before the file is chosen, so a cancelled choice can leave no main
    // window at all; the last step covers that.
    if (Form* current = p.CurrentMainWindow(); current && current->Name() != "frmTitlePage") p.Unload(current);
    p.Unload("frmData2");
    p.OpenFileCommand();
    // Nothing opened: the title page again rather than an empty desktop.
    if (!p.CurrentMainWindow()) p.Show("frmTitlePage");
}

void DurovodaveProgram::ChangeData() {
    Program& p = program();
    // Unlike the two entry commands, this closes whatever main window is open. ParametersLeft
    // brings one back if the dialog is left without accepting.
    if (Form* current = p.CurrentMainWindow()) p.Unload(current);
    p.Show("frmData2");
}

void DurovodaveProgram::ChooseColumn(int c) {
    // The outcome has two independent parts: a prompt for the data window, which may be empty, and
    // success, which opens the parameter dialog. After the first of two columns, for instance,
    // only the prompt is needed.
    const VectorChoiceOutcome out = ChooseDataColumn(state(), st, c);
    if (!out.ProceedText.isEmpty())
        if (auto* data = program().Get<frmData>("frmData")) data->SetProceed(out.ProceedText);
    if (out.Success) program().Show("frmData2");
}

void DurovodaveProgram::ParametersTaken() {
    Program& p = program();
    p.Unload("frmData2");
    p.Unload("frmData");
    // Asked only after both windows are unloaded, since the data window may itself have been the
    // main window. A graph still open is reloaded to take up the new parameters; otherwise it is
    // opened.
    Form* current = p.CurrentMainWindow();
    if (current && current->Name() == "frmGraph") {
        p.ReloadCurrentMainWindow();
        return;
    }
    p.Show("frmGraph");
}

void DurovodaveProgram::ParametersLeft() {
    Program& p = program();
    p.Unload("frmData2");
    // A window still open is simply shown again. Otherwise the graph returns only if the
    // parameters can be drawn: a test is chosen, both standard deviations are above 0 and the
    // means differ. With both means at 10, for example, the title page comes instead.
    if (Form* current = p.CurrentMainWindow()) {
        p.Show(current->Name());
        return;
    }
    // Opened over a window that has gone: the graph of the parameters in force, when there is one.
    if (st.Input.Test != NoTest && st.Input.RefStdDev > 0 && st.Input.TestStdDev > 0 &&
        st.Input.RefMean != st.Input.TestMean)
        p.Show("frmGraph");
    else
        p.Show("frmTitlePage");
}

namespace {
// Sets the unit to twips and the print colour; both print commands call it before drawing, so
// neither depends on what an earlier job left on the canvas.
void PreparePrinter(Program& program) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}
} // namespace

bool PrintHypothesisGraphPage(DurovodaveProgram& d) {
    Program& p = d.program();
    PreparePrinter(p);
    // The page includes the results grid of the graph window, so that window must be in front and
    // loaded before it is fetched. If it can't be had, nothing is printed and false is returned.
    p.SwitchMainWindow("frmGraph");
    auto* graph = p.Get<frmGraph>("frmGraph");
    if (!graph) return false;
    // Plain pointers, copied into the drawing functions below. Each function is paired with the
    // scale of its own graph, and a mixed pair would draw one curve in the other's coordinates.
    DurovodaveState* st = &d.st;
    SharedState* s = &p.state();
    return PrintStackedGraphsPage(
        p, *graph, graph->Results(),
        {&st->DensityScale, [st, s](Canvas& c) { DrawDensityGraph(c, GraphTarget::Printer, *s, *st); }},
        {&st->CumulativeScale, [st, s](Canvas& c) { DrawCumulativeGraph(c, GraphTarget::Printer, *s, *st); }});
}

bool PrintHypothesisComment(DurovodaveProgram& d) {
    Program& p = d.program();
    PreparePrinter(p);
    // Goes through the registered comment window, so paper and screen share the one drawing
    // function given there, which picks its target by onPrinter.
    return PrintExplanationPage(p, "frmComment");
}

} // namespace qv::durovodave
