#pragma once
// The window of one axis of the three-dimensional displays and their tick rule, which differs
// from the suite's TickInterval.
#include <optional>

namespace qv {

// The part of one data axis that a cube shows, with the data's extremes and the tick interval.
struct AxisWindow {
    double MinData = 0, MaxData = 0;
    double Start = 0, End = 1, Range = 1;
    double Tick = 0.2;
    bool operator==(const AxisWindow&) const = default;
};

// Windows narrower than this are refused: the axis would show rounding noise.
inline constexpr double MinimumWindowRange = 1E-14;

// p = 10^Int(log10(range)/1.0000001), r = range/p: p/5 for r = 1 exactly, p/2 for 2 <= r <= 3,
// 2p for 7 <= r <= 10, else p. 0 for a range that has no ticks (0, negative, not finite).
double TicIntervalRule(double range);

// The window about the extremes with a margin of (max - min)/marginDivisor on each side and the
// tick of TicIntervalRule; nullopt when its Range is below MinimumWindowRange.
std::optional<AxisWindow> FitAxisWindow(double minData, double maxData, double marginDivisor);

// The same window with the spread judged against the data's own magnitude (RangeIsNegligible of
// Range and the larger of |minData| and |maxData|), so that data near 1E-60 is drawn like the
// same data near 1; nullopt also when Range or its tick is not a finite positive number (a span
// beyond the largest double).
std::optional<AxisWindow> FitScaleFreeAxisWindow(double minData, double maxData, double marginDivisor);

} // namespace qv
