// The clipboard pictures of two kinds of table that several programs copy: one title merged over
// all value columns, and one header row over the values.
#include "ClipboardPictures.h"
#include "DrawCentredHeaderTable.h"
#include "DrawMergedTitleTable.h"
#include "DrawOneHeaderTable.h"
#include "FlexGrid.h"
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include <gtest/gtest.h>
#include <memory>

using namespace qv;

namespace {

// Every cell gets a text of its own, such as "r2c1" for row 2, column 1, so a search of the drawn
// texts finds exactly one cell until a test overwrites some. The index -1 gives all rows the
// height 240 from which the tests work out their y positions.
std::unique_ptr<FlexGrid> Grid(const std::vector<int>& widths, int rows) {
    auto g = std::make_unique<FlexGrid>();
    g->SetCols(static_cast<int>(widths.size()));
    g->SetRows(rows);
    g->SetGridFont({"Arial", 10, false, false});
    for (size_t c = 0; c < widths.size(); ++c) g->SetColWidth(static_cast<int>(c), widths[c]);
    g->SetRowHeight(-1, 240);
    for (int r = 0; r < rows; ++r)
        for (size_t c = 0; c < widths.size(); ++c)
            g->SetTextMatrix(r, static_cast<int>(c), QString("r%1c%2").arg(r).arg(c));
    return g;
}

// Members are built in the order they are declared: the state takes the prompter and the picture
// takes the canvas, so each must stay below what it refers to. No test here scripts a prompt.
struct TableKinds : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    RecordingCanvas canvas{20000, 20000};
    TablePicture picture{canvas, [](int, int) {}};
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
};

} // namespace

TEST_F(TableKinds, TheMergedTitleStandsOnceOverTheValueColumnsWithNoRuleThroughIt) {
    // Column 0 ends at 70 + 1500 = 1570; the six value columns add 4800, so the right edge is 70 +
    // 6300 = 6370.
    auto grid = Grid({1500, 800, 800, 800, 800, 800, 800}, 7);
    // The title stands in all six cells of row 0, yet the picture must show it once.
    for (int c = 1; c <= 6; ++c) grid->SetTextMatrix(0, c, "the title");
    ASSERT_TRUE(DrawTablePicture(state, *grid, MergedTitleTableOf(*grid), picture));
    EXPECT_EQ(canvas.TextStrings().count("the title"), 1);
    const RecordingCanvas::Call* title = canvas.FindText("the title");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x1, 70 + 1500 + (4800 - canvas.TextWidth("the title")) / 2);
    EXPECT_DOUBLE_EQ(title->y1, 70) << "row 0 on the frame's top line";

    const auto lines = canvas.Lines();
    const double top = 70, row1 = 70 + 240, bottom = 70 + 7 * 240;
    // Boundaries run from x = 2370 to 5570. The one after column 6 is left out because it is the
    // table's right edge.
    for (int c = 1; c <= 5; ++c) {
        const double x = 70 + 1500 + 800 * c;
        EXPECT_TRUE(HasLine(lines, x, row1, x, bottom, 1)) << c;
        EXPECT_FALSE(HasLine(lines, x, top, x, bottom, 1)) << c;
    }
    EXPECT_TRUE(HasLine(lines, 1570, top, 1570, bottom, 2)) << "thick after column 0";
    for (int row : {0, 1})
        EXPECT_TRUE(HasLine(lines, 70, top + 240 * (row + 1), 70 + 6300, top + 240 * (row + 1), 2)) << row;
    // The thin rule at y = 790 stops at 6350, 20 short of the edge that the thick rules reach.
    EXPECT_TRUE(HasLine(lines, 70, top + 240 * 3, 70 + 6300 - 20, top + 240 * 3, 1)) << "thin under row 2";
}

TEST_F(TableKinds, OneHeaderRowIsRuledThickUnderItAndAfterTheNames) {
    auto grid = Grid({1500, 1000, 1000}, 4);
    ASSERT_TRUE(DrawTablePicture(state, *grid, OneHeaderTableOf(*grid), picture));
    EXPECT_DOUBLE_EQ(canvas.FindText("r0c1")->y1, 90) << "the header row just under the frame";
    const auto lines = canvas.Lines();
    const double top = 70, bottom = 70 + 4 * 240;
    EXPECT_TRUE(HasLine(lines, 70, top + 240, 3570, top + 240, 2)) << "thick under the header";
    EXPECT_TRUE(HasLine(lines, 1570, top, 1570, bottom, 2)) << "thick after the names";
    EXPECT_TRUE(HasLine(lines, 2570, top, 2570, bottom, 1)) << "thin between the value columns";
    // Thin rules lie at y = 550 and 790; below row 3 comes the table's bottom edge at 1030.
    for (int row : {1, 2})
        EXPECT_TRUE(HasLine(lines, 70, top + 240 * (row + 1), 3550, top + 240 * (row + 1), 1)) << row;
}

TEST_F(TableKinds, ACentredHeaderHasNoRuleThroughItAndItsThickRuleWhereAsked) {
    for (int ruleRow : {0, 1}) {
        // Each pass draws on a fresh canvas; on a shared one the second pass would count two
        // headers and could find the first pass's rules.
        RecordingCanvas drawn{20000, 20000};
        TablePicture target{drawn, [](int, int) {}};
        auto grid = Grid({1500, 1000, 1000, 1000}, 4);
        for (int c = 1; c <= 3; ++c) grid->SetTextMatrix(0, c, "header");
        ASSERT_TRUE(DrawTablePicture(state, *grid, CentredHeaderTableOf(*grid, ruleRow), target));
        EXPECT_EQ(drawn.TextStrings().count("header"), 1) << ruleRow;
        const RecordingCanvas::Call* header = drawn.FindText("header");
        ASSERT_NE(header, nullptr);
        EXPECT_DOUBLE_EQ(header->x1, 70 + 1500 + (3000 - drawn.TextWidth("header")) / 2);
        const auto lines = drawn.Lines();
        const double top = 70, row1 = top + 240, bottom = top + 4 * 240;
        for (int c = 1; c <= 2; ++c) {
            const double x = 70 + 1500 + 1000 * c;
            EXPECT_TRUE(HasLine(lines, x, row1, x, bottom, 1)) << c;
            EXPECT_FALSE(HasLine(lines, x, top, x, bottom, 1)) << c;
        }
        EXPECT_TRUE(HasLine(lines, 1570, top, 1570, bottom, 2)) << "thick after column 0";
        // The thick rule lies under the row asked for: y = 310 for row 0, 550 for row 1.
        const double y = top + 240 * (ruleRow + 1);
        EXPECT_TRUE(HasLine(lines, 70, y, 70 + 4500, y, 2)) << ruleRow;
    }
}
