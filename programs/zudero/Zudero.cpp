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

MenuStateTable ZuderoProgram::MenuStates() const {
    const SharedState& s = program().state();
    const QString type = z.Filter.FilterType;
    const bool modified = s.Table.Modified;
    const bool dataFile = DataFileOffered(s.RoadState);
    const bool typed = !type.isEmpty();
    const bool order = type == FilterSavitzkyGolay;
    const QStringList save = {"mnuSaveItem", "mnuSaveAsItem"};
    const QStringList interpolate = {"mnuInterpolateYItem", "mnuInterpolateXItem"};

    MenuStateRow data{"frmData",
                      {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput", "mnuPrintDataItem"},
                      QStringList{"mnuOpenItem", "mnuScaleItem", "mnuResidualsItem", "mnuClearItem"} + interpolate};
    Switch(data, save, modified);
    // Once smoothed values were attached the filter and the results are at hand from here.
    Switch(data,
           {"mnuFilterItem", "mnuWidthItem", "mnuDisplay", "mnuDispGraphItem", "mnuDispValuesItem", "mnuPrintGraphItem",
            "mnuPrintValuesItem"},
           dataFile);
    Switch(data, {"mnuTypeItem"}, dataFile && order);
    data.Off += QStringList{"mnuDispDataItem"};

    MenuStateRow graph{"frmGraph",
                       {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuScaleItem", "mnuFilterItem", "mnuDisplay",
                        "mnuOutput", "mnuPrintGraphItem"},
                       {"mnuOpenItem", "mnuDispGraphItem", "mnuPrintDataItem"}};
    Switch(graph, save, modified);
    Switch(graph, {"mnuDispDataItem"}, dataFile);
    Switch(graph, QStringList{"mnuResidualsItem", "mnuDispValuesItem", "mnuPrintValuesItem"} + interpolate, typed);
    Switch(graph, {"mnuWidthItem"}, typed && type != FilterNone);
    Switch(graph, {"mnuTypeItem"}, order);
    Switch(graph, {"mnuClearItem"}, s.Interpolation.On());

    MenuStateRow values{
        "frmValues",
        QStringList{"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuFilterItem", "mnuWidthItem", "mnuDisplay",
                    "mnuDispGraphItem", "mnuOutput", "mnuPrintGraphItem", "mnuPrintValuesItem"} +
            interpolate,
        {"mnuOpenItem", "mnuScaleItem", "mnuResidualsItem", "mnuClearItem", "mnuDispValuesItem", "mnuPrintDataItem"}};
    Switch(values, save, modified);
    Switch(values, {"mnuDispDataItem"}, dataFile);
    Switch(values, {"mnuTypeItem"}, order);
    return {data, graph, values};
}

void ZuderoProgram::RegisterForms() {
    Program& program = this->program();
    ZuderoProgram* zu = this;
    program.RegisterForm("frmData", [](Program& prog) {
        return new frmComputedData(prog, {XPromptText(), true, EntryCellReset::CurrentCell});
    });
    program.RegisterForm("frmGraph", [zu](Program&) { return new frmGraph(*zu); });
    program.RegisterForm("frmValues", [zu](Program&) { return new frmValues(*zu); });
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
        hooks.MoreHeaderLines = [zu] {
            return QStringList{InterpolationPrintHead(zu->program().state(), zu->z).last()};
        };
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
            const double limit = page.OffsetLeft + page.PrintableWidth - c.TextWidth("8888888888");
            for (double x : zu->extras.Crossings) {
                // A full line goes on under the first value, the label not repeated.
                if (c.CurrentX >= limit) {
                    c.Print(QString());
                    c.CurrentX = page.OffsetLeft + c.TextWidth(label);
                }
                c.Print(FormatSignificant(x, 4, 9) + ", ", false);
            }
            c.Print(QString());
            c.Print(QString());
            c.Print(QString());
        };
        return new frmInterpolation(prog, hooks);
    });
}

void ZuderoProgram::TitlePageDefaults() { ComputedShellTitleDefaults(program().state()); }

bool ZuderoProgram::CanClose() { return CanCloseEditable(program()); }

void ZuderoProgram::ColumnsChosen() {
    SharedState& s = program().state();
    const SeriesOutcome outcome = PrepareSeries(s, z);
    if (!outcome.Success) {
        ColumnsRefused(program(), outcome.Proceed, outcome.Step);
        return;
    }
    extras.Crossings.clear();
    program().Unload("frmData");
    if (outcome.AskWidth) {
        // The width kept from a longer series does not fit this one.
        s.MsgBox(QString("The filter width does not fit the ") + QString::number(z.PointCount()) + " data points." +
                     "\n" + "Choose the filter width again",
                 Exclamation);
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
    const FilterChoiceStep step = TakeFilterChoice(z, dialog.SelectedOption());
    program().Unload("frmSelect");
    if (step == FilterChoiceStep::AskWidth) {
        ChooseWidth();
        return;
    }
    SmoothAndShow();
}

void ZuderoProgram::SmoothAndShow() {
    SharedState& s = program().state();
    if (!SmoothSeries(s, z)) {
        // Only a width chosen for another series gets here: asked again, never applied.
        ChooseWidth();
        return;
    }
    extras.Crossings.clear();
    program().SwitchMainWindow("frmGraph");
}

void ZuderoProgram::ChooseWidth() {
    switch (ChooseFilterWidth(program().state(), z)) {
    case WidthChoice::Smoothed:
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
double StartValue(const std::vector<std::optional<double>>& y, size_t i) {
    return i < y.size() && y[i] ? *y[i] : 0; // no value counts as 0
}
} // namespace

void ZuderoProgram::InterpolateY() {
    const size_t n = z.PointX.size();
    if (n == 0) return;
    const size_t mid = std::max<size_t>(1, n / 2) - 1;
    StartInterpolation(program(), true);
    InterpolationState& ip = program().state().Interpolation;
    ip.X = z.PointX[mid];
    ip.Y = StartValue(z.Smoothing.SmoothedY, mid);
    ShowInterpolated(ip.X);
}

void ZuderoProgram::InterpolateX() {
    SharedState& s = program().state();
    if (z.Filter.FilterType == FilterBoxCar) {
        s.MsgBox("Interpolation x=f(y*) not possible if filter is box car", Exclamation, "Interpolation x = f(y*)");
        return;
    }
    if (z.PointX.empty()) return;
    StartInterpolation(program(), false);
    InterpolationState& ip = s.Interpolation;
    ip.Y = StartValue(z.Smoothing.SmoothedY, 0);
    ip.X = z.PointX[0];
    extras.Crossings = {z.PointX[0]};
    ShowInterpolated(ip.Y);
}

void ZuderoProgram::InterpolateAtX(double x) {
    const auto r = InterpolateSmoothedY(z, x);
    if (!r) return;
    InterpolationState& ip = program().state().Interpolation;
    ip.X = r->X;
    ip.Y = r->Y;
    ShowInterpolated(ip.X);
}

bool ZuderoProgram::InterpolateAtY(double yStar) {
    InterpolationState& ip = program().state().Interpolation;
    extras.Crossings = InterpolateSmoothedX(z, yStar);
    ip.Y = yStar;
    ip.X = extras.Crossings.empty() ? InterpolationState::None : extras.Crossings.front();
    ShowInterpolated(yStar);
    return true;
}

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
void PrepareTablePrinter(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}
} // namespace

void ZuderoProgram::PrintRawData() {
    Program& p = program();
    PrepareTablePrinter(p.printer());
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
    PrintFitGraphPage(program(), "frmGraph", [this, &s](Canvas& c) { DrawSmoothGraph(c, true, s, z, extras); });
}

void ZuderoProgram::PrintValues() { PrintResultsAndValues(program(), "frmValues", true); }

} // namespace qv::zudero
