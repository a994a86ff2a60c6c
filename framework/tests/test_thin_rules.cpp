// The lighter rules of a printed table: where they lie is the suite's, their widths 3 and 1.
#include "FlexGrid.h"
#include "PrintThinRules.h"
#include "PrintedTable.h"
#include "RecordingCanvas.h"
#include <gtest/gtest.h>

using namespace qv;

// Draws one frame, one column rule and one row rule on two equal canvases in the same order, so
// that the recorded lines can be compared by index: end points must match, widths must be 3
// against 5.
TEST(ThinRules, SameRulesAsTheSuitesTablesInLighterWidths) {
    FlexGrid grid;
    grid.SetRows(6);
    grid.SetCols(3);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.SetColWidth(-1, 900);
    grid.SetRowHeight(-1, 240);
    TableLayout t;
    t.TableLeft = 1000;
    t.TableRight = 1000 + 3 * 940;
    t.TableTop = 2000;
    t.TableBottom = 2000 + 6 * 240;
    t.FirstColumnBlock = 0;
    t.LastColumn = 2;
    t.LastRow = 4;

    RecordingCanvas light(20000, 20000), plain(20000, 20000);
    light.ScaleTwips();
    plain.ScaleTwips();
    PrintThinTableFrame(light, t);
    EXPECT_EQ(light.DrawWidth, 1); // what follows the frame is thin
    PrintThinColumnRule(light, t, grid, 0);
    PrintThinRowRule(light, t, grid, 1);
    PrintTableFrame(plain, t);
    PrintColumnRule(plain, t, grid, 0);
    PrintRowRule(plain, t, grid, 1);

    const auto a = light.Lines(), b = plain.Lines();
    // Both sizes are asserted, not just expected, because the loop indexes b by the length of a
    // and would read past its end if plain had recorded fewer lines.
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(IsLine(a[i], b[i].x1, b[i].y1, b[i].x2, b[i].y2)) << i;
        EXPECT_EQ(a[i].width, 3) << i;
        EXPECT_EQ(b[i].width, 5) << i;
    }
    EXPECT_EQ(light.DrawWidth, 1);
}
