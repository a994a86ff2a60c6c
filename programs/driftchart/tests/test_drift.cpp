// The series, the mean over a range, the cumulative sums with the default trace, frmMean's and
// the trace dialog's checks.
#include "ExactArithmetic.h"
#include "GraphArithmetic.h"
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "TestTables.h"
#include "driftchart/Drift.h"
#include "driftchart/DriftGraph.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace qv;
using namespace qv::driftchart;

namespace {

struct Session {
    ScriptedPrompter p;
    SharedState s{p};
    DriftchartState d;
    Session(DataTable t, int x, int y) {
        s.Table = std::move(t);
        s.XColumn = x;
        s.YColumn = y;
    }
    // The series loaded and the mean defined over points first .. last.
    void Load() { ASSERT_TRUE(LoadDriftSeries(s, d).Success); }
    MeanOutcome Mean(const QString& first, const QString& last) {
        return DefineMean(s, d, {MeanChoice::Evaluated, {}, first, last});
    }
    MeanOutcome Predefined(const QString& value) { return DefineMean(s, d, {MeanChoice::Predefined, value, {}, {}}); }
};

DataTable OneToFive() { return TableOf({{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}}); }

// x = 1 .. n and the given y, as 17-digit texts.
DataTable SeriesTable(const std::vector<double>& y) {
    std::vector<std::string> xs, ys;
    for (size_t i = 0; i < y.size(); ++i) {
        xs.push_back(std::to_string(i + 1));
        ys.push_back(QString::number(y[i], 'g', 17).toStdString());
    }
    std::vector<const char*> x, v;
    for (size_t i = 0; i < y.size(); ++i) {
        x.push_back(xs[i].c_str());
        v.push_back(ys[i].c_str());
    }
    return TableOf({x, v});
}

// offset + spread * u, u uniform in [0, 1) from a fixed seed.
std::vector<double> Noisy(double offset, double spread, int n) {
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<double> y;
    for (int i = 0; i < n; ++i) y.push_back(offset + spread * u(rng));
    return y;
}

} // namespace

TEST(Driftchart, TheWorkedExample) {
    Session t(OneToFive(), 1, 2);
    t.Load();
    EXPECT_DOUBLE_EQ(t.s.Scale.YRange, 4.4);
    EXPECT_DOUBLE_EQ(t.s.Scale.XStart, 0.8);
    ASSERT_TRUE(t.Mean("1", "5").Accepted);
    EXPECT_DOUBLE_EQ(t.d.ReferenceMean, 3);
    const std::vector<double> sums = {-2, -3, -3, -2, 0};
    ASSERT_EQ(t.d.CumulativeSums.size(), sums.size());
    for (size_t i = 0; i < sums.size(); ++i) EXPECT_NEAR(t.d.CumulativeSums[i], sums[i], 1e-12) << i;
    EXPECT_DOUBLE_EQ(t.d.TraceFactor, 0.66);
    EXPECT_DOUBLE_EQ(t.d.TraceOffset, 3);
    EXPECT_TRUE(t.d.MeanDefined);
}

TEST(Driftchart, TheMeanOverAllPointsEndsTheSumsAtZero) {
    // Noisy values whose mean has no short binary form.
    Session t(TableOf({{"1", "2", "3", "4", "5", "6", "7"}, {"0.1", "0.7", "0.3", "0.9", "1.3", "1.1", "1.7"}}), 1, 2);
    t.Load();
    ASSERT_TRUE(t.Mean("1", "7").Accepted);
    EXPECT_NEAR(t.d.ReferenceMean, 6.1 / 7, 1e-12);
    EXPECT_NEAR(t.d.CumulativeSums.back(), 0, 1e-12);
    // The trace's last point lies on the mean line (the offset is the mean).
    EXPECT_NEAR(t.d.CumulativeSums.back() * t.d.TraceFactor + t.d.TraceOffset, t.d.ReferenceMean, 1e-5);
}

TEST(Driftchart, APredefinedMeanAtTheSmallestYGivesSumsFromZeroUp) {
    Session t(TableOf({{"1", "2", "3", "4", "5", "6"}, {"2", "4", "5", "3", "7", "2"}}), 1, 2);
    t.Load();
    ASSERT_TRUE(t.Predefined("2").Accepted);
    double min = 1e300;
    for (double s : t.d.CumulativeSums) {
        EXPECT_GE(s, 0);
        min = std::min(min, s);
    }
    EXPECT_EQ(min, 0);
    // The sums rise from 0 to 0 + 2 + 3 + 1 + 5 + 0 = 11: 0.45 * 5.5 / 11.
    EXPECT_DOUBLE_EQ(t.d.TraceFactor, 0.225);
}

TEST(Driftchart, MeanOverRangeRoundsHalvesToEven) {
    // R's round() agrees: round(2.5) 2, round(3.5) 4, round(0.5) 0, round(2.4) 2, round(5.6) 6.
    const std::vector<std::pair<double, double>> cases = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {2.4, 2}, {5.6, 6}, {4.5, 4}};
    for (const auto& [v, r] : cases) EXPECT_EQ(RoundHalfEven(v), r) << v;
    const std::vector<double> y = {10, 1, 2, 3, 4, 5, 100};
    // 2.4 .. 5.6: points 2 to 6 over 5 values.
    EXPECT_DOUBLE_EQ(MeanOverRange(y, 2.4, 5.6), 3);
    // 2.5 .. 3.5: points 2 to 4.
    EXPECT_DOUBLE_EQ(MeanOverRange(y, 2.5, 3.5), 2);
    // A range beyond the values is kept within them.
    EXPECT_DOUBLE_EQ(MeanOverRange(y, 6, 99), 52.5);
}

TEST(Driftchart, SortsStablyAndSeparatesTiesInOrder) {
    // x 3, 1, 2, 2, 2, 0 with y naming the rows: the three 2s keep their order, the first two
    // move down by a ten-thousandth of the span in turn, so the first two stay equal.
    Session t(TableOf({{"3", "1", "2", "2", "2", "0"}, {"30", "10", "21", "22", "23", "5"}}), 1, 2);
    t.Load();
    const double d = 3.0 / 10000;
    const std::vector<double> x = {0, 1, 2 - d, 2 - d, 2, 3};
    const std::vector<double> y = {5, 10, 21, 22, 23, 30};
    EXPECT_EQ(t.d.PointY, y);
    ASSERT_EQ(t.d.PointX.size(), x.size());
    for (size_t i = 0; i < x.size(); ++i) EXPECT_DOUBLE_EQ(t.d.PointX[i], x[i]) << i;
    // The scale is taken from the unshifted extremes.
    EXPECT_DOUBLE_EQ(t.s.Scale.XMin, 0);
    EXPECT_DOUBLE_EQ(t.s.Scale.XEnd, 3.15);
}

TEST(Driftchart, TheRowNumberAsAbscissaSkipsOnlyEmptyY) {
    Session t(TableOf({{"9", "8", "7", "6", "5", "4"}, {"1", nullptr, "3", "4", "5", "6"}}), 0, 2);
    t.Load();
    EXPECT_EQ(t.d.PointCount, 5);
    EXPECT_EQ(t.d.PointX, (std::vector<double>{1, 3, 4, 5, 6}));
    const auto rows = DriftValuesTexts(t.s, t.d);
    EXPECT_EQ(rows[1][1], "Index");
    EXPECT_EQ(rows[2][1], "");
    EXPECT_EQ(rows[0][3], "Driftchart(i)");
}

TEST(Driftchart, RefusedSeriesLeaveTheStateAsItWas) {
    struct Case {
        DataTable table;
        int x;
        QString message;
        QString proceed;
        int step;
    };
    const QString fewer = QString("Less than 5 data points") + "\n" + "Choose other vectors";
    const std::vector<Case> cases = {
        {TableOf({{"1", "2", "3", "4", "5"}, {"1", "2", nullptr, "4", "5"}}), 1, fewer, "", 2},
        {TableOf({{"2", "2", "2", "2", "2"}, {"1", "2", "3", "4", "5"}}), 1,
         "Abscissa range is 0, end of calculations, select other abscissa vector !", XPromptText(), 1},
        {TableOf({{"1", "2", "3", "4", "5"}, {"7", "7", "7", "7", "7"}}), 1,
         "Ordinate range is 0, end of calculations, select other ordinate vector !",
         QString("Column 1 is independent variable.") + "\n" + "Select column for stochastic variable y", 2},
    };
    for (const Case& c : cases) {
        Session t(c.table, c.x, 2);
        t.d.PointCount = 3;
        t.d.PointX = {7, 8, 9};
        t.d.MeanDefined = true;
        t.s.Scale.XStart = -5;
        t.s.DataWindowStep = 2;
        t.p.ExpectMessage(c.message);
        const SeriesOutcome out = LoadDriftSeries(t.s, t.d);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.Proceed, c.proceed);
        EXPECT_EQ(out.Step, c.step);
        EXPECT_EQ(t.s.DataWindowStep, c.step);
        EXPECT_EQ(t.d.PointCount, 3);
        EXPECT_EQ(t.d.PointX, (std::vector<double>{7, 8, 9}));
        EXPECT_TRUE(t.d.MeanDefined);
        EXPECT_EQ(t.s.Scale.XStart, -5);
        EXPECT_TRUE(t.p.Done());
    }
}

TEST(Driftchart, MeanRefusalsKeepTheMeanAndTheTrace) {
    struct Case {
        MeanEntries entries;
        QString message; // the box shown, with the title "Define Scale" unless it is ours
        QString emptied; // the entry box emptied and focused
    };
    const std::vector<Case> cases = {
        {{MeanChoice::Evaluated, {}, "0.4", "3"}, "Entry for first value is to small (<1). Try again", ""},
        {{MeanChoice::Evaluated, {}, "1", "6"}, "Entry for last value is to high (>N). Try again", ""},
        {{MeanChoice::Evaluated, {}, "3", "3"}, "Entry for last value is to small (<first value). Try again", ""},
        {{MeanChoice::Evaluated, {}, "4", "2"}, "Entry for last value is to small (<first value). Try again", ""},
        {{MeanChoice::Predefined, "0.9", {}, {}}, "Entry is to small (<Ymin). Try again", ""},
        {{MeanChoice::Predefined, "5.1", {}, {}}, "Entry is to high (<Ymax). Try again", ""},
        {{MeanChoice::Evaluated, {}, "", "3"}, "", "txtFirst"},
        {{MeanChoice::Evaluated, {}, "2", ""}, "", "txtLast"},
        {{MeanChoice::Predefined, "", {}, {}}, "", "txtValue"},
        {{MeanChoice::None, {}, {}, {}}, NoMeanChoiceMessage(), ""},
    };
    for (const Case& c : cases) {
        Session t(OneToFive(), 1, 2);
        t.Load();
        ASSERT_TRUE(t.Mean("1", "5").Accepted);
        t.d.TraceFactor = 2;
        t.d.TraceOffset = 4;
        const std::vector<double> sums = t.d.CumulativeSums;
        if (!c.message.isEmpty()) t.p.ExpectMessage(c.message);
        const MeanOutcome out = DefineMean(t.s, t.d, c.entries);
        EXPECT_FALSE(out.Accepted) << c.message.toStdString();
        EXPECT_EQ(out.EmptyEntry, c.emptied);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(t.p.LastTitle(), c.entries.Choice == MeanChoice::None ? "Define Mean" : "Define Scale");
        }
        EXPECT_EQ(t.d.ReferenceMean, 3);
        EXPECT_EQ(t.d.MeanFirst, 1);
        EXPECT_EQ(t.d.MeanLast, 5);
        EXPECT_EQ(t.d.CumulativeSums, sums);
        EXPECT_EQ(t.d.TraceFactor, 2);
        EXPECT_EQ(t.d.TraceOffset, 4);
        EXPECT_TRUE(t.p.Done());
    }
}

TEST(Driftchart, EachMeanResetsTheTraceToItsDefaults) {
    Session t(OneToFive(), 1, 2);
    t.Load();
    ASSERT_TRUE(t.Mean("1", "5").Accepted);
    t.d.TraceFactor = 9;
    t.d.TraceOffset = 1;
    ASSERT_TRUE(t.Predefined("3").Accepted);
    EXPECT_DOUBLE_EQ(t.d.TraceFactor, 0.66);
    EXPECT_DOUBLE_EQ(t.d.TraceOffset, 3);
    // 2.4 .. 5.6 of five points: points 2 .. 5 (6 is beyond n and refused first).
    ASSERT_TRUE(t.Mean("2.4", "4.6").Accepted);
    EXPECT_DOUBLE_EQ(t.d.ReferenceMean, 3.5);
    EXPECT_EQ(t.d.MeanFirst, 2.4);
    EXPECT_EQ(t.d.MeanLast, 4.6);
}

TEST(Driftchart, TheTraceDialogCommitsOnlyAcceptedAnswers) {
    const QString offsetPrompt = "Enter y-offset value for driftchart trace ?";
    const QString factorPrompt = QString("Multiply driftchart trace by factor ?") + "\n" + "(values < 1 for reduction)";
    const QString outOfRange = "Ordinate position of residual plot out of range ! Try again";
    const QString negative = "Negative multiplication factor ! Try again";
    Session t(OneToFive(), 1, 2);
    t.Load();
    ASSERT_TRUE(t.Mean("1", "5").Accepted);
    // A refused offset, then an empty answer: the previous trace stays.
    t.p.ExpectInput(offsetPrompt, "9").ExpectMessage(outOfRange).ExpectInput(offsetPrompt, "");
    EXPECT_FALSE(AskDriftTrace(t.s, t.d));
    EXPECT_EQ(t.p.LastTitle(), "Residuals");
    // An accepted offset, a refused factor, then an empty answer: neither changes.
    t.p.ExpectInput(offsetPrompt, "2")
        .ExpectInput(factorPrompt, "-1")
        .ExpectMessage(negative)
        .ExpectInput(factorPrompt, "");
    EXPECT_FALSE(AskDriftTrace(t.s, t.d));
    EXPECT_DOUBLE_EQ(t.d.TraceFactor, 0.66);
    EXPECT_DOUBLE_EQ(t.d.TraceOffset, 3);
    // Unreadable answers are asked again; the edges of the ordinate range are accepted.
    t.p.ExpectInput(offsetPrompt, "abc")
        .ExpectMessage(QString("Entry 'abc' is not a readable number.") + "\n" + " Change entry !" + "\n" +
                       "(During reading data from file, entry is omitted)")
        .ExpectInput(offsetPrompt, "0.8")
        .ExpectInput(factorPrompt, "2.5");
    EXPECT_TRUE(AskDriftTrace(t.s, t.d));
    EXPECT_DOUBLE_EQ(t.d.TraceOffset, 0.8);
    EXPECT_DOUBLE_EQ(t.d.TraceFactor, 2.5);
    EXPECT_EQ(t.s.InputStatus, "");
    EXPECT_TRUE(t.p.Done());
}

TEST(Driftchart, TheResultsRows) {
    Session t(OneToFive(), 1, 2);
    t.Load();
    ASSERT_TRUE(t.Mean("1", "5").Accepted);
    const auto rows = DriftResultRows(t.s, t.d);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::pair<QString, QString>{"abscissa is column", "1"}));
    EXPECT_EQ(rows[2].second, "5");
    EXPECT_EQ(rows[3].second, " 3.0000");
    EXPECT_EQ(rows[4], (std::pair<QString, QString>{"factor for driftchart trace", "0.66"}));
    EXPECT_EQ(rows[5], (std::pair<QString, QString>{"y offset for driftchart trace", "3"}));
    const auto values = DriftValuesTexts(t.s, t.d);
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[1][1], "c1");
    EXPECT_EQ(values[3], (std::vector<QString>{"1", "1", "1", "-2.0000"}));
}

TEST(Driftchart, TheLargestTableLoadsSortsAndSums) {
    // 32767 rows in falling x: sorted into rising x, the sums of the mean over all end at 0.
    const int n = 32767;
    std::vector<std::string> xs, ys;
    for (int i = 0; i < n; ++i) {
        xs.push_back(std::to_string(n - i));
        ys.push_back(std::to_string((i * 7919) % 1000 / 100.0));
    }
    std::vector<const char*> x, y;
    for (int i = 0; i < n; ++i) {
        x.push_back(xs[static_cast<size_t>(i)].c_str());
        y.push_back(ys[static_cast<size_t>(i)].c_str());
    }
    Session t(TableOf({x, y}), 1, 2);
    t.Load();
    ASSERT_EQ(t.d.PointCount, n);
    EXPECT_TRUE(std::is_sorted(t.d.PointX.begin(), t.d.PointX.end()));
    ASSERT_TRUE(t.Mean("1", QString::number(n)).Accepted);
    EXPECT_NEAR(t.d.CumulativeSums.back(), 0, 1e-6);
}

// The mean over a range and the cumulative sums about it against exact arithmetic on the same
// doubles, for data with more digits before its spread than the sums have after it: the worst
// sum's error is measured against the largest sum.
TEST(Driftchart, MeanAndSumsAgainstExactArithmetic) {
    struct Case {
        const char* name;
        std::vector<double> y;
        int first, last;
    };
    const std::vector<Case> cases = {
        {"1E9 + 1E-3 spread, mean over all", Noisy(1E9, 1E-3, 40), 1, 40},
        {"1E9 + 1E-3 spread, mean over points 5 to 24", Noisy(1E9, 1E-3, 40), 5, 24},
        {"12345.55 to 12345.72", {12345.55, 12345.60, 12345.63, 12345.66, 12345.70, 12345.72}, 1, 6},
        {"1E12 + 0.1 spread, 2001 points", Noisy(1E12, 0.1, 2001), 1, 2001},
        {"about 0", Noisy(-1, 2, 30), 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session t(SeriesTable(c.y), 1, 2);
        t.Load();
        ASSERT_TRUE(t.Mean(QString::number(c.first), QString::number(c.last)).Accepted);
        const std::span<const double> range(c.y.data() + c.first - 1, static_cast<size_t>(c.last - c.first + 1));
        const mpq_class mean = qv::testing::ExactMean(range);
        EXPECT_GE(qv::testing::CorrectDigits(t.d.ReferenceMean, qv::testing::ToLongDouble(mean)), 15.9);
        mpq_class sum = 0;
        long double largest = 0, worst = 0;
        for (size_t i = 0; i < c.y.size(); ++i) {
            sum += qv::testing::Exact(c.y[i]) - mean;
            const long double exact = qv::testing::ToLongDouble(sum);
            largest = std::max(largest, std::fabs(exact));
            worst = std::max(worst, std::fabs(t.d.CumulativeSums[i] - exact));
        }
        const double digits = worst == 0 ? 99 : -std::log10(static_cast<double>(worst / largest));
        EXPECT_GE(digits, 15) << "worst " << static_cast<double>(worst) << " of " << static_cast<double>(largest);
    }
}

// The trace's zero lies on the mean line, whatever the digits before the data's spread: with the
// default factor and offset the whole trace is drawn inside the frame and ends on the mean.
TEST(Driftchart, TheTraceLiesInTheFrameWithItsZeroOnTheMeanLine) {
    const std::vector<std::vector<double>> cases = {
        {12345.55, 12345.60, 12345.63, 12345.66, 12345.70, 12345.72},
        {1E9 + 0.1, 1E9 + 0.2, 1E9 + 0.3, 1E9 + 0.4, 1E9 + 0.5},
        {1, 2, 3, 4, 5},
    };
    for (const std::vector<double>& y : cases) {
        SCOPED_TRACE(y.front());
        Session t(SeriesTable(y), 1, 2);
        t.Load();
        ASSERT_TRUE(t.Mean("1", QString::number(y.size())).Accepted);
        EXPECT_EQ(t.d.TraceOffset, t.d.ReferenceMean);
        const GraphScale& g = t.s.Scale;
        RecordingCanvas c;
        c.Scale(g.XStart - 0.15 * g.XRange, g.YEnd + 0.075 * g.YRange, g.XStart + 1.05 * g.XRange,
                g.YEnd - 1.125 * g.YRange);
        DrawDriftChart(c, false, t.s, t.d);
        const auto lines = c.Lines();
        ASSERT_GE(lines.size(), y.size() - 1);
        // The trace is drawn last, one segment per neighbouring pair, none cut.
        const std::vector<RecordingCanvas::Call> trace(lines.end() - static_cast<long>(y.size() - 1), lines.end());
        for (size_t i = 0; i < trace.size(); ++i) {
            EXPECT_DOUBLE_EQ(trace[i].x1, static_cast<double>(i + 1));
            EXPECT_DOUBLE_EQ(trace[i].x2, static_cast<double>(i + 2));
            for (const double v : {trace[i].y1, trace[i].y2}) {
                EXPECT_GT(v, g.YStart);
                EXPECT_LT(v, g.YEnd);
            }
        }
        // The last sum is 0: the trace ends on the mean line.
        EXPECT_NEAR(trace.back().y2, t.d.ReferenceMean, 1E-9 * g.YRange);
    }
}

// The same file scaled by 1E-60 and by 1E60: the same refusal of a constant ordinate, the same
// trace factor, the mean, the sums and the offset scaled.
TEST(Driftchart, TheSameFileScaledGivesTheSameDecisionsAndScaledResults) {
    const std::vector<double> y = {0.31, 0.27, 0.35, 0.29, 0.44, 0.41, 0.47, 0.40};
    Session one(SeriesTable(y), 1, 2);
    one.Load();
    ASSERT_TRUE(one.Mean("2", "5").Accepted);
    for (const double scale : {1E-60, 1E60}) {
        SCOPED_TRACE(scale);
        std::vector<double> scaled, constant(y.size(), 7 * scale);
        for (const double v : y) scaled.push_back(v * scale);
        Session flat(SeriesTable(constant), 1, 2);
        flat.p.ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
        EXPECT_FALSE(LoadDriftSeries(flat.s, flat.d).Success);
        EXPECT_TRUE(flat.p.Done());

        Session t(SeriesTable(scaled), 1, 2);
        t.Load();
        ASSERT_TRUE(t.Mean("2", "5").Accepted);
        EXPECT_EQ(t.d.TraceFactor, one.d.TraceFactor);
        EXPECT_NEAR(t.d.ReferenceMean / scale, one.d.ReferenceMean, 1E-15);
        EXPECT_NEAR(t.d.TraceOffset / scale, one.d.TraceOffset, 1E-15);
        for (size_t i = 0; i < y.size(); ++i)
            EXPECT_NEAR(t.d.CumulativeSums[i] / scale, one.d.CumulativeSums[i], 1E-15) << i;
    }
}
