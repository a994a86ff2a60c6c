/*
 * Checks the way from a table column to sample statistics, confidence limits, graph scales and
 * printed tables. A test builds a table; the session's Compute stores it, sets the column and runs
 * ComputeSpreadstat, which updates the statistics even when it then refuses the column. The result
 * rows and value tables are derived from those statistics, so the tests compute successfully
 * before asking for them. A refusal leaves the scales and the view of the previous computation in
 * place. Expected numbers come from small samples that can be followed by hand and, for data far
 * from zero, from exact arithmetic on the stored doubles.
 */
#include "ExactArithmetic.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "spreadstat/Statistics.h"
#include "spreadstat/Tables.h"
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <vector>

using namespace qv;
using namespace qv::spreadstat;

namespace {

// A one-column table; nullopt is an empty cell.
DataTable ColumnTable(const std::vector<std::optional<double>>& cells) {
    DataTable t;
    t.Resize(static_cast<int>(cells.size()), 2);
    t.Header(1) = "Assay";
    t.Dimension(1) = "[mg/l]";
    for (int r = 1; r <= t.RowCount; ++r) {
        const auto& v = cells[static_cast<size_t>(r - 1)];
        // The value passes through text, as a number typed in a file would. Column 2 is filled in
        // each row, so a row whose first cell is empty still holds something.
        if (v) t.At(1, r) = Cell::FromText(*ParseNumberQuiet(PlainNumberText(*v)));
        t.At(2, r) = Cell::FromText("1");
    }
    return t;
}

// Compute replaces the table and the column but keeps st and state, so a second call runs on what
// the first one left. The refusal tests depend on this to see whether the old scales survive.
struct Session {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    SpreadstatState st;
    SpreadstatOutcome Compute(const DataTable& table, int column = 1) {
        state.Table = table;
        st.Stats.Column = column;
        return ComputeSpreadstat(state, st);
    }
};

// Ten values with mean 10 and s = 2, with empty cells between them.
const std::vector<std::optional<double>> TenValues{7, 8, std::nullopt, 8, 9, 10, std::nullopt, 10, 11, 12, 12, 13};

TEST(ComputeSpreadstat, TenValuesWithMeanTenAndSdTwo) {
    Session s;
    const SpreadstatOutcome out = s.Compute(ColumnTable(TenValues));
    ASSERT_TRUE(out.Success);
    EXPECT_TRUE(out.Message.isEmpty());
    EXPECT_EQ(s.state.ViewMode, "Mean");
    const SampleStatistics& st = s.st.Stats;
    EXPECT_EQ(st.N, 10);
    EXPECT_EQ(st.DegreesOfFreedom, 9);
    // Values keeps one slot for each of the 12 table rows, but the data are the first N = 10,
    // packed in row order without the empty cells. Code that reads it must stop at N and not at
    // size().
    EXPECT_EQ(st.Values.size(), 12u);
    const double inRowOrder[] = {7, 8, 8, 9, 10, 10, 11, 12, 12, 13};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(st.Values[static_cast<size_t>(i)], inRowOrder[i]);
    EXPECT_DOUBLE_EQ(st.Mean, 10);
    EXPECT_DOUBLE_EQ(st.StdDev, 2);
    // Index 2 is p = .05 and index 5 is p = .002, in the order .2, .1, .05, .02, .01, .002 of the
    // printed table. The table's column number is one higher, because its column 0 holds the
    // labels.
    EXPECT_NEAR(st.StudentT[2], 2.2628, 5e-5);
    EXPECT_NEAR(st.ChiSquareUpper[2], 19.021, 5e-4);
    EXPECT_NEAR(st.ChiSquareLower[2], 2.7064, 5e-5);
    EXPECT_NEAR(st.StudentT[5], 4.2961, 5e-5);
    EXPECT_DOUBLE_EQ(st.PopulationLimitLow, 10 - st.StudentT[5] * 2);
    EXPECT_DOUBLE_EQ(st.StdvLimitHigh, 2 * std::sqrt(9 / st.ChiSquareLower[5]));

    const GraphScale& m = s.st.MeanGraphScale;
    // The frame extends 1.1 times as far from the mean as the widest limit, that of p = .002: 1.1
    // * 4.2961 * 2 = 9.45, so the axis runs from about 0.55 to 19.45.
    EXPECT_DOUBLE_EQ(m.XStart, 10 - 1.1 * st.StudentT[5] * 2);
    EXPECT_DOUBLE_EQ(m.XEnd, 10 + 1.1 * st.StudentT[5] * 2);
    EXPECT_DOUBLE_EQ(m.XRange, m.XEnd - m.XStart);
    EXPECT_DOUBLE_EQ(m.XTick, 2); // span 18.9: p = 10, r = 1.89
    const GraphScale& d = s.st.StdvGraphScale;
    EXPECT_EQ(d.XStart, 0);
    EXPECT_DOUBLE_EQ(d.XEnd, 1.1 * st.StdvLimitHigh);
    for (const GraphScale* g : {&m, &d}) {
        // The ordinate is the decimal logarithm of p. From .002 to .2 is a factor of 100, hence a
        // range of two decades in both graphs.
        EXPECT_DOUBLE_EQ(g->YStart, std::log10(0.002));
        EXPECT_DOUBLE_EQ(g->YEnd, std::log10(0.2));
        EXPECT_DOUBLE_EQ(g->YRange, 2);
    }
}

TEST(ComputeSpreadstat, TwoValuesReachTheWidestLimits) {
    Session s;
    ASSERT_TRUE(s.Compute(ColumnTable({4, 6})).Success);
    const SampleStatistics& st = s.st.Stats;
    // With one degree of freedom the factors are extreme: t is 318.31, and the upper limit of s is
    // sqrt(1 / 10^-5.828341), about 820.7 times s.
    EXPECT_NEAR(st.StudentT[5], 318.31, 0.005);
    EXPECT_NEAR(st.StdvLimitHigh / st.StdDev, std::sqrt(1 / std::pow(10.0, -5.828341)), 1e-6);
    EXPECT_NEAR(st.StdvLimitHigh / st.StdDev, 820, 1);
}

TEST(ComputeSpreadstat, ManyValuesKeepTheLimitsOfSOrdered) {
    // 401 values: beyond the polynomials' range the limits of s still enclose s at every level.
    std::vector<std::optional<double>> cells;
    for (int i = 0; i < 401; ++i) cells.push_back(i % 7);
    Session s;
    ASSERT_TRUE(s.Compute(ColumnTable(cells)).Success);
    const ValuesTable t = MeanSdValuesTable(s.st.Stats, ViewStdv);
    // Columns 1 to 6 hold the levels of p. A factor above 1 in row 5 and below 1 in row 6 puts the
    // limits on either side of s, so their distance in row 2 has to be positive.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_GT(LeadingNumberValue(t.Rows[5][k]), 1) << k; // factor CLU/Stdv
        EXPECT_LT(LeadingNumberValue(t.Rows[6][k]), 1) << k; // factor CLL/Stdv
        EXPECT_GT(LeadingNumberValue(t.Rows[2][k]), 0) << k;
    }
    EXPECT_LT(s.st.Stats.StdvLimitLow, s.st.Stats.StdDev);
    EXPECT_GT(s.st.Stats.StdvLimitHigh, s.st.Stats.StdDev);
}

TEST(ComputeSpreadstat, RefusalsLeaveTheScalesAndTheView) {
    const QString tooFew = "Less than 2 data points\nChoose other vectors";
    const QString noRange = "Abscissa range is 0, end of calculations, select other abscissa vector !";
    struct Case {
        const char* name;
        std::vector<std::optional<double>> cells;
        int column;
        QString message, proceed;
        int n;
    };
    const Case cases[] = {
        {"all empty", {std::nullopt, std::nullopt, std::nullopt}, 1, tooFew, "", 0},
        {"one value", {std::nullopt, 5, std::nullopt}, 1, tooFew, "", 1},
        {"equal values", {5, 5, 5, 5}, 1, noRange, "Select column (vector) for analysis", 4},
        {"no such column", {1, 2, 3}, 7, tooFew, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        ASSERT_TRUE(s.Compute(ColumnTable(TenValues)).Success);
        // Moved off "Mean", the view a successful computation sets, so that a refusal which
        // touched the view would be noticed.
        s.state.ViewMode = "Stdv";
        const GraphScale before = s.st.MeanGraphScale;
        const SpreadstatOutcome out = s.Compute(ColumnTable(c.cells), c.column);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.ProceedText, c.proceed);
        // N is updated by a refusal too. It counts the values found: 4 for the equal ones, and 0
        // for column 7, which the two-column table does not have.
        EXPECT_EQ(s.st.Stats.N, c.n);
        EXPECT_EQ(s.state.ViewMode, "Stdv");
        EXPECT_EQ(s.st.MeanGraphScale.XStart, before.XStart);
        EXPECT_EQ(s.st.MeanGraphScale.XEnd, before.XEnd);
    }
}

TEST(DataRowsMessage, OneRowIsRefused) {
    EXPECT_EQ(DataRowsMessage(ColumnTable({5})), "Less than 2 data rows.\nChoose other file");
    EXPECT_EQ(DataRowsMessage(ColumnTable({5, 6})), "");
    EXPECT_EQ(ConfirmColumnQuestion(3), "Confirm column 3 as data vector");
}

TEST(MeanSdValuesTable, TheColumnOfPZeroPointZeroFive) {
    Session s;
    ASSERT_TRUE(s.Compute(ColumnTable(TenValues)).Success);
    const ValuesTable mean = MeanSdValuesTable(s.st.Stats, ViewMean);
    ASSERT_EQ(mean.Rows.size(), 11u);
    EXPECT_EQ(mean.Title, "confidence interval (CI) and limits (CL) of population x and mean x");
    // For p = .05, t * s = 2.2628 * 2 = 4.53, which is 45.3 % of the mean and gives the limits
    // 14.526 and 5.4743. The limits of the mean use s / sqrt(10), so the half width shrinks to
    // 4.5256 / 3.1623 = 1.43. The empty entry is row 6, which parts the two blocks.
    const char* meanColumn[] = {"4.53", "45.3", "14.526", "5.4743", "", "1.43", "14.3", "11.431", "8.5689"};
    for (int r = 2; r <= 10; ++r) {
        ASSERT_EQ(mean.Rows[static_cast<size_t>(r)].size(), 7);
        EXPECT_EQ(mean.Rows[static_cast<size_t>(r)][3].trimmed(), meanColumn[r - 2]) << "row " << r;
    }
    EXPECT_EQ(mean.Rows[6], QStringList(7, QString()));
    EXPECT_EQ(mean.Rows[2][0], "½ of CI(x)");
    EXPECT_EQ(mean.Rows[8][0], "½ of rel. CI(mean x)");

    const ValuesTable sd = MeanSdValuesTable(s.st.Stats, ViewStdv);
    ASSERT_EQ(sd.Rows.size(), 7u);
    EXPECT_EQ(sd.Title, "confidence interval (CI) and limits (CL) of standard deviation (Stdv)");
    // The upper limit is 2 * sqrt(9 / 2.7064) = 3.65 and the lower one 2 * sqrt(9 / 19.021) =
    // 1.38. Their distance is 2.27, and divided by s they give the factors 1.82 and 0.688.
    const char* sdColumn[] = {"2.27", "3.65", "1.38", "1.82", "0.688"};
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ(sd.Rows[static_cast<size_t>(r)][3].trimmed(), sdColumn[r - 2]) << "row " << r;

    for (const ValuesTable* t : {&mean, &sd}) {
        EXPECT_EQ(t->Rows[1], (QStringList{"probability p", " .2", " .1", " .05", " .02", " .01", " .002"}));
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(t->Rows[0][k], t->Title);
        EXPECT_EQ(t->Rows[0][0], "");
    }
}

TEST(MeanSdResultRows, ResultsAndSpecificationLimits) {
    Session s;
    ASSERT_TRUE(s.Compute(ColumnTable(TenValues)).Success);
    s.st.LowerSpecLimit = 4.5;
    s.st.UpperSpecLimit = 0; // none
    std::vector<ResultRow> rows = MeanSdResultRows(s.st, s.state.Table, ViewMean);
    // Six rows of statistics plus the lower limit; an upper limit of zero adds no row. The unit
    // behind the limit is the Dimension text of the column.
    ASSERT_EQ(rows.size(), 7u);
    const char* labels[] = {"data from column",         "mean",
                            "standard deviation",       "rel. standard deviation",
                            "std. dev. of mean",        "number of data points",
                            "lower specification limit"};
    const char* values[] = {"1", " 10.000", " 2.00", " 20.0 %", " 0.632", "10", "4.5 [mg/l]"};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Label, labels[i]);
        EXPECT_EQ(rows[i].Value, values[i]) << labels[i];
    }
    s.st.UpperSpecLimit = 16;
    EXPECT_EQ(MeanSdResultRows(s.st, s.state.Table, ViewMean).back().Value, "16 [mg/l]");
    // The limits belong to the graph of population and mean only.
    EXPECT_EQ(MeanSdResultRows(s.st, s.state.Table, ViewStdv).size(), 6u);
    ResetForChooseVectors(s.st);
    EXPECT_EQ(s.st.LowerSpecLimit, 0);
    EXPECT_EQ(s.st.UpperSpecLimit, 0);
}

TEST(MeanSdTables, AMeanOfZeroHasNoRelativeValues) {
    Session s;
    // The sample is symmetric, so its mean is exactly 0 and relative values would divide by zero.
    // Absolute values stay available, and the limits in rows 4 and 5 mirror each other around
    // zero.
    ASSERT_TRUE(s.Compute(ColumnTable({-3, -1, 1, 3})).Success);
    EXPECT_EQ(s.st.Stats.Mean, 0);
    const std::vector<ResultRow> rows = MeanSdResultRows(s.st, s.state.Table, ViewMean);
    EXPECT_EQ(rows[3].Value, "not calc.");
    EXPECT_NE(rows[2].Value, "not calc.");
    const ValuesTable t = MeanSdValuesTable(s.st.Stats, ViewMean);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(t.Rows[3][k], "not calc.");
        EXPECT_EQ(t.Rows[8][k], "not calc.");
        EXPECT_NE(t.Rows[2][k], "not calc.");
        EXPECT_EQ(LeadingNumberValue(t.Rows[4][k]), -LeadingNumberValue(t.Rows[5][k]));
    }
}

TEST(SigmaTicks, WholeMultiplesInsideTheScale) {
    GraphScale g;
    g.XStart = 0;
    g.XEnd = 7.3;
    // 7.3 / 0.7 is about 10.4, so the multiples 1 to 10 fit. Zero gets no tick although the scale
    // starts there.
    std::vector<SigmaTick> ticks = SigmaTicks(g, 0.7);
    ASSERT_EQ(ticks.size(), 10u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].Multiple, static_cast<long long>(i + 1));
        // A product, not a sum: 10 * 0.7 by addition would be 6.999999999999999.
        EXPECT_EQ(ticks[i].Value, static_cast<double>(i + 1) * 0.7);
        EXPECT_EQ(ticks[i].Label, " " + QString::number(i + 1));
    }
    // A user scale that starts right of s: no tick left of the frame.
    g.XStart = 2.0;
    // 2.0 / 0.7 is about 2.86, so the first whole multiple inside the scale is 3, at 2.1.
    ticks = SigmaTicks(g, 0.7);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().Multiple, 3);
    EXPECT_EQ(ticks.back().Multiple, 10);
    // No spread, no ticks; nor for a scale that is not finite.
    EXPECT_TRUE(SigmaTicks(g, 0).empty());
    g.XEnd = std::nan("");
    EXPECT_TRUE(SigmaTicks(g, 0.7).empty());
}

TEST(SigmaTicks, AHugeScaleIsThinnedToDrawableTicks) {
    GraphScale g;
    const double s = 0.37;
    g.XStart = 12345 * s;
    g.XEnd = 1E9 * s;
    const std::vector<SigmaTick> ticks = SigmaTicks(g, s);
    ASSERT_FALSE(ticks.empty());
    EXPECT_LE(static_cast<int>(ticks.size()), MaxSigmaTicks);
    EXPECT_GE(static_cast<int>(ticks.size()), MaxSigmaTicks / 5);
    // Thinned multiples are counted from zero and not from the start of the scale, so ticks stand
    // at 20000000, 40000000 and so on, not at 12345 plus a step. Up to 1E9 that makes about 50
    // ticks.
    const long long step = ticks[1].Multiple - ticks[0].Multiple;
    EXPECT_EQ(step, 20000000); // 1, 2 or 5 times a power of ten
    for (const SigmaTick& t : ticks) {
        EXPECT_GE(t.Value, g.XStart);
        EXPECT_LE(t.Value, g.XEnd);
        EXPECT_EQ(t.Multiple % step, 0);
        EXPECT_EQ(t.Value, static_cast<double>(t.Multiple) * s);
    }
    // The default scale of two values (about 900 s) is thinned too, three values' is not.
    g.XStart = 0;
    g.XEnd = 902;
    // A step of 10 gives the 90 ticks from 10 to 900, while a scale of 38 keeps the step of 1.
    EXPECT_EQ(SigmaTicks(g, 1).size(), 90u);
    g.XEnd = 38;
    EXPECT_EQ(SigmaTicks(g, 1).size(), 38u);
}

// A one-column table of the doubles themselves (no text in between).
DataTable RealColumn(const std::vector<double>& values) {
    DataTable t;
    t.Resize(static_cast<int>(values.size()), 1);
    for (int r = 1; r <= t.RowCount; ++r) t.At(1, r) = Cell::FromReal(values[static_cast<size_t>(r - 1)]);
    return t;
}

// Reference value for s, rounded just in the conversion, the division and the root. It needs two
// or more values, as it divides by size() - 1, and a long double of wider range than double, since
// deviations of about 1E299 square to about 1E598.
long double ExactStdDev(std::span<const double> v) {
    using namespace qv::testing;
    return std::sqrt(ToLongDouble(ExactSumOfSquares(v)) / static_cast<long double>(v.size() - 1));
}

// A view of the used part of Values, not a copy: it holds while the statistics live and are not
// computed again.
std::span<const double> Used(const SampleStatistics& s) { return {s.Values.data(), static_cast<size_t>(s.N)}; }

TEST(ComputeSpreadstat, MeanAndSdOfDataFarFromZeroAgainstExactArithmetic) {
    using namespace qv::testing;
    // Five values near 1E9 a thousandth apart, as typed in a file; values near 1E300 written out
    // in digits, whose squares are beyond any double.
    const auto digits = [](const char* lead, int zeros) { return QString(lead) + QString(zeros, '0'); };
    const std::vector<std::vector<QString>> cases = {
        {"1000000000.0012", "1000000000.0005", "1000000000.0009", "1000000000.0001", "1000000000.0010"},
        {digits("1", 300), digits("12", 299), digits("9", 299), digits("15", 299), digits("11", 299)},
    };
    for (const std::vector<QString>& texts : cases) {
        SCOPED_TRACE(texts.front().left(20).toStdString());
        DataTable table;
        table.Resize(static_cast<int>(texts.size()), 1);
        for (int r = 1; r <= table.RowCount; ++r) table.At(1, r) = Cell::FromText(texts[static_cast<size_t>(r - 1)]);
        Session s;
        ASSERT_TRUE(s.Compute(table).Success);
        const SampleStatistics& st = s.st.Stats;
        // The reference is built from the stored doubles and not from the typed texts, so it
        // judges the calculation and not the rounding on input. In the first case the squares are
        // near 1E18, where doubles are 128 apart, while the squared deviations sum to less than
        // 1E-6: a difference of plain sums of squares would lose s entirely.
        const long double sd = ExactStdDev(Used(st));
        const double correct = CorrectDigits(st.StdDev, sd);
        RecordProperty("sd_digits", QString::number(correct, 'f', 1).toStdString());
        EXPECT_NEAR(static_cast<long double>(st.StdDev) / sd, 1.0L, 1E-12L) << correct << " digits";
        EXPECT_GE(CorrectDigits(st.Mean, ToLongDouble(ExactMean(Used(st)))), 15);
        // Every scale a finite, drawable one.
        for (const GraphScale* g : {&s.st.MeanGraphScale, &s.st.StdvGraphScale}) {
            EXPECT_TRUE(std::isfinite(g->XStart) && std::isfinite(g->XEnd) && g->XTick > 0);
            EXPECT_TRUE(IsDrawableScale(ScreenGraphWindow(*g)));
        }
    }
}

TEST(ComputeSpreadstat, LimitsBeyondTheRangeOfNumbersAreRefused) {
    // s of these is finite, t s is not: nothing can be shown, the scales stay as they were.
    const auto digits = [](const char* lead, int zeros) { return QString(lead) + QString(zeros, '0'); };
    // 1.7E308, 1.6E308 and 1.5E308 have s = 1E307. With two degrees of freedom t at p = .002 is
    // about 22.3, and the product of about 2.2E308 passes the largest double, about 1.8E308.
    const std::vector<QString> texts = {digits("17", 307), digits("16", 307), digits("15", 307)};
    DataTable table;
    table.Resize(3, 1);
    for (int r = 1; r <= 3; ++r) table.At(1, r) = Cell::FromText(texts[static_cast<size_t>(r - 1)]);
    Session s;
    ASSERT_TRUE(s.Compute(ColumnTable(TenValues)).Success);
    const GraphScale before = s.st.MeanGraphScale;
    const SpreadstatOutcome out = s.Compute(table);
    EXPECT_FALSE(out.Success);
    EXPECT_EQ(out.Message, LimitsNotFinite);
    EXPECT_EQ(out.ProceedText, SelectColumnText);
    // A finite s shows that the refusal came from the limits and not from the standard deviation.
    EXPECT_TRUE(std::isfinite(s.st.Stats.StdDev));
    EXPECT_EQ(s.st.MeanGraphScale.XStart, before.XStart);
    EXPECT_EQ(s.st.MeanGraphScale.XEnd, before.XEnd);
}

TEST(ComputeSpreadstat, TheSameFileInOtherUnitsGetsTheSameDecisionsAndScaledResults) {
    // A column with a spread, one whose spread is a rounding of its values (a few units in the
    // last place of 1) and a constant one, at their own scale and scaled by 1E-60 and 1E60.
    const std::vector<double> spread{9.71, 10.02, 10.4, 9.88, 10.13, 9.95};
    // 2^-52 is the spacing of doubles just above 1, so the noise column spans three such steps and
    // has to be treated like a constant one.
    const double ulp = std::ldexp(1.0, -52);
    const std::vector<double> noise{1, 1 + ulp, 1 + 2 * ulp, 1, 1 + 3 * ulp};
    const std::vector<double> constant{3.3, 3.3, 3.3, 3.3};
    const QString noRange = "Abscissa range is 0, end of calculations, select other abscissa vector !";
    Session unscaled;
    ASSERT_TRUE(unscaled.Compute(RealColumn(spread)).Success);
    // Whether a column has a spread must be judged relative to its values. A fixed threshold would
    // take a real spread at 1E-60 for none, and rounding noise at 1E60 for a real one.
    for (double factor : {1E-60, 1.0, 1E60}) {
        SCOPED_TRACE(factor);
        const auto scaled = [factor](std::vector<double> v) {
            for (double& x : v) x *= factor;
            return v;
        };
        Session s;
        ASSERT_TRUE(s.Compute(RealColumn(scaled(spread))).Success);
        const SampleStatistics& a = s.st.Stats;
        const SampleStatistics& b = unscaled.st.Stats;
        EXPECT_NEAR(a.Mean / (b.Mean * factor), 1, 1E-13);
        EXPECT_NEAR(a.StdDev / (b.StdDev * factor), 1, 1E-12);
        EXPECT_NEAR(s.st.MeanGraphScale.XStart / (unscaled.st.MeanGraphScale.XStart * factor), 1, 1E-12);
        EXPECT_NEAR(s.st.StdvGraphScale.XEnd / (unscaled.st.StdvGraphScale.XEnd * factor), 1, 1E-12);
        // The choice of the tick may not depend on the unit either: it keeps its leading digit and
        // moves by sixty decades.
        EXPECT_NEAR(s.st.MeanGraphScale.XTick / (unscaled.st.MeanGraphScale.XTick * factor), 1, 1E-12);
        for (const std::vector<double>* flat : {&noise, &constant}) {
            const SpreadstatOutcome out = s.Compute(RealColumn(scaled(*flat)));
            EXPECT_FALSE(out.Success);
            EXPECT_EQ(out.Message, noRange);
        }
    }
}

} // namespace
