#pragma once
// Storage lives: the stepping search along the one-sided confidence bound of a degradation line,
// their text, the completion of the results table once the time unit is known, and the
// interpolation of the storage lives at any temperature from the rate-temperature line.
#include "thermorate/Stability.h"
#include <cstdint>

namespace qv::thermorate {

// Which bound is searched: the lower one of a falling content, the upper one of a rising one.
enum class BoundSide { Lower, Upper };

struct LimitCrossings {
    // The last step times at which the bound was still strictly on the safe side of each limit
    // (above it for the lower bound, below it for the upper); 0 when already the first step
    // was not.
    std::int32_t FirstLimitTime = 0, SecondLimitTime = 0;
    std::int32_t EndTime = 0; // the time the search ended at
};

// Steps t = step, 2 step, ... along YFromX(t) -/+ ConfidenceBandY(t) of the line until the bound
// has crossed both limits or t is beyond timeLimit + 2 step. The counter is 32-bit: in minutes it
// reaches the five-year limit of 2628000 and more.
LimitCrossings SearchLimitCrossings(const RegressionState& line, std::int32_t step, std::int32_t timeLimit,
                                    double firstLimit, double secondLimit, BoundSide side);

// Int(0.5 / |b|) held within 1 .. 5: small slopes would otherwise step past the limit at once.
std::int32_t StorageLifeStep(double slope);

// Sets StorageLife95 and StorageLife90 from st.Line (its t the one-sided t) and st.Unit.
void StorageLifeSearch(ThermorateState& st);

// The value, or "> " and the limit when it is beyond it, then a blank and the unit's name;
// numbers as Str writes them (a leading blank when not negative): " 12 months", ">  60 months".
QString FormatStorageLife(double value, const TimeUnit& unit);

// Thermorate's OK in the time-unit dialog (option: index into TimeUnitOptions, nullopt for
// none). Without a unit it refuses (ChooseTimeUnit's message) and changes nothing; otherwise it
// fills the storage-life columns of every set and ends the time axis at the data or the limit.
bool ApplyTimeUnit(SharedState& state, ThermorateState& st, std::optional<int> option);

// Continue of the time-point window: fewer than 3 time points, points without a spread that can
// be told from their rounding (no line can be searched along them) or so far apart that their
// sum of squares overflows give the refusal's text; nullopt when they can be used.
std::optional<QString> InterpolationTimesRefusal(const std::vector<double>& times);

// The slope the rate-temperature line gives at a temperature in °C: -exp(A + B / (T + 273.16)).
double InterpolatedSlopeAt(const ThermorateState& st, double celsius);

// The temperature a mouse abscissa of the rate graph stands for: x held within the graph's
// x range (compared in single precision), then Int(1/x - 273.16) in whole °C rounded down.
double TemperatureFromAbscissa(const ThermorateState& st, double x);

enum class InterpolationOutcome {
    Shown,           // the storage lives at SelectedTemperature are in st
    NoSpread,        // fewer than 3 or all-equal time points: nothing changed
    OtherTimesWanted // the user chose other time points after the question
};
// The storage lives at st.SelectedTemperature for st.InterpolationTimes with the slope
// st.InterpolatedSlope, the mean intercept and the mean residual variance of all sets. When the
// line is below 0 at the third time point the user is asked whether to choose other time points
// (Yes: OtherTimesWanted; No: the result is shown all the same).
InterpolationOutcome InterpolateStorageLife(SharedState& state, ThermorateState& st);

// A temperature chosen with the mouse at abscissa x of the rate graph: SelectedTemperature and
// InterpolatedSlope from it, then InterpolateStorageLife.
InterpolationOutcome InterpolateAtAbscissa(SharedState& state, ThermorateState& st, double x);

// Enter in the result window's temperature box.
struct TypedTemperatureOutcome {
    bool ClearBox = false;                      // unreadable or refused: the box is emptied and keeps the focus
    std::optional<InterpolationOutcome> Result; // set when interpolated
};
// The typed temperature as it stands (not rounded; empty counts as 0). An unreadable entry gets
// the parser's warning (status cleared again); one at or below -273.16 °C is refused with
// TemperatureRefusal's box, as its kelvin value would divide by 0 or be negative; one at which
// the rate line's slope is not a number (close above it) is refused with a box of its own.
TypedTemperatureOutcome EnterInterpolationTemperature(SharedState& state, ThermorateState& st, const QString& text);

// (y - Y) / Y in per cent as the values tables show it; "not calc." for y = 0 or Y = 0.
QString RelativeResidualText(double y, double fitted);

} // namespace qv::thermorate
