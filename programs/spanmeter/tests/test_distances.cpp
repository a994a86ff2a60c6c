// The group choice, the group means and distances, the projection plane and the scales.
#include "GraphArithmetic.h"
#include "ScriptedPrompter.h"
#include "SpanmeterFixtures.h"
#include "spanmeter/Distances.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::spanmeter;
using namespace qv::spanmeter::testing;

namespace {

struct Spanmeter : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }

    // Clicks a column and confirms it.
    GroupClickOutcome Confirm(GroupSelection& g, const DataTable& t, int c, const QString& what) {
        prompter.ExpectMessage(QString("Confirm column %1 as %2").arg(c).arg(what), AnswerYes);
        return ChooseGroupColumn(state, g, t, c);
    }
};

void ExpectAxis(double start, double end, double actualStart, double actualEnd, const char* what) {
    EXPECT_NEAR(actualStart, start, 1e-12) << what;
    EXPECT_NEAR(actualEnd, end, 1e-12) << what;
}

} // namespace

TEST_F(Spanmeter, MirrorGroupsThroughTheFourSteps) {
    const DataTable t = MirrorGroups();
    GroupSelection g;
    state.DataWindowStep = 1;
    EXPECT_EQ(Confirm(g, t, 1, "first vector of data group A").ProceedText,
              "Column 1 is first vector of data group A.\nSelect column for last vector of data group A");
    EXPECT_EQ(Confirm(g, t, 2, "last vector of data group A").ProceedText,
              "Columns 1 - 2 are vectors of data group A.\nSelect column for first vector of data group B");
    EXPECT_EQ(Confirm(g, t, 3, "first vector of data group B").ProceedText,
              "Column 3 is first vector of data group B.\nSelect column for last vector of data group B");
    const GroupClickOutcome done = Confirm(g, t, 4, "last vector of data group B");
    ASSERT_EQ(done.Result, GroupClickOutcome::Kind::Complete);
    EXPECT_EQ(g.CountA(), 2);
    EXPECT_EQ(g.CountB(), 2);

    const GroupResults& r = done.Results;
    EXPECT_EQ(r.GroupMeanA, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(r.GroupMeanB, (std::vector<double>{4, 0, 0}));
    EXPECT_EQ(r.MeanGap, (std::vector<double>{4, 0, 0}));
    EXPECT_DOUBLE_EQ(r.GroupDistance, 4);
    ASSERT_EQ(r.PlaneX.size(), 4u);
    const double dA[] = {1, 1, std::sqrt(17.0), std::sqrt(17.0)};
    const double p[] = {-2, -2, 2, 2};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(r.DistanceToA[j], dA[j], 1e-12) << j;
        EXPECT_NEAR(r.DistanceToB[j], dA[3 - j], 1e-12) << j;
        EXPECT_NEAR(r.PlaneX[j], p[j], 1e-12) << j;
        EXPECT_NEAR(r.PlaneY[j], 1, 1e-12) << j; // mirror images share h
    }
    EXPECT_NEAR(r.DistanceToB[0], 4.123106, 5e-7);

    // Raw data: dimensions 0 .. 4 and values -1 .. 4, each with a twentieth as margin; the plane
    // from -2 to 2 and 0 to 1 with margins; the contributions from 0 to 4 exactly, 0 .. 16 in y.
    ExpectAxis(-0.2, 4.2, r.RawScale.XStart, r.RawScale.XEnd, "raw x");
    ExpectAxis(-1.25, 4.25, r.RawScale.YStart, r.RawScale.YEnd, "raw y");
    ExpectAxis(-2.2, 2.2, r.DistanceScale.XStart, r.DistanceScale.XEnd, "plane x");
    ExpectAxis(-0.05, 1.05, r.DistanceScale.YStart, r.DistanceScale.YEnd, "plane y");
    EXPECT_EQ(r.ContributionScale.XStart, 0);
    EXPECT_EQ(r.ContributionScale.XEnd, 4);
    EXPECT_EQ(r.ContributionScale.XRange, 4);
    EXPECT_EQ(r.ContributionScale.XTick, TickInterval(4));
    ExpectAxis(-0.8, 16.8, r.ContributionScale.YStart, r.ContributionScale.YEnd, "contribution y");
    EXPECT_DOUBLE_EQ(r.RawScale.XRange, 4.4);
    EXPECT_EQ(r.RawScale.YTick, TickInterval(5.5));
}

TEST_F(Spanmeter, DocumentedRefusalsKeepTheStep) {
    const DataTable t =
        TableOf({{"0", "1", "0"}, {"0", "-1", "0"}, {"1", "2", "3"}, {"4", "1", "0"}, {"4", "-1", "0"}});
    struct Case {
        int step;
        GroupSelection before;
        int click;
        const char* message;
    };
    const Case cases[] = {
        {2, {2, 0, 0, 0}, 2, "The last vector can not be the same as the first one"},
        {3, {1, 3, 0, 0}, 1, "This column belongs to group A.\nSelect other column"},
        {3, {1, 3, 0, 0}, 3, "This column belongs to group A.\nSelect other column"},
        {4, {4, 5, 1, 0}, 1, "The last vector can not be the same as the first one"},
        {4, {2, 3, 1, 0}, 3, "This column belongs to group A\nSelect other column"},
    };
    for (const Case& c : cases) {
        GroupSelection g = c.before;
        state.DataWindowStep = c.step;
        prompter.ExpectMessage(c.message);
        EXPECT_EQ(ChooseGroupColumn(state, g, t, c.click).Result, GroupClickOutcome::Kind::Refused) << c.message;
        EXPECT_EQ(state.DataWindowStep, c.step);
        EXPECT_EQ(g.LastA, c.before.LastA);
        EXPECT_EQ(g.FirstB, c.before.FirstB);
        EXPECT_EQ(g.LastB, 0);
    }
    // No keeps the step and stores nothing.
    GroupSelection g{1, 0, 0, 0};
    state.DataWindowStep = 2;
    prompter.ExpectMessage("Confirm column 2 as last vector of data group A", AnswerNo);
    EXPECT_EQ(ChooseGroupColumn(state, g, t, 2).Result, GroupClickOutcome::Kind::Declined);
    EXPECT_EQ(g.LastA, 0);
    EXPECT_EQ(state.DataWindowStep, 2);
}

TEST_F(Spanmeter, TableShape) {
    struct Case {
        int rows, columns;
        const char* reason;
    };
    const Case cases[] = {{3, 3, "Less than 4 data columns"},
                          {2, 4, "Less than 3 data rows."},
                          {2, 3, "Less than 4 data columns"},
                          {3, 4, nullptr}};
    for (const Case& c : cases) {
        DataTable t;
        t.Resize(c.rows, c.columns);
        state.InputStatus = QString();
        if (c.reason) prompter.ExpectMessage(QString(c.reason) + "\nChoose other file");
        EXPECT_EQ(CheckGroupTableShape(state, t), c.reason ? QString(c.reason) : QString());
        EXPECT_EQ(state.InputStatus, c.reason ? "Error" : "");
    }
}

// An empty cell leaves its dimension out of the object's distances and out of the group mean.
TEST(GroupDistances, EmptyCellMeasuredOverTheOtherDimensions) {
    const DataTable t =
        TableOf({{"0", "1", "0"}, {"0", "-1", "0"}, {"2", nullptr, "6"}, {"4", "1", "0"}, {"4", "-1", "0"}});
    const DistanceOutcome out = ComputeGroupDistances(t, GroupSelection{1, 3, 4, 5});
    ASSERT_TRUE(out.Accepted) << out.Message.toStdString();
    const GroupResults& r = out.Results;
    EXPECT_EQ(r.GroupMeanA, (std::vector<double>{2.0 / 3, 0, 2}));
    // Object 3: dimensions 1 and 3 only.
    EXPECT_NEAR(r.DistanceToA[2], std::hypot(2 - 2.0 / 3, 6 - 2.0), 1e-12);
    EXPECT_NEAR(r.DistanceToB[2], std::hypot(2 - 4.0, 6 - 0.0), 1e-12);
    const double d = std::sqrt(std::pow(2.0 / 3 - 4, 2) + 4);
    EXPECT_NEAR(r.GroupDistance, d, 1e-12);
    const double sa = r.DistanceToA[2] * r.DistanceToA[2], sb = r.DistanceToB[2] * r.DistanceToB[2];
    EXPECT_NEAR(r.PlaneX[2], (sa - sb) / (2 * d), 1e-12);
    EXPECT_NEAR(r.PlaneY[2], std::sqrt(std::fabs(sa - std::pow(r.PlaneX[2] + d / 2, 2))), 1e-12);
}

// The choices the computation cannot take are refused at the click that makes them, before
// any question and with nothing stored.
TEST_F(Spanmeter, ChoicesThatCannotBeComputedAreRefused) {
    const auto mirror = MirrorGroups();
    struct Case {
        DataTable table;
        int step;
        GroupSelection before;
        int click;
        const char* message;
    };
    const Case cases[] = {
        {TableOf({{"0", nullptr, "0"}, {"0", nullptr, "0"}, {"4", "1", "0"}, {"4", "-1", "0"}}),
         2,
         {1, 0, 0, 0},
         2,
         "Group A has no value in dimension (row) 2\nSelect other column"},
        {mirror, 2, {3, 0, 0, 0}, 2, "The last vector can not lie left of the first one\nSelect other column"},
        {TableOf({{"0", "1", "0"}, {"0", "-1", "0"}, {"4", "1", nullptr}, {"4", "-1", nullptr}}),
         4,
         {1, 2, 3, 0},
         4,
         "Group B has no value in dimension (row) 3\nSelect other column"},
        {mirror, 4, {1, 2, 4, 0}, 3, "The last vector can not lie left of the first one\nSelect other column"},
        {TableOf(
             {{"1", "1", "1"}, {"2", "2", "2"}, {"0", "1", "0"}, {"0", "-1", "0"}, {"4", "1", "0"}, {"5", "0", "0"}}),
         4,
         {3, 4, 1, 0},
         6,
         "Group B can not enclose the columns of group A\nSelect other column"},
        {TableOf({{"0", "1", "0"}, {"0", "-1", "0"}, {"1", "0", "0"}, {"-1", "0", "0"}}),
         4,
         {1, 2, 3, 0},
         4,
         "The means of group A and group B are identical (distance 0)\nSelect other column"},
        {TableOf({{"5", "5", "5"}, {"5", "5", "5"}, {"5", "5", "5"}, {"5", "5", "5"}}),
         4,
         {1, 2, 3, 0},
         4,
         "All values of both groups are equal\nSelect other column"},
        {TableOf({{"0", "0", "0"}, {"-1", "0", "0"}, {"4", "0", "0"}, {"5", "0", "0"}}),
         4,
         {1, 2, 3, 0},
         4,
         "All vectors lie on the line through the two group means\nSelect other column"},
        // On the line again, but h comes out near 1E-8 by rounding instead of 0.
        {TableOf({{"0.1", "0.2", "0.3"}, {"0.3", "0.6", "0.9"}, {"0.7", "1.4", "2.1"}, {"1.3", "2.6", "3.9"}}),
         4,
         {1, 2, 3, 0},
         4,
         "All vectors lie on the line through the two group means\nSelect other column"},
    };
    for (const Case& c : cases) {
        GroupSelection g = c.before;
        state.DataWindowStep = c.step;
        prompter.ExpectMessage(c.message);
        EXPECT_EQ(ChooseGroupColumn(state, g, c.table, c.click).Result, GroupClickOutcome::Kind::Refused) << c.message;
        EXPECT_EQ(state.DataWindowStep, c.step) << c.message;
        EXPECT_EQ(g.LastA, c.before.LastA) << c.message;
        EXPECT_EQ(g.LastB, 0) << c.message;
    }
    // Group B to the left of group A is fine as long as it does not enclose it.
    const DataTable t = TableOf({{"4", "1", "0"}, {"4", "-1", "0"}, {"0", "1", "0"}, {"0", "-1", "0"}});
    GroupSelection g{3, 4, 1, 0};
    state.DataWindowStep = 4;
    EXPECT_EQ(Confirm(g, t, 2, "last vector of data group B").Result, GroupClickOutcome::Kind::Complete);
}
