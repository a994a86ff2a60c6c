#pragma once
// The texts of Spreadstat's tables: the main results beside the graph and above the table of
// values, and the table of values of either view. The windows, the printout and the clipboard
// show these cells as they are.
#include "spreadstat/Statistics.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::spreadstat {

// What a relative quantity shows for a mean of 0.
inline const QString NotCalculated = QStringLiteral("not calc.");

// One row of the results grid: the label (column 0) and the value (column 1).
struct ResultRow {
    QString Label;
    QString Value;
};
// The results grid's rows: six always, then in the "Mean" view a row for each specification
// limit that is not 0. The relative standard deviation of a mean of 0 is NotCalculated.
std::vector<ResultRow> MeanSdResultRows(const SpreadstatState& st, const DataTable& table, const QString& viewMode);

// The table of values of a view: 7 cells in every row (column 0 the labels, column k level k).
// Row 0 holds the view's title in columns 1..6, row 1 the probabilities. "Mean" view: 11 rows
// with an empty row 6; any other view ("Stdv"): 7 rows. Relative half-widths of a mean of 0 are
// NotCalculated.
struct ValuesTable {
    QString Title;
    std::vector<QStringList> Rows;
};
ValuesTable MeanSdValuesTable(const SampleStatistics& stats, const QString& viewMode);

// The probability of a level as the table shows it: a leading blank and no zero before the
// point (" .2", " .05", " .002").
QString LevelText(double p);

// The legend under the graph on screen and on the printed page (whose lines but the last have no
// leading blank), one text per line.
QStringList LegendLines(const QString& viewMode);
QStringList PrintedLegendLines(const QString& viewMode);

} // namespace qv::spreadstat
