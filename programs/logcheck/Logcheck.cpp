/*
 * Adapts the Zodez program to logarithmic axes by overriding its texts, menus, graph parts,
 * validation and interpolation. Validation and result rows are passed on to the functions of
 * LogValidation, which work on the shared state and the inherited validation state. An
 * interpolation runs through the hooks: the result is computed from the last regression, stored in
 * the shared state, and then read back from there for the grid and the printer. A run therefore
 * has to succeed before the hooks have a line to work with.
 */
#include "logcheck/Logcheck.h"
#include "FlexGrid.h"
#include "LineGraph.h"
#include "LineResults.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "logcheck/LogInterpolation.h"
#include "logcheck/LogValidation.h"
#include <QLineEdit>
#include <cmath>

namespace qv::logcheck {

ProgramParams LogcheckParams() {
    // Starts from Zodez's parameters, so whatever is not set below stays as it is there.
    ProgramParams p = zodez::ZodezParams();
    p.Name = "Logcheck";
    p.MainWindowName = "mdiLogcheck";
    p.Caption = "Validate Calibration (Log Scales)";
    p.FeatureLines = {
        "This program functions exactly as does program ZODEZ,   ",
        " except that:",
        "",
        "-  all data is logarithmically transformed before regression",
        "   (x, y  ---> log(x), log(y)).",
        "",
        "-  interpolations are displayed without and with backtransformation.",
        "",
        "-  backtransformed confidence intervals and limits are",
        "   calculated from backtransformed interpolations",
        "",
        "-  the point where the uncertainty of the estimated X(y) exceeds",
        "   \u00B1 15 % is not given.",
    };
    p.ReferenceLine = "-  interpolations are displayed without and with backtransformation.";
    p.FeatureTextGap = 400;
    p.DataTitle = "Validate Log Calibration: Raw Reze";
    // The same item name that Menus() passes to MenusWith; a rename has to reach both.
    p.CloseItem = "mnuCloseLogcheckItem";
    return p;
}

LogcheckProgram::LogcheckProgram(Program& program) : ZodezProgram(program) {}

std::vector<MenuSpec> LogcheckProgram::Menus() { return MenusWith("mnuCloseLogcheckItem", "Close LOGCHECK", false); }

MenuStateTable LogcheckProgram::MenuStates() const { return MenuStatesWith(false, true); }

QString LogcheckProgram::WindowTitle() const { return "Validate Calibration (Log Scales)"; }

// Fills the validation state from which ResultRows and the interpolation hooks read the
// regression.
zodez::ValidationOutcome LogcheckProgram::Validate() { return RunLogValidation(program().state(), v); }

std::vector<zodez::ResultRow> LogcheckProgram::ResultRows() const { return LogcheckResultRows(program().state(), v); }

zodez::TableColumns LogcheckProgram::Columns() const { return LogTableColumns(program().state()); }

QString LogcheckProgram::AxisTitle(bool x) const {
    const SharedState& s = program().state();
    const int column = x ? s.XColumn : s.YColumn;
    // Columns count from 1 and the header list from 0. value() gives an empty string for a column
    // outside the list, where operator[] would be out of range.
    return s.Table.Headers.value(column - 1) + "  " + (x ? LogXDimension : LogYDimension);
}

LineGraphParts LogcheckProgram::CalibrationParts() const {
    LineGraphParts parts;
    parts.Centroid = false;
    // No detection limits in either graph, in line with the LOD command, which only warns on a
    // logarithmic abscissa.
    parts.DetectionLimits = false;
    parts.SpecificationLimits = DrawStyle::Dot;
    return parts;
}

zodez::ValidationGraphParts LogcheckProgram::ValidationParts() const {
    zodez::ValidationGraphParts parts;
    // The search for the point where the uncertainty exceeds 15 % is off, as the feature text
    // announces.
    parts.PrecisionSearch = false;
    parts.DetectionLimits = false;
    parts.SpecificationLimits = DrawStyle::Dot;
    return parts;
}

namespace {

// The last interpolation as the shared state keeps it.
LogYInterpolation LastY(const InterpolationState& ip) { return {ip.X, ip.Y, ip.CIY, ip.CLY}; }
// Reverses the storing in InterpolateXLog: a NaN in the state becomes nullopt again, so the texts
// come out as for the fresh result.
LogXInterpolation LastX(const InterpolationState& ip) {
    LogXInterpolation r;
    r.LY = ip.Y;
    if (std::isfinite(ip.X)) r.L = ip.X;
    if (std::isfinite(ip.CIX)) r.CI = ip.CIX;
    r.K = ip.K;
    return r;
}

} // namespace

void LogcheckProgram::FillInterpolation(FlexGrid& grid) {
    const InterpolationState& ip = program().state().Interpolation;
    const bool yOfX = ip.ModeYofX != 0;
    const QStringList labels = yOfX ? LogYInterpolationLabels() : LogXInterpolationLabels();
    QStringList values;
    // Before a first result, or after a line that gave no X, the list stays empty and the grid
    // shows its labels alone.
    if (std::isfinite(ip.X) && std::isfinite(ip.Y))
        values = yOfX ? LogYInterpolationValues(LastY(ip)) : LogXInterpolationValues(LastX(ip));
    std::vector<ResultRow> rows;
    // Row 0 is the heading, so row r takes value r - 1; value() returns an empty string where
    // there is none.
    for (int r = 0; r < labels.size(); ++r) rows.push_back({labels[r], r >= 1 ? values.value(r - 1) : QString()});
    SetResultRows(grid, rows);
    // The back-transformed values need room beside their logarithms.
    if (grid.property("widened").toBool()) return;
    // The grid is filled again after each interpolation. The mark on the grid keeps column 1 from
    // growing by another 200 each time.
    grid.setProperty("widened", true);
    grid.SetColWidth(1, grid.ColWidth(1) + 200);
    grid.SetWidth(grid.ColWidth(0) + grid.ColWidth(1) + 240);
}

InterpolationHooks LogcheckProgram::Interpolation() {
    // The hooks keep these two plain pointers, so they must not be called after the program or
    // this module is gone.
    Program* p = &program();
    LogcheckProgram* lc = this;
    InterpolationHooks hooks;
    // The graph anew with the marks, the grid with the values, the value in the window's box.
    const auto shown = [p, lc](double value) {
        // Either window may be absent; the result is then in the shared state all the same.
        if (auto* g = p->Get<LineGraphWindow>("frmGraph")) {
            PictureBox& picture = g->Picture();
            picture.Cls();
            lc->DrawLineGraph(picture.canvas(), GraphTarget::Screen);
            picture.update();
            lc->FillInterpolation(g->InterpolationGrid());
            FitResultsRowHeights(*g, g->InterpolationGrid());
            // Comes last because it needs the final height: the rows are filled and fitted first,
            // then the grid is placed upwards from the window's lower edge.
            g->InterpolationGrid().SetTop(g->HeightTwips() - g->InterpolationGrid().Height() - 400);
        }
        if (Form* w = p->Find("frmInterpolation"))
            if (auto* input = w->findChild<QLineEdit*>("txtInput")) input->setText(FormatSignificant(value, 4, 9));
    };
    hooks.InterpolateYFromX = [p, lc, shown](double x) {
        // x is already log10 x, and the result goes to the shared state, from which shown() fills
        // the grid. Storing must come first.
        InterpolateYLog(lc->v.Regression, p->state().Interpolation, x);
        shown(x);
    };
    hooks.InterpolateXFromY = [p, lc, shown](double y) {
        SharedState& s = p->state();
        const LogXInterpolation r = InterpolateXLog(lc->v.Regression, s.Interpolation, y);
        // The state already holds NaN for X at this point. The graph, grid and input box are not
        // refreshed, and false tells the caller that there is no result.
        if (!r.L) {
            s.MsgBox(ZeroSlopeMessage(), Exclamation, "Interpolation");
            return false;
        }
        shown(y);
        return true;
    };
    // Reads the regression when called, not when the hooks are made, so a later validation is
    // taken into account.
    hooks.Line = [lc] { return InterpolationLine{lc->v.Regression.b, lc->Lod(), lc->Loq(), 0.05}; };
    hooks.FirstPrintedLine = LogInterpolationHeading;
    hooks.PrintResult = [p](Canvas& printer, const InterpolationState& ip) {
        const double left = p->state().Page.OffsetLeft;
        // The direction comes from the state handed in, which also supplies the values; the left
        // offset is read at the time of printing.
        if (ip.ModeYofX != 0)
            PrintLogResult(printer, LogYPrintLines(LastY(ip)), left);
        else
            PrintLogResult(printer, LogXPrintLines(LastX(ip)), left);
    };
    return hooks;
}

void LogcheckProgram::LodCalculation() { LodCalculationCommand(program().state()); }

void LogcheckProgram::InterpolateXCommand() {
    // Qualified because the member of the same name hides the free function. That one warns and
    // sets the X mode and the view before the interpolation is started.
    qv::logcheck::InterpolateXCommand(program().state());
    StartInterpolation(program(), false);
}

} // namespace qv::logcheck
