// The group choice, the group means and distances, the projection plane and the scales.
#include "ExactArithmetic.h"
#include "GraphArithmetic.h"
#include "ScriptedPrompter.h"
#include "SpanmeterFixtures.h"
#include "spanmeter/Distances.h"
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace qv;
using namespace qv::spanmeter;
using namespace qv::spanmeter::testing;

namespace {

// Gives each test its own state and scripted answers. The prompter is declared before the state
// because the state is constructed with it. TearDown fails a test whose expected prompts were not
// all shown, so a question that silently disappears is noticed too.
struct Spanmeter : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }

    // Clicks a column and confirms it.
    GroupClickOutcome Confirm(GroupSelection& g, const DataTable& t, int c, const QString& what) {
        // The answer has to be scripted before the click, because the question is asked during the
        // call.
        prompter.ExpectMessage(QString("Confirm column %1 as %2").arg(c).arg(what), AnswerYes);
        return ChooseGroupColumn(state, g, t, c);
    }
};

// The expected pair comes first and the actual pair second; what names the axis in a failure.
void ExpectAxis(double start, double end, double actualStart, double actualEnd, const char* what) {
    EXPECT_NEAR(actualStart, start, 1e-12) << what;
    EXPECT_NEAR(actualEnd, end, 1e-12) << what;
}

} // namespace

// Walks through one whole choice with groups simple enough to check by hand: the prompts of the
// first three clicks, then the results that the fourth click delivers, down to the scales of all
// three graphs.
TEST_F(Spanmeter, MirrorGroupsThroughTheFourSteps) {
    const DataTable t = MirrorGroups();
    GroupSelection g;
    // The clicks are interpreted by this step. It is set once here, and the confirmed clicks must
    // advance it themselves for the later prompts to match.
    state.DataWindowStep = 1;
    EXPECT_EQ(Confirm(g, t, 1, "first vector of data group A").ProceedText,
              "Column 1 is first vector of data group A.\nSelect column for last vector of data group A");
    EXPECT_EQ(Confirm(g, t, 2, "last vector of data group A").ProceedText,
              "Columns 1 - 2 are vectors of data group A.\nSelect column for first vector of data group B");
    EXPECT_EQ(Confirm(g, t, 3, "first vector of data group B").ProceedText,
              "Column 3 is first vector of data group B.\nSelect column for last vector of data group B");
    // The last confirmation also runs the computation, so its outcome carries the results instead
    // of a further prompt.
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
    // Objects 1 and 2 lie 1 away from A's mean at the origin. Objects 3 and 4 at (4, 1, 0) and (4,
    // -1, 0) are sqrt(16 + 1) away from it.
    const double dA[] = {1, 1, std::sqrt(17.0), std::sqrt(17.0)};
    // p = (dA^2 - dB^2) / 2D, for object 1 (1 - 17) / 8 = -2, which is exactly the place of A's
    // mean in the plane.
    const double p[] = {-2, -2, 2, 2};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(r.DistanceToA[j], dA[j], 1e-12) << j;
        // Reading the list backwards gives the distances to B, since the groups mirror each other:
        // object 1 is as far from B as object 4 is from A.
        EXPECT_NEAR(r.DistanceToB[j], dA[3 - j], 1e-12) << j;
        EXPECT_NEAR(r.PlaneX[j], p[j], 1e-12) << j;
        EXPECT_NEAR(r.PlaneY[j], 1, 1e-12) << j; // mirror images share h
    }
    // The square root of 17 to six decimals, with half a unit of the last one as tolerance.
    EXPECT_NEAR(r.DistanceToB[0], 4.123106, 5e-7);

    // Raw data: dimensions 0 .. 4 and values -1 .. 4, each with a twentieth as margin; the plane
    // from -2 to 2 and 0 to 1 with margins; the contributions from 0 to 4 exactly, 0 .. 16 in y.
    ExpectAxis(-0.2, 4.2, r.RawScale.XStart, r.RawScale.XEnd, "raw x");
    ExpectAxis(-1.25, 4.25, r.RawScale.YStart, r.RawScale.YEnd, "raw y");
    ExpectAxis(-2.2, 2.2, r.DistanceScale.XStart, r.DistanceScale.XEnd, "plane x");
    ExpectAxis(-0.05, 1.05, r.DistanceScale.YStart, r.DistanceScale.YEnd, "plane y");
    // Compared exactly, because this axis runs from 0 to D = 4 without the margin that the other
    // axes have.
    EXPECT_EQ(r.ContributionScale.XStart, 0);
    EXPECT_EQ(r.ContributionScale.XEnd, 4);
    EXPECT_EQ(r.ContributionScale.XRange, 4);
    EXPECT_EQ(r.ContributionScale.XTick, TickInterval(4));
    ExpectAxis(-0.8, 16.8, r.ContributionScale.YStart, r.ContributionScale.YEnd, "contribution y");
    EXPECT_DOUBLE_EQ(r.RawScale.XRange, 4.4);
    // The tick is derived from the range including margins: 4.25 + 1.25 = 5.5, not the 5 of the
    // data.
    EXPECT_EQ(r.RawScale.YTick, TickInterval(5.5));
}

// Starts directly at a given step with a partly filled selection, clicks a column that cannot be
// taken, and checks that both step and selection are as before. Only the refusal is scripted, so
// no confirmation is expected.
TEST_F(Spanmeter, DocumentedRefusalsKeepTheStep) {
    const DataTable t =
        TableOf({{"0", "1", "0"}, {"0", "-1", "0"}, {"1", "2", "3"}, {"4", "1", "0"}, {"4", "-1", "0"}});
    struct Case {
        int step;
        // The four numbers are FirstA, LastA, FirstB and LastB; 0 stands for a column not chosen
        // yet.
        GroupSelection before;
        int click;
        const char* message;
    };
    // Group A's first and last columns are both tried as the start of B, so the range test has to
    // include its ends. The texts at step 3 and step 4 differ by a full stop after "group A".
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
        // LastB is 0 at the start of all these cases, so a refused fourth click must not leave its
        // column behind.
        EXPECT_EQ(g.LastB, 0);
    }
    // No keeps the step and stores nothing.
    GroupSelection g{1, 0, 0, 0};
    // Column 2 would be a valid end for a group starting at 1, so the answer alone decides here.
    state.DataWindowStep = 2;
    prompter.ExpectMessage("Confirm column 2 as last vector of data group A", AnswerNo);
    EXPECT_EQ(ChooseGroupColumn(state, g, t, 2).Result, GroupClickOutcome::Kind::Declined);
    EXPECT_EQ(g.LastA, 0);
    EXPECT_EQ(state.DataWindowStep, 2);
}

// Three rows and four columns are the smallest table accepted. With both too small, as in 2 by 3,
// the missing columns are the reason reported.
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
        // Cleared for each case, so that "Error" from the case before cannot satisfy the check
        // below.
        state.InputStatus = QString();
        // The message shown asks for another file, while the returned reason is the first line
        // alone.
        if (c.reason) prompter.ExpectMessage(QString(c.reason) + "\nChoose other file");
        EXPECT_EQ(CheckGroupTableShape(state, t), c.reason ? QString(c.reason) : QString());
        EXPECT_EQ(state.InputStatus, c.reason ? "Error" : "");
    }
}

// An empty cell leaves its dimension out of the object's distances and out of the group mean.
TEST(GroupDistances, EmptyCellMeasuredOverTheOtherDimensions) {
    // Object 3 has no value in dimension 2; its other two values are chosen so that it pulls A's
    // mean away from the origin.
    const DataTable t =
        TableOf({{"0", "1", "0"}, {"0", "-1", "0"}, {"2", nullptr, "6"}, {"4", "1", "0"}, {"4", "-1", "0"}});
    const DistanceOutcome out = ComputeGroupDistances(t, GroupSelection{1, 3, 4, 5});
    ASSERT_TRUE(out.Accepted) << out.Message.toStdString();
    const GroupResults& r = out.Results;
    // Each mean is divided by the number of values present: (0 + 0 + 2) / 3 and (0 + 0 + 6) / 3,
    // but (1 - 1) / 2 in dimension 2, where object 3 does not count.
    EXPECT_EQ(r.GroupMeanA, (std::vector<double>{2.0 / 3, 0, 2}));
    // Object 3: dimensions 1 and 3 only.
    EXPECT_NEAR(r.DistanceToA[2], std::hypot(2 - 2.0 / 3, 6 - 2.0), 1e-12);
    EXPECT_NEAR(r.DistanceToB[2], std::hypot(2 - 4.0, 6 - 0.0), 1e-12);
    // The gap between the means still covers all dimensions. The 4 under the root is the squared
    // gap of 2 in dimension 3, and the result is about 3.887.
    const double d = std::sqrt(std::pow(2.0 / 3 - 4, 2) + 4);
    EXPECT_NEAR(r.GroupDistance, d, 1e-12);
    const double sa = r.DistanceToA[2] * r.DistanceToA[2], sb = r.DistanceToB[2] * r.DistanceToB[2];
    EXPECT_NEAR(r.PlaneX[2], (sa - sb) / (2 * d), 1e-12);
    // With dA^2 = 160/9 and dB^2 = 40, p is about -2.858 and h about 4.116. The absolute value is
    // needed in general: an object measured over fewer dimensions than D need not form a closed
    // triangle with the two means, and the difference can then turn negative.
    EXPECT_NEAR(r.PlaneY[2], std::sqrt(std::fabs(sa - std::pow(r.PlaneX[2] + d / 2, 2))), 1e-12);
}

namespace {
// A table of the doubles as they are (columns as in TableOf).
DataTable RealTable(const std::vector<std::vector<double>>& columns) {
    DataTable t;
    t.Resize(static_cast<int>(columns.front().size()), static_cast<int>(columns.size()));
    for (int c = 1; c <= t.ColumnCount; ++c)
        for (int r = 1; r <= t.RowCount; ++r) t.At(c, r) = Cell::FromReal(columns[c - 1][r - 1]);
    return t;
}
} // namespace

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
    // The order of the checks shows in the cases. Four equal columns also have identical means,
    // yet the message about equal values is the one expected. In the enclosing case A is columns 3
    // - 4 and B would run from 1 to 6. In the last case 1.5E308 and -1.5E308 are valid doubles,
    // but their difference exceeds the largest double, about 1.8E308.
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
        // Finite values whose span is not: no axis to draw them on.
        {RealTable({{1.5E308, 0, 0}, {-1.5E308, 1, 0}, {1E308, 0, 1}, {-1E308, 2, 0}}),
         4,
         {1, 2, 3, 0},
         4,
         "The values are too large to compute the distances\nSelect other column"},
    };
    for (const Case& c : cases) {
        GroupSelection g = c.before;
        state.DataWindowStep = c.step;
        // Only the refusal is scripted, which also proves that no confirmation comes before it.
        prompter.ExpectMessage(c.message);
        EXPECT_EQ(ChooseGroupColumn(state, g, c.table, c.click).Result, GroupClickOutcome::Kind::Refused) << c.message;
        EXPECT_EQ(state.DataWindowStep, c.step) << c.message;
        // A refused click at step 2 must leave LastA at 0, and one at step 4 must leave the
        // finished group A as it was.
        EXPECT_EQ(g.LastA, c.before.LastA) << c.message;
        EXPECT_EQ(g.LastB, 0) << c.message;
    }
    // Group B to the left of group A is fine as long as it does not enclose it.
    const DataTable t = TableOf({{"4", "1", "0"}, {"4", "-1", "0"}, {"0", "1", "0"}, {"0", "-1", "0"}});
    // B becomes columns 1 - 2 and A is 3 - 4, the mirror example with the groups exchanged.
    GroupSelection g{3, 4, 1, 0};
    state.DataWindowStep = 4;
    EXPECT_EQ(Confirm(g, t, 2, "last vector of data group B").Result, GroupClickOutcome::Kind::Complete);
}

namespace {

// M dimensions (rows) of countA + countB objects (columns): offset + spread u, u from a fixed
// seed in [0, 1), group B's values a spread higher in every other dimension.
DataTable OffsetGroups(double offset, double spread, int m, int countA, int countB) {
    // The fixed seed repeats the same table on each run, so a failure can be reproduced.
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(0, 1);
    DataTable t;
    t.Resize(m, countA + countB);
    for (int c = 1; c <= t.ColumnCount; ++c)
        for (int i = 1; i <= m; ++i) {
            // Applies to dimensions 1, 3, 5 and so on of group B. It keeps the two means clearly
            // apart: with a spread of 1, B lies in 1 to 2 there and A in 0 to 1.
            const double shift = c > countA && i % 2 == 1 ? 1 : 0;
            t.At(c, i) = Cell::FromReal(offset + spread * (u(rng) + shift));
        }
    return t;
}

// Works on its own copy of the table, so the caller's stays as it is. Missing cells stay missing
// instead of becoming 0.
DataTable ScaledTable(DataTable t, double factor) {
    for (int c = 1; c <= t.ColumnCount; ++c)
        for (int i = 1; i <= t.RowCount; ++i)
            if (!t.At(c, i).IsMissing()) t.At(c, i) = Cell::FromReal(NumericValue(t.At(c, i)) * factor);
    return t;
}

// Returns the values present in columns first to last of one row, both ends included. The list is
// shorter than the span when cells are missing.
std::vector<double> RowValues(const DataTable& t, int row, int first, int last) {
    std::vector<double> v;
    for (int c = first; c <= last; ++c)
        if (!t.At(c, row).IsMissing()) v.push_back(NumericValue(t.At(c, row)));
    return v;
}

// The distances of exact arithmetic on the same doubles: the group means as rationals, every
// square sum exact; only the square roots are taken in long double.
struct ExactDistances {
    long double D = 0;
    // dA, dB, p and h have one entry per object, group A's before group B's; gap has one per
    // dimension.
    std::vector<long double> dA, dB, p, h, gap;
};

// Serves as the reference for the computed results. Sums, means and squares are kept as rationals,
// so rounding enters only on conversion to long double and in the steps after it. The two means
// must differ, because d2 is a divisor below.
ExactDistances Exactly(const DataTable& t, const GroupSelection& g) {
    using qv::testing::Exact;
    using qv::testing::ExactMean;
    using qv::testing::ToLongDouble;
    std::vector<mpq_class> a, b;
    mpq_class d2 = 0;
    ExactDistances e;
    for (int i = 1; i <= t.RowCount; ++i) {
        a.push_back(ExactMean(RowValues(t, i, g.FirstA, g.LastA)));
        b.push_back(ExactMean(RowValues(t, i, g.FirstB, g.LastB)));
        // Subtracting rationals loses no digits, however close the two means are compared with
        // their size.
        const mpq_class gap = a.back() - b.back();
        d2 += gap * gap;
        // The gap is stored without its sign, as MeanGap is: means 0 and 4 give 4.
        e.gap.push_back(std::fabs(ToLongDouble(gap)));
    }
    e.D = std::sqrt(ToLongDouble(d2));
    // Visiting A's range before B's gives the order of the result lists, even where B's columns
    // lie left of A's.
    for (const auto& [first, last] : {std::pair{g.FirstA, g.LastA}, std::pair{g.FirstB, g.LastB}})
        for (int c = first; c <= last; ++c) {
            mpq_class sa = 0, sb = 0;
            for (int i = 1; i <= t.RowCount; ++i) {
                // A missing cell drops out of both sums, while d2 keeps that dimension.
                if (t.At(c, i).IsMissing()) continue;
                const mpq_class v = Exact(NumericValue(t.At(c, i)));
                sa += (v - a[i - 1]) * (v - a[i - 1]);
                sb += (v - b[i - 1]) * (v - b[i - 1]);
            }
            // p = (dA^2 - dB^2)/2D; h^2 = dA^2 - (p + D/2)^2 = dA^2 - (dA^2 - dB^2 + D^2)^2 / 4D^2.
            const mpq_class q = sa - sb + d2;
            // Since p + D/2 = q / 2D, its square is q^2 / 4D^2 and no root is needed before this
            // point. For object 1 of the mirror groups q = 1 - 17 + 16 = 0, so h^2 = 1.
            const mpq_class h2 = sa - q * q / (4 * d2);
            e.dA.push_back(std::sqrt(ToLongDouble(sa)));
            e.dB.push_back(std::sqrt(ToLongDouble(sb)));
            e.p.push_back(ToLongDouble(sa - sb) / (2 * e.D));
            // Takes the absolute value for objects with missing cells, whose h^2 can be negative.
            e.h.push_back(std::sqrt(std::fabs(ToLongDouble(h2))));
        }
    return e;
}

} // namespace

// Objects near 1E6 that differ by 1E-3: the difference of two rounded means near 1E6 keeps 7
// digits of a gap of 1E-3; taken about a centre per dimension it keeps the digits of the data.
TEST(GroupDistances, OffsetDataAgainstExactArithmetic) {
    // The plain case without an offset shows whether a failure comes from the large offset or from
    // the formulas themselves.
    const struct {
        const char* name;
        double offset, spread;
    } cases[] = {{"1E6 + 1E-3", 1E6, 1E-3}, {"1E9 + 1E-3", 1E9, 1E-3}, {"plain", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataTable t = OffsetGroups(c.offset, c.spread, 6, 4, 5);
        // Matches the four and five columns generated above; the two have to be changed together.
        const GroupSelection g{1, 4, 5, 9};
        const DistanceOutcome out = ComputeGroupDistances(t, g);
        ASSERT_TRUE(out.Accepted) << out.Message.toStdString();
        const GroupResults& r = out.Results;
        const ExactDistances e = Exactly(t, g);
        // Divides by the exact value, so it suits D and the distances but not quantities that may
        // be 0, such as a place in the plane.
        const auto relative = [](long double value, long double exact) {
            return static_cast<double>(std::fabs(value - exact) / std::fabs(exact));
        };
        EXPECT_LT(relative(r.GroupDistance, e.D), 1E-12);
        for (size_t j = 0; j < e.dA.size(); ++j) {
            EXPECT_LT(relative(r.DistanceToA[j], e.dA[j]), 1E-12) << j;
            EXPECT_LT(relative(r.DistanceToB[j], e.dB[j]), 1E-12) << j;
            // The place in the plane against the distance between the means.
            EXPECT_LT(std::fabs(r.PlaneX[j] - e.p[j]) / e.D, 1E-12) << j;
            EXPECT_LT(std::fabs(r.PlaneY[j] - e.h[j]) / e.D, 1E-12) << j;
        }
        // In the even dimensions the groups are not shifted and a gap can be close to 0, so the
        // error is measured against D instead of the gap itself.
        for (size_t i = 0; i < e.gap.size(); ++i) EXPECT_LT(std::fabs(r.MeanGap[i] - e.gap[i]) / e.D, 1E-12) << i;
    }
}

// The same tables scaled by 1E-60 and by 1E60: the same decisions, the results scaled.
TEST(GroupDistances, ScaledTablesGiveTheSameDecisionsAndScaledResults) {
    const GroupSelection g{1, 2, 3, 4};
    const struct {
        const char* name;
        DataTable table;
        GroupSelection groups;
        // Null means that the table must be accepted.
        const char* refusal;
    } cases[] = {
        {"accepted", OffsetGroups(0, 1, 5, 3, 4), {1, 3, 4, 7}, nullptr},
        {"with an empty cell",
         TableOf({{"0", "1", "0"}, {"0", "-1", "0"}, {"2", nullptr, "6"}, {"4", "1", "0"}, {"4", "-1", "0"}}),
         {1, 3, 4, 5},
         nullptr},
        // Means that differ only by the rounding of 0.1 + 0.2.
        {"identical means", TableOf({{"0.1", "1", "0"}, {"0.2", "-1", "0"}, {"0.3", "0", "0"}, {"0", "0", "0"}}), g,
         "The means of group A and group B are identical (distance 0)\nSelect other column"},
        {"all equal", TableOf({{"5", "5", "5"}, {"5", "5", "5"}, {"5", "5", "5"}, {"5", "5", "5"}}), g,
         "All values of both groups are equal\nSelect other column"},
        {"on the line",
         TableOf({{"0.1", "0.2", "0.3"}, {"0.3", "0.6", "0.9"}, {"0.7", "1.4", "2.1"}, {"1.3", "2.6", "3.9"}}), g,
         "All vectors lie on the line through the two group means\nSelect other column"},
    };
    // The tolerance is relative to the expected value; an expected 0 therefore has to be met
    // exactly.
    const auto near = [](double value, double expected) {
        return std::fabs(value - expected) <= 1E-12 * std::fabs(expected);
    };
    for (const auto& c : cases) {
        const DistanceOutcome plain = ComputeGroupDistances(c.table, c.groups);
        // The factors are far from 1, yet their squares 1E-120 and 1E120 still fit a double. A
        // decision made against a fixed threshold instead of the size of the data would change
        // here.
        for (const double factor : {1E-60, 1E60}) {
            SCOPED_TRACE(std::string(c.name) + (factor < 1 ? " by 1E-60" : " by 1E60"));
            const DistanceOutcome scaled = ComputeGroupDistances(ScaledTable(c.table, factor), c.groups);
            // The scaled decision is compared with the unscaled one first, then with the case, so
            // a wrong expectation and a dependence on scale can be told apart.
            ASSERT_EQ(scaled.Accepted, plain.Accepted) << scaled.Message.toStdString();
            ASSERT_EQ(scaled.Accepted, c.refusal == nullptr) << scaled.Message.toStdString();
            if (c.refusal) {
                EXPECT_EQ(scaled.Message, c.refusal);
                EXPECT_EQ(plain.Message, c.refusal);
                // A refusal has no results to compare.
                continue;
            }
            const GroupResults &r = plain.Results, &s = scaled.Results;
            EXPECT_TRUE(near(s.GroupDistance, factor * r.GroupDistance));
            // Pairs of pointers let one loop compare all these lists without copying them.
            const std::pair<const std::vector<double>*, const std::vector<double>*> lists[] = {
                {&r.GroupMeanA, &s.GroupMeanA},
                {&r.GroupMeanB, &s.GroupMeanB},
                {&r.MeanGap, &s.MeanGap},
                {&r.DistanceToA, &s.DistanceToA},
                {&r.DistanceToB, &s.DistanceToB}};
            for (const auto& [from, to] : lists) {
                ASSERT_EQ(from->size(), to->size());
                // Scaling by a power of ten rounds each cell, so equality cannot be expected. The
                // results are divided back and held against D, because single means and gaps may
                // be close to 0.
                for (size_t k = 0; k < from->size(); ++k)
                    EXPECT_NEAR((*to)[k] / factor, (*from)[k], 1E-12 * r.GroupDistance) << k;
            }
            for (size_t j = 0; j < r.PlaneX.size(); ++j) {
                EXPECT_NEAR(s.PlaneX[j] / factor, r.PlaneX[j], 1E-12 * r.GroupDistance) << j;
                EXPECT_NEAR(s.PlaneY[j] / factor, r.PlaneY[j], 1E-12 * r.GroupDistance) << j;
            }
            // The value axes scale with the data; the dimension axes stay.
            const double y[] = {r.RawScale.YStart,      r.RawScale.YEnd,      r.RawScale.YTick,
                                r.DistanceScale.XStart, r.DistanceScale.XEnd, r.DistanceScale.XTick,
                                r.DistanceScale.YEnd};
            const double ys[] = {s.RawScale.YStart,      s.RawScale.YEnd,      s.RawScale.YTick,
                                 s.DistanceScale.XStart, s.DistanceScale.XEnd, s.DistanceScale.XTick,
                                 s.DistanceScale.YEnd};
            for (size_t k = 0; k < std::size(y); ++k) EXPECT_TRUE(near(ys[k], factor * y[k])) << k;
            // This axis shows squared lengths and therefore grows with the square of the factor:
            // 1E60 in the data gives 1E120 here.
            EXPECT_TRUE(near(s.ContributionScale.YEnd, factor * factor * r.ContributionScale.YEnd));
            // The dimension numbers do not depend on the values, so these fields must agree
            // exactly.
            EXPECT_EQ(s.RawScale.XEnd, r.RawScale.XEnd);
            EXPECT_EQ(s.ContributionScale.XTick, r.ContributionScale.XTick);
        }
    }
}
