/*
 * Runs the t-tests on two data sets given by number, mean and standard deviation. LoadTwoColumns
 * takes these from table columns and ReadManualEntry from typed texts; both then call
 * RunDuomeanTests, check the outcome with ResultsAreFinite and only after that write to
 * DuomeanState, so refused input leaves the earlier results in place. RunDuomeanTests does the
 * F-test first because it decides which variants apply, then fills and evaluates a row for each.
 * Variants are numbered from 1 and stored at index k - 1.
 */
#include "duomean/MeanTests.h"
#include "AccurateSums.h"
#include "Distributions.h"
#include "NumberText.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

namespace qv::duomean {

namespace {

// Int(x), the largest whole number not above x, as degrees of freedom: a value that is not a
// number (an overflow of huge standard deviations) or beyond int gives the nearest bound.
int WholePart(double x) {
    // NaN has to be caught first: it fails both comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(x)) return 0;
    const double w = std::floor(x);
    if (w >= static_cast<double>(INT_MAX)) return INT_MAX;
    // The bound lies 2 above INT_MIN so that the callers' "- 2" cannot overflow.
    if (w <= static_cast<double>(INT_MIN) + 2) return INT_MIN + 2;
    return static_cast<int>(w);
}

// Ordered by variant number, not by the order in which the equations are drawn, where variant 6
// comes before 5.
const char* const VariantRefs[VariantCount] = {"[1, 2, 7]", "[3, 4]", "[5, 6]", "[1, 3, 5]", "[2, 6]", "[1]", "[7]"};

struct Column {
    std::vector<double> values;
    double mean = 0, sd = 0;
    bool noSpread = true;
};

// Columns and rows count from 1. A column outside the table gives no values, which the caller
// refuses as too few. Missing cells are skipped, so the two sets may differ in size.
Column ReadColumn(const DataTable& table, int column) {
    Column c;
    if (column < 1 || column > table.ColumnCount) return c;
    for (int row = 1; row <= table.RowCount; ++row) {
        const Cell& cell = table.At(column, row);
        if (!cell.IsMissing()) c.values.push_back(NumericValue(cell));
    }
    const Spread spread = AccurateSpread(c.values);
    c.mean = spread.Mean;
    c.sd = spread.StdDev();
    c.noSpread = spread.NoSpread();
    return c;
}

// The power of two the standard deviations are divided by before they are squared.
double SdScale(double s1, double s2) { return PowerOfTwoScale(std::max(std::fabs(s1), std::fabs(s2))); }

bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Sets the step in the shared state as well as in the outcome, so the data window goes back to the
// column that has to be chosen again.
LoadOutcome Refuse(SharedState& state, const QString& message, int step, const QString& prompt) {
    state.DataWindowStep = step;
    return {false, message, step, prompt};
}

} // namespace

// Computes s / √n; s = 6 and n = 9 give 2. Dividing by the scale first keeps the square in range:
// for s = 1e200 a direct s * s would be infinite.
double SdOfMean(double s, int n) {
    const double scale = PowerOfTwoScale(std::fabs(s));
    const double u = s / scale;
    return std::sqrt(u * u / n) * scale;
}

VariantBasis VariantVdDf(int k, int n1, int n2, double s1, double s2) {
    // Everything in units of the scale: exact, and the ratios that give Df are unchanged by it.
    const double scale = SdScale(s1, s2);
    const double a = s1 / scale, b = s2 / scale;
    const double f1 = static_cast<double>(n1) - 1, f2 = static_cast<double>(n2) - 1;
    const double v1 = a * a, v2 = b * b;
    const double vn1 = v1 / n1, vn2 = v2 / n2;
    const int pooledDf = n1 + n2 - 2;
    const double both = 1.0 / n1 + 1.0 / n2;
    // Vd is a square and takes the scale twice, its root takes it once. Because the root is drawn
    // before scaling back, Sd can stay finite even where Vd exceeds the range of double.
    const auto basis = [scale](double vd, int df) -> VariantBasis {
        return {vd * scale * scale, std::sqrt(vd) * scale, df};
    };
    switch (k) {
    case 1: return basis((f1 * v1 + f2 * v2) / pooledDf * both, pooledDf);
    case 2: return basis(vn1 + vn2, pooledDf);
    case 3: return basis((n1 * v1 + n2 * v2) / pooledDf * both, pooledDf);
    // Dividing by n1 alone holds only for sets of equal size, the one case in which
    // ApplicableVariants chooses this variant.
    case 4: return basis((v1 + v2) / n1, pooledDf);
    case 5: {
        // With n1 = n2 = 10 and variances 9 and 1, vn1 = 0.9 and vn2 = 0.1, so df = 1 / (0.82 /
        // 11) = 13.4, cut to 13 and lowered to 11. The lower bound of 1 keeps the t distribution
        // defined.
        const double df = (vn1 + vn2) * (vn1 + vn2) / (vn1 * vn1 / (n1 + 1.0) + vn2 * vn2 / (n2 + 1.0));
        return basis(vn1 + vn2, std::max(WholePart(df) - 2, 1));
    }
    case 6: {
        // The same example with f1 = f2 = 9 gives 9 / 0.82 = 10.98, hence 10 - 2 = 8.
        const double df = (vn1 + vn2) * (vn1 + vn2) / (vn1 * vn1 / f1 + vn2 * vn2 / f2);
        return basis(vn1 + vn2, std::max(WholePart(df) - 2, 1));
    }
    case 7: {
        // c is the first set's share of vn1 + vn2, 0.9 in the example. The quotient is again
        // 10.98, but nothing is subtracted here, so the result is 10.
        const double c = n2 * v1 / (n2 * v1 + n1 * v2);
        return basis(vn1 + vn2, WholePart(1 / (c * c / f1 + (1 - c) * (1 - c) / f2)));
    }
    default: return {};
    }
}

// An F equal to the critical value still counts as equal variances. The groups never mix: one
// F-test leads to one or three variants.
std::vector<int> ApplicableVariants(const FTestValues& f, int n1, int n2) {
    if (f.F > f.FCrit) return {5, 6, 7};
    if (n1 == n2) return {4};
    return {1, 2, 3};
}

FTestValues FTest(int n1, int n2, double s1, double s2) {
    FTestValues f;
    f.FCrit = FCritical95(n1 - 1, n2 - 1);
    const double scale = SdScale(s1, s2);
    const double a = s1 / scale, b = s2 / scale;
    const double v1 = a * a, v2 = b * b;
    f.F = v1 / v2;
    // Puts the larger variance on top: s1 = 1 and s2 = 3 first give 1/9, then 9.
    if (f.F < 1) f.F = v2 / v1;
    return f;
}

// Needs Df and Sd in the row beforehand. A T equal to TCrit stays with H0. Score grows by 2 for
// each H1 and TestCount by 1 for each test, so three variants that all find a difference give 6
// and 3.
void EvaluateVariant(const DuomeanInput& input, DuomeanResults& results, int k) {
    TestRow& row = results.TestTable[static_cast<size_t>(k - 1)];
    row.TCrit = StudentT95(row.Df);
    row.T = std::abs(input.Mean1 - input.Mean2) / row.Sd;
    if (row.T > row.TCrit) {
        row.Verdict = "H1";
        results.Score += 2;
    } else {
        row.Verdict = "H0";
    }
    results.TestCount += 1;
    row.P = TTailProbability(row.T, row.Df, TTailFloor);
}

DuomeanResults RunDuomeanTests(const DuomeanInput& input) {
    DuomeanResults r;
    r.FTest = FTest(input.N1, input.N2, input.S1, input.S2);
    for (int k : ApplicableVariants(r.FTest, input.N1, input.N2)) {
        const VariantBasis basis = VariantVdDf(k, input.N1, input.N2, input.S1, input.S2);
        TestRow& row = r.TestTable[static_cast<size_t>(k - 1)];
        row.Vd = basis.Vd;
        row.Sd = basis.Sd;
        row.Df = basis.Df;
        row.Refs = VariantRefs[k - 1];
        EvaluateVariant(input, r, k);
    }
    return r;
}

// The negated comparison also catches NaN. Taking the larger of |mean| and sd as reference keeps
// it above zero when the mean is 0.
bool NoSpreadToTest(double sd, double mean) {
    return !(sd > 0) || RangeIsNegligible(sd, std::max(std::fabs(mean), sd));
}

// The mean's limits lie evenly about it, at t times the standard deviation of the mean. Needs n of
// at least 2, since f = n - 1 is a divisor.
SetLimits LimitsOfSet(int n, double mean, double s) {
    const int f = n - 1;
    const double half = StudentT95(f) * SdOfMean(s, n);
    return {mean + half, mean - half, s * std::sqrt(f / ChiSquare025(f)), s * std::sqrt(f / ChiSquare95(f))};
}

bool ResultsAreFinite(const DuomeanInput& input, const DuomeanResults& results) {
    // The difference of the means is tested by itself, since two finite means such as 1e308 and
    // -1e308 differ by infinity.
    if (!Finite({results.FTest.F, results.FTest.FCrit, input.Mean1 - input.Mean2})) return false;
    for (int k = 1; k <= VariantCount; ++k) {
        const TestRow& row = results.TestTable[static_cast<size_t>(k - 1)];
        // Rows of variants that were not run are passed over.
        if (results.Computed(k) && !Finite({row.Sd, row.T, row.TCrit, row.P})) return false;
    }
    for (const SetLimits& l :
         {LimitsOfSet(input.N1, input.Mean1, input.S1), LimitsOfSet(input.N2, input.Mean2, input.S2)})
        if (!Finite({l.MeanUpper, l.MeanLower, l.SdUpper, l.SdLower})) return false;
    return true;
}

QString ResultsOutOfRangeMessage() {
    return "Results out of number range, end of calculations, select other vectors !";
}

QString TypedResultsOutOfRangeMessage() { return "Illegal operation: results out of number range"; }

QString FirstSetPrompt() { return "Select column for first data set"; }

QString SecondSetPrompt(int firstColumn) {
    return "Column " + QString::number(firstColumn) + " is first data set." + "\n" +
           "Select column for second data set";
}

// The first column is checked completely before the second is read. A fault in the second returns
// to step 2 and keeps the first choice; results out of range can stem from either, so both are
// chosen again from step 1.
LoadOutcome LoadTwoColumns(SharedState& state, DuomeanState& st) {
    const Column first = ReadColumn(state.Table, st.FirstColumn);
    if (first.values.size() <= 2)
        return Refuse(state, QString("Less than 3 data points in first vector") + "\n" + "Choose other vector", 1,
                      FirstSetPrompt());
    if (first.noSpread)
        return Refuse(state, "Range of first data set is 0, end of calculations, select other vector !", 1,
                      FirstSetPrompt());
    const Column second = ReadColumn(state.Table, st.SecondColumn);
    if (second.values.size() <= 2)
        return Refuse(state, QString("Less than 3 data points in second vector") + "\n" + "Choose other vector", 2,
                      SecondSetPrompt(st.FirstColumn));
    if (second.noSpread)
        return Refuse(state, "Range of second data set is 0, end of calculations, select other vector !", 2,
                      SecondSetPrompt(st.FirstColumn));

    DuomeanInput input;
    input.N1 = static_cast<int>(first.values.size());
    input.Mean1 = first.mean;
    input.S1 = first.sd;
    input.N2 = static_cast<int>(second.values.size());
    input.Mean2 = second.mean;
    input.S2 = second.sd;
    DuomeanResults results = RunDuomeanTests(input);
    if (!ResultsAreFinite(input, results)) return Refuse(state, ResultsOutOfRangeMessage(), 1, FirstSetPrompt());
    st.Values1 = first.values;
    st.Values2 = second.values;
    st.Input = input;
    st.ManualEntry = false;
    st.Results = std::move(results);
    // An earlier scan belonged to the former data, so the view is reset together with the results.
    state.ViewMode = NoScan;
    return {true, QString(), state.DataWindowStep, QString()};
}

// With empty set the fields are returned blank and the stored values are not looked at.
ManualEntryTexts ManualEntryTextsFor(const DuomeanState& st, bool empty) {
    if (empty) return {};
    const DuomeanInput& in = st.Input;
    const auto mean = [&](double v) { return st.ManualEntry ? PlainNumberText(v) : FormatSignificant(v, 5, 10); };
    const auto sd = [&](double v) { return st.ManualEntry ? PlainNumberText(v) : FormatSignificant(v, 3, 8); };
    return {mean(in.Mean1), mean(in.Mean2), sd(in.S1), sd(in.S2), QString::number(in.N1), QString::number(in.N2)};
}

ManualEntryOutcome ReadManualEntry(SharedState& state, DuomeanState& st, const ManualEntryTexts& fields) {
    struct Field {
        EntryField id;
        const QString* text;
        bool count;
    };
    // The order decides which faulty field is reported first, and it fixes the indices by which
    // values is read further down.
    const Field order[] = {{EntryField::Mean1, &fields.Mean1, false},    {EntryField::Mean2, &fields.Mean2, false},
                           {EntryField::Stdv1, &fields.Stdv1, false},    {EntryField::Stdv2, &fields.Stdv2, false},
                           {EntryField::Number1, &fields.Number1, true}, {EntryField::Number2, &fields.Number2, true}};
    double values[6] = {};
    for (int i = 0; i < 6; ++i) {
        const ParseResult parsed = ParseNumber(*order[i].text, state);
        if (!parsed || parsed->isEmpty() || state.InputStatus == "InputError") {
            // Cleared so that the next attempt does not fail on the status left by this one.
            state.InputStatus = QString();
            return {false, QString(), order[i].id, true};
        }
        double v = LeadingNumberValue(*parsed);
        if (order[i].count) {
            // Rounded to a whole number as a 16-bit count, halves to even.
            v = std::nearbyint(v);
            // Written as a negation so that NaN is refused too. Halves go to the even number: 2.5
            // becomes 2, while 32767.5 becomes 32768 and is refused.
            if (!(v >= -32768 && v <= 32767)) return {false, "Illegal operation: Number too large", order[i].id, false};
        }
        values[i] = v;
    }
    DuomeanInput input;
    input.Mean1 = values[0];
    input.Mean2 = values[1];
    input.S1 = values[2];
    input.S2 = values[3];
    input.N1 = static_cast<int>(values[4]);
    input.N2 = static_cast<int>(values[5]);
    // Two is the least that leaves a degree of freedom per set; typed data may thus be smaller
    // than file columns, which need three values. The test follows the rounding, so 1.6 passes as
    // 2.
    if (!(input.N1 > 1 && input.N2 > 1)) return {false, "Illegal operation: Number too small", EntryField::None, false};
    if (NoSpreadToTest(input.S1, input.Mean1) || NoSpreadToTest(input.S2, input.Mean2))
        return {false, "Illegal operation: standard deviation = 0", EntryField::None, false};
    DuomeanResults results = RunDuomeanTests(input);
    if (!ResultsAreFinite(input, results)) return {false, TypedResultsOutOfRangeMessage(), EntryField::None, false};
    // The first change to st; each return above leaves the former input and results whole.
    st.Input = input;
    st.Results = std::move(results);
    state.ViewMode = NoScan;
    return {true, QString(), EntryField::None, false};
}

} // namespace qv::duomean
