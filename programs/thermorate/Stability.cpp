/*
 * Turns a table of time and assay column pairs, with one typed temperature per pair, into a
 * straight line per set and then into one line of ln|slope| against inverse kelvin temperature.
 * Reading a table sizes the sets, the temperature entry walks through them in order, and the last
 * entry starts the computation. That computation passes over the table twice: first for the
 * extremes that scale the assay graph, then for the fits that fill the results rows. Refusals
 * travel back as a box already shown, an outcome and, for some, the shared InputStatus, which the
 * entry reads and clears.
 */
#include "thermorate/Stability.h"
#include "AccurateSums.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include "LineFit.h"
#include "NumberText.h"
#include "RezeFile.h"
#include <algorithm>
#include <cmath>

namespace qv::thermorate {

namespace {

const QString AllTemperaturesEqual =
    QStringLiteral("All temperatures are equal, activation energy cannot be calculated");
const QString DataBeyondRange =
    QStringLiteral("The times or assays lie beyond the range of numbers! Select other vectors");

// The returned outcome is the default one, with Success false and no prompt; callers add a prompt
// where they want one. With error set, EnterTemperature finds the status and restarts at set 1.
RateFitOutcome Refuse(SharedState& state, const QString& text, bool error) {
    state.MsgBox(text, Exclamation);
    if (error) state.InputStatus = "Error";
    return {};
}

// The extremes of values, seeded as the program seeds them.
struct Extremes {
    // The seeds stand the wrong way round on purpose of the comparison: the first value between
    // them replaces both.
    double Min = 1E30, Max = -1E30;
    void Add(double v) {
        Min = std::min(Min, v);
        Max = std::max(Max, v);
    }
};

} // namespace

bool ReadStabilityDataFile(SharedState& state, ThermorateState& st) {
    if (!ReadDataFile(state)) return false;
    StartStabilitySets(state.Table, st);
    return true;
}

void StartStabilitySets(const DataTable& table, ThermorateState& st) {
    // Integer division leaves an unpaired last column out: 7 columns give 3 sets.
    st.SetCount = table.ColumnCount / 2;
    st.StorageTemperatures.assign(size_t(st.SetCount), 0.0);
    st.TemperatureSetIndex = 1;
}

// The first check that applies decides the text, so a table of 2 columns and 2 rows is refused for
// its single data set, not for its rows.
std::optional<QString> StabilityTableRefusal(const DataTable& table) {
    QString text;
    if (table.ColumnCount == 2)
        text = "Only one data set.";
    else if (table.RowCount <= 2)
        text = "Less than 3 data rows.";
    else if (table.ColumnCount % 2 != 0)
        text = "Odd number of data rows.";
    else
        return std::nullopt;
    return text + "\n" + "Choose other file";
}

QString FirstTemperaturePrompt() {
    return QString("Reze set 1 is in col. 1, 2.") + "\n" + "Enter temperature [°C] and press ENTER";
}

PairList ExtractColumnPair(const DataTable& table, int timeColumn, int assayColumn) {
    PairList pairs;
    // Columns outside the table give an empty list, which callers meet as too few pairs.
    if (timeColumn < 1 || assayColumn < 1 || timeColumn > table.ColumnCount || assayColumn > table.ColumnCount)
        return pairs;
    pairs.Time.reserve(size_t(table.RowCount));
    pairs.Assay.reserve(size_t(table.RowCount));
    for (int r = 1; r <= table.RowCount; ++r) {
        const auto x = FiniteValue(table.At(timeColumn, r));
        const auto y = FiniteValue(table.At(assayColumn, r));
        // Skipping the whole row keeps Time and Assay equally long, so one index always addresses
        // both halves of a pair.
        if (!x || !y) continue;
        pairs.Time.push_back(*x);
        pairs.Assay.push_back(*y);
    }
    return pairs;
}

StabilityFit FitStabilityLine(const PairList& pairs, RegressionState& line) {
    const LineFitOutcome fit = FitWeightedLine(pairs.Time, pairs.Assay);
    line.n = fit.n;
    line.xm = fit.xm;
    line.ym = fit.ym;
    line.Sxx = fit.Sxx;
    line.Syy = fit.Syy;
    line.Sxy = fit.Sxy;
    // The last term rebuilds the plain sum of squared times, which can overflow while Sxx is still
    // finite: times near 1E160 that lie close together have squares near 1E320, beyond a double.
    const bool sumsFinite = std::isfinite(fit.xm) && std::isfinite(fit.ym) && std::isfinite(fit.Sxx) &&
                            std::isfinite(fit.Syy) && std::isfinite(fit.Sxy) &&
                            std::isfinite(fit.Sxx + fit.n * fit.xm * fit.xm);
    if (fit.n >= 3 && !sumsFinite) return StabilityFit::BeyondRange;
    // A degenerate fit has two causes, and a residual variance that is not finite tells overflow
    // from times that do not differ.
    if (fit.Degenerate)
        return fit.n >= 3 && !std::isfinite(fit.s2) ? StabilityFit::BeyondRange : StabilityFit::NoSpread;
    // The statistics go into a separate object first, so that line receives them only after each
    // tested result has proved finite.
    const RegressionState l = LineStatistics(fit, OneSidedT95Index);
    for (const double v : {l.a, l.b, l.s2, l.r2, l.Vb, l.Va, l.CIa, l.CIb})
        if (!std::isfinite(v)) return StabilityFit::BeyondRange;
    line = l;
    return StabilityFit::Fitted;
}

QString BeyondRangeRefusal(int set) {
    return "The line of data set " + QString::number(set) +
           " cannot be calculated, its values lie beyond the range of numbers! Select other vectors";
}

double RateTickInterval(double span) {
    // The negated comparison also catches NaN, so the logarithm below only sees a positive finite
    // span.
    if (!(span > 0) || !std::isfinite(span)) return 0;
    // The divisor draws the logarithm slightly towards 0, so an exact power of ten is not at the
    // mercy of rounding. A span of 100 gives p = 10, r = 10 and ticks every 20; a span of 0.0003
    // gives p = r / 30000 = 0.0001, r = 3 and ticks every 0.0001.
    const double p = std::pow(10.0, std::floor(Log10(span) / 1.0000001));
    const double r = span / p;
    if (r >= 1 && r <= 2) return p / 2;
    if (r >= 5 && r <= 10) return 2 * p;
    return p;
}

// The sign is dropped because the slope is negative when degradation speeds up with temperature:
// -12000 gives 99.804.
double ActivationEnergy(double rateSlope) { return std::abs(rateSlope) * GasConstant; }

std::optional<QString> SlopeRefusal(int set, double b, double halfWidth) {
    const QString i = QString::number(set);
    // Only an exact 0 is refused, since the logarithms are taken of absolute values: b = -0.5 with
    // half-width 0.5 has an upper limit of 0 and fails, while half-width 0.6 gives 0.1 and passes.
    if (b == 0) return "Slope of data set " + i + " is equal to zero! Eliminate data set from file";
    if (b + halfWidth == 0) return "Upper CL of slope of data set " + i + " is equal to zero! Select other vectors";
    if (b - halfWidth == 0) return "Lower CL of slope of data set " + i + " is equal to zero! Select other vectors";
    return std::nullopt;
}

RateFitOutcome ComputeRateTemperatureFit(SharedState& state, ThermorateState& st) {
    const DataTable& table = state.Table;
    st.Unit.TimeUnitName.clear();
    // Added rows start at 0. The two storage-life columns are not written in this function, yet
    // they take part in the finite check of the whole row below.
    st.Results.Rows.resize(size_t(std::max(st.SetCount, 0)));
    if (st.SetCount < 1) return {};

    Extremes time, assay;
    // Every set is counted before a scale or a result cell is written, so a set that is too short
    // leaves those as they were.
    for (int i = 1; i <= st.SetCount; ++i) {
        st.Pairs = ExtractColumnPair(table, 2 * i - 1, 2 * i);
        if (st.Pairs.PairCount() < 3)
            return Refuse(state, QString("Less than 3 data points") + "\n" + "Choose other vectors", false);
        for (double x : st.Pairs.Time) time.Add(x);
        for (double y : st.Pairs.Assay) assay.Add(y);
    }

    GraphScale& g = st.AssayTimeScale;
    g.XMin = time.Min;
    g.XMax = time.Max;
    st.DataMaxTime = time.Max;
    g.YMin = assay.Min;
    g.YMax = assay.Max;
    // Times from 0 to 40 give an axis from -2 to 42. The ordinate gets twice the margin at its
    // top: assays from 80 to 100 run from 79 to 102.
    g.XStart = time.Min - (time.Max - time.Min) / 20;
    g.XEnd = time.Max + (time.Max - time.Min) / 20;
    g.XRange = g.XEnd - g.XStart;
    g.YStart = assay.Min - (assay.Max - assay.Min) / 20;
    g.YEnd = assay.Max + (assay.Max - assay.Min) / 10;
    g.YRange = g.YEnd - g.YStart;
    if (!std::isfinite(g.XRange) || !std::isfinite(g.YRange)) return Refuse(state, DataBeyondRange, true);
    // This finds times that are equal over the whole table; a single set with equal times can pass
    // here and is then refused by its own fit.
    if (RangeIsNegligible(g.XRange, std::max(std::fabs(g.XStart), std::fabs(g.XEnd)))) {
        RateFitOutcome out =
            Refuse(state, "Abscissa range is 0, end of calculations, select other abscissa vector !", false);
        out.ProceedText = "Select column for independent variable x";
        return out;
    }
    g.XTick = TickInterval(g.XRange);
    if (RangeIsNegligible(g.YRange, std::max(std::fabs(g.YStart), std::fabs(g.YEnd)))) {
        RateFitOutcome out =
            Refuse(state, "Ordinate range is 0, end of calculations, select other ordinate vector !", false);
        out.ProceedText = "Column " + QString::number(st.ValuesTimeColumn) + " is independent variable x." + "\n" +
                          "Select column for stochastic variable x";
        return out;
    }
    g.YTick = TickInterval(g.YRange);

    for (int i = 1; i <= st.SetCount; ++i) {
        // Pairs and Line are working storage for the current set and hold the last one after the
        // loop.
        st.Pairs = ExtractColumnPair(table, 2 * i - 1, 2 * i);
        const StabilityFit fit = FitStabilityLine(st.Pairs, st.Line);
        if (fit == StabilityFit::BeyondRange) return Refuse(state, BeyondRangeRefusal(i), true);
        if (fit == StabilityFit::NoSpread) {
            RateFitOutcome out = Refuse(state,
                                        "Sxx=0, end of calculations, at least one of the abscissa vectors has a range "
                                        "of 0, select other abscissa vectors !",
                                        false);
            // No "Error" is set on this path, so the prompt and the set index must be put back
            // here; EnterTemperature then only empties the box.
            out.ProceedText = FirstTemperaturePrompt();
            out.RestartEntry = true;
            st.TemperatureSetIndex = 1;
            return out;
        }
        const RegressionState& l = st.Line;
        auto& row = st.Results.Rows[size_t(i - 1)];
        row[ColN - 1] = l.n;
        row[ColIntercept - 1] = l.a;
        row[ColSlope - 1] = l.b;
        row[ColS2 - 1] = l.s2;
        row[ColVb - 1] = l.Vb;
        row[ColVa - 1] = l.Va;
        row[ColT95 - 1] = StudentT95(l.n - 2);
        // The half-width of the slope's confidence interval; the first pass ensured 3 pairs, so t
        // has at least 1 degree of freedom.
        const double w = row[ColT95 - 1] * std::sqrt(l.Vb);
        if (const auto refusal = SlopeRefusal(i, l.b, w)) return Refuse(state, *refusal, true);
        row[ColLnRate - 1] = std::log(std::abs(l.b));
        // Plus and minus refer to the slope, not to the size of the rate. For b = -0.5 and w = 0.1
        // the plus column holds ln 0.4 = -0.916 and the minus column ln 0.6 = -0.511.
        row[ColLnRatePlus - 1] = std::log(std::abs(l.b + w));
        row[ColLnRateMinus - 1] = std::log(std::abs(l.b - w));
        row[ColSxx - 1] = l.Sxx;
        row[ColMeanTime - 1] = l.xm;
        // EnterTemperature admits only temperatures above -273.16, which keeps the divisor
        // positive; 25 °C gives 1 / 298.16 = 0.003354.
        row[ColInverseKelvin - 1] = 1 / (KelvinOffset + st.StorageTemperatures[size_t(i - 1)]);
        if (!std::all_of(row.begin(), row.end(), [](double v) { return std::isfinite(v); }))
            return Refuse(state, BeyondRangeRefusal(i), true);
    }

    // All sets at one temperature (or all rate limits equal) leave the rate graph without a
    // range and the rate line without a slope.
    Extremes inverse, rate;
    for (const auto& row : st.Results.Rows) {
        inverse.Add(row[ColInverseKelvin - 1]);
        rate.Add(row[ColLnRatePlus - 1]);
        rate.Add(row[ColLnRateMinus - 1]);
    }
    const auto noSpread = [](const Extremes& e) {
        return RangeIsNegligible(e.Max - e.Min, std::max(std::fabs(e.Min), std::fabs(e.Max)));
    };
    if (noSpread(inverse) || noSpread(rate)) return Refuse(state, AllTemperaturesEqual, true);

    std::vector<double> x, y;
    for (const auto& row : st.Results.Rows) {
        x.push_back(row[ColInverseKelvin - 1]);
        y.push_back(row[ColLnRate - 1]);
    }
    // Two sets leave the line no degrees of freedom, which the fit needs; with each point taken
    // twice the least-squares line is still the one through both.
    if (x.size() == 2) {
        x = {x[0], x[0], x[1], x[1]};
        y = {y[0], y[0], y[1], y[1]};
    }
    const LineFitOutcome rateLine = FitWeightedLine(x, y);
    if (rateLine.Degenerate) return Refuse(state, AllTemperaturesEqual, true);

    // From here nothing can refuse, so the rate graph's scale and the rate line change together or
    // not at all.
    GraphScale& r = st.RateTemperatureScale;
    r.XMin = inverse.Min;
    r.XMax = inverse.Max;
    r.YMin = rate.Min;
    r.YMax = rate.Max;
    r.XStart = inverse.Min - (inverse.Max - inverse.Min) / 20;
    r.XEnd = inverse.Max + (inverse.Max - inverse.Min) / 20;
    r.XRange = r.XEnd - r.XStart;
    r.XTick = RateTickInterval(r.XRange);
    r.YStart = rate.Min - (rate.Max - rate.Min) / 20;
    r.YEnd = rate.Max + (rate.Max - rate.Min) / 10;
    r.YRange = r.YEnd - r.YStart;
    r.YTick = TickInterval(r.YRange);

    // Only slope and intercept are taken from this fit, as doubled points would distort any
    // measure of scatter.
    st.RateSlope = rateLine.b;
    st.RateIntercept = rateLine.a;
    RateFitOutcome out;
    out.Success = true;
    return out;
}

std::optional<QString> TemperatureRefusal(double celsius) {
    // Written as a negation so that NaN is refused too.
    if (!(celsius > -KelvinOffset)) return QStringLiteral("Temperature must be above -273.16 °C");
    return std::nullopt;
}

TemperatureEntryOutcome EnterTemperature(SharedState& state, ThermorateState& st, const QString& text) {
    TemperatureEntryOutcome out;
    const ParseResult parsed = ParseNumber(text, state);
    if (state.InputStatus == "InputError") {
        state.InputStatus.clear();
        out.ClearBox = true;
        return out;
    }
    const int i = st.TemperatureSetIndex;
    // With no sets, or an index outside them, the entry is ignored instead of writing past the
    // temperatures.
    if (i < 1 || i > st.SetCount || size_t(st.SetCount) > st.StorageTemperatures.size()) return out;
    const double t = parsed && !parsed->isEmpty() ? parsed->toDouble() : 0.0;
    if (const auto refusal = TemperatureRefusal(t)) {
        state.MsgBox(*refusal, Exclamation);
        out.ClearBox = true;
        return out;
    }
    st.StorageTemperatures[size_t(i - 1)] = t;
    out.ProceedText = "Temperature for data set " + QString::number(i) + " is " + PlainNumberText(t) + " °C.";
    if (i < st.SetCount) {
        const int next = i + 1;
        st.TemperatureSetIndex = next;
        out.ProceedText += "\nEnter temperature for data set in columns " + QString::number(2 * next - 1) + ", " +
                           QString::number(2 * next) + "\n" + "(Restart with menu REZE, SET TEMPERATURES)";
        out.ClearBox = true;
        return out;
    }
    // The index stays at the last set, so another Enter stores that temperature again and repeats
    // the computation.
    out.ProceedText += "\nContinue by pressing ENTER";
    const RateFitOutcome fit = ComputeRateTemperatureFit(state, st);
    if (state.InputStatus == "Error") {
        state.InputStatus.clear();
        out.ProceedText = FirstTemperaturePrompt();
        st.TemperatureSetIndex = 1;
        return out;
    }
    // Refusals without "Error" arrive here; their prompt replaces the text built above, and the
    // time dialog stays closed.
    if (fit.ProceedText) out.ProceedText = *fit.ProceedText;
    if (fit.RestartEntry) out.ClearBox = true;
    out.ShowTimeDialog = fit.Success;
    return out;
}

} // namespace qv::thermorate
