// The header and dimension entry of an attached column: what each Enter stores, where the mark
// goes, and which cell gives it back.
#include "ComputedColumn.h"
#include "FlexGrid.h"
#include "HeaderAndDimensionEntry.h"
#include "ScriptedPrompter.h"
#include "TestTables.h"
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace qv;

namespace {
// A table of two columns with a third attached, shown in a grid of its size.
struct Entry {
    ScriptedPrompter p;
    SharedState s{p};
    FlexGrid grid;
    QLineEdit box;
    Entry() {
        s.Table = TableOf({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}});
        s.RoadState = "Calc";
        AttachComputedColumn(s, {{1, 1.5}});
        grid.SetRows(7);
        grid.SetCols(4);
        grid.SetFixedRows(3);
        grid.SetFixedCols(1);
        s.DataWindowStep = 1;
        BeginHeaderEntry(grid, box, 3);
    }
};
} // namespace

TEST(HeaderAndDimensionEntry, HeaderThenDimensionIntoTableAndGrid) {
    Entry e;
    EXPECT_EQ(e.grid.Row(), 1);
    EXPECT_EQ(e.grid.Col(), 3);
    EXPECT_EQ(e.grid.CellBackColor(1, 3), EntryCellColor);
    EXPECT_FALSE(e.box.isHidden());

    e.box.setText("smooth");
    EXPECT_EQ(EnterHeaderOrDimension(e.s, e.grid, e.box, "smooth", EntryCellReset::DescribedCell),
              "New data vector in column 3:\nEnter DIMENSION and press ENTER\nBrackets [ ] are added automatically");
    EXPECT_EQ(e.s.Table.Header(3), "smooth");
    EXPECT_EQ(e.grid.TextMatrix(1, 3), "smooth");
    EXPECT_EQ(e.grid.CellBackColor(1, 3), e.grid.BackColorFixed());
    EXPECT_EQ(e.grid.Row(), 2);
    EXPECT_EQ(e.grid.CellBackColor(2, 3), EntryCellColor);
    EXPECT_TRUE(e.box.text().isEmpty());
    EXPECT_FALSE(e.box.isHidden());

    // An empty dimension is stored as its brackets.
    EXPECT_EQ(EnterHeaderOrDimension(e.s, e.grid, e.box, "", EntryCellReset::DescribedCell),
              "New data vector in column 3:\nRemember to save the file");
    EXPECT_EQ(e.s.Table.Dimension(3), "[]");
    EXPECT_EQ(e.grid.TextMatrix(2, 3), "[]");
    EXPECT_EQ(e.grid.CellBackColor(2, 3), e.grid.BackColorFixed());
    EXPECT_TRUE(e.box.isHidden());
    EXPECT_EQ(e.s.RoadState, "Complete");

    // Once described, a further Enter changes nothing.
    EXPECT_TRUE(EnterHeaderOrDimension(e.s, e.grid, e.box, "late", EntryCellReset::DescribedCell).isEmpty());
    EXPECT_EQ(e.s.Table.Dimension(3), "[]");
}

TEST(HeaderAndDimensionEntry, TheMarkIsGivenBackByTheDescribedOrTheCurrentCell) {
    for (EntryCellReset reset : {EntryCellReset::DescribedCell, EntryCellReset::CurrentCell}) {
        Entry e;
        const Color fixed = e.grid.BackColorFixed();
        const Color plain = e.grid.CellBackColor(4, 1);
        e.grid.SetRow(4); // the user moved the selection while typing
        e.grid.SetCol(1);
        EnterHeaderOrDimension(e.s, e.grid, e.box, "y'", reset);
        const bool current = reset == EntryCellReset::CurrentCell;
        EXPECT_EQ(e.grid.CellBackColor(1, 3), current ? EntryCellColor : fixed) << current;
        EXPECT_EQ(e.grid.CellBackColor(4, 1), current ? fixed : plain) << current;
        // Either way the header is stored and the dimension cell is marked next.
        EXPECT_EQ(e.s.Table.Header(3), "y'");
        EXPECT_EQ(e.grid.CellBackColor(2, 3), EntryCellColor);
    }
}
