/*
 * Turns two table columns into a sorted series and sums up its deviations from a reference mean to
 * give the drift trace. LoadDriftSeries comes first and fills the points and the scale; DefineMean
 * then needs both, and calls ComputeCumulativeSums for the sums and the default trace.
 * AskDriftTrace can replace that trace's factor and offset afterwards, and the two row builders
 * turn the result into text. The functions share SharedState and DriftchartState, and the steps
 * that can be refused work on copies or locals, which are stored once everything has been
 * accepted.
 */
#include "driftchart/Drift.h"
#include "AccurateSums.h"
#include "CompletePairs.h"
#include "ComputedColumn.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "SortedOrder.h"
#include <algorithm>
#include <cmath>

namespace qv::driftchart {

QString XPromptText() { return ColumnChoicePrompt("Select column for independent variable x"); }

QString YPromptText(int xColumn) {
    return "Column " + QString::number(xColumn) + " is independent variable." + "\n" +
           "Select column for stochastic variable y";
}

namespace {

// One axis of the chart: a twentieth of the data's span beyond each end and the tick rule. A
// span that cannot be told from the rounding of the values (also one of 0) has no axis, nor has
// one beyond the number range.
bool ScaleAxis(double min, double max, double& start, double& end, double& range, double& tick) {
    // The outputs are written before the test, so they hold unusable values when false is
    // returned. The caller has to pass a scale it can throw away.
    const AxisSpan span = WidenedByTwentieth(min, max);
    start = span.Start;
    end = span.End;
    range = end - start;
    // The range is measured against the largest magnitude, so a spread that passes for values near
    // 0 can fail for the same values on a large offset.
    if (!std::isfinite(range) || RangeIsNegligible(range, std::max(std::fabs(min), std::fabs(max)))) return false;
    tick = TickInterval(range);
    return true;
}

} // namespace

SeriesOutcome LoadDriftSeries(SharedState& state, DriftchartState& d) {
    const CompletePairs pairs = CollectCompletePairs(state.Table, state.XColumn, state.YColumn, true);
    // A negative count would turn into a huge size_t, so it is raised to 0 first and then refused
    // as too few points.
    const auto n = static_cast<size_t>(std::max(pairs.Count, 0));
    if (n <= 4) {
        state.MsgBox(QString("Less than 5 data points") + "\n" + "Choose other vectors", Exclamation);
        return {};
    }
    // The one stable sort: equal abscissas keep their row order.
    const std::vector<int> order = SortedOrder(std::span<const double>(pairs.X.data(), n));
    std::vector<double> x(n), y(n);
    for (size_t i = 0; i < n; ++i) {
        x[i] = pairs.X[static_cast<size_t>(order[i])];
        y[i] = pairs.Y[static_cast<size_t>(order[i])];
    }
    GraphScale g = state.Scale;
    const auto [xMin, xMax] = std::minmax_element(x.begin(), x.end());
    const auto [yMin, yMax] = std::minmax_element(y.begin(), y.end());
    g.XMin = *xMin;
    g.XMax = *xMax;
    g.YMin = *yMin;
    g.YMax = *yMax;
    // Tied abscissas, in order: the first of each equal neighbouring pair moves down.
    const double shift = (g.XMax - g.XMin) / 10000;
    for (size_t j = 0; j + 1 < n; ++j)
        if (x[j] == x[j + 1]) x[j] -= shift;

    if (!ScaleAxis(g.XMin, g.XMax, g.XStart, g.XEnd, g.XRange, g.XTick)) {
        state.MsgBox("Abscissa range is 0, end of calculations, select other abscissa vector !", Exclamation);
        // Without a usable x no choice of y can help, so the choice goes back to step 1. The
        // refusal of the ordinate below keeps x and asks for y alone.
        state.DataWindowStep = 1;
        return {false, XPromptText(), 1};
    }
    if (!ScaleAxis(g.YMin, g.YMax, g.YStart, g.YEnd, g.YRange, g.YTick)) {
        state.MsgBox("Ordinate range is 0, end of calculations, select other ordinate vector !", Exclamation);
        return {false, YPromptText(state.XColumn), 2};
    }
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    // Both axes have passed and nothing below can be refused, so the scale and the points are
    // replaced together here.
    state.Scale = g;
    d.PointCount = static_cast<int>(n);
    d.PointX = std::move(x);
    d.PointY = std::move(y);
    // The sums of an earlier series do not belong to these points.
    d.CumulativeSums.clear();
    // ReferenceMean and the trace values still belong to the earlier series. This flag marks them
    // as not valid until DefineMean has run again.
    d.MeanDefined = false;
    d.SeriesXColumn = state.XColumn;
    d.SeriesYColumn = state.YColumn;
    return {true, {}, 2};
}

// nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2 and
// 3.5 gives 4. std::round would give 3 for the first.
double RoundHalfEven(double value) { return std::nearbyint(value); }

RangeMean PreciseMeanOverRange(std::span<const double> values, double first, double last) {
    const auto n = static_cast<double>(values.size());
    // With no values the upper limit of the clamp would be 0, below its lower limit 1, which
    // std::clamp does not permit.
    if (n == 0) return {};
    const double f = std::clamp(RoundHalfEven(first), 1.0, n);
    // The lower limit is f, so the range holds at least one value. With ten values, 2.5 and 4.5
    // round to 2 and 4, and the span starts at index 1 with three values.
    const double l = std::clamp(RoundHalfEven(last), f, n);
    const Spread s = AccurateSpread(values.subspan(static_cast<size_t>(f) - 1, static_cast<size_t>(l - f) + 1));
    // Centre + MeanOffset is the mean to twice a double's digits; Centre - Mean is exact.
    return {s.Mean, (s.Centre - s.Mean) + s.MeanOffset};
}

double MeanOverRange(std::span<const double> values, double first, double last) {
    return PreciseMeanOverRange(values, first, last).Mean;
}

bool ComputeCumulativeSums(const GraphScale& scale, DriftchartState& d) {
    const auto n = static_cast<size_t>(std::max(d.PointCount, 0));
    d.CumulativeSums.assign(n, 0);
    CompensatedSum s;
    // Both extremes start at 0, so the zero line counts in the span: sums running from 2 to 6 span
    // 6, not 4.
    double max = 0, min = 0;
    const double m = d.ReferenceMean;
    for (size_t i = 0; i < n && i < d.PointY.size(); ++i) {
        // y - m with its rounding error (two-sum), so no digit of the deviation is lost.
        const double y = d.PointY[i], e = y - m, z = e - y;
        s.Add(e);
        // The two brackets recover what the subtraction lost. For y = 1 and m = 1E-20, e is 1 and
        // z is 0, and the second bracket returns the missing -1E-20. Reordering the terms or
        // compiling with relaxed floating point rules would cancel this.
        s.Add((y - (e - z)) + (-m - z));
        // The rest goes in as a term of its own; added to m beforehand it would be rounded away.
        s.Add(-d.MeanRest);
        const double v = s.Value();
        if (!std::isfinite(v)) {
            d.CumulativeSums.clear();
            return false;
        }
        d.CumulativeSums[i] = v;
        max = std::max(max, v);
        min = std::min(min, v);
    }
    // Sums that never leave 0 have no span to scale: the trace keeps its own size.
    const double factor = 0.45 * scale.YRange / (max - min);
    d.TraceFactor = max > min && std::isfinite(factor) ? LeadingNumberValue(FormatSignificant(factor, 3, 10)) : 1;
    // The trace's zero on the mean line: an offset rounded to a few digits would put the trace
    // beside the mean, or out of the frame, for data with more digits before their spread.
    d.TraceOffset = d.ReferenceMean;
    return true;
}

QString CumulativeSumsRangeMessage() {
    return QString("The cumulative sums exceed the number range.") + "\n" + "Choose other vectors";
}

QString NoMeanChoiceMessage() {
    return QString("Choose first how the mean is defined:") + "\n" +
           "'predefined value' or 'evaluated over defined data range'";
}

namespace {

// An entry through the number parser: nullopt for an empty or unreadable one (its warning shown,
// the status cleared).
std::optional<double> EntryValue(SharedState& state, const QString& text) {
    const ParseResult r = ParseNumber(text, state);
    if (state.InputStatus == "InputError") state.InputStatus.clear();
    if (!r || r->isEmpty()) return std::nullopt;
    return LeadingNumberValue(*r);
}

void Refuse(SharedState& state, const QString& text) { state.MsgBox(text, Exclamation, "Define Scale"); }

} // namespace

MeanOutcome DefineMean(SharedState& state, DriftchartState& d, const MeanEntries& e) {
    double mean = 0, rest = 0;
    // All changes go to this copy, so each early return below leaves the series, the mean and the
    // trace as they were.
    DriftchartState next = d;
    if (e.Choice == MeanChoice::Evaluated) {
        const auto first = EntryValue(state, e.First);
        // An unreadable or empty entry names its box for the window to clear. The range refusals
        // below name none, so the typed text can stay.
        if (!first) return {false, "txtFirst"};
        const auto last = EntryValue(state, e.Last);
        if (!last) return {false, "txtLast"};
        // The limits apply to the numbers as typed, before rounding: 0.6 is refused although it
        // would round to 1.
        if (*first < 1) {
            Refuse(state, "Entry for first value is to small (<1). Try again");
            return {};
        }
        if (*last > d.PointCount) {
            Refuse(state, "Entry for last value is to high (>N). Try again");
            return {};
        }
        if (*last <= *first) {
            Refuse(state, "Entry for last value is to small (<first value). Try again");
            return {};
        }
        next.MeanFirst = *first;
        next.MeanLast = *last;
        const RangeMean m = PreciseMeanOverRange(
            std::span<const double>(d.PointY.data(), static_cast<size_t>(d.PointCount)), *first, *last);
        mean = m.Mean;
        rest = m.Rest;
    } else if (e.Choice == MeanChoice::Predefined) {
        const auto value = EntryValue(state, e.Value);
        if (!value) return {false, "txtValue"};
        // The mean has to lie within the data's own extremes, not just within the wider axis. A
        // typed mean has no rest, so rest stays 0.
        if (*value < state.Scale.YMin) {
            Refuse(state, "Entry is to small (<Ymin). Try again");
            return {};
        }
        if (*value > state.Scale.YMax) {
            Refuse(state, "Entry is to high (<Ymax). Try again");
            return {};
        }
        mean = *value;
    } else {
        state.MsgBox(NoMeanChoiceMessage(), Exclamation, "Define Mean");
        return {};
    }
    next.ReferenceMean = mean;
    next.MeanRest = rest;
    if (!ComputeCumulativeSums(state.Scale, next)) {
        state.MsgBox(CumulativeSumsRangeMessage(), Exclamation, "Define Mean");
        return {};
    }
    next.MeanDefined = true;
    d = std::move(next);
    return {true, {}};
}

namespace {

// Asks until the answer is a readable number (true) or empty (false).
bool AskNumber(SharedState& state, const QString& prompt, double& value) {
    for (;;) {
        const QString text = state.Ask().InputBox(prompt, "Driftchart Trace");
        const ParseResult r = ParseNumber(text, state);
        // This test comes before the one for an empty answer, so an unreadable number leads to a
        // new question and does not end the dialog.
        if (state.InputStatus == "InputError") {
            state.InputStatus.clear();
            continue;
        }
        if (!r || r->isEmpty()) return false;
        value = LeadingNumberValue(*r);
        return true;
    }
}

} // namespace

bool AskDriftTrace(SharedState& state, DriftchartState& d) {
    const GraphScale& g = state.Scale;
    double offset = 0, factor = 0;
    for (;;) {
        if (!AskNumber(state, "Enter y-offset value for driftchart trace ?", offset)) return false;
        // The limits are the ends of the widened axis, so the trace may also be placed in the
        // margin above or below the data.
        if (offset >= g.YStart && offset <= g.YEnd) break;
        state.MsgBox("Ordinate position of residual plot out of range ! Try again", Exclamation, "Residuals");
    }
    for (;;) {
        if (!AskNumber(state, QString("Multiply driftchart trace by factor ?") + "\n" + "(values < 1 for reduction)",
                       factor))
            return false;
        // Zero is accepted. A refused factor repeats its own question and keeps the offset already
        // given.
        if (factor >= 0) break;
        state.MsgBox("Negative multiplication factor ! Try again", Exclamation, "Residuals");
    }
    d.TraceOffset = offset;
    d.TraceFactor = factor;
    return true;
}

std::vector<std::pair<QString, QString>> DriftResultRows(const SharedState&, const DriftchartState& d) {
    return {
        {"abscissa is column", QString::number(d.SeriesXColumn)},
        {"ordinate is column", QString::number(d.SeriesYColumn)},
        {"number of data points", QString::number(d.PointCount)},
        {"mean", FormatSignificant(d.ReferenceMean, 5, 10)},
        {"factor for driftchart trace", PlainNumberText(d.TraceFactor)},
        {"y offset for driftchart trace", PlainNumberText(d.TraceOffset)},
    };
}

std::vector<std::vector<QString>> DriftValuesTexts(const SharedState& state, const DriftchartState& d) {
    const DataTable& t = state.Table;
    const bool index = d.SeriesXColumn < 1;
    // Columns count from 1 and the header list from 0. Column 0 is the row number and has no
    // header in the table, hence the fixed text.
    const QString xHeader = index ? QString("Index") : t.Headers.value(d.SeriesXColumn - 1);
    const QString xDimension = index ? QString() : t.Dimensions.value(d.SeriesXColumn - 1);
    const QString yHeader = t.Headers.value(d.SeriesYColumn - 1);
    const QString yDimension = t.Dimensions.value(d.SeriesYColumn - 1);
    std::vector<std::vector<QString>> rows = {
        {"i ", "Abscissa x(i)", "Ordinate y(i)", "Driftchart(i)"},
        {"", xHeader, yHeader, yHeader},
        {"", xDimension, yDimension, yDimension},
    };
    const auto n = std::min({static_cast<size_t>(std::max(d.PointCount, 0)), d.PointX.size(), d.PointY.size()});
    for (size_t k = 0; k < n; ++k) {
        // Before a mean is defined there are no sums, and the column shows 0 for each point.
        const double sum = k < d.CumulativeSums.size() ? d.CumulativeSums[k] : 0;
        rows.push_back({QString::number(k + 1), DataValueText(t, d.PointX[k]), DataValueText(t, d.PointY[k]),
                        ComputedValueText(t, sum)});
    }
    return rows;
}

} // namespace qv::driftchart
