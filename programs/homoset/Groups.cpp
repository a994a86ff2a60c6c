#include "homoset/Groups.h"
#include "AccurateSums.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "homoset/RangeTest.h"
#include <cmath>

namespace qv::homoset {

namespace {

// The numeric values of column's non-empty cells, rows 1..RowCount.
std::vector<double> GroupValues(const DataTable& table, int column) {
    std::vector<double> v;
    for (int row = 1; row <= table.RowCount; ++row) {
        const Cell& cell = table.At(column, row);
        if (!cell.IsMissing()) v.push_back(NumericValue(cell));
    }
    return v;
}

// ln(2^(a - b)) for two powers of two a and b: exact up to the one rounding of the product.
double LogOfScaleRatio(double a, double b) { return (std::ilogb(a) - std::ilogb(b)) * std::log(2.0); }

} // namespace

GroupOutcome LoadGroups(const DataTable& table, const GroupRange& range, HomosetState& st, GraphScale& scale) {
    std::vector<int> count(static_cast<size_t>(range.LastColumn) + 1, 0);
    // From the first value on: a start at +-1E30 would stand for the extremes of values beyond it.
    double yMin = HUGE_VAL, yMax = -HUGE_VAL;
    for (int c = range.FirstColumn; c <= range.LastColumn; ++c) {
        for (int row = 1; row <= table.RowCount; ++row) {
            const Cell& cell = table.At(c, row);
            if (cell.IsMissing()) continue;
            ++count[static_cast<size_t>(c)];
            const double v = NumericValue(cell);
            yMin = std::min(yMin, v);
            yMax = std::max(yMax, v);
        }
        if (count[static_cast<size_t>(c)] < 2)
            return {false, "Column " + QString::number(c) + " contains less than 2 values. Select other columns"};
    }
    // Compared with the values' own magnitude: concentrations near 1E-60 have a range as real as
    // the same file in other units.
    if (RangeIsNegligible(yMax - yMin, std::max(std::fabs(yMin), std::fabs(yMax))))
        return {false, "Ordinate range is 0, end of calculations, select other vectors !"};
    const double d = (yMax - yMin) / 20;
    const double yStart = yMin - d, yEnd = yMax + d;
    const double yRange = yEnd - yStart;
    if (!std::isfinite(yStart) || !std::isfinite(yEnd) || !std::isfinite(yRange)) return {false, TooLargeMessage};

    st.Range = range;
    st.Count = std::move(count);
    scale.XMin = range.FirstColumn;
    scale.XMax = range.LastColumn;
    scale.XStart = range.FirstColumn - 1;
    scale.XEnd = range.LastColumn + 1;
    scale.XRange = scale.XEnd - scale.XStart;
    scale.XTick = 1;
    scale.YMin = yMin;
    scale.YMax = yMax;
    scale.YStart = yStart;
    scale.YEnd = yEnd;
    scale.YRange = yRange;
    scale.YTick = TickInterval(yRange);
    return {true, QString()};
}

double GroupMean(const DataTable& table, const HomosetState& st, int column) {
    if (st.Count[static_cast<size_t>(column)] < 1) return 0;
    return AccurateMean(GroupValues(table, column));
}

GroupOutcome ComputeGroupStatistics(const DataTable& table, HomosetState& st) {
    const GroupRange& g = st.Range;
    const int k = g.GroupCount;
    const size_t size = static_cast<size_t>(g.LastColumn) + 1;
    std::vector<double> mean(size, 0), sd(size, 0), offset(size, 0);
    std::vector<std::vector<double>> values(size);
    std::vector<double> all;
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c) {
        values[static_cast<size_t>(c)] = GroupValues(table, c);
        all.insert(all.end(), values[static_cast<size_t>(c)].begin(), values[static_cast<size_t>(c)].end());
    }
    // Every group about one common centre, the grand mean: its mean is then an offset known to
    // the offset's own precision, and the groups' distances keep their digits near 1E12 as near 0.
    const double centre = AccurateMean(all);
    std::vector<Spread> spread(size);
    double scale = 0; // the largest of the groups' powers of two: every sum below is divided by it
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c) {
        const size_t i = static_cast<size_t>(c);
        spread[i] = AccurateSpread(values[i], centre);
        if (spread[i].NoSpread())
            return {false,
                    "Standard deviation of group " + QString::number(c) + " is equal to zero! Select other vectors"};
        mean[i] = spread[i].Mean;
        offset[i] = spread[i].MeanOffset;
        sd[i] = spread[i].StdDev();
        scale = std::max(scale, spread[i].Scale);
    }

    GroupStatistics s;
    CompensatedSum weightedOffsets, inverseDf;
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c) {
        const size_t i = static_cast<size_t>(c);
        s.TotalCount += spread[i].Count;
        weightedOffsets.Add(spread[i].Count * offset[i]);
    }
    const int n = s.TotalCount;
    const double grandOffset = weightedOffsets.Value() / n;
    s.GrandMean = centre + grandOffset;
    s.DfBetween = k - 1;
    s.DfWithin = n - k;
    s.DfTotal = n - 1;
    // The sums of squares in units of scale^2, so neither overflows nor underflows on the way.
    CompensatedSum within, between, logVar;
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c) {
        const size_t i = static_cast<size_t>(c);
        const double ratio = spread[i].Scale / scale; // a power of two, 1 but for groups far smaller
        within.Add(ratio * ratio * spread[i].ScaledSquares);
        const double d = (offset[i] - grandOffset) / scale;
        between.Add(spread[i].Count * d * d);
        const double nu = spread[i].Count - 1;
        logVar.Add(nu * 2 * (std::log(spread[i].Scale) + 0.5 * std::log(spread[i].ScaledSquares / nu)));
        inverseDf.Add(1 / nu);
        s.SumDf += nu;
    }
    const double ssw = within.Value(), ssb = between.Value();
    s.SumLogVar = logVar.Value();
    s.SumInvDf = inverseDf.Value();
    // Bartlett's M as sum nu ln(Sp^2 / s^2): each term a ratio of variances, free of the data's
    // scale and of the cancellation between SumDf ln Sp^2 and SumLogVar. Never below 0 (the
    // weighted arithmetic mean of the variances is not below their geometric mean).
    CompensatedSum m;
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c) {
        const size_t i = static_cast<size_t>(c);
        const double nu = spread[i].Count - 1;
        const double ratio = (ssw / s.SumDf) / (spread[i].ScaledSquares / nu);
        m.Add(nu * (std::log(ratio) - 2 * LogOfScaleRatio(spread[i].Scale, scale)));
    }
    s.BartlettM = std::max(0.0, m.Value());
    s.BartlettC = (s.SumInvDf - 1 / s.SumDf) / 3 / (k - 1) + 1;
    s.ChiSquare = s.BartlettM / s.BartlettC;
    s.ChiSquareCritical = ChiSquare95(k - 1);
    // scale (scale x) rather than scale^2 x: the square of the scale may overflow where the sum
    // does not.
    s.SSWithin = scale * (scale * ssw);
    s.SSBetween = scale * (scale * ssb);
    s.SSTotal = scale * (scale * (ssw + ssb));
    s.MSWithin = scale * (scale * (ssw / (n - k)));
    s.MSBetween = scale * (scale * (ssb / (k - 1)));
    s.MSTotal = scale * (scale * ((ssw + ssb) / (n - 1)));
    s.PooledStdDev = scale * std::sqrt(ssw / (n - k));
    s.TotalStdDev = scale * std::sqrt((ssw + ssb) / (n - 1));
    s.FValue = (ssb / (k - 1)) / (ssw / (n - k));
    s.FCritical = FCritical95(k - 1, n - k);

    // Values near 1E300 leave squares beyond the range of numbers: such figures are not shown.
    bool finite = std::isfinite(s.GrandMean);
    for (const double v : {s.SSWithin, s.SSBetween, s.SSTotal, s.MSWithin, s.MSBetween, s.MSTotal, s.PooledStdDev,
                           s.TotalStdDev, s.FValue, s.BartlettM, s.ChiSquare, s.SumLogVar})
        finite = finite && std::isfinite(v);
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c)
        finite = finite && std::isfinite(mean[static_cast<size_t>(c)]) && std::isfinite(sd[static_cast<size_t>(c)]);
    if (!finite) return {false, TooLargeMessage};

    st.Mean = std::move(mean);
    st.StdDev = std::move(sd);
    st.MeanOffset = std::move(offset);
    st.Statistics = s;
    return {true, QString()};
}

bool VariancesHomogeneous(const GroupStatistics& s) { return !(s.ChiSquare > s.ChiSquareCritical); }
bool MeansDiffer(const GroupStatistics& s) { return s.FValue > s.FCritical; }

void BartlettCommand(SharedState& state, HomosetState& st) {
    st.BartlettDone = true;
    state.ViewMode = ViewBartlett;
}

bool AnovaCommand(SharedState& state, HomosetState& st) {
    if (!VariancesHomogeneous(st.Statistics)) {
        state.MsgBox("ANOVA not possible because standard deviations are inhomogeneous", Exclamation);
        return false;
    }
    st.AnovaDone = true;
    state.ViewMode = ViewAnova;
    return true;
}

bool RangeTestCommand(SharedState& state, HomosetState& st) {
    if (!MeansDiffer(st.Statistics)) {
        state.MsgBox("MULTIPLE RANGE TEST not possible because all means belong to the same population", Exclamation);
        return false;
    }
    st.RangeTestDone = true;
    state.ViewMode = ViewRangePart1;
    BuildRangeTest(st);
    return true;
}

QList<QStringList> GroupResultsRows(const HomosetState& st) {
    return {
        {"columns", QString::number(st.Range.FirstColumn) + "  ...  " + QString::number(st.Range.LastColumn)},
        {"number of data points", QString::number(st.Statistics.TotalCount)},
        {"grand mean", FormatSignificant(st.Statistics.GrandMean, 5, 10)},
    };
}

TestsWindowTexts BuildTestsWindow(HomosetState& st, bool bartlettLayout) {
    const GroupStatistics& s = st.Statistics;
    const int k = st.Range.GroupCount;
    TestsWindowTexts w;
    w.Rows = GroupResultsRows(st);
    w.Rows.append({QString(), QString()});
    if (bartlettLayout) {
        w.Title = "Multiple Reze Sets: BARTLETT Test";
        w.Rows.append({"uncorrected Chi2", FormatSignificant(s.BartlettM, 3, 8)});
        w.Rows.append({"corrected Chi2", FormatSignificant(s.ChiSquare, 3, 8)});
        w.Rows.append({"critical Chi2", FormatSignificant(s.ChiSquareCritical, 3, 8)});
        w.Rows.append({"degrees of freedom", QString::number(k - 1)});
        st.BartlettConclusion = QString("standard deviations are ") +
                                (VariancesHomogeneous(s) ? "not distinguishable (H0)" : "inhomogeneous (H1)");
        w.Interpretation = "  Interpretation:  " + st.BartlettConclusion;
        return w;
    }
    w.Title = "Multiple Reze Sets:  ANALYSIS OF VARIANCE (ANOVA)";
    w.Rows.append({"over-all standard deviation", FormatSignificant(s.TotalStdDev, 3, 8)});
    w.Rows.append({"variance within groups", FormatSignificant(s.MSWithin, 4, 9)});
    w.Rows.append({"(with f1 = " + QString::number(s.TotalCount - k) + " deg. of freedom)", QString()});
    w.Rows.append({"variance between groups", FormatSignificant(s.MSBetween, 4, 9)});
    w.Rows.append({"(with f2 = " + QString::number(k - 1) + " deg. of freedom)", QString()});
    w.Rows.append({"total variance", FormatSignificant(s.MSTotal, 4, 9)});
    w.Rows.append({"experimental F-Value", FormatSignificant(s.FValue, 3, 8)});
    w.Rows.append({"tabulated critical F(f2, f1, p=0.05)", FormatSignificant(s.FCritical, 3, 8)});
    if (!VariancesHomogeneous(s))
        st.AnovaConclusion = QString("ANOVA not possible because ") + "standard deviations are inhomogeneous";
    else
        st.AnovaConclusion = QString("means belong to ") +
                             (MeansDiffer(s) ? "two or more populations (H1)" : "the same population (H0)");
    w.Interpretation = "  Interpretation:  " + st.AnovaConclusion;
    w.SecondLine = MeansDiffer(s)
                       ? "  between-group variance is significantly larger than the within-group variance (see F-test)"
                       : "  between-group variance is insignificant relative to within-group variance (see F-test)";
    return w;
}

} // namespace qv::homoset
