#include "homoset/Groups.h"
#include "ColumnStatistics.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "homoset/RangeTest.h"
#include <cmath>

namespace qv::homoset {

GroupOutcome LoadGroups(const DataTable& table, const GroupRange& range, HomosetState& st, GraphScale& scale) {
    std::vector<int> count(static_cast<size_t>(range.LastColumn) + 1, 0);
    double yMin = 1E30, yMax = -1E30;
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
    const double d = (yMax - yMin) / 20;
    const double yStart = yMin - d, yEnd = yMax + d;
    const double yRange = yEnd - yStart;
    if (!(yRange >= MinimumRange)) return {false, "Ordinate range is 0, end of calculations, select other vectors !"};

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
    const int n = st.Count[static_cast<size_t>(column)];
    if (n < 1) return 0;
    double sum = 0;
    for (int row = 1; row <= table.RowCount; ++row) {
        const Cell& cell = table.At(column, row);
        if (!cell.IsMissing()) sum += NumericValue(cell);
    }
    return sum / n;
}

GroupOutcome ComputeGroupStatistics(const DataTable& table, HomosetState& st) {
    const GroupRange& g = st.Range;
    const size_t size = static_cast<size_t>(g.LastColumn) + 1;
    std::vector<double> mean(size, 0), sd(size, 0);
    GroupStatistics s;
    double sum = 0;
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c) {
        const size_t i = static_cast<size_t>(c);
        mean[i] = GroupMean(table, st, c);
        sum += mean[i] * st.Count[i];
        s.TotalCount += st.Count[i];
        sd[i] = ColumnStdDev(table, c, mean[i], st.Count[i]);
    }
    const int k = g.GroupCount;
    const int n = s.TotalCount;
    s.GrandMean = sum / n;
    s.DfBetween = k - 1;
    s.DfWithin = n - k;
    s.DfTotal = n - 1;
    for (int c = g.FirstColumn; c <= g.LastColumn; ++c) {
        const size_t i = static_cast<size_t>(c);
        const double nu = st.Count[i] - 1;
        s.SSWithin += nu * sd[i] * sd[i];
        s.SSBetween += st.Count[i] * (mean[i] - s.GrandMean) * (mean[i] - s.GrandMean);
        if (!(sd[i] > 0))
            return {false,
                    "Standard deviation of group " + QString::number(c) + " is equal to zero! Select other vectors"};
        s.SumLogVar += nu * 2 * std::log(sd[i]);
        s.SumInvDf += 1 / nu;
        s.SumDf += nu;
    }
    s.BartlettM = s.SumDf * std::log(s.SSWithin / s.SumDf) - s.SumLogVar;
    s.BartlettC = (s.SumInvDf - 1 / s.SumDf) / 3 / (k - 1) + 1;
    s.ChiSquare = s.BartlettM / s.BartlettC;
    s.ChiSquareCritical = ChiSquare95(k - 1);
    s.SSTotal = s.SSWithin + s.SSBetween;
    s.MSWithin = s.SSWithin / (n - k);
    s.MSBetween = s.SSBetween / (k - 1);
    s.MSTotal = s.SSTotal / (n - 1);
    s.FValue = s.MSBetween / s.MSWithin;
    s.FCritical = FCritical95(k - 1, n - k);

    st.Mean = std::move(mean);
    st.StdDev = std::move(sd);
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
    w.Rows.append({"over-all standard deviation", FormatSignificant(std::sqrt(s.MSTotal), 3, 8)});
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
