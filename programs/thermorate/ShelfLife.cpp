/*
 * Works out how long a product keeps above given limits, from the lower confidence bound of a
 * fitted line. StorageLifeSearch reads the line from st.Line and writes both lives back to the
 * state, so callers must set st.Line first. ApplyTimeUnit repeats this for every stored set after
 * a change of unit. The interpolation functions build a line for another temperature instead, from
 * a clicked abscissa or a typed number, and run the same search.
 */
#include "thermorate/ShelfLife.h"
#include "AccurateSums.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::thermorate {

// Walks along the time axis and keeps the last grid time at which the bound was still inside each
// limit. The answer is therefore a multiple of the step, not an exact crossing. The search ends
// once both limits are passed.
LimitCrossings SearchLimitCrossings(const RegressionState& line, std::int32_t step, std::int32_t timeLimit,
                                    double firstLimit, double secondLimit, BoundSide side) {
    LimitCrossings c;
    // A step of 0 would never advance the time and the loops would not end.
    step = std::max<std::int32_t>(step, 1);
    // The search runs past the time limit, so that a life beyond it comes out larger than the
    // limit and FormatStorageLife can tell. With a limit of 100 and a step of 5 it stops at 115 at
    // the latest.
    const std::int32_t last = timeLimit + 2 * step;
    std::int32_t t = 0;
    if (side == BoundSide::Lower) {
        double v;
        do {
            t += step;
            v = YFromX(line, t) - ConfidenceBandY(line, t);
            if (v > secondLimit) c.SecondLimitTime = t;
            if (v > firstLimit) c.FirstLimitTime = t;
        } while (!((v < firstLimit && v < secondLimit) || t > last));
    } else {
        // The mirror image for a rising line: the band is added and the comparisons are turned
        // round.
        double v;
        do {
            t += step;
            v = YFromX(line, t) + ConfidenceBandY(line, t);
            if (v < secondLimit) c.SecondLimitTime = t;
            if (v < firstLimit) c.FirstLimitTime = t;
        } while (!((v > firstLimit && v > secondLimit) || t > last));
    }
    c.EndTime = t;
    return c;
}

// Chooses a step over which the line changes by at most half a unit, kept between 1 and 5. A slope
// of -0.2 gives 2.5 and so 2, -0.02 gives 5, and -1 gives 1.
std::int32_t StorageLifeStep(double slope) {
    const double q = std::floor(0.5 / std::abs(slope)); // +infinity for a slope of 0
    // Written as a negation so that a slope that is not a number also ends up with 1. The upper
    // bound comes before the cast, since infinity has no integer value.
    if (!(q >= 1)) return 1;
    if (q > 5) return 5;
    return std::int32_t(q);
}

void StorageLifeSearch(ThermorateState& st) {
    const LimitCrossings c =
        SearchLimitCrossings(st.Line, StorageLifeStep(st.Line.b), st.Unit.TimeLimit, 90, 95, BoundSide::Lower);
    // The limits were passed as 90 and then 95, so the second time belongs to 95.
    st.StorageLife95 = c.SecondLimitTime;
    st.StorageLife90 = c.FirstLimitTime;
}

namespace {

const QString SlopeBeyondRange =
    QStringLiteral("The slope at this temperature lies beyond the range of numbers! Enter other temperature");

// A positive number gets a blank where a negative one has its minus sign.
QString StrText(double v) { return (v < 0 ? QString() : QStringLiteral(" ")) + PlainNumberText(v); }

} // namespace

QString FormatStorageLife(double value, const TimeUnit& unit) {
    const QString number = value > unit.TimeLimit ? "> " + StrText(unit.TimeLimit) : StrText(value);
    return number + " " + unit.TimeUnitName;
}

bool ApplyTimeUnit(SharedState& state, ThermorateState& st, std::optional<int> option) {
    // A refused unit leaves the scale and all stored lives as they were.
    if (!ChooseTimeUnit(st.Unit, option, state)) return false;
    GraphScale& g = st.AssayTimeScale;
    g.XMax = std::min(st.DataMaxTime, double(st.Unit.TimeLimit));
    for (int i = 1; i <= st.Results.SetCount(); ++i) {
        RegressionState l;
        // The line is put together again from the stored results; f and t are not read from there
        // but follow from n, as two parameters were fitted.
        l.n = int(st.Results.At(i, ColN));
        l.a = st.Results.At(i, ColIntercept);
        l.b = st.Results.At(i, ColSlope);
        l.s2 = st.Results.At(i, ColS2);
        l.Sxx = st.Results.At(i, ColSxx);
        l.xm = st.Results.At(i, ColMeanTime);
        l.f = l.n - 2;
        l.t = OneSidedT95(l.f);
        // After the loop st.Line and both lives in the state are those of the last set.
        st.Line = l;
        StorageLifeSearch(st);
        st.Results.At(i, ColLife95) = st.StorageLife95;
        st.Results.At(i, ColLife90) = st.StorageLife90;
    }
    // The axis ends one twentieth of the data range after the last time: from 0 to 60 it runs to
    // 63. Range and tick depend on this end and have to follow it.
    g.XEnd = g.XMax + (g.XMax - g.XMin) / 20;
    g.XRange = g.XEnd - g.XStart;
    g.XTick = TickInterval(g.XRange);
    return true;
}

std::optional<QString> InterpolationTimesRefusal(const std::vector<double>& times) {
    if (times.size() < 3) return QString("Less than 3 time values defined.") + "\n" + "Add some other values";
    const Spread spread = AccurateSpread(times);
    // Different but huge times can have a sum of squares no double holds, and the confidence band
    // divides by that sum.
    if (!std::isfinite(spread.SumOfSquares())) return QStringLiteral("Time points lie beyond the range of numbers");
    if (spread.NoSpread()) return QStringLiteral("Time points must differ");
    return std::nullopt;
}

double InterpolatedSlopeAt(const ThermorateState& st, double celsius) {
    // The logarithm of the rate is a straight line over 1/T. The minus sign makes the result a
    // falling slope, whatever the fitted values are.
    return -std::exp(st.RateIntercept + st.RateSlope / (celsius + KelvinOffset));
}

double TemperatureFromAbscissa(const ThermorateState& st, double x) {
    const GraphScale& r = st.RateTemperatureScale;
    // Compared as floats, so that a click on the edge that differs only by rounding is not moved.
    if (float(x) < float(r.XStart)) x = r.XStart;
    if (float(x) > float(r.XEnd)) x = r.XEnd;
    // The abscissa is 1/T, and the result is cut down to a whole degree: 0.0034 is about 294.1 K,
    // just under 21 °C, and gives 20.
    return std::floor(1 / x - KelvinOffset);
}

InterpolationOutcome InterpolateStorageLife(SharedState& state, ThermorateState& st) {
    const std::vector<double>& times = st.InterpolationTimes;
    const int n = int(times.size());
    // NoSpread also covers fewer than three times and an empty result list, so the means below
    // have at least one value.
    if (n < 3 || st.Results.SetCount() < 1) return InterpolationOutcome::NoSpread;
    const Spread spread = AccurateSpread(times);
    if (spread.NoSpread() || !std::isfinite(spread.SumOfSquares())) return InterpolationOutcome::NoSpread;

    // The mean residual variance and the mean intercept of all sets.
    std::vector<double> variances, intercepts;
    for (int i = 1; i <= st.Results.SetCount(); ++i) {
        variances.push_back(st.Results.At(i, ColS2));
        intercepts.push_back(st.Results.At(i, ColIntercept));
    }
    const double s2 = AccurateMean(variances), a = AccurateMean(intercepts);
    RegressionState l;
    // Scatter and intercept are means over the measured sets, while n, mean and Sxx come from the
    // chosen times: the band is the one these times would give.
    l.n = n;
    l.xm = spread.Mean;
    l.Sxx = spread.SumOfSquares();
    l.s2 = s2;
    l.a = a;
    l.b = st.InterpolatedSlope;
    l.f = n - 2;
    l.t = OneSidedT95(l.f);
    st.Line = l;
    st.MeanIntercept = a;
    StorageLifeSearch(st);
    st.InterpolationEndTime = times.back();
    st.InterpolationEndValue = a + l.b * st.InterpolationEndTime;
    // On a falling line with ascending times, a negative third value leaves at most two positive
    // ones. With a = 100, b = -10 and times 3, 6, 12 the third is -20. The state is already filled
    // in here, so a No simply keeps the result.
    if (a + l.b * times[2] < 0) {
        const int answer = state.MsgBox(QString("Less than 3 resulting concentrations are > 0.") + "\n" +
                                            "Select other time points for interpolation",
                                        YesNo | Exclamation);
        if (answer == AnswerYes) return InterpolationOutcome::OtherTimesWanted;
    }
    return InterpolationOutcome::Shown;
}

InterpolationOutcome InterpolateAtAbscissa(SharedState& state, ThermorateState& st, double x) {
    st.SelectedTemperature = TemperatureFromAbscissa(st, x);
    // The slope uses the whole degree just stored, so the temperature shown and the result agree.
    st.InterpolatedSlope = InterpolatedSlopeAt(st, st.SelectedTemperature);
    return InterpolateStorageLife(state, st);
}

TypedTemperatureOutcome EnterInterpolationTemperature(SharedState& state, ThermorateState& st, const QString& text) {
    TypedTemperatureOutcome out;
    const ParseResult parsed = ParseNumber(text, state);
    if (state.InputStatus == "InputError") {
        // The status is used up here; left standing, it would make the next entry look wrong too.
        state.InputStatus.clear();
        out.ClearBox = true;
        return out;
    }
    // An empty entry counts as 0 °C and goes through the same checks as a typed 0.
    const double t = parsed && !parsed->isEmpty() ? parsed->toDouble() : 0.0;
    if (const auto refusal = TemperatureRefusal(t)) {
        state.MsgBox(*refusal, Exclamation);
        out.ClearBox = true;
        return out;
    }
    // Near -273.16 °C the rate line's exponent can leave the range of numbers.
    if (!std::isfinite(InterpolatedSlopeAt(st, t))) {
        state.MsgBox(SlopeBeyondRange, Exclamation);
        out.ClearBox = true;
        return out;
    }
    // Stored only after all checks, so a refused entry keeps the earlier temperature and slope.
    st.SelectedTemperature = t;
    st.InterpolatedSlope = InterpolatedSlopeAt(st, t);
    out.Result = InterpolateStorageLife(state, st);
    return out;
}

QString RelativeResidualText(double y, double fitted) {
    // A fitted value of 0 cannot be divided by, and a measured 0 is left out as well. Otherwise 98
    // against 100 gives -2 percent.
    if (y == 0 || fitted == 0) return QStringLiteral("not calc.");
    return FormatSignificant((y - fitted) / fitted * 100, 3, 8);
}

} // namespace qv::thermorate
