/*
 * Tests which data files are accepted and how the two clicks on the first and last column become a
 * run of groups. The Choice fixture scripts the expected message boxes, then calls
 * ChooseGroupColumn directly, without a window. Its state lasts through a test, so the data
 * window's step and the test flags carry over from click to click.
 */
#include "ColumnTables.h"
#include "RangeChoice.h"
#include "ScriptedPrompter.h"
#include "homoset/ColumnChoice.h"
#include "homoset/Groups.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::homoset;
using namespace qv::testing;

namespace {

TEST(DataFileMessage, OneColumnOrTooFewRowsRefuseTheFile) {
    EXPECT_EQ(DataFileMessage(MakeTable({{1, 2, 3}})), "Only one data column\nChoose other file");
    EXPECT_EQ(DataFileMessage(MakeTable({{1, 2}, {1, 2}, {1, 2}})), "Less than 3 data rows\nChoose other file");
    // Two columns of three rows are the smallest table that passes here, although a run of groups
    // needs three columns.
    EXPECT_EQ(DataFileMessage(MakeTable({{1, 2, 3}, {1, 2, 3}})), "");
}

struct Choice : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    HomosetState st;
    void Open(const DataTable& table) {
        state.Table = table;
        state.DataWindowStep = 1;
    }
    // Both clicks confirmed; then the refusal, when one is given.
    ColumnChoiceOutcome Choose(int first, int last, const QString& refusal = {}) {
        prompter.ExpectMessage("Confirm column " + QString::number(first) + " as first vector", AnswerYes)
            .ExpectMessage("Confirm column " + QString::number(last) + " as last vector", AnswerYes);
        // The refusal is scripted after both confirmations, because it comes only once the last
        // column has been confirmed.
        if (!refusal.isEmpty()) prompter.ExpectMessage(refusal);
        const ColumnChoiceOutcome out = ChooseGroupColumn(state, st, first);
        EXPECT_EQ(out.Step, ChoiceStep::NextPrompt);
        EXPECT_EQ(out.ProceedText,
                  "Column " + QString::number(first) + " is first vector.\nSelect column for last vector");
        return ChooseGroupColumn(state, st, last);
    }
};

TEST_F(Choice, TwentyColumnsAreTheMostAndANewChoiceClearsTheTests) {
    std::vector<std::vector<double>> columns;
    // The three values of a column differ, so no group is refused for a standard deviation of
    // zero.
    for (int c = 1; c <= 21; ++c) columns.push_back({double(c), c + 0.5, c + 2.0});
    Open(MakeTable(columns));
    st.BartlettDone = st.AnovaDone = st.RangeTestDone = true;
    prompter.ExpectMessage("Confirm column 1 as first vector", AnswerYes)
        .ExpectMessage("Too many vectors (>20) !  Choose again");
    ChooseGroupColumn(state, st, 1);
    // Columns 1 to 21 make 21 groups, one too many. The refusal comes without a confirmation and
    // keeps step 2, so column 20 can follow without choosing the first column again.
    EXPECT_EQ(ChooseGroupColumn(state, st, 21).Step, ChoiceStep::Unchanged);
    EXPECT_EQ(state.DataWindowStep, 2);
    prompter.ExpectMessage("Confirm column 20 as last vector", AnswerYes);
    EXPECT_EQ(ChooseGroupColumn(state, st, 20).Step, ChoiceStep::ShowGraph);
    EXPECT_EQ(st.Range.GroupCount, 20);
    // 20 groups of 3 values each.
    EXPECT_EQ(st.Statistics.TotalCount, 60);
    EXPECT_FALSE(st.BartlettDone || st.AnovaDone || st.RangeTestDone);
    EXPECT_EQ(state.ViewMode, "MeansG");
    EXPECT_TRUE(prompter.Done());
}

TEST_F(Choice, RefusedGroupsReturnToTheFirstStepWithTheStatusCleared) {
    // The columns hold 3, 1, 2, 3 and 2 values. The range 1 to 3 fails on the single value of
    // column 2, the range 3 to 5 on the equal values of column 4.
    Open(MakeTable({{1, 2, 3}, {4}, {5, 6}, {2, 2, 2}, {1, 3}}));
    st.BartlettDone = true;
    struct Case {
        int first, last;
        const char* message;
    };
    const Case cases[] = {
        {1, 3, "Column 2 contains less than 2 values. Select other columns"},
        {3, 5, "Standard deviation of group 4 is equal to zero! Select other vectors"},
    };
    for (const Case& c : cases) {
        // Set beforehand so that the empty status checked below proves it was cleared.
        state.InputStatus = "Error";
        const ColumnChoiceOutcome out = Choose(c.first, c.last, c.message);
        EXPECT_EQ(out.Step, ChoiceStep::BackToFirst);
        EXPECT_EQ(out.ProceedText, RangeFirstPrompt());
        EXPECT_EQ(state.DataWindowStep, 1);
        EXPECT_EQ(state.InputStatus, "");
        EXPECT_TRUE(prompter.Done()) << c.message;
    }
    EXPECT_TRUE(st.BartlettDone == false); // the second range loaded before its statistics failed
}

TEST_F(Choice, AdjacentOrRepeatedLastColumnIsRefusedAndTheStepKept) {
    Open(MakeTable({{1, 2, 3}, {1, 2, 4}, {1, 2, 5}}));
    prompter.ExpectMessage("Confirm column 1 as first vector", AnswerYes)
        .ExpectMessage("The last vector can not be the same as the first one")
        .ExpectMessage("Too few vectors (<3).  Choose again");
    ChooseGroupColumn(state, st, 1);
    EXPECT_EQ(ChooseGroupColumn(state, st, 1).Step, ChoiceStep::Unchanged);
    // Columns 1 and 2 make a run of two groups, one below the least number of three.
    EXPECT_EQ(ChooseGroupColumn(state, st, 2).Step, ChoiceStep::Unchanged);
    EXPECT_EQ(state.DataWindowStep, 2);
    EXPECT_TRUE(prompter.Done());
}

} // namespace
