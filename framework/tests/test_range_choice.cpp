/*
 * Checks the two clicks that choose a range of columns and the column statistics that skip empty
 * cells. The fixture keeps the table, the step and the first column; Click passes them to
 * ClickRangeColumn, which asks through the scripted prompter. A confirmed first click sets the
 * first column and moves the step from 1 to 2, and the next click is then taken as the last
 * column. Messages have to be scripted before the click that shows them.
 */
#include "ColumnStatistics.h"
#include "RangeChoice.h"
#include "ScriptedPrompter.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;

namespace {

struct RangeFixture : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    int first = 0;
    RangeFixture() {
        state.Table.Resize(5, 25);
        state.DataWindowStep = 1;
    }
    RangeClickOutcome Click(int c, const RangeChoiceTexts& texts = {}) {
        return ClickRangeColumn(state, first, c, texts);
    }
};

TEST_F(RangeFixture, FirstClickConfirmedOrDeclinedOrRefusedAtTheLastColumn) {
    prompter.ExpectMessage("The first vector can not be the last column")
        .ExpectMessage("Confirm column 3 as first vector", AnswerNo)
        .ExpectMessage("Confirm column 3 as first vector", AnswerYes);
    // The table has 25 columns, so a range starting at 25 would have no column to its right; it is
    // refused without a question.
    EXPECT_EQ(Click(25).Result, RangeClick::Unchanged);
    EXPECT_EQ(prompter.LastFlags(), Exclamation);
    EXPECT_EQ(Click(3).Result, RangeClick::Unchanged);
    EXPECT_EQ(state.DataWindowStep, 1);
    EXPECT_EQ(first, 0);
    const RangeClickOutcome out = Click(3);
    EXPECT_EQ(out.Result, RangeClick::FirstChosen);
    EXPECT_EQ(out.ProceedText, "Column 3 is first vector.\nSelect column for last vector");
    EXPECT_EQ(first, 3);
    EXPECT_EQ(state.DataWindowStep, 2);
    EXPECT_TRUE(prompter.Done());
    EXPECT_EQ(RangeFirstPrompt(),
              "Over which range of columns is the analysis to be carried out ?\nClick on first column");
}

TEST_F(RangeFixture, LastClickRefusalsInTheirOrderThenTheConfirmation) {
    first = 3;
    state.DataWindowStep = 2;
    prompter.ExpectMessage("The last vector can not be the same as the first one")
        .ExpectMessage("Too many vectors (>20) !  Choose again")
        .ExpectMessage("Too few vectors (<3).  Choose again")
        .ExpectMessage("The column number of the last vector can not be smaller than that of the first one")
        .ExpectMessage("Confirm column 22 as last vector", AnswerNo)
        .ExpectMessage("Confirm column 22 as last vector", AnswerYes);
    // With 3 as first column, 3 repeats it, 23 makes 21 columns, 4 makes only 2, and 2 lies to its
    // left.
    for (int c : {3, 23, 4, 2}) {
        EXPECT_EQ(Click(c).Result, RangeClick::Unchanged) << c;
        EXPECT_EQ(prompter.LastFlags(), Exclamation) << c;
    }
    EXPECT_EQ(Click(22).Result, RangeClick::Unchanged);
    const RangeClickOutcome out = Click(22); // 20 columns: the most a range holds
    EXPECT_EQ(out.Result, RangeClick::LastChosen);
    EXPECT_EQ(out.LastColumn, 22);
    EXPECT_EQ(first, 3);
    EXPECT_TRUE(prompter.Done());
}

TEST_F(RangeFixture, ProgramTextsReplaceTheQuestionAndTheTooManyRefusal) {
    const RangeChoiceTexts texts{"Confirm Column ", "Too many vectors (>20).  Choose again"};
    prompter.ExpectMessage("Confirm Column 1 as first vector", AnswerYes)
        .ExpectMessage("Too many vectors (>20).  Choose again")
        .ExpectMessage("Confirm column 20 as last vector", AnswerYes);
    EXPECT_EQ(Click(1, texts).Result, RangeClick::FirstChosen);
    EXPECT_EQ(Click(21, texts).Result, RangeClick::Unchanged);
    // The program text changes the question for the first column only; the one for the last keeps
    // its wording.
    EXPECT_EQ(Click(20, texts).LastColumn, 20);
    EXPECT_TRUE(prompter.Done());
}

TEST(ColumnStatistics, SkipsEmptyCellsAndNeedsTwoValuesForASpread) {
    DataTable t;
    t.Resize(5, 2);
    const char* values[] = {"2", nullptr, "4", "9", nullptr};
    for (int r = 1; r <= 5; ++r)
        if (values[r - 1]) t.At(1, r) = Cell::FromText(values[r - 1]);
    t.At(2, 4) = Cell::FromReal(7);
    int n = -1;
    const double mean = ColumnMeanAndCount(t, 1, n);
    EXPECT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(mean, 5);
    EXPECT_DOUBLE_EQ(ColumnStdDev(t, 1, mean, n), std::sqrt(13.0)); // (9 + 1 + 16) / 2
    EXPECT_EQ(ColumnMeanAndCount(t, 2, n), 7);
    EXPECT_EQ(n, 1);
    // One value has no spread: the result is 0 and not a division by n - 1 = 0.
    EXPECT_EQ(ColumnStdDev(t, 2, 7, n), 0);
    t.At(2, 4) = Cell::Missing();
    // Without a value the mean is 0 too, so the count is what tells an empty column from a true
    // mean of 0.
    EXPECT_EQ(ColumnMeanAndCount(t, 2, n), 0);
    EXPECT_EQ(n, 0);
}

} // namespace
