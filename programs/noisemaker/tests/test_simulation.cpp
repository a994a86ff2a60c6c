// The models, the questions before a simulation, the scale, the new file and the attach,
// without windows.
#include "DataTable.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "noisemaker/Simulation.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::noisemaker;

namespace {

// The state a simulation needs, with scripted answers in place of dialogs. p is declared before s
// because members are built in that order and s is constructed with it.
struct Session {
    ScriptedPrompter p;
    SharedState s{p};
    NoisemakerState nm;
    // The noise is a fraction, so 0.1 means 10 %. The peaks argument sets the period count,
    // whatever the model calls its periods.
    Session(int model, int n, int peaks, double noise = 0) {
        nm.ModelIndex = model;
        nm.PointCount = n;
        nm.PeriodCount = peaks;
        nm.NoiseFraction = noise;
    }
};

// Starts from an empty UserFunction so that no token of an earlier formula remains. Each number,
// operator, bracket and function name is a token of its own, and Count ends as the number of
// tokens stored.
void SetFormula(UserFunction& fn, std::initializer_list<const char*> tokens) {
    fn = UserFunction{};
    int i = 0;
    for (const char* t : tokens) fn.Tokens[i++] = t;
    fn.Count = i;
}

} // namespace

// The noise-free models at 0 % noise, at the points the documents give.
TEST(NoisemakerModels, NoiseFreeValues) {
    struct Case {
        int model, n, peaks;
        std::vector<int> points; // empty: 1..n
        std::vector<double> expected;
        double tolerance;
    };
    // The sine runs between 0 and 1 around 0.5, so a quarter of the way, at point 25 of 100, it is
    // at 1. Two teeth on 10 points rise by 1/5 per point. Two steps on 10 points give the levels
    // 0, 0.5 and 1, changing after points 2 and 7. The GC peaks have a wider tolerance because
    // their expected values are given to about six decimals.
    const Case cases[] = {
        {SineWave, 100, 1, {25, 50, 75, 100}, {1, 0.5, 0, 0.5}, 1E-12},
        {SawTooth, 10, 2, {}, {0.2, 0.4, 0.6, 0.8, 1, 0.2, 0.4, 0.6, 0.8, 1}, 1E-12},
        // N not divisible by the teeth: c1 = 3.33, teeth above 1 as written.
        {SawTooth, 10, 3, {}, {0.3, 0.6, 0.9, 1.2, 0.5, 0.8, 1.1, 0.4, 0.7, 1.0}, 1E-12},
        {StepFunction, 10, 2, {}, {0, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 1}, 1E-12},
        {GcPeaks, 100, 0, {1, 25, 50, 75, 100}, {1.25001E-5, 0.307843, 1.031743, 0.172843, 0.133148}, 1E-6},
        {BaseLine, 5, 0, {}, {0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        Session t(c.model, c.n, c.peaks);
        ASSERT_TRUE(SimulateModel(t.s, t.nm));
        EXPECT_EQ(t.s.RoadState, "Calc");
        EXPECT_EQ(t.nm.ModelName, ModelNameOf(c.model));
        ASSERT_EQ(t.nm.SimulatedY.size(), static_cast<size_t>(c.n));
        for (size_t k = 0; k < c.expected.size(); ++k) {
            // Points count from 1 as in the formulas, hence the i - 1 when the vector is read.
            const int i = c.points.empty() ? static_cast<int>(k) + 1 : c.points[k];
            EXPECT_NEAR(t.nm.SimulatedY[i - 1], c.expected[k], c.tolerance)
                << ModelNameOf(c.model).toStdString() << " at i = " << i;
        }
    }
}

// The generator is drawn once per point, never reseeded: 10,000 base-line points at 10 % have
// the noise's mean and standard deviation.
TEST(NoisemakerModels, BaseLineNoiseIsNormalWithTheGivenDeviation) {
    // With 10,000 points the standard error of the mean is 0.1 / 100 = 0.001 and that of the
    // deviation about 0.0007, so the limits 0.005 and 0.003 leave four to five standard errors of
    // room. The fixed seed makes the run repeatable.
    Session t(BaseLine, 10000, 0, 0.1);
    t.s.Random.seed(12345);
    ASSERT_TRUE(SimulateModel(t.s, t.nm));
    double sum = 0, sum2 = 0;
    for (double y : t.nm.SimulatedY) sum += y;
    const double mean = sum / 10000;
    for (double y : t.nm.SimulatedY) sum2 += (y - mean) * (y - mean);
    // Divides by n - 1 = 9999, as for a sample whose mean was taken from the same values.
    const double sd = std::sqrt(sum2 / 9999);
    EXPECT_NEAR(mean, 0, 0.005);
    EXPECT_NEAR(sd, 0.1, 0.003);
    // Neighbours differ: a generator reseeded per point within one clock tick repeats them.
    int repeats = 0;
    for (size_t i = 1; i < t.nm.SimulatedY.size(); ++i) repeats += t.nm.SimulatedY[i] == t.nm.SimulatedY[i - 1];
    EXPECT_EQ(repeats, 0);
}

TEST(NoisemakerModels, UserFormulaScaledWithItsValueNearZero) {
    // y = x on 1..10: the extremes are 0.001 and 10, so the values do not reach 0.
    Session t(UserFormula, 10, 0);
    SetFormula(t.nm.Function, {"x"});
    ASSERT_TRUE(SimulateModel(t.s, t.nm));
    // 0.999 / 9.999 is about 0.0999. Were the lowest value taken from the points alone, the first
    // one would be 0.
    EXPECT_NEAR(t.nm.SimulatedY[0], (1 - 0.001) / (10 - 0.001), 1E-12);
    EXPECT_NEAR(t.nm.SimulatedY[9], 1, 1E-12);
    EXPECT_GT(t.nm.SimulatedY[0], 0);
    EXPECT_EQ(t.nm.ModelName, "user function");
}

TEST(NoisemakerModels, UserFormulaOverTheWholeRangeOfNumbersIsNormalised) {
    // From about -1.5E308 to 1.5E308: the difference of the extremes is beyond the numbers.
    Session t(UserFormula, 10, 0);
    // At x = 1 this is -4.5 * 3.3E307, about -1.49E308, and at x = 10 the same with a plus sign.
    // Both fit a double, but their difference of 2.97E308 does not, so a plain highest minus
    // lowest would be infinite.
    SetFormula(t.nm.Function, {"(", "x", "-", "5.5", ")", "*", "3.3E+99", "*", "1E+99", "*", "1E+99", "*", "1E+10"});
    ASSERT_TRUE(SimulateModel(t.s, t.nm));
    EXPECT_EQ(t.nm.SimulatedY[0], 0);
    EXPECT_EQ(t.nm.SimulatedY[9], 1);
    // x = 5 lies 4 of the 9 units above the lowest point, so the scaled value is 4/9.
    EXPECT_NEAR(t.nm.SimulatedY[4], 4.0 / 9, 1E-15);
}

TEST(NoisemakerModels, UserFormulaRefusals) {
    {
        Session t(UserFormula, 10, 0);
        // A constant has equal extremes, and scaling it would divide by zero.
        SetFormula(t.nm.Function, {"3"});
        t.p.ExpectMessage(QString("Calculation Error: Xmin = Xmax.") + "\n" + "Function must be changed");
        EXPECT_FALSE(SimulateModel(t.s, t.nm));
        EXPECT_EQ(t.p.LastTitle(), "Define Function");
        EXPECT_EQ(t.s.InputStatus, "Error");
        // A refused formula must not reach the state that marks a finished simulation.
        EXPECT_NE(t.s.RoadState, "Calc");
    }
    {
        // ln(x - 3) has no value at 1: the box names the point.
        Session t(UserFormula, 10, 0);
        SetFormula(t.nm.Function, {"ln", "(", "x", "-", "3", ")"});
        t.p.ExpectMessage("Calculation error for x = 1. Function must be changed");
        EXPECT_FALSE(SimulateModel(t.s, t.nm));
        EXPECT_EQ(t.s.InputStatus, "Error");
    }
    {
        // sqr(x - 0.5) has no value at 0.001 only: the points give the extremes, no silent refusal.
        Session t(UserFormula, 10, 0);
        // sqr is the square root here. At 0.001 it would be taken of -0.499, while the points 1 to
        // 10 give the roots of 0.5 to 9.5, which are scaled to 0 and 1.
        SetFormula(t.nm.Function, {"sqr", "(", "x", "-", "0.5", ")"});
        ASSERT_TRUE(SimulateModel(t.s, t.nm));
        EXPECT_TRUE(t.s.InputStatus.isEmpty());
        EXPECT_NEAR(t.nm.SimulatedY[0], 0, 1E-12);
        EXPECT_NEAR(t.nm.SimulatedY[9], 1, 1E-12);
    }
}

// The same question returns after each unusable answer: empty, not a number, below 1 and above 10.
// The last answer, 10.4, is taken as 10, so the fraction goes before the upper limit is applied.
TEST(NoisemakerQuestions, PeriodCountAskedUntilOneToTen) {
    Session t(SawTooth, 100, 0);
    const QString prompt = " N = 100 data points. How many teeth (1 ... 10) should your simulation include ?";
    t.p.ExpectInput(prompt, "")
        .ExpectInput(prompt, "abc")
        .ExpectMessage("*")
        .ExpectInput(prompt, "0")
        .ExpectInput(prompt, "11")
        .ExpectInput(prompt, "10.4");
    AskPeriodCount(t.s, t.nm);
    EXPECT_EQ(t.nm.PeriodCount, 10);
    EXPECT_TRUE(t.s.InputStatus.isEmpty());
    EXPECT_TRUE(t.p.Done());
    // No question for the models without periods.
    Session g(GcPeaks, 100, 0);
    // No answer is queued for this session, and the period count stays as it was.
    AskPeriodCount(g.s, g.nm);
    EXPECT_EQ(g.nm.PeriodCount, 0);
}

TEST(NoisemakerQuestions, NoisePercentRefusesNegativeAndEmpty) {
    Session t(SineWave, 100, 1);
    // An earlier value that must give way to the new answer. The question is in percent and the
    // state keeps a fraction, so 5 becomes 0.05.
    t.nm.NoiseFraction = 0.02;
    t.p.ExpectInput("Define Percentage of Noise", "")
        .ExpectInput("Define Percentage of Noise", "-5")
        .ExpectInput("Define Percentage of Noise", "5");
    AskNoisePercent(t.s, t.nm);
    EXPECT_DOUBLE_EQ(t.nm.NoiseFraction, 0.05);
    EXPECT_TRUE(t.p.Done());
}

// The abscissa runs one point beyond the data on both sides, from 0 to 11 for points 1 to 10. The
// ordinate gets 5 % of its range as a margin, which for values from 0 to 1 gives -0.05 to 1.05.
TEST(NoisemakerScale, ScaleOfASimulation) {
    Session t(StepFunction, 10, 2);
    ASSERT_TRUE(SimulateModel(t.s, t.nm));
    GraphScale g;
    SetNoiseGraphScale(g, t.nm);
    EXPECT_EQ(g.XStart, 0);
    EXPECT_EQ(g.XEnd, 11);
    EXPECT_EQ(g.XRange, 11);
    EXPECT_EQ(g.XMin, 1);
    EXPECT_EQ(g.XMax, 10);
    EXPECT_DOUBLE_EQ(g.XTick, 2);
    EXPECT_DOUBLE_EQ(g.YStart, -0.05);
    EXPECT_DOUBLE_EQ(g.YEnd, 1.05);
    EXPECT_DOUBLE_EQ(g.YTick, 0.2);
    EXPECT_TRUE(HasNoiseGraphScale(g));
}

// The base line at 0 %: all values equal, the axis still has a range and ticks.
TEST(NoisemakerScale, EqualValuesGetARangeOfOne) {
    // All values are 0. Their range of 0 would leave nothing to divide the axis by, so it is
    // widened by 0.5 to each side.
    Session t(BaseLine, 20, 0);
    ASSERT_TRUE(SimulateModel(t.s, t.nm));
    GraphScale g;
    SetNoiseGraphScale(g, t.nm);
    EXPECT_DOUBLE_EQ(g.YStart, -0.5);
    EXPECT_DOUBLE_EQ(g.YEnd, 0.5);
    EXPECT_DOUBLE_EQ(g.YRange, 1);
    EXPECT_GT(g.YTick, 0);
    EXPECT_TRUE(HasNoiseGraphScale(g));
    // A scale of zeros counts as not set.
    EXPECT_FALSE(HasNoiseGraphScale(GraphScale{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(NoisemakerFile, NewFileSizes) {
    struct Case {
        const char* text;
        int rows;
        const char* message;
    };
    // The row count decides between two refusals: 0 and an empty text are improper, while 1 and 9
    // are numbers but too small.
    const Case cases[] = {
        {"1000", 1000, ""},
        {"1001", 0, "Number of rows to high (>1000)"},
        {"0", 0, "Improper number of rows"},
        {"", 0, "Improper number of rows"},
        {"12.7", 12, ""},
        {"10", 10, ""},
        {"9", 0, "Number of rows to small (<10)"},
        {"1", 0, "Number of rows to small (<10)"},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        SharedState s{p};
        // Rows is 0 when the size is refused, and Message is empty when it is accepted.
        const NewFileSize size = CheckNewFileRows(s, c.text);
        EXPECT_EQ(size.Rows, c.rows) << c.text;
        EXPECT_EQ(size.Message, c.message) << c.text;
    }
}

// Attaches the same model three times while the table's rounding is on, and expects each cell to
// hold the value formatted from the simulation.
TEST(NoisemakerFile, AttachedColumnsIgnoreRounding) {
    ScriptedPrompter p;
    SharedState s{p};
    NoisemakerState nm;
    MakeNewNoiseFile(s, nm, 10);
    EXPECT_EQ(s.RoadState, "New");
    EXPECT_EQ(s.Table.ColumnCount, 0);
    EXPECT_TRUE(s.Table.FilePath.isEmpty());
    nm.ModelIndex = SawTooth;
    nm.PeriodCount = 3;
    // Switched on before the first attach, so that every column is made under it.
    s.Table.RoundingOn = true;
    s.Table.RoundingDigits = 2;
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(SimulateModel(s, nm));
        AttachSimulatedColumn(s, nm);
        EXPECT_EQ(nm.AttachedColumn, k);
        // Names the column just made, so that a later attach that touched it would be noticed.
        s.Table.Header(k) = "col" + QString::number(k);
    }
    EXPECT_EQ(s.Table.ColumnCount, 3);
    EXPECT_EQ(s.RoadState, "Added");
    EXPECT_TRUE(s.Table.Modified);
    EXPECT_EQ(s.Table.Header(1), "col1"); // earlier columns kept
    // Three teeth on 10 points rise by 0.3 per point: point 2 gives 0.6, point 1 gives 0.3 and
    // point 4, still on the first tooth, 1.2.
    EXPECT_EQ(s.Table.At(3, 2), Cell::FromText(FormatSignificant(0.6, 5, 10)));
    EXPECT_EQ(s.Table.At(1, 1), Cell::FromText(FormatSignificant(0.3, 5, 10)));
    EXPECT_EQ(s.Table.At(2, 4), Cell::FromText(FormatSignificant(1.2, 5, 10)));
}

TEST(NoisemakerResults, Rows) {
    NoisemakerState nm;
    nm.AttachedColumn = 2;
    nm.ModelName = "GC-peak";
    nm.PointCount = 200;
    // The fraction is shown as a percentage without trailing zeros: 0.05 as 5 %, 0.125 as 12.5 %.
    for (auto [fraction, text] : {std::pair{0.05, "5 %"}, std::pair{0.0, "0 %"}, std::pair{0.125, "12.5 %"}}) {
        nm.NoiseFraction = fraction;
        const auto rows = NoiseResultRows(nm);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0], (std::pair<QString, QString>{"data column", "2"}));
        EXPECT_EQ(rows[1].second, "GC-peak");
        EXPECT_EQ(rows[2], (std::pair<QString, QString>{"number of data points", "200"}));
        EXPECT_EQ(rows[4], (std::pair<QString, QString>{"noise", text}));
    }
}
