#include "mockline/ValueTables.h"
#include "NumberText.h"

namespace qv::mockline {

namespace {

QString FS(double v, int digits, int width)
{
    return FormatSignificant(v, digits, width);
}

const QString NotCalc = "not calc.";

} // namespace

QStringList CheckRowTexts(const MocklineState& ms, int i)
{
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
        return x == 0 ? NotCalc : FS(100 * v / x, digits, width);
    };
    if (line.b < 0 || xm >= ms.Loq) {
        const std::optional<double> ci = ConfidenceIntervalX(line, ym, k);
        t << FS(xm, 4, 9) << percent(xm, 3, 8);
        if (ci)
            t << "±" + FS(*ci, 3, 8) << FS(xm - *ci, 4, 9) + " ... " + FS(xm + *ci, 4, 9);
        else
            t << NotCalc << NotCalc;
    } else if (xm < ms.Lod) {
        t << "<" + FS(ms.Lod, 4, 9) << (x == 0 ? NotCalc : "<" + FS(100 * ms.Lod / x, 4, 9)) << NotCalc
          << "(X < LOD)";
    } else {
        t << FS(xm, 4, 9) << percent(xm, 3, 8) << NotCalc << "LOD < X < LOQ";
    }
    return t;
}

QStringList DetailedRowTexts(const MocklineState& ms, int p)
{
    const SimulatedCalibration& c = ms.Calibration;
    const double x = c.X[size_t(p - 1)], y = c.Y[size_t(p - 1)];
    const double fitted = YFromX(ms.Regression, x);
    QStringList t{QString::number(p), FS(x, 4, 9), PlainNumberText(y), FS(fitted, 5, 10), FS(y - fitted, 3, 8),
                  // The residual is relative to the fitted value, which is the divisor.
                  fitted == 0 ? NotCalc : FS(100 * (y - fitted) / fitted, 3, 8)};
    if (ms.Assumptions.Weighted) t << FS(c.Weights[size_t(p - 1)], 3, 8);
    return t;
}

} // namespace qv::mockline
