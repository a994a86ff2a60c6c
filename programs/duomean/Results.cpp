/*
 * Turns the stored input and test results into the strings of the results window, without changing
 * either. Numbers pass through two fixed formats, except that typed means and standard deviations,
 * and the difference of typed means, appear as plain numbers. The variant rows and the verdict
 * rely on the rows, Score and TestCount filled by RunDuomeanTests, and the verdict stays empty
 * until a variant has been counted.
 */
#include "duomean/Results.h"
#include "Distributions.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::duomean {

namespace {

QString FS3(double v) { return FormatSignificant(v, 3, 8); }
QString FS5(double v) { return FormatSignificant(v, 5, 10); }

} // namespace

QString DuomeanFileLabel(const DataTable& table, bool manualEntry) {
    return manualEntry ? QString("manual data entry") : "File " + table.FilePath;
}

std::vector<QStringList> DataSetRows(const DuomeanState& st) {
    const DuomeanInput& in = st.Input;
    const auto mean = [&](double v) { return st.ManualEntry ? PlainNumberText(v) : FS5(v); };
    const auto sd = [&](double v) { return st.ManualEntry ? PlainNumberText(v) : FS3(v); };
    struct Set {
        int n;
        double m, s;
    };
    const Set sets[2] = {{in.N1, in.Mean1, in.S1}, {in.N2, in.Mean2, in.S2}};
    // Each row starts with its label alone; the loop below appends one cell per data set, so the
    // order of sets fixes the columns.
    std::vector<QStringList> rows{
        {"", "data set 1", "data set 2"},
        {"Sample Size N "},
        {"Mean X "},
        {"Standard Dev. S "},
        {"Conf. limits X: upper "},
        {"lower "},
        {"Conf. limits S: upper "},
        {"lower "},
    };
    for (const Set& d : sets) {
        const SetLimits l = LimitsOfSet(d.n, d.m, d.s);
        rows[1] << QString::number(d.n);
        rows[2] << mean(d.m);
        rows[3] << sd(d.s);
        rows[4] << FS5(l.MeanUpper);
        rows[5] << FS5(l.MeanLower);
        rows[6] << FS3(l.SdUpper);
        rows[7] << FS3(l.SdLower);
    }
    return rows;
}

QString FTestValuesText(const FTestValues& f) {
    return "calculated F-value :  " + FS3(f.F) + " ;          critical F-value :  " + FS3(f.FCrit);
}

QString FTestInterpretation(const FTestValues& f) {
    return QString("INTERPRETATION OF F-TEST :    the standard deviations are ") +
           (f.F > f.FCrit ? "significantly different" : "indistinguishable");
}

// The eight columns must keep the order of the cells in VariantLines. The doubled heading in
// columns 4 and 5 is printed as one merged cell.
std::vector<QStringList> VariantHeaderRows() {
    return {
        {"(pooled)", "", "", "", "estimated probabilities", "estimated probabilities", "", ""},
        {"std. dev. of", "degrees of", "calc.", "critical", "one-tailed", "two-tailed", "accepted", ""},
        {"difference", "freedom", "t-factor", "t-factor", "p=alpha/2", "p=alpha", "hypothesis", "references"},
    };
}

std::vector<VariantLine> VariantLines(const DuomeanResults& r) {
    std::vector<VariantLine> lines;
    for (int k = 1; k <= VariantCount; ++k) {
        // Variants that were not run leave no gap, so a line's position is not its variant number;
        // that is why k is stored with it.
        if (!r.Computed(k)) continue;
        const TestRow& row = r.TestTable[static_cast<size_t>(k - 1)];
        // The two-tailed probability is twice the stored one: P = 0.02 is shown as 0.02 and 0.04.
        lines.push_back({k,
                         {FS3(row.Sd), QString::number(row.Df), FS3(row.T), FS3(row.TCrit), FS3(row.P), FS3(2 * row.P),
                          row.Verdict, row.Refs},
                         k == 5});
    }
    return lines;
}

QString TTestVerdict(const DuomeanResults& r) {
    // Also keeps the division below away from a zero count.
    if (r.TestCount < 1) return QString();
    // A single-precision ratio, as the verdict has always been taken.
    const float ratio = static_cast<float>(r.Score) / static_cast<float>(r.TestCount);
    // With three variants, no H1 gives 0, one gives 2 / 3 (uncertain) and three give 6 / 3 = 2,
    // which is exact in single precision, so the comparison with 2 holds.
    if (ratio == 0) return "not significant, presumably delta x = 0";
    if (ratio < 2) return "uncertain, as outcome is model dependent";
    return "significant on p = 0.05 level";
}

QString TTestInterpretation(const DuomeanState& st) {
    const QString verdict = TTestVerdict(st.Results);
    if (verdict.isEmpty()) return QString();
    double difference = std::abs(st.Input.Mean1 - st.Input.Mean2);
    // Typed means carry 15 significant digits: their difference is shown to those digits, not
    // with the binary rest of the subtraction (10.9 - 10.2 = 0.700000000000001).
    const double largest = std::max(std::abs(st.Input.Mean1), std::abs(st.Input.Mean2));
    if (st.ManualEntry && largest > 0 && std::isfinite(largest)) {
        // One unit in the 15th digit of the larger mean. For 10.9 the logarithm is about 1.04, its
        // floor 1, the quantum 1E-13, and the difference rounds to 0.7.
        const double quantum = std::pow(10.0, std::floor(std::log10(largest)) - 14);
        // For means near 1E-310 the power underflows to 0; the difference then stays unrounded
        // instead of being divided by 0.
        if (quantum > 0) difference = std::round(difference / quantum) * quantum;
    }
    return "INTERPRETATION OF t-TEST :    Difference " +
           (st.ManualEntry ? PlainNumberText(difference) : FS3(difference)) + " between means is " + verdict;
}

} // namespace qv::duomean
