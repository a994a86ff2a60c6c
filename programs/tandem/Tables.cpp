/*
 * Turns a computed PairMatrix into the cells, title and comment of a table, each picked by the
 * same view string. ValuesTable leaves the means to ColumnSummaryRows and fills the pair tables
 * through PairCellText. A new view needs its own branch in PairCellText, ValuesTitle and
 * ValuesComment, because their fallbacks differ: the sum of squares, the title of the means and no
 * comment.
 */
#include "tandem/Tables.h"
#include "ColumnStatistics.h"
#include "NumberPattern.h"
#include "NumberText.h"
#include <cmath>

namespace qv::tandem {

QString PairCellText(const PairStatistics& pair, const QString& view) {
    if (view == ViewCoefficients) return FormatWithPattern(pair.R, u"0.0000");
    if (view == ViewT) return FormatWithPattern(pair.T, u"0.00");
    if (view == ViewP) {
        // The limit is shown instead of a rounded figure, so a probability of 0.0004 does not read
        // as 0.000.
        QString text = pair.P < 0.001 ? QStringLiteral("<0.001") : FormatWithPattern(pair.P, u"0.000");
        // P is computed from |R| and carries no sign; the mark brings it back, as in "<0.001 N".
        if (pair.R < 0) text += " N";
        return text;
    }
    // A sum beyond the range of numbers was never computed: it has no text of a value.
    if (!std::isfinite(pair.Sxy)) return QStringLiteral("not calc.");
    return FormatSignificant(pair.Sxy, 4, 9);
}

ValueTable ValuesTable(const DataTable& table, const PairMatrix& m, const QString& view) {
    const int first = m.FirstColumn, last = m.LastColumn;
    // These statistics cover each column's own values, so their counts can be larger than the
    // number of complete rows of a pair.
    if (view == ViewMeanStdv)
        return {3, ColumnSummaryRows(table, first, last, m.Mean, m.StdDev, m.Count, "rel. std. dev.")};
    ValueTable t;
    t.FixedRows = 2;
    QStringList headers{QString()}, dimensions{QString()};
    // The first column gets no heading and the last no row, as neither would hold a pair: columns
    // 2 to 4 give headings 3 and 4 and rows 2 and 3. With a single column only the two fixed rows
    // remain.
    for (int j = first + 1; j <= last; ++j) {
        headers << table.Headers.value(j - 1);
        dimensions << table.Dimensions.value(j - 1);
    }
    t.Cells = {headers, dimensions};
    for (int i = first; i <= last - 1; ++i) {
        QStringList row{table.Headers.value(i - 1)};
        // Cells on and left of the diagonal are added as empty texts to keep the pairs under their
        // headings: row 3 of columns 2 to 4 holds its header, an empty cell and the pair 3, 4.
        for (int j = first + 1; j <= last; ++j) row << (j > i ? PairCellText(m.Pair(i, j), view) : QString());
        t.Cells.append(row);
    }
    return t;
}

QString ValuesTitle(const QString& view) {
    if (view == ViewCoefficients) return QStringLiteral("Correlations: Correlation Coefficients");
    if (view == ViewT) return QStringLiteral("Correlations: Student's t-Factors");
    if (view == ViewP) return QStringLiteral("Correlations: Probabilities of Error");
    if (view == ViewSquares) return QStringLiteral("Correlations: Sums of Squares");
    return QStringLiteral("Correlations: Means and Standard Deviations");
}

QString ValuesComment(const QString& view) {
    QStringList lines;
    if (view == ViewCoefficients)
        lines = {"     A correlation coefficient r close to 1 signals a strong correlation between the vectors.",
                 "     A negative value indicates a negative correlation (slope).",
                 QString::fromUtf8("     By squaring, the coefficient of determination, r\u00b2, is obtained.")};
    else if (view == ViewT)
        lines = {"     A large Student's t signals a strong correlation between the vectors."};
    else if (view == ViewP)
        lines = {"     A small probability of error signals a strong correlation between the vectors.",
                 "     an 'N' behind a number indicates a negative correlation (slope)."};
    else if (view == ViewSquares)
        lines = {"     A large sum of squares signals a strong correlation between the vectors.",
                 "     A negative value indicates a negative correlation (slope)."};
    else
        return QString();
    return " Comment:\n" + lines.join("\n");
}

} // namespace qv::tandem
