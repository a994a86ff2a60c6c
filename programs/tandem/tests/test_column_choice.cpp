/*
 * Tests the checks on a data file's size and on the choice of a column range, without any window.
 * The range tests call ChooseRangeColumn as successive clicks on one shared state, with a prompter
 * that holds the expected messages and answers in order, so the sequence of calls matters.
 */
#include "ColumnTables.h"
#include "RangeChoice.h"
#include "ScriptedPrompter.h"
#include "tandem/ColumnChoice.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::tandem;
using namespace qv::testing;

namespace {

// MakeTable takes columns, so the first table is two columns of three rows and the second three
// columns of two. Three by three is the smallest that passes, with an empty message.
TEST(DataFileMessage, TwoColumnsOrTwoRowsRefuseTheFile) {
    EXPECT_EQ(DataFileMessage(MakeTable({{1, 2, 3}, {1, 2, 3}})), "Less than 3 data columns.\nChoose other file");
    EXPECT_EQ(DataFileMessage(MakeTable({{1, 2}, {1, 2}, {1, 2}})), "Less than 3 data rows.\nChoose other file");
    EXPECT_EQ(DataFileMessage(MakeTable({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}})), "");
}

// The prompter is declared before the state, which is constructed with it.
struct Choice : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    TandemState st;
};

// With column 1 first, column 21 would make 21 vectors and is refused, while column 20 makes
// exactly 20. The refusal keeps the first column, so the third call only has to confirm the last.
TEST_F(Choice, TandemTextsAndTwentyColumnsAtMost) {
    std::vector<std::vector<double>> columns(21, std::vector<double>{1, 2, 3});
    state.Table = MakeTable(columns);
    state.DataWindowStep = 1;
    prompter.ExpectMessage("Confirm Column 1 as first vector", AnswerYes)
        .ExpectMessage("Too many vectors (>20).  Choose again")
        .ExpectMessage("Confirm column 20 as last vector", AnswerYes);
    EXPECT_EQ(ChooseRangeColumn(state, st, 1).Step, ChoiceStep::NextPrompt);
    EXPECT_EQ(ChooseRangeColumn(state, st, 21).Step, ChoiceStep::Unchanged);
    EXPECT_EQ(ChooseRangeColumn(state, st, 20).Step, ChoiceStep::ShowOverview);
    EXPECT_EQ(st.FirstColumn, 1);
    EXPECT_EQ(st.LastColumn, 20);
    EXPECT_EQ(st.GroupCount, 20);
    EXPECT_TRUE(prompter.Done());
}

// A column of one value has no standard deviation (and none its mean when empty): refused at
// the choice, with the range stored before kept.
TEST_F(Choice, AColumnOfOneValueIsRefused) {
    // Only column 5 is short, with the single value 7, so the refusal can come from no other
    // column.
    state.Table = MakeTable({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {Empty, 7, Empty}});
    st.FirstColumn = 1;
    st.LastColumn = 3;
    st.GroupCount = 3;
    state.DataWindowStep = 1;
    // The last column is confirmed before its values are counted, so the refusal follows a Yes.
    prompter.ExpectMessage("Confirm Column 2 as first vector", AnswerYes)
        .ExpectMessage("Confirm column 5 as last vector", AnswerYes)
        .ExpectMessage("Column 5 contains less than 2 values. Select other columns");
    ChooseRangeColumn(state, st, 2);
    const ColumnChoiceOutcome out = ChooseRangeColumn(state, st, 5);
    EXPECT_EQ(out.Step, ChoiceStep::BackToFirst);
    EXPECT_EQ(out.ProceedText, RangeFirstPrompt());
    EXPECT_EQ(prompter.LastFlags(), Exclamation);
    // The choice starts over at the first vector. Storing the refused range 2..5 would have left a
    // last column of 5 and a count of 4 instead of 3 and 3.
    EXPECT_EQ(state.DataWindowStep, 1);
    EXPECT_EQ(st.LastColumn, 3);
    EXPECT_EQ(st.GroupCount, 3);
    EXPECT_TRUE(prompter.Done());
}

} // namespace
