/*
 * Performs the multiple range test on the group means and lays out its three result tables. The
 * means are sorted, every pair of sorted positions is compared with a critical reduced q, and the
 * farthest position each mean reaches is turned into groups that may overlap. Counts, offsets,
 * pooled deviation and the critical table must be in the state before the test is built, and the
 * tables can be made only after it. Arguments i and j are sorted positions, not column numbers;
 * SortedOrder leads from one to the other.
 */
#include "homoset/RangeTest.h"
#include "ColumnStatistics.h"
#include "Distributions.h"
#include "NumberPattern.h"
#include "NumberText.h"
#include "Sorting.h"
#include <cmath>

namespace qv::homoset {

namespace {

// Critical reduced q times 100, by degrees-of-freedom row and span column. Rows 5 and 6 of
// column 6 (104 and 105) break the rise of their rows; they are the table's own values.
constexpr short CriticalQ[CriticalQRows][CriticalQColumns] = {
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {100, 102, 103, 103, 103, 103, 103, 103, 103, 103, 103, 103, 103, 103, 103},
    {100, 103, 105, 105, 105, 104, 105, 105, 105, 105, 105, 105, 105, 105, 105},
    {100, 104, 105, 106, 107, 105, 107, 107, 107, 107, 107, 107, 107, 107, 107},
    {100, 104, 106, 107, 108, 108, 109, 109, 109, 109, 109, 109, 109, 109, 109},
    {100, 104, 107, 108, 109, 109, 110, 110, 110, 110, 110, 110, 110, 110, 110},
    {100, 104, 107, 108, 109, 110, 111, 111, 111, 111, 111, 111, 111, 111, 111},
    {100, 104, 107, 109, 110, 111, 111, 112, 112, 112, 112, 112, 112, 112, 112},
    {100, 105, 107, 109, 111, 111, 112, 112, 112, 113, 113, 113, 113, 113, 113},
    {100, 105, 107, 109, 111, 112, 112, 113, 113, 114, 114, 114, 114, 114, 114},
    {100, 105, 108, 110, 111, 112, 113, 113, 114, 114, 114, 114, 114, 114, 114},
    {100, 105, 108, 110, 111, 112, 113, 113, 114, 114, 115, 115, 115, 115, 115},
    {100, 105, 108, 110, 111, 112, 113, 114, 114, 115, 115, 115, 115, 115, 115},
    {100, 105, 108, 110, 111, 113, 113, 114, 115, 115, 116, 116, 116, 116, 116},
    {100, 105, 108, 110, 112, 113, 114, 114, 115, 116, 116, 116, 117, 117, 117},
    {100, 105, 108, 110, 112, 113, 114, 114, 115, 116, 116, 117, 117, 117, 117},
    {100, 105, 108, 111, 112, 113, 114, 115, 116, 116, 117, 117, 117, 117, 117},
    {100, 105, 108, 111, 112, 113, 114, 115, 116, 117, 117, 117, 118, 118, 118},
    {100, 105, 108, 111, 112, 114, 114, 115, 116, 117, 118, 119, 119, 119, 119},
    {100, 105, 108, 111, 113, 114, 115, 116, 117, 118, 119, 119, 120, 120, 121},
    {100, 105, 108, 111, 113, 114, 115, 117, 117, 119, 120, 120, 121, 121, 122},
    {100, 105, 109, 111, 113, 115, 116, 117, 118, 119, 121, 121, 122, 123, 125},
    {100, 105, 109, 111, 113, 115, 116, 117, 118, 120, 121, 122, 123, 124, 127},
    {100, 105, 109, 111, 114, 115, 117, 118, 119, 120, 122, 123, 124, 125, 130},
};

size_t At(int index) { return static_cast<size_t>(index); }

} // namespace

// PairPasses reads the state's copy, not the constant. Until this has run the copy is all zeros,
// and no pair with a positive q would pass.
void FillCriticalQTable(HomosetState& st) {
    for (int r = 0; r < CriticalQRows; ++r)
        for (int c = 0; c < CriticalQColumns; ++c) st.CriticalQTable[At(r)][At(c)] = CriticalQ[r][c];
}

// Degrees of freedom up to 21 have a row each; above that, rows cover ranges, so 35 falls in row
// 23 and everything over 120 in row 26. The result stays within 1 to 26, so the caller can
// subtract 1 and index without a check.
int CriticalQRow(int df) {
    if (df < 1) return 1;
    if (df <= 21) return df;
    if (df <= 24) return 21;
    if (df <= 30) return 22;
    if (df <= 40) return 23;
    if (df <= 60) return 24;
    if (df <= 120) return 25;
    return 26;
}

// Spans 2 to 10 map to columns 1 to 9, then two spans share a column: 11 and 12 give 10, 19 and 20
// give 14. Larger spans give the last column.
int CriticalQColumn(int span) {
    if (span < 2) return 1;
    if (span <= 10) return span - 1;
    if (span <= 20) return 10 + (span - 11) / 2;
    return 15;
}

// Fills SortedOrder so that the position serves directly as the index; entries below FirstColumn
// stay 0 and are not used. For columns 2, 3 and 4 with offsets 0.5, -1 and 0.5 the order becomes
// 3, 2, 4: equal offsets keep their column order.
void SortGroupsByMean(HomosetState& st) {
    const int first = st.Range.FirstColumn, last = st.Range.LastColumn;
    // By the means' offsets from the grand mean: their order is the exact means' order, also for
    // means whose own rounding far from 0 would make them equal.
    std::vector<double> offsets;
    for (int c = first; c <= last; ++c) offsets.push_back(st.MeanOffset[At(c)]);
    SortValues(offsets, static_cast<int>(offsets.size()));
    // The sort is stable, so each sorted offset belongs to the first column not yet placed that
    // has it.
    st.SortedOrder.assign(At(last) + 1, 0);
    std::vector<bool> placed(At(last) + 1, false);
    for (int p = first; p <= last; ++p) {
        const double m = offsets[At(p - first)];
        for (int c = first; c <= last; ++c) {
            const double mc = st.MeanOffset[At(c)];
            // Exact comparison works because the sorted values are copies of these offsets. NaN
            // does not equal itself, so it needs its own test; without it such a column would find
            // no position.
            if (placed[At(c)] || !(mc == m || (std::isnan(mc) && std::isnan(m)))) continue;
            placed[At(c)] = true;
            st.SortedOrder[At(p)] = c;
            break;
        }
    }
}

// The grand mean is in both offsets and cancels out. With i before j the result is the larger mean
// minus the smaller.
double MeanDifference(const HomosetState& st, int i, int j) {
    return st.MeanOffset[At(st.SortedOrder[At(j)])] - st.MeanOffset[At(st.SortedOrder[At(i)])];
}

// For two groups of 8 values the root is sqrt(64 / 16) = 2, so a difference of one pooled standard
// deviation counts as 2 before it is divided by Student's t. The t value uses the degrees of
// freedom of all groups together, unlike the critical value in PairPasses, which uses those of the
// pair.
double ReducedQ(const HomosetState& st, int i, int j) {
    const int a = st.SortedOrder[At(i)], b = st.SortedOrder[At(j)];
    const double na = st.Count[At(a)], nb = st.Count[At(b)];
    const GroupStatistics& s = st.Statistics;
    // The documented (mb - ma) sqrt(na nb / ((na + nb) MSWithin)), with the pooled standard
    // deviation for sqrt(MSWithin): no square of the data's scale is formed.
    return MeanDifference(st, i, j) / s.PooledStdDev * std::sqrt(na * nb / (na + nb)) /
           StudentT95(s.TotalCount - st.Range.GroupCount);
}

// True when the two means do not differ significantly. For two groups of 8 at positions 2 and 5
// the degrees of freedom are 14 and the span is 4, which leads to row 14, column 3: 108, a
// critical q of 1.08.
bool PairPasses(const HomosetState& st, int i, int j) {
    const int a = st.SortedOrder[At(i)], b = st.SortedOrder[At(j)];
    const int row = CriticalQRow(st.Count[At(a)] + st.Count[At(b)] - 2);
    const int column = CriticalQColumn(j - i + 1);
    const double critical = st.CriticalQTable[At(row - 1)][At(column - 1)] / 100.0;
    // Both sides are rounded to single precision, so differences in the last digits of a double do
    // not decide; equality passes and a NaN fails.
    return static_cast<float>(ReducedQ(st, i, j)) <= static_cast<float>(critical);
}

// A group starts wherever the reach grows from one position to the next. Reaches 3, 3, 4, 4 for
// positions 1 to 4 give the groups 1 to 3 and 3 to 4; position 2 adds none because its range lies
// inside that of position 1. The range must hold at least one position, since the first is read
// unchecked.
MeanGroups GroupsFromReaches(const std::vector<int>& reachEnd, int first, int last) {
    MeanGroups g;
    g.GroupStart.push_back(first);
    g.GroupEnd.push_back(reachEnd[At(first)]);
    for (int i = first + 1; i <= last; ++i) {
        if (reachEnd[At(i - 1)] < reachEnd[At(i)]) {
            g.GroupStart.push_back(i);
            g.GroupEnd.push_back(reachEnd[At(i)]);
        }
    }
    return g;
}

// Sorting comes first because every pair test looks up its columns in SortedOrder. The
// RangeTestDone flag is left to the caller.
void BuildRangeTest(HomosetState& st) {
    const int first = st.Range.FirstColumn, last = st.Range.LastColumn;
    SortGroupsByMean(st);
    st.ReachEnd.assign(At(last) + 1, 0);
    for (int i = first; i <= last; ++i) {
        // A mean reaches at least itself, so one that passes with no later mean still has a valid
        // range.
        st.ReachEnd[At(i)] = i;
        // Every j is tried: a farther pair that passes extends the reach past one that fails.
        for (int j = i + 1; j <= last; ++j)
            if (PairPasses(st, i, j)) st.ReachEnd[At(i)] = j;
    }
    st.Groups = GroupsFromReaches(st.ReachEnd, first, last);
}

// Shares five digits between the two sides of the decimal point according to the smaller mean:
// 123.4 gives 000.00 and 0.5 gives .00000. Means below 0.1 or from 100000 up, taken without sign,
// give an empty pattern, which tells FormatDifference to use significant digits instead. Zero is
// handled first because it has no logarithm.
QString DifferencePattern(double smallerMean) {
    if (smallerMean == 0) return QStringLiteral("0");
    const double digits = std::floor(Log10(std::fabs(smallerMean))) + 1;
    if (!(digits >= 0 && digits <= 5)) return QString();
    const int d = static_cast<int>(digits);
    return QString(d, QLatin1Char('0')) + "." + QString(5 - d, QLatin1Char('0'));
}

QString FormatDifference(double difference, double smallerMean) {
    const QString pattern = DifferencePattern(smallerMean);
    if (pattern.isEmpty()) return FormatSignificant(difference, 5, 10);
    return FormatWithPattern(difference, pattern);
}

ValueTable MeansTable(const DataTable& table, const HomosetState& st) {
    return {3, ColumnSummaryRows(table, st.Range.FirstColumn, st.Range.LastColumn, st.Mean, st.StdDev, st.Count,
                                 "rel. std. dev. [%]")};
}

// Part 3 has a layout of its own and returns early; the other two parts share one grid and differ
// only in the cell values.
ValueTable RangeTestTable(const DataTable& table, const HomosetState& st, const QString& view) {
    const int first = st.Range.FirstColumn, last = st.Range.LastColumn;
    const auto meanAt = [&](int position) { return st.Mean[At(st.SortedOrder[At(position)])]; };
    ValueTable t;
    if (view == ViewRangePart3) {
        t.FixedRows = 1;
        // Groups differ in length, so the longest sets the column count and shorter rows are
        // padded. Groups 1 to 3 and 3 to 4 give rows of four cells, the second ending in one
        // blank.
        int widest = 0;
        for (int g = 0; g < st.Groups.Count(); ++g)
            widest = std::max(widest, st.Groups.GroupEnd[At(g)] - st.Groups.GroupStart[At(g)] + 1);
        QStringList head{QString()};
        for (int c = 1; c <= widest; ++c) head << "means which can be grouped together";
        t.Cells.append(head);
        for (int g = 0; g < st.Groups.Count(); ++g) {
            QStringList row{"group" + QString::number(g + 1) + ":"};
            for (int p = st.Groups.GroupStart[At(g)]; p <= st.Groups.GroupEnd[At(g)]; ++p)
                row << FormatSignificant(meanAt(p), 5, 10);
            while (row.size() < widest + 1) row << QString();
            t.Cells.append(row);
        }
        return t;
    }
    t.FixedRows = 4;
    QStringList number{QString()}, header{"ordered"}, dimension{"means"}, means{QString()};
    // The smallest mean has no column and the largest no row, as neither would hold a pair: four
    // groups give a grid of three by three beside the labels.
    for (int j = first + 1; j <= last; ++j) {
        const int column = st.SortedOrder[At(j)];
        number << QString::number(column);
        header << table.Headers.value(column - 1);
        dimension << table.Dimensions.value(column - 1);
        means << FormatSignificant(meanAt(j), 5, 10);
    }
    t.Cells = {number, header, dimension, means};
    for (int i = first; i <= last - 1; ++i) {
        QStringList row{FormatSignificant(meanAt(i), 5, 10)};
        for (int j = first + 1; j <= last; ++j) {
            // Only pairs with the column's mean after the row's are filled; the rest would repeat
            // a pair or compare a mean with itself.
            if (j <= i)
                row << QString();
            else if (view == ViewRangePart1)
                row << FormatDifference(MeanDifference(st, i, j), meanAt(i));
            else
                row << FormatSignificant(ReducedQ(st, i, j), 3, 8);
        }
        t.Cells.append(row);
    }
    return t;
}

QString ValuesTitle(const QString& view) {
    if (view == ViewMeansTable) return QStringLiteral("Multiple Reze Sets: Means and Standard Deviations");
    return QStringLiteral("Multiple Range Test to Find Deviant Means");
}

// The printing code asks for this text in every view, so a view without a comment gets an empty
// string.
QString RangeTestComment(const QString& view) {
    if (view == ViewRangePart1) return QStringLiteral("Part 1: absolute differences between ordered means");
    if (view == ViewRangePart2)
        return QStringLiteral("Part 2: reduced q-values (p=0.05) for the differences") + "\n" +
               "(For critical reduced q-values see data file Qred_tbl.dat)";
    if (view == ViewRangePart3)
        return QStringLiteral("Part 3: means that can be grouped together are in the same group") + "\n" +
               "            (q-values <= critical q-values, overlap possible)";
    return QString();
}

} // namespace qv::homoset
