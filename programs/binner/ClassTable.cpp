/*
 * Compares the last vector's observed class counts with those a normal distribution of its mean
 * and standard deviation predicts, and turns the result into grid texts. ComputeClassTable fills
 * the classes, then the left tail, then the right one, adding each row to a running Totals; this
 * order matters because the right tail's expected count is what the earlier rows leave over.
 * ClassTableTexts formats that result into a grid with fixed row positions, while BinnerResultRows
 * builds its label and value pairs straight from the BinTable. Both text functions test IsBinned
 * first, a condition ComputeClassTable leaves to its caller.
 */
#include "binner/ClassTable.h"
#include "AccurateSums.h"
#include "NormalDistribution.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::binner {

namespace {

QString Fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

// An expected count of exactly 0 arises when a class lies so far from the mean that both its
// NormalCdf values are equal. The test then keeps the term, and with it the chi-square sum, a
// finite number. Observed 12 against expected 10 gives 4 / 10 = 0.4.
double ChiTerm(double observed, double expected) {
    return expected == 0 ? 0 : (observed - expected) * (observed - expected) / expected;
}

// The totals of rows, each column summed with compensation.
class Totals {
public:
    void Add(const ClassRow& r) {
        observed_ += r.Observed;
        percent_.Add(r.Percent);
        deltaCp_.Add(r.DeltaCp);
        expected_.Add(r.Expected);
        chiSquare_.Add(r.ChiSquare);
    }
    ClassSums Value() const {
        return {observed_, percent_.Value(), deltaCp_.Value(), expected_.Value(), chiSquare_.Value()};
    }

private:
    int observed_ = 0;
    CompensatedSum percent_, deltaCp_, expected_, chiSquare_;
};

// The boundary as the table shows it: the offset rounded as displayed, then added.
double ShownBoundary(const BinTable& t, int i) {
    // With RangeStart 10 and BinWidth 1/3, boundary 2 has the offset 0.6667 and is shown as
    // 10.6667. Rounding the sum to 4 digits instead would give 10.67 and could make narrow classes
    // far from zero look alike.
    return t.RangeStart + LeadingNumberValue(FormatSignificant(i * t.BinWidth, 4, 9));
}

// Boundaries, cumulative percentage and z-values have no total, so cells 1, 2, 5, 6 and 7 keep the
// empty text they were created with. The row must already hold its 11 cells.
void SumRow(QStringList& row, const ClassSums& s) {
    row[0] = "sum";
    row[3] = QString::number(s.Observed);
    row[4] = Fixed(s.Percent, 2);
    row[8] = Fixed(s.DeltaCp, 4);
    row[9] = Fixed(s.Expected, 3);
    row[10] = Fixed(s.ChiSquare, 4);
}

} // namespace

ClassTable ComputeClassTable(const BinTable& t) {
    ClassTable ct;
    const int last = t.Last();
    const double m = t.Mean[last];
    const double s = t.StdDev[last];
    const int n = t.Counts[last];
    // Divides by s, which is why a standard deviation above 0 is required.
    const auto z = [m, s](double x) { return (x - m) / s; };

    Totals totals;
    ct.Classes.resize(static_cast<size_t>(t.Bins));
    for (int i = 1; i <= t.Bins; ++i) {
        ClassRow& r = ct.Classes[i - 1];
        r.Lower = ShownBoundary(t, i - 1);
        r.Upper = ShownBoundary(t, i);
        r.Observed = t.BinCounts[last][i - 1];
        r.Percent = t.Percent[i - 1];
        r.CumulativePercent = t.CumulativePercent[i - 1];
        // The upper z of one class and the lower z of the next come from the same expression, so
        // the class probabilities join without gap or overlap. A class from z = -1 to 1 with n =
        // 100 has DeltaCp 0.6827 and Expected 68.27; 70 observed then give a chi-square term of
        // about 0.044.
        r.ZLower = z(t.RangeStart + (i - 1) * t.BinWidth);
        r.ZUpper = z(t.RangeStart + i * t.BinWidth);
        r.DeltaCp = NormalCdf(r.ZUpper) - NormalCdf(r.ZLower);
        r.Expected = n * r.DeltaCp;
        r.ChiSquare = ChiTerm(r.Observed, r.Expected);
        totals.Add(r);
    }
    // Taken before the tails are added; the same totals then run on to become GrandTotals.
    ct.ClassTotals = totals.Value();

    ClassRow& left = ct.Left;
    left.Upper = t.RangeStart;
    left.Observed = t.LeftTail[last];
    // Nothing lies below this tail, so its cumulative percentage is its own. Lower and ZLower stay
    // 0 in the numbers, and the text grid writes "-inf" in their place.
    left.Percent = left.CumulativePercent = left.Observed * 100.0 / n;
    left.ZUpper = z(t.RangeStart);
    left.DeltaCp = NormalCdf(left.ZUpper);
    left.Expected = n * left.DeltaCp;
    left.ChiSquare = ChiTerm(left.Observed, left.Expected);
    totals.Add(left);

    ClassRow& right = ct.Right;
    right.Lower = t.RangeEnd;
    right.Observed = t.RightTail[last];
    right.Percent = right.Observed * 100.0 / n;
    // Continues from the last class; the test avoids reading index -1 when there are no classes.
    right.CumulativePercent = (t.Bins > 0 ? t.CumulativePercent[t.Bins - 1] : 0) + right.Percent;
    right.ZLower = z(t.RangeEnd);
    right.DeltaCp = 1 - NormalCdf(right.ZLower);
    // The expected count is what the other rows leave of n.
    right.Expected = n * (1 - totals.Value().DeltaCp);
    right.ChiSquare = ChiTerm(right.Observed, right.Expected);
    totals.Add(right);
    ct.GrandTotals = totals.Value();
    return ct;
}

std::vector<QStringList> ClassTableTexts(const BinTable& t) {
    const int bins = t.Bins;
    // Class i stands in row i + 1, below the two header rows. With 5 bins there are 13 rows:
    // classes in 2 to 6, their sum in 7, row 8 empty, the contributions line in 9, the tails in 10
    // and 11, the grand sum in 12.
    std::vector<QStringList> rows(static_cast<size_t>(std::max(bins, 0) + 8), QStringList(11, QString()));
    rows[0] = {"Bin",      "Bin boundaries", "Bin boundaries", "Number of", "% of", "Cumulative",
               "z-values", "z-values",       "Delta",          "Expected",  "Chi²"};
    rows[1] = {"no.", "left", "right", "events", "events", "% of events", "lbb", "ubb", "CP", "frequency", ""};
    // The grid keeps its full size here, with empty cells below the headers.
    if (!t.IsBinned()) return rows;
    const ClassTable ct = ComputeClassTable(t);
    for (int i = 1; i <= bins; ++i) {
        const ClassRow& r = ct.Classes[i - 1];
        QStringList& row = rows[i + 1];
        row[0] = QString::number(i);
        row[1] = PlainNumberText(r.Lower);
        row[2] = PlainNumberText(r.Upper);
        row[3] = QString::number(r.Observed);
        row[4] = Fixed(r.Percent, 2);
        row[5] = Fixed(r.CumulativePercent, 2);
        row[6] = Fixed(r.ZLower, 3);
        row[7] = Fixed(r.ZUpper, 3);
        row[8] = Fixed(r.DeltaCp, 4);
        row[9] = Fixed(r.Expected, 3);
        row[10] = Fixed(r.ChiSquare, 4);
    }
    SumRow(rows[bins + 2], ct.ClassTotals);

    const QString contributions =
        "Contributions from regions to the left of bin 1 and to the right of bin " + QString::number(bins);
    for (int c = 1; c <= 10; ++c) rows[bins + 4][c] = contributions;

    QStringList& left = rows[bins + 5];
    // The assignment replaces the whole row, so the list must supply all 11 cells itself.
    left = {"left",
            "-inf",
            PlainNumberText(t.RangeStart),
            QString::number(ct.Left.Observed),
            Fixed(ct.Left.Percent, 2),
            Fixed(ct.Left.Percent, 2),
            "-inf",
            Fixed(ct.Left.ZUpper, 3),
            Fixed(ct.Left.DeltaCp, 4),
            Fixed(ct.Left.Expected, 3),
            Fixed(ct.Left.ChiSquare, 4)};
    QStringList& right = rows[bins + 6];
    right = {"right",
             PlainNumberText(t.RangeEnd),
             "+inf",
             QString::number(ct.Right.Observed),
             Fixed(ct.Right.Percent, 2),
             Fixed(ct.Right.CumulativePercent, 2),
             Fixed(ct.Right.ZLower, 3),
             "+inf",
             Fixed(ct.Right.DeltaCp, 4),
             Fixed(ct.Right.Expected, 3),
             Fixed(ct.Right.ChiSquare, 4)};
    // The expected counts add up to n apart from rounding, since the right tail received the
    // remainder.
    SumRow(rows[bins + 7], ct.GrandTotals);
    return rows;
}

std::vector<QStringList> BinnerResultRows(const BinnerState& st) {
    const BinTable& t = st.Table;
    if (!t.IsBinned()) return {};
    const int last = t.Last();
    const double mean = t.Mean[last];
    // Takes the half-width of an interval: a mean of 10 and a half of 2 run from 8 to 12.
    const auto limits = [mean](double half) {
        return FormatSignificant(mean - half, 5, 10) + " ... " + FormatSignificant(mean + half, 5, 10);
    };
    // A mean of 0 has no relative limits.
    const auto relative = [mean](double half) {
        if (mean == 0) return NotCalculated;
        // The magnitude keeps the percentage positive for a negative mean: a half of 2 about -10
        // is ±20 %.
        return "±" + FormatSignificant(std::fabs(100 * half / mean), 3, 8) + "  % rel";
    };
    std::vector<QStringList> rows{
        {"abscissa is column", QString::number(t.AnalysedColumn)},
        {"number of data points", QString::number(t.Counts[last])},
        {"Xmin", PlainNumberText(t.Minimum[last])},
        {"Xmax", PlainNumberText(t.Maximum[last])},
        {"mean x", FormatSignificant(mean, 5, 10)},
        {"std. deviation", FormatSignificant(t.StdDev[last], 3, 8)},
        {"Student's t", FormatSignificant(t.StudentT, 3, 8)},
        {"CL(x)", limits(t.SpreadLimit)},
        {"CL(mean x)", limits(t.MeanLimit)},
        {"CI(x)", relative(t.SpreadLimit)},
        {"CI(mean x)", relative(t.MeanLimit)},
        {"number of bins", QString::number(t.Bins)},
        {"bin width", FormatSignificant(t.BinWidth, 4, 9)},
    };
    // These rows follow the 13 common ones, so the positions of the common rows do not depend on
    // the mode.
    if (st.StackMode == StackStacked) {
        rows.push_back({"", ""});
        rows.push_back({"Stacked Histograms", ""});
        rows.push_back({"first vector (bottom)", QString::number(t.FirstColumn)});
        rows.push_back({"last vector (top)", QString::number(t.LastColumn)});
    }
    return rows;
}

} // namespace qv::binner
