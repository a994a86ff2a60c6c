// Gridcube's cells: the point-to-cell rule, the collection with its windows, the statistics and
// default bar scales, and the decisions of Number of Cells, the bar dialog and the scale dialog.
#include "ColumnTables.h"
#include "ExactArithmetic.h"
#include "ScriptedPrompter.h"
#include "TestTables.h"
#include "TestTexts.h"
#include "gridcube/Cells.h"
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace qv;
using namespace qv::gridcube;

namespace {

// Checks gridcube's cell computations on bare state, with no window opened. Data enter a test in
// one of two ways: Collect runs a whole table through the collection, which derives the windows
// from the data, while Points fixes both windows at 0 .. 10 and computes the statistics alone, so
// a test can place points on an edge or outside. Prompts are scripted: a test announces the
// messages and inputs it expects before the call that raises them. The tests then read the results
// from the shared state and the grid, which every further call overwrites.
GraphScale Window(double xStart, double xEnd, double yStart, double yEnd) {
    GraphScale g;
    // The range is stored beside the two ends, not derived on reading, so whoever sets an end must
    // set the range with it.
    g.XStart = xStart, g.XEnd = xEnd, g.XRange = xEnd - xStart;
    g.YStart = yStart, g.YEnd = yEnd, g.YRange = yEnd - yStart;
    return g;
}

// GoogleTest builds a new fixture for each test, so the prompter, the state and the grid start
// fresh and nothing carries over from one test to the next.
struct Session : ::testing::Test {
    ScriptedPrompter prompter;
    // Holds on to the prompter it is given; members are built in the order of their declaration,
    // so the prompter has to stand above it.
    SharedState state{prompter};
    GridcubeState grid;
    // A prompt that was announced but never came would otherwise go unnoticed, since the prompter
    // cannot complain about a call that is not made.
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " expected prompts not shown"; }
    // Runs the collection with columns 1, 2 and 3 as x, y and z. The table may be the one already
    // in the state, as the scaling test does with its first call; the assignment is then one to
    // itself.
    CollectionOutcome Collect(const DataTable& t) {
        state.Table = t;
        grid.Points.XColumn = 1, grid.Points.YColumn = 2, grid.Points.ZColumn = 3;
        return CollectCellPoints(state, grid);
    }
    // Points given directly, in a window 0 .. 10 by 0 .. 10.
    void Points(std::vector<std::array<double, 3>> points, int n) {
        // The window is fixed and not fitted to the points, so a point such as (11, 5) really lies
        // outside. With n = 10 a cell is 1 wide, with n = 2 it is 5 wide.
        state.Scale = Window(0, 10, 0, 10);
        grid.CellsPerAxis = n;
        // Clears what an earlier call in the same test left, since the loop below only appends.
        grid.Points = {};
        for (auto [x, y, z] : points) {
            grid.Points.X.push_back(x), grid.Points.Y.push_back(y), grid.Points.Z.push_back(z);
        }
        // The count is a field of its own beside the three vectors and has to be set to match
        // them.
        grid.Points.Count = static_cast<int>(points.size());
        ComputeCellStatistics(state.Scale, grid);
    }
};

// With 10 cells over 0 .. 10 a cell is 1 wide, and the index is the number of whole cells left of
// the point plus 1: 0.999 gives 1, and 1 gives 2. The End itself would give 11 by that rule and is
// taken into cell 10. What lies outside gets 0 or n + 1, however far out it is, so 1E300 gives 11
// and does not overflow an int.
TEST(CellIndexOf, EdgesBelongToTheFirstAndLastCellAndOutsideToNone) {
    const GraphScale g = Window(0, 10, -5, 5);
    const struct {
        double x, y;
        int ix, iy;
        bool inGrid;
    } cases[] = {
        {0, -5, 1, 1, true},                               // the left and bottom edges: the first cells
        {10, 5, 10, 10, true},                             // x and y exactly at End: cell n
        {0.999, 4.999, 1, 10, true},   {1, 0, 2, 6, true}, // a cell's left edge belongs to it
        {-0.001, 0, 0, 6, false},                          // out left
        {10.001, 0, 11, 6, false},                         // out right
        {5, 5.001, 6, 11, false},                          // out top
        {5, -5.001, 6, 0, false},                          // out bottom
        {1E300, -1E300, 11, 0, false},
    };
    // Both indices are checked even when the point is outside, because one axis can be inside
    // while the other is out: (5, 5.001) has a valid ix of 6 and an iy of 11.
    for (const auto& c : cases) {
        const CellIndex at = CellIndexOf(g, 10, c.x, c.y);
        EXPECT_EQ(at.ix, c.ix) << c.x;
        EXPECT_EQ(at.iy, c.iy) << c.y;
        EXPECT_EQ(at.InGrid(10), c.inGrid) << c.x << ", " << c.y;
    }
}

// The lists are columns. Row 3 lacks its y and is dropped whole, so its x of 10 must not widen the
// window: x runs 0 .. 8 and gets 8 / 40 = 0.2 on each side, y runs 1 .. 3 and gets 2 / 40 = 0.05.
TEST_F(Session, TheCollectionTakesCompleteRowsWithWindowsOfAFortiethAndNoSpreadTestOnZ) {
    const CollectionOutcome out =
        Collect(TableOf({{"0", "4", "10", "8"}, {"1", "2", nullptr, "3"}, {"7", "7", "7", "7"}}));
    ASSERT_TRUE(out.Success);
    EXPECT_EQ(grid.Points.Count, 3);
    // Compares the first three entries only, as many as Count says are in use.
    EXPECT_EQ(std::vector<double>(grid.Points.X.begin(), grid.Points.X.begin() + 3), (std::vector<double>{0, 4, 8}));
    const GraphScale& g = state.Scale;
    EXPECT_DOUBLE_EQ(g.XStart, -0.2);
    EXPECT_DOUBLE_EQ(g.XEnd, 8.2);
    EXPECT_DOUBLE_EQ(g.XTick, 2) << "the rule of the three-dimensional displays";
    EXPECT_DOUBLE_EQ(g.YStart, 1 - 0.05);
    EXPECT_DOUBLE_EQ(g.YEnd, 3 + 0.05);
    EXPECT_DOUBLE_EQ(g.YTick, 0.5);
    // All z are 7. The same lack of spread in x or y would end the collection, but z has no window
    // that needs a range.
    EXPECT_EQ(grid.ZMin, 7);
    EXPECT_EQ(grid.ZMax, 7);
    // A successful collection leaves all three displays on and the cells computed, here with the
    // grid's own default of 10 per axis, hence 100 cells.
    EXPECT_TRUE(grid.Display.ShowCounts && grid.Display.ShowMeanBars && grid.Display.ShowSDBars);
    EXPECT_EQ(grid.Cells.size(), 100u);
}

// Each refusal shows its message and sets the step at which the choice resumes: 1 for x, 2 for y.
// In the third case a missing x leaves two complete rows; no single column is to blame, so the
// step stays at 3 and there is no text to proceed with.
TEST_F(Session, AnAxisWithoutSpreadGoesBackToItsStep) {
    const struct {
        DataTable table;
        QString message;
        int step;
        QString proceed;
    } cases[] = {
        {TableOf({{"1", "1", "1"}, {"1", "2", "3"}, {"1", "2", "3"}}),
         "Abscissa range is 0, end of calculations, select other abscissa vector !", 1, "Select column for abscissa x"},
        {TableOf({{"1", "2", "3"}, {"5", "5", "5"}, {"1", "2", "3"}}),
         "Ordinate range is 0, end of calculations, select other ordinate vector !", 2,
         "Column 1 is abscissa x.\nSelect column for ordinate y"},
        {TableOf({{"1", "2", nullptr}, {"5", "6", "7"}, {"1", "2", "3"}}),
         "Less than 3 data points\nChoose other vectors",
         3,
         {}},
    };
    for (const auto& c : cases) {
        // Set anew for each case, because the case before may have moved it to 1 or 2.
        state.DataWindowStep = 3;
        prompter.ExpectMessage(c.message);
        const CollectionOutcome out = Collect(c.table);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(state.DataWindowStep, c.step);
        // A missing text and an empty one compare equal here, which lets the third case be written
        // with an empty entry.
        EXPECT_EQ(out.ProceedText.value_or(QString()), c.proceed);
        EXPECT_EQ(state.MessageAnswer, 0);
    }
}

TEST_F(Session, EachCellHoldsCountMeanAndSampleDeviationOfItsPoints) {
    // Cell (1, 1): z 1 and 3; cell (10, 10): one point on the window's corner; one point outside.
    Points({{0.5, 0.5, 1}, {0.7, 0.2, 3}, {10, 10, 6}, {11, 5, 100}}, 10);
    // The z values 1 and 3 have mean 2 and a sum of squares of 1 + 1 = 2, divided by n - 1 = 1,
    // which gives the SD 1.414214.
    const CellStatistic& two = grid.Cell(1, 1);
    EXPECT_EQ(two.N, 2);
    EXPECT_DOUBLE_EQ(two.Mean, 2);
    EXPECT_NEAR(two.SD, 1.414214, 5e-7);
    const CellStatistic& one = grid.Cell(10, 10);
    EXPECT_EQ(one.N, 1);
    EXPECT_EQ(one.Mean, 6);
    // One point has no sample deviation; the field then holds 0, and only the count tells this
    // from the genuine 0 of equal values.
    EXPECT_EQ(one.SD, 0);
    double total = 0;
    for (const CellStatistic& c : grid.Cells) total += c.N;
    EXPECT_EQ(total, 3) << "the point outside is in no cell";
    EXPECT_EQ(grid.Extremes.MeanMin, 2);
    EXPECT_EQ(grid.Extremes.MeanMax, 6);
    // The 0 stored for the cell of one point must not enter the extremes, or SDMin would be 0 here
    // instead of the root of 2.
    EXPECT_NEAR(grid.Extremes.SDMin, std::sqrt(2.0), 1e-12);
    EXPECT_EQ(grid.Bars.Mean, (BarScale{0, 6, 6}));
    EXPECT_EQ(grid.Bars.SD, (BarScale{0, 6, 6})) << "the SD bar ends at the largest mean too";

    // A second call with a single cell: z 1, 3 and 5 have mean 3 and the SD sqrt((4 + 0 + 4) / 2)
    // = 2. The point (10, 0) lies on the window's corner and still counts.
    Points({{0.5, 0.5, 1}, {9, 9, 3}, {10, 0, 5}}, 1);
    ASSERT_EQ(grid.Cells.size(), 1u);
    EXPECT_EQ(grid.Cell(1, 1).N, 3);
    EXPECT_DOUBLE_EQ(grid.Cell(1, 1).Mean, 3);
    EXPECT_DOUBLE_EQ(grid.Cell(1, 1).SD, 2);
}

// Cells of values 1E9 + 1E-3 u: a plain sum of squares about a rounded mean keeps 8 digits of
// such an SD; the accurate sums keep those of the data.
TEST_F(Session, CellMeansAndDeviationsAgainstExactArithmetic) {
    // A fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    // Near 1E9 neighbouring doubles lie about 1.2E-7 apart, so a spread of 1E-3 covers some 8000
    // steps. The reference is computed from the stored values, so the rounding when the offset is
    // added does not count as an error.
    for (const double offset : {1E9, 1E6, 0.0}) {
        SCOPED_TRACE(offset);
        // Cells (1, 1), (1, 2), (2, 1) and (2, 2) of 5, 2, 7 and 40 points.
        std::vector<std::array<double, 3>> points;
        // The smallest cell has 2 points, so the division by size - 1 below never meets 0.
        // Coordinates fall in 1 .. 4 or 6 .. 9, well off the border between the cells at 5.
        const int counts[2][2] = {{5, 2}, {7, 40}};
        for (int ix = 0; ix < 2; ++ix)
            for (int iy = 0; iy < 2; ++iy)
                for (int k = 0; k < counts[ix][iy]; ++k)
                    points.push_back({1 + 5.0 * ix + 3 * u(rng), 1 + 5.0 * iy + 3 * u(rng), offset + 1E-3 * u(rng)});
        Points(points, 2);
        for (int ix = 1; ix <= 2; ++ix)
            for (int iy = 1; iy <= 2; ++iy) {
                // Gathers a cell's values with the same rule the program uses, so the comparison
                // concerns the arithmetic of the sums and not which cell a point belongs to.
                std::vector<double> z;
                for (const auto& p : points)
                    if (CellIndexOf(state.Scale, 2, p[0], p[1]).ix == ix &&
                        CellIndexOf(state.Scale, 2, p[0], p[1]).iy == iy)
                        z.push_back(p[2]);
                const CellStatistic& c = grid.Cell(ix, iy);
                ASSERT_EQ(c.N, static_cast<double>(z.size()));
                const long double mean = qv::testing::ToLongDouble(qv::testing::ExactMean(z));
                const long double sd =
                    std::sqrt(qv::testing::ToLongDouble(qv::testing::ExactSumOfSquares(z)) / (z.size() - 1));
                // Both bounds are relative. For the mean 1E-15 is only a few units in the last
                // place of a double; the SD is allowed more, since it comes from differences of
                // nearly equal numbers.
                EXPECT_LT(std::fabs(c.Mean - mean) / mean, 1E-15) << ix << iy;
                EXPECT_LT(std::fabs(c.SD - sd) / sd, 1E-12) << ix << iy;
            }
    }
}

// The same file scaled by 1E-60 and by 1E60: the same decisions, the windows, cells and bars
// scaled. A spread of rounding alone (0.1 + 0.2 against 0.3) is none at every scale.
TEST_F(Session, ScaledFilesGiveTheSameDecisionsAndScaledResults) {
    const std::vector<std::vector<double>> accepted = {
        {0.3, 1.7, 2.2, 9.1, 4.4, 4.6, 0.1}, {1, 2, 2.5, 8, 3, 3.2, 0.4}, {5, 7.5, 6, -2, 3.25, 3.5, 4}};
    // 0.1 + 0.2 differs from 0.3 in the last bit alone, by about 5.6E-17, so a plain test for a
    // range of 0 would accept this column.
    const std::vector<std::vector<double>> noAbscissa = {{0.1 + 0.2, 0.3, 0.3}, {1, 2, 3}, {1, 2, 3}};
    const std::vector<std::vector<double>> noOrdinate = {{1, 2, 3}, {0.1 + 0.2, 0.3, 0.3}, {1, 2, 3}};
    state.Table = qv::testing::MakeTable(accepted, 1);
    grid.CellsPerAxis = 3;
    ASSERT_TRUE(Collect(state.Table).Success);
    // Copies, because every later collection overwrites the state and the grid they are compared
    // with.
    const GraphScale plain = state.Scale;
    const GridcubeState cells = grid;
    // The tolerance is relative to the expected value, so it holds at 1E-60 as at 1E60. Where 0 is
    // expected, as for the SD of a cell with one point, only an exact 0 passes.
    const auto near = [](double value, double expected) {
        return std::fabs(value - expected) <= 1E-12 * std::fabs(expected);
    };
    for (const double f : {1E-60, 1E60}) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(Collect(qv::testing::MakeTable(accepted, f)).Success);
        const GraphScale& g = state.Scale;
        // Only the first pair names its type; the braces after it are converted to that type.
        // Every quantity in the list has the unit of a coordinate or of z and so must scale by f
        // itself.
        for (const auto& [value, expected] : {std::pair{g.XStart, plain.XStart},
                                              {g.XEnd, plain.XEnd},
                                              {g.XTick, plain.XTick},
                                              {g.YStart, plain.YStart},
                                              {g.YEnd, plain.YEnd},
                                              {g.YTick, plain.YTick},
                                              {grid.ZMin, cells.ZMin},
                                              {grid.ZMax, cells.ZMax},
                                              {grid.Extremes.MeanMin, cells.Extremes.MeanMin},
                                              {grid.Extremes.MeanMax, cells.Extremes.MeanMax},
                                              {grid.Extremes.SDMin, cells.Extremes.SDMin},
                                              {grid.Extremes.SDMax, cells.Extremes.SDMax},
                                              {grid.Bars.Mean.End, cells.Bars.Mean.End},
                                              {grid.Bars.SD.End, cells.Bars.SD.End}})
            EXPECT_TRUE(near(value, f * expected)) << value << " against " << expected;
        // Stops here on a difference in size, since the loop indexes both vectors by the length of
        // one. Counts, unlike means and deviations, are compared without the factor.
        ASSERT_EQ(grid.Cells.size(), cells.Cells.size());
        for (size_t k = 0; k < cells.Cells.size(); ++k) {
            EXPECT_EQ(grid.Cells[k].N, cells.Cells[k].N) << k;
            EXPECT_TRUE(near(grid.Cells[k].Mean, f * cells.Cells[k].Mean)) << k;
            EXPECT_TRUE(near(grid.Cells[k].SD, f * cells.Cells[k].SD)) << k;
        }
    }
    for (const double f : {1.0, 1E-60, 1E60}) {
        SCOPED_TRACE(f);
        // Two messages in the order of the two calls below: the abscissa's first, then the
        // ordinate's.
        prompter.ExpectMessage("Abscissa range is 0, end of calculations, select other abscissa vector !")
            .ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
        EXPECT_FALSE(Collect(qv::testing::MakeTable(noAbscissa, f)).Success);
        EXPECT_FALSE(Collect(qv::testing::MakeTable(noOrdinate, f)).Success);
    }
    // Finite values whose span is not: no window to draw.
    prompter.ExpectMessage("Abscissa range is too large, end of calculations, select other abscissa vector !");
    // The span of 3E308 exceeds the largest double, about 1.8E308, and overflows to infinity
    // although each value is finite.
    EXPECT_FALSE(Collect(qv::testing::MakeTable({{-1.5E308, 0, 1.5E308}, {1, 2, 3}, {1, 2, 3}}, 1)).Success);
    EXPECT_EQ(state.DataWindowStep, 1);
}

// A positive largest mean gives bars from 0, but here no mean is above 0. In the first case z -4
// and -2 share a cell of mean -3 and the other cell has -1, so the bars run -3 .. -1. Equal means
// of -2 leave no span, and the start moves 1 below them. With no occupied cell the scale is 0 ..
// 1. The SD bar ends at the largest SD, or at 1 where no cell has two points.
TEST_F(Session, BarScalesForMeansNotAbove0KeepARange) {
    const struct {
        std::vector<std::array<double, 3>> points;
        BarScale mean, sd;
    } cases[] = {
        {{{1, 1, -4}, {1, 1, -2}, {9, 9, -1}}, {-3, -1, 2}, {0, std::sqrt(2.0), std::sqrt(2.0)}},
        {{{1, 1, -2}, {9, 9, -2}, {5, 5, -2}}, {-3, -2, 1}, {0, 1, 1}},
        {{{1, 1, 0}, {9, 9, 0}, {5, 5, 0}}, {-1, 0, 1}, {0, 1, 1}},
        {{{11, 1, 3}, {-1, 9, 3}, {5, 12, 3}}, {0, 1, 1}, {0, 1, 1}}, // every point outside
    };
    for (const auto& c : cases) {
        Points(c.points, 10);
        EXPECT_EQ(grid.Bars.Mean, c.mean) << grid.Bars.Mean.Start << " .. " << grid.Bars.Mean.End;
        EXPECT_EQ(grid.Bars.SD, c.sd) << grid.Bars.SD.Start << " .. " << grid.Bars.SD.End;
        EXPECT_GT(grid.Bars.Mean.Range, 0);
        EXPECT_GT(grid.Bars.SD.Range, 0);
    }
}

TEST_F(Session, NumberOfCellsRefusesBelow1AndAbove181AndAnEmptyAnswerKeepsN) {
    Points({{1, 1, 1}, {2, 2, 2}, {9, 9, 3}}, 10);
    const QString prompt = "Current number of cells in one dimension is 10.\n\nEnter new number !";
    EXPECT_EQ(CellCountPrompt(10), prompt);
    // Each refusal brings the same prompt back, still with 10 in it, so no refused number has been
    // taken. The empty answer at last ends the command, which returns false.
    prompter.ExpectInput(prompt, "0")
        .ExpectMessage("Number of cells is to small (< 1)\nEnter other value")
        .ExpectInput(prompt, "182")
        .ExpectMessage("Number of cells is to large (> 181)\nEnter other value")
        .ExpectInput(prompt, "abc")
        .ExpectMessage("Entry 'abc' is not a readable number.*")
        .ExpectInput(prompt, "");
    EXPECT_FALSE(NumberOfCellsCommand(state, grid));
    EXPECT_EQ(grid.CellsPerAxis, 10);
    EXPECT_EQ(state.InputStatus, "");

    // 181 is the largest number accepted, and the cells are computed at once: 181 * 181 = 32761.
    prompter.ExpectInput(prompt, "181");
    EXPECT_TRUE(NumberOfCellsCommand(state, grid));
    EXPECT_EQ(grid.CellsPerAxis, 181);
    EXPECT_EQ(grid.Cells.size(), 181u * 181u);
    // 0.6 is below 1 and yet accepted as 1 cell, so the number is made whole before the lower
    // limit is tested.
    EXPECT_EQ(CheckCellCount(0.6).Cells, 1);
}

// The result is the message of refusal, or nothing when the entries are taken. Equal ends such as
// 2 and 2 are refused like reversed ones, and the SD scale starts at 0, so its end must be above
// 0.
TEST(BarEntries, AreCheckedAllBeforeAnyIsTaken) {
    const BarScales before{{0, 6, 6}, {0, 6, 6}};
    const struct {
        double from, to, sdTo;
        QString message;
    } refused[] = {
        {2, 2, 3, "Entry for MEANS TO is to small. Try again"},
        {1, 5, 0, "Entry for STD. DEV. TO is to small. Try again"},
        {1, 5, -1, "Entry for STD. DEV. TO is to small. Try again"},
    };
    for (const auto& c : refused) {
        // A fresh copy for each case, so that a change let through by one refusal cannot hide in
        // the next.
        BarScales bars = before;
        EXPECT_EQ(ApplyBarEntries(bars, c.from, c.to, c.sdTo).value_or(QString()), c.message);
        EXPECT_EQ(bars.Mean, before.Mean) << "a from and to read before the refusal are not kept";
        EXPECT_EQ(bars.SD, before.SD);
    }
    BarScales bars = before;
    // False means that no message came back. The range follows from the new ends: 4 - (-1) = 5.
    EXPECT_FALSE(ApplyBarEntries(bars, -1, 4, 2));
    EXPECT_EQ(bars.Mean, (BarScale{-1, 4, 5}));
    EXPECT_EQ(bars.SD, (BarScale{0, 2, 2}));
}

// The entries stand as x from and to, y from and to, x tick and y tick. A tick must lie between a
// twentieth of its range and the whole: 0.4 is below 10 / 20 = 0.5, and 6 is above the y range of
// 5.
TEST(CellScaleEntries, ChangeBothWindowsTogetherOnlyWhenAllPass) {
    GraphScale before = Window(0, 10, 0, 5);
    before.XTick = 2, before.YTick = 1;
    const struct {
        AxisEntries e;
        QString message;
    } refused[] = {
        {{0, 0, 0, 5, 1, 1}, "Entry for ABSCISSA TO is to small. Try again"},
        {{0, 10, 5, 4, 1, 1}, "Entry for ORDINATE TO is to small. Try again"},
        {{0, 10, 0, 5, 0.4, 1}, "Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again"},
        {{0, 10, 0, 5, 1, 6}, "Entry for TIC INTERVAL ORDINATE is to small or to high. Try again"},
    };
    for (const auto& c : refused) {
        GraphScale g = before;
        EXPECT_EQ(ApplyCellScaleEntries(g, c.e).value_or(QString()), c.message);
        EXPECT_EQ(g.XStart, before.XStart);
        EXPECT_EQ(g.XEnd, before.XEnd);
        EXPECT_EQ(g.YEnd, before.YEnd);
        EXPECT_EQ(g.XTick, before.XTick);
    }
    // Ticks of a twentieth of the range and of the whole range are taken.
    GraphScale g = before;
    // 2 / 20 = 0.1 is just large enough for x. For y, 2.3 - 2 comes out a few units in the last
    // place below 0.3, so a tick of 0.3 is slightly above the computed range; the upper limit has
    // to allow for that rounding.
    EXPECT_FALSE(ApplyCellScaleEntries(g, {-1, 1, 2, 2.3, 0.1, 0.3}));
    EXPECT_EQ(g.XRange, 2);
    EXPECT_DOUBLE_EQ(g.YRange, 0.3);
    EXPECT_EQ(g.XTick, 0.1);
    EXPECT_EQ(g.YTick, 0.3);
}

} // namespace
