/*
 * Formats the computed statistics as the texts of the results grid, the table of values and the
 * graph legend. MeanSdResultRows and MeanSdValuesTable read the statistics ComputeSpreadstat has
 * left and change nothing. The confidence limits are worked out again here for each of the six
 * levels, with the same formulas that ShownStatisticsAreFinite has tested. The view decides which
 * rows and legend lines appear, and a view other than "Mean" is treated as the standard deviation.
 */
#include "spreadstat/Tables.h"
#include "NumberText.h"
#include <cmath>

namespace qv::spreadstat {

namespace {

// Three significant digits serve for spreads, percentages and factors; FS5 gives five to the mean
// and the limits around it, which may differ only in later digits.
QString FS3(double v) { return FormatSignificant(v, 3, 8); }
QString FS5(double v) { return FormatSignificant(v, 5, 10); }

// A value relative to the mean in per cent; a mean of 0 has none, nor one so small against the
// value that the ratio is beyond the range of numbers.
QString Relative(double v, double mean) {
    // The 0 only avoids the division; the next line tests the mean again and shows NotCalculated.
    // A mean of 1E-308 with v = 1 overflows and ends there too. A negative mean gives a negative
    // percentage: 2 against -50 is -4.
    const double r = mean == 0 ? 0 : v * 100 / mean;
    return mean == 0 || !std::isfinite(r) ? NotCalculated : FS3(r);
}

// Columns count from 1 and Dimensions from 0. A column without an entry gets an empty text rather
// than an access out of bounds.
QString Dimension(const DataTable& table, int column) {
    return column >= 1 && column <= table.Dimensions.size() ? table.Dimensions[column - 1] : QString();
}

} // namespace

std::vector<ResultRow> MeanSdResultRows(const SpreadstatState& st, const DataTable& table, const QString& viewMode) {
    const SampleStatistics& s = st.Stats;
    // The standard deviation of the mean is s over the root of N, for example 3 / 3 = 1 for s = 3
    // and N = 9; with no values it is set to 0 instead of dividing by 0.
    const double sdOfMean = s.N > 0 ? s.StdDev / std::sqrt(static_cast<double>(s.N)) : 0;
    std::vector<ResultRow> rows{
        {"data from column", QString::number(s.Column)},
        {"mean", FS5(s.Mean)},
        {"standard deviation", FS3(s.StdDev)},
        {"rel. standard deviation",
         s.Mean == 0 || !std::isfinite(s.StdDev / s.Mean * 100) ? NotCalculated : FS3(s.StdDev / s.Mean * 100) + " %"},
        {"std. dev. of mean", FS3(sdOfMean)},
        {"number of data points", QString::number(s.N)},
    };
    // The limits apply to single values of the population, so the table of the standard deviation
    // leaves them out.
    if (viewMode == ViewMean) {
        const QString dimension = Dimension(table, s.Column);
        if (st.LowerSpecLimit != 0)
            rows.push_back({"lower specification limit", PlainNumberText(st.LowerSpecLimit) + " " + dimension});
        if (st.UpperSpecLimit != 0)
            rows.push_back({"upper specification limit", PlainNumberText(st.UpperSpecLimit) + " " + dimension});
    }
    return rows;
}

QString LevelText(double p) {
    QString text = PlainNumberText(p);
    // Only a zero directly before the point is cut: 0.05 becomes .05, and a text such as 1 would
    // stay whole.
    if (text.startsWith("0.")) text.remove(0, 1);
    return " " + text;
}

ValuesTable MeanSdValuesTable(const SampleStatistics& s, const QString& viewMode) {
    ValuesTable table;
    const bool mean = viewMode == ViewMean;
    table.Title = mean ? "confidence interval (CI) and limits (CL) of population x and mean x"
                       : "confidence interval (CI) and limits (CL) of standard deviation (Stdv)";
    // The position of a label is the row number the loop below writes to, so inserting or moving
    // one means renumbering those lines. The empty label at index 6 separates the population from
    // the mean, which is why the loop goes from row 5 to row 7.
    const QStringList labels = mean ? QStringList{"",
                                                  "probability p",
                                                  "½ of CI(x)",
                                                  "½ of rel. CI(x)",
                                                  "upper CL(x)",
                                                  "lower CL(x)",
                                                  "",
                                                  "½ of CI(mean x)",
                                                  "½ of rel. CI(mean x)",
                                                  "upper CL(mean x)",
                                                  "lower CL(mean x)"}
                                    : QStringList{"",
                                                  "probability p",
                                                  "CI(Stdv)",
                                                  "upper CL(Stdv)",
                                                  "lower CL(Stdv)",
                                                  "factor CLU/Stdv",
                                                  "factor CLL/Stdv"};
    // Each row gets all its seven cells now, because the loop assigns to columns 1 to 6 by index.
    for (const QString& label : labels) table.Rows.push_back(QStringList{label, "", "", "", "", "", ""});

    const double rootN = std::sqrt(static_cast<double>(std::max(s.N, 1)));
    const double f = s.DegreesOfFreedom;
    for (int k = 1; k <= SixLevelCount; ++k) {
        // The title is repeated in each level column; column 0 of this row stays empty.
        table.Rows[0][k] = table.Title;
        table.Rows[1][k] = LevelText(SixProbabilityLevels[static_cast<size_t>(k - 1)]);
        const double t = s.StudentT[static_cast<size_t>(k - 1)];
        if (mean) {
            // With t = 2, s = 3, a mean of 10 and N = 9, half is 6 and the population limits are
            // 16 and 4; halfMean is 2 and the limits of the mean are 12 and 8. The relative values
            // are 60 and 20 per cent.
            const double half = t * s.StdDev;
            const double halfMean = half / rootN;
            table.Rows[2][k] = FS3(half);
            table.Rows[3][k] = Relative(half, s.Mean);
            table.Rows[4][k] = FS5(s.Mean + half);
            table.Rows[5][k] = FS5(s.Mean - half);
            table.Rows[7][k] = FS3(halfMean);
            table.Rows[8][k] = Relative(halfMean, s.Mean);
            table.Rows[9][k] = FS5(s.Mean + halfMean);
            table.Rows[10][k] = FS5(s.Mean - halfMean);
        } else {
            // The lower quantile gives the upper limit: with f = 9, quantiles of 4 and 16 make fU
            // 1.5 and fL 0.75, so the interval is 0.75 s wide and not symmetric about s. The
            // quantiles must not be 0, as they are when s is 0.
            const double fU = std::sqrt(f / s.ChiSquareLower[static_cast<size_t>(k - 1)]);
            const double fL = std::sqrt(f / s.ChiSquareUpper[static_cast<size_t>(k - 1)]);
            table.Rows[2][k] = FS3(s.StdDev * (fU - fL));
            table.Rows[3][k] = FS3(s.StdDev * fU);
            table.Rows[4][k] = FS3(s.StdDev * fL);
            table.Rows[5][k] = FS3(fU);
            table.Rows[6][k] = FS3(fL);
        }
    }
    return table;
}

// Every line starts with a blank, and PrintedLegendLines relies on that.
QStringList LegendLines(const QString& viewMode) {
    QStringList lines{" CONFIDENCE LIMITS for"};
    if (viewMode == ViewMean)
        lines << " -  MEAN (dashed line)"
              << " -  POPULATION (dotted line)";
    else
        lines << " -  STANDARD DEVIATION (dotted line)";
    lines << " for various probabilities p";
    return lines;
}

QStringList PrintedLegendLines(const QString& viewMode) {
    QStringList lines = LegendLines(viewMode);
    // Removes the first character without looking at it, so a legend line added without a leading
    // blank would lose a letter in print.
    for (int i = 0; i + 1 < lines.size(); ++i) lines[i].remove(0, 1);
    return lines;
}

} // namespace qv::spreadstat
