// The storage-life search and its text, the time unit's OK and the interpolation at any
// temperature.
#include "Distributions.h"
#include "ExactArithmetic.h"
#include "ScriptedPrompter.h"
#include "StabilityFixtures.h"
#include "thermorate/ShelfLife.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::thermorate;
using namespace qv::thermorate::testing;

namespace {

// Runs the calculations without any window. The prompter is declared before the state, which is
// built with it.
struct ShelfLife : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    ThermorateState st;
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }

    // Takes two columns for each set, so six columns make three sets, and there must be one
    // temperature for each. The results and the rate line in st come from the fit at the end.
    void Compute(const std::vector<Column>& columns, const std::vector<double>& temperatures) {
        state.Table = TableOf(columns);
        st.SetCount = state.Table.ColumnCount / 2;
        st.StorageTemperatures = temperatures;
        ASSERT_TRUE(ComputeRateTemperatureFit(state, st).Success);
    }
};

// The line a + b t of five points at 0, 3, ..., 12 with the given residual variance.
RegressionState StudyLine(double a, double b, double s2) {
    // The mean of 0, 3, 6, 9 and 12 is 6, and the squared deviations 36 + 9 + 0 + 9 + 36 add up to
    // 90. Five points less two fitted parameters leave 3 degrees of freedom for t.
    RegressionState l;
    l.n = 5;
    l.a = a;
    l.b = b;
    l.s2 = s2;
    l.xm = 6;
    l.Sxx = 90;
    l.t = OneSidedT95(3);
    return l;
}

constexpr int Months = 0, Weeks = 1, Hours = 3, Minutes = 4;

TEST(StorageLifeStep, IsHeldWithinOneToFive) {
    const struct {
        double slope;
        int step;
    } cases[] = {{-0.05, 5}, {-0.3, 1}, {-2, 1}, {-0.2, 2}, {-0.125, 4}, {0.1, 5}, {-1E-9, 5}, {0, 5}};
    for (const auto& c : cases) EXPECT_EQ(StorageLifeStep(c.slope), c.step) << c.slope;
}

TEST_F(ShelfLife, ExampleStudyLivesInMonths) {
    Compute(ExampleStudy, ExampleTemperatures);
    ASSERT_TRUE(ApplyTimeUnit(state, st, Months));
    EXPECT_EQ(st.Unit.TimeUnitName, "months");
    EXPECT_EQ(st.Unit.TimeLimit, 60);
    // One row for each temperature, the 95 % life before the 90 % life. A life within the limit is
    // written with a leading blank; the one at 25 °C runs past 60 months and shows the limit
    // instead.
    const char* expected[3][2] = {
        {" 45 months", ">  60 months"}, {" 12 months", " 25 months"}, {" 3 months", " 7 months"}};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FormatStorageLife(st.Results.At(i, ColLife95), st.Unit), expected[i - 1][0]);
        EXPECT_EQ(FormatStorageLife(st.Results.At(i, ColLife90), st.Unit), expected[i - 1][1]);
    }
    // The time axis ends at the data (12 months) below the limit.
    EXPECT_EQ(st.AssayTimeScale.XMax, 12);
    // The axis ends 0.6, which is 5 % of 12, beyond the data, and its range is 1.2 longer than the
    // data.
    EXPECT_DOUBLE_EQ(st.AssayTimeScale.XEnd, 12.6);
    EXPECT_DOUBLE_EQ(st.AssayTimeScale.XRange, 13.2);
}

TEST_F(ShelfLife, OkWithoutAUnitIsRefusedAndChangesNothing) {
    Compute(ExampleStudy, ExampleTemperatures);
    prompter.ExpectMessage("Select a time unit");
    EXPECT_FALSE(ApplyTimeUnit(state, st, std::nullopt));
    EXPECT_EQ(st.Unit.TimeLimit, 0);
    EXPECT_EQ(st.Results.At(1, ColLife95), 0);
    // This axis end already comes from the fit in Compute, so it is there although no unit was
    // accepted.
    EXPECT_DOUBLE_EQ(st.AssayTimeScale.XEnd, 12.6);
}

// The second set starts at 94, below 95 but above 90: its first life must be 0 and not the 45
// found for the set before, while its second life is still positive.
TEST_F(ShelfLife, ASetAlreadyBelow95GetsZeroNotTheLifeOfTheSetBefore) {
    Compute({StudyTimes, {100.0, 99.7, 99.5, 99.1, 98.9}, StudyTimes, {94.0, 93.7, 93.5, 93.1, 92.9}}, {25, 40});
    ASSERT_TRUE(ApplyTimeUnit(state, st, Months));
    EXPECT_EQ(st.Results.At(1, ColLife95), 45);
    EXPECT_EQ(st.Results.At(2, ColLife95), 0);
    EXPECT_GT(st.Results.At(2, ColLife90), 0);
}

TEST(StorageLifeSearch, InWeeksALifeBeyondTheLimitShowsTheLimit) {
    ThermorateState st;
    st.Unit = {"weeks", 260};
    // The line itself reaches 95 only after 500 weeks and 90 after 1000, both far beyond the limit
    // of 260.
    st.Line = StudyLine(100, -0.01, 1E-6);
    StorageLifeSearch(st);
    EXPECT_GT(st.StorageLife95, 260);
    EXPECT_GT(st.StorageLife90, 260);
    EXPECT_EQ(FormatStorageLife(st.StorageLife95, st.Unit), ">  260 weeks");
    EXPECT_EQ(FormatStorageLife(st.StorageLife90, st.Unit), ">  260 weeks");
    // Steps of 5 up to the first beyond 260 + 2 x 5.
    EXPECT_EQ(SearchLimitCrossings(st.Line, 5, 260, 90, 95, BoundSide::Lower).EndTime, 275);
}

TEST(SearchLimitCrossings, AFlatLineInMinutesRunsPastTheFiveYearLimit) {
    // 2628000 minutes and more: a 16-bit counter would wrap long before.
    RegressionState flat = StudyLine(100, -1E-7, 1E-6);
    flat.xm = 6000; // study times 0, 3000, ..., 12000 minutes
    flat.Sxx = 9E7;
    const LimitCrossings c = SearchLimitCrossings(flat, 1, 2628000, 90, 95, BoundSide::Lower);
    // In steps of 1 the first time beyond 2628000 + 2 x 1 is 2628003. The line has lost only about
    // 0.26 by then, so neither limit is crossed and the crossing time equals the end time.
    EXPECT_EQ(c.EndTime, 2628003);
    EXPECT_EQ(c.SecondLimitTime, 2628003);
}

// A life equal to the limit is still written as a number; 61 is the first whole month to show the
// limit instead. 43803 is where a search in steps of 1 ends for a limit of 43800.
TEST(FormatStorageLife, WritesNumbersAsStrDoes) {
    const TimeUnit months{"months", 60};
    EXPECT_EQ(FormatStorageLife(12, months), " 12 months");
    EXPECT_EQ(FormatStorageLife(60, months), " 60 months");
    EXPECT_EQ(FormatStorageLife(61, months), ">  60 months");
    EXPECT_EQ(FormatStorageLife(0, months), " 0 months");
    EXPECT_EQ(FormatStorageLife(43803, {"hours", 43800}), ">  43800 hours");
}

// Three times are enough even if two are equal, as {6, 6, 7} shows; what counts is the number of
// entries and that they are not all the same.
TEST(InterpolationTimesRefusal, NeedsThreeTimesThatDiffer) {
    EXPECT_EQ(InterpolationTimesRefusal({0, 3}).value_or(""),
              "Less than 3 time values defined.\nAdd some other values");
    EXPECT_EQ(InterpolationTimesRefusal({6, 6, 6, 6}).value_or(""), "Time points must differ");
    EXPECT_FALSE(InterpolationTimesRefusal({0, 3, 6}));
    EXPECT_FALSE(InterpolationTimesRefusal({6, 6, 7}));
    // A spread is judged against the times' size.
    EXPECT_EQ(InterpolationTimesRefusal({1E6, 1E6, 1E6 + 1E-9}).value_or(""), "Time points must differ");
    // Tiny times pass, because their spread is as large as the times themselves.
    EXPECT_FALSE(InterpolationTimesRefusal({1E-60, 2E-60, 3E-60}));
    // Here the squared deviations would be 1E400, while a double ends near 1.8E308.
    EXPECT_EQ(InterpolationTimesRefusal({0, 1E200, 2E200}).value_or(""), "Time points lie beyond the range of numbers");
}

// Assumed time points far from 0 and sets whose results differ in their last digits: the mean
// time, Sxx, the mean residual variance and the mean intercept against exact rational arithmetic.
TEST_F(ShelfLife, TheInterpolatedLineKeepsTheDigitsOfItsSums) {
    using qv::testing::CorrectDigits;
    using qv::testing::ToLongDouble;
    const std::vector<double> intercepts{100.00000000000003, 99.99999999999997, 100.00000000000011};
    const std::vector<double> variances{0.0021, 0.0033, 0.0047};
    st.Results.Rows.resize(3);
    for (int i = 1; i <= 3; ++i) {
        st.Results.At(i, ColIntercept) = intercepts[size_t(i - 1)];
        st.Results.At(i, ColS2) = variances[size_t(i - 1)];
    }
    st.Unit = {"months", 60};
    // The squared deviations add up to only 0.605, while the squares of the times add up to about
    // 4E12. Subtracting two such sums would leave about three correct digits, so this test fails
    // for a formula that does not take deviations from the mean.
    st.InterpolationTimes = {1E6 + 0.1, 1E6 + 0.35, 1E6 + 0.6, 1E6 + 1.15};
    // So flat that the line is still near 99.999 at these times; no question about concentrations
    // below zero comes up.
    st.InterpolatedSlope = -1E-9;
    ASSERT_EQ(InterpolateStorageLife(state, st), InterpolationOutcome::Shown);
    EXPECT_GE(CorrectDigits(st.Line.xm, ToLongDouble(qv::testing::ExactMean(st.InterpolationTimes))), 15);
    EXPECT_GE(CorrectDigits(st.Line.Sxx, ToLongDouble(qv::testing::ExactSumOfSquares(st.InterpolationTimes))), 14);
    EXPECT_GE(CorrectDigits(st.Line.s2, ToLongDouble(qv::testing::ExactMean(variances))), 15);
    EXPECT_GE(CorrectDigits(st.MeanIntercept, ToLongDouble(qv::testing::ExactMean(intercepts))), 15);
}

// Takes the same state through three outcomes: lives shown, other times wanted by the user, and no
// spread. The answer to the question decides between the first two when the third concentration is
// not above zero.
TEST_F(ShelfLife, InterpolationAsksOnlyWhenTheThirdTimeIsBelowZero) {
    st.Results.Rows.resize(2);
    st.Results.At(1, ColIntercept) = 99;
    st.Results.At(2, ColIntercept) = 101; // the mean intercept is 100
    st.Results.At(1, ColS2) = 0.002;
    st.Results.At(2, ColS2) = 0.004;
    st.Unit = {"months", 60};
    st.InterpolationTimes = {0, 3, 6, 9, 12};
    st.InterpolatedSlope = -5; // 70 at 6: no question
    EXPECT_EQ(InterpolateStorageLife(state, st), InterpolationOutcome::Shown);
    EXPECT_EQ(st.MeanIntercept, 100);
    EXPECT_DOUBLE_EQ(st.Line.s2, 0.003);
    EXPECT_EQ(st.Line.n, 5);
    EXPECT_EQ(st.Line.t, OneSidedT95(3));
    EXPECT_EQ(st.InterpolationEndTime, 12);
    // The line at the last time point: 100 - 5 x 12 = 40.
    EXPECT_EQ(st.InterpolationEndValue, 40);
    // The line is at 95 after 1 month and at 90 after 2, but the lower bound lies beneath the
    // line. So 95 holds only at time 0, and 90 up to month 1.
    EXPECT_EQ(st.StorageLife95, 0);
    EXPECT_EQ(st.StorageLife90, 1);

    // The line gives 100 at 0 and 40 at 3, so only two concentrations are above zero.
    st.InterpolatedSlope = -20; // -20 at 6
    const QString question =
        "Less than 3 resulting concentrations are > 0.\nSelect other time points for interpolation";
    // Yes means that the user wants other times and ends the interpolation; No carries on with the
    // times as they are.
    prompter.ExpectMessage(question, AnswerYes);
    EXPECT_EQ(InterpolateStorageLife(state, st), InterpolationOutcome::OtherTimesWanted);
    EXPECT_EQ(prompter.LastFlags(), YesNo | Exclamation);
    prompter.ExpectMessage(question, AnswerNo);
    EXPECT_EQ(InterpolateStorageLife(state, st), InterpolationOutcome::Shown);
    EXPECT_EQ(state.InputStatus, "");

    st.InterpolationTimes = {4, 4, 4};
    // A marker value: without a spread in the times the earlier life must stay as it was.
    st.StorageLife95 = 17;
    EXPECT_EQ(InterpolateStorageLife(state, st), InterpolationOutcome::NoSpread);
    EXPECT_EQ(st.StorageLife95, 17);
}

TEST_F(ShelfLife, TheRateLineGivesTheSlopeAtAnyTemperature) {
    Compute(ExampleStudy, ExampleTemperatures);
    // Between 40 and 60 °C the interpolated rate lies between theirs.
    const double at50 = InterpolatedSlopeAt(st, 50);
    // The two bounds are the slopes fitted to the sets at 40 and 60 °C, for example -35.4 / 90 =
    // -0.393333 at 40 °C.
    EXPECT_LT(at50, -0.393333);
    EXPECT_GT(at50, -1.236667);
    // The rate line gives the logarithm of the negated slope against 1 / T, with 40 °C being
    // 313.16 K.
    EXPECT_NEAR(std::log(-InterpolatedSlopeAt(st, 40)), st.RateIntercept + st.RateSlope / 313.16, 1e-12);

    // The mouse: whole °C rounded down, and held within the graph's x range.
    EXPECT_EQ(TemperatureFromAbscissa(st, 1 / (273.16 + 39.5)), 39);
    // Slightly more than 40, since taking the reciprocal twice may land just below 40, which would
    // be rounded down to 39.
    EXPECT_EQ(TemperatureFromAbscissa(st, 1 / (273.16 + 40.0001)), 40);
    // The x axis is 1 / T, so its start is the hottest temperature. The 0.001 tried next would be
    // 1000 K and is held at that end; 1.0 would be 1 K and is held at the coldest.
    const double hottest = std::floor(1 / st.RateTemperatureScale.XStart - 273.16);
    EXPECT_EQ(TemperatureFromAbscissa(st, 0.001), hottest);
    EXPECT_GT(hottest, 60);
    EXPECT_EQ(TemperatureFromAbscissa(st, 1.0), std::floor(1 / st.RateTemperatureScale.XEnd - 273.16));
}

TEST_F(ShelfLife, TheSampleStudyFromFileToStorageLives) {
    state.Table.FilePath = QUORVANE_SAMPLES "/QUELTA2.DAT";
    ASSERT_TRUE(ReadStabilityDataFile(state, st));
    EXPECT_EQ(st.SetCount, 3);
    EXPECT_FALSE(StabilityTableRefusal(state.Table));
    // Each accepted temperature empties the box for the next one; the third belongs to the last
    // set and leads to the time dialog instead.
    EXPECT_TRUE(EnterTemperature(state, st, "40").ClearBox);
    EXPECT_TRUE(EnterTemperature(state, st, "50").ClearBox);
    ASSERT_TRUE(EnterTemperature(state, st, "60").ShowTimeDialog);
    // The blank cells of the shorter sets are no pairs.
    EXPECT_EQ(st.Results.At(1, ColN), 7);
    EXPECT_EQ(st.Results.At(2, ColN), 6);
    EXPECT_NEAR(st.Results.At(1, ColSlope), -0.2499102, 5e-7);
    EXPECT_NEAR(st.Results.At(3, ColSlope), -1.9835789, 5e-7);
    EXPECT_NEAR(st.RateSlope, -10806.463, 5e-3);
    // The slope against 1 / T is minus the activation energy over the gas constant, so a falling
    // rate line gives a positive energy.
    EXPECT_NEAR(ActivationEnergy(st.RateSlope), 89.877, 5e-4);
    ASSERT_TRUE(ApplyTimeUnit(state, st, Months));
    const double lives[3][2] = {{18, 36}, {6, 12}, {2, 4}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(st.Results.At(i, ColLife95), lives[i - 1][0]) << i;
        EXPECT_EQ(st.Results.At(i, ColLife90), lives[i - 1][1]) << i;
    }
    EXPECT_EQ(st.AssayTimeScale.XMax, 24);
}

// A rate line that rises as the temperature falls has a slope beyond the range of numbers close
// above -273.16 °C: refused, nothing interpolated, the earlier result kept.
TEST_F(ShelfLife, ATemperatureWhoseSlopeIsNoNumberIsRefused) {
    st.Results.Rows.resize(2);
    st.RateIntercept = 22;
    // At -273 °C the absolute temperature is 0.16 K, and 22 + 7290 / 0.16 is about 45584. The
    // exponential of that overflows, as a double holds e only up to about the power 709.
    st.RateSlope = 7290;
    st.InterpolationTimes = {0, 3, 6};
    st.SelectedTemperature = 25;
    prompter.ExpectMessage("The slope at this temperature lies beyond the range of numbers! Enter other temperature");
    const TypedTemperatureOutcome out = EnterInterpolationTemperature(state, st, "-273");
    EXPECT_TRUE(out.ClearBox);
    EXPECT_FALSE(out.Result);
    // The temperature chosen earlier must survive the refusal, so that it still belongs to the
    // results kept with it.
    EXPECT_EQ(st.SelectedTemperature, 25);
}

TEST_F(ShelfLife, ATemperatureTypedOrDraggedGivesTheLivesThere) {
    Compute(ExampleStudy, ExampleTemperatures);
    ASSERT_TRUE(ApplyTimeUnit(state, st, Months));
    st.InterpolationTimes = {0, 3, 6, 9, 12};

    // Typed at 40 °C: the rate line's slope there, a little off the set's own.
    TypedTemperatureOutcome typed = EnterInterpolationTemperature(state, st, "40");
    ASSERT_EQ(typed.Result, InterpolationOutcome::Shown);
    EXPECT_EQ(st.SelectedTemperature, 40);
    EXPECT_EQ(st.InterpolatedSlope, InterpolatedSlopeAt(st, 40));
    // In this study each fitted intercept equals the set's first value, for example 92.48 + 6 x
    // 1.236667 = 99.9 at 60 °C, so the mean can be written from the data.
    EXPECT_NEAR(st.MeanIntercept, (100.0 + 100.1 + 99.9) / 3, 1e-9);
    EXPECT_GT(st.StorageLife90, st.StorageLife95);
    EXPECT_GT(st.StorageLife95, 0);

    // A colder temperature lives longer; a typed one is not rounded.
    const double at40 = st.StorageLife90;
    typed = EnterInterpolationTemperature(state, st, "25.5");
    EXPECT_EQ(st.SelectedTemperature, 25.5);
    EXPECT_GT(st.StorageLife90, at40);

    // The limit itself is refused too, since the rate line divides by the absolute temperature,
    // which is 0 there.
    for (const char* cold : {"-273.16", "-400"}) {
        prompter.ExpectMessage("Temperature must be above -273.16 °C");
        typed = EnterInterpolationTemperature(state, st, cold);
        EXPECT_TRUE(typed.ClearBox);
        EXPECT_FALSE(typed.Result);
        EXPECT_EQ(st.SelectedTemperature, 25.5);
    }

    // Dragged: whole degrees rounded down.
    EXPECT_EQ(InterpolateAtAbscissa(state, st, 1 / (273.16 + 40.7)), InterpolationOutcome::Shown);
    EXPECT_EQ(st.SelectedTemperature, 40);
    // 40.7 is rounded down to 40, so dragging must give exactly the life found by typing 40.
    EXPECT_EQ(st.StorageLife90, at40);
}

TEST(RelativeResidualText, IsNotCalculatedForAZeroValueOrFit) {
    EXPECT_EQ(RelativeResidualText(0, 2), "not calc.");
    EXPECT_EQ(RelativeResidualText(0.3, 0), "not calc."); // no division by the fitted 0
    // The residual is taken relative to the fit, (99 - 100) / 100 = -1.00 %; relative to the value
    // it would be -1.01.
    EXPECT_EQ(RelativeResidualText(99, 100), "-1.00");
}

} // namespace
