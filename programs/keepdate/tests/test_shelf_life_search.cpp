// Keepdate: the column choice, the line of one series, the search to both limits, the second
// limit, the graph's axes and bound, and the results grid's texts.
#include "Distributions.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "keepdate/ShelfLifeSearch.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::keepdate;

namespace {

using Column = std::vector<std::optional<double>>;

DataTable TableOf(const std::vector<Column>& columns) {
    DataTable t;
    t.Resize(int(columns.front().size()), int(columns.size()));
    for (size_t j = 0; j < columns.size(); ++j)
        for (size_t i = 0; i < columns[j].size(); ++i)
            if (columns[j][i]) t.At(int(j) + 1, int(i) + 1) = Cell::FromText(PlainNumberText(*columns[j][i]));
    return t;
}

const Column Times{0, 3, 6, 9, 12};
const Column Assays{100.2, 99.1, 98.3, 97.0, 96.1};
constexpr int Months = 0, Hours = 3, Minutes = 4;

struct Keepdate : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    KeepdateState st;
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }

    // Columns 1 and 2 chosen, the mode chosen and the line fitted.
    void Fit(const Column& times, const Column& content, int mode) {
        state.Table = TableOf({times, content});
        st.TimeColumn = 1;
        st.ContentColumn = 2;
        ASSERT_TRUE(ChooseEvaluationMode(st, mode));
        ASSERT_EQ(CollectAndFit(state, st), CollectOutcome::Fitted);
    }
};

TEST_F(Keepdate, TheWorkedExample) {
    Fit(Times, Assays, MainComponent);
    const RegressionState& l = st.Line;
    EXPECT_NEAR(l.b, -0.343333, 5e-7);
    EXPECT_NEAR(l.a, 100.2, 1e-12);
    EXPECT_NEAR(l.s2, 0.0143333, 5e-8);
    EXPECT_NEAR(l.r2, 0.99596, 5e-6);
    EXPECT_NEAR(l.t, 2.351915, 5e-7);
    EXPECT_EQ(l.t, OneSidedT95(3));
    EXPECT_NEAR(std::sqrt(l.Vb), 0.0126198, 5e-8);
    EXPECT_NEAR(std::sqrt(l.Va), 0.0927362, 5e-8);
    EXPECT_NEAR(l.b - l.CIb, -0.373014, 5e-7);
    EXPECT_NEAR(l.b + l.CIb, -0.313653, 5e-7);
    EXPECT_NEAR(std::abs(l.CIb / l.b) * 100, 8.64486, 5e-6);
    EXPECT_NEAR(l.a - l.CIa, 99.98189, 5e-6);
    EXPECT_NEAR(l.a + l.CIa, 100.41811, 5e-6);
    EXPECT_NEAR(std::abs(l.CIa / l.a) * 100, 0.217672, 5e-7);
    EXPECT_NEAR(std::sqrt(l.s2), 0.119722, 5e-7);

    EXPECT_EQ(ApplyTimeUnit(state, st, Months).Then, TimeDialogOutcome::Graph);
    EXPECT_EQ(st.FirstLimitTime, 27);  // 90 %
    EXPECT_EQ(st.SecondLimitTime, 14); // 95 %
    // The exact quantile qt(0.95, 3) = 2.3533634 (the lower limit of a two-sided 90 % confidence
    // band of the line, as a statistics package's linear model predicts it) gives the same lives.
    RegressionState exact = st.Line;
    exact.t = 2.3533634;
    const thermorate::LimitCrossings c =
        thermorate::SearchLimitCrossings(exact, 1, 60, 90, 95, thermorate::BoundSide::Lower);
    EXPECT_EQ(c.FirstLimitTime, 27);
    EXPECT_EQ(c.SecondLimitTime, 14);
    // The axes: time from 0 to the longest life, content down to the limits.
    EXPECT_DOUBLE_EQ(st.Scale.XStart, -27.0 / 20);
    EXPECT_DOUBLE_EQ(st.Scale.XEnd, 27 + 27.0 / 20);
    EXPECT_LT(st.Scale.YStart, 90);
    EXPECT_GT(st.Scale.YEnd, 100.2);

    // The second limit at 85 %: 41 months, and 27 for 90 % kept.
    prompter.ExpectInput("Input second limit [%]", "85");
    EXPECT_TRUE(ChangeSecondLimit(state, st));
    EXPECT_EQ(st.SecondLimit, 85);
    EXPECT_EQ(st.SecondLimitTime, 41);
    EXPECT_EQ(st.FirstLimitTime, 27);
}

TEST_F(Keepdate, TheResultsGridTexts) {
    Fit(Times, Assays, MainComponent);
    ApplyTimeUnit(state, st, Months);
    const ResultRows expected{
        {"abscissa is column", "1"},
        {"ordinate is column", "2"},
        {"number of data points", "5"},
        {"Student's t", " 2.35"},
        {"shelf-life 90%", " 27 months"},
        {"shelf-life 95%", " 14 months"},
        {"", ""},
        {"slope", "-0.3433"},
        {"std. dev. of slope", " 0.0126"},
        {"CL(slope)", "-0.3730 ... -0.3137"},
        {"rel. CL(slope)", " ± 8.64 %"},
        {"intercept", " 100.20"},
        {"std. dev. of interc.", " 0.0927"},
        {"CL(intercept)", " 99.98 ...  100.4"},
        {"rel. CL(intercept)", " ± 0.218 %"},
        {"residual std. dev.", " ± 0.120"},
        {"coeff. of det. r²", " 0.99596"},
    };
    const ResultRows rows = GraphResultRows(st, 0);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].Label, expected[r].Label) << r;
        EXPECT_EQ(rows[r].Value, expected[r].Value) << r;
    }
    // The residual rows only with a factor.
    const ResultRows withResiduals = GraphResultRows(st, 2.5);
    ASSERT_EQ(withResiduals.size(), expected.size() + 2);
    EXPECT_EQ(withResiduals[17], (ResultRow{"", ""}));
    EXPECT_EQ(withResiduals[18], (ResultRow{"factor for residuals", "2.5"}));
}

TEST_F(Keepdate, AnImpurityRisesToItsLimits) {
    Fit(Times, {0.10, 0.14, 0.19, 0.22, 0.27}, Impurity);
    EXPECT_EQ(st.FirstLimit, 0.5);
    EXPECT_EQ(st.SecondLimit, 1);
    ASSERT_EQ(ApplyTimeUnit(state, st, Months).Then, TimeDialogOutcome::Graph);
    // The upper bound stays below 0.5 % longer than the line would suggest less: below 1 % longer still.
    EXPECT_GT(st.FirstLimitTime, 12);
    EXPECT_GT(st.SecondLimitTime, st.FirstLimitTime);
    const double upper = YFromX(st.Line, st.FirstLimitTime) + ConfidenceBandY(st.Line, st.FirstLimitTime);
    const double next = YFromX(st.Line, st.FirstLimitTime + 1) + ConfidenceBandY(st.Line, st.FirstLimitTime + 1);
    EXPECT_LT(upper, 0.5);
    EXPECT_GE(next, 0.5);
    const ResultRows rows = GraphResultRows(st, 0);
    EXPECT_EQ(rows[4].Label, "shelf-life 0.5%");
    EXPECT_EQ(rows[5].Label, "shelf-life 1%");
    EXPECT_GE(st.Scale.YEnd, 1);
}

TEST_F(Keepdate, ASlopeOfTheWrongSignIsRefusedByEachMode) {
    const struct {
        int mode;
        Column content;
        QString message;
    } cases[] = {
        {MainComponent,
         {96.1, 97.0, 98.3, 99.1, 100.2},
         "Slope is zero or positive. Calculation of shelflive using main component is not possible.\n"
         "Select other vectors or use impurity"},
        {Impurity,
         {0.27, 0.22, 0.19, 0.14, 0.10},
         "Slope is zero or negative. Calculation of shelflive using impurity is not possible.\n"
         "Select other vectors or use main component"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Fit(Times, c.content, c.mode);
        prompter.ExpectMessage(c.message);
        EXPECT_EQ(ApplyTimeUnit(state, st, Months).Then, TimeDialogOutcome::DataWindow);
        EXPECT_EQ(state.InputStatus, ""); // cleared once reported
        EXPECT_EQ(prompter.LastFlags(), Exclamation);
    }
}

TEST_F(Keepdate, InHoursABoundThatNeverCrossesEndsBeyondTheLimit) {
    Fit(Times, {100, 99.9997, 99.9994, 99.9991, 99.9988}, MainComponent); // 95.6 % at 43800 h
    ASSERT_EQ(ApplyTimeUnit(state, st, Hours).Then, TimeDialogOutcome::Graph);
    EXPECT_EQ(st.FirstLimitTime, 43803);
    EXPECT_EQ(st.SecondLimitTime, 43803);
    const ResultRows rows = GraphResultRows(st, 0);
    EXPECT_EQ(rows[4].Value, ">  43800 hours");
    EXPECT_EQ(rows[5].Value, ">  43800 hours");
    EXPECT_DOUBLE_EQ(st.Scale.XEnd, 43800 * 1.05); // the axis stops at the limit
}

TEST_F(Keepdate, OkWithoutAUnitKeepsTheDialog) {
    Fit(Times, Assays, MainComponent);
    prompter.ExpectMessage("Select a time unit");
    EXPECT_EQ(ApplyTimeUnit(state, st, std::nullopt).Then, TimeDialogOutcome::NeedsUnit);
    EXPECT_EQ(st.Unit.TimeLimit, 0);
}

TEST_F(Keepdate, AZeroTimeRangeGoesBackToTheContentStep) {
    // Already below both limits at the first step, and no time after 0: the axis has no range.
    Fit({-12, -9, -6, -3, 0}, {89, 88, 87, 86, 85}, MainComponent);
    state.DataWindowStep = 2;
    prompter.ExpectMessage("Abscissa range is 0, end of calculations, select other abscissa vector !");
    const TimeDialogOutcome out = ApplyTimeUnit(state, st, Months);
    EXPECT_EQ(out.Then, TimeDialogOutcome::ContentStep);
    EXPECT_TRUE(st.ZeroRangeReported);
    EXPECT_EQ(state.DataWindowStep, 2);
    EXPECT_EQ(out.ProceedText, "Column 1 is independent variable x.\nSelect column for stochastic variable y");
}

TEST_F(Keepdate, TooFewPairsAndNoTimeSpreadAreRefused) {
    state.Table = TableOf({{0, 3, std::nullopt, 9}, {100, 99, 98, std::nullopt}});
    st.TimeColumn = 1;
    st.ContentColumn = 2;
    prompter.ExpectMessage("Less than 3 data points\nChoose other vectors");
    EXPECT_EQ(CollectAndFit(state, st), CollectOutcome::TooFewPairs);
    // Times a few units of their last digit apart: no spread the fit can tell from their rounding.
    state.Table = TableOf({{1, 1, 1 + 1E-14}, {100, 99, 98}});
    prompter.ExpectMessage("Sxx=0, End of calculations");
    EXPECT_EQ(CollectAndFit(state, st), CollectOutcome::SxxZero);
    // Times whose Sxx overflows are refused as such, not as a range of 0.
    state.Table = TableOf({{0, 1E200, 2E200}, {100, 99, 98}});
    prompter.ExpectMessage(
        "The line cannot be calculated, its values lie beyond the range of numbers! Select other vectors");
    EXPECT_EQ(CollectAndFit(state, st), CollectOutcome::SxxZero);
}

TEST_F(Keepdate, TheColumnChoiceRefusesTheTimeColumnAsContent) {
    state.DataWindowStep = 1;
    prompter.ExpectMessage("Confirm column 2 as independent variable x", AnswerYes);
    EXPECT_EQ(ChooseColumn(state, st, 2).ProceedText,
              "Column 2 is independent variable x.\nSelect column for stochastic variable y");
    EXPECT_EQ(state.DataWindowStep, 2);
    prompter.ExpectMessage("The stochastic variable can not be the same as the independent variable");
    EXPECT_FALSE(ChooseColumn(state, st, 2).OpenEvaluation);
    EXPECT_EQ(state.DataWindowStep, 2);
    prompter.ExpectMessage("Confirm column 3 as stochastic variable y", AnswerNo);
    EXPECT_FALSE(ChooseColumn(state, st, 3).OpenEvaluation);
    prompter.ExpectMessage("Confirm column 3 as stochastic variable y", AnswerYes);
    EXPECT_TRUE(ChooseColumn(state, st, 3).OpenEvaluation);
    EXPECT_EQ(st.TimeColumn, 2);
    EXPECT_EQ(st.ContentColumn, 3);
    EXPECT_EQ(state.DataWindowStep, 2);
}

TEST_F(Keepdate, ASecondLimitOutsideZeroToHundredIsAskedAgainWithTheOldOneInForce) {
    Fit(Times, Assays, MainComponent);
    ApplyTimeUnit(state, st, Months);
    prompter.ExpectInput("Input second limit [%]", "-5");
    prompter.ExpectMessage("Second limit negative ! Try again");
    prompter.ExpectInput("Input second limit [%]", "120");
    prompter.ExpectMessage("Second limit > 100 % ! Try again");
    prompter.ExpectInput("Input second limit [%]", "abc");
    prompter.ExpectMessage("Entry 'abc' is not a readable number.*");
    prompter.ExpectInput("Input second limit [%]", "");
    EXPECT_FALSE(ChangeSecondLimit(state, st));
    EXPECT_EQ(st.SecondLimit, 95);
    EXPECT_EQ(st.SecondLimitTime, 14);
    EXPECT_EQ(state.InputStatus, "");
    EXPECT_EQ(prompter.Transcript().filter("Try again").size(), 2);
}

TEST(ChooseEvaluationMode, NoOptionChangesNothing) {
    KeepdateState st;
    st.SecondLimit = 85;
    EXPECT_FALSE(ChooseEvaluationMode(st, std::nullopt));
    EXPECT_EQ(st.SecondLimit, 85);
    EXPECT_TRUE(ChooseEvaluationMode(st, MainComponent));
    EXPECT_EQ(st.SecondLimit, 95); // a mode choice resets the changed limit
}

TEST_F(Keepdate, TheBoundIsDrawnInOneUnitSegmentsOrAtMostOnePerPixelColumn) {
    Fit(Times, Assays, MainComponent);
    ApplyTimeUnit(state, st, Months);
    // -1.35 .. 28.35 months: 29 segments of one month from XStart, each end on the lower bound.
    const std::vector<ClipSegment> months = BoundSegments(st, 800);
    ASSERT_EQ(months.size(), 29u);
    EXPECT_DOUBLE_EQ(months.front().X1, st.Scale.XStart);
    EXPECT_DOUBLE_EQ(months.back().X2, st.Scale.XStart + 29);
    for (const ClipSegment& s : months) {
        EXPECT_NEAR(s.X2 - s.X1, 1, 1e-12);
        EXPECT_DOUBLE_EQ(s.Y2, YFromX(st.Line, s.X2) - ConfidenceBandY(st.Line, s.X2));
    }

    // Minutes: millions of units, drawn in at most as many segments as pixel columns, joined
    // end to end along the same bound.
    Fit({0, 3000, 6000, 9000, 12000}, {100, 99.997, 99.994, 99.991, 99.988}, MainComponent);
    ASSERT_EQ(ApplyTimeUnit(state, st, Minutes).Then, TimeDialogOutcome::Graph);
    ASSERT_EQ(st.FirstLimitTime, 2628003);
    const std::vector<ClipSegment> minutes = BoundSegments(st, 1000);
    ASSERT_LE(minutes.size(), 1000u);
    ASSERT_GT(minutes.size(), 900u);
    EXPECT_DOUBLE_EQ(minutes.front().X1, st.Scale.XStart);
    EXPECT_DOUBLE_EQ(minutes.back().X2, st.Scale.XStart + std::floor(st.Scale.XRange));
    for (size_t k = 1; k < minutes.size(); ++k) {
        ASSERT_EQ(minutes[k].X1, minutes[k - 1].X2);
        ASSERT_EQ(minutes[k].Y1, minutes[k - 1].Y2);
    }
    const ClipSegment& mid = minutes[minutes.size() / 2];
    EXPECT_DOUBLE_EQ(mid.Y1, YFromX(st.Line, mid.X1) - ConfidenceBandY(st.Line, mid.X1));
}

} // namespace

// The worked example with its times scaled by 1E-60 and by 1E60: the line is fitted and the
// graph's axes formed in both (no absolute threshold refuses the small times), with the line's
// results scaled: slope by 1/factor, its variance by 1/factor^2, the rest unchanged. The storage
// lives are searched in whole time units and so are not scale-free.
TEST_F(Keepdate, TheExampleWithItsTimesScaledGivesTheSameLineScaled) {
    Fit(Times, Assays, MainComponent);
    const RegressionState plain = st.Line;
    const auto relative = [](double v, double expected) {
        return std::fabs(v - expected) <= 1e-12 * std::fabs(expected);
    };
    for (double f : {1E-60, 1E60}) {
        SCOPED_TRACE(f);
        Column times = Times;
        for (auto& t : times) *t *= f;
        Fit(times, Assays, MainComponent);
        const RegressionState& l = st.Line;
        EXPECT_TRUE(relative(l.b * f, plain.b));
        EXPECT_TRUE(relative(l.a, plain.a));
        EXPECT_TRUE(relative(l.s2, plain.s2));
        EXPECT_TRUE(relative(l.r2, plain.r2));
        EXPECT_TRUE(relative(l.Vb * f * f, plain.Vb));
        EXPECT_TRUE(relative(l.Va, plain.Va));
        EXPECT_EQ(l.t, plain.t);
        EXPECT_EQ(ApplyTimeUnit(state, st, Months).Then, TimeDialogOutcome::Graph);
        EXPECT_FALSE(st.ZeroRangeReported);
        EXPECT_GT(st.Scale.XRange, 0);
        EXPECT_GT(st.Scale.YRange, 0);
    }
}
