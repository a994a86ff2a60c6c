#pragma once
// The multiple range test after a significant variance analysis: the groups in ascending order
// of their means, a reduced q for every ordered pair against the built-in critical table, the
// groups of means that stay together, and the texts of the values window's views.
#include "DataTable.h"
#include "homoset/HomosetState.h"
#include <QString>
#include <QStringList>

namespace qv::homoset {

// The ViewMode values of the values window and of the grouped graph.
inline const QString ViewMeansTable = QStringLiteral("MeansT");
inline const QString ViewRangePart1 = QStringLiteral("Homoset1");
inline const QString ViewRangePart2 = QStringLiteral("Homoset2");
inline const QString ViewRangePart3 = QStringLiteral("Homoset3");
inline const QString ViewGrouped = QStringLiteral("Grouped");

// The title page fills the table every time it loads.
void FillCriticalQTable(HomosetState& st);

// The table row of a pair's degrees of freedom n_i + n_j - 2 (1..26) and the table column of
// the span j - i + 1 of the pair (1..15).
int CriticalQRow(int df);
int CriticalQColumn(int span);

// SortedOrder for positions FirstColumn..LastColumn: ascending means (by their offsets from the
// grand mean), equal means in column order (the suite's stable sort).
void SortGroupsByMean(HomosetState& st);

// The mean at sorted position j minus the one at i, from the means' offsets.
double MeanDifference(const HomosetState& st, int i, int j);

// The reduced q of the sorted positions i < j.
double ReducedQ(const HomosetState& st, int i, int j);
// The pair passes when its reduced q does not exceed the critical value (both in single
// precision, as the table was made).
bool PairPasses(const HomosetState& st, int i, int j);

// The groups from the reaches of positions first..last (reachEnd indexed by position): a new
// group starts where a reach goes beyond the one before it.
MeanGroups GroupsFromReaches(const std::vector<int>& reachEnd, int first, int last);

// Order, reaches and groups of the current statistics.
void BuildRangeTest(HomosetState& st);

// The pattern of the differences in the row of a smaller mean m: "0" for m = 0; else d integer
// digits ("0" d times), the point, 5 - d decimals. Where that rule gives no pattern (|m| below
// 0.1 or from 100000 on) the result is "" and FormatDifference uses FormatSignificant(5, 10).
QString DifferencePattern(double smallerMean);
QString FormatDifference(double difference, double smallerMean);

// A table of the values window: its fixed rows and its cells by row.
struct ValueTable {
    int FixedRows = 0;
    QList<QStringList> Cells;
};
// "MeansT": number, header, dimension, mean, std. dev., rel. std. dev. [%] ("not calc." for a
// mean of 0) and N of every group.
ValueTable MeansTable(const DataTable& table, const HomosetState& st);
// "Homoset1" (differences), "Homoset2" (reduced q) and "Homoset3" (the groups) of the built test.
ValueTable RangeTestTable(const DataTable& table, const HomosetState& st, const QString& view);

// The values window's title and comment of a view ("" where it shows none).
QString ValuesTitle(const QString& view);
QString RangeTestComment(const QString& view);

} // namespace qv::homoset
