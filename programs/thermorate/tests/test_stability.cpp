// The stability file, the data window's checks and temperature entry, the fits per temperature
// and the rate-temperature line.
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "StabilityFixtures.h"
#include "thermorate/Stability.h"
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::thermorate;
using namespace qv::thermorate::testing;

namespace {

// The state is constructed from the prompter, so the prompter has to be declared first. A test
// queues each expected prompt before the call that raises it, and TearDown fails the test if a
// queued prompt was not shown, so a refusal that stays away is caught as well.
struct Thermorate : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    ThermorateState st;
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }

    // A set takes two neighbouring columns, times and then assays, so four columns make two sets;
    // temperatures holds one value per set in the same order. The rest of st, such as earlier
    // results or the set being entered, keeps its values.
    void Load(const std::vector<Column>& columns, const std::vector<double>& temperatures) {
        state.Table = TableOf(columns);
        st.SetCount = state.Table.ColumnCount / 2;
        st.StorageTemperatures = temperatures;
    }
};

TEST_F(Thermorate, ExampleStudyGivesTheDocumentedTableAndActivationEnergy) {
    Load(ExampleStudy, ExampleTemperatures);
    const RateFitOutcome out = ComputeRateTemperatureFit(state, st);
    ASSERT_TRUE(out.Success);
    EXPECT_EQ(state.InputStatus, "");
    const double slopes[] = {-0.093333, -0.393333, -1.236667};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(st.Results.At(i, ColSlope), slopes[i - 1], 5e-7) << i;
        EXPECT_EQ(st.Results.At(i, ColN), 5);
        // With times 0, 3, 6, 9 and 12 the mean is 6 and the squared deviations 36 + 9 + 0 + 9 +
        // 36 add up to 90. The sets share these times, so both figures hold for each of them.
        EXPECT_NEAR(st.Results.At(i, ColSxx), 90, 1e-12);
        EXPECT_NEAR(st.Results.At(i, ColMeanTime), 6, 1e-12);
    }
    EXPECT_NEAR(st.Results.At(1, ColS2), 0.0026667, 5e-8);
    EXPECT_NEAR(st.Results.At(1, ColT95), 3.177343, 5e-7);
    // The rate is the slope with its sign turned, since a falling assay has a negative slope and
    // no real logarithm: ln 0.093333 = -2.371578.
    EXPECT_NEAR(st.Results.At(1, ColLnRate), -2.371578, 5e-7);
    // Plus and Minus refer to the slope, not the rate. The half-width is 3.177343 * sqrt(0.0026667
    // / 90) = 0.0173, so the upper slope limit is -0.0760 and gives the smaller rate, ln 0.0760 =
    // -2.5765; the lower limit -0.1106 gives ln 0.1106 = -2.2016.
    EXPECT_NEAR(st.Results.At(1, ColLnRatePlus), -2.576521, 5e-7);
    EXPECT_NEAR(st.Results.At(1, ColLnRateMinus), -2.201577, 5e-7);
    EXPECT_NEAR(st.Results.At(1, ColInverseKelvin), 0.0033539, 5e-8);
    // 273.16, not 273.15, converts to kelvin.
    EXPECT_EQ(st.Results.At(2, ColInverseKelvin), 1 / 313.16);
    // The line runs through ln(rate) against 1/K. Its slope is negative because a hotter set has a
    // smaller 1/K and a larger rate; ActivationEnergy turns the sign, so the energy comes out
    // positive.
    EXPECT_NEAR(st.RateSlope, -7290.463, 5e-4);
    EXPECT_NEAR(st.RateIntercept, 22.17411, 5e-6);
    EXPECT_NEAR(ActivationEnergy(st.RateSlope), 60.63, 5e-3);
    EXPECT_EQ(st.Unit.TimeUnitName, "");

    // The right graph: times and assays widened; the left: 1/K against the slope limits.
    EXPECT_DOUBLE_EQ(st.AssayTimeScale.XStart, -0.6);
    // The time axis gets a twentieth of its range on both sides, 12 / 20 = 0.6, while the upper
    // end of the assay axis gets a tenth of the assay range: 100.1 + 1.51 = 101.61. DataMaxTime
    // stays at the unwidened 12.
    EXPECT_DOUBLE_EQ(st.AssayTimeScale.XEnd, 12.6);
    EXPECT_DOUBLE_EQ(st.AssayTimeScale.YEnd, 100.1 + (100.1 - 85.0) / 10);
    EXPECT_EQ(st.DataMaxTime, 12);
    const GraphScale& r = st.RateTemperatureScale;
    // Reciprocals reverse the order, so the hottest set, 60 °C, gives the smallest x and the
    // coolest, 25 °C, the largest.
    EXPECT_DOUBLE_EQ(r.XMin, 1 / 333.16);
    EXPECT_DOUBLE_EQ(r.XMax, 1 / 298.16);
    // The y range has to hold the confidence limits and not just the rates. Its lower end is
    // therefore the Plus limit of set 1 checked above, and its upper end lies above ln 1.236667 =
    // 0.2124, the rate of set 3.
    EXPECT_NEAR(r.YMin, -2.576521, 5e-7);
    EXPECT_NEAR(r.YMax, 0.2377879, 5e-7);
    EXPECT_DOUBLE_EQ(r.XTick, 1E-4);
}

// Two sets are the fewest the computation takes. A line through two points has no residual, so the
// fitted line must meet both ln rates up to rounding.
TEST_F(Thermorate, TwoSetsGiveTheLineThroughBothPoints) {
    Load({StudyTimes, {100.0, 99.7, 99.5, 99.1, 98.9}, StudyTimes, {99.9, 96.2, 92.4, 88.9, 85.0}}, {25, 60});
    ASSERT_TRUE(ComputeRateTemperatureFit(state, st).Success);
    for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR(st.RateIntercept + st.RateSlope * st.Results.At(i, ColInverseKelvin), st.Results.At(i, ColLnRate),
                    1e-12);
}

// The tick follows the span's leading figure within its decade: 0.5 below 3, 1 from 3 to below 5,
// and 2 from 5 up to and including 10. So 0.00038754, read as 3.8754E-4, gets 1E-4, and 10 counts
// as the end of the lower decade. A zero or negative span gives 0, so code that steps by the tick
// must allow for that.
TEST(RateTickInterval, HasItsOwnRuleUnlikeTheSuites) {
    const struct {
        double span, tick;
    } cases[] = {{1.5, 0.5}, {2, 0.5}, {3, 1}, {4.9, 1}, {5, 2}, {7, 2}, {10, 2}, {0.00038754, 1E-4}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RateTickInterval(c.span), c.tick) << c.span;
}

TEST(StabilityTableRefusal, ChecksInTheirOrder) {
    // The parentheses matter for ten: they make ten cells of 1.0, where braces would make two
    // cells, 10 and 1.
    const Column three{1, 2, 3}, two{1, 2}, ten(10, 1.0);
    const struct {
        std::vector<Column> columns;
        const char* message;
    } cases[] = {
        {{two, two}, "Only one data set.\nChoose other file"}, // also fewer than 3 rows
        {{two, two, two, two}, "Less than 3 data rows.\nChoose other file"},
        {{ten, ten, ten, ten, ten}, "Odd number of data rows.\nChoose other file"},
        {{three, three, three, three}, nullptr},
    };
    // A table may break more than one rule, and the first check decides the message: sets, then
    // rows, then the odd column count. The fallback text "accepted" makes a missing refusal fail
    // with a readable difference.
    for (const auto& c : cases) {
        const auto refusal = StabilityTableRefusal(TableOf(c.columns));
        if (c.message)
            EXPECT_EQ(refusal.value_or("accepted"), c.message);
        else
            EXPECT_FALSE(refusal) << refusal->toStdString();
    }
}

TEST(ExtractColumnPair, SkipsRowsWithAnEmptyCellInEitherColumn) {
    const DataTable t = TableOf({{0, 3, std::nullopt, 9, 12}, {100, std::nullopt, 98, 97, 96}});
    // Columns are counted from 1. Row 2 lacks its assay and row 3 its time, so both rows drop out
    // whole; dropping single cells would pair times with the assays of other rows.
    const PairList p = ExtractColumnPair(t, 1, 2);
    EXPECT_EQ(p.Time, (std::vector<double>{0, 9, 12}));
    EXPECT_EQ(p.Assay, (std::vector<double>{100, 97, 96}));
}

// Times without spread are judged against the times' own size, as the line fit does: a spread of
// 1E-8 about 1 is one, a few units in the last place of 1E6 are none, at every scale of the times.
// Sums beyond the range of doubles are told apart from a missing spread.
TEST(FitStabilityLine, TimesWithoutSpreadAreJudgedAtTheirOwnScale) {
    // The scaled flag keeps the last case at its own size. Multiplied by 1E-60 its times would be
    // near 1E140, whose squares near 1E280 still fit in a double, so BeyondRange would no longer
    // be the right answer.
    const struct {
        std::vector<double> times;
        StabilityFit fit;
        bool scaled;
    } cases[] = {
        {{1, 1, 1 + 1E-8}, StabilityFit::Fitted, true},
        {{1E6, 1E6, 1E6 + 1E-9}, StabilityFit::NoSpread, true},
        {{6, 6, 6}, StabilityFit::NoSpread, true},
        {{1E200, 2E200, 3E200}, StabilityFit::BeyondRange, false},
    };
    for (const auto& c : cases)
        for (double scale : {1.0, 1E-60, 1E60}) {
            if (!c.scaled && scale != 1) continue;
            SCOPED_TRACE(::testing::Message() << c.times[2] << " x " << scale);
            PairList pairs{c.times, {100, 99, 98}};
            for (double& t : pairs.Time) t *= scale;
            RegressionState line;
            // A marker value no fit here would give: if it is still there after a refusal, the
            // slope was not written. The count n is set in either case.
            line.b = 42;
            EXPECT_EQ(FitStabilityLine(pairs, line), c.fit);
            EXPECT_EQ(line.n, 3);
            // The spread is taken from the stored doubles because 1 + 1E-8 is rounded, and the
            // expected slope must use the spread the fit really sees.
            const double d = c.times[2] - c.times[0];
            // Two assays, 100 and 99, share the first time and average 99.5; the third is 98 at a
            // distance d. The least squares slope is thus (98 - 99.5) / d = -1.5 / d. Scaled times
            // divide it by the scale, which the product takes out again.
            if (c.fit == StabilityFit::Fitted)
                EXPECT_NEAR(line.b * scale, -1.5 / d, 1e-6 / d);
            else
                EXPECT_EQ(line.b, 42); // the results stay as they were
        }
}

TEST_F(Thermorate, RefusalsOfTheComputation) {
    const Column fall{100, 99, 98, 97, 96};
    // Each case spoils one thing. The empty cells leave the third column's set with two usable
    // rows, and the flat set's assays are symmetric about the middle time, so their slope sums
    // cancel to exactly 0. Status and restart tell the caller how to go on: here a set without
    // time spread is the one case that asks for a new entry through RestartEntry.
    const struct {
        const char* name;
        std::vector<Column> columns;
        std::vector<double> temperatures;
        QString message;
        QString status;
        bool restart;
    } cases[] = {
        {"two complete pairs",
         {StudyTimes, fall, {0, std::nullopt, std::nullopt, std::nullopt, 12}, fall},
         {25, 40},
         "Less than 3 data points\nChoose other vectors",
         "",
         false},
        {"one set at one time",
         {StudyTimes, fall, {6, 6, 6, 6, 6}, fall},
         {25, 40},
         "Sxx=0, end of calculations, at least one of the abscissa vectors has a range of 0, select other abscissa "
         "vectors !",
         "",
         true},
        {"a flat set",
         {StudyTimes, fall, StudyTimes, {98, 98.5, 97, 98.5, 98}},
         {25, 40},
         "Slope of data set 2 is equal to zero! Eliminate data set from file",
         "Error",
         false},
        {"all at one temperature",
         {StudyTimes, fall, StudyTimes, {100, 98, 96, 94, 92}},
         {40, 40},
         "All temperatures are equal, activation energy cannot be calculated",
         "Error",
         false},
        // Sxx of times near 1E200 overflows: no line, and no "range of 0" claimed either.
        {"times beyond the range of numbers",
         {{0, 1E200, 2E200, 3E200, 4E200}, fall, StudyTimes, fall},
         {25, 40},
         BeyondRangeRefusal(1),
         "Error",
         false},
        // Two exact lines of one slope: no spread of the rate limits either.
        {"equal rate limits",
         {StudyTimes, {100, 97, 94, 91, 88}, StudyTimes, {99, 96, 93, 90, 87}},
         {25, 40},
         "All temperatures are equal, activation energy cannot be calculated",
         "Error",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One state serves all cases, and a status of "Error" left by one would otherwise be taken
        // for the result of the next.
        state.InputStatus.clear();
        Load(c.columns, c.temperatures);
        prompter.ExpectMessage(c.message);
        const RateFitOutcome out = ComputeRateTemperatureFit(state, st);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(state.InputStatus, c.status);
        EXPECT_EQ(out.RestartEntry, c.restart);
        EXPECT_EQ(prompter.LastFlags(), Exclamation);
    }
}

// The arguments are the set, its slope and the half-width of the slope's confidence interval. The
// logarithm of each limit is needed later and 0 has none, so -0.5 + 0.5 and 0.5 - 0.5 are refused,
// while -0.5 with 0.25 gives limits of -0.25 and -0.75 and passes. A zero slope is reported ahead
// of its limits.
TEST(SlopeRefusal, NamesTheSetAndTheLimitThatIsZero) {
    EXPECT_EQ(SlopeRefusal(2, 0, 0.5).value_or(""),
              "Slope of data set 2 is equal to zero! Eliminate data set from file");
    EXPECT_EQ(SlopeRefusal(1, -0.5, 0.5).value_or(""),
              "Upper CL of slope of data set 1 is equal to zero! Select other vectors");
    EXPECT_EQ(SlopeRefusal(3, 0.5, 0.5).value_or(""),
              "Lower CL of slope of data set 3 is equal to zero! Select other vectors");
    EXPECT_FALSE(SlopeRefusal(1, -0.5, 0.25));
}

// TemperatureSetIndex counts from 1 and names the set the next entry belongs to. An accepted entry
// stores its value and moves on, a refused one leaves index and value alone, and the entry for the
// last set runs the computation.
TEST_F(Thermorate, TemperatureEntryWalksTheSetsAndComputesAfterTheLast) {
    Load(ExampleStudy, {0, 0, 0});
    st.TemperatureSetIndex = 1;
    TemperatureEntryOutcome out = EnterTemperature(state, st, "25");
    EXPECT_TRUE(out.ClearBox);
    // The text confirms set 1 and asks for the next set by its columns: set 2 lies in 2 * 2 - 1 =
    // 3 and 2 * 2 = 4.
    EXPECT_EQ(out.ProceedText, "Temperature for data set 1 is 25 °C.\nEnter temperature for data set in columns 3, 4\n"
                               "(Restart with menu REZE, SET TEMPERATURES)");
    // Unreadable: the parser's warning, the same set again.
    prompter.ExpectMessage("Entry 'forty' is not a readable number.*");
    out = EnterTemperature(state, st, "forty");
    EXPECT_TRUE(out.ClearBox);
    EXPECT_EQ(out.ProceedText, "");
    EXPECT_EQ(state.InputStatus, "");
    EXPECT_EQ(st.TemperatureSetIndex, 2);
    // At or below absolute zero: refused, the same set again.
    for (const char* cold : {"-273.16", "-300"}) {
        // -273.16 itself is refused because it converts to 0 K, which has no reciprocal for the
        // rate-temperature line.
        prompter.ExpectMessage("Temperature must be above -273.16 °C");
        out = EnterTemperature(state, st, cold);
        EXPECT_TRUE(out.ClearBox);
        EXPECT_EQ(st.TemperatureSetIndex, 2);
        EXPECT_EQ(st.StorageTemperatures[1], 0);
    }
    EXPECT_TRUE(EnterTemperature(state, st, "40").ClearBox);
    out = EnterTemperature(state, st, "60");
    EXPECT_EQ(out.ProceedText, "Temperature for data set 3 is 60 °C.\nContinue by pressing ENTER");
    EXPECT_TRUE(out.ShowTimeDialog);
    EXPECT_EQ(st.StorageTemperatures, ExampleTemperatures);
    // Enter again at the last set computes again with the same temperatures.
    EXPECT_TRUE(EnterTemperature(state, st, "60").ShowTimeDialog);
    // The index stays on the last set instead of running past it, which is what lets a repeated
    // Enter compute again.
    EXPECT_EQ(st.TemperatureSetIndex, 3);
}

TEST_F(Thermorate, AnEmptyTemperatureIsZeroAndARefusedComputationRestartsAtSetOne) {
    Load({StudyTimes, {100, 98, 96, 94, 92}, StudyTimes, {100, 97, 94, 91, 88}}, {0, 0});
    EnterTemperature(state, st, "-273.15"); // just above absolute zero
    EXPECT_EQ(st.StorageTemperatures[0], -273.15);
    // The entry before moved the index to set 2, so it is put back to let the empty text overwrite
    // set 1.
    st.TemperatureSetIndex = 1;
    EnterTemperature(state, st, "");
    EXPECT_EQ(st.StorageTemperatures[0], 0);
    prompter.ExpectMessage("All temperatures are equal, activation energy cannot be calculated");
    // Both sets are now at 0 °C, so the computation refuses. That refusal leaves RestartEntry
    // false, as the table of refusals shows, yet the entry still returns to set 1 and its first
    // prompt.
    const TemperatureEntryOutcome out = EnterTemperature(state, st, "");
    EXPECT_FALSE(out.ShowTimeDialog);
    EXPECT_EQ(out.ProceedText, FirstTemperaturePrompt());
    EXPECT_EQ(FirstTemperaturePrompt(), "Reze set 1 is in col. 1, 2.\nEnter temperature [°C] and press ENTER");
    EXPECT_EQ(st.TemperatureSetIndex, 1);
    EXPECT_EQ(state.InputStatus, ""); // cleared once reported
}

TEST_F(Thermorate, StoppingTheReaderStillSetsTheSetCount) {
    QTemporaryDir dir;
    const QString path = dir.filePath("stop.dat");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line gives 3 rows and 4 columns, followed by a title and a unit for each column
    // and then the rows. The x stands in the first set's assay column.
    f.write("3,4\r\n\"t\",\"[d]\"\r\n\"a\",\"[%]\"\r\n\"t\",\"[d]\"\r\n\"a\",\"[%]\"\r\n"
            "0,100,0,100\r\n1,x,1,99\r\n2,98,2,97\r\n");
    // Closing writes out the buffered text, which the reader would otherwise not find in the file.
    f.close();
    st.SetCount = 7; // from an earlier file
    state.Table.FilePath = path;
    prompter.ExpectMessage("Entry 'x' is not a readable number.*");
    prompter.ExpectMessage("Unreadable entry was eliminated. Do you like to continue reading data ?", AnswerNo);
    // Answering No ends the reading but is no failure: the call returns true, so the set count and
    // the temperatures must already fit the new file's four columns and not the earlier 7 sets.
    ASSERT_TRUE(ReadStabilityDataFile(state, st));
    EXPECT_EQ(st.SetCount, 2);
    EXPECT_EQ(st.StorageTemperatures.size(), 2u);
}

} // namespace

// The example study with its times scaled by 1E-60 and by 1E60 (the assays and temperatures as
// they are): the same decisions, each set's results scaled as its times are (slopes by 1/factor,
// Sxx by factor^2, their logarithms shifted by -ln factor) and the activation energy unchanged.
TEST_F(Thermorate, TheStudyWithItsTimesScaledGivesTheSameResultsScaled) {
    Load(ExampleStudy, ExampleTemperatures);
    ASSERT_TRUE(ComputeRateTemperatureFit(state, st).Success);
    // A copy is needed, since st is replaced for each factor and the plain results are the
    // yardstick for both.
    const ThermorateState plain = st;
    const auto relative = [](double v, double expected) {
        return std::fabs(v - expected) <= 1e-12 * std::fabs(expected);
    };
    for (double f : {1E-60, 1E60}) {
        SCOPED_TRACE(f);
        std::vector<Column> scaled = ExampleStudy;
        // Even indexes hold the times, so the assays are left alone. The cells are dereferenced
        // unchecked, which requires a study without empty cells.
        for (size_t c = 0; c < scaled.size(); c += 2)
            for (auto& t : scaled[c]) *t *= f;
        ThermorateState s2;
        st = s2;
        Load(scaled, ExampleTemperatures);
        ASSERT_TRUE(ComputeRateTemperatureFit(state, st).Success);
        EXPECT_EQ(state.InputStatus, "");
        // A slope divided by f has a logarithm smaller by ln f; for 1E60 that is a shift of about
        // -138.16.
        const double shift = -std::log(f);
        for (int i = 1; i <= 3; ++i) {
            const auto at = [&](const ThermorateState& s, int col) { return s.Results.At(i, col); };
            EXPECT_EQ(at(st, ColN), at(plain, ColN));
            EXPECT_TRUE(relative(at(st, ColIntercept), at(plain, ColIntercept))) << i;
            EXPECT_TRUE(relative(at(st, ColSlope) * f, at(plain, ColSlope))) << i;
            EXPECT_TRUE(relative(at(st, ColS2), at(plain, ColS2))) << i;
            // Vb is the residual variance over Sxx. The variance is in assay units and stays, Sxx
            // grows with f squared, so Vb shrinks by the same factor.
            EXPECT_TRUE(relative(at(st, ColVb) * f * f, at(plain, ColVb))) << i;
            EXPECT_TRUE(relative(at(st, ColVa), at(plain, ColVa))) << i;
            EXPECT_TRUE(relative(at(st, ColSxx) / f / f, at(plain, ColSxx))) << i;
            EXPECT_TRUE(relative(at(st, ColMeanTime) / f, at(plain, ColMeanTime))) << i;
            // The shift outweighs the logarithms themselves, so the tolerance is taken from the
            // shift; it comes to about 1.4E-10.
            for (int col : {ColLnRate, ColLnRatePlus, ColLnRateMinus})
                EXPECT_NEAR(at(st, col), at(plain, col) + shift, 1e-12 * std::fabs(shift)) << i << " " << col;
        }
        // The ln rates move by one common amount, which lifts the line without turning it: the
        // intercept takes the whole shift and the slope, and with it the energy, stays.
        EXPECT_TRUE(relative(st.RateSlope, plain.RateSlope));
        EXPECT_NEAR(st.RateIntercept, plain.RateIntercept + shift, 1e-12 * std::fabs(shift));
        EXPECT_TRUE(relative(ActivationEnergy(st.RateSlope), ActivationEnergy(plain.RateSlope)));
        EXPECT_TRUE(relative(st.AssayTimeScale.XStart / f, plain.AssayTimeScale.XStart));
        EXPECT_TRUE(relative(st.AssayTimeScale.XRange / f, plain.AssayTimeScale.XRange));
        EXPECT_EQ(st.AssayTimeScale.YRange, plain.AssayTimeScale.YRange);
        EXPECT_TRUE(relative(st.RateTemperatureScale.XRange, plain.RateTemperatureScale.XRange));
    }
}
