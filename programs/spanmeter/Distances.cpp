/*
 * Measures how far the vectors (columns) of two groups lie from the two group means, over the
 * dimensions (rows) of a table, and takes the clicks by which the user picks the groups.
 * ChooseGroupColumn goes through four steps kept in the shared state; at the last one it calls
 * ComputeGroupDistances and hands the results on with the click. The computation first refuses
 * unusable groups, then stores the group means as offsets from a common centre, and builds the
 * distances, the plane coordinates and the axis scales from those offsets. Table rows and columns
 * count from 1, the result vectors from 0.
 */
#include "spanmeter/Distances.h"
#include "AccurateSums.h"
#include "GraphArithmetic.h" // TickInterval
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::spanmeter {

namespace {

// The values of the non-empty cells of row i in the columns first .. last, appended to out.
void AppendRowValues(const DataTable& t, int row, int first, int last, std::vector<double>& out) {
    for (int col = first; col <= last; ++col)
        if (!t.At(col, row).IsMissing()) out.push_back(NumericValue(t.At(col, row)));
}

// The first dimension in which a group has no value; 0 when every dimension has one.
int EmptyDimension(const DataTable& t, int first, int last) {
    // 0 is free to mean none because rows count from 1, and it lets callers test the result
    // directly in an if.
    for (int i = 1; i <= t.RowCount; ++i) {
        bool any = false;
        for (int col = first; col <= last && !any; ++col) any = !t.At(col, i).IsMissing();
        if (!any) return i;
    }
    return 0;
}

QString EmptyDimensionText(char group, int row) {
    return QString("Group %1 has no value in dimension (row) %2").arg(group).arg(row) + "\n" + "Select other column";
}

void AxisRule(double lo, double hi, double& start, double& end, double& range, double& tick) {
    // A twentieth of the data range is added at both ends: 0 to 100 gives -5 to 105, a range of
    // 110. With lo equal to hi the range would be 0, so callers exclude that case first.
    const double margin = (hi - lo) / 20;
    start = lo - margin;
    end = hi + margin;
    range = end - start;
    tick = TickInterval(range);
}

bool Finite(const GraphScale& s) {
    for (double v : {s.XStart, s.XEnd, s.XRange, s.XTick, s.YStart, s.YEnd, s.YRange, s.YTick})
        if (!std::isfinite(v)) return false;
    return true;
}

// Sums of squares of deviations divided by a power of two, so that no square overflows or
// underflows, with the rounding of each addition kept.
struct ScaledSquares {
    // Dividing by a power of two changes the exponent and not the digits, so scaling costs no
    // accuracy in the normal range. Deviations 3 and 4 with scale 4 give 0.5625 + 1 = 1.5625, root
    // 1.25, times 4 = 5.
    double scale = 1;
    CompensatedSum sum;
    void Add(double deviation) {
        const double d = deviation / scale;
        sum.Add(d * d);
    }
    // Kept from falling below 0, as Root takes the square root of it.
    double Scaled() const { return std::max(0.0, sum.Value()); }
    double Root() const { return scale * std::sqrt(Scaled()); }
};

} // namespace

// Mean A minus mean B in dimension i, counted from 1. The common centre drops out, so two large
// means are not subtracted from each other.
double SignedGap(const GroupResults& r, int i) {
    return r.OffsetA[static_cast<size_t>(i - 1)] - r.OffsetB[static_cast<size_t>(i - 1)];
}

double DeviationFromMean(const GroupResults& r, int i, double v, bool groupA) {
    const size_t k = static_cast<size_t>(i - 1);
    // The centre goes first, which leaves a small number, and then the small offset of the group
    // mean. With v = 100000003, centre 100000002 and offset -1 the result is 1 + 1 = 2, the
    // distance from the mean 100000001.
    return (v - r.Centre[k]) - (groupA ? r.OffsetA[k] : r.OffsetB[k]);
}

void ApplyAxisRuleX(GraphScale& s, double lo, double hi) {
    // The bare limits of the data are kept beside the widened axis.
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
    // The results are emptied, so a refusal late in the computation leaves no half-filled vectors
    // with the caller.
    const auto refuse = [&](const QString& message) {
        out.Message = message;
        out.Results = GroupResults{};
        return out;
    };
    const int m = t.RowCount;
    // The choice never hands over other groups; they would reach outside the table.
    const std::pair<int, int> groups[] = {{g.FirstA, g.LastA}, {g.FirstB, g.LastB}};
    for (const auto& [first, last] : groups)
        if (first < 1 || last < first || last > t.ColumnCount) return out;
    if (m < 1) return out;
    // Checked before the means, so each mean below has at least one value behind it.
    if (const int row = EmptyDimension(t, g.FirstA, g.LastA)) return refuse(EmptyDimensionText('A', row));
    if (const int row = EmptyDimension(t, g.FirstB, g.LastB)) return refuse(EmptyDimensionText('B', row));

    GroupResults& r = out.Results;
    // The raw data: dimension numbers 0 .. M + 1, the values of both groups.
    bool any = false;
    // The first value found sets both limits; starting from 0 would pull 0 into the range of data
    // such as 5 to 9.
    double lo = 0, hi = 0;
    for (const auto& [first, last] : groups)
        for (int col = first; col <= last; ++col)
            for (int i = 1; i <= m; ++i)
                if (!t.At(col, i).IsMissing()) {
                    const double v = NumericValue(t.At(col, i));
                    lo = any ? std::min(lo, v) : v;
                    hi = any ? std::max(hi, v) : v;
                    any = true;
                }
    if (RangeIsNegligible(hi - lo, std::max(std::fabs(lo), std::fabs(hi))))
        return refuse(QString("All values of both groups are equal") + "\n" + "Select other column");
    // One place more at either side keeps the first and last dimension off the edge: three
    // dimensions give 0 to 4, with the margin -0.2 to 4.2.
    ApplyAxisRuleX(r.RawScale, 0, m + 1);
    ApplyAxisRuleY(r.RawScale, lo, hi);

    // Per dimension both group means as offsets from the mean of all its values.
    const size_t dims = static_cast<size_t>(m);
    r.Centre.resize(dims);
    r.OffsetA.resize(dims);
    r.OffsetB.resize(dims);
    bool allGapsNegligible = true;
    double largestDeviation = 0;
    std::vector<double> both;
    for (int i = 1; i <= m; ++i) {
        both.clear();
        AppendRowValues(t, i, g.FirstA, g.LastA, both);
        const size_t countA = both.size();
        AppendRowValues(t, i, g.FirstB, g.LastB, both);
        // Group A fills the front of the buffer and group B the rest. The spans are taken after
        // both have been appended, since a growing vector may move its values and leave them
        // pointing nowhere.
        const std::span<const double> a(both.data(), countA), b(both.data() + countA, both.size() - countA);
        const size_t k = static_cast<size_t>(i - 1);
        const double centre = AccurateMean(both);
        const Spread sa = AccurateSpread(a, centre), sb = AccurateSpread(b, centre);
        r.Centre[k] = centre;
        r.OffsetA[k] = sa.MeanOffset;
        r.OffsetB[k] = sb.MeanOffset;
        // The shown means each to its last bit; the offsets carry their difference.
        r.GroupMeanA.push_back(AccurateMean(a));
        r.GroupMeanB.push_back(AccurateMean(b));
        const double gap = sa.MeanOffset - sb.MeanOffset;
        r.MeanGap.push_back(std::fabs(gap));
        // A gap counts as none when it is negligible against the size of the values in that
        // dimension; one real gap is enough to go on.
        allGapsNegligible =
            allGapsNegligible && RangeIsNegligible(std::fabs(gap), std::max(sa.LargestMagnitude, sb.LargestMagnitude));
        for (double v : both) largestDeviation = std::max(largestDeviation, std::fabs(v - centre));
    }
    // Also keeps the distance between the means off 0, by which the plane coordinates are divided.
    if (allGapsNegligible)
        return refuse(QString("The means of group A and group B are identical (distance 0)") + "\n" +
                      "Select other column");
    // Every deviation and gap divided by one power of two: no square leaves a double's range.
    const double scale = PowerOfTwoScale(largestDeviation);
    ScaledSquares gaps{scale, {}};
    double largestGap2 = 0;
    for (int i = 1; i <= m; ++i) {
        gaps.Add(SignedGap(r, i));
        const double gap = r.MeanGap[static_cast<size_t>(i - 1)];
        // Squared without scaling, so it may become infinite; the check of the scales at the end
        // turns that into a refusal.
        largestGap2 = std::max(largestGap2, gap * gap);
    }
    const double d = gaps.Root();
    r.GroupDistance = d;

    double largest = d;
    // Results are appended column by column, group A before group B, and the four vectors share
    // that order.
    for (const auto& [first, last] : groups)
        for (int col = first; col <= last; ++col) {
            // dA^2 - dB^2 = sum of (eA - eB)(eA + eB), eA - eB being mean B - mean A: free of the
            // cancellation of two large squares.
            ScaledSquares sa{scale, {}}, sb{scale, {}};
            CompensatedSum difference;
            for (int i = 1; i <= m; ++i) {
                if (t.At(col, i).IsMissing()) continue; // measured over its other dimensions
                const double v = NumericValue(t.At(col, i));
                const double ea = DeviationFromMean(r, i, v, true), eb = DeviationFromMean(r, i, v, false);
                sa.Add(ea);
                sb.Add(eb);
                difference.Add(-SignedGap(r, i) / scale * (ea / scale + eb / scale));
            }
            const double da = sa.Root(), db = sb.Root();
            // In units of the scale: p = (dA^2 - dB^2)/2D, h = sqrt|dA^2 - (p + D/2)^2|.
            const double pu = difference.Value() / (2 * (d / scale));
            const double qu = pu + d / scale / 2;
            r.DistanceToA.push_back(da);
            r.DistanceToB.push_back(db);
            r.PlaneX.push_back(pu * scale);
            r.PlaneY.push_back(scale * std::sqrt(std::fabs(sa.Scaled() - qu * qu)));
            largest = std::max({largest, da, db});
        }

    // Values near the largest numbers give distances or places beyond them: nothing to show.
    const QString tooLarge =
        QString("The values are too large to compute the distances") + "\n" + "Select other column";
    const auto finite = [](const std::vector<double>& v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
    };
    if (!std::isfinite(largest) || !finite(r.PlaneX) || !finite(r.PlaneY)) return refuse(tooLarge);
    const auto [pMin, pMax] = std::minmax_element(r.PlaneX.begin(), r.PlaneX.end());
    const double hMax = *std::max_element(r.PlaneY.begin(), r.PlaneY.end());
    // The limit is relative to the largest distance, so it does not depend on the unit of the
    // data. Equality is refused too, which covers a height of exactly 0.
    if (!(hMax > FlatPlaneShare * largest))
        return refuse(QString("All vectors lie on the line through the two group means") + "\n" +
                      "Select other column");
    // Both group means are taken into the axis, even when the vectors all lie between them.
    ApplyAxisRuleX(r.DistanceScale, std::min(-d / 2, *pMin), std::max(d / 2, *pMax));
    ApplyAxisRuleY(r.DistanceScale, 0, hMax);

    GraphScale& c = r.ContributionScale;
    // Set by hand and not by the axis rule, because this abscissa begins exactly at 0, without a
    // margin.
    c.XMin = c.XStart = 0;
    c.XMax = c.XEnd = m + 1;
    c.XRange = m + 1;
    c.XTick = TickInterval(c.XRange);
    c.XTickLength = c.XRange / 50;
    ApplyAxisRuleY(c, 0, largestGap2);

    // Finite values can still give an infinite axis, as the margin and the range go beyond them.
    if (!Finite(r.RawScale) || !Finite(r.DistanceScale) || !Finite(c)) return refuse(tooLarge);
    out.Accepted = true;
    return out;
}

QString CheckGroupTableShape(SharedState& state, const DataTable& table) {
    QString reason;
    // Each group needs two different columns, hence four. A table short of both columns and rows
    // is told about the columns.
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
    // A click outside the four steps or the table changes nothing and shows no box.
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
    // Meaningful from step 3 on, when both ends of group A are set; the two steps before do not
    // use it.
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
        // The refusals come before the question, so the user is not asked to confirm a column that
        // can not be taken. Both a refusal and a No leave the step as it is, and the next click
        // tries again.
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
        // Group B may begin on either side of group A.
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
        // With group A in columns 3 - 4 and group B starting at 1, column 2 can be the last and
        // column 5 can not. Starting right of group A, group B can not enclose it.
        if (groups.FirstB < groups.FirstA && c > groups.LastA)
            return refuse(QString("Group B can not enclose the columns of group A") + "\n" + "Select other column");
        // A copy, so the groups keep their old state until the computation has accepted them and
        // the user has said Yes.
        GroupSelection candidate = groups;
        candidate.LastB = c;
        DistanceOutcome computed = ComputeGroupDistances(table, candidate);
        if (!computed.Accepted) return refuse(computed.Message);
        if (!confirm("last vector of data group B")) return out;
        groups = candidate;
        out.Result = Kind::Complete;
        // Handed over with the click, so the caller need not compute them a second time.
        out.Results = std::move(computed.Results);
        return out;
    }
    }
    // Reached from the first three steps; the last one has returned as complete.
    out.Result = Kind::Confirmed;
    return out;
}

} // namespace qv::spanmeter
