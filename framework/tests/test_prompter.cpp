/*
 * Checks that scripted answers come back in the order they were scripted and that SharedState
 * keeps the last message answer.
 */
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include <gtest/gtest.h>

using namespace qv;

TEST(ScriptedPrompter, AnswersInOrderAndKeepsTheAnswer) {
    ScriptedPrompter p;
    p.ExpectMessage("Go on?", AnswerNo).ExpectInput("Value", "12");
    SharedState s(p);
    EXPECT_EQ(s.MsgBox("Go on?", YesNo | Question), AnswerNo);
    EXPECT_EQ(s.MessageAnswer, AnswerNo);
    EXPECT_EQ(s.Ask().InputBox("Value"), "12");
    EXPECT_TRUE(p.Done());
}
