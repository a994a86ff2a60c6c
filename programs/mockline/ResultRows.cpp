/*
 * Turns a simulation's assumptions and its fitted line into label and value rows and puts them
 * into a results grid. Numbers become text while the rows are built, so the grid receives only
 * finished strings. The two Fill functions with a window build their rows first and then share one
 * path that places the grid, makes the table description and fills the grid from it. The fit rows
 * follow the assumption rows, so the fixed rows keep their positions and optional ones come last.
 */
#include "mockline/ResultRows.h"
#include "FlexGrid.h"
#include "Form.h"
#include "Layout.h"
#include "NumberText.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include <QLabel>
#include <cmath>

namespace qv::mockline {

namespace {

QString FS(double v, int digits, int width) { return FormatSignificant(v, digits, width); }

// " ±" and the half-width in per cent of the value; a value of 0 is taken as 1E-30.
QString RelativeText(double halfWidth, double value) {
    // Both branches take the absolute value, so a negative slope still gets a positive percentage:
    // a half-width of 0.1 on a slope of -2 reads 5 %.
    const double rel = value == 0 ? std::fabs(halfWidth) / 1e-30 : 100 * std::fabs(halfWidth / value);
    return " \u00B1" + FS(rel, 3, 8) + " %";
}

TableDescription Fill(Form& window, FlexGrid& grid, const std::vector<ResultRow>& rows) {
    PlaceResultsGridBelowFile(window, grid);
    TableDescription t = ResultsTable(rows);
    FillGrid(grid, t);
    return t;
}

} // namespace

std::vector<ResultRow> AssumptionRows(const SharedState&, const MocklineState& ms) {
    const SimulationAssumptions& a = ms.Assumptions;
    const RegressionState& line = ms.Regression;
    // The formula row is the default and is replaced for the two constant models, so there is
    // exactly one noise row and the rows after it never shift.
    ResultRow noise{"assumed SD", a.SdFunction.Formula};
    if (a.NoiseModel == ConstantCvNoise) noise = {"assumed CV", PlainNumberText(a.ConstantCv) + " %"};
    if (a.NoiseModel == ConstantSdNoise) noise = {"assumed SD", PlainNumberText(a.ConstantSd)};
    return {
        {"assumed slope", PlainNumberText(a.Slope)},
        {"assumed intercept", PlainNumberText(a.Intercept)},
        noise,
        {"number of CS", QString::number(a.SolutionCount)},
        {"determinations per CS", QString::number(a.RepeatsPerSolution)},
        {"total of calib. points", QString::number(ms.Calibration.TotalPoints)},
        {"Probability of error", PlainNumberText(line.p)},
        {"Student's t", FS(line.t, 3, 8)},
    };
}

std::vector<ResultRow> FitResultRows(const MocklineState& ms, const ResultExtras& extras) {
    const RegressionState& l = ms.Regression;
    const double sb = std::sqrt(l.Vb), sa = std::sqrt(l.Va);
    std::vector<ResultRow> rows = {
        {"", ""},
        {"simulated slope", FS(l.b, 4, 9)},
        {"std. dev. of slope", FS(sb, 3, 8)},
        {"CL(slope)", FS(l.b - l.CIb, 4, 8) + " ... " + FS(l.b + l.CIb, 4, 8)},
        {"rel. CL(slope)", RelativeText(l.CIb, l.b)},
        {"", ""},
        {"simulated intercept", FS(l.a, 5, 10)},
        {"std. dev. of interc.", FS(sa, 3, 8)},
        {"CL(intercept)", FS(l.a - l.CIa, 4, 9) + " ... " + FS(l.a + l.CIa, 4, 9)},
        {"rel. CL(intercept)", RelativeText(l.CIa, l.a)},
        {"residual std. dev.", " \u00B1" + FS(std::sqrt(l.s2), 3, 8)},
        {"coeff. of det. r\u00B2", FS(l.r2, 5, 9)},
    };
    // From here on rows are conditional, so a row's index depends on which values are set.
    if (ms.CostsAccepted == "Costs") rows.push_back({"Costs per sample", CostText(ms.Costs.CostPerSample) + " CU"});
    // Zero means not set, so a limit of exactly 0 gets no row.
    if (extras.LowerSpec != 0) rows.push_back({"lower spec. limit", PlainNumberText(extras.LowerSpec)});
    if (extras.UpperSpec != 0) rows.push_back({"upper spec. limit", PlainNumberText(extras.UpperSpec)});
    // The LOD alone decides for both limits; the LOQ is not tested separately.
    if (ms.Lod != LimitNotCalculated) {
        rows.push_back({"", ""});
        rows.push_back({"limit of detection LOD", FS(ms.Lod, 4, 9)});
        rows.push_back({"limit of quantitation LOQ", FS(ms.Loq, 4, 9)});
    }
    if (extras.ResidualFactor != 0) rows.push_back({"factor for residuals", PlainNumberText(extras.ResidualFactor)});
    return rows;
}

TableDescription FillAssumptionRows(Form& window, FlexGrid& grid, const MocklineState& ms) {
    return Fill(window, grid, AssumptionRows(window.program().state(), ms));
}

TableDescription FillFitResultRows(Form& window, FlexGrid& grid, const MocklineState& ms, const ResultExtras& extras) {
    std::vector<ResultRow> rows = AssumptionRows(window.program().state(), ms);
    // The rows come from a temporary that lives until the loop ends, so their strings can be moved
    // out.
    for (ResultRow& r : FitResultRows(ms, extras)) rows.push_back(std::move(r));
    return Fill(window, grid, rows);
}

} // namespace qv::mockline
