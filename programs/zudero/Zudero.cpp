/*
 * Fits the smoothing program into the shared shell: it describes the menus and windows and carries
 * out the commands behind them. Chosen columns become the series in z; a choice of filter type,
 * order or width then leads to a new smoothing and to the graph, which draws from z and extras.
 * The menu states are worked out from the same z and the shared state, so a command that needs
 * smoothed values is offered only when there are some. Interpolation writes its point to the
 * shared state and its abscissas to extras before the windows are refreshed.
 */
#include "zudero/Zudero.h"
#include "ComputedColumnCommands.h"
#include "CopyGraphOrValuesToClipboard.h"
#include "FlexGrid.h"
#include "GraphOptions.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "PrintFitGraphPage.h"
#include "PrintResultsAndValues.h"
#include "Printer.h"
#include "TablePrinting.h"
#include "frmClipboard.h"
#include "frmComputedData.h"
#include "frmDefScale.h"
#include "frmInterpolation.h"
#include "frmSelect.h"
#include "zudero/FilterChoice.h"
#include "zudero/Interpolation.h"
#include "zudero/Series.h"
#include "zudero/frmGraph.h"
#include "zudero/frmValues.h"

namespace qv::zudero {

// The item names given here must stay equal to those in Menus(), since both refer to the same
// entries by text. In the feature lines the braces of {28} keep that number apart from a text that
// begins with a digit; without them "281 ... N" would read as one number.
ProgramParams ZuderoParams() {
    ProgramParams p;
    p.Name = "Zudero";
    p.MainWindowName = "mdiSmooth";
    p.Caption = "Zudero";
    const QString first = "-  Zudero the data in a vector using one of the following models:             ";
    p.FeatureLines = {
        first,
        "",
        "    MODEL\t28BIN WIDTH\t40RANGE FILTERED",
        "\t28(BW)\t40for points",
        "",
        "    BOX CAR\t{28}1 ... N\t40one average per BW",
        "",
        "    MOVING AVERAGE\t{28}1 ... N\t40central N - BW + 1 values",
        "",
        "    SAVITZKI-GOLAY\t{28}5 ... 11\t40all N values",
        "\t28(for QUADRATIC or CUBIC polynomials).",
        "",
        "-  If necessary, the data are sorted in ascending abscissa order.",
        "",
        "-  Smoothed data can be added to existing data file and can be",
        "   saved under the same or a new file name.",
        "",
        "-  Smoothed data can be evaluated using other programs,",
        "   such as STRAIGHTFIT, DRIFTCHART or ROBUSTOR.",
    };
    p.ReferenceLine = first;
    p.FeatureTextGap = 600;
    p.Credits = SuiteCredits();
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Zudero Time Series: Raw Reze";
    p.CloseItem = "mnuCloseSmoothItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuSaveItem", "mnuSaveAsItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    return p;
}

ZuderoProgram::ZuderoProgram(Program& program) : ProgramModule(program) {}

// The actions hold plain pointers to the program and this module, so both must outlive the menus
// built from the table.
std::vector<MenuSpec> ZuderoProgram::Menus() {
    Program* p = &program();
    ZuderoProgram* zu = this;
    return {
        EditableFileMenu(*p, "mnuCloseSmoothItem", "Close ZUDERO"),
        RoundAndChooseMenu(*p),
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuFilterItem", "Select Filter Type", [zu] { zu->SelectFilterType(); }},
          {"mnuWidthItem", "Choose Filter Width", [zu] { zu->ChooseWidth(); }},
          {"mnuTypeItem", "Select Filter Order", [zu] { zu->SelectFilterOrder(); }},
          {"mnuResidualsItem", "Residuals", [zu] { zu->Residuals(); }},
          {"mnuInterpolateYItem", "Interpolate Y=F(x)", [zu] { zu->InterpolateY(); }},
          {"mnuInterpolateXItem", "Interpolate X = F(y*)", [zu] { zu->InterpolateX(); }},
          {"mnuClearItem", "Clear Interpolation", [p] { ClearInterpolationCommand(*p); }}}},
        DisplayGraphValuesDataMenu([zu] { zu->DisplayGraph(); }, [zu] { zu->DisplayValues(); },
                                   [zu] { zu->DisplayDataFile(); }),
        GraphValuesOutputMenu(
            *p, [zu] { zu->PrintRawData(); }, [zu] { zu->PrintGraph(); }, [zu] { zu->PrintValues(); }),
    };
}

namespace {
// Items on (true) or off (false) by a condition.
void Switch(MenuStateRow& row, const QStringList& items, bool on) { (on ? row.On : row.Off) += items; }
} // namespace

// Gives one row for each of the three main windows. A row starts with the items that are fixed for
// its window, and Switch then puts each conditional item in exactly one of the lists. The chosen
// type (z.Filter) decides whether width and order can be asked for, while z.Smoothed() decides
// whether results can be shown, printed or interpolated.
MenuStateTable ZuderoProgram::MenuStates() const {
    const SharedState& s = program().state();
    const QString type = z.Filter.FilterType;
    const bool modified = s.Table.Modified;
    const bool dataFile = DataFileOffered(s.RoadState);
    const bool typed = !type.isEmpty();
    const bool order = type == FilterSavitzkyGolay;
    // What needs smoothed values of the present series: a type chosen but not applied to it
    // (its width refused or cancelled) offers none of them.
    const bool smoothed = z.Smoothed();
    const bool series = z.PointCount() > 0;
    const QStringList save = {"mnuSaveItem", "mnuSaveAsItem"};
    const QStringList interpolate = {"mnuInterpolateYItem", "mnuInterpolateXItem"};

    MenuStateRow data{"frmData",
                      {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput", "mnuPrintDataItem"},
                      QStringList{"mnuOpenItem", "mnuScaleItem", "mnuResidualsItem", "mnuClearItem"} + interpolate};
    Switch(data, save, modified);
    // Once smoothed values were attached the filter and the results are at hand from here.
    Switch(data,
           {"mnuFilterItem", "mnuWidthItem", "mnuDisplay", "mnuDispGraphItem", "mnuPrintGraphItem", "mnuClipboardItem"},
           dataFile && series);
    // The values items ask for more than the graph items above: a series that is prepared but not
    // smoothed can be drawn, but has no smoothed values to list.
    Switch(data, {"mnuDispValuesItem", "mnuPrintValuesItem"}, dataFile && smoothed);
    Switch(data, {"mnuTypeItem"}, dataFile && series && order);
    data.Off += QStringList{"mnuDispDataItem"};

    MenuStateRow graph{"frmGraph",
                       {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuScaleItem", "mnuFilterItem", "mnuDisplay",
                        "mnuOutput", "mnuPrintGraphItem", "mnuClipboardItem"},
                       {"mnuOpenItem", "mnuDispGraphItem", "mnuPrintDataItem"}};
    Switch(graph, save, modified);
    Switch(graph, {"mnuDispDataItem"}, dataFile);
    Switch(graph, QStringList{"mnuResidualsItem", "mnuDispValuesItem", "mnuPrintValuesItem"} + interpolate, smoothed);
    // Off while no type is chosen and for "none"; any other type lets the width be changed from
    // the graph.
    Switch(graph, {"mnuWidthItem"}, typed && type != FilterNone);
    Switch(graph, {"mnuTypeItem"}, order);
    // Depends on a running interpolation alone; the other two windows keep the item off.
    Switch(graph, {"mnuClearItem"}, s.Interpolation.On());

    MenuStateRow values{
        "frmValues",
        {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuFilterItem", "mnuWidthItem", "mnuDisplay", "mnuDispGraphItem",
         "mnuOutput", "mnuPrintGraphItem", "mnuClipboardItem"},
        {"mnuOpenItem", "mnuScaleItem", "mnuResidualsItem", "mnuClearItem", "mnuDispValuesItem", "mnuPrintDataItem"}};
    Switch(values, QStringList{"mnuPrintValuesItem"} + interpolate, smoothed);
    Switch(values, save, modified);
    Switch(values, {"mnuDispDataItem"}, dataFile);
    Switch(values, {"mnuTypeItem"}, order);
    return {data, graph, values};
}

// Windows are registered as factories under the names that Show, Unload and SwitchMainWindow use.
// The lambdas keep a pointer to this module, so they see the present z and extras whenever they
// run, not a copy from the time of registration.
void ZuderoProgram::RegisterForms() {
    Program& program = this->program();
    ZuderoProgram* zu = this;
    program.RegisterForm("frmData", [](Program& prog) {
        return new frmComputedData(prog, {XPromptText(), true, EntryCellReset::CurrentCell});
    });
    program.RegisterForm("frmGraph", [zu](Program&) { return new frmGraph(*zu); });
    program.RegisterForm("frmValues", [zu](Program&) { return new frmValues(*zu); });
    // One dialog serves both the type and the order question. FilterChoiceFor reads z, where
    // SelectMode must have been set before the dialog is shown.
    program.RegisterForm("frmSelect", [zu](Program& prog) {
        return new frmSelect(
            prog, [zu] { return FilterChoiceFor(zu->z); }, [zu](frmSelect& d) { zu->FilterDialogOk(d); });
    });
    program.RegisterForm("frmDefScale", [](Program& prog) { return new frmDefScale(prog, prog.state().Scale); });
    RegisterGraphOrValuesClipboard(program);
    program.RegisterForm("frmInterpolation", [zu](Program& prog) {
        InterpolationHooks hooks;
        hooks.InterpolateYFromX = [zu](double x) { zu->InterpolateAtX(x); };
        hooks.InterpolateXFromY = [zu](double y) { return zu->InterpolateAtY(y); };
        hooks.FirstPrintedLine = "Interpolation from SMOOTHED TRACE";
        hooks.AsksK = false;
        hooks.Instruction = QString("How to proceed:") + "\n" + "Move the mouse within the traced range" + "\n" +
                            "and keep the left button depressed" + "\n" + "or" + "\n" +
                            "type selected value into the green field";
        // last() needs a list that is not empty, so InterpolationPrintHead has to deliver at least
        // one line here.
        hooks.MoreHeaderLines = [zu] {
            return QStringList{InterpolationPrintHead(zu->program().state(), zu->z).last()};
        };
        // A Y result fits on one line, x and y(x) at fixed tabs. An X result can have many
        // abscissas: they come from extras.Crossings, not from the state passed in, which has room
        // for one X only.
        hooks.PrintResult = [zu](Canvas& c, const InterpolationState& s) {
            const PageSetup& page = zu->program().state().Page;
            if (s.ModeYofX) {
                c.Tab(35);
                c.Print("x = " + FormatSignificant(s.X, 4, 9), false);
                c.Tab(50);
                c.Print(":  y(x) = " + FormatSignificant(s.Y, 4, 9));
                return;
            }
            c.Print("y* = " + FormatSignificant(s.Y, 4, 9));
            c.CurrentX = page.OffsetLeft;
            const QString label = "x(y*) = ";
            c.Print(label, false);
            // Leaves room for ten digits before the right edge. With an offset of 1000, a
            // printable width of 9000 and digits 1100 wide the limit is 8900: a value starting at
            // 8850 still goes on this line, one starting at 8900 goes on the next.
            const double limit = page.OffsetLeft + page.PrintableWidth - c.TextWidth("8888888888");
            for (double x : zu->extras.Crossings) {
                // A full line goes on under the first value, the label not repeated.
                if (c.CurrentX >= limit) {
                    c.Print(QString());
                    c.CurrentX = page.OffsetLeft + c.TextWidth(label);
                }
                c.Print(FormatSignificant(x, 4, 9) + ", ", false);
            }
            // The first empty print ends the line left open by the values; the other two leave
            // space before the next result.
            c.Print(QString());
            c.Print(QString());
            c.Print(QString());
        };
        return new frmInterpolation(prog, hooks);
    });
}

void ZuderoProgram::TitlePageDefaults() { ComputedShellTitleDefaults(program().state()); }

bool ZuderoProgram::CanClose() { return CanCloseEditable(program()); }

// Runs when the user has picked columns: the old interpolation is ended, the series prepared, and
// then either the refusal is reported, the width asked again or the graph shown.
void ZuderoProgram::ColumnsChosen() {
    SharedState& s = program().state();
    // An interpolation belongs to the trace it was read from: it ends with the earlier series.
    EndInterpolation();
    const SeriesOutcome outcome = PrepareSeries(s, z);
    if (!outcome.Success) {
        // No window is switched on this path, so the menus are brought up to date here.
        ColumnsRefused(program(), outcome.Proceed, outcome.Step);
        program().UpdateMenus();
        return;
    }
    // Reached only with an accepted series; after a refusal this function leaves the data window
    // as it is.
    program().Unload("frmData");
    if (outcome.AskWidth) {
        // The width kept from a longer series does not fit this one.
        s.MsgBox(QString("The filter width does not fit the ") + QString::number(z.PointCount()) + " data points." +
                     "\n" + "Choose the filter width again",
                 Exclamation);
        // The graph comes first because ChooseWidth switches no window when its answer is
        // Unchanged; the user would otherwise be left without a main window after cancelling.
        program().SwitchMainWindow("frmGraph");
        ChooseWidth();
        return;
    }
    program().SwitchMainWindow("frmGraph");
}

void ZuderoProgram::SelectFilterType() {
    z.SelectMode = "Type";
    program().Unload("frmSelect"); // built anew for this question
    program().Show("frmSelect");
}

void ZuderoProgram::SelectFilterOrder() {
    z.SelectMode = "Order";
    program().Unload("frmSelect");
    program().Show("frmSelect");
}

void ZuderoProgram::FilterDialogOk(frmSelect& dialog) {
    // The option must be read before the Unload below, which may destroy the dialog; the reference
    // is not to be used after it.
    const FilterChoiceStep step = TakeFilterChoice(z, dialog.SelectedOption());
    program().Unload("frmSelect");
    if (step == FilterChoiceStep::AskWidth) {
        ChooseWidth();
        return;
    }
    SmoothAndShow();
}

// Also the way back from the order question. Old crossings are dropped before the graph is shown,
// because they were read from the trace that has just been replaced.
void ZuderoProgram::SmoothAndShow() {
    SharedState& s = program().state();
    if (SmoothProgramSeries(s, z) == SmoothingRun::NoFit) {
        // Only a width chosen for another series gets here: asked again, never applied.
        ChooseWidth();
        return;
    }
    // Smoothed, or refused as beyond the reals: the graph shows what there is.
    extras.Crossings.clear();
    program().SwitchMainWindow("frmGraph");
}

void ZuderoProgram::ChooseWidth() {
    // A width can lead on to the order question, whose OK comes back through FilterDialogOk and
    // smooths there. Unchanged touches nothing, so crossings found on the present trace stay
    // valid.
    switch (ChooseFilterWidth(program().state(), z)) {
    case WidthChoice::Smoothed:
    case WidthChoice::Refused:
        extras.Crossings.clear();
        program().SwitchMainWindow("frmGraph");
        break;
    case WidthChoice::AskOrder: SelectFilterOrder(); break;
    case WidthChoice::Unchanged: break;
    }
}

void ZuderoProgram::Residuals() {
    ResidualsCommand(program(), extras.ResidualFactor, extras.ResidualPosition, LowerCaseResidualPrompts());
}

namespace {
// Point i with its smoothed value, or the trace's value nearest to it where it has none.
std::optional<InterpolatedY> StartValue(const ZuderoState& z, size_t i) {
    // The smoothed values may be fewer than the points, so i is checked against each list by
    // itself. An i beyond the series gives no value at all.
    const auto& y = z.Smoothing.SmoothedY;
    if (i < y.size() && y[i]) return InterpolatedY{z.PointX[i], *y[i]};
    return i < z.PointX.size() ? InterpolateSmoothedY(z, z.PointX[i]) : std::nullopt;
}
} // namespace

void ZuderoProgram::InterpolateY() {
    if (!z.Smoothed()) return;
    // Ten points give index 4, the fifth point. The lower limit of 1 keeps a series of one point
    // at index 0; without it the unsigned subtraction would wrap round to a huge index.
    const size_t mid = std::max<size_t>(1, z.PointX.size() / 2) - 1;
    // The middle point's smoothed value; a point the filter gave none (a wide moving average)
    // starts at the nearest end of the traced range instead of a 0 nobody computed.
    const auto start = StartValue(z, mid);
    // Looked up before StartInterpolation, so that a trace without any value leaves no
    // interpolation mode switched on.
    if (!start) return;
    StartInterpolation(program(), true);
    InterpolationState& ip = program().state().Interpolation;
    ip.X = start->X;
    ip.Y = start->Y;
    ShowInterpolated(ip.X);
}

void ZuderoProgram::InterpolateX() {
    SharedState& s = program().state();
    if (!z.Smoothed()) return;
    // A box car trace has the same y along a whole step, so a y* on it belongs to a range of
    // abscissas and not to single ones.
    if (z.Smoothing.Applied.FilterType == FilterBoxCar) {
        s.MsgBox("Interpolation x=f(y*) not possible if filter is box car", Exclamation, "Interpolation x = f(y*)");
        return;
    }
    // The first point that has a smoothed value, where the trace is at y*.
    const auto start = StartValue(z, 0);
    if (!start) return;
    StartInterpolation(program(), false);
    InterpolationState& ip = s.Interpolation;
    ip.Y = start->Y;
    ip.X = start->X;
    // Only the starting point is listed at first. The search along the whole trace is made in
    // InterpolateAtY, once a y* is entered.
    extras.Crossings = {start->X};
    ShowInterpolated(ip.Y);
}

// Brings everything about an interpolation back to rest, whichever mode was on; it also does its
// work when none was. A page still open is ended first, so that later output does not continue on
// it.
void ZuderoProgram::EndInterpolation() {
    InterpolationState& ip = program().state().Interpolation;
    if (ip.PageOpen()) {
        Printer& printer = program().printer();
        printer.canvas().ScaleTwips();
        printer.EndPage();
    }
    ip.ModeYofX = 0;
    ip.ModeXofY = 0;
    ip.Ready = 0;
    program().Unload("frmInterpolation");
    extras.Crossings.clear();
}

// Without a result the last point stays in the state and on the screen. The X stored is the one
// returned, not the one asked for, so the pair shown belongs together even if the lookup moved to
// the end of the traced range.
void ZuderoProgram::InterpolateAtX(double x) {
    const auto r = InterpolateSmoothedY(z, x);
    if (!r) return;
    InterpolationState& ip = program().state().Interpolation;
    ip.X = r->X;
    ip.Y = r->Y;
    ShowInterpolated(ip.X);
}

// If the trace reaches y* = 4 at 2 and 7, Crossings becomes {2, 7} and X is 2. With no crossing
// the list is empty and X is None, but y* is still taken over and shown, and the answer is true as
// well.
bool ZuderoProgram::InterpolateAtY(double yStar) {
    InterpolationState& ip = program().state().Interpolation;
    extras.Crossings = InterpolateSmoothedX(z, yStar);
    ip.Y = yStar;
    ip.X = extras.Crossings.empty() ? InterpolationState::None : extras.Crossings.front();
    ShowInterpolated(yStar);
    return true;
}

// Each window is refreshed only if it exists. The state and the crossings must be complete before
// this call, since the graph window reads them from there and not from the argument.
void ZuderoProgram::ShowInterpolated(double value) {
    if (auto* graph = program().Get<frmGraph>("frmGraph")) graph->ShowInterpolation();
    if (auto* window = program().Get<frmInterpolation>("frmInterpolation"))
        window->ShowInput(FormatSignificant(value, 4, 9));
}

void ZuderoProgram::Attach() { AttachValuesCommand(program(), SmoothedValuesOf(z)); }

void ZuderoProgram::DisplayGraph() { program().SwitchMainWindow("frmGraph"); }
void ZuderoProgram::DisplayValues() { program().SwitchMainWindow("frmValues"); }
void ZuderoProgram::DisplayDataFile() { program().SwitchMainWindow("frmData"); }

namespace {
// Sets unit and text colour before a table is laid out, so that it does not depend on what an
// earlier drawing left on the canvas.
void PrepareTablePrinter(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}
} // namespace

void ZuderoProgram::PrintRawData() {
    Program& p = program();
    PrepareTablePrinter(p.printer());
    // The table is read from the window's grid, so the window has to be there before printing. The
    // cast gives null for a missing window as well as for one of another class, and nothing is
    // printed then.
    Form* window = ShowFormForPrint(p, "frmData");
    auto* data = qobject_cast<frmData*>(window);
    if (!data) return;
    PagedTableHead head;
    head.WidthQuestion = GridPrintWidthQuestion();
    head.ThinRules = true;
    PrintPagedTable(p.state(), p.printer(), *data, data->Grid(), DataTableOf(data->Grid()), head);
}

void ZuderoProgram::PrintGraph() {
    SharedState& s = program().state();
    // Screen and paper share one drawing routine. Passing the live extras puts the same residuals
    // and crossings on paper as in the window.
    PrintFitGraphPage(program(), "frmGraph", [this, &s](Canvas& c) { DrawSmoothGraph(c, true, s, z, extras); });
}

void ZuderoProgram::PrintValues() { PrintResultsAndValues(program(), "frmValues", true); }

} // namespace qv::zudero
