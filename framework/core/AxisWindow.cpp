#include "AxisWindow.h"
#include <cmath>

namespace qv {

double TicIntervalRule(double range) {
    if (!std::isfinite(range) || range <= 0) return 0;
    const double p = std::pow(10.0, std::floor(std::log10(range) / 1.0000001));
    const double r = range / p;
    if (r == 1) return p / 5;
    if (r >= 2 && r <= 3) return p / 2;
    if (r >= 7 && r <= 10) return 2 * p;
    return p;
}

std::optional<AxisWindow> FitAxisWindow(double minData, double maxData, double marginDivisor) {
    AxisWindow w;
    w.MinData = minData;
    w.MaxData = maxData;
    const double margin = (maxData - minData) / marginDivisor;
    w.Start = minData - margin;
    w.End = maxData + margin;
    w.Range = w.End - w.Start;
    if (!(w.Range >= MinimumWindowRange)) return std::nullopt;
    w.Tick = TicIntervalRule(w.Range);
    return w;
}

} // namespace qv
