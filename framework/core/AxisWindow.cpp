/*
 * Turns the extremes of one axis into a window with equal margins and a tick interval. Both
 * fitting functions build the same window and differ only in how they refuse a narrow one: by a
 * fixed limit or relative to the data's magnitude.
 */
#include "AxisWindow.h"
#include "AccurateSums.h"
#include <algorithm>
#include <cmath>

namespace qv {

double TicIntervalRule(double range) {
    if (!std::isfinite(range) || range <= 0) return 0;
    // The divisor puts exact powers of ten from 10 up one decade lower: range 1000 gives p = 100,
    // r = 10 and tick 200.
    const double p = std::pow(10.0, std::floor(std::log10(range) / 1.0000001));
    const double r = range / p;
    if (r == 1) return p / 5;
    if (r >= 2 && r <= 3) return p / 2;
    if (r >= 7 && r <= 10) return 2 * p;
    return p;
}

namespace {

AxisWindow WindowAbout(double minData, double maxData, double marginDivisor) {
    AxisWindow w;
    w.MinData = minData;
    w.MaxData = maxData;
    const double margin = (maxData - minData) / marginDivisor;
    w.Start = minData - margin;
    w.End = maxData + margin;
    w.Range = w.End - w.Start;
    return w;
}

} // namespace

std::optional<AxisWindow> FitAxisWindow(double minData, double maxData, double marginDivisor) {
    AxisWindow w = WindowAbout(minData, maxData, marginDivisor);
    // The negated comparison refuses a NaN Range too.
    if (!(w.Range >= MinimumWindowRange)) return std::nullopt;
    w.Tick = TicIntervalRule(w.Range);
    return w;
}

std::optional<AxisWindow> FitScaleFreeAxisWindow(double minData, double maxData, double marginDivisor) {
    AxisWindow w = WindowAbout(minData, maxData, marginDivisor);
    if (!std::isfinite(w.Range) || RangeIsNegligible(w.Range, std::max(std::fabs(minData), std::fabs(maxData))))
        return std::nullopt;
    w.Tick = TicIntervalRule(w.Range);
    // Near the smallest doubles p can underflow to 0, and the tick with it.
    if (!(w.Tick > 0) || !std::isfinite(w.Tick)) return std::nullopt;
    return w;
}

} // namespace qv
