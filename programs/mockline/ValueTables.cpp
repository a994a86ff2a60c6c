/*
 * Turns the simulation held in MocklineState into the cell texts of two tables, one string list
 * per row. The check rows average the repeat signals and read-back concentrations of a solution
 * and choose their wording by comparing that mean with the limits; the detailed rows set each
 * point against the fitted line. The functions only read the state, so the calibration, the fitted
 * line and the limits must be in place before a row is asked for.
 */
#include "mockline/ValueTables.h"
#include "NumberText.h"
#include <cmath>

namespace qv::mockline {

namespace {

QString FS(double v, int digits, int width) { return FormatSignificant(v, digits, width); }

// Stands in wherever a divisor is 0 or an interval cannot be given, so the row keeps its cell
// count.
const QString NotCalc = "not calc.";

} // namespace

QStringList CheckRowTexts(const MocklineState& ms, int i) {
    const SimulationAssumptions& a = ms.Assumptions;
    const SimulatedCalibration& c = ms.Calibration;
    const RegressionState& line = ms.Regression;
    const double x = a.C(i);
    const std::vector<double>& ys = c.CheckSignals[size_t(i - 1)];
    const std::vector<double>& xs = c.CheckConcentrations[size_t(i - 1)];
    const int k = static_cast<int>(ys.size());
    const double ym = MeanOfValues(ys, k), xm = MeanOfValues(xs, k);
    QStringList t{QString::number(i), FS(x, 4, 9), FS(InstrumentSignal(a, x), 5, 10),
                  "± " + FS(c.SolutionSd[size_t(i - 1)], 3, 8), FS(ym, 5, 10)};
    // Per cent of nominal has no meaning at a nominal of 0.
    const auto percent = [&](double v, int digits, int width) {
        // A mean of 2.1 at a nominal of 2 gives 100 * 2.1 / 2 = 105.
        return x == 0 ? NotCalc : FS(100 * v / x, digits, width);
    };
    // Five cells are set so far and each branch must add four, to match the nine header columns. A
    // falling line (b < 0) is reported in full whatever the limits are.
    if (line.b < 0 || xm >= ms.Loq) {
        const std::optional<double> ci = ConfidenceIntervalX(line, ym, k);
        t << FS(xm, 4, 9) << percent(xm, 3, 8);
        if (ci)
            t << "±" + FS(*ci, 3, 8) << FS(xm - *ci, 4, 9) + " ... " + FS(xm + *ci, 4, 9);
        else
            t << NotCalc << NotCalc;
    } else if (xm < ms.Lod) {
        t << "<" + FS(ms.Lod, 4, 9) << (x == 0 ? NotCalc : "<" + FS(100 * ms.Lod / x, 4, 9)) << NotCalc << "(X < LOD)";
    } else {
        t << FS(xm, 4, 9) << percent(xm, 3, 8) << NotCalc << "LOD < X < LOQ";
    }
    return t;
}

QStringList DetailedRowTexts(const MocklineState& ms, int p) {
    const SimulatedCalibration& c = ms.Calibration;
    const double x = c.X[size_t(p - 1)], y = c.Y[size_t(p - 1)];
    const double fitted = YFromX(ms.Regression, x);
    // With y = 10.5 and a fitted value of 10 the residual is 0.5 absolute and 5 per cent relative.
    QStringList t{QString::number(p), FS(x, 4, 9), PlainNumberText(y), FS(fitted, 5, 10), FS(y - fitted, 3, 8),
                  // The residual is relative to the fitted value, which is the divisor.
                  fitted == 0 ? NotCalc : FS(100 * (y - fitted) / fitted, 3, 8)};
    if (ms.Assumptions.Weighted) t << FS(c.Weights[size_t(p - 1)], 3, 8);
    return t;
}

std::vector<QStringList> CheckHeaderRows(const MocklineState& ms) {
    const SimulationAssumptions& a = ms.Assumptions;
    return {
        {"i ", "Assumed", "Assumed", "Assumed", "Simulated", "Calculated", "Calculated", "Calculated", "Calculated"},
        {"", "Concentration x(i)", "Signal y(i)", "SD", "Mean Signal y(i)", "Conc. X(y(i))", "Conc. X(y(i))", "CI of X",
         "CL of X"},
        {"", a.ConcHeader, a.SignalHeader, a.SignalHeader, a.SignalHeader, a.ConcHeader, a.ConcHeader, a.ConcHeader,
         a.ConcHeader},
        {"", a.ConcDimension, a.SignalDimension, a.SignalDimension, a.SignalDimension, a.ConcDimension, "% -nom",
         a.ConcDimension, a.ConcDimension},
    };
}

std::vector<QStringList> DetailedHeaderRows(const MocklineState& ms) {
    const SimulationAssumptions& a = ms.Assumptions;
    std::vector<QStringList> rows = {
        {"i ", "Concentration x(i)", "Signal y(i)", "Calc. Y(x(i))", "Residuals y(i)-Y(x(i))",
         "Residuals y(i)-Y(x(i))"},
        {"", a.ConcHeader, a.SignalHeader, a.SignalHeader, "abs.", "rel."},
        {"", a.ConcDimension, a.SignalDimension, a.SignalDimension, a.SignalDimension, "[%]"},
    };
    // All three rows grow together, so that each has the seventh cell of a weighted data row.
    if (a.Weighted) {
        rows[0] << "Rel. Weight i";
        rows[1] << "";
        rows[2] << "";
    }
    return rows;
}

std::vector<QStringList> DetailedSummaryRows(const MocklineState& ms) {
    const RegressionState& line = ms.Regression;
    const int columns = ms.Assumptions.Weighted ? 7 : 6;
    // Both lists start with empty cells; the ones not set below stay blank, including the weight
    // column.
    QStringList means(columns), sd(columns);
    means[1] = FS(line.xm, 5, 10);
    means[2] = FS(line.ym, 5, 10);
    means[4] = "0";
    means[5] = "Means";
    sd[4] = FS(std::sqrt(line.s2), 3, 8);
    sd[5] = "resid. SD";
    return {means, sd};
}

} // namespace qv::mockline
