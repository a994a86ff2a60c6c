#pragma once
// The texts of the legend, the table of means and the table of distances, as the windows, the
// printed pages and the clipboard show them.
#include "spanmeter/Distances.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::spanmeter {

// Rows of cell texts, row 0 first; every row has the table's column count.
using TableTexts = std::vector<QStringList>;

// The six rows of the legend beside the graphs and above the tables.
TableTexts GroupLegendTexts(const GroupSelection& groups, int dimensions, const GroupResults& results);

// A dimension's share of the squared distance in per cent with two decimals ("0.00").
QString RelativeContributionText(const GroupResults& results, int dimension);

// The table of means: two header rows, then one row per dimension.
TableTexts MeansTableTexts(const GroupResults& results);

struct DistanceTable {
    TableTexts Cells; // three header rows, then group A's objects, then group B's
    // The row under which the thick rule separates group A's objects from group B's.
    int LastRowOfGroupA = 0;
};
DistanceTable DistanceTableTexts(const GroupSelection& groups, const GroupResults& results);

} // namespace qv::spanmeter
