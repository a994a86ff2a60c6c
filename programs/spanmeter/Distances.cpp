#include "spanmeter/Distances.h"
#include "GraphArithmetic.h" // TickInterval
#include "NumberText.h"
#include "Statistics.h" // MeanOfValues
#include <algorithm>
#include <cmath>

namespace qv::spanmeter {

namespace {

// The mean of the non-empty cells of row i in the columns first .. last; nullopt when all are
// empty.
std::optional<double> RowMean(const DataTable& t, int row, int first, int last) {
    std::vector<double> values;
    for (int col = first; col <= last; ++col)
        if (!t.At(col, row).IsMissing()) values.push_back(NumericValue(t.At(col, row)));
    if (values.empty()) return std::nullopt;
    return MeanOfValues(values, static_cast<int>(values.size()));
}

// The first dimension in which a group has no value; 0 when every dimension has one.
int EmptyDimension(const DataTable& t, int first, int last) {
    for (int i = 1; i <= t.RowCount; ++i)
        if (!RowMean(t, i, first, last)) return i;
    return 0;
}

QString EmptyDimensionText(char group, int row) {
    return QString("Group %1 has no value in dimension (row) %2").arg(group).arg(row) + "\n" + "Select other column";
}

void AxisRule(double lo, double hi, double& start, double& end, double& range, double& tick) {
    const double margin = (hi - lo) / 20;
    start = lo - margin;
    end = hi + margin;
    range = end - start;
    tick = TickInterval(range);
}

} // namespace

void ApplyAxisRuleX(GraphScale& s, double lo, double hi) {
    s.XMin = lo;
    s.XMax = hi;
    AxisRule(lo, hi, s.XStart, s.XEnd, s.XRange, s.XTick);
    s.XTickLength = s.XRange / 50;
}

void ApplyAxisRuleY(GraphScale& s, double lo, double hi) {
    s.YMin = lo;
    s.YMax = hi;
    AxisRule(lo, hi, s.YStart, s.YEnd, s.YRange, s.YTick);
    s.YTickLength = s.YRange / 50;
}

DistanceOutcome ComputeGroupDistances(const DataTable& t, const GroupSelection& g) {
    DistanceOutcome out;
    const auto refuse = [&](const QString& message) {
        out.Message = message;
        return out;
    };
    const int m = t.RowCount;
    // The choice never hands over other groups; they would reach outside the table.
    for (const auto& [first, last] : {std::pair{g.FirstA, g.LastA}, std::pair{g.FirstB, g.LastB}})
        if (first < 1 || last < first || last > t.ColumnCount) return out;
    if (m < 1) return out;
    if (const int row = EmptyDimension(t, g.FirstA, g.LastA)) return refuse(EmptyDimensionText('A', row));
    if (const int row = EmptyDimension(t, g.FirstB, g.LastB)) return refuse(EmptyDimensionText('B', row));

    GroupResults& r = out.Results;
    // The raw data: dimension numbers 0 .. M + 1, the values of both groups.
    double lo = 1E30, hi = -1E30;
    for (const auto& [first, last] : {std::pair{g.FirstA, g.LastA}, std::pair{g.FirstB, g.LastB}})
        for (int col = first; col <= last; ++col)
            for (int i = 1; i <= m; ++i)
                if (!t.At(col, i).IsMissing()) {
                    const double v = NumericValue(t.At(col, i));
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
    if (!(hi > lo)) return refuse(QString("All values of both groups are equal") + "\n" + "Select other column");
    ApplyAxisRuleX(r.RawScale, 0, m + 1);
    ApplyAxisRuleY(r.RawScale, lo, hi);

    double squares = 0, largestGap2 = 0;
    for (int i = 1; i <= m; ++i) {
        const double a = *RowMean(t, i, g.FirstA, g.LastA);
        const double b = *RowMean(t, i, g.FirstB, g.LastB);
        r.GroupMeanA.push_back(a);
        r.GroupMeanB.push_back(b);
        r.MeanGap.push_back(std::fabs(a - b));
        squares += (a - b) * (a - b);
        largestGap2 = std::max(largestGap2, (a - b) * (a - b));
    }
    const double d = std::sqrt(squares);
    if (!(d > 0))
        return refuse(QString("The means of group A and group B are identical (distance 0)") + "\n" +
                      "Select other column");
    r.GroupDistance = d;

    double largest = d;
    for (const auto& [first, last] : {std::pair{g.FirstA, g.LastA}, std::pair{g.FirstB, g.LastB}})
        for (int col = first; col <= last; ++col) {
            double sa = 0, sb = 0;
            for (int i = 1; i <= m; ++i) {
                if (t.At(col, i).IsMissing()) continue; // measured over its other dimensions
                const double v = NumericValue(t.At(col, i));
                sa += (v - r.GroupMeanA[i - 1]) * (v - r.GroupMeanA[i - 1]);
                sb += (v - r.GroupMeanB[i - 1]) * (v - r.GroupMeanB[i - 1]);
            }
            const double da = std::sqrt(sa), db = std::sqrt(sb);
            const double p = (sa - sb) / (2 * d);
            r.DistanceToA.push_back(da);
            r.DistanceToB.push_back(db);
            r.PlaneX.push_back(p);
            r.PlaneY.push_back(std::sqrt(std::fabs(sa - (p + d / 2) * (p + d / 2))));
            largest = std::max({largest, da, db});
        }

    const auto [pMin, pMax] = std::minmax_element(r.PlaneX.begin(), r.PlaneX.end());
    const double hMax = *std::max_element(r.PlaneY.begin(), r.PlaneY.end());
    if (!(hMax > FlatPlaneShare * largest))
        return refuse(QString("All vectors lie on the line through the two group means") + "\n" +
                      "Select other column");
    ApplyAxisRuleX(r.DistanceScale, std::min(-d / 2, *pMin), std::max(d / 2, *pMax));
    ApplyAxisRuleY(r.DistanceScale, 0, hMax);

    GraphScale& c = r.ContributionScale;
    c.XMin = c.XStart = 0;
    c.XMax = c.XEnd = m + 1;
    c.XRange = m + 1;
    c.XTick = TickInterval(c.XRange);
    c.XTickLength = c.XRange / 50;
    ApplyAxisRuleY(c, 0, largestGap2);

    out.Accepted = true;
    return out;
}

QString CheckGroupTableShape(SharedState& state, const DataTable& table) {
    QString reason;
    if (table.ColumnCount < 4)
        reason = "Less than 4 data columns";
    else if (table.RowCount < 3)
        reason = "Less than 3 data rows.";
    if (reason.isEmpty()) return reason;
    state.MsgBox(reason + "\n" + "Choose other file", Exclamation);
    state.InputStatus = "Error";
    return reason;
}

QString FirstGroupPrompt() { return "Select column for first vector of data group A"; }

GroupClickOutcome ChooseGroupColumn(SharedState& state, GroupSelection& groups, const DataTable& table, int c) {
    using Kind = GroupClickOutcome::Kind;
    GroupClickOutcome out;
    const int step = state.DataWindowStep;
    if (step < 1 || step > 4 || c < 1 || c > table.ColumnCount) return out;
    const auto refuse = [&](const QString& text) {
        state.MsgBox(text, Exclamation);
        out.Result = Kind::Refused;
        return out;
    };
    const auto confirm = [&](const QString& what) {
        return state.MsgBox(QString("Confirm column %1 as %2").arg(c).arg(what), YesNo | Question) == AnswerYes;
    };
    const QString leftOfFirst =
        QString("The last vector can not lie left of the first one") + "\n" + "Select other column";
    const bool inA = groups.FirstA <= c && c <= groups.LastA;

    switch (step) {
    case 1:
        if (!confirm("first vector of data group A")) return out;
        groups.FirstA = c;
        state.DataWindowStep = 2;
        out.ProceedText = QString("Column %1 is first vector of data group A.").arg(c) + "\n" +
                          "Select column for last vector of data group A";
        break;
    case 2: {
        if (c == groups.FirstA) return refuse("The last vector can not be the same as the first one");
        if (c < groups.FirstA) return refuse(leftOfFirst);
        if (const int row = EmptyDimension(table, groups.FirstA, c)) return refuse(EmptyDimensionText('A', row));
        if (!confirm("last vector of data group A")) return out;
        groups.LastA = c;
        state.DataWindowStep = 3;
        out.ProceedText = QString("Columns %1 - %2 are vectors of data group A.").arg(groups.FirstA).arg(c) + "\n" +
                          "Select column for first vector of data group B";
        break;
    }
    case 3:
        if (inA) return refuse(QString("This column belongs to group A.") + "\n" + "Select other column");
        if (!confirm("first vector of data group B")) return out;
        groups.FirstB = c;
        state.DataWindowStep = 4;
        out.ProceedText = QString("Column %1 is first vector of data group B.").arg(c) + "\n" +
                          "Select column for last vector of data group B";
        break;
    default: {
        if (c == groups.FirstB) return refuse("The last vector can not be the same as the first one");
        if (inA) return refuse(QString("This column belongs to group A") + "\n" + "Select other column");
        if (c < groups.FirstB) return refuse(leftOfFirst);
        if (groups.FirstB < groups.FirstA && c > groups.LastA)
            return refuse(QString("Group B can not enclose the columns of group A") + "\n" + "Select other column");
        GroupSelection candidate = groups;
        candidate.LastB = c;
        DistanceOutcome computed = ComputeGroupDistances(table, candidate);
        if (!computed.Accepted) return refuse(computed.Message);
        if (!confirm("last vector of data group B")) return out;
        groups = candidate;
        out.Result = Kind::Complete;
        out.Results = std::move(computed.Results);
        return out;
    }
    }
    out.Result = Kind::Confirmed;
    return out;
}

} // namespace qv::spanmeter
