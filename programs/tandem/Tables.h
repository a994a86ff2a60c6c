#pragma once
// The texts of Tandem's values window: the means table and the four pair tables, with their
// titles and comments.
#include "DataTable.h"
#include "tandem/PairMatrix.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace qv::tandem {

// The ViewMode values of the values window.
inline const QString ViewMeanStdv = QStringLiteral("MeanStdv");
inline const QString ViewCoefficients = QStringLiteral("TandemCoeff");
inline const QString ViewT = QStringLiteral("T");
inline const QString ViewP = QStringLiteral("P");
inline const QString ViewSquares = QStringLiteral("Squares");

struct ValueTable {
    int FixedRows = 0;
    QList<QStringList> Cells;
};

// The cell text of a pair in a pair table: R "0.0000", T "0.00", P "0.000" ("<0.001" below
// 0.001, " N" appended for a negative correlation), Sxy by FormatSignificant(4, 9) or "not calc."
// where it leaves the range of numbers.
QString PairCellText(const PairStatistics& pair, const QString& view);

// "MeanStdv": the seven rows of the columns' statistics. The pair tables: 2 fixed rows (headers
// and dimensions of the columns FirstColumn + 1..LastColumn), then one row per column
// FirstColumn..LastColumn - 1 with the pairs right of the diagonal.
ValueTable ValuesTable(const DataTable& table, const PairMatrix& m, const QString& view);

QString ValuesTitle(const QString& view);
// " Comment:" and the view's lines, each after a line feed; "" for "MeanStdv", which has none.
QString ValuesComment(const QString& view);

} // namespace qv::tandem
