// The drawing of the cells: bars as high as their scales say, none in empty cells, and only the
// grid when all three displays are off.
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "gridcube/CellDrawing.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::gridcube;

namespace {

struct Drawing : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    GridcubeState grid;
    // A 0 .. 10 window in two cells per axis, with the points given.
    void Points(std::vector<std::array<double, 3>> points) {
        state.Table.Resize(1, 3);
        GraphScale& g = state.Scale;
        g.XStart = 0, g.XEnd = 10, g.XRange = 10, g.XTick = 2;
        g.YStart = 0, g.YEnd = 10, g.YRange = 10, g.YTick = 2;
        grid.CellsPerAxis = 2;
        grid.Points = {};
        grid.Points.XColumn = 1, grid.Points.YColumn = 2, grid.Points.ZColumn = 3;
        for (auto [x, y, z] : points)
            grid.Points.X.push_back(x), grid.Points.Y.push_back(y), grid.Points.Z.push_back(z);
        grid.Points.Count = static_cast<int>(points.size());
        ComputeCellStatistics(state.Scale, grid);
    }
    std::vector<RecordingCanvas::Call> Bars() {
        RecordingCanvas c;
        SetCellGraphScale(c, state.Scale);
        DrawCellGrid(c, state, grid, 0.5, 9000, 1);
        std::vector<RecordingCanvas::Call> filled;
        for (const auto& b : c.Boxes())
            if (b.filled) filled.push_back(b);
        return filled;
    }
};

TEST_F(Drawing, BarsFollowTheirScalesAndEmptyCellsHaveNone) {
    // All means negative: the mended scale runs from the smallest to the largest mean.
    Points({{1, 1, -4}, {1, 1, -2}, {9, 9, -1}});
    ASSERT_EQ(grid.Bars.Mean, (BarScale{-3, -1, 2}));
    const auto bars = Bars();
    // Cell (1, 1): the mean at Start gives no bar, its SD of 1.414 over a scale 0 .. 1.414 a full
    // one; cell (2, 2): the mean at End a full bar, one point no SD bar; the empty cells nothing.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0].y2 - bars[0].y1, 5, 1e-9);
    EXPECT_EQ(bars[0].color, RGB(128, 128, 128));
    EXPECT_NEAR(bars[0].x1, 5 - 0.5, 1e-9) << "beside the mean bar's zone";
    EXPECT_NEAR(bars[1].y2 - bars[1].y1, 5, 1e-9);
    EXPECT_EQ(bars[1].color, ColorBlack);

    grid.Bars.Mean = {-10, -6, 4}; // every mean above End: the whole cell height
    grid.Bars.SD = {5, 6, 1};      // every SD below Start: none
    const auto full = Bars();
    ASSERT_EQ(full.size(), 2u);
    for (const auto& b : full) EXPECT_NEAR(b.y2 - b.y1, 5, 1e-9);

    grid.Display = {false, false, false, false};
    RecordingCanvas c;
    SetCellGraphScale(c, state.Scale);
    DrawCellGrid(c, state, grid, 0.5, 9000, 1);
    EXPECT_TRUE(c.Boxes().empty());
    EXPECT_EQ(c.FindText(" 2"), nullptr);
    EXPECT_FALSE(c.Lines().empty()) << "frame, ticks, grid and bar zones stay";
}

} // namespace
