/*
 * Turns a group choice and its computed results into rows of cell text; nothing is drawn or stored
 * here. The value window addresses these rows by position, so the number of header rows, two for
 * the means and three for the distances, has to agree with the fixed rows, merges and rules it
 * sets up.
 */
#include "spanmeter/Tables.h"
#include "NumberText.h" // FormatSignificant

namespace qv::spanmeter {

TableTexts GroupLegendTexts(const GroupSelection& g, int dimensions, const GroupResults& r) {
    return {
        {"group A are columns", QString("%1  ...  %2").arg(g.FirstA).arg(g.LastA)},
        {"   (filled circles)", ""},
        {"group B are columns", QString("%1  ...  %2").arg(g.FirstB).arg(g.LastB)},
        {"   (empty circles)", ""},
        {"number of data points per col.", QString::number(dimensions)},
        {"total distance in N-dim. space is", FormatSignificant(r.GroupDistance, 4, 9)},
    };
}

// dimension counts from 1 while MeanGap is indexed from 0. With gaps 4, 0, 0 and a distance of 4,
// dimension 1 gives 100 * 16 / 16 = "100.00" and the others "0.00".
QString RelativeContributionText(const GroupResults& r, int dimension) {
    const double gap = r.MeanGap[dimension - 1];
    const double d = r.GroupDistance;
    return QString::number(100 * gap * gap / (d * d), 'f', 2);
}

TableTexts MeansTableTexts(const GroupResults& r) {
    TableTexts rows{
        {"Dim.", "Mean of", "Mean of", "Distance", "Rel. contribution"},
        {"i    ", "group A", "group B", "between groups", "[%]"},
    };
    for (int i = 1; i <= static_cast<int>(r.MeanGap.size()); ++i)
        rows.push_back({QString::number(i), FormatSignificant(r.GroupMeanA[i - 1], 4, 9),
                        FormatSignificant(r.GroupMeanB[i - 1], 4, 9), FormatSignificant(r.MeanGap[i - 1], 4, 9),
                        RelativeContributionText(r, i)});
    return rows;
}

DistanceTable DistanceTableTexts(const GroupSelection& g, const GroupResults& r) {
    DistanceTable t;
    t.Cells = {
        {"", "N-dim space", "", "  Projection plane  ", ""},
        {"Group &", "Distance to mean of", "", "Abscissa", "Ordinate"},
        {"vector", "group A", "group B", "", ""},
    };
    const int countA = g.CountA();
    for (int j = 0; j < static_cast<int>(r.DistanceToA.size()); ++j) {
        // Numbering restarts at 1 for group B: with two objects in A, j = 2 becomes "B  1".
        const QString name = j < countA ? QString("A  %1").arg(j + 1) : QString("B  %1").arg(j + 1 - countA);
        t.Cells.push_back({name, FormatSignificant(r.DistanceToA[j], 3, 8), FormatSignificant(r.DistanceToB[j], 3, 8),
                           FormatSignificant(r.PlaneX[j], 3, 8), FormatSignificant(r.PlaneY[j], 3, 8)});
    }
    // The header fills rows 0 to 2, so two objects of A take rows 3 and 4, and 2 + 2 = 4 is the
    // last.
    t.LastRowOfGroupA = countA + 2;
    return t;
}

} // namespace qv::spanmeter
