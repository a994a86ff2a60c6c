/*
 * Turns one column of the data table into its statistics, confidence limits and the scales of both
 * graphs. ComputeSpreadstat gathers the values, has ComputeSampleStatistics fill in the mean, s
 * and the quantiles, and derives the limits and scales from them. The scales are built in local
 * copies and stored only after every check has passed, while st.Stats is overwritten from the
 * start. SigmaTicks works separately on a finished scale and touches no state.
 */
#include "spreadstat/Statistics.h"
#include "AccurateSums.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::spreadstat {

namespace {

// Looks at the first N entries only, as those behind them are padding; gives 0 when N is 0.
double LargestMagnitude(const SampleStatistics& s) {
    double m = 0;
    for (int i = 0; i < s.N; ++i) m = std::max(m, std::fabs(s.Values[static_cast<size_t>(i)]));
    return m;
}

// Every statistic the graphs and tables show of the column is a number: its mean and s, and at
// each level the limits of a value, of the mean and of s.
bool ShownStatisticsAreFinite(const SampleStatistics& s) {
    const auto finite = [](std::initializer_list<double> v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
    };
    if (!finite({s.Mean, s.StdDev, s.PopulationLimitLow, s.PopulationLimitHigh, s.StdvLimitLow, s.StdvLimitHigh}))
        return false;
    const double rootN = std::sqrt(static_cast<double>(std::max(s.N, 1)));
    const double f = s.DegreesOfFreedom;
    for (size_t k = 0; k < SixLevelCount; ++k) {
        const double half = s.StudentT[k] * s.StdDev;
        // The smaller quantile stands in the divisor of the upper factor, so fU is the larger of
        // the two. A quantile of 0 makes a factor infinite or not a number, and the test below
        // refuses it.
        const double fU = std::sqrt(f / s.ChiSquareLower[k]), fL = std::sqrt(f / s.ChiSquareUpper[k]);
        if (!finite({half, s.Mean + half, s.Mean - half, half / rootN, s.Mean + half / rootN, s.Mean - half / rootN, fU,
                     fL, s.StdDev * fU, s.StdDev * fL, s.StdDev * (fU - fL)}))
            return false;
    }
    return true;
}

// The range is tested apart from its ends, since finite ends can lie too far apart: from -1E308 to
// 1E308 it overflows to infinity. The comparison of the tick with 0 also refuses a tick that is
// not a number.
bool ScaleIsFinite(const GraphScale& g) {
    return std::isfinite(g.XStart) && std::isfinite(g.XEnd) && std::isfinite(g.XRange) && g.XTick > 0 &&
           IsDrawableScale(ScreenGraphWindow(g));
}

// The ordinate is the decimal logarithm of p, from about -2.7 to -0.7, a range of two decades.
void SetProbabilityOrdinate(GraphScale& g) {
    g.YStart = std::log10(0.002);
    g.YEnd = std::log10(0.2);
    g.YRange = g.YEnd - g.YStart;
}

} // namespace

QString ConfirmColumnQuestion(int column) { return "Confirm column " + QString::number(column) + " as data vector"; }

// Values, N and DegreesOfFreedom must be set beforehand. With s = 0 the quantile arrays keep what
// they held, which is zeros when ComputeSpreadstat calls.
void ComputeSampleStatistics(SampleStatistics& stats) {
    stats.Mean = MeanOfValues(stats.Values, stats.N);
    stats.StdDev = StdDevOfValues(stats.Values, stats.Mean, stats.N);
    if (stats.StdDev == 0) return;
    const ChiSquareValues chi = ChiSquareQuantiles(stats.DegreesOfFreedom);
    stats.ProbabilityLevels = chi.ProbabilityLevels;
    stats.ChiSquareUpper = chi.ChiSquareUpper;
    stats.ChiSquareLower = chi.ChiSquareLower;
    const SixLevelT t = StudentTSixLevels(stats.DegreesOfFreedom);
    stats.StudentT = t.StudentT;
}

SpreadstatOutcome ComputeSpreadstat(SharedState& state, SpreadstatState& st) {
    const DataTable& table = state.Table;
    SampleStatistics& s = st.Stats;
    // The column is the one input kept in Stats, so it is saved across the reset that clears
    // everything else.
    const int column = s.Column;
    s = SampleStatistics{};
    s.Column = column;
    s.Values.assign(static_cast<size_t>(std::max(table.RowCount, 0)), 0);
    if (column >= 1 && column <= table.ColumnCount) {
        for (int row = 1; row <= table.RowCount; ++row) {
            const Cell& cell = table.At(column, row);
            // Missing cells are skipped and the values packed: with row 3 missing, row 4 goes to
            // index 2. An index in Values is therefore no row number.
            if (cell.IsMissing()) continue;
            s.Values[static_cast<size_t>(s.N)] = NumericValue(cell);
            ++s.N;
        }
    }
    s.DegreesOfFreedom = s.N - 1;
    if (s.N <= 1) return {false, QString("Less than 2 data points") + "\n" + "Choose other vectors", QString()};

    ComputeSampleStatistics(s);
    // Index 5 is the sixth level, p = 0.002, the outermost limits drawn.
    const double t6 = s.StudentT[5];
    s.PopulationLimitLow = s.Mean - t6 * s.StdDev;
    s.PopulationLimitHigh = s.Mean + t6 * s.StdDev;

    GraphScale mean = st.MeanGraphScale;
    // The factor 1.1 leaves a margin beyond the outermost limits: a mean of 10 with t6 * s = 2 has
    // limits 8 and 12 and a scale from 7.8 to 12.2.
    mean.XStart = s.Mean - 1.1 * t6 * s.StdDev;
    mean.XEnd = s.Mean + 1.1 * t6 * s.StdDev;
    // An infinite range passes the negligible test below and is refused further down with the
    // message LimitsNotFinite.
    mean.XRange = mean.XEnd - mean.XStart;
    // Also the path of s = 0: the t values then stay 0 and so does the span. A span is judged
    // against the values' own magnitude, so the same column in other units gets the same answer.
    if (std::isfinite(mean.XRange) && RangeIsNegligible(mean.XRange, LargestMagnitude(s)))
        return {false, "Abscissa range is 0, end of calculations, select other abscissa vector !", SelectColumnText};
    mean.XTick = TickInterval(mean.XRange);
    SetProbabilityOrdinate(mean);

    const double f = s.DegreesOfFreedom;
    s.StdvLimitLow = s.StdDev * std::sqrt(f / s.ChiSquareUpper[5]);
    s.StdvLimitHigh = s.StdDev * std::sqrt(f / s.ChiSquareLower[5]);
    GraphScale stdv = st.StdvGraphScale;
    stdv.XStart = 0;
    stdv.XEnd = 1.1 * s.StdvLimitHigh;
    stdv.XRange = stdv.XEnd - stdv.XStart;
    stdv.XTick = TickInterval(stdv.XRange);
    SetProbabilityOrdinate(stdv);
    // s itself is finite for any finite values; a limit or a scale beyond the largest number is
    // no result to show.
    if (!ShownStatisticsAreFinite(s) || !ScaleIsFinite(mean) || !ScaleIsFinite(stdv))
        return {false, LimitsNotFinite, SelectColumnText};

    st.MeanGraphScale = mean;
    st.StdvGraphScale = stdv;
    state.ViewMode = ViewMean;
    return {true, QString(), QString()};
}

void ResetForChooseVectors(SpreadstatState& st) {
    st.LowerSpecLimit = 0;
    st.UpperSpecLimit = 0;
}

QString DataRowsMessage(const DataTable& table) {
    if (table.RowCount > 1) return QString();
    return QString("Less than 2 data rows.") + "\n" + "Choose other file";
}

std::vector<SigmaTick> SigmaTicks(const GraphScale& scale, double s) {
    std::vector<SigmaTick> ticks;
    // Written as a negation so that an s that is not a number is refused too.
    if (!(s > 0) || !std::isfinite(s) || !std::isfinite(scale.XStart) || !std::isfinite(scale.XEnd)) return ticks;
    const double first = std::max(1.0, std::ceil(scale.XStart / s));
    const double last = std::floor(scale.XEnd / s);
    if (!(last >= first)) return ticks;
    // Whole multiples beyond 2^53 cannot be told apart; such a scale gets no sigma ticks.
    if (!(last < 9007199254740992.0)) return ticks;
    double step = 1;
    // The inner break leaves only the loop over 1, 2 and 5; the outer condition then ends the
    // search. For multiples 1 to 350, step 2 still counts 175.5 and step 5 gives 70.8, so 5 is
    // kept.
    for (double decade = 1; (last - first) / step + 1 > MaxSigmaTicks; decade *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            step = m * decade;
            if ((last - first) / step + 1 <= MaxSigmaTicks) break;
        }
    }
    // Starts at the first multiple of step not below first, in the example 5, so that labels are
    // round numbers. The sums stay exact because k is a whole number below 2^53.
    for (double k = std::ceil(first / step) * step; k <= last; k += step) {
        const double v = k * s;
        // The bounds came from rounded quotients, so a product can fall just outside the scale.
        if (v < scale.XStart || v > scale.XEnd) continue;
        const long long multiple = static_cast<long long>(k);
        ticks.push_back({v, multiple, " " + QString::number(multiple)});
    }
    return ticks;
}

int PrintedGraphLineWidth(const PageSetup& page) { return 5 * page.LineWidth - 3; }

} // namespace qv::spreadstat
